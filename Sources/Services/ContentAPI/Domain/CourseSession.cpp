/*
 * Reads and writes a course session through one field table, so the full decoder, the fast reader
 * and the encoder share the same keys and strictness.
 */
#include "Services/ContentAPI/Domain/CourseSession.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// A new struct field joins the defaulted equality by itself, but JSON sees it only through a row
// here and the hash only through its own add call.
constexpr RecordFields kFields{
    fields::required("id", &CourseSession::id),
    fields::optional("itemLongId", &CourseSession::itemLongId),
    fields::optional("itemLegacyId", &CourseSession::itemLegacyId),
    fields::required("title", &CourseSession::title),
    fields::required("recordings", &CourseSession::recordings),
    fields::optional("special", &CourseSession::special),
};

}  // namespace

std::expected<CourseSession, foundation::DecodingError> CourseSession::decode(
    const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool CourseSession::readFast(const foundation::JSONView& json, CourseSession& out) {
    return kFields.readFast(json, out);
}

void CourseSession::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
