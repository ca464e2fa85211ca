// The quote of the day from what the app ships: the shipped shared lists give a new embedded back
// end one picture a day in each language, which the app's quote service fetches into the image
// cache and the session overview's quote card shows in place of its connection message.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/PlayerMakers.hpp"
#include "CompositionRoot/SharingMakers.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Quote/MeditationOverviewQuoteViewController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"
#include "Services/MeditationStorage/SharedListsProvisioning.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Functions.hpp"
#include "foundation/Locale.hpp"
#include "imageloader/ImageCache.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "ui/UILabel.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

// The shipped pictures are squares of this many pixels a side.
constexpr double pictureSide = 1080;
// In seconds, the unit in which the clock is advanced below.
constexpr double day = 86'400;

// "zova-resource:///catalogue/quotes/quote-3-ja.svg" → "3": which quote a picture shows.
std::string quoteNumber(const foundation::URL& picture) {
    const auto name = picture.lastPathComponent();
    // In "quote-3-ja.svg" the first dash is at 5, so start is 6; the next dash is at 7, which
    // leaves one character, "3". Longer numbers work the same way. Without a dash, npos + 1 wraps
    // to 0 and the whole name comes back.
    const auto start = name.find('-') + 1;
    return name.substr(start, name.find('-', start) - start);
}

// A new install: the shipped lists provisioned and an anonymous user signed in, as at launch.
struct ShippedQuoteTest : ::testing::Test, shelltest::AppFixture {
    // The lists are provisioned before the sign-in, and warnings are collected rather than failing
    // at once, so that one check at the end reports them.
    ShippedQuoteTest() {
        std::vector<std::string> warnings;
        SharedListsProvisioning::provision(cloud::Functions::functions(),
                                           [&](const std::string& text) { warnings.push_back(text); });
        bool signedIn = false;
        cloud::Auth::auth()->signInAnonymously([&](auto result) { signedIn = result.has_value(); });
        EXPECT_TRUE(runUntil([&] { return signedIn; }));
        // The message is evaluated only when the expectation fails, so front is not reached with
        // an empty list.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
    // Drops the locale override, so that none outlives the test that led to it.
    ~ShippedQuoteTest() override { foundation::Locale::setCurrentOverride(std::nullopt); }

    static bool runUntil(const std::function<bool()>& done) {
        return foundation::RunLoop::main().runUntil(done, 60s);
    }
    // Turns the callback into a return value. The optional tells "not answered yet" from an answer
    // that is itself an error, and a fetch that never answers becomes an error after the time
    // limit instead of blocking the test.
    static std::expected<InstaPost, foundation::Error> fetch(IInstaService& service) {
        std::optional<std::expected<InstaPost, foundation::Error>> post;
        service.fetchPost(
            [&](std::expected<InstaPost, foundation::Error> result) { post = std::move(result); });
        if (!runUntil([&] { return post.has_value(); }))
            return std::unexpected(foundation::Error{"test", 1, "the fetch never finished", {}});
        return *post;
    }
    // The overview's quote card as the app makes it, embedded as the overview's child.
    static std::shared_ptr<MeditationOverviewQuoteViewController> embedQuoteCard(
        const std::shared_ptr<ui::UIViewController>& overview) {
        auto quote =
            std::dynamic_pointer_cast<MeditationOverviewQuoteViewController>(makeOverviewQuote(overview));
        if (!quote) return nullptr;
        // The usual containment order: the child is added, then its view, and only then is it told
        // that it has moved. Asking for the view here also loads it.
        overview->addChild(quote);
        overview->view()->addSubview(quote->view());
        quote->didMoveToParentViewController(overview.get());
        return quote;
    }
};

TEST_F(ShippedQuoteTest, EveryLanguageGetsTheDaysPictureInItsOwnLanguageAndTheNextDayAnother) {
    // One service serves all the languages, so each fetch has to follow the language set just
    // before it and not repeat the previous picture.
    const auto service = makeInstaService();
    std::set<std::string> pictures, quotes;
    for (const auto language : AppConfiguration::allLanguagesSorted()) {
        const auto code = InstaService::languageCode(language);
        SCOPED_TRACE(code);
        AppConfiguration::setLanguage(language);
        const auto post = fetch(*service);
        ASSERT_TRUE(post) << post.error().localizedDescription;
        const auto& picture = post->imageThumbnailURL;
        // The number comes from the picture's own name, so this line checks only the shape and the
        // language, as in "quote-3-ja.svg" for Japanese. Whether the number agrees between
        // languages is checked after the loop.
        EXPECT_EQ(picture.lastPathComponent(), "quote-" + quoteNumber(picture) + "-" + code + ".svg");
        pictures.insert(picture.absoluteString());
        quotes.insert(quoteNumber(picture));
        // Looked up by the picture's full address with no further wait, so the image must already
        // be in memory when the fetch answers.
        const auto image = imageloader::ImageCache::defaultCache()->imageInMemory(picture.absoluteString());
        ASSERT_TRUE(image) << "the fetch leaves the picture in the image cache";
        // Size is in points, so it is multiplied by the scale to get pixels: at a scale of 3, 360
        // points make 1080.
        EXPECT_EQ(image->size().width * image->scale(), pictureSide);
        EXPECT_EQ(image->size().height * image->scale(), pictureSide);
    }
    // A set drops duplicates, so nine entries mean that no two languages were given the same
    // picture.
    EXPECT_EQ(pictures.size(), 9u);
    EXPECT_EQ(quotes.size(), 1u) << "one quote a day, whatever the language";

    // The clock is moved, not waited for. The language stays the last one of the loop, so only the
    // quote's number is compared.
    time.clock().advance(foundation::seconds(day));
    const auto tomorrow = fetch(*service);
    ASSERT_TRUE(tomorrow);
    EXPECT_NE(quoteNumber(tomorrow->imageThumbnailURL), *quotes.begin());
}

TEST_F(ShippedQuoteTest, ALanguageChangeWithinTheHourBringsThatLanguagesPicture) {
    AppConfiguration::setLanguage(Language::english);
    const auto service = makeInstaService();
    const auto english = fetch(*service);
    ASSERT_TRUE(english) << english.error().localizedDescription;
    // Half an hour, 1800 seconds, keeps the first picture within the hour for which it is
    // remembered.
    time.clock().advance(foundation::seconds(30 * 60));
    EXPECT_EQ(service->cachedPostURL(), english->imageThumbnailURL) << "remembered for the hour";

    AppConfiguration::setLanguage(Language::japanese);
    // Nothing has been fetched since the change, so the language alone must be enough to make the
    // remembered picture unusable.
    EXPECT_FALSE(service->cachedPostURL()) << "the remembered picture is the English one";
    const auto japanese = fetch(*service);
    ASSERT_TRUE(japanese) << japanese.error().localizedDescription;
    EXPECT_TRUE(japanese->imageThumbnailURL.lastPathComponent().ends_with("-ja.svg"));
    // The same quote in another language, as the half hour is expected to stay within one quote
    // day.
    EXPECT_EQ(quoteNumber(japanese->imageThumbnailURL), quoteNumber(english->imageThumbnailURL));
    EXPECT_EQ(service->cachedPostURL(), japanese->imageThumbnailURL);
}

TEST_F(ShippedQuoteTest, TheOverviewsQuoteCardShowsTheDaysPictureAndItsShareButton) {
    auto overview = ui::UIViewController::make();
    show(overview);
    auto quote = embedQuoteCard(overview);
    ASSERT_TRUE(quote);
    // The image arrives through the run loop. If it does not, the button's title is printed to
    // show what the card says instead.
    ASSERT_TRUE(runUntil([&] { return quote->quoteImage()->image().has_value(); }))
        << quote->shareButton()->titleLabel()->text();
    ASSERT_TRUE(quote->imageURL());
    EXPECT_TRUE(quote->imageURL()->absoluteString().starts_with("zova-resource:///catalogue/quotes/"));
    EXPECT_EQ(quote->quoteImage()->image()->size().width * quote->quoteImage()->image()->scale(),
              pictureSide);
    EXPECT_EQ(quote->shareButton()->titleLabel()->text(), localized("base_share"));
    EXPECT_TRUE(quote->shareButton()->isUserInteractionEnabled);
}

TEST_F(ShippedQuoteTest, OpeningThePlayerRemembersTheDaysQuoteSoTheConclusionsCardShowsItAtOnce) {
    AppConfiguration::setLanguage(Language::english);
    // The player is not handed this service, so the picture can appear here only through what the
    // two have in common.
    const auto remembered = makeInstaService();
    ASSERT_FALSE(remembered->cachedPostURL()) << "a new install remembers no quote";
    auto tab = NavigationController::make(ui::UIViewController::make());
    show(tab);
    PlayerItem session;
    session.itemLongId = "long-evening-calm";
    session.title = "Evening calm";
    session.kind = MeditationKind::regular();
    auto player =
        PlayerAssembly::open({.item = session, .from = MetricsFrom::home, .parent = tab, .delegate = {}},
                             makePlayerDependencies());
    // No card exists yet at this point, so the remembered picture can only come from opening the
    // player.
    ASSERT_TRUE(runUntil([&] { return remembered->cachedPostURL().has_value(); }))
        << "the player fetched the day's quote ahead";
    const auto picture = *remembered->cachedPostURL();
    EXPECT_TRUE(picture.lastPathComponent().ends_with("-en.svg"));

    // The conclusion's card, made and loaded without a turn of the run loop: nothing to wait for.
    auto overview = ui::UIViewController::make();
    // Keep run loop turns out of the lines from here to the title check: one would let a late
    // fetch finish and hide a card that did not start from the remembered picture.
    auto quote = embedQuoteCard(overview);
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->imageURL(), picture);
    EXPECT_FALSE(quote->shareButton()->isLoading());
    EXPECT_TRUE(quote->shareButton()->isUserInteractionEnabled);
    EXPECT_EQ(quote->shareButton()->titleLabel()->text(), localized("base_share"));
    // Only the address and the button must be ready at once; the image itself may take turns of
    // the run loop.
    ASSERT_TRUE(runUntil([&] { return quote->quoteImage()->image().has_value(); }));
    EXPECT_EQ(quote->quoteImage()->image()->size().width * quote->quoteImage()->image()->scale(),
              pictureSide);
}

}  // namespace
}  // namespace zova
