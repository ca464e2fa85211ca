/*
 * Codes a reference to another document as JSON, from one table of two strict fields.
 */
#include "Services/ContentAPI/Domain/RelationOne.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// A reference with an id but no documentId fails, and takes the record around it down too, such as
// a section's linkedPage.
constexpr RecordFields kFields{
    fields::required("id", &RelationOne::id),
    fields::required("documentId", &RelationOne::documentId),
};

}  // namespace

std::expected<RelationOne, foundation::DecodingError> RelationOne::decode(
    const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool RelationOne::readFast(const foundation::JSONView& json, RelationOne& out) {
    return kFields.readFast(json, out);
}

void RelationOne::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
