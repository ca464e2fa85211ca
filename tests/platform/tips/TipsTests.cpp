// The tip store: nothing shows before it is configured, configuring twice fails, what a tip went
// through survives a restart, and a new tip waits for the display frequency.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"
#include "tips/Tips.hpp"

namespace {

using tips::Tips;
using namespace std::chrono_literals;

// Tips keeps its state in statics shared by the whole process, so it is reset on both sides of
// each test; otherwise a store configured by one test would make the next test's configure fail.
struct TipsTest : ::testing::Test {
    testsupport::ManualTime time;
    std::filesystem::path file = foundation::FileManager::dataRoot() / "tips-test" / "tips.plist";
    void SetUp() override { Tips::resetForTesting(); }
    void TearDown() override { Tips::resetForTesting(); }
    Tips::ConfigurationOptions options(Tips::DisplayFrequency frequency = Tips::DisplayFrequency::immediate) {
        return {frequency, {file}};
    }
};

TEST_F(TipsTest, NoTipShowsBeforeTheStoreIsConfiguredAndItIsConfiguredOnce) {
    EXPECT_FALSE(Tips::shouldDisplay("PopupTip"));
    // A display recorded before configuring is dropped, not saved up for later.
    Tips::recordDisplay("PopupTip");
    EXPECT_EQ(Tips::displayCount("PopupTip"), 0);
    ASSERT_TRUE(Tips::configure(options()));
    EXPECT_TRUE(Tips::shouldDisplay("PopupTip"));
    auto again = Tips::configure(options(Tips::DisplayFrequency::monthly));
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().code, Tips::datastoreAlreadyConfigured);
    // Showing another tip is what makes the frequency matter: had the refused monthly setting
    // taken hold, PopupTip, itself never shown, would now have to wait.
    Tips::recordDisplay("ListPopupTip");
    EXPECT_TRUE(Tips::shouldDisplay("PopupTip")) << "the first configuration's frequency holds";
    EXPECT_EQ(Tips::DatastoreLocation::applicationDefault().file.filename(), "tips.plist");
}

TEST_F(TipsTest, ShownCountsAndInvalidationsSurviveARestart) {
    ASSERT_TRUE(Tips::configure(options()));
    Tips::recordDisplay("PopupTip");
    Tips::recordDisplay("PopupTip");
    Tips::invalidate("ListPopupTip", Tips::InvalidationReason::tipClosed);
    // The second argument caps the displays: with two recorded, a cap of 2 is used up and a cap of
    // 3 leaves one.
    EXPECT_FALSE(Tips::shouldDisplay("PopupTip", 2)) << "shown as often as allowed";
    EXPECT_TRUE(Tips::shouldDisplay("PopupTip", 3));

    // The reset stands in for the restart: it forgets the configuration, so what is read next
    // comes from the file that both configurations name.
    Tips::resetForTesting();
    ASSERT_TRUE(Tips::configure(options()));
    EXPECT_EQ(Tips::displayCount("PopupTip"), 2);
    EXPECT_EQ(Tips::invalidationReason("ListPopupTip"), Tips::InvalidationReason::tipClosed);
    EXPECT_FALSE(Tips::shouldDisplay("ListPopupTip"));
    EXPECT_FALSE(Tips::invalidationReason("PopupTip"));
}

TEST_F(TipsTest, ANewTipWaitsForTheFrequencyButAShownOneKeepsShowing) {
    ASSERT_TRUE(Tips::configure(options(Tips::DisplayFrequency::daily)));
    ASSERT_TRUE(Tips::shouldDisplay("first"));
    Tips::recordDisplay("first");
    // The daily wait counts from the display of "first" and ends at exactly 24 hours: 23h is too
    // early for "second", and one more hour is enough.
    time.clock().advance(23h);
    EXPECT_FALSE(Tips::shouldDisplay("second"));
    EXPECT_TRUE(Tips::shouldDisplay("first"));
    time.clock().advance(1h);
    EXPECT_TRUE(Tips::shouldDisplay("second"));
}

TEST_F(TipsTest, AStoreThatIsNotTheAppsReadsAsEmpty) {
    // Three ways to be unusable: text that does not parse, a property list whose root is an array,
    // and 2 << 20 = 2,097,152 bytes of filler. Configuring must still succeed for each.
    for (const std::string& content : {std::string("not a property list"),
                                       std::string("<plist><array/></plist>"), std::string(2 << 20, 'x')}) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        // Needed on every pass: the store configured in the previous one would refuse a second
        // configure and the new content would go unread.
        Tips::resetForTesting();
        ASSERT_TRUE(Tips::configure(options()));
        EXPECT_EQ(Tips::displayCount("PopupTip"), 0);
        EXPECT_TRUE(Tips::shouldDisplay("PopupTip"));
    }
}

}  // namespace
