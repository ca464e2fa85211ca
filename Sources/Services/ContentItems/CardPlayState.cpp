/*
 * Derives a card's play state from its coming-soon flag and converts states to and from text.
 */
#include "Services/ContentItems/CardPlayState.hpp"

namespace zova {

std::string_view rawValue(CardPlayState state) {
    return state == CardPlayState::ready ? "ready" : "comingSoon";
}

// Matching is exact and case-sensitive: "Ready" gives nothing, not a default state.
std::optional<CardPlayState> cardPlayStateFromRawValue(std::string_view text) {
    if (text == "ready") return CardPlayState::ready;
    if (text == "comingSoon") return CardPlayState::comingSoon;
    return std::nullopt;
}

CardPlayState playState(const AppDomain::Card& card) {
    return card.comingSoon ? CardPlayState::comingSoon : CardPlayState::ready;
}

}  // namespace zova
