#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/Gender.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/Media.hpp"
#include "foundation/Date.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// A narrator or author.
// JSON: the field names are the keys; required fields are strict, optional ones are read only
// when present (absent or null gives none, a wrong type fails) and written only when present.
struct Person {
    std::int64_t id = 0;
    std::string documentId;
    std::string name;
    std::optional<std::string> subtitle;
    Media avatar;
    std::optional<Gender> gender;
    std::optional<std::string> description;

    static std::expected<Person, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, Person& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const Person&, const Person&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::Person> {
    std::size_t operator()(const zova::AppDomain::Person& value) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(value.id)
            .add(value.documentId)
            .add(value.name)
            .add(value.subtitle)
            .add(value.avatar)
            .add(value.gender)
            .add(value.description)
            .value();
    }
};
