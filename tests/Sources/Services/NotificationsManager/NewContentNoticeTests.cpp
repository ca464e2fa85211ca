// The new-content notice: what it says of the first new card not presented yet, its cover as an
// image attachment kept by the notification centre, and nothing at all when nothing is new.
#include <filesystem>

#include "ReminderFixture.hpp"
#include "foundation/FileManager.hpp"

namespace zova::testing {
namespace {

// Adds to the reminder fixture a completion counter and helpers that run the queue until idle, so
// a test can check the result as soon as a helper returns.
class NewContentNoticeTest : public ReminderFixture {
protected:
    const foundation::Data png{0x89, 'P', 'N', 'G', 1, 2, 3};
    int completions = 0;

    // Running until idle lets the cover fetch, the scheduling and the completion finish before the
    // caller looks at them.
    void enable(double seconds) {
        manager->enableReminders(NotificationsPurpose::newContent, date(seconds), std::nullopt, 1,
                                 std::nullopt, [this] { ++completions; });
        time.runUntilIdle();
    }
    // The callback writes to a local by reference, so it has to run before this method returns;
    // the idle run is there for that.
    std::vector<notifications::UNNotificationRequest> requests() {
        std::vector<notifications::UNNotificationRequest> found;
        center->getPendingNotificationRequests([&](auto all) { found = std::move(all); });
        time.runUntilIdle();
        return found;
    }
    // Counts entries at every depth, folders as well as files. A missing folder counts as 0, and
    // the error_code overload keeps the test for it from throwing.
    static std::size_t filesIn(const std::filesystem::path& folder) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::recursive_directory_iterator(folder),
                                                      std::filesystem::recursive_directory_iterator()));
    }
    std::filesystem::path temporary() const {
        return foundation::FileManager::defaultManager().temporaryDirectory();
    }
};

TEST_F(NewContentNoticeTest, TellsOfTheFirstNewCardWithItsCoverAtTheGivenTime) {
    newContent = {{"Evening calm", std::string("Settle into the night"), "https://media.example/cover.jpg"},
                  {"Second", std::nullopt, "https://media.example/second.jpg"}};
    images["https://media.example/cover.jpg"] = png;
    const auto tempFilesBefore = filesIn(temporary());
    enable(21 * kHour + 17 * 60);

    const auto pendingNow = requests();
    ASSERT_EQ(pendingNow.size(), 1u);
    const auto& request = pendingNow.front();
    EXPECT_EQ(request.identifier, "Local New Content Notification");
    EXPECT_EQ(request.content.title, "New");
    EXPECT_EQ(request.content.subtitle, "Evening calm");
    // The card's text has no full stop; the notice adds one.
    EXPECT_EQ(request.content.body, "Settle into the night.");
    EXPECT_EQ(request.content.badge, 1);
    EXPECT_DOUBLE_EQ(request.content.relevanceScore, 0.75);
    EXPECT_EQ(pending(NotificationsPurpose::newContent).front().second, date(21 * kHour + 17 * 60));
    // One address fetched: the second card's cover is never asked for.
    EXPECT_EQ(fetched, std::vector<std::string>{"https://media.example/cover.jpg"});
    EXPECT_EQ(completions, 1);

    // The image is the centre's own copy; the temporary folder it was written to is gone.
    ASSERT_EQ(request.content.attachments.size(), 1u);
    // The path is copied out now because the notice is replaced further down, and the file must be
    // looked for after that.
    const auto kept = request.content.attachments.front().url;
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(kept.parent_path().filename(), "Attachments");
    // Folders are counted too, so an empty temporary folder left behind would also make the
    // numbers differ.
    EXPECT_EQ(filesIn(temporary()), tempFilesBefore);

    // A later notice replaces it, and the earlier image goes with it.
    newContent = {{"Morning light", std::nullopt, "not an address"}};
    enable(2 * kDay + 21 * kHour);
    const auto replaced = requests();
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced.front().content.subtitle, "Morning light");
    // A card without text gives an empty body, not a lone full stop.
    EXPECT_EQ(replaced.front().content.body, "");
    EXPECT_TRUE(replaced.front().content.attachments.empty()) << "an unreadable cover address: no image";
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_EQ(completions, 2);
}

TEST_F(NewContentNoticeTest, AFailedImageLeavesTheNoticeWithoutOne) {
    // No image is registered for this address, so the fixture's fetch answers with nullopt. The
    // notice is still scheduled and the completion still runs.
    newContent = {{"Evening calm", std::nullopt, "https://media.example/missing.jpg"}};
    enable(21 * kHour);
    const auto pendingNow = requests();
    ASSERT_EQ(pendingNow.size(), 1u);
    EXPECT_TRUE(pendingNow.front().content.attachments.empty());
    EXPECT_EQ(completions, 1);
}

TEST_F(NewContentNoticeTest, NothingNewRemovesAnEarlierNoticeAndDoesNotComplete) {
    newContent = {{"Evening calm", std::nullopt, "https://media.example/cover.jpg"}};
    images["https://media.example/cover.jpg"] = png;
    enable(21 * kHour);
    ASSERT_EQ(requests().size(), 1u);
    // Taken while the notice is pending, since the next enable removes both the request and the
    // file.
    const auto kept = requests().front().content.attachments.front().url;

    newContent.clear();
    // The same time is asked for again with no cards left: the pending request goes, and the
    // completion count stays at the 1 from the first call.
    enable(21 * kHour);
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(std::filesystem::exists(kept)) << "its image goes with it";
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace zova::testing
