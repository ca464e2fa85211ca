#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Widget/AffirmationEntry.hpp"
#include "Widget/AffirmationProvider.hpp"
#include "widgets/StaticConfiguration.hpp"

namespace zova::widget {

// The extension's one widget: today's affirmation, without options of its own.
struct AffirmationWidget {
    static constexpr std::string_view widgetKind = "AffirmationWidget";
    static constexpr std::string_view displayNameKey = "reminders_affirmations";
    static constexpr std::string_view descriptionKey = "reminders_affirmations_subtitle";

    struct Dependencies {
        AffirmationProvider::Dependencies provider;
        std::function<std::string(std::string_view key)> localized;
    };

    Dependencies dependencies;
    std::string kind = std::string(widgetKind);

    // The configuration, with the gallery's name and description in the current language.
    widgets::StaticConfiguration<AffirmationEntry> body() const;
};

// The extension's widget bundle: the widgets it offers.
struct Widgets {
    AffirmationWidget::Dependencies dependencies;
    std::vector<widgets::StaticConfiguration<AffirmationEntry>> body() const;
};

}  // namespace zova::widget
