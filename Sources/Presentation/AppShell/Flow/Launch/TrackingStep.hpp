#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zova {

// The first activation's tracking step. The tracking question is asked unless onboarding is
// done or the person already made the choice in the app; once it is answered the tracking
// set-up goes on with the answer, and then the step ends. The step always ends, also when no
// question was needed.
struct TrackingStep {
    struct Dependencies {
        std::function<bool()> doneOnboarding;
        // "requestATTSelected" and "requestATTShown" of the user settings.
        std::function<bool()> requestATTSelected;
        std::function<bool()> requestATTShown;
        // The stored answer's name ("denied", "authorized" …), none while it is undetermined.
        std::function<std::optional<std::string>()> determinedTrackingStatus;
        // Asks the question; calls back on the main queue once it has an answer.
        std::function<void(std::function<void()>)> requestTracking;
        // The tracking set-up's continuation after the answer.
        std::function<void()> trackingAnswered;
        // A crash-report entry with its name and reason.
        std::function<void(const std::string&, const std::string&)> recordNonFatal;
    };

    static void run(const Dependencies& dependencies, std::function<void()> done);
};

}  // namespace zova
