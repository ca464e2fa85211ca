// The number-of-users figures: the same on every device all day, within their spreads.
#include <gtest/gtest.h>

#include "../../../platform/cloud/CloudTestSupport.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/MeditationStorage/RandomUsersService.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

TEST(RandomUsersService, FiguresForGivenDatesAndCounts) {
    auto settings = std::make_shared<UserSettings>();
    RandomUsersService service(nullptr, settings);
    EXPECT_EQ(service.usersFigures("not a date", 100000), RandomUsersService::Figures{})
        << "nothing kept yet: no figures";

    struct Case {
        const char* date;
        std::int64_t count;
    };
    const Case cases[] = {{"Tue, 10 Mar 2026 10:55:30 GMT", 100000},
                          {"Tue, 10 Mar 2026 23:59:59 GMT", 100000},
                          {"Wed, 11 Mar 2026 00:00:00 GMT", 100000},
                          {"Tue, 10 Mar 2026 08:00:00 GMT", 299},
                          {"Tue, 10 Mar 2026 08:00:00 GMT", 0}};
    std::vector<RandomUsersService::Figures> results;
    for (const auto& c : cases) {
        auto [now, withYou] = service.usersFigures(c.date, c.count);
        ASSERT_TRUE(now && withYou) << c.date;
        EXPECT_GE(*now, c.count / 30 - c.count / 300) << c.date;
        EXPECT_LE(*now, c.count / 30 + c.count / 300) << c.date;
        EXPECT_GE(*withYou, *now / 7 - *now / 56) << c.date;
        EXPECT_LE(*withYou, *now / 7 + *now / 56) << c.date;
        results.push_back({now, withYou});
    }
    EXPECT_EQ(results[0], results[1]) << "one UTC day, one pair of figures";
    EXPECT_NE(results[0], results[2]) << "the next day brings new ones";
    EXPECT_EQ(results[3].first, 9) << "below 300 users the figure is exactly a thirtieth";
    EXPECT_EQ(results[4], (RandomUsersService::Figures{0, 0}));

    // A device in another zone asking at the same moment gets the same figures; an unreadable
    // date answers with the figures kept last.
    EXPECT_EQ(service.usersFigures("Tue, 10 Mar 2026 11:55:30 +0100", 100000), results[0]);
    EXPECT_EQ(RandomUsersService(nullptr, std::make_shared<UserSettings>()).usersFigures(std::nullopt, 5),
              results[0]);
}

void writeSharedCount(cloud::Value count) {
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    ASSERT_TRUE(database);
    cloud::backend::DocumentServer server(*database);
    cloud::backend::Write write;
    write.path = "var/shared";
    write.data = cloud::DocumentData{{"userCount", std::move(count)}};
    ASSERT_TRUE(server.commit(cloud::backend::Caller::backend(), {write}));
}

// The overall count read through the document store's retry rules, with its failures reported.
TEST(RandomUsersService, TheCountIsReadAgainAndAFinalFailureIsReportedWithItsPath) {
    auto device = cloudtest::Device::make("user-count");
    ASSERT_TRUE((cloudtest::wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { device.auth->signInAnonymously(std::move(done)); })));
    auto settings = std::make_shared<UserSettings>();
    settings->set(foundation::PropertyList(std::int64_t{42}), UserSettingsKey::overallNumberOfUsers);
    std::vector<std::string> reported;
    RandomUsersService service(device.db, settings, [&](const foundation::Error&, const std::string& path) {
        reported.push_back(path);
    });
    auto fetch = [&] {
        return cloudtest::wait<std::optional<std::int64_t>>(
            [&](auto done) { service.fetchOverallNumberOfUsers(std::move(done)); });
    };

    // No document at the first read: the count the back end writes before the retry is found.
    foundation::DispatchQueue::main()->asyncAfter(std::chrono::milliseconds(300),
                                                  [] { writeSharedCount(std::int64_t{100000}); });
    EXPECT_EQ(fetch(), 100000);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(settings->overallNumberOfUsers(), 100000) << "the count read is kept";

    // A count that is no integer fails every read: reported once with the path, the kept one shown.
    writeSharedCount("many");
    EXPECT_EQ(fetch(), 100000);
    EXPECT_EQ(reported, std::vector<std::string>{"var/shared"});
}

}  // namespace
}  // namespace zova
