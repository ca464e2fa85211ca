/*
 * Reads and writes a course article through one table of fields, so that the decoder, the fast
 * reader and the encoder share the same keys and rules.
 */
#include "Services/ContentAPI/Domain/CourseArticle.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// A new member is neither read nor written until it has a row here.
constexpr RecordFields kFields{
    fields::required("id", &CourseArticle::id),
    fields::optional("itemLongId", &CourseArticle::itemLongId),
    fields::required("title", &CourseArticle::title),
    fields::required("article", &CourseArticle::article),
};

}  // namespace

std::expected<CourseArticle, foundation::DecodingError> CourseArticle::decode(
    const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool CourseArticle::readFast(const foundation::JSONView& json, CourseArticle& out) {
    return kFields.readFast(json, out);
}

void CourseArticle::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
