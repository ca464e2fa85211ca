#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentStore/MeditationKind.hpp"
#include "foundation/URL.hpp"

namespace zova {
class PlayableContent;
class SetItem;
struct PlayerItem;
}  // namespace zova

// What screens derive from a card. None of these fails; narrators and authors come from the
// content store's people.
namespace zova::AppDomain {

// By content: course and session regular, bedtime story sleep story, sound set and sound music,
// breathing breathing; nothing for an article or no content.
std::optional<MeditationKind> meditationKind(const Card& card);

// The entries of a course (its sessions and articles, articles left out when the remote value
// "articles_hide_course" is "true"; items of unknown kinds skipped) or of a sound set; nothing
// for other cards.
std::vector<SetItem> setItems(const Card& card);
// The player item of every entry, in order.
std::vector<PlayerItem> playerItems(const Card& card);
// The audio addresses of every entry, in order.
std::vector<foundation::URL> mediaURLs(const Card& card);
// The narrators' document ids of a course's sessions, each once, in order of first appearance.
std::vector<std::string> narratorDocumentIds(const Card& card);
// What opening the card as single content gives: a player item for a session, bedtime story,
// sound or breathing card, an article reader item for an article, nothing otherwise.
std::optional<PlayableContent> playableContent(const Card& card);

}  // namespace zova::AppDomain
