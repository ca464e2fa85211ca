#include "foundation/Bundle.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace foundation;

namespace {

// What a worker thread does when its queued work runs late, while the process exits: a settings
// write, which posts a change notification, and a text looked up in a bundle.
void lateWorkerWrite() {
    UserDefaults::suite("late.writer")->set("key", PropertyList(std::string("written at exit")));
    NotificationCenter::defaultCenter()->post("late.notification");
    (void)Bundle::main()->localizedString("missing_key", "fallback", "");
}

}  // namespace

// Exit runs its handlers and static destructors in reverse order of registration. The handler is
// registered before the process-wide objects are first used, so it runs after every function-local
// static made by that use has been destroyed: exactly when a worker's late write arrives.
TEST(ExitLifetimeDeathTest, ProcessWideObjectsOutliveStaticDestructionAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(lateWorkerWrite);
            lateWorkerWrite();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
