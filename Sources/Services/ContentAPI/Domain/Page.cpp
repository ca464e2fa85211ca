/*
 * Decodes, fast-reads and encodes a page from one shared field table, with the nested sections
 * handled as part of it.
 */
#include "Services/ContentAPI/Domain/Page.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// A page without a key still reads, but sections must be present; an empty array counts as
// present.
constexpr RecordFields kFields{
    fields::required("id", &Page::id),
    fields::required("documentId", &Page::documentId),
    fields::optional("key", &Page::key),
    fields::required("sections", &Page::sections),
};

}  // namespace

std::expected<Page, foundation::DecodingError> Page::decode(const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool Page::readFast(const foundation::JSONView& json, Page& out) { return kFields.readFast(json, out); }

void Page::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
