#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Services/MetricsManager/BannerAnswerIds.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "ui/CACornerMask.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// What a banner shows: its kind (the analytics kind and the name of its entry), the text or
// mood-tracker content, up to three answers, its corners and countdown.
struct BannerModel {
    struct TextContent {
        std::string title;
        std::optional<std::string> countdownText;
        std::optional<std::string> description;
    };
    struct MoodTrackerContent {
        std::optional<std::string> title;
        std::optional<std::string> countdownText;
        std::optional<std::string> description;
        std::string moodTrackerTitle;
        std::vector<std::string> items;
        std::optional<ui::UIImage> image;
    };
    using BannerContent = std::variant<TextContent, MoodTrackerContent>;

    struct BannerAnswer {
        enum class BannerAnswerType { primary, secondary, text };
        std::string id;
        std::string title;
        std::optional<ui::UIImage> image;
        BannerAnswerType type = BannerAnswerType::primary;
    };

    MetricsBannerType type = MetricsBannerType::calendar;
    BannerContent content;
    std::vector<BannerAnswer> answers;
    ui::CACornerMask maskedCorners = ui::CACornerMask(15);
    bool showsSwipeIndicator = false;
    bool forcesDarkStyle = false;
    double duration = 0;
    bool countdownDisabled = false;
};

// The one answer a banner gives its caller: an answer id and an optional payload.
using BannerAnswerClosure = std::function<void(const std::string& id, const std::any& payload)>;

}  // namespace zova
