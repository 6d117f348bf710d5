#pragma once

#include <vector>

class ControlWindow;

// The toolkit's bookkeeping of its windows: which are loaded, and which modal windows are
// up (the last one takes all input).
namespace ToolkitRegistry {

void Loaded(ControlWindow* window);
void Unloaded(ControlWindow* window);
const std::vector<ControlWindow*>& LoadedWindows();

void PushModal(ControlWindow* window);
void PopModal(ControlWindow* window);
ControlWindow* TopModal();

}  // namespace ToolkitRegistry
