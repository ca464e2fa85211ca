#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Layouts/TableDecorationView.hpp"
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsCells.hpp"
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsLayout.hpp"
#include "Presentation/SharedElements/RemindersContent/RemindersContentViewController.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UICollectionElementCategory.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace zova;
using foundation::IndexPath;
using ui::CGFloat;
using ui::CGRect;
using Switch = TableTitleSwitchView::ConfigurationModel;
using Time = TableTitlePickerView::ConfigurationModel;
using Stepper = TableTitleStepperView::ConfigurationModel;

// Hands out whatever the vector holds at the time of the call, so a test can change the supply
// without the list being told.
struct Supplier : RemindersContentViewControllerDelegate {
    std::vector<ReminderSettingsSectionContent> sections;
    std::vector<ReminderSettingsSectionContent> reminderSettingsSections() const override { return sections; }
};

// A titled section of a switch and a time, an untitled one of a stepper.
std::vector<ReminderSettingsSectionContent> sampleSections() {
    // Tests address these rows by position: the switch is item 0 and the time item 1 of section 0,
    // and the stepper is item 0 of section 1. Keep the order when adding rows.
    return {
        {{"daily", "Daily reminder", "At the time you choose"},
         {{Switch{.id = "on", .title = "Remind me", .switchOn = true}},
          {Time{.id = "at", .title = "Time", .time = foundation::Date{3600}}}}},
        {{"count", std::nullopt, std::nullopt}, {{Stepper{.id = "n", .title = "Per day", .value = 4}}}},
    };
}

// A reminder settings screen filling a window of the main screen's size.
struct Screen {
    // Declared first, so that simulated time is in place before the window and the screen are
    // built and is destroyed after them.
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    std::shared_ptr<RemindersContentViewController> screen =
        RemindersContentViewController::make(ScreenServices{});
    // Held here because the screen does not keep its delegate alive; resetting this pointer is how
    // a test makes the delegate disappear.
    std::shared_ptr<Supplier> supplier = std::make_shared<Supplier>();

    explicit Screen(std::vector<ReminderSettingsSectionContent> sections = sampleSections()) {
        supplier->sections = std::move(sections);
        // Attached before the view is first asked for, so that the sections are available when the
        // list loads.
        screen->delegate = supplier;
        screen->view()->setFrame(window->bounds());
        window->addSubview(screen->view());
        // Automatic adjustment could shift the content by the safe area. Without it the frames
        // depend on the layout's own insets alone.
        screen->contentCollectionView()->setContentInsetAdjustmentBehavior(
            ui::UIScrollViewContentInsetAdjustmentBehavior::never);
        // Creates the cells, headers and backgrounds, which the tests could not look up before
        // this pass.
        window->layoutIfNeeded();
    }
    ui::UICollectionView& list() { return *screen->contentCollectionView(); }
    template <class Cell>
    std::shared_ptr<Cell> cell(std::ptrdiff_t item, std::ptrdiff_t section) {
        // Null if the place has no cell as well as if its cell is of another class, so callers
        // check the result before using it.
        return std::dynamic_pointer_cast<Cell>(list().cellForItem(IndexPath(item, section)));
    }
    CGRect background(std::ptrdiff_t section) {
        auto view = list().decorationView(TableDecorationView::kind, IndexPath(0, section));
        // A missing background becomes the null rectangle, so a comparison fails in the ordinary
        // way instead of ending the run.
        return view ? view->frame() : CGRect::null();
    }
};

// Lets a section be laid out for either device kind without a screen of that kind; everything but
// the idiom keeps its default.
ui::NSCollectionLayoutEnvironment environment(ui::UIUserInterfaceIdiom idiom) {
    ui::NSCollectionLayoutEnvironment environment;
    environment.traitCollection.userInterfaceIdiom = idiom;
    return environment;
}

TEST(RemindersContent, AReleasedScreenMakesNoSectionsCellsOrHeaders) {
    Screen f;
    const auto sections = RemindersContentViewController::sectionProvider(f.screen);
    const auto cells = RemindersContentViewController::cellProvider(f.screen);
    const auto headers =
        RemindersContentViewController::supplementaryViewProvider(f.screen, f.screen->dataSource());
    const ReminderSettingsItem item{Switch{.id = "on"}};
    const auto env = environment(ui::UIUserInterfaceIdiom::phone);
    // The providers must first answer for a living screen, or the null results after its release
    // would prove nothing.
    ASSERT_NE(sections(0, env), nullptr);
    ASSERT_NE(cells(f.list(), IndexPath(0, 0), item), nullptr);
    ASSERT_NE(headers(f.list(), ui::UICollectionElementKindSectionHeader, IndexPath(0, 0)), nullptr);

    // Kept separately, because the providers still need a list as an argument once the screen is
    // gone.
    const auto list = f.screen->contentCollectionView();
    f.screen->view()->removeFromSuperview();
    std::weak_ptr<RemindersContentViewController> weak = f.screen;
    f.screen.reset();
    // The three providers are still in scope here, so this also shows that none of them keeps the
    // screen alive. The null checks below depend on it.
    ASSERT_TRUE(weak.expired());
    EXPECT_EQ(sections(0, env), nullptr);
    EXPECT_EQ(cells(*list, IndexPath(0, 0), item), nullptr);
    EXPECT_EQ(headers(*list, ui::UICollectionElementKindSectionHeader, IndexPath(0, 0)), nullptr);
}

TEST(RemindersContent, IndexesBeyondTheSectionsShownOrSuppliedGiveNothing) {
    Screen f;
    const auto sections = RemindersContentViewController::sectionProvider(f.screen);
    const auto cells = RemindersContentViewController::cellProvider(f.screen);
    const auto env = environment(ui::UIUserInterfaceIdiom::phone);
    EXPECT_NE(sections(1, env), nullptr);
    // The sample has the sections 0 and 1, so 2 is the first index past the end. -1 matters
    // because it would become a huge number if it were converted to an unsigned size before the
    // range check.
    for (const std::ptrdiff_t index : {std::ptrdiff_t(2), std::ptrdiff_t(7), std::ptrdiff_t(-1)}) {
        EXPECT_EQ(sections(index, env), nullptr) << index;
        EXPECT_EQ(cells(f.list(), IndexPath(0, index), {Switch{.id = "on"}}), nullptr) << index;
    }
    // The delegate now supplies fewer sections than the list still shows.
    f.supplier->sections.resize(1);
    // Section 1 would still pass a check against the list, so the index has to be checked against
    // what the delegate supplies at this moment.
    EXPECT_EQ(cells(f.list(), IndexPath(0, 1), {Stepper{.id = "n"}}), nullptr);
}

TEST(RemindersContent, RowsWhoseDelegateIsGoneShowAsBlankCellsInsteadOfFailing) {
    Screen f;
    f.supplier.reset();
    // Reloading discards the present cells, so the next layout has to ask for new ones with no
    // delegate to describe them. The list keeps its two sections all the same.
    f.list().reloadData();
    f.window->layoutIfNeeded();
    ASSERT_EQ(f.list().numberOfSections(), 2);
    auto cell = f.list().cellForItem(IndexPath(0, 0));
    // A collection view does not accept a missing cell for a row it shows, so the screen must
    // return a plain one when it has no model.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<ReminderSettingsCells::SwitchCell>(cell), nullptr);
}

TEST(RemindersContent, EachRowKindIsDequeuedAndConfiguredFromItsModel) {
    Screen f;
    // The cast inside the helper doubles as the check of the row's kind: a row dequeued as another
    // class would come back null.
    auto toggle = f.cell<ReminderSettingsCells::SwitchCell>(0, 0);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->containedView()->titleLabel()->text(), "Remind me");
    EXPECT_TRUE(toggle->containedView()->actionSwitch()->isOn());

    auto time = f.cell<ReminderSettingsCells::TimeCell>(1, 0);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->containedView()->titleLabel()->text(), "Time");
    EXPECT_EQ(time->containedView()->timePicker()->date(), foundation::Date{3600});

    auto stepper = f.cell<ReminderSettingsCells::StepperCell>(0, 1);
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->containedView()->stepper()->value(), 4);
    // Rows size themselves: none keeps the estimate.
    for (const auto& cell : {f.list().cellForItem(IndexPath(0, 0)), f.list().cellForItem(IndexPath(1, 0)),
                             f.list().cellForItem(IndexPath(0, 1))}) {
        // A height equal to the estimate would suggest that the row was never measured.
        EXPECT_NE(cell->frame().height(), ReminderSettingsLayout::estimatedRowHeight);
        EXPECT_GE(cell->frame().height(), 47);
    }
}

TEST(RemindersContent, CardsAreInsetAndSpacedByDevice) {
    struct Case {
        ui::UIUserInterfaceIdiom idiom;
        ui::CGSize size;
        CGFloat side;
        CGFloat spacing;
    };
    // Remembered so that it can be put back at the end, since the setup above sizes its window
    // from the main screen.
    const auto phone = ui::UIScreen::main();
    for (const auto& c : {Case{ui::UIUserInterfaceIdiom::phone, {390, 844}, 24, 24},
                          Case{ui::UIUserInterfaceIdiom::pad, {820, 1180}, 80, 36}}) {
        ui::UIScreen::Configuration configuration;
        configuration.idiom = c.idiom;
        configuration.size = c.size;
        // Must come before the screen below is built, because the window takes its bounds from the
        // main screen when it is constructed.
        ui::UIScreen::setMain(ui::UIScreen::make(configuration));
        {
            // The inner scope ends this screen before the next round installs another main screen.
            Screen f;
            const CGRect first = f.background(0), second = f.background(1);
            EXPECT_EQ(first.minX(), c.side);
            // On the phone this is 390 - 2 * 24 = 342, on the pad 820 - 2 * 80 = 660. The row
            // checked below has to match the card behind it.
            EXPECT_EQ(first.width(), c.size.width - 2 * c.side);
            EXPECT_EQ(second.minY() - first.maxY(), c.spacing);
            EXPECT_EQ(f.list().cellForItem(IndexPath(0, 1))->frame().minX(), c.side);
            EXPECT_EQ(f.list().cellForItem(IndexPath(0, 1))->frame().width(), c.size.width - 2 * c.side);
        }
        const auto section = ReminderSettingsLayout::section({"s"}, environment(c.idiom));
        EXPECT_EQ(section->contentInsets, (ui::NSDirectionalEdgeInsets{0, c.side, 0, c.side}));
        ASSERT_EQ(section->decorationItems.size(), 1u);
        // The background carries the same insets as the section; if they differed, the card would
        // no longer line up with its rows.
        EXPECT_EQ(section->decorationItems[0]->contentInsets, section->contentInsets);
        EXPECT_EQ(section->decorationItems[0]->elementKind(), TableDecorationView::kind);
    }
    ui::UIScreen::setMain(phone);
}

TEST(RemindersContent, OnlyATitledSectionHasAHeaderSizedToItsTexts) {
    Screen f;
    auto header = std::dynamic_pointer_cast<ReminderSettingsCells::Header>(
        f.list().supplementaryView(ui::UICollectionElementKindSectionHeader, IndexPath(0, 0)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "Daily reminder");
    EXPECT_EQ(header->descriptionLabel()->text(), "At the time you choose");
    const CGRect firstRow = f.list().cellForItem(IndexPath(0, 0))->frame();
    // The header ends exactly where the first row begins, with no gap between them.
    EXPECT_EQ(header->frame().maxY(), firstRow.minY());
    EXPECT_NE(header->frame().height(), ReminderSettingsLayout::estimatedHeaderHeight);
    // The untitled section must have no header view at all, not merely an empty one that still
    // takes up space.
    EXPECT_EQ(f.list().supplementaryView(ui::UICollectionElementKindSectionHeader, IndexPath(0, 1)), nullptr);

    // An empty title counts the same as a missing one: both leave the section without a header,
    // while "T" gives it one.
    for (const auto& [title, headed] :
         {std::pair{std::optional<std::string>{}, false}, std::pair{std::optional<std::string>{""}, false},
          std::pair{std::optional<std::string>{"T"}, true}}) {
        const auto section =
            ReminderSettingsLayout::section({"s", title}, environment(ui::UIUserInterfaceIdiom::phone));
        EXPECT_EQ(section->boundarySupplementaryItems.size(), headed ? 1u : 0u) << title.value_or("(none)");
    }
}

}  // namespace
