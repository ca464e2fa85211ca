// The quote of the day's image address under the manual clock: remembered for an hour and one
// language after a fetch whose image arrived, never after an answer that is no address or an
// image that did not come.
#include <gtest/gtest.h>

#include <chrono>

#include "Core/Constants/StringLocalization.hpp"
#include "Services/InstaService/InstaService.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;
using Answer = std::expected<std::optional<std::string>, foundation::Error>;

// The functions given to the service capture `this` and read `answer`, `imageArrives` and
// `language` when they are called, so a test can change these fields between fetches without
// making a new service. `service` stays the last member because its initializer copies `settings`,
// which has to be built before it.
struct InstaFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    Answer answer = std::optional<std::string>("https://cdn.example.org/quote-2027-01-01.png");
    bool imageArrives = true;
    Language language = Language::german;
    std::vector<std::string> downloads;
    std::shared_ptr<InstaService> service = InstaService::make({
        .settings = settings,
        .callFunction = [this](auto done) { done(answer); },
        .downloadImage =
            [this](const foundation::URL& url, std::function<void(bool)> done) {
                downloads.push_back(url.absoluteString());
                done(imageArrives);
            },
        .currentLanguage = [this] { return language; },
    });

    // Both stubbed calls answer at once, so the outcome must be there when `fetchPost` returns. If
    // it is not, the expectation fails and a default error is returned, which keeps the empty
    // optional from being read.
    std::expected<InstaPost, foundation::Error> fetch() {
        std::optional<std::expected<InstaPost, foundation::Error>> result;
        service->fetchPost([&](auto outcome) { result = std::move(outcome); });
        EXPECT_TRUE(result.has_value());
        return result.value_or(std::unexpected(foundation::Error{}));
    }
};

TEST_F(InstaFixture, TheAddressIsGoodForAnHourInTheLanguageItCameIn) {
    ASSERT_TRUE(fetch());
    EXPECT_EQ(downloads.size(), 1u);
    ASSERT_TRUE(service->cachedPostURL());
    EXPECT_EQ(service->cachedPostURL()->absoluteString(), "https://cdn.example.org/quote-2027-01-01.png");
    // One second short of the hour: 3599 s still counts as fresh. The further second below makes
    // 3600, which is already too old, so the limit itself is excluded.
    time.run(3599s);
    EXPECT_TRUE(service->cachedPostURL());
    language = Language::french;
    EXPECT_FALSE(service->cachedPostURL()) << "another language";
    // Back to the language of the fetch, so the last check can fail only because of the age.
    language = Language::german;
    time.run(1s);
    EXPECT_FALSE(service->cachedPostURL()) << "the hour itself has already gone";
}

TEST_F(InstaFixture, AnAnswerThatIsNoAddressOrAnImageThatDoesNotComeStoresNothing) {
    struct Case {
        const char* name;
        // An empty optional stands for a call that succeeded without giving a text; the unexpected
        // side stands for a call that failed.
        Answer answer;
        bool imageArrives;
        std::optional<foundation::Error> error;
    };
    // An error of the call has to come back unchanged, while the other three rows all end in the
    // service's own `failure()`.
    const foundation::Error offline{"functions", 14, "offline", {}};
    const Case cases[] = {
        {"a number, not a text", std::optional<std::string>{}, true, InstaService::failure()},
        {"a text that is no address", std::optional<std::string>("not a url"), true, InstaService::failure()},
        {"the image did not come", std::optional<std::string>("https://cdn.example.org/q.png"), false,
         InstaService::failure()},
        {"the call failed", std::unexpected(offline), true, offline},
    };
    // One service runs through all the rows, so an address stored by any of them would also show
    // in the rows after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.answer;
        imageArrives = c.imageArrives;
        const auto result = fetch();
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), *c.error);
        EXPECT_FALSE(service->cachedPostURL());
    }
    // Compared through the same lookup and not with a fixed text, so the check holds in whatever
    // language the lookup answers.
    EXPECT_EQ(InstaService::failure().localizedDescription,
              localized("errors_errorInstaPostFailedToDownload"));
    EXPECT_EQ(InstaService::failure().code, 999);
}

TEST(InstaLanguageCode, EveryLanguageHasItsCode) {
    EXPECT_EQ(InstaService::languageCode(Language::japanese), "ja");
    EXPECT_EQ(InstaService::languageCode(Language::dutch), "nl");
    // The code carries a region here, unlike the two-letter codes above.
    EXPECT_EQ(InstaService::languageCode(Language::portugal), "pt-BR");
}

}  // namespace
}  // namespace zova
