/*
 * Finds a shipped list in the main bundle by base name and language and returns its bytes
 * undecoded; load() does the decoding.
 */
#include "Services/ContentAPI/Client/StrapiBundle.hpp"

#include "Services/ContentAPI/Client/ContentAPISettings.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/JSONView.hpp"

namespace zova {

// "cards" in German looks for "cards-de" of type json. There is no fall back to another language:
// a missing copy gives nothing.
std::optional<foundation::Data> StrapiBundle::read(const std::string& baseName, Language language) {
    auto name = baseName + "-" + std::string(code(language));
    auto path = foundation::Bundle::main()->path(name, "json", kSubdirectory);
    if (!path) return std::nullopt;
    // With the parser's spare capacity, so the list is parsed where it lies.
    auto contents = foundation::FileManager::defaultManager().contents(
        *path, ContentAPISettings::largestListBytes(), foundation::JSONDocument::kPadding);
    // The file is read under the largest of the four list limits, because this function does not
    // know which list it holds.
    if (!contents) return std::nullopt;
    return std::move(*contents);
}

}  // namespace zova
