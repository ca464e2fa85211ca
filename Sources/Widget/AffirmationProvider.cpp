/*
 * Supplies the widget with its text, as a placeholder, a snapshot or a day's timeline. Snapshot
 * and timeline both try the stored text first and have the service choose one only when that text
 * is missing or due for a refresh. If the service has none to give, the localised fallback text is
 * shown, so an entry does not depend on an affirmation being found.
 */
#include "Widget/AffirmationProvider.hpp"

#include "foundation/Calendar.hpp"

namespace zova::widget {

std::shared_ptr<AffirmationProvider> AffirmationProvider::make(Dependencies dependencies) {
    return std::make_shared<AffirmationProvider>(std::move(dependencies));
}

AffirmationEntry AffirmationProvider::placeholder(const widgets::TimelineProviderContext&) const {
    return {foundation::Date::now(), std::string(placeholderText)};
}

std::string AffirmationProvider::emptyAffirmationText() const {
    return dependencies_.localized(emptyAffirmationKey);
}

// Empty in two cases, when the service says a refresh is due and when nothing is stored. The
// refresh check comes first, so an outdated text is not returned.
std::optional<std::string> AffirmationProvider::currentStoredText() const {
    const auto service = dependencies_.makeAffirmationsService();
    if (service->shouldRefreshAffirmationOfTheDay()) return std::nullopt;
    return service->storedAffirmationOfTheDay();
}

std::string AffirmationProvider::chosenText() const {
    return dependencies_.makeAffirmationsService()->affirmationOfTheDay().value_or(emptyAffirmationText());
}

void AffirmationProvider::getSnapshot(const widgets::TimelineProviderContext& context,
                                      std::function<void(AffirmationEntry)> completion) const {
    const auto now = foundation::Date::now();
    auto stored = currentStoredText();
    // The gallery's preview never chooses or stores an affirmation.
    if (context.isPreview) return completion({now, stored.value_or(emptyAffirmationText())});
    if (stored) return completion({now, std::move(*stored)});
    completion({now, chosenText()});
}

void AffirmationProvider::getTimeline(
    const widgets::TimelineProviderContext&,
    std::function<void(widgets::Timeline<AffirmationEntry>)> completion) const {
    const auto now = foundation::Date::now();
    const auto calendar = foundation::Calendar::autoupdatingCurrent();
    // A request at 15:20 gives an entry dated 00:00 today and a reload after 00:00 tomorrow.
    // Adding a calendar day instead of 24 hours keeps the reload at the day's start when the
    // clocks change and a day has 23 or 25 hours.
    const auto dayStart = calendar.startOfDay(now);
    // A calendar without a next day (never for the Gregorian one) asks again a day later.
    const auto refresh = calendar.dateByAdding(foundation::CalendarComponent::day, 1, dayStart)
                             .value_or(dayStart + 24 * 60 * 60);
    auto text = currentStoredText();
    if (!text) text = chosenText();
    widgets::Timeline<AffirmationEntry> timeline;
    timeline.entries.push_back({dayStart, std::move(*text)});
    timeline.policy = widgets::TimelineReloadPolicy::after(refresh);
    completion(std::move(timeline));
}

}  // namespace zova::widget
