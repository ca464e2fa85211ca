/*
 * Maps a daily session to and from JSON through a single field table that serves strict decoding,
 * fast reading and encoding alike.
 */
#include "Services/ContentAPI/Domain/DailySession.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// The required cover is itself a Media record, so a cover lacking its url fails the whole session,
// while a missing subtitle or date just leaves none. An empty recordings array reads; an absent
// one fails.
constexpr RecordFields kFields{
    fields::required("id", &DailySession::id),
    fields::required("documentId", &DailySession::documentId),
    fields::optional("itemLongId", &DailySession::itemLongId),
    fields::required("title", &DailySession::title),
    fields::optional("subtitle", &DailySession::subtitle),
    fields::required("cover", &DailySession::cover),
    fields::optional("date", &DailySession::date),
    fields::required("recordings", &DailySession::recordings),
};

}  // namespace

std::expected<DailySession, foundation::DecodingError> DailySession::decode(
    const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool DailySession::readFast(const foundation::JSONView& json, DailySession& out) {
    return kFields.readFast(json, out);
}

void DailySession::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
