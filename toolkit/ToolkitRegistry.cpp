/*
 * Keeps the toolkit's global record of loaded windows and of the stack of modal windows, both in
 * function-local static vectors. Loaded appends a window, first removing any earlier entry, and
 * Unloaded drops it from both lists. PushModal and PopModal maintain the modal stack, and TopModal
 * returns its last entry. The registry stores only pointers and never owns the windows.
 */
#include "toolkit/ToolkitRegistry.h"

#include <algorithm>

namespace {

std::vector<ControlWindow*>& Windows() {
    static std::vector<ControlWindow*> windows;
    return windows;
}

std::vector<ControlWindow*>& Modals() {
    static std::vector<ControlWindow*> modals;
    return modals;
}

void Remove(std::vector<ControlWindow*>& list, ControlWindow* window) {
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

}  // namespace

namespace ToolkitRegistry {

void Loaded(ControlWindow* window) {
    // Removing first means a window loaded twice appears once, and moves to the end.
    Remove(Windows(), window);
    Windows().push_back(window);
}

void Unloaded(ControlWindow* window) {
    Remove(Windows(), window);
    // An unloaded window can no longer be the top modal, even if PopModal was never called for it.
    Remove(Modals(), window);
}

const std::vector<ControlWindow*>& LoadedWindows() {
    return Windows();
}

void PushModal(ControlWindow* window) {
    Modals().push_back(window);
}

void PopModal(ControlWindow* window) {
    Remove(Modals(), window);
}

ControlWindow* TopModal() {
    // Gives nullptr when no modal window is up.
    return Modals().empty() ? nullptr : Modals().back();
}

}  // namespace ToolkitRegistry
