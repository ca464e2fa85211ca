#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/RelationOne.hpp"
#include "Services/ContentAPI/Domain/SectionSpecial.hpp"
#include "foundation/Date.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// One row of a page: a titled list of card references, or a row the app fills itself (`special`).
// JSON: the field names are the keys; required fields are strict, optional ones are read only
// when present (absent or null gives none, a wrong type fails) and written only when present.
struct Section {
    std::int64_t id = 0;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::vector<RelationOne>> cards;
    std::optional<SectionSpecial> special;
    std::optional<std::string> layout;
    std::optional<RelationOne> linkedPage;

    static std::expected<Section, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, Section& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const Section&, const Section&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::Section> {
    std::size_t operator()(const zova::AppDomain::Section& value) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(value.id)
            .add(value.title)
            .add(value.subtitle)
            .add(value.cards)
            .add(value.special)
            .add(value.layout)
            .add(value.linkedPage)
            .value();
    }
};
