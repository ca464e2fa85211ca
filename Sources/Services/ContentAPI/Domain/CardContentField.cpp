/*
 * Reads and writes the part of a card whose JSON key and payload depend on the card's type. A
 * constant per content kind records the key, the failure rule and the functions that make the
 * content and find its payload. Both readers look up the constant by the card's type, so the type
 * must be set before they run. The writer instead goes by the kind of the content itself.
 */
#include "Services/ContentAPI/Domain/CardContentField.hpp"

#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {
namespace {

// What a payload that does not read does to the card.
enum class Failure { failsTheCard, leavesNoContent };

// How a card holds one kind of content: under which key, with which payload, what a payload
// that does not read does, and how the content is made from it and found in it again.
template <class P>
struct ContentKey {
    using Payload = P;
    std::string_view key;
    // Both readers consult this, so the strict and the fast path treat a bad payload alike.
    Failure failure;
    Content::Kind kind;
    Content (*make)(Payload);
    // An accessor that may return null; the encoder tests the result before it writes.
    const Payload* (Content::*payload)() const;
};

constexpr ContentKey<std::vector<CourseItem>> kCourse{CardContentField::kKeys[0], Failure::failsTheCard,
                                                      Content::Kind::course, &Content::course,
                                                      &Content::courseItems};
constexpr ContentKey<std::vector<Recording>> kSession{CardContentField::kKeys[1], Failure::failsTheCard,
                                                      Content::Kind::session, &Content::session,
                                                      &Content::recordings};
// Shares key, payload type and accessor with the session entry. Only the kind and the factory tell
// the two apart, so the card's type decides which content the same JSON becomes.
constexpr ContentKey<std::vector<Recording>> kBedtimeStory{CardContentField::kKeys[1], Failure::failsTheCard,
                                                           Content::Kind::bedtimeStory,
                                                           &Content::bedtimeStory, &Content::recordings};
constexpr ContentKey<std::vector<SoundSetItem>> kSoundSet{CardContentField::kKeys[2], Failure::failsTheCard,
                                                          Content::Kind::soundSet, &Content::soundSet,
                                                          &Content::soundSetItems};
// A sound that doesn't read costs the card its content but not its place in the list, unlike the
// set kinds above.
constexpr ContentKey<Sound> kSound{CardContentField::kKeys[3], Failure::leavesNoContent, Content::Kind::sound,
                                   &Content::sound, &Content::asSound};
constexpr ContentKey<Article> kArticle{CardContentField::kKeys[4], Failure::leavesNoContent,
                                       Content::Kind::article, &Content::article, &Content::asArticle};
// Every kind with a payload, for writing.
constexpr std::tuple kKeysWithPayload{kCourse, kSession, kBedtimeStory, kSoundSet, kSound, kArticle};

// A breathing card's content has no payload and no key.
struct NoPayload {};

// Calls `use` with how a card of `type` holds its content.
template <class Use>
bool withContentKeyOf(CardType type, Use use) {
    // The entries have different types, so `use` must be a generic callable; it is compiled once
    // per entry type and its result is passed back unchanged.
    switch (type) {
        case CardType::course:
            return use(kCourse);
        case CardType::session:
            return use(kSession);
        case CardType::bedtimeStory:
            return use(kBedtimeStory);
        case CardType::soundSet:
        case CardType::musicSet:
            return use(kSoundSet);
        case CardType::sound:
        case CardType::music:
            return use(kSound);
        case CardType::article:
            return use(kArticle);
        case CardType::breathing:
            return use(NoPayload{});
    }
    // A value outside the enumerators is handled like a breathing card.
    return use(NoPayload{});
}

// The callers pass the `decltype` of a `const auto&` parameter, so the reference and const must be
// stripped before the comparison.
template <class Key>
constexpr bool hasPayload = !std::is_same_v<std::decay_t<Key>, NoPayload>;

}  // namespace

bool CardContentField::decode(const foundation::KeyedDecodingContainer& container, Card& card,
                              std::optional<foundation::DecodingError>& error) const {
    // Cleared first, so no path out of here leaves content from an earlier use of the card.
    card.content.reset();
    if (!card.type) return true;
    return withContentKeyOf(*card.type, [&](const auto& held) {
        // This must be decided at compile time: `NoPayload` has no key, failure rule or factory,
        // and the other branch would not compile for it.
        if constexpr (!hasPayload<decltype(held)>) {
            card.content = Content::breathing();
        } else {
            using Payload = typename std::decay_t<decltype(held)>::Payload;
            if (held.failure == Failure::leavesNoContent) {
                // A failed lenient read still returns true, so a broken article gives a card with
                // empty content and no error.
                auto payload = container.decodeLeniently<Payload>(held.key);
                if (payload) card.content = held.make(std::move(*payload));
                return true;
            }
            auto payload = container.decode<Payload>(held.key);
            // For the set kinds the error goes to the caller with false: a course card whose items
            // don't decode fails as a whole.
            if (!payload) {
                error = std::move(payload.error());
                return false;
            }
            card.content = held.make(std::move(*payload));
        }
        return true;
    });
}

// Follows the same steps as `decode`, but reports failure by the result alone, without an error to
// explain it.
bool CardContentField::readFast(const foundation::JSONObjectView& json, Card& card) const {
    card.content.reset();
    if (!card.type) return true;
    return withContentKeyOf(*card.type, [&](const auto& held) {
        if constexpr (!hasPayload<decltype(held)>) {
            card.content = Content::breathing();
        } else {
            using Payload = typename std::decay_t<decltype(held)>::Payload;
            if (held.failure == Failure::leavesNoContent) {
                auto payload = fastLenient<Payload>(json, held.key);
                if (payload) card.content = held.make(std::move(*payload));
                return true;
            }
            // The payload is filled in place, so a payload type with a strict rule must be default
            // constructible.
            Payload payload;
            if (!fastRequired(json, held.key, payload)) return false;
            card.content = held.make(std::move(payload));
        }
        return true;
    });
}

void CardContentField::encode(foundation::KeyedEncodingContainer& container, const Card& card) const {
    // A card without content writes no content key, which reads back as no content only for kinds
    // with the lenient rule.
    if (!card.content) return;
    const Content& content = *card.content;
    std::apply(
        [&](const auto&... held) {
            const auto write = [&](const auto& key) {
                // The fold visits each entry of the table, and the kinds in it are distinct, so at
                // most one passes. Without this test, session and bedtime story could both write
                // the same key.
                if (key.kind != content.kind()) return;
                if (const auto* payload = (content.*key.payload)()) container.encode(key.key, *payload);
            };
            (write(held), ...);
        },
        kKeysWithPayload);
}

}  // namespace zova::AppDomain
