// The Secret Service store of shared web credentials, where no Secret Service can be reached
// (as on a headless machine): every call answers once, on the main thread, with a clear error
// that never carries the password.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cloud/SharedWebCredentials.hpp"
#include "foundation/RunLoop.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace {

using cloud::SecretServiceWebCredentials;
using ErrorCode = SecretServiceWebCredentials::ErrorCode;

// A session bus that does not exist, so no test touches the keyring of whoever runs it.
const testsupport::ProcessSetUp noBus([] {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zova-test-session-bus", 1);
    ::unsetenv("DISPLAY");
});

// Collects the answers of any number of calls, and notes whether one came on a thread other than
// the main one. The completions hold a pointer to this object, so it must stay in place and
// outlive all calls made with it.
struct Answers {
    std::vector<std::optional<foundation::Error>> errors;
    bool offMain = false;
    cloud::ISharedWebCredentials::Completion record() {
        return [this](std::optional<foundation::Error> error) {
            if (!foundation::RunLoop::isMainThread()) offMain = true;
            errors.push_back(std::move(error));
        };
    }
    // Returns as soon as at least count answers are in, or after thirty seconds. It does not
    // notice extra answers that come later, so tests that require exactly one answer per call run
    // the loop a little longer and then compare the size.
    bool waitFor(std::size_t count) {
        return foundation::RunLoop::main().runUntil([&] { return errors.size() >= count; },
                                                    std::chrono::seconds(30));
    }
};

// Distinctive enough that finding it in an error message can only mean the password was copied
// there.
constexpr const char* kPassword = "correct-horse-battery-1";

}  // namespace

TEST(SecretServiceWebCredentials, WithoutAReachableServiceSaveAndRemoveFailClearly) {
    auto store = SecretServiceWebCredentials::make();
    Answers answers;
    store->save("zovahome.app", "ada@example.com", kPassword, answers.record());
    store->remove("zovahome.app", "ada@example.com", answers.record());
    ASSERT_TRUE(answers.waitFor(2));
    // The condition is never met, so the loop runs for the full 50 milliseconds and a second
    // answer to either call would still be counted.
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(50));
    ASSERT_EQ(answers.errors.size(), 2u);
    EXPECT_FALSE(answers.offMain);
    for (const auto& error : answers.errors) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->domain, SecretServiceWebCredentials::kErrorDomain);
        EXPECT_EQ(error->code, static_cast<long>(ErrorCode::unavailable)) << error->localizedDescription;
        EXPECT_EQ(error->localizedDescription.find(kPassword), std::string::npos);
    }
}

TEST(SecretServiceWebCredentials, ArgumentsThatCannotNameACredentialAreRefusedAtOnce) {
    struct Case {
        const char* name;
        std::string domain;
        std::string account;
        std::string password;
    };
    const Case cases[] = {
        {"empty domain", "", "ada@example.com", kPassword},
        {"empty account", "zovahome.app", "", kPassword},
        {"NUL in the account", "zovahome.app", std::string("ada\0x@example.com", 17), kPassword},
        {"account not UTF-8", "zovahome.app", "ada\xff@example.com", kPassword},
        {"empty password", "zovahome.app", "ada@example.com", ""},
        {"NUL in the password", "zovahome.app", "ada@example.com", std::string("pass\0word", 9)},
    };
    auto store = SecretServiceWebCredentials::make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answers answers;
        store->save(c.domain, c.account, c.password, answers.record());
        ASSERT_TRUE(answers.waitFor(1));
        ASSERT_TRUE(answers.errors.front());
        // No service can be reached here either, so this code, and not unavailable, shows that the
        // arguments are judged first.
        EXPECT_EQ(answers.errors.front()->code, static_cast<long>(ErrorCode::invalidArgument));
    }
    // Removal takes no password, but it refuses an empty account in the same way.
    Answers removal;
    store->remove("zovahome.app", "", removal.record());
    ASSERT_TRUE(removal.waitFor(1));
    EXPECT_EQ(removal.errors.front()->code, static_cast<long>(ErrorCode::invalidArgument));
}

TEST(SecretServiceWebCredentials, CallsStillQueuedWhenTheStoreGoesAwayAnswerOnce) {
    // Declared outside the block below, because completions may still run after the store is gone.
    Answers answers;
    {
        auto store = SecretServiceWebCredentials::make();
        for (int i = 0; i < 8; ++i)
            store->save("zovahome.app", "ada@example.com", kPassword, answers.record());
    }
    // All eight saves must be answered although their store no longer exists; dropping the queued
    // ones would leave callers waiting forever.
    ASSERT_TRUE(answers.waitFor(8));
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(answers.errors.size(), 8u);
    for (const auto& error : answers.errors) {
        ASSERT_TRUE(error);
        // Which of the two codes a call gets depends on how far it had come when the store went
        // away, so either is accepted.
        EXPECT_TRUE(error->code == static_cast<long>(ErrorCode::cancelled) ||
                    error->code == static_cast<long>(ErrorCode::unavailable));
    }
}
