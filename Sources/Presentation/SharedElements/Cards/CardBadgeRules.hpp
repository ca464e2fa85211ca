#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Presentation/SharedElements/Cards/CardStatusModel.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/SectionSpecial.hpp"
#include "Services/ContentStore/CardNoveltyStatus.hpp"
#include "Services/ContentStore/NewContentStore.hpp"

namespace zova {

// How a card's status and novelty are decided from the card and what the stores answer. Pure:
// the card's view model hands in its stores' answers.
struct CardBadgeRules {
    // How many of a course's counted items were listened to.
    using ListenedCount = std::function<std::int64_t(const std::vector<AppDomain::CourseItem>&)>;
    enum class CourseArticles { counted, hidden };

    // The status badge of `card`; none for a card without content.
    static std::optional<CardStatusModel> statusModel(const AppDomain::Card& card,
                                                      const ListenedCount& listened, CourseArticles articles);
    // The novelty badge: the date of a daily practice, else the new-marks, else coming soon.
    static std::optional<CardNoveltyStatus> noveltyStatus(const AppDomain::Card& card,
                                                          std::optional<AppDomain::SectionSpecial> section,
                                                          NewContentType novelty, foundation::Date now);
    // A duration in whole units; a value that is absent, not finite or out of range counts as 0.
    static std::int64_t wholeDuration(std::optional<double> duration);
};

}  // namespace zova
