#pragma once

#include <optional>

#include "Services/ContentAPI/Domain/Card.hpp"

namespace zova {

// What tapping a card leads to, from its content alone: a set screen (course, sound or music
// set), single content (everything else that has content), or nothing.
class CardOpeningTarget {
public:
    enum class Case { setContent, singleContent, noContent };

    static CardOpeningTarget of(const AppDomain::Card& card);

    Case targetCase() const { return case_; }
    // The card, for `setContent` and `singleContent`.
    const std::optional<AppDomain::Card>& card() const { return card_; }

private:
    CardOpeningTarget(Case targetCase, std::optional<AppDomain::Card> card)
        : case_(targetCase), card_(std::move(card)) {}
    Case case_;
    std::optional<AppDomain::Card> card_;
};

}  // namespace zova
