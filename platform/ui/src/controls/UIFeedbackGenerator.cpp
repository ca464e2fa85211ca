/*
 * Records haptic feedback requests in one log shared by the whole process. The impact and
 * notification generators turn their style or type into a name and pass it to record, which bounds
 * the log, and recordedEvents exposes the result.
 */
#include "ui/UIFeedbackGenerator.hpp"

#include <algorithm>

#include "ui/UIImpactFeedbackGenerator.hpp"
#include "ui/UINotificationFeedbackGenerator.hpp"

namespace ui {
namespace {

// Created on first use, so it is ready even for a call made during static initialization.
std::vector<UIFeedbackGenerator::Event>& events() {
    static std::vector<UIFeedbackGenerator::Event> instance;
    return instance;
}

// Only the latest events are kept: a long session must not grow the log without end.
constexpr std::size_t kRecordedLimit = 1000;

const char* name(UIImpactFeedbackGenerator::FeedbackStyle style) {
    switch (style) {
        case UIImpactFeedbackGenerator::FeedbackStyle::light:
            return "light";
        case UIImpactFeedbackGenerator::FeedbackStyle::medium:
            return "medium";
        case UIImpactFeedbackGenerator::FeedbackStyle::heavy:
            return "heavy";
        case UIImpactFeedbackGenerator::FeedbackStyle::soft:
            return "soft";
        case UIImpactFeedbackGenerator::FeedbackStyle::rigid:
            return "rigid";
    }
    return "";
}

const char* name(UINotificationFeedbackGenerator::FeedbackType type) {
    switch (type) {
        case UINotificationFeedbackGenerator::FeedbackType::success:
            return "success";
        case UINotificationFeedbackGenerator::FeedbackType::warning:
            return "warning";
        case UINotificationFeedbackGenerator::FeedbackType::error:
            return "error";
    }
    return "";
}

}  // namespace

// Returns the live log, not a copy: later records and clears show through the reference and may
// invalidate iterators into it.
const std::vector<UIFeedbackGenerator::Event>& UIFeedbackGenerator::recordedEvents() { return events(); }

void UIFeedbackGenerator::clearRecordedEvents() { events().clear(); }

void UIFeedbackGenerator::record(Event event) {
    auto& log = events();
    // With 1000 events stored the oldest goes before the new one is added, so the size stays at
    // 1000 and the order runs from oldest to newest.
    if (log.size() >= kRecordedLimit) log.erase(log.begin());
    log.push_back(std::move(event));
}

void UIImpactFeedbackGenerator::impactOccurred(double intensity) {
    // Out-of-range intensities are pulled in: 1.4 is logged as 1 and -0.2 as 0.
    record({"impact", name(style_), std::clamp(intensity, 0.0, 1.0)});
}

void UINotificationFeedbackGenerator::notificationOccurred(FeedbackType type) {
    record({"notification", name(type), 1});
}

}  // namespace ui
