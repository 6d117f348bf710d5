#include "display/RendererPresenter.h"

#include <SDL.h>

#include <cstring>

namespace {

// On a 1920 x 1080 screen the picture grows 1.8 times: nearest-pixel scaling then doubles
// some pixel rows and columns and not others, which makes ball edges and panel text
// look ragged; linear filtering keeps them smooth and still clearly legible.
constexpr const char* kScaleQuality = "linear";

// OpenGL's name for what draws (glGetString's GL_RENDERER), without its headers.
constexpr unsigned int kGlRenderer = 0x1F01;
using GetString = const unsigned char*(SDLCALL*)(unsigned int);

}  // namespace

std::unique_ptr<RendererPresenter> RendererPresenter::Create(WindowHandle window, int32_t width,
                                                             int32_t height) {
    std::unique_ptr<RendererPresenter> presenter(new RendererPresenter());
    presenter->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (presenter->renderer_ == nullptr) {
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, kScaleQuality);
    SDL_RenderSetLogicalSize(presenter->renderer_, width, height);
    presenter->texture_ = SDL_CreateTexture(presenter->renderer_, SDL_PIXELFORMAT_XRGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, width, height);
    if (presenter->texture_ == nullptr) {
        return nullptr;
    }
    return presenter;
}

RendererPresenter::~RendererPresenter() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
}

bool RendererPresenter::ProcessorRendererName(const std::string& name) {
    for (const char* drawsOnProcessor :
         {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "GDI Generic"}) {
        if (name.find(drawsOnProcessor) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool RendererPresenter::DrawsOnProcessor() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 ||
        (info.flags & SDL_RENDERER_ACCELERATED) == 0) {
        return true;
    }
    if (std::strncmp(info.name, "opengl", 6) != 0) {
        return false;  // Direct3D, Metal: drawn by the card
    }
    // The renderer has just made its context current on this thread.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name == nullptr || ProcessorRendererName(reinterpret_cast<const char*>(name));
}

void RendererPresenter::Show(SDL_Surface* picture, const std::vector<Rect>& changed, bool whole) {
    if (picture == nullptr) {
        return;
    }
    if (whole) {
        SDL_UpdateTexture(texture_, nullptr, picture->pixels, picture->pitch);
    } else if (changed.empty()) {
        return;  // the screen still shows this very picture
    } else {
        for (const Rect& area : changed) {
            const SDL_Rect place{area.Left, area.Top, area.Right - area.Left,
                                 area.Bottom - area.Top};
            const auto* first = static_cast<const uint8_t*>(picture->pixels) +
                                static_cast<ptrdiff_t>(area.Top) * picture->pitch +
                                static_cast<ptrdiff_t>(area.Left) * 4;
            SDL_UpdateTexture(texture_, &place, first, picture->pitch);
        }
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}
