/*
 * Runs the tracking step from several stored states and compares the ordered trace of what it did.
 * The request callback keeps the answer handler instead of calling it, so `run` returns with the
 * question open and the test gives the answer itself. Where no question is asked, the step ends at
 * once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Presentation/AppShell/Flow/Launch/TrackingStep.hpp"

namespace zova {
namespace {

TEST(TrackingStep, AsksOnlyWhenOnboardingLiesAheadAndGoesOnWithTheAnswerBeforeEnding) {
    struct Case {
        const char* name;
        bool doneOnboarding;
        bool selected;
        bool shown;
        std::optional<std::string> stored;
        std::vector<std::string> expected;
    };
    // Finished onboarding or a made choice skips the question, but having shown it before does
    // not: "asked before" still requests. A stored "authorized" adds a non-fatal record ahead of
    // the request, while a stored "denied" adds none.
    const Case cases[] = {
        {"first launch", false, false, false, std::nullopt, {"request", "answered", "done"}},
        {"onboarding done", true, false, false, std::nullopt, {"done"}},
        {"already chosen", false, true, false, std::string("denied"), {"done"}},
        {"answered elsewhere",
         false,
         false,
         false,
         std::string("authorized"),
         {"ATTStatus: ATTStatus is equal authorized at start", "request", "answered", "done"}},
        {"asked before", false, false, true, std::string("denied"), {"request", "answered", "done"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> seen;
        // Stays empty when nothing is requested, which is how the test tells the two paths apart.
        std::function<void()> pendingAnswer;
        TrackingStep::Dependencies dependencies;
        dependencies.doneOnboarding = [&] { return c.doneOnboarding; };
        dependencies.requestATTSelected = [&] { return c.selected; };
        dependencies.requestATTShown = [&] { return c.shown; };
        dependencies.determinedTrackingStatus = [&] { return c.stored; };
        dependencies.requestTracking = [&](std::function<void()> answered) {
            seen.emplace_back("request");
            pendingAnswer = std::move(answered);
        };
        dependencies.trackingAnswered = [&] { seen.emplace_back("answered"); };
        dependencies.recordNonFatal = [&](const std::string& name, const std::string& reason) {
            seen.push_back(name + ": " + reason);
        };
        TrackingStep::run(dependencies, [&] { seen.emplace_back("done"); });
        // The step waits for the answer: nothing goes on while the question is open.
        if (pendingAnswer) {
            EXPECT_EQ(seen.back(), "request") << c.name;
            // Answering must add "answered" first and "done" after it.
            pendingAnswer();
        }
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zova
