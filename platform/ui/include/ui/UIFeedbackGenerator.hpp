#pragma once

#include <string>
#include <vector>

namespace ui {

// Haptic feedback. This machine has no haptic engine, so generators only record what they
// were asked for, in order, where tests (and a curious developer) can read it.
class UIFeedbackGenerator {
public:
    struct Event {
        // "prepare", "impact", "notification", "selection".
        std::string kind;
        // The impact style or notification type ("soft", "error" …); empty otherwise.
        std::string detail;
        double intensity = 1;
        friend bool operator==(const Event&, const Event&) = default;
    };

    virtual ~UIFeedbackGenerator() = default;
    void prepare() { record({"prepare", {}, 1}); }

    static const std::vector<Event>& recordedEvents();
    static void clearRecordedEvents();

protected:
    static void record(Event event);
};

}  // namespace ui
