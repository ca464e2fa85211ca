#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Services/ContentAPI/Domain/Card.hpp"

namespace zova {

// Whether a card can be played now; the raw value is the case name.
enum class CardPlayState { ready, comingSoon };

std::string_view rawValue(CardPlayState state);
std::optional<CardPlayState> cardPlayStateFromRawValue(std::string_view text);
// `comingSoon` when the card is announced but not yet available, else `ready`.
CardPlayState playState(const AppDomain::Card& card);

}  // namespace zova

template <>
struct std::hash<zova::CardPlayState> {
    std::size_t operator()(zova::CardPlayState state) const noexcept {
        return std::hash<std::string_view>{}(zova::rawValue(state));
    }
};
