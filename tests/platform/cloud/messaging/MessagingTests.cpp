/*
 * Tests the push inbox, a folder of payload files. `enqueue` admits a file after checking it, and
 * delivery happens either through watching at an interval or at once through
 * deliverPendingMessages. The contents are checked at both points, since a file can get into the
 * folder without `enqueue`. The last test covers the registration token, which is kept in a file
 * of its own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "cloud/Messaging.hpp"
#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

// Writes outside the inbox, so a payload gets there only when a test enqueues, copies or links it.
// A failed write is noted with EXPECT_TRUE because ASSERT cannot be used in a function that
// returns a value.
std::filesystem::path writeFile(const std::string& name, const std::string& contents) {
    auto file = foundation::FileManager::dataRoot() / "payloads" / name;
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(foundation::FileManager::defaultManager().write(foundation::dataFromString(contents), file));
    return file;
}

TEST(MessagingTest, EnqueuedPayloadsAreDeliveredOnceOnTheMainThread) {
    testsupport::ManualTime time;
    auto messaging = cloud::Messaging::make(cloud::Messaging::defaultInbox());
    std::vector<std::string> titles;
    messaging->setMessageHandler([&](const foundation::JSONObject& payload) {
        EXPECT_TRUE(foundation::RunLoop::isMainThread());
        titles.push_back(*payload.find("gcm.notification.title")->stringValue());
    });
    ASSERT_TRUE(cloud::Messaging::enqueue(
        writeFile("a.json", R"({"gcm.notification.title": "Hello", "gcm.notification.body": "B"})")));
    // The interval is one second, so a run of 1100 milliseconds covers the first check. The three
    // seconds after it give further checks the chance to deliver the same payload again, which
    // must not happen.
    messaging->startWatching(1.0);
    time.run(std::chrono::milliseconds(1100));
    EXPECT_EQ(titles, std::vector<std::string>{"Hello"});
    time.run(std::chrono::seconds(3));
    EXPECT_EQ(titles.size(), 1u);
    // Stops the watch while `titles`, which the handler captures by reference, still exists.
    messaging->stopWatching();
}

TEST(MessagingTest, BadPayloadsAreRefusedAndNeverDelivered) {
    struct Case {
        const char* name;
        std::string contents;
    };
    // One case for each reason: JSON that is not an object, text that is not JSON, and a valid
    // object that is too large at 6 + 5000 + 2 = 5008 bytes.
    const Case cases[] = {{"list.json", "[1]"},
                          {"text.json", "hello"},
                          {"big.json", "{\"a\":\"" + std::string(5000, 'x') + "\"}"}};
    for (const auto& c : cases)
        EXPECT_FALSE(cloud::Messaging::enqueue(writeFile(c.name, c.contents))) << c.name;

    // Files dropped straight into the inbox are checked as well.
    auto messaging = cloud::Messaging::make(cloud::Messaging::defaultInbox());
    // Nothing was accepted by `enqueue` in this test, so the inbox folder may not exist yet.
    std::filesystem::create_directories(messaging->inbox());
    std::filesystem::copy_file(writeFile("bad.json", "[1]"), messaging->inbox() / "bad.json");
    // The target holds a valid object, so the link can only be refused for being a link.
    std::filesystem::create_symlink(writeFile("target.json", "{}"), messaging->inbox() / "link.json");
    int delivered = 0;
    messaging->setMessageHandler([&](const foundation::JSONObject&) { ++delivered; });
    EXPECT_EQ(messaging->deliverPendingMessages(), 0u);
    EXPECT_EQ(delivered, 0);
    // The bad file is expected in a separate folder, where it can still be looked at.
    EXPECT_TRUE(std::filesystem::exists(foundation::FileManager::dataRoot() / "push-rejected" / "bad.json"));
}

TEST(MessagingTest, TheRegistrationTokenIsStableAndPrivate) {
    auto messaging = cloud::Messaging::make(cloud::Messaging::defaultInbox());
    auto token = messaging->fcmToken().value();
    // A second object must return the same token, so it has to come from storage and not from the
    // first object.
    EXPECT_EQ(cloud::Messaging::make(cloud::Messaging::defaultInbox())->fcmToken().value(), token);
    struct stat info {};
    ASSERT_EQ(::stat((foundation::FileManager::dataRoot() /
                      "Library/Application Support/messaging/registration.token")
                         .c_str(),
                     &info),
              0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
