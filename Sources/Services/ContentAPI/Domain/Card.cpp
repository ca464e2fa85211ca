#include "Services/ContentAPI/Domain/Card.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"

#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {
namespace {

using foundation::DecodingError;
using foundation::KeyedDecodingContainer;

template <class Payload, class Make>
std::expected<std::optional<Content>, DecodingError> strictContent(const KeyedDecodingContainer& container,
                                                                   std::string_view key, Make make) {
    auto payload = container.decode<Payload>(key);
    if (!payload) return std::unexpected(std::move(payload.error()));
    return make(std::move(*payload));
}

template <class Payload, class Make>
std::optional<Content> lenientContent(const KeyedDecodingContainer& container, std::string_view key,
                                      Make make) {
    auto payload = container.decodeLeniently<Payload>(key);
    if (!payload) return std::nullopt;
    return make(std::move(*payload));
}

// The content the card's type names, read from that type's key.
std::expected<std::optional<Content>, DecodingError> contentFor(std::optional<CardType> type,
                                                                const KeyedDecodingContainer& container) {
    if (!type) return std::optional<Content>();
    switch (*type) {
        case CardType::course:
            return strictContent<std::vector<CourseItem>>(container, "course", Content::course);
        case CardType::session:
            return strictContent<std::vector<Recording>>(container, "recordings", Content::session);
        case CardType::bedtimeStory:
            return strictContent<std::vector<Recording>>(container, "recordings", Content::bedtimeStory);
        case CardType::soundSet:
        case CardType::musicSet:
            return strictContent<std::vector<SoundSetItem>>(container, "soundSet", Content::soundSet);
        case CardType::sound:
        case CardType::music:
            return lenientContent<Sound>(container, "sound", Content::sound);
        case CardType::article:
            return lenientContent<Article>(container, "article", Content::article);
        case CardType::breathing:
            return std::optional<Content>(Content::breathing());
    }
    return std::optional<Content>();
}

}  // namespace

std::expected<Card, DecodingError> Card::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    Card card;
    std::optional<DecodingError> error;
    if (!required(*container, "id", card.id, error) ||
        !required(*container, "documentId", card.documentId, error)) {
        return std::unexpected(std::move(*error));
    }
    card.itemLongId = container->decodeLeniently<std::string>("itemLongId");
    card.itemLegacyId = container->decodeLeniently<std::int64_t>("itemLegacyId");
    if (!required(*container, "title", card.title, error)) return std::unexpected(std::move(*error));
    card.subtitle = container->decodeLeniently<std::string>("subtitle");
    if (!required(*container, "cover", card.cover, error)) return std::unexpected(std::move(*error));
    card.type = container->decodeLeniently<CardType>("type");
    card.ordered = container->decodeLeniently<bool>("ordered").value_or(false);
    card.comingSoon = container->decodeLeniently<bool>("comingSoon").value_or(false);
    card.description = container->decodeLeniently<std::string>("description");
    card.releasedAt = container->decodeLeniently<foundation::Date>("releasedAt");
    auto content = contentFor(card.type, *container);
    if (!content) return std::unexpected(std::move(content.error()));
    card.content = std::move(*content);
    return card;
}

void Card::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encode("documentId", documentId);
    container.encodeIfPresent("itemLongId", itemLongId);
    container.encodeIfPresent("itemLegacyId", itemLegacyId);
    container.encode("title", title);
    container.encodeIfPresent("subtitle", subtitle);
    container.encode("cover", cover);
    container.encodeIfPresent("type", type);
    container.encode("ordered", ordered);
    container.encode("comingSoon", comingSoon);
    container.encodeIfPresent("description", description);
    container.encodeIfPresent("releasedAt", releasedAt);
    if (!content) return;
    switch (content->kind()) {
        case Content::Kind::course:
            container.encode("course", *content->courseItems());
            break;
        case Content::Kind::session:
        case Content::Kind::bedtimeStory:
            container.encode("recordings", *content->recordings());
            break;
        case Content::Kind::soundSet:
            container.encode("soundSet", *content->soundSetItems());
            break;
        case Content::Kind::sound:
            container.encode("sound", *content->asSound());
            break;
        case Content::Kind::article:
            container.encode("article", *content->asArticle());
            break;
        case Content::Kind::breathing:
            break;
    }
}

namespace {

template <class Payload, class Make>
bool fastStrictContent(const foundation::JSONObjectView& json, std::string_view key, Make make,
                       std::optional<Content>& out) {
    Payload payload;
    if (!fastRequired(json, key, payload)) return false;
    out.emplace(make(std::move(payload)));
    return true;
}

template <class Payload, class Make>
std::optional<Content> fastLenientContent(const foundation::JSONObjectView& json, std::string_view key,
                                          Make make) {
    auto payload = fastLenient<Payload>(json, key);
    if (!payload) return std::nullopt;
    return make(std::move(*payload));
}

bool fastContentFor(std::optional<CardType> type, const foundation::JSONObjectView& json,
                    std::optional<Content>& out) {
    if (!type) return true;
    switch (*type) {
        case CardType::course:
            return fastStrictContent<std::vector<CourseItem>>(json, "course", Content::course, out);
        case CardType::session:
            return fastStrictContent<std::vector<Recording>>(json, "recordings", Content::session, out);
        case CardType::bedtimeStory:
            return fastStrictContent<std::vector<Recording>>(json, "recordings", Content::bedtimeStory, out);
        case CardType::soundSet:
        case CardType::musicSet:
            return fastStrictContent<std::vector<SoundSetItem>>(json, "soundSet", Content::soundSet, out);
        case CardType::sound:
        case CardType::music:
            out = fastLenientContent<Sound>(json, "sound", Content::sound);
            return true;
        case CardType::article:
            out = fastLenientContent<Article>(json, "article", Content::article);
            return true;
        case CardType::breathing:
            out = Content::breathing();
            return true;
    }
    return true;
}

}  // namespace

bool Card::readFast(const foundation::JSONView& input, Card& card) {
    const foundation::JSONObjectView json(input);
    if (!json.isObject() || !fastRequired(json, "id", card.id) ||
        !fastRequired(json, "documentId", card.documentId) || !fastRequired(json, "title", card.title) ||
        !fastRequired(json, "cover", card.cover)) {
        return false;
    }
    card.itemLongId = fastLenient<std::string>(json, "itemLongId");
    card.itemLegacyId = fastLenient<std::int64_t>(json, "itemLegacyId");
    card.subtitle = fastLenient<std::string>(json, "subtitle");
    card.type = fastLenient<CardType>(json, "type");
    card.ordered = fastLenient<bool>(json, "ordered").value_or(false);
    card.comingSoon = fastLenient<bool>(json, "comingSoon").value_or(false);
    card.description = fastLenient<std::string>(json, "description");
    card.releasedAt = fastLenient<foundation::Date>(json, "releasedAt");
    card.parentDocumentId.reset();
    card.content.reset();
    return fastContentFor(card.type, json, card.content);
}

}  // namespace zova::AppDomain
