#pragma once

#include <vector>

class ControlWindow;

// The toolkit's bookkeeping of its windows: which are loaded, and which modal windows are
// up (the last one takes all input).
namespace ToolkitRegistry {

void Loaded(ControlWindow* form);
void Unloaded(ControlWindow* form);
const std::vector<ControlWindow*>& LoadedForms();

void PushModal(ControlWindow* form);
void PopModal(ControlWindow* form);
ControlWindow* TopModal();

}  // namespace ToolkitRegistry
