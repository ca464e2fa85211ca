// The milestone card on screen: what each kind shows, the plate's sizes, its answers and the
// share sheet it opens, and where it cannot show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/UserStories/MilestonePopups/Controller/MilestonePopupPresentation.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/OverlayEntryPresenter.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIActivityViewController.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;
using Kind = MilestonePopupType::Kind;

// Serves both as the cover of the sample items and as the URL expected among the shared items, so
// the two must stay the same constant.
constexpr const char* kCover = "zova-resource:///catalogue/images/cover-foundations.svg";

AppDomain::Card courseCard() {
    AppDomain::Card card;
    card.documentId = "course-1";
    card.title = "Foundations of Stillness";
    card.subtitle = "A six-step course for beginners";
    card.cover.url = kCover;
    return card;
}

PlayerItem sessionItem() {
    PlayerItem item;
    item.itemLongId = "session-1";
    item.title = "Evening calm";
    item.cover.url = kCover;
    return item;
}

// fiftySessions leaves the switch by break and is built after it, which gives the function a
// return on every path. Without a default label, compilers can warn when a new kind is not handled
// here.
MilestonePopupType milestone(Kind kind) {
    switch (kind) {
        case Kind::completedCourse:
            return MilestonePopupType::completedCourse(courseCard());
        case Kind::tenSessions:
            return MilestonePopupType::tenSessions(sessionItem());
        case Kind::fiftySessions:
            break;
    }
    return MilestonePopupType::fiftySessions(sessionItem());
}

// Members are built from top to bottom: the clock comes first, the host needs app, and fingers
// needs window. Keep that order when adding members.
struct MilestoneScreen : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::HeadlessHost> host = ui::HeadlessHost::make(app);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    std::shared_ptr<ui::UIViewController> screen = ui::UIViewController::make();
    ui::TouchDriver fingers{window};
    // "shown <type>" and "answer <type> <notNow|shareProgress>", in order.
    std::vector<std::string> events;

    // The application is made the shared one before the window becomes key, because the popup code
    // is given no window and has to find it through shared state. The short run lets the first
    // screen settle before a test shows a card.
    void SetUp() override {
        ui::UIApplication::setShared(app);
        screen->view()->setBackgroundColor(Palette::screenBackground());
        app->windowScene()->setRootViewController(window, screen);
        app->windowScene()->makeKeyAndVisible(window);
        time.run(100ms);
    }
    // The overlay, the language and the shared application outlive a single test, so all three are
    // reset here. The card is dismissed and given a second to leave while the application is still
    // set; clearing the application first would take away the window it is leaving.
    void TearDown() override {
        MilestonePopupPresentation::dismiss();
        time.run(1s);
        AppConfiguration::setLanguage(Language::english);
        ui::UIApplication::setShared(nullptr);
    }

    // Both callbacks append to the fixture's events through this, so one list holds showings and
    // answers in the order they happened, and a test can compare the whole sequence.
    MilestonePopupPresentation::Dependencies dependencies() {
        return {std::make_shared<ComponentsFactory>(),
                {[this](MetricsBannerMilestoneType type) {
                     events.push_back("shown " + std::string(rawValue(type)));
                 },
                 [this](MetricsBannerMilestoneType type, bool notNow) {
                     events.push_back("answer " + std::string(rawValue(type)) +
                                      (notNow ? " notNow" : " shareProgress"));
                 }}};
    }
    // Running a second of manual time brings the card to rest, and the layout pass gives its views
    // final frames. Without these, centre() could aim a tap at a place the button has not reached.
    // The result may be null, so callers assert it before use.
    std::shared_ptr<MilestoneViewController> show(Kind kind) {
        auto popup = MilestonePopupPresentation::show(milestone(kind), dependencies());
        time.run(1s);
        window->layoutIfNeeded();
        return popup;
    }
    // Converting to a null view gives window coordinates, which is what the touch driver needs,
    // since it was made for the window.
    ui::CGPoint centre(const std::shared_ptr<ui::UIView>& view) const {
        const auto frame = view->convert(view->bounds(), nullptr);
        return {frame.midX(), frame.midY()};
    }
    bool entryShown() const {
        return ui::OverlayEntryPresenter::shared().isDisplaying(MilestonePopupPresentation::entryName);
    }
    // Does nothing unless ZOVA_RENDER_OUT is set, so ordinary runs write no pictures. The
    // directory it names must already exist, because opening an ofstream creates no directories.
    void savePNG(const std::string& name) const {
        const char* out = std::getenv("ZOVA_RENDER_OUT");
        if (!out) return;
        const auto data = window->renderedImage(2).pngData();
        std::ofstream(std::filesystem::path(out) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data->data()), std::streamsize(data->size()));
    }
};

TEST_F(MilestoneScreen, EachKindShowsItsTextsPlateAndBanner) {
    struct Case {
        Kind kind;
        const char* title;
        const char* subtitle;
        bool courseLabel;
        // The gap below the plate: 16 when the course label follows it, 32 when that label is
        // hidden.
        ui::CGFloat afterPlate;
        const char* count;  // none: the check mark
        const char* banner;
        const char* png;
    };
    const Case cases[] = {
        {Kind::completedCourse, "popup_course_title", "popup_course_subtitle", true, 16, nullptr,
         "milestoneCourseCompleted", "milestone-course"},
        {Kind::tenSessions, "popup_10session_title", "popup_10sessions_subtitle", false, 32, "10",
         "milestoneSessions10", "milestone-10-sessions"},
        {Kind::fiftySessions, "popup_50session_title", "popup_10sessions_subtitle", false, 32, "50",
         "milestoneSessions50", "milestone-50-sessions"},
    };
    for (const auto language : {Language::english, Language::japanese}) {
        // Set before the card is shown, so that its labels and the localized() calls in the
        // expectations below use the same language.
        AppConfiguration::setLanguage(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.png);
            // The events are compared as a complete list further down. Clearing them here makes
            // that comparison prove that this card reported itself shown exactly once.
            events.clear();
            auto popup = show(c.kind);
            ASSERT_TRUE(popup);
            EXPECT_TRUE(entryShown());
            EXPECT_EQ(popup->titleLabel()->text(), localized(c.title));
            EXPECT_EQ(popup->subtitleLabel()->text(), localized(c.subtitle));
            EXPECT_EQ(popup->courseLabel()->isHidden(), !c.courseLabel);
            if (c.courseLabel) {
                EXPECT_EQ(popup->courseLabel()->text(), "Foundations of Stillness");
            }
            EXPECT_DOUBLE_EQ(popup->contentStack()->customSpacing(popup->plateCoverView()), c.afterPlate);
            const auto& plate = *popup->plateCoverView();
            // The check mark and the count exclude each other: a null count expects the mark
            // visible and the label hidden, a count such as "10" expects the opposite. The centre
            // circle also changes size between the two forms.
            EXPECT_EQ(plate.checkMark()->isHidden(), c.count != nullptr);
            EXPECT_EQ(plate.label()->isHidden(), c.count == nullptr);
            if (c.count) {
                EXPECT_EQ(plate.label()->text(), c.count);
            }
            EXPECT_DOUBLE_EQ(plate.centerRoundView()->bounds().size.width,
                             c.count ? plate.centerCircleSize2 : plate.centerCircleSize);
            // The card sits in the middle of the window, inside it.
            const auto card = popup->view()->convert(popup->view()->bounds(), nullptr);
            EXPECT_NEAR(card.midX(), window->bounds().midX(), 1);
            EXPECT_NEAR(card.midY(), window->bounds().midY(), 1);
            EXPECT_GE(card.minY(), 0);
            EXPECT_LE(card.maxY(), window->bounds().maxY());
            EXPECT_EQ(events, std::vector<std::string>{std::string("shown ") + c.banner});
            savePNG(std::string(c.png) + (language == Language::japanese ? "-ja.png" : ".png"));
            // The card is taken away and given time to leave before the next round, so
            // entryShown() there reports the new card and not this one.
            MilestonePopupPresentation::dismiss();
            time.run(1s);
            EXPECT_FALSE(entryShown());
        }
    }
}

TEST_F(MilestoneScreen, ThePlateScalesWithTheScreenUpToItsWidestSize) {
    struct Case {
        ui::CGFloat screenWidth, edge, centre;
    };
    // Sizes grow in proportion to a 375-wide screen. At 320 the edge is 164 × 320 / 375 ≈ 139.95
    // and the centre 68 × 320 / 375 ≈ 58.03, both within the 0.05 allowed. The widths 430 and 1024
    // expect equal sizes, which shows that growth has stopped by 430.
    const Case cases[] = {{320, 139.9, 58.0}, {375, 164, 68}, {430, 188.1, 78.0}, {1024, 188.1, 78.0}};
    for (const auto& c : cases) {
        const auto shared = PlateEffectView::make(c.screenWidth);
        const auto& plate = *shared;
        EXPECT_NEAR(plate.edgeSize, c.edge, 0.05) << c.screenWidth;
        EXPECT_NEAR(plate.edgeRadius, c.edge / 2, 0.05) << c.screenWidth;
        EXPECT_NEAR(plate.centerCircleSize, c.centre, 0.05) << c.screenWidth;
        EXPECT_EQ(plate.intrinsicContentSize(), (ui::CGSize{plate.edgeSize, plate.edgeSize}));
    }
}

// One tap must give exactly one answer after the showing, and closing must not lead on to the
// share sheet.
TEST_F(MilestoneScreen, CloseSaysNotNowAndOnlyLeaves) {
    auto popup = show(Kind::tenSessions);
    ASSERT_TRUE(popup);
    fingers.tap(centre(popup->cancelButton()));
    time.run(1s);
    EXPECT_EQ(events,
              (std::vector<std::string>{"shown milestoneSessions10", "answer milestoneSessions10 notNow"}));
    EXPECT_FALSE(entryShown());
    EXPECT_FALSE(screen->presentedViewController());
}

TEST_F(MilestoneScreen, ShareSaysShareProgressLeavesThenOpensTheShareSheet) {
    struct Case {
        Kind kind;
        std::string text;
    };
    // The part of text before the first line break is a localization key; the rest is the course's
    // own title and subtitle, expected unchanged. For the course, only "share_course_title" is
    // looked up and the two lines after it are appended. The fifty-session text has no line break,
    // so all of it is the key.
    const Case cases[] = {
        {Kind::completedCourse,
         "share_course_title\nFoundations of Stillness\nA six-step course for beginners"},
        {Kind::fiftySessions, "share_50sessions_title"},
    };
    for (const auto& c : cases) {
        events.clear();
        auto popup = show(c.kind);
        ASSERT_TRUE(popup);
        fingers.tap(centre(popup->continueButton()));
        time.run(1s);
        // show() has already recorded the showing, so the answer is looked for at the end of the
        // list.
        EXPECT_EQ(events.back(), "answer " + std::string(rawValue(popup->bannerType())) + " shareProgress");
        EXPECT_FALSE(entryShown());
        // A null presented controller casts to null as well, so the assertion below catches both a
        // missing sheet and a controller of another type.
        auto sheet =
            std::dynamic_pointer_cast<ui::UIActivityViewController>(screen->presentedViewController());
        ASSERT_TRUE(sheet) << "the share sheet opens once the card is gone";
        // The order is part of the check: the text comes first, the cover URL second. The size is
        // asserted before either is indexed.
        const auto& items = sheet->activityItems();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(
            std::get<std::string>(items[0]),
            localized(c.text.substr(0, c.text.find('\n'))) +
                (c.text.find('\n') == std::string::npos ? std::string() : c.text.substr(c.text.find('\n'))));
        EXPECT_EQ(std::get<foundation::URL>(items[1]).absoluteString(), kCover);
        if (c.kind == Kind::completedCourse) savePNG("milestone-share-sheet.png");
        // The sheet is removed before the next case, which would otherwise find this one still
        // presented and could pass without opening its own.
        screen->dismiss(false);
        time.run(1s);
    }
}

// The tap on the title comes first because the card has to survive it for the second tap to mean
// anything. That second point is centred across the window at y = 8, so the test relies on the
// card starting lower than that. Closing this way records no answer, unlike the close button.
TEST_F(MilestoneScreen, ATapBesideTheCardClosesItAndOneOnTheCardDoesNot) {
    auto popup = show(Kind::completedCourse);
    ASSERT_TRUE(popup);
    fingers.tap(centre(popup->titleLabel()));
    time.run(1s);
    EXPECT_TRUE(entryShown());
    fingers.tap({window->bounds().midX(), 8});
    time.run(1s);
    EXPECT_FALSE(entryShown());
    EXPECT_EQ(events, std::vector<std::string>{"shown milestoneCourseCompleted"})
        << "no answer for a tap beside";
    EXPECT_FALSE(screen->presentedViewController());
}

// shareCard() and share() have to agree: where no card can be made from the cover, no sheet opens.
// The calls with the sample cover are the counterpart, giving a card without a count for the
// course and with 10 for ten sessions.
TEST_F(MilestoneScreen, AnUnreadableCoverSharesNothing) {
    auto item = sessionItem();
    item.cover.url = "";
    const auto type = MilestonePopupType::tenSessions(item);
    EXPECT_FALSE(MilestonePopupPresentation::shareCard(type));
    MilestonePopupPresentation::share(type);
    time.run(1s);
    EXPECT_FALSE(screen->presentedViewController());
    const auto course = MilestonePopupPresentation::shareCard(milestone(Kind::completedCourse));
    ASSERT_TRUE(course);
    EXPECT_EQ(course->count, std::nullopt);
    EXPECT_EQ(MilestonePopupPresentation::shareCard(milestone(Kind::tenSessions))->count, 10);
}

// Uses a plain TEST because the fixture would install an application and a key window. show() must
// return null here, and share() must simply return, which the test proves by reaching its end.
TEST(MilestonePopupWithoutWindow, NothingShowsWithoutAKeyWindow) {
    testsupport::ManualTime time;
    ui::UIApplication::setShared(nullptr);
    EXPECT_FALSE(MilestonePopupPresentation::show(milestone(Kind::tenSessions),
                                                  {std::make_shared<ComponentsFactory>(), {}}));
    MilestonePopupPresentation::share(milestone(Kind::tenSessions));
}

}  // namespace
}  // namespace zova
