#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Widget/AffirmationEntry.hpp"
#include "Widget/IAffirmationsService.hpp"
#include "widgets/TimelineProvider.hpp"

namespace zova::widget {

// The widget's timelines: one entry for the rest of the local day, dated at its start, with
// the day's affirmation, and a new request after the start of the next local day. Nothing is
// kept between calls: each call makes the services it needs and reads the shared suite again.
class AffirmationProvider final : public widgets::TimelineProvider<AffirmationEntry> {
public:
    static constexpr std::string_view placeholderText = "-";
    static constexpr std::string_view emptyAffirmationKey = "widget_affirmation_placeholder";

    struct Dependencies {
        // A new service on every call.
        std::function<std::shared_ptr<IAffirmationsService>()> makeAffirmationsService;
        // The widget's text lookup.
        std::function<std::string(std::string_view key)> localized;
    };

    static std::shared_ptr<AffirmationProvider> make(Dependencies dependencies);
    explicit AffirmationProvider(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    AffirmationEntry placeholder(const widgets::TimelineProviderContext& context) const override;
    void getSnapshot(const widgets::TimelineProviderContext& context,
                     std::function<void(AffirmationEntry)> completion) const override;
    void getTimeline(const widgets::TimelineProviderContext& context,
                     std::function<void(widgets::Timeline<AffirmationEntry>)> completion) const override;

private:
    std::string emptyAffirmationText() const;
    // The stored text while it is still current.
    std::optional<std::string> currentStoredText() const;
    std::string chosenText() const;

    Dependencies dependencies_;
};

}  // namespace zova::widget
