#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Theme/Theme.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentStore/MeditationAvailability.hpp"

namespace zova {

class MeditationListView;
struct MeditationListCellModel;

using MeditationListFavouriteTap = std::function<void(MeditationListView&, const MeditationListCellModel&)>;

// One session row of a meditation set. Two rows are the same item when what they show is the
// same: the theme, whether the row reacts and its heart handler take no part.
struct MeditationListCellModel {
    std::string title{};
    std::optional<std::string> subtitle{};
    bool favourite = false;
    bool listened = false;
    std::int64_t number = 0;
    bool isLast = false;
    MeditationAvailability availabilityStatus = MeditationAvailability::available;
    // Listened in order: the badge shows the number instead of the play mark.
    bool ordered = false;
    Theme theme = Theme::dark;
    bool isEnabled = true;
    MeditationListFavouriteTap onFavouriteTap{};

    friend bool operator==(const MeditationListCellModel& lhs, const MeditationListCellModel& rhs) {
        return lhs.title == rhs.title && lhs.subtitle == rhs.subtitle && lhs.favourite == rhs.favourite &&
               lhs.listened == rhs.listened && lhs.number == rhs.number && lhs.isLast == rhs.isLast &&
               lhs.availabilityStatus == rhs.availabilityStatus && lhs.ordered == rhs.ordered;
    }
};

}  // namespace zova

template <>
struct std::hash<zova::MeditationListCellModel> {
    std::size_t operator()(const zova::MeditationListCellModel& model) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(model.title)
            .add(model.subtitle)
            .add(model.favourite)
            .add(model.listened)
            .add(model.number)
            .add(model.isLast)
            .add(std::string(zova::rawValue(model.availabilityStatus)))
            .add(model.ordered)
            .value();
    }
};
