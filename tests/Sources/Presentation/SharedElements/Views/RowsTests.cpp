/*
 * Checks the table rows by configuring them with a model, letting layout settle, and then reading
 * frames, colours and control states. Touches and control events are sent to the embedded switch,
 * stepper or picker, and the model's callback records what comes back. A recurring rule is that
 * preparing a row for reuse drops its callback, so a recycled row cannot report to its former
 * model. The models' equality is checked as well, because it differs between kinds of row: some
 * compare by identity, others by content. The five-minute rounding used by the time picker is
 * tested on its own with a fixed time zone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "Presentation/SharedElements/Views/Rows/LanguageView.hpp"
#include "Presentation/SharedElements/Views/Rows/NextFiveMinuteTime.hpp"
#include "Presentation/SharedElements/Views/Rows/TableRowStyle.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitlePickerView.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitleStepperView.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitleSubtitleView.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitleSwitchView.hpp"
#include "Presentation/SharedElements/Views/Rows/TextSwitchView.hpp"
#include "foundation/TimeZone.hpp"
#include "ui/UIFeedbackGenerator.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// The fixture's window with `row` pinned to the top, full width; the row's own constraints
// decide its height.
struct RowFixture : KitFixture {
    // The row must be in the root view before its constraints are activated, since they need a
    // common ancestor. There is no bottom or height constraint, so a wrong height in a test comes
    // from the row itself. Returning the row lets a test create and place it in one expression.
    template <class Row>
    std::shared_ptr<Row> place(std::shared_ptr<Row> row) {
        // Otherwise the row's autoresizing mask would become constraints of its own and conflict
        // with the ones below.
        row->setTranslatesAutoresizingMaskIntoConstraints(false);
        root()->addSubview(row);
        ui::NSLayoutConstraint::activate({row->topAnchor().constraintEqualTo(root()->topAnchor(), 100),
                                          row->leadingAnchor().constraintEqualTo(root()->leadingAnchor()),
                                          row->trailingAnchor().constraintEqualTo(root()->trailingAnchor())});
        // Frames are valid only after this pass; a test that configures the row again has to
        // settle again before it measures.
        settle();
        return row;
    }
};

// The frame of `view` in `row`'s coordinates.
ui::CGRect frameIn(const ui::UIView& view, const ui::UIView& row) {
    // Converts the bounds rather than the frame: a frame is relative to the direct superview,
    // which need not be the row when views are nested in stacks.
    return view.convert(view.bounds(), &row);
}

// Reuses one row through several models, so it also shows that each configure undoes the previous
// one: the image goes away and the dimming is lifted. Two flags are involved: isEnabled governs
// only the switch, enabled the whole row.
TEST(TableTitleSwitchViewTest, LaysOutWithAndWithoutImageAndFollowsTheEnabledFlags) {
    RowFixture f;
    auto row = f.place(TableTitleSwitchView::make());
    TableTitleSwitchView::ConfigurationModel model{.id = "daily", .title = "Daily reminder"};
    model.image = ui::UIImage::systemName("music.note");
    row->configure(model);
    f.settle();
    EXPECT_FALSE(row->imageView()->isHidden());
    // With an image in front, the title is pushed beyond its plain inset; further down, without
    // the image, it returns exactly to that inset.
    EXPECT_GT(frameIn(*row->titleLabel(), *row).minX(), TableRowStyle::titleInset);
    EXPECT_GE(row->bounds().height(), TableRowStyle::minimumHeight);
    // The row spans the fixture's window, which is 390 points wide, so the switch's right edge is
    // measured from there.
    EXPECT_NEAR(frameIn(*row->actionSwitch(), *row).maxX(), 390 - TableTitleSwitchView::stackRightInset, 0.5);

    model.image.reset();
    model.isEnabled = false;
    row->configure(model);
    f.settle();
    EXPECT_TRUE(row->imageView()->isHidden());
    EXPECT_NEAR(frameIn(*row->titleLabel(), *row).minX(), TableRowStyle::titleInset, 0.5);
    // A switch that cannot be toggled in an enabled row: full opacity, the row takes touches.
    EXPECT_FALSE(row->actionSwitch()->isEnabled());
    EXPECT_EQ(row->actionSwitch()->alpha(), 1);
    EXPECT_TRUE(row->isUserInteractionEnabled);

    // isEnabled is still false here, so the dimming and the blocked touches come from enabled
    // alone; setting it back to true restores both. These values are read without settling,
    // because configure applies them at once.
    model.enabled = false;
    row->configure(model);
    EXPECT_EQ(row->titleLabel()->alpha(), TableRowStyle::disabledAlpha);
    EXPECT_EQ(row->actionSwitch()->alpha(), TableRowStyle::disabledAlpha);
    EXPECT_FALSE(row->isUserInteractionEnabled);
    model.enabled = true;
    row->configure(model);
    EXPECT_EQ(row->titleLabel()->alpha(), 1);
    EXPECT_TRUE(row->isUserInteractionEnabled);
}

TEST(TableTitleSwitchViewTest, ReportsTapsOnlyToTheCurrentModelAndHighlightsWhenAllowed) {
    RowFixture f;
    auto row = f.place(TableTitleSwitchView::make());
    std::vector<std::string> reports;
    TableTitleSwitchView::ConfigurationModel model{.id = "a", .title = "A"};
    model.onButtonTap = [&](ui::UISwitch&, bool on) {
        reports.push_back(std::string("a:") + (on ? "on" : "off"));
    };
    row->configure(model);
    f.settle();
    // Taken once while the row is laid out, and used again after the reuse call so that both taps
    // hit the same point.
    const auto center = f.centerOf(*row->actionSwitch());
    f.fingers.tap(center);
    EXPECT_EQ(reports, std::vector<std::string>{"a:on"});

    // The second tap lands on the same switch but adds no report, because reuse has dropped the
    // model's callback.
    row->prepareForReuse();
    f.fingers.tap(center);
    EXPECT_EQ(reports, std::vector<std::string>{"a:on"});

    struct Case {
        bool highlightable;
        bool highlighted;
        std::optional<ui::UIColor> background;
    };
    // The order matters because one row serves all the cases. The first expects a background that
    // has never been set, which holds only before any highlight; once a highlight has ended the
    // background is clear, not unset. The highlighted flag itself follows the call even when the
    // model does not allow highlighting.
    const Case cases[] = {{false, true, std::nullopt},
                          {true, true, TableRowStyle::highlightColor()},
                          {true, false, ui::UIColor::clear()}};
    for (const auto& c : cases) {
        model.highlightable = c.highlightable;
        row->configure(model);
        row->setHighlighted(c.highlighted);
        EXPECT_EQ(row->isHighlighted(), c.highlighted);
        EXPECT_EQ(row->backgroundColor(), c.background);
    }
}

TEST(TableRowModelTest, ControlRowsAreTheSameItemByIdAndEnabledOnly) {
    using Switch = TableTitleSwitchView::ConfigurationModel;
    using Stepper = TableTitleStepperView::ConfigurationModel;
    using Picker = TableTitlePickerView::ConfigurationModel;
    // Titles and switch states differ on purpose. Two models with the same id and enabled flag are
    // equal, so comparing them does not reveal a changed title or value.
    const Switch a{.id = "x", .title = "One", .switchOn = true}, b{.id = "x", .title = "Two"};
    EXPECT_EQ(a, b);
    // Equal models must have equal hashes, or unordered containers would treat them as different
    // keys; the hash must therefore leave out the title and switch state too.
    EXPECT_EQ(std::hash<Switch>{}(a), std::hash<Switch>{}(b));
    EXPECT_NE(a, (Switch{.id = "x", .title = "One", .switchOn = true, .enabled = false}));
    EXPECT_NE(a, (Switch{.id = "y", .title = "One", .switchOn = true}));
    EXPECT_EQ((Stepper{.id = "s", .title = "1", .value = 1}), (Stepper{.id = "s", .title = "9", .value = 9}));
    EXPECT_EQ((Picker{.id = "p", .title = "T"}),
              (Picker{.id = "p", .title = "U", .time = foundation::Date{5}}));
    EXPECT_NE((Picker{.id = "p"}), (Picker{.id = "p", .enabled = false}));
}

TEST(TableRowStyleTest, HighlightIsTheRowColourDarkenedAndRowsSizeFromTheirMinimumHeight) {
    ui::CGFloat r = 0, g = 0, b = 0, a = 0;
    ASSERT_TRUE(TableRowStyle::highlightColor().getRed(&r, &g, &b, &a));
    // Each channel is lowered by the same 0.015 on a scale of 0 to 1; red, for example, goes from
    // 41/255, about 0.161, to about 0.146.
    EXPECT_NEAR(r, 0x29 / 255.0 - 0.015, 1e-6);
    EXPECT_NEAR(g, 0x2B / 255.0 - 0.015, 1e-6);
    EXPECT_NEAR(b, 0x5C / 255.0 - 0.015, 1e-6);
    EXPECT_EQ(a, 1);

    auto row = TableTitleSwitchView::make();
    row->configure({.id = "a", .title = "Short"});
    auto attributes = std::make_shared<ui::UICollectionViewLayoutAttributes>();
    // The proposed height of 10 is deliberately too small: the row raises it to its minimum and
    // keeps the proposed origin and width.
    attributes->setFrame({{0, 30}, {320, 10}});
    const auto sized = row->preferredLayoutAttributesFitting(attributes);
    EXPECT_EQ(sized->frame().origin, (ui::CGPoint{0, 30}));
    EXPECT_EQ(sized->frame().size.width, 320);
    EXPECT_EQ(sized->frame().size.height, TableRowStyle::minimumHeight);
}

TEST(TableTitleStepperViewTest, StepsShowTheCountThroughTheFormatAndStayWithinOneToTen) {
    struct Case {
        std::optional<std::string> format;
        int start;
        bool up;
        int steps;
        std::string shown;
        std::vector<int> reported;
    };
    // The last two cases run into the limits. From 9, three steps up give 10 and a single report,
    // since the second and third steps change nothing; from 2, three steps down likewise report
    // only 1. Without a format the bare number is shown.
    const Case cases[] = {
        {std::nullopt, 3, true, 1, "4", {4}},
        {"%d times a day", 3, true, 1, "4 times a day", {4}},
        {std::nullopt, 9, true, 3, "10", {10}},
        {std::nullopt, 2, false, 3, "1", {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        RowFixture f;
        auto row = f.place(TableTitleStepperView::make());
        std::vector<int> reported;
        // Events are kept globally, so they are cleared for each case; the count below must cover
        // this case's steps only.
        ui::UIFeedbackGenerator::clearRecordedEvents();
        row->configure({.id = "count",
                        .title = "Reminders",
                        .value = c.start,
                        .format = c.format,
                        .onButtonTap = [&](int value) { reported.push_back(value); }});
        // The configured title stays until the first step; from then on the same label shows the
        // count.
        EXPECT_EQ(row->titleLabel()->text(), "Reminders");
        for (int i = 0; i < c.steps; ++i) row->stepper()->step(c.up);
        EXPECT_EQ(row->titleLabel()->text(), c.shown);
        EXPECT_EQ(reported, c.reported);
        // One haptic per report: a step stopped at a limit gives neither.
        EXPECT_EQ(ui::UIFeedbackGenerator::recordedEvents().size(), c.reported.size());
    }
}

TEST(NextFiveMinuteTimeTest, MovesToTheNextMultipleOfFiveWithoutSeconds) {
    auto calendar = foundation::Calendar(foundation::Calendar::Identifier::gregorian);
    // A fixed zone keeps the expected dates independent of the machine the test runs on.
    calendar.setTimeZone(foundation::TimeZone::gmt());
    const auto at = [&](int day, int hour, int minute, int second) {
        return *calendar.date(
            {.year = 2026, .month = 3, .day = day, .hour = hour, .minute = minute, .second = second});
    };
    struct Case {
        foundation::Date from, to;
    };
    // The result is strictly later than the input: 10:15 moves on to 10:20 and does not stay.
    // Seconds are dropped, so 10:57:31 becomes 11:00:00, and 23:58 carries over into the next day.
    const Case cases[] = {
        {at(4, 10, 10, 0), at(4, 10, 15, 0)},
        {at(4, 10, 57, 31), at(4, 11, 0, 0)},
        {at(4, 10, 15, 0), at(4, 10, 20, 0)},
        {at(4, 23, 58, 0), at(5, 0, 0, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(nextFiveMinuteTime(calendar, c.from), c.to);
}

TEST(TableTitlePickerViewTest, ShowsTheModelTimeOrTheNextFiveMinutesAndReportsChanges) {
    RowFixture f;
    auto row = f.place(TableTitlePickerView::make());
    std::vector<foundation::Date> reported;
    // This model has no time, so the picker falls back to the next five-minute mark after now.
    row->configure({.id = "time", .title = "Time"});
    EXPECT_EQ(row->timePicker()->date(),
              nextFiveMinuteTime(foundation::Calendar::current(), foundation::Date::now()));
    EXPECT_EQ(row->timePicker()->datePickerMode(), ui::UIDatePickerMode::time);
    EXPECT_EQ(row->timePicker()->minuteInterval(), TableTitlePickerView::minuteInterval);
    f.settle();
    EXPECT_EQ(row->timePicker()->bounds().height(), TableTitlePickerView::pickerHeight);
    EXPECT_LE(row->timePicker()->bounds().width(), TableTitlePickerView::pickerMaximumWidth);

    const foundation::Date time{1'800'000'000};
    row->configure({.id = "time", .title = "Time", .time = time, .onButtonTap = [&](foundation::Date date) {
                        reported.push_back(date);
                    }});
    EXPECT_EQ(row->timePicker()->date(), time);
    // Sending the event by hand leaves the date alone, so the report must carry the very time the
    // model supplied.
    row->timePicker()->sendActions(ui::UIControlEvents::valueChanged);
    EXPECT_EQ(reported, std::vector<foundation::Date>{time});
    // After reuse the picker still sends its event, but there is no callback left and the count
    // stays at 1.
    row->prepareForReuse();
    row->timePicker()->sendActions(ui::UIControlEvents::valueChanged);
    EXPECT_EQ(reported.size(), 1u);
}

// Takes one row through a title alone, a title with subtitle in each style, and a title with
// description. Every configure must replace the previous texts and insets completely for the later
// measurements to hold.
TEST(TableTitleSubtitleViewTest, PlacesTextsByStyleAndMeasuresTheDescription) {
    RowFixture f;
    auto row = f.place(TableTitleSubtitleView::make());
    row->configure({.title = "Language"});
    f.settle();
    const auto title = frameIn(*row->titleLabel(), *row);
    // With no subtitle the title is centred vertically, and an absent description takes no width,
    // which leaves the whole line to the title.
    EXPECT_NEAR(title.midY(), row->bounds().height() / 2, 0.5);
    EXPECT_EQ(row->descriptionLabel()->bounds().width(), 0);
    EXPECT_EQ(row->bounds().height(), TableRowStyle::minimumHeight);

    struct Case {
        TableTitleSubtitleView::TitleStyle style;
        ui::CGFloat minimumHeight;
        ui::CGFloat inset;
    };
    using Style = TableTitleSubtitleView::TitleStyle;
    // Each case gives a style, its minimum row height and the space kept above and below the
    // texts. These are lower bounds, because a row may grow when its texts need more room.
    const Case cases[] = {{Style::accent, 47, 18}, {Style::normal, 47, 11}, {Style::supplementary, 30, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        row->configure({.title = "Language", .subtitle = "Shown in the app", .titleStyle = c.style});
        f.settle();
        const auto guide = row->textLayoutGuide()->layoutFrame();
        // Half a point of tolerance allows for frames being rounded to whole pixels.
        EXPECT_GE(guide.minY(), c.inset - 0.5);
        EXPECT_GE(row->bounds().height() - guide.maxY(), c.inset - 0.5);
        EXPECT_GE(row->bounds().height(), c.minimumHeight);
        // The subtitle starts 2 points below the title in all three styles.
        EXPECT_NEAR(frameIn(*row->subtitleLabel(), *row).minY(), frameIn(*row->titleLabel(), *row).maxY() + 2,
                    0.5);
    }

    row->configure({.title = "Language", .description = "English", .accessoryHidden = true});
    f.settle();
    const ui::CGFloat width = row->descriptionLabel()->bounds().width();
    EXPECT_GT(width, 20);
    // The measured width is rounded up to a whole point; a fraction too little could truncate the
    // text.
    EXPECT_EQ(width, std::ceil(width));
    // Hiding the accessory makes the chevron transparent but does not take it out of the layout.
    EXPECT_EQ(row->forwardImageView()->alpha(), 0);
    // The chevron keeps its slot: the value still ends 12 points before it.
    EXPECT_NEAR(frameIn(*row->descriptionLabel(), *row).maxX(),
                390 - TableTitleSubtitleView::chevronInset - TableTitleSubtitleView::chevronSide - 12, 0.5);
    // The text area gives way to the description and ends 12 points before it, so a long title
    // cannot run underneath.
    EXPECT_NEAR(row->textLayoutGuide()->layoutFrame().maxX(),
                frameIn(*row->descriptionLabel(), *row).minX() - 12, 0.5);
}

// Unlike the rows with controls, which compare by id and enabled flag, this model has no such
// identity: a different subtitle style or image tint alone makes two models unequal.
TEST(TableTitleSubtitleViewTest, ModelsCompareByEveryField) {
    using Model = TableTitleSubtitleView::ConfigurationModel;
    const Model a{.title = "A", .subtitle = "s"};
    EXPECT_EQ(a, (Model{.title = "A", .subtitle = "s"}));
    EXPECT_EQ(std::hash<Model>{}(a), std::hash<Model>{}(Model{.title = "A", .subtitle = "s"}));
    EXPECT_NE(a, (Model{.title = "A",
                        .subtitle = "s",
                        .subtitleStyle = TableTitleSubtitleView::SubtitleStyle::supplementary}));
    EXPECT_NE(a, (Model{.title = "A", .subtitle = "s", .imageTint = ui::UIColor::red()}));
}

TEST(TextSwitchViewTest, ConfiguresReportsAndClearsForReuse) {
    RowFixture f;
    auto row = f.place(TextSwitchView::make());
    std::vector<bool> reports;
    row->configure(
        {.title = "Sounds", .subtitle = "While you sleep", .switchOn = true, .onButtonTap = [&](bool on) {
             reports.push_back(on);
         }});
    EXPECT_EQ(row->titleLabel()->text(), "Sounds");
    EXPECT_TRUE(row->actionSwitch()->isOn());
    // Setting the switch in code does not report by itself; the single report expected below comes
    // from the event sent next.
    row->actionSwitch()->setOn(false);
    row->actionSwitch()->sendActions(ui::UIControlEvents::valueChanged);
    EXPECT_EQ(reports, std::vector<bool>{false});

    // Reuse resets the content as well as the callback, so an event sent afterwards reaches nobody
    // and the count stays at 1.
    row->prepareForReuse();
    EXPECT_EQ(row->titleLabel()->text(), "");
    EXPECT_EQ(row->subtitleLabel()->text(), "");
    EXPECT_FALSE(row->actionSwitch()->isOn());
    row->actionSwitch()->sendActions(ui::UIControlEvents::valueChanged);
    EXPECT_EQ(reports.size(), 1u);

    using Model = TextSwitchView::ConfigurationModel;
    // The callback is left out of the comparison, as std::function objects cannot be compared with
    // each other. The switch state does count here, unlike in the table switch row's model.
    EXPECT_EQ((Model{.title = "a", .subtitle = "b", .onButtonTap = [](bool) {}}),
              (Model{.title = "a", .subtitle = "b"}));
    EXPECT_NE((Model{.title = "a", .switchOn = true}), (Model{.title = "a"}));
}

// The row is never placed in a window, because only its state is read and no layout is needed.
// Selection can come from the model or from setSelected, and both drive the same mark: a filled
// background with a check image, or a clear background with none.
TEST(LanguageViewTest, SelectionFillsTheMarkAndShowsTheCheck) {
    auto row = LanguageView::make();
    row->configure({.title = "Deutsch", .subtitle = "German", .isSelected = true, .identifier = "de"});
    EXPECT_TRUE(row->isSelected());
    EXPECT_TRUE(row->selectionImageView()->image().has_value());
    EXPECT_NE(row->selectionContainerView()->backgroundColor(), ui::UIColor::clear());
    row->setSelected(false);
    EXPECT_FALSE(row->selectionImageView()->image().has_value());
    EXPECT_EQ(row->selectionContainerView()->backgroundColor(), ui::UIColor::clear());
    // The corner radius belongs to the mark itself and is still there after deselection.
    EXPECT_EQ(row->selectionContainerView()->layer()->cornerRadius(), LanguageView::markCornerRadius);
}

}  // namespace
}  // namespace zova
