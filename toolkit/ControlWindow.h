#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/WindowHandle.h"
#include "toolkit/EventSink.h"
#include "toolkit/ToolkitColor.h"
#include "toolkit/ToolkitIcons.h"

class Button;
class Control;

// A window with controls drawn on it. One ControlWindow object stands for a window that is
// loaded (its SDL window exists, Load has run), shown, and unloaded again; loading it again
// later raises OnLoad anew. The controls are members of the owner and are added once with
// Add; they are drawn in the order added.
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
    // Loads when needed and shows the window.
    void Show();
    // Shows the window and returns only once it has been unloaded; meanwhile the other
    // windows take no input.
    void ShowModal();
    // Raises OnUnload, then closes the window; nothing when it is not loaded.
    void Unload();

    bool IsLoaded() const { return window_ != nullptr; }
    WindowHandle Handle() const { return window_; }

    Button* Focused() const { return focused_; }
    // Redraws the whole window.
    void Refresh();

    // What a key press or a mouse click does to the window; the event handler calls these
    // and so can a test. keyCode is an SDL keycode.
    void PressKey(int keyCode, bool shiftHeld = false);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void TypeText(const std::string& utf8);

    void HandleEvent(const SDL_Event& event) override;

    // ---- Look --------------------------------------------------------------------------
    std::string Caption;
    uint32_t BackColor = Colors::kButtonFace;
    int InsideWidth = 4800;  // the inside area, in layout units
    int InsideHeight = 3600;
    std::optional<IconArt> Icon;

    // ---- Handlers ----------------------------------------------------------------------
    std::function<void()> OnLoad;
    std::function<void()> OnUnload;
    // Sees every key before the focused button does; true when it took the key, which
    // then goes no further.
    std::function<bool(int keyCode)> OnKeyDown;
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
    bool unloading_ = false;
    Button* focused_ = nullptr;
    Button* pressed_ = nullptr;
};
