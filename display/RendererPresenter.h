#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/Presenter.h"
#include "display/Rect.h"
#include "display/WindowHandle.h"

struct SDL_Renderer;
struct SDL_Texture;

// The hardware path: the picture is a texture that the renderer scales onto the window
// (linear filtering, shape kept, black bars). Only changed places of the texture are
// updated, and a frame in which nothing changed is not drawn again at all.
class RendererPresenter final : public Presenter {
  public:
    // A renderer for the window that draws with the graphics card, and its texture for a
    // width x height picture; null when SDL cannot make them.
    static std::unique_ptr<RendererPresenter> Create(WindowHandle window, int32_t width,
                                                     int32_t height);
    ~RendererPresenter() override;
    RendererPresenter(const RendererPresenter&) = delete;
    RendererPresenter& operator=(const RendererPresenter&) = delete;

    // Whether the renderer in fact draws on the processor: SDL calls every OpenGL renderer
    // accelerated, so OpenGL itself is asked what draws.
    bool DrawsOnProcessor() const;
    // Whether an OpenGL renderer's name (GL_RENDERER) is one that draws on the processor,
    // such as Mesa's "llvmpipe (LLVM 15.0.6, 256 bits)".
    static bool ProcessorRendererName(const std::string& name);

    void Show(SDL_Surface* picture, const std::vector<Rect>& changed, bool whole) override;

  private:
    RendererPresenter() = default;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};
