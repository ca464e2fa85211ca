/*
 * Turns the licence list's JSON text into Pod values or says why it cannot. Strings are copied
 * out, so the result does not depend on the parsed document.
 */
#include "Presentation/UserStories/3.About/Presenter/Pod.hpp"

#include "foundation/JSONValue.hpp"

namespace zova {

std::expected<std::vector<Pod>, LicenceListError> parseLicenceList(std::string_view json) {
    const auto parsed = foundation::JSONValue::parse(json);
    if (!parsed) return std::unexpected(LicenceListError::notJSON);
    const auto* root = parsed->objectValue();
    const auto* pods = root ? root->find("pods") : nullptr;
    if (!pods || !pods->isArray()) return std::unexpected(LicenceListError::wrongShape);
    std::vector<Pod> list;
    for (const auto& element : *pods->arrayValue()) {
        const auto* object = element.objectValue();
        // Stricter than for a bad field: one element that is not an object rejects the whole list.
        // An empty "pods" array is no error and gives an empty list.
        if (!object) return std::unexpected(LicenceListError::wrongShape);
        const auto* title = object->find("title");
        const auto* licence = object->find("licence");
        if (!title || !licence || !title->stringValue() || !licence->stringValue()) continue;
        list.push_back(Pod{*title->stringValue(), *licence->stringValue()});
    }
    return list;
}

}  // namespace zova
