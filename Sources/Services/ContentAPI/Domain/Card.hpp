#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "Services/ContentAPI/Domain/CardType.hpp"
#include "Services/ContentAPI/Domain/Content.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/Media.hpp"
#include "foundation/Date.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// One item of the catalogue. Decoding is strict on "id", "documentId", "title", "cover" and on
// the content of set kinds (course, session, bedtime story, sound and music sets); every other
// field is lenient (absent, null or the wrong type gives the default). The content is read
// from the key its type names ("course", "recordings", "soundSet", "sound", "article"); sound,
// music and article content that fails leaves the card without content. `parentDocumentId`
// belongs to neither JSON form.
struct Card {
    std::int64_t id = 0;
    std::string documentId;
    std::optional<std::string> itemLongId;
    std::optional<std::int64_t> itemLegacyId;
    std::string title;
    std::optional<std::string> subtitle;
    Media cover;
    std::optional<CardType> type;
    std::optional<Content> content;
    bool ordered = false;
    bool comingSoon = false;
    std::optional<std::string> description;
    std::optional<foundation::Date> releasedAt;
    std::optional<std::string> parentDocumentId;

    static std::expected<Card, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, Card& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const Card&, const Card&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::Card> {
    std::size_t operator()(const zova::AppDomain::Card& card) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(card.id)
            .add(card.documentId)
            .add(card.itemLongId)
            .add(card.itemLegacyId)
            .add(card.title)
            .add(card.subtitle)
            .add(card.cover)
            .add(card.type)
            .add(card.content)
            .add(card.ordered)
            .add(card.comingSoon)
            .add(card.description)
            .add(card.releasedAt)
            .add(card.parentDocumentId)
            .value();
    }
};
