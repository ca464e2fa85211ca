#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// A reference to one other document of the content service, resolved by `documentId`.
struct RelationOne {
    std::int64_t id = 0;
    std::string documentId;

    static std::expected<RelationOne, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, RelationOne& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const RelationOne&, const RelationOne&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::RelationOne> {
    std::size_t operator()(const zova::AppDomain::RelationOne& relation) const noexcept {
        return zova::AppDomain::HashBuilder().add(relation.id).add(relation.documentId).value();
    }
};
