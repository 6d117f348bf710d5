/*
 * Runs a window of controls on SDL. Load opens a hidden SDL window, registers it with EventPump
 * and ToolkitRegistry, and focuses the first button in tab order; Show and ShowModal build on
 * Load, and Unload raises OnUnload before CloseWindow undoes the registration. HandleEvent turns
 * SDL events into PressKey, TypeText, MouseDown and MouseUp, which move the focus, set a button's
 * Pressed look and run its Click. Refresh repaints the whole surface after each visible change.
 * focused_ and pressed_ point into buttons_ and are cleared whenever the SDL window closes.
 */
#include "toolkit/ControlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "system/QuitRequest.h"
#include "toolkit/Button.h"
#include "toolkit/Control.h"
#include "toolkit/EventPump.h"
#include "toolkit/LayoutUnits.h"
#include "toolkit/ToolkitPaint.h"
#include "toolkit/ToolkitRegistry.h"

namespace {

// Builds a 32×32 icon from IconPixels. The surface wraps the vector's pixels without copying them,
// at 4 bytes each so a row is 128 bytes, and is freed before the vector goes out of scope. If the
// surface cannot be made, the window keeps its default icon.
void ApplyIcon(SDL_Window* window, IconArt art) {
    constexpr int kSize = 32;
    std::vector<uint32_t> pixels = IconPixels(art, kSize);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32,
                                                           kSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon != nullptr) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

}  // namespace

ControlWindow::ControlWindow(std::string caption) : Caption(std::move(caption)) {}

ControlWindow::~ControlWindow() {
    // The controls may be gone already (members declared after the window): forget them
    // before closing, which would otherwise reset their state.
    controls_.clear();
    buttons_.clear();
    CloseWindow();
}

// A plain control is only drawn: it never takes the focus or a click.
void ControlWindow::Add(Control& control) {
    controls_.push_back(&control);
}

// A button goes in both lists: controls_ for painting in Add order, and buttons_ for focus, tab
// order and hit testing.
void ControlWindow::Add(Button& button) {
    controls_.push_back(&button);
    buttons_.push_back(&button);
}

void ControlWindow::Load() {
    if (IsLoaded()) {
        return;
    }
    // OpenWindow leaves window_ null when SDL cannot create the window, so the second check keeps
    // OnLoad from running for a window that does not exist.
    OpenWindow();
    if (!IsLoaded()) {
        return;
    }
    std::vector<Button*> order = TabOrder();
    // The button with the lowest TabIndex starts with the focus; with no buttons, nothing has it.
    focused_ = order.empty() ? nullptr : order.front();
    if (OnLoad) {
        OnLoad();
    }
}

void ControlWindow::Show() {
    Load();
    if (!IsLoaded()) {
        return;
    }
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    Refresh();
}

void ControlWindow::ShowModal() {
    Show();
    if (!IsLoaded()) {
        return;
    }
    // Pushed before the loop so that TakesInput refuses input to every other window while this one
    // runs.
    ToolkitRegistry::PushModal(this);
    // A quit request closes the window as its close box would.
    while (IsLoaded() && !QuitRequested()) {
        EventPump::DispatchEvents(100);
    }
    // Popped before Unload, so OnUnload runs with this window no longer modal. When a quit request
    // ended the loop, the window is still loaded and is unloaded here.
    ToolkitRegistry::PopModal(this);
    Unload();
}

void ControlWindow::Unload() {
    if (!IsLoaded() || unloading_) {
        return;
    }
    // The flag stops a second Unload, whether from OnUnload or from a close event it dispatches,
    // from raising OnUnload twice.
    unloading_ = true;
    if (OnUnload) {
        OnUnload();
    }
    CloseWindow();
    unloading_ = false;
}

void ControlWindow::OpenWindow() {
    window_ = SDL_CreateWindow(Caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               LayoutUnits::ToPixels(InsideWidth),
                               LayoutUnits::ToPixels(InsideHeight), SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
        SDL_Log("Cannot open the window \"%s\": %s", Caption.c_str(), SDL_GetError());
        return;
    }
    if (Icon) {
        ApplyIcon(window_, *Icon);
    }
    EventPump::Register(SDL_GetWindowID(window_), this);
    ToolkitRegistry::Loaded(this);
}

void ControlWindow::CloseWindow() {
    if (window_ == nullptr) {
        return;
    }
    // Unregistered before SDL_DestroyWindow, while the window ID can still be read.
    EventPump::Unregister(SDL_GetWindowID(window_));
    ToolkitRegistry::Unloaded(this);
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    // Focus and press point into buttons_. Clearing them and every Pressed flag means the next
    // Load starts with unpressed buttons and with the focus set afresh.
    focused_ = nullptr;
    pressed_ = nullptr;
    for (Button* button : buttons_) {
        button->Pressed = false;
    }
}

void ControlWindow::Refresh() {
    if (!IsLoaded()) {
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    // The background is painted first, then each control in Add order, so later controls paint
    // over earlier ones.
    ToolkitPaint::FillRect(surface, {0, 0, surface->w, surface->h}, BackColor);
    for (const Control* control : controls_) {
        control->Paint(surface, control == focused_);
    }
    SDL_UpdateWindowSurface(window_);
}

std::vector<Button*> ControlWindow::TabOrder() const {
    std::vector<Button*> order = buttons_;
    // stable_sort keeps buttons with equal TabIndex in the order they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const Button* a, const Button* b) { return a->TabIndex < b->TabIndex; });
    return order;
}

void ControlWindow::MoveFocus(int step) {
    std::vector<Button*> order = TabOrder();
    if (order.empty()) {
        return;
    }
    auto it = std::find(order.begin(), order.end(), focused_);
    // When no button holds the focus, index 0 is used, so Tab moves to the second button in order
    // and Shift+Tab to the last. Adding count keeps the sum non-negative: with 3 buttons, index 0
    // and step −1 give (0 − 1 + 3) % 3 = 2.
    int index = it == order.end() ? 0 : static_cast<int>(it - order.begin());
    int count = static_cast<int>(order.size());
    focused_ = order[static_cast<size_t>((index + step + count) % count)];
    Refresh();
}

// Where buttons overlap, the one added first wins.
Button* ControlWindow::ButtonAt(int x, int y) const {
    for (Button* button : buttons_) {
        if (button->Bounds().Contains(x, y)) {
            return button;
        }
    }
    return nullptr;
}

void ControlWindow::PressKey(int keyCode, bool shiftHeld) {
    // OnKeyDown sees each key before the Tab, Enter and Space handling below, so it can claim
    // those keys too.
    if (OnKeyDown && OnKeyDown(keyCode)) {
        return;
    }
    if (keyCode == SDLK_TAB) {
        MoveFocus(shiftHeld ? -1 : 1);
    } else if (keyCode == SDLK_RETURN || keyCode == SDLK_KP_ENTER || keyCode == SDLK_SPACE) {
        if (focused_ != nullptr && focused_->Click) {
            // The click may unload this window, or run a whole game and load it anew:
            // nothing of this call may touch the window after it.
            std::function<void()> click = focused_->Click;
            click();
        }
    }
}

void ControlWindow::MouseDown(int x, int y) {
    // A press outside every button sets pressed_ to null and leaves the focus where it was.
    pressed_ = ButtonAt(x, y);
    if (pressed_ != nullptr) {
        pressed_->Pressed = true;
        focused_ = pressed_;
        Refresh();
    }
}

void ControlWindow::MouseUp(int x, int y) {
    // pressed_ is cleared before Click can run. The click fires only when the release is inside
    // the button that was pressed, so dragging off a button cancels it.
    Button* button = pressed_;
    pressed_ = nullptr;
    if (button == nullptr) {
        return;
    }
    button->Pressed = false;
    Refresh();
    if (button->Bounds().Contains(x, y) && button->Click) {
        std::function<void()> click = button->Click;
        click();
    }
}

void ControlWindow::TypeText(const std::string& utf8) {
    if (OnTextInput) {
        OnTextInput(utf8);
    }
}

bool ControlWindow::TakesInput() const {
    // With no modal window, every window takes input; otherwise only the top modal one does.
    ControlWindow* modal = ToolkitRegistry::TopModal();
    return modal == nullptr || modal == this;
}

void ControlWindow::HandleEvent(const SDL_Event& event) {
    // Window events are handled before the modal check, so a blocked window still repaints; only a
    // close request is refused while another window is modal.
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                if (TakesInput()) {
                    Unload();
                }
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Refresh();
                break;
            default:
                break;
        }
        return;
    }
    if (!TakesInput()) {
        return;
    }
    switch (event.type) {
        case SDL_KEYDOWN:
            PressKey(event.key.keysym.sym, (event.key.keysym.mod & KMOD_SHIFT) != 0);
            break;
        case SDL_TEXTINPUT:
            TypeText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                MouseDown(event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                MouseUp(event.button.x, event.button.y);
            }
            break;
        default:
            break;
    }
}
