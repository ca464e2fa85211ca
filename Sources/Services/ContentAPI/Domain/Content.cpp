/*
 * Reads content that stands on its own, as an object with a single key naming the case.
 * Content::decode looks the key up in a table of names, turns its position into a Kind, and lets
 * the helpers read the payload and hand it to the matching factory. Errors from the nested readers
 * are passed on as they come.
 */
#include "Services/ContentAPI/Domain/Content.hpp"

#include <array>
#include <string>

namespace zova::AppDomain {
namespace {

// The order is that of Content::Kind, whose numbers index this table; it differs from the order of
// CardType. For example "article" is at 2 here, as Kind::article is 2.
constexpr std::array<std::string_view, 7> kCaseNames{"course",   "session", "article",  "bedtimeStory",
                                                     "soundSet", "sound",   "breathing"};

template <class Payload>
std::expected<Payload, foundation::DecodingError> readPayload(
    const foundation::KeyedDecodingContainer& container, std::string_view key) {
    auto nested = container.nestedContainer(key);
    if (!nested) return std::unexpected(std::move(nested.error()));
    return nested->decode<Payload>("_0");
}

// The payload type is given by the caller and `make` wraps it. Sessions and bedtime stories both
// read a vector of recordings, so only the factory passed in tells them apart.
template <class Payload, class Make>
std::expected<Content, foundation::DecodingError> readCase(
    const foundation::KeyedDecodingContainer& container, std::string_view key, Make make) {
    auto payload = readPayload<Payload>(container, key);
    if (!payload) return std::unexpected(std::move(payload.error()));
    return make(std::move(*payload));
}

}  // namespace

std::expected<Content, foundation::DecodingError> Content::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    const auto keys = container->allKeys();
    // An empty object fails here too, which is what makes taking the front key below valid.
    if (keys.size() != 1) {
        return std::unexpected(foundation::DecodingError::typeMismatch(
            container->codingPath(), "Invalid number of keys found, expected one."));
    }
    const std::string& key = keys.front();
    // A name not in the table leaves index at 7, which is no Kind, so the switch matches nothing
    // and control reaches the error at the end.
    std::size_t index = 0;
    while (index < kCaseNames.size() && kCaseNames[index] != key) ++index;
    switch (static_cast<Kind>(index)) {
        case Kind::course:
            return readCase<std::vector<CourseItem>>(*container, key, Content::course);
        case Kind::session:
            return readCase<std::vector<Recording>>(*container, key, Content::session);
        case Kind::article:
            return readCase<Article>(*container, key, Content::article);
        case Kind::bedtimeStory:
            return readCase<std::vector<Recording>>(*container, key, Content::bedtimeStory);
        case Kind::soundSet:
            return readCase<std::vector<SoundSetItem>>(*container, key, Content::soundSet);
        case Kind::sound:
            return readCase<Sound>(*container, key, Content::sound);
        // There is no payload to read, but the key's value must still open as a nested container.
        case Kind::breathing: {
            auto nested = container->nestedContainer(key);
            if (!nested) return std::unexpected(std::move(nested.error()));
            return Content::breathing();
        }
    }
    return std::unexpected(foundation::DecodingError::dataCorrupted(
        container->codingPath(), "Cannot initialize Content from invalid case " + key));
}

}  // namespace zova::AppDomain
