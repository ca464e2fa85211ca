#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Presentation/SharedElements/Views/Rows/TableTitlePickerView.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitleStepperView.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitleSwitchView.hpp"

namespace zova {

// One row of the reminder settings list: an on/off switch, a time or a small count, each
// with the model its row view is configured from. Rows compare as their models do (by id and
// enabled state), so a list reloads a row only when it is enabled or disabled.
struct ReminderSettingsItem {
    using Model =
        std::variant<TableTitleSwitchView::ConfigurationModel, TableTitlePickerView::ConfigurationModel,
                     TableTitleStepperView::ConfigurationModel>;
    Model model;

    friend bool operator==(const ReminderSettingsItem&, const ReminderSettingsItem&) = default;
};

// A group of rows drawn on one card; a titled group shows its title (and subtitle) above the
// rows, inside the card.
struct ReminderSettingsSection {
    std::string id{};
    std::optional<std::string> title{};
    std::optional<std::string> subtitle{};

    bool hasTitle() const { return title && !title->empty(); }
    friend bool operator==(const ReminderSettingsSection&, const ReminderSettingsSection&) = default;
};

// A section with the rows it shows, as the screen's delegate supplies it.
struct ReminderSettingsSectionContent {
    ReminderSettingsSection section;
    std::vector<ReminderSettingsItem> items;
};

}  // namespace zova

template <>
struct std::hash<zova::ReminderSettingsItem> {
    std::size_t operator()(const zova::ReminderSettingsItem& item) const noexcept {
        return std::hash<zova::ReminderSettingsItem::Model>{}(item.model);
    }
};

template <>
struct std::hash<zova::ReminderSettingsSection> {
    std::size_t operator()(const zova::ReminderSettingsSection& section) const noexcept {
        std::size_t seed = std::hash<std::string>{}(section.id);
        const auto mix = [&seed](std::size_t value) {
            seed ^= value + 0x9e3779b9u + (seed << 6) + (seed >> 2);
        };
        mix(std::hash<std::string>{}(section.title.value_or("")));
        mix(std::hash<std::string>{}(section.subtitle.value_or("")));
        return seed;
    }
};
