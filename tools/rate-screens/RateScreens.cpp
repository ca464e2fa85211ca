// zova-rate-screens [--out DIR] [--tablet] [--language RAW]: opens the rating sheet of a session
// that offers tags and writes DIR/rate-empty.png (no stars yet), DIR/rate-three-stars.png (three
// stars: the tags come up and "send" wakes), DIR/rate-comment.png (a tag ticked and a comment
// typed), DIR/rate-five-stars.png (five stars: the tags fold away) and DIR/rate-comment-editor.png
// (the full-screen comment editor), on a phone of 390 x 844 points or with --tablet a tablet of
// 820 x 1180.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateStars/RateStarsViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/RateLayout.hpp"
#include "Presentation/UserStories/17.Rate/Controller/RateViewController.hpp"
#include "Presentation/UserStories/18.Comment/Controller/CommentViewController.hpp"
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

// The overview's side of the sheet: it keeps nothing here.
struct NoOverview : zova::IRatePresenterDelegate {
    // The sheet is built with a delegate to report to; these empty bodies let it do so without any
    // other screen behind it.
    void setTempRateModel(const zova::RateSessionModel&) override {}
    void didSendRating(double, const std::string&, const std::set<zova::RateSessionTag>&) override {}
};

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-rate-screens");
}

// Takes all pictures from one sheet that stays open, so each step builds on the state the one
// before left and the order matters. The first picture that can't be written ends the run with
// false.
bool writeSteps(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    // The plain root controller exists only to have something in the window that can present the
    // sheet.
    auto root = ui::UIViewController::make();
    root->view()->setBackgroundColor(zova::Palette::screenBackground());
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    auto overview = std::make_shared<NoOverview>();
    auto sheet =
        zova::RateAssembly::build(overview, std::nullopt,
                                  {zova::RateSessionTag::mentorVoice, zova::RateSessionTag::voiceFlow,
                                   zova::RateSessionTag::sessionContent},
                                  zova::makeScreenServices());
    // The assembly returns a general controller. The steps below need the rating screen itself,
    // which is the top of the navigation stack inside it; both casts must succeed, as their
    // results are used unchecked.
    auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(sheet);
    auto screen = std::dynamic_pointer_cast<zova::RateViewController>(navigation->topViewController());
    root->present(sheet, false);
    loop.runFor(1s);
    if (!write(host, out / "rate-empty.png")) return false;
    // Does by hand what a touch on the stars would do: it sets the stars shown and then tells the
    // presenter, which decides what else changes. Calling only one of the two would leave the
    // picture and the presenter's state apart. The two seconds let the tags finish unfolding or
    // folding before the next picture.
    auto rate = [&](double stars) {
        screen->rateStarsViewController()->ratingView()->setRating(stars);
        screen->presenter()->starsDidChange(stars);
        loop.runFor(2s);
    };
    rate(3);
    if (!write(host, out / "rate-three-stars.png")) return false;
    const auto& tags = screen->rateTagsViewController();
    const auto& chips = tags->tagListView()->tagViews();
    // Ticks the second chip through the list's press handler, passing the title, the chip and the
    // list as a tap would. With fewer than two chips nothing is ticked and the run goes on.
    if (chips.size() > 1) tags->tagPressed(chips[1]->titleText(), *chips[1], *tags->tagListView());
    const auto& field = screen->rateCommentViewController()->rateCommentView()->textfield();
    field->setText("The voice was lovely, but the music was a little loud at the end. 🌙");
    // The text was set by code, not typed, so the change is reported explicitly for the controller
    // to react to it.
    screen->rateCommentViewController()->textViewDidChange(*field);
    loop.runFor(1s);
    if (!write(host, out / "rate-comment.png")) return false;
    // The tag and the comment aren't cleared first, so this picture shows a sheet that already had
    // both when the rating rose from three to five.
    rate(5);
    if (!write(host, out / "rate-five-stars.png")) return false;
    // The full-screen comment editor a compact comment box opens, with a comment in it.
    sheet->present(zova::CommentAssembly::build({"Lovely voice. The bell at the end was a little loud 🔔", "",
                                                 zova::RateCommentView::RateCommentInsets::regular},
                                                zova::RateLayout::commentCharactersLimit, {}),
                   false);
    // The editor lies over the sheet from here on, which is why it comes last.
    loop.runFor(1s);
    return write(host, out / "rate-comment-editor.png");
}

}  // namespace

// Exits with 2 when the arguments don't read, 1 when a picture couldn't be written and 0 when all
// were.
int main(int argc, char** argv) {
    const auto arguments = zova::screentools::parseScreenArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: zova-rate-screens [--out DIR] [--tablet] [--language RAW]\n");
        return 2;
    }
    const auto& [out, tablet, language] = *arguments;
    // The setup order counts: the main loop is bound before anything runs it, the screen is
    // installed before a window asks for its bounds, and services and language are in place before
    // the sheet is built.
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(tablet);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(language);
    auto [app, host] = zova::screentools::startHeadlessApp();
    // Held until the end so that the shutdown below also happens after a failure.
    const bool written = writeSteps(*host, *app, out);
    // Lets work still queued on the loop finish while the application and host exist, and only
    // then is the shared application let go.
    foundation::RunLoop::main().runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    return written ? 0 : 1;
}
