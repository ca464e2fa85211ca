// zova-share-screens [--out DIR] [--tablet] [--language RAW]: writes the share screen for a
// session (share-session.png, and on the player's glass sheet share-session-glass.png), the day's shipped
// quote of the day (share-quote.png), a milestone (share-milestone.png) and the statistics (share-stats.png),
// the share sheet over it (share-sheet.png), the story refused on this desktop (share-story-refused.png), and
// the gift screen (gift.png) with its link's share sheet (gift-sheet.png), for an anonymous user of the
// embedded back end, the overview's quote of the day (quote-of-the-day.png), and the two images of the
// session's story as they would go to the story app (story-sticker.png, story-background.png), and the
// quote's (quote-story-sticker.png, quote-story-background.png).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "CompositionRoot/SharingMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Quote/MeditationOverviewQuoteViewController.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareViewController.hpp"
#include "Services/MeditationStorage/SharedListsProvisioning.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Functions.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

constexpr const char* tool = "zova-share-screens";
constexpr int storyWaits = 40;

foundation::URL cover(const char* name) {
    return *foundation::URL::make(std::string("zova-resource:///catalogue/images/") + name);
}

struct Shots {
    ui::HeadlessHost& host;
    std::filesystem::path out;
    std::shared_ptr<ui::UIViewController> root;

    bool write(const char* name) { return zova::screentools::writeScreenshot(host, out / name, tool); }
    void settle(foundation::Duration time = 2s) { foundation::RunLoop::main().runFor(time); }
    void closeAll() {
        root->dismiss(false);
        settle(1s);
    }
    std::shared_ptr<zova::ShareViewController> open(zova::ShareState state, bool isRect,
                                                    bool isGlass = false) {
        auto sheet = zova::ShareAssembly::build(std::move(state), isGlass, isRect, {},
                                                zova::shareDependencies(), zova::makeScreenServices());
        auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(sheet);
        root->present(sheet, false);
        settle();
        return std::dynamic_pointer_cast<zova::ShareViewController>(navigation->topViewController());
    }
};

// Where a story goes when the story app opens: its two prepared images, written beside the
// screenshots (this desktop has no story app, so the share screen itself refuses the story).
struct StoryFiles final : zova::IShareRouter {
    std::filesystem::path out;
    std::string prefix;
    bool written = false;
    StoryFiles(std::filesystem::path folder, std::string namePrefix)
        : out(std::move(folder)), prefix(std::move(namePrefix)) {}
    void share(const ui::UIImage&, std::optional<ui::CGRect>, Completion) override {}
    bool canOpenStories(const foundation::URL&) const override { return true; }
    void shareToInstagramStories(const foundation::Data& sticker, const foundation::Data& background,
                                 const foundation::URL&) override {
        written = save(sticker, out / (prefix + "-sticker.png")) &&
                  save(background, out / (prefix + "-background.png"));
    }
    static bool save(const foundation::Data& data, const std::filesystem::path& path) {
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return static_cast<bool>(file);
    }
    void showAlert(const std::string&, const std::string&) override {}
};

// What the session overview shows through to behind a shared quote: the player's picture.
struct PlayerBackdrop final : zova::ISharePresenterDelegate {
    std::optional<ui::UIImage> storyBackgroundImage() override {
        const auto picture = ui::UIImage::fromFile(foundation::Bundle::main()->resourcePath() /
                                                   "catalogue/images/cover-foundations.svg");
        return picture ? std::optional(*picture) : std::nullopt;
    }
};

// Prepares `card`'s story as the story app would take it and waits for its two images.
bool writeStory(Shots& shots, const zova::ShareState& state, const zova::StoryCard& card, const char* prefix,
                std::weak_ptr<zova::ISharePresenterDelegate> backdrop = {}) {
    auto files = std::make_shared<StoryFiles>(shots.out, prefix);
    auto storyDependencies = zova::shareDependencies();
    storyDependencies.storyURL = foundation::URL::make("instagram-stories://share?source_application=zova");
    auto story = std::make_shared<zova::SharePresenter>(state, files, std::move(backdrop),
                                                        std::move(storyDependencies));
    story->shareToInstagram(card);
    // The images are prepared off the main thread: wait for them, a while at most.
    for (int wait = 0; wait < storyWaits && !files->written; ++wait) shots.settle(500ms);
    if (!files->written) std::fprintf(stderr, "%s: the %s images were not prepared\n", tool, prefix);
    return files->written;
}

// A new install's back end as at launch: the shipped shared lists, an anonymous user. Then the
// day's quote picture in the current language, fetched by the app's own service (which remembers
// it, as after the player's prefetch); none when the back end does not name one.
std::optional<foundation::URL> fetchTodaysQuote(Shots& shots) {
    zova::SharedListsProvisioning::provision(cloud::Functions::functions(), [](const std::string& why) {
        std::fprintf(stderr, "%s: %s\n", tool, why.c_str());
    });
    cloud::Auth::auth()->signInAnonymously([](auto) {});
    shots.settle();
    std::optional<foundation::URL> picture;
    const auto quotes = zova::makeInstaService();
    quotes->fetchPost([&](std::expected<zova::InstaPost, foundation::Error> post) {
        if (post)
            picture = post->imageThumbnailURL;
        else
            std::fprintf(stderr, "%s: no quote of the day: %s\n", tool,
                         post.error().localizedDescription.c_str());
    });
    shots.settle();
    return picture;
}

// The overview's quote-of-the-day child on the overview's background, as after a session.
bool writeQuoteOfTheDay(Shots& shots) {
    auto host = ui::UIViewController::make();
    host->view()->setBackgroundColor(zova::Palette::screenBackground());
    auto quote = std::make_shared<zova::MeditationOverviewQuoteViewController>(zova::makeInstaService(),
                                                                               [](const foundation::URL&) {});
    host->addChild(quote);
    const auto width = ui::UIScreen::main()->bounds().width();
    quote->view()->setFrame({0, 120, width, quote->contentHeight(width)});
    host->view()->addSubview(quote->view());
    quote->didMoveToParentViewController(host.get());
    host->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    shots.root->present(host, false);
    shots.settle();
    quote->view()->setFrame({0, 120, width, quote->contentHeight(width)});
    shots.settle();
    const bool written = shots.write("quote-of-the-day.png");
    shots.closeAll();
    return written;
}

bool writeShareScreens(Shots& shots, const foundation::URL& quotePicture) {
    using zova::ShareState;
    auto session =
        shots.open(ShareState{ShareState::Meditation{
                       {cover("cover-foundations.svg"), "Foundations", "Counting the breath", {}, {}}}},
                   false);
    if (!shots.write("share-session.png")) return false;
    session->presenter()->share(session->cardImage(), session->shareButton()->frame());
    shots.settle();
    if (!shots.write("share-sheet.png")) return false;
    // The story the session card would make where the story app opens.
    if (!writeStory(shots, session->presenter()->state(), session->storyCard(), "story")) return false;
    shots.closeAll();
    // As the player opens it: on the glass sheet.
    shots.open(ShareState{ShareState::Meditation{
                   {cover("cover-foundations.svg"), "Foundations", "Counting the breath", {}, {}}}},
               false, true);
    if (!shots.write("share-session-glass.png")) return false;
    shots.closeAll();

    auto quote = shots.open(ShareState{ShareState::Quote{{quotePicture}}}, true);
    if (!shots.write("share-quote.png")) return false;
    // The quote's story where the story app opens: the quote over the player's picture.
    auto backdrop = std::make_shared<PlayerBackdrop>();
    if (!writeStory(shots, quote->presenter()->state(), quote->storyCard(), "quote-story", backdrop))
        return false;
    quote->presenter()->shareToInstagram(quote->storyCard());
    shots.settle();
    if (!shots.write("share-story-refused.png")) return false;
    shots.closeAll();

    shots.open(
        ShareState{ShareState::Milestone{
            {cover("cover-breathe-free.svg"), "share_course_title", "Breathe Free", "7 sessions", {}}}},
        true);
    if (!shots.write("share-milestone.png")) return false;
    shots.closeAll();

    // As the profile's share button opens it: the listening statistics.
    shots.open(ShareState{ShareState::Stats{}}, false);
    if (!shots.write("share-stats.png")) return false;
    shots.closeAll();
    return true;
}

// The gift link is the signed-in user's: an anonymous user of the embedded back end will do.
bool writeGiftScreens(Shots& shots) {
    cloud::Auth::auth()->signInAnonymously([](auto) {});
    shots.settle();
    auto gift = zova::makeShareGiftScreen(nullptr);
    shots.root->present(zova::NavigationController::make(gift), false);
    shots.settle();
    if (!shots.write("gift.png")) return false;
    gift->shareAction();
    shots.settle();
    if (!shots.write("gift-sheet.png")) return false;
    shots.closeAll();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = zova::screentools::parseScreenArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: zova-share-screens [--out DIR] [--tablet] [--language RAW]\n");
        return 2;
    }
    zova::screentools::useFreshDataRoot(tool);
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(arguments->tablet);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(arguments->language);
    auto [app, host] = zova::screentools::startHeadlessApp();
    auto root = ui::UIViewController::make();
    root->view()->setBackgroundColor(zova::Palette::screenBackground());
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app->windowScene()->setRootViewController(window, root);
    app->windowScene()->makeKeyAndVisible(window);
    Shots shots{*host, arguments->out, root};
    const auto quotePicture = fetchTodaysQuote(shots);
    const bool written = quotePicture && writeShareScreens(shots, *quotePicture) && writeGiftScreens(shots) &&
                         writeQuoteOfTheDay(shots);
    foundation::RunLoop::main().runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    return written ? 0 : 1;
}
