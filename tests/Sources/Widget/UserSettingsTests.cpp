/*
 * Checks, through two handles on one file, that UserSettings writes to the store it is told to,
 * and that a process has one shared suite.
 */
#include <gtest/gtest.h>

#include "Widget/UserSettings.hpp"
#include "foundation/FileManager.hpp"

namespace zova::widget {
namespace {

// The widget writes through its own handle; the app sees it through another on the same file.
TEST(WidgetUserSettings, SharedWritesReachTheAppAndNothingRemoves) {
    const auto file = foundation::FileManager::dataRoot() / "shared.plist";
    auto settings = UserSettings::make({
        .standardDefaults = [] { return foundation::UserDefaults::makeInMemory(); },
        .sharedDefaults = [file] { return foundation::UserDefaults::makePersistent(file); },
    });
    const auto app = foundation::UserDefaults::makePersistent(file);
    settings->set(foundation::PropertyList(std::string("Calm")), "affirmationOfTheDay",
                  UserSettings::Store::shared);
    // This handle was made before the write, so it synchronizes before each look at the file.
    app->synchronize();
    EXPECT_EQ(app->string("affirmationOfTheDay"), "Calm");
    // userDefaults() gives the standard store; a shared write must not turn up there.
    EXPECT_FALSE(settings->userDefaults()->object("affirmationOfTheDay").has_value());
    // An empty optional removes the key rather than storing an empty value.
    settings->set(std::nullopt, "affirmationOfTheDay", UserSettings::Store::shared);
    app->synchronize();
    EXPECT_FALSE(app->object("affirmationOfTheDay").has_value());
    settings->set(foundation::PropertyList(true), "flag", UserSettings::Store::standard);
    EXPECT_TRUE(settings->userDefaults()->boolean("flag"));
}

TEST(WidgetUserSettings, OneSharedSuitePerProcessEvenForManyInstances) {
    // Compares pointers, not contents: both calls must return the same object.
    EXPECT_EQ(UserSettings::processSharedSuite(), UserSettings::processSharedSuite());
    EXPECT_FALSE(UserSettings::processSharedSuite()->filePath().empty());
}

}  // namespace
}  // namespace zova::widget
