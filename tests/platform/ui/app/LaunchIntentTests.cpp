// A launch with an intent: it runs after the launch's own steps, or, when an instance of the
// same key runs, that instance gets it and this launch ends at once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "AppTestSupport.hpp"
#include "ui/SingleInstance.hpp"
#include "ui/UIApplicationMain.hpp"

namespace {

using namespace ui;

// The process id keeps the key apart from that of another test run on the same machine, whose
// instance would otherwise answer this launch. The name keeps the tests of one process apart.
std::string freshKey(const char* name) { return std::string(name) + std::to_string(::getpid()); }

TEST(LaunchIntent, RunsOnceAfterTheLaunchHasRun) {
    ui::testing::Journal journal;
    UIApplicationHostOptions options;
    options.headless = true;
    options.instanceKey = freshKey("launch-intent");
    options.intent = "PlayWhiteNoiseIntent";
    options.runIntent = [&](const std::string& name) { journal.push_back("intent " + name); };
    char program[] = "zova";
    char* argv[] = {program, nullptr};
    const int status = UIApplicationMain(
        1, argv, [&] { return std::make_shared<ui::testing::RecordingDelegate>(journal); }, options);
    EXPECT_EQ(status, 0);
    // If the intent never ran, find gives end(). The ASSERT has to come before the count, which
    // dereferences the iterator.
    const auto intent = std::find(journal.begin(), journal.end(), "intent PlayWhiteNoiseIntent");
    ASSERT_NE(intent, journal.end());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), *intent), 1);
    // With no such line this is end(), which lies after the intent's place, so the comparison
    // below also fails when the launch was never recorded.
    const auto launched = std::find_if(journal.begin(), journal.end(), [](const std::string& line) {
        return line.starts_with("didFinishLaunching");
    });
    EXPECT_LT(launched, intent) << "the intent runs after the launch";
}

TEST(LaunchIntent, GoesToTheRunningInstanceInsteadOfRunningHere) {
    const auto key = freshKey("handed-intent");
    const auto socket = SingleInstance::socketPath(key);
    ASSERT_TRUE(socket);
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> lines;
    // The handler holds references to the mutex, the condition and the lines. They are declared
    // before the instance and so are destroyed after it.
    auto instance = SingleInstance::listen(*socket, [&](std::string line) {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
        arrived.notify_all();
    });
    ASSERT_TRUE(instance);

    bool ranHere = false;
    bool delegateMade = false;
    UIApplicationHostOptions options;
    options.headless = true;
    options.instanceKey = key;
    options.intent = "MoodActivityIntent";
    options.runIntent = [&](const std::string&) { ranHere = true; };
    char program[] = "zova";
    char* argv[] = {program, nullptr};
    EXPECT_EQ(UIApplicationMain(
                  1, argv,
                  [&] {
                      delegateMade = true;
                      return std::shared_ptr<UIApplicationDelegate>();
                  },
                  options),
              0);
    // The predicate is tested before waiting, so a line that came during the launch costs no time.
    // After 30 seconds without one the wait gives up and the comparison fails on an empty list.
    // The lock stays held while the lines are read.
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, std::chrono::seconds(30), [&] { return !lines.empty(); });
    EXPECT_EQ(lines, (std::vector<std::string>{"intent MoodActivityIntent"}));
    EXPECT_FALSE(ranHere);
    EXPECT_FALSE(delegateMade) << "no app of its own";
}

}  // namespace
