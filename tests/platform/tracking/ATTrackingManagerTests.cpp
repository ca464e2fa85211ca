// The tracking answer: asked once through the app's prompter, kept across launches, denied
// when nobody can be asked, and unreadable stored values read as not asked.
#include <gtest/gtest.h>

#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"
#include "tracking/ATTrackingManager.hpp"

using tracking::ATTrackingManager;
using Status = ATTrackingManager::AuthorizationStatus;

namespace {

Status request() {
    std::optional<Status> answer;
    ATTrackingManager::requestTrackingAuthorization([&](Status status) { answer = status; });
    foundation::RunLoop::main().runUntil([&] { return answer.has_value(); }, std::chrono::seconds(5));
    return answer.value_or(Status::notDetermined);
}

}  // namespace

TEST(ATTrackingManager, ThePrompterIsAskedOnceAndItsAnswerIsKept) {
    int asked = 0;
    ATTrackingManager::setPrompter([&](auto answer) {
        ++asked;
        answer(true);
        answer(false);  // a second answer changes nothing
    });
    EXPECT_EQ(ATTrackingManager::trackingAuthorizationStatus(), Status::notDetermined);
    EXPECT_EQ(request(), Status::authorized);
    EXPECT_EQ(request(), Status::authorized);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(foundation::UserDefaults::standard()->string(ATTrackingManager::kStatusKey), "authorized");
    ATTrackingManager::setPrompter({});
}

TEST(ATTrackingManager, WithoutAPrompterTheAnswerIsDeniedAndUnreadableValuesAreNotAsked) {
    foundation::UserDefaults::standard()->set(ATTrackingManager::kStatusKey,
                                              foundation::PropertyList(std::string("maybe")));
    EXPECT_EQ(ATTrackingManager::trackingAuthorizationStatus(), Status::notDetermined);
    EXPECT_EQ(request(), Status::denied);
    EXPECT_EQ(ATTrackingManager::trackingAuthorizationStatus(), Status::denied);
}
