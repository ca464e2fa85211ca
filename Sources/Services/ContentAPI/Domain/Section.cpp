/*
 * Codes a section to and from JSON, with the decoder, the fast reader and the encoder all driven
 * by one field table.
 */
#include "Services/ContentAPI/Domain/Section.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// Only id must be present. Absent cards give none and an empty array gives an empty list; encoding
// keeps the two apart, as only none is left out.
constexpr RecordFields kFields{
    fields::required("id", &Section::id),
    fields::optional("title", &Section::title),
    fields::optional("subtitle", &Section::subtitle),
    fields::optional("cards", &Section::cards),
    fields::optional("special", &Section::special),
    fields::optional("layout", &Section::layout),
    fields::optional("linkedPage", &Section::linkedPage),
};

}  // namespace

std::expected<Section, foundation::DecodingError> Section::decode(const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool Section::readFast(const foundation::JSONView& json, Section& out) { return kFields.readFast(json, out); }

void Section::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
