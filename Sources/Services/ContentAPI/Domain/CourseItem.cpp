/*
 * Reads and writes one element of a course, choosing the record type by the object's component
 * key. Decoding and fast reading look at that key first, then give the same whole object to the
 * session or the article, which picks out its own fields. An unrecognised component ends the
 * reading early with an unknown item, so one new kind of element does not fail the course around
 * it.
 */
#include "Services/ContentAPI/Domain/CourseItem.hpp"

#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {
namespace {
constexpr std::string_view kComponentKey = "__component";
constexpr std::string_view kSessionComponent = "set.session";
constexpr std::string_view kArticleComponent = "set.article";
}  // namespace

std::string_view CourseItem::rawValue(ComponentType type) {
    return type == ComponentType::session ? kSessionComponent : kArticleComponent;
}

// The match is exact, and none is what makes both readers give an unknown item.
std::optional<CourseItem::ComponentType> CourseItem::componentTypeFromRawValue(std::string_view text) {
    if (text == kSessionComponent) return ComponentType::session;
    if (text == kArticleComponent) return ComponentType::article;
    return std::nullopt;
}

std::expected<CourseItem, foundation::DecodingError> CourseItem::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    // Whatever goes wrong with the component makes an item of an unknown kind, not a failure.
    auto component = container->decodeLeniently<std::string>(kComponentKey);
    auto type = component ? componentTypeFromRawValue(*component) : std::nullopt;
    if (!type) return CourseItem::unknown();
    if (*type == ComponentType::session) {
        // The record gets the item's own decoder, not a nested one, because its keys lie beside
        // the component key in one flat object.
        auto session = CourseSession::decode(decoder);
        if (!session) return std::unexpected(std::move(session.error()));
        return CourseItem::session(std::move(*session));
    }
    auto article = CourseArticle::decode(decoder);
    if (!article) return std::unexpected(std::move(article.error()));
    return CourseItem::article(std::move(*article));
}

void CourseItem::encode(foundation::Encoder& encoder) const {
    if (const auto* session = asSession()) {
        session->encode(encoder);
        // Added to the object the record has just filled; without it the item would read back as
        // unknown.
        encoder.container().encode(kComponentKey, std::string(kSessionComponent));
    } else if (const auto* article = asArticle()) {
        article->encode(encoder);
        encoder.container().encode(kComponentKey, std::string(kArticleComponent));
    } else {
        // Nothing of the element's original data was kept, so none can be written. The empty
        // object has no component and therefore reads back as unknown, which keeps the item's
        // place in the list.
        encoder.container();  // an empty object
    }
}

bool CourseItem::readFast(const foundation::JSONView& input, CourseItem& item) {
    static constexpr foundation::JSONKeys kKeys{kComponentKey};
    const foundation::JSONObjectView json(input, kKeys, kContentKeys);
    if (!json.isObject()) return false;
    auto component = fastLenient<std::string>(json, kComponentKey);
    auto type = component ? componentTypeFromRawValue(*component) : std::nullopt;
    // An unknown kind counts as success here, as in decode; returning false would mean a failed
    // read.
    if (!type) {
        item = CourseItem::unknown();
        return true;
    }
    if (*type == ComponentType::session) {
        // The record is created inside the item and filled in place, which saves a move. The
        // item's former value is gone by then, so after a false result its contents must not be
        // used.
        auto& session = item.value_.emplace<CourseSession>();
        return CourseSession::readFast(input, session);
    }
    auto& article = item.value_.emplace<CourseArticle>();
    return CourseArticle::readFast(input, article);
}

}  // namespace zova::AppDomain
