// The number-of-users figures: the same on every device all day, within their spreads.
#include <gtest/gtest.h>

#include "Core/Settings/UserSettings.hpp"
#include "Services/MeditationStorage/RandomUsersService.hpp"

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

}  // namespace
}  // namespace zova
