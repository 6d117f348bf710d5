#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/EventPump.h"
#include "toolkit/Control.h"
#include "toolkit/ToolkitColor.h"
#include "toolkit/ToolkitIcons.h"
#include "display/WindowHandle.h"

class Button;

// A window with controls drawn on it. One ControlWindow object stands for a window that is loaded
// (its SDL window exists, Load has run), shown or hidden, and unloaded again; loading it
// again later raises Load anew. The controls are members of the owner and are added once
// with Add; they are drawn in the order added.
class ControlWindow final : public EventSink {
  public:
    explicit ControlWindow(std::string caption);
    ~ControlWindow() override;
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    void Add(Control& control);
    void Add(Button& button);

    // Creates the window (hidden, centred on the screen) and raises OnLoad; nothing when
    // already loaded.
    void Load();
    // Loads when needed and shows the window. Modal: returns only when the window has
    // been hidden or unloaded, and meanwhile the other windows take no input.
    void Show(bool modal = false);
    void Hide();
    // Raises OnQueryUnload (which may cancel) and OnUnload, then closes the window.
    // Returns false when the unload was cancelled.
    bool Unload();

    bool IsLoaded() const { return window_ != nullptr; }
    bool IsVisible() const { return visible_; }
    WindowHandle Window() const { return window_; }
    // The window's position on the screen, in pixels (0, 0 when not loaded).
    PixelRect ScreenBounds() const;

    Button* Focused() const { return focused_; }
    void SetFocus(Button* button);
    // Redraws the whole window.
    void Refresh();

    // What a key press or a mouse click does to the window; the event handler calls these
    // and so can a test. keyCode is an SDL keycode, shift the held Shift (1), Ctrl (2)
    // and Alt (4) keys.
    void PressKey(int keyCode, int shift);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void TypeText(const std::string& utf8);

    void HandleEvent(const SDL_Event& event) override;

    // ---- Design-time properties --------------------------------------------------------
    std::string Caption;
    uint32_t BackColor = Colors::kButtonFace;
    int ScaleWidth = 4800;  // the inside area in twips
    int ScaleHeight = 3600;
    std::optional<IconArt> Icon;
    bool KeyPreview = false;  // OnKeyDown sees every key before the focused button

    // ---- Events ------------------------------------------------------------------------
    std::function<void()> OnLoad;
    std::function<void(bool& cancel)> OnQueryUnload;
    std::function<void()> OnUnload;
    // keyCode set to 0 swallows the key.
    std::function<void(int& keyCode, int shift)> OnKeyDown;
    std::function<void(const std::string& utf8)> OnTextInput;

  private:
    void OpenWindow();
    void CloseWindow();
    void MoveFocus(int step);
    std::vector<Button*> TabOrder() const;
    Button* ButtonAt(int x, int y) const;
    bool TakesInput() const;

    std::vector<Control*> controls_;
    std::vector<Button*> buttons_;
    WindowHandle window_ = nullptr;
    bool visible_ = false;
    bool unloading_ = false;
    Button* focused_ = nullptr;
    Button* pressed_ = nullptr;
};
