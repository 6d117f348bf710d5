/*
 * Keeps two lists of forms in function-local statics: loaded forms in load order, and a stack of
 * modal forms whose last entry is the top.
 */
#include "platform/ToolkitRegistry.h"

#include <algorithm>

namespace {

std::vector<Form*>& Forms() {
    static std::vector<Form*> forms;
    return forms;
}

std::vector<Form*>& Modals() {
    static std::vector<Form*> modals;
    return modals;
}

void Remove(std::vector<Form*>& list, Form* form) {
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

}  // namespace

namespace ToolkitRegistry {

void Loaded(Form* form) {
    // Removing first keeps each form listed once; loading a form again moves it to the end.
    Remove(Forms(), form);
    Forms().push_back(form);
}

void Unloaded(Form* form) {
    Remove(Forms(), form);
    // An unloaded form also leaves the modal stack, so TopModal never returns it.
    Remove(Modals(), form);
}

const std::vector<Form*>& LoadedForms() {
    return Forms();
}

void PushModal(Form* form) {
    Modals().push_back(form);
}

void PopModal(Form* form) {
    Remove(Modals(), form);
}

Form* TopModal() {
    return Modals().empty() ? nullptr : Modals().back();
}

}  // namespace ToolkitRegistry
