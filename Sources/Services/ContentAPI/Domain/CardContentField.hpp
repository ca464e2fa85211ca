#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/RecordFields.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// The field of a card's table that holds its content (see RecordFields.hpp). The content is
// read from the key the card's type names ("course", "recordings", "soundSet", "sound",
// "article"), which must therefore come earlier in the table, and written under the key of
// its kind. A course's, session's, bedtime story's or set's content that fails fails the card;
// a sound's or article's leaves the card without content. A card without a type has none.
struct CardContentField {
    using Record = Card;

    bool decode(const foundation::KeyedDecodingContainer& container, Card& card,
                std::optional<foundation::DecodingError>& error) const;
    bool readFast(const foundation::JSONObjectView& json, Card& card) const;
    void encode(foundation::KeyedEncodingContainer& container, const Card& card) const;
    // The keys content of every kind is read from: a course's items, a session's or bedtime
    // story's recordings, a set's items, a sound, an article.
    static constexpr std::array<std::string_view, 5> kKeys{"course", "recordings", "soundSet", "sound",
                                                           "article"};
    constexpr void addKeys(foundation::JSONKeys& keys) const {
        for (std::string_view key : kKeys) keys.add(key);
    }
};

}  // namespace zova::AppDomain
