#include "toolkit/ToolkitRegistry.h"

#include <algorithm>

namespace {

std::vector<ControlWindow*>& Forms() {
    static std::vector<ControlWindow*> forms;
    return forms;
}

std::vector<ControlWindow*>& Modals() {
    static std::vector<ControlWindow*> modals;
    return modals;
}

void Remove(std::vector<ControlWindow*>& list, ControlWindow* form) {
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

}  // namespace

namespace ToolkitRegistry {

void Loaded(ControlWindow* form) {
    Remove(Forms(), form);
    Forms().push_back(form);
}

void Unloaded(ControlWindow* form) {
    Remove(Forms(), form);
    Remove(Modals(), form);
}

const std::vector<ControlWindow*>& LoadedForms() {
    return Forms();
}

void PushModal(ControlWindow* form) {
    Modals().push_back(form);
}

void PopModal(ControlWindow* form) {
    Remove(Modals(), form);
}

ControlWindow* TopModal() {
    return Modals().empty() ? nullptr : Modals().back();
}

}  // namespace ToolkitRegistry
