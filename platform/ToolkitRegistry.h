#pragma once

#include <vector>

class Form;

// The toolkit's bookkeeping of its windows: which are loaded, and which modal windows are
// up (the last one takes all input).
namespace ToolkitRegistry {

void Loaded(Form* form);
void Unloaded(Form* form);
const std::vector<Form*>& LoadedForms();

void PushModal(Form* form);
void PopModal(Form* form);
Form* TopModal();

}  // namespace ToolkitRegistry
