// A queued batch whose answer was lost (the app died after the server took it, before the
// queue forgot it) is sent again on the next start, and the server applies it only once.
#include <gtest/gtest.h>

#include "CloudTestSupport.hpp"
#include "cloud/FieldValue.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"

using Failure = std::optional<foundation::Error>;

TEST(QueuedBatches, ABatchSentAgainAfterItsAnswerWasLostIsAppliedOnce) {
    const auto folder = foundation::FileManager::dataRoot() / "devices" / "resend";
    const auto copy = foundation::FileManager::dataRoot() / "devices" / "resend-before-answer";
    std::string path;
    {
        auto phone = cloudtest::Device::make("resend", folder);
        path = "users/" + phone.signUp("resend@example.com", "secret-resend-1")->uid();
        cloudtest::ServerOffline offline;
        phone.db->document(path).setData({{"n", cloud::FieldValue::increment(std::int64_t{1})}}, true);
        ASSERT_TRUE(phone.get(path, cloud::FirestoreSource::cache));
        cloudtest::wait<Failure>([&](auto done) { phone.db->disableNetwork(std::move(done)); });
    }
    // The client's files as they were while the batch waited.
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);

    auto onServer = [&] {
        auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
        auto document =
            cloud::backend::DocumentServer(*database).get(cloud::backend::Caller::backend(), path);
        return document && *document ? (*document)->data.at("n") : cloud::Value();
    };
    for (const auto& run : {folder, copy}) {
        auto relaunched = cloudtest::Device::make(run.filename().string(), run);
        ASSERT_FALSE(cloudtest::wait<Failure>(
            [&](auto done) { relaunched.db->waitForPendingWrites(std::move(done)); }));
        EXPECT_EQ(onServer(), cloud::Value(1)) << run;
    }
}
