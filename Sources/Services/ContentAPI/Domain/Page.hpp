#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/Section.hpp"
#include "foundation/Date.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// A screen of the catalogue as the content service composes it. Not comparable; `sections` may be replaced.
// JSON: the field names are the keys; required fields are strict, optional ones are read only
// when present (absent or null gives none, a wrong type fails) and written only when present.
struct Page {
    std::int64_t id = 0;
    std::string documentId;
    std::optional<std::string> key;
    std::vector<Section> sections;

    static std::expected<Page, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, Page& out);
    void encode(foundation::Encoder& encoder) const;
};

}  // namespace zova::AppDomain
