#pragma once

#include <optional>
#include <string>

#include "Core/Settings/Language.hpp"
#include "Services/ContentAPI/Client/DataResponse.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova {

// The catalogue copies shipped inside the app, the last fallback of every load. A copy is the
// main bundle's resource
//   catalogue/<base name>-<language code>.json          e.g. catalogue/cards-de.json
// in the cache file's format ({"data": [...]}). Missing or unreadable: nothing, silently;
// undecodable: nothing after the diagnostic "StrapiBundle parsing error: …".
class StrapiBundle {
public:
    static constexpr std::string_view kSubdirectory = "catalogue";

    StrapiBundle() : decoder_(ContentCoding::makeDecoder()) {}

    template <class List>
    std::optional<List> load(const std::string& baseName, Language language) const {
        auto bytes = read(baseName, language);
        if (!bytes) return std::nullopt;
        auto list = DataResponse<List>::decodeData(*bytes, decoder_, parsers_);
        if (!list) {
            ContentDiagnostics::write("StrapiBundle parsing error: " + list.error().description());
            return std::nullopt;
        }
        return std::move(*list);
    }

    // The resource's bytes, or nothing.
    static std::optional<foundation::Data> read(const std::string& baseName, Language language);

private:
    foundation::JSONDecoder decoder_;
    foundation::JSONParserPool parsers_;
};

}  // namespace zova
