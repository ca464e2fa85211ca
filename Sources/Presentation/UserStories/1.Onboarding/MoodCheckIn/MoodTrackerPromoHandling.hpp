#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Services/MetricsManager/MetricsLabels.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// The mood-tracker promotion's answer before a session opens.
enum class MoodTrackerPromoAction { showMoodTracker, continue_ };

// The mood tracker flow as the check-in starts it: it reports an optional answer when it ends.
class IMoodTrackerFlow {
public:
    virtual ~IMoodTrackerFlow() = default;
    virtual void start(std::function<void(std::optional<bool>)> completion) = 0;
};

// Makes the mood tracker flow presenting from a screen (held weakly) for a source.
using MoodTrackerFlowMaker = std::function<std::shared_ptr<IMoodTrackerFlow>(
    std::weak_ptr<ui::UIViewController> presenting, MetricsFrom from)>;

// Acts on the promotion's answer: `continue_` goes on at once; `showMoodTracker` runs the mood
// tracker from the screen the user is on and goes on with its answer, and not at all when the
// screen has gone or the flow ends without an answer. The flow is kept until it reports.
void handleMoodTrackerPromoAction(MoodTrackerPromoAction action,
                                  const std::weak_ptr<ui::UIViewController>& presenting, MetricsFrom from,
                                  std::function<void(bool)> then, const MoodTrackerFlowMaker& makeFlow);

}  // namespace zova
