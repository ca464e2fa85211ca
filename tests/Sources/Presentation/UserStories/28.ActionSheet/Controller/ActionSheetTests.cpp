/*
 * Tests the action sheet at two levels: as a real screen touched by simulated fingers, and as a
 * presenter working against a fake screen. Both build their rows with one helper whose completions
 * write the row's title into a journal, so the journal tells which choice ran and when. Ordinary
 * rows and the special buttons run only after the sheet has been dismissed, so the screen tests
 * let time settle before reading the journal. The presenter test instead holds the dismissal's
 * completion and runs it by hand.
 */
#include <gtest/gtest.h>

#include "../../../SharedElements/Views/KitFixture.hpp"
#include "Core/Drawing/SharedImages.hpp"
#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetAssembly.hpp"
#include "Presentation/UserStories/28.ActionSheet/Presenter/ActionSheetPresenter.hpp"
#include "ui/OverlayEntryPresenter.hpp"
#include "ui/UIFeedbackGenerator.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

// The completion keeps the raw journal pointer, so the journal must outlive the model and the
// sheet built from it. The title is copied into both the model and the completion.
ActionButtonConfigurationModel action(std::string title, ActionStyle style, std::vector<std::string>* journal,
                                      std::optional<ui::UIImage> accessory = std::nullopt) {
    ActionButtonConfigurationModel model;
    model.title = title;
    model.style = style;
    model.accessory = std::move(accessory);
    model.completion = [journal, title] { journal->push_back(title); };
    return model;
}

// The journal is declared before the sheet, so it is destroyed after the fixture lets go of the
// sheet whose rows write to it.
struct SheetFixture : kittest::KitFixture {
    std::vector<std::string> journal;
    std::shared_ptr<ActionSheetViewController> sheet;

    void show(ActionSheetModel model) {
        sheet = ActionSheetAssembly::make(std::move(model));
        // A failed assertion leaves only this function, not the test that called it.
        ASSERT_TRUE(ActionSheetAssembly::present(sheet));
        settle();
    }
    bool shown() const {
        return ui::OverlayEntryPresenter::shared().isDisplaying(ActionSheetPresenter::entryName);
    }
    // A null target view means window coordinates, which is what the simulated fingers are given.
    ui::CGRect inWindow(const ui::UIView& view) const { return view.convert(view.bounds(), nullptr); }
    // Settles after the tap, so a dismissal is over on return. A test that looks at the moment
    // before that has to call fingers.tap itself.
    void tapOn(const ui::UIView& view) {
        const auto frame = inWindow(view);
        fingers.tap({frame.midX(), frame.midY()});
        settle();
    }
};

ActionSheetModel threeRowsAndCancel(std::vector<std::string>* journal) {
    ActionSheetModel model;
    model.header.title = "Sound";
    for (const char* title : {"Rain", "Sea", "Forest"})
        model.actions.push_back(action(title, ActionStyle::normal, journal));
    // The cancel action becomes the separate button and not a list row, so the list holds Rain,
    // Sea and Forest at indexes 0 to 2.
    model.actions.push_back(action("Cancel", ActionStyle::cancel, journal));
    return model;
}

TEST(ActionSheetScreenTest, TheCardSitsAboveTheCancelButtonWithTheListAsTallAsItsRows) {
    SheetFixture f;
    f.show(threeRowsAndCancel(&f.journal));
    const auto list = f.inWindow(*f.sheet->actionsCollectionView());
    const ui::CGFloat hairline = 1.0 / 3;
    // Three rows of 57 and the two hairlines between them: 171 + 2/3, about 171.67. Cancel adds
    // nothing to the height.
    EXPECT_NEAR(list.height(), 3 * 57 + 2 * hairline, 1e-6);
    const auto card = f.inWindow(*f.sheet->actionsContainerView());
    const auto cancel = f.inWindow(*f.sheet->cancelButton());
    EXPECT_NEAR(cancel.minY() - card.maxY(), 8, 1e-6);
    // The window is 844 high, so the button's lower edge lies at 840.
    EXPECT_NEAR(844 - cancel.maxY(), 4, 1e-6);  // the window has a home indicator
    EXPECT_NEAR(card.minX(), 8, 1e-6);
}

TEST(ActionSheetScreenTest, LiftingOnARowChoosesItAfterTheSheetHasGone) {
    SheetFixture f;
    f.show(threeRowsAndCancel(&f.journal));
    auto row = f.sheet->actionsCollectionView()->cellForItem(foundation::IndexPath(1, 0));
    ASSERT_TRUE(row);
    const auto frame = f.inWindow(*row);
    // tapOn would settle at once and hide the state checked next, in which the row is chosen but
    // has not run.
    f.fingers.tap({frame.midX(), frame.midY()});
    EXPECT_TRUE(f.journal.empty());  // not before the dismissal has finished
    f.settle();
    EXPECT_EQ(f.journal, (std::vector<std::string>{"Sea"}));
    EXPECT_FALSE(f.shown());
}

TEST(ActionSheetScreenTest, PressingCancelAndSlidingOntoARowChoosesTheRowWithOneTick) {
    SheetFixture f;
    f.show(threeRowsAndCancel(&f.journal));
    const auto cancel = f.inWindow(*f.sheet->cancelButton());
    auto row = f.sheet->actionsCollectionView()->cellForItem(foundation::IndexPath(2, 0));
    const auto target = f.inWindow(*row);
    // The finger goes down on Cancel and stays down, so the press, the slide and the lift can each
    // be checked.
    const auto finger = f.fingers.down({cancel.midX(), cancel.midY()});
    f.time.run(50ms);
    EXPECT_TRUE(f.sheet->cancelButton()->isHighlighted());
    f.fingers.move(finger, {target.midX(), target.midY()});
    f.time.run(50ms);
    EXPECT_FALSE(f.sheet->cancelButton()->isHighlighted());
    const auto& events = ui::UIFeedbackGenerator::recordedEvents();
    // One selection event in total is expected for the press on Cancel and the slide onto Forest
    // together.
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(), [](const auto& e) { return e.kind == "selection"; }), 1);
    f.fingers.up(finger, {target.midX(), target.midY()});
    f.settle();
    // The row under the finger at the lift counts, not the button where the touch began, so
    // "Cancel" is absent.
    EXPECT_EQ(f.journal, (std::vector<std::string>{"Forest"}));
}

TEST(ActionSheetScreenTest, ATapAboveTheCardCancelsAndOneInsideTheCardOutsideRowsDoesNothing) {
    SheetFixture f;
    f.show(threeRowsAndCancel(&f.journal));
    const auto header = f.inWindow(*f.sheet->headerView());
    f.fingers.tap({header.midX(), header.midY()});
    f.settle();
    EXPECT_TRUE(f.shown());
    // This point lies above the card. Tapping there runs the cancel action, and the journal's
    // single entry shows that the tap on the header ran nothing.
    f.fingers.tap({195, 100});
    f.settle();
    EXPECT_FALSE(f.shown());
    EXPECT_EQ(f.journal, (std::vector<std::string>{"Cancel"}));
}

TEST(ActionSheetScreenTest, AnOptionRowStaysOpenRunsAtOnceAndOnlyOnce) {
    SheetFixture f;
    ActionSheetModel model;
    model.header.title = "Background";
    model.header.sliderModel = ActionSliderConfigurationModel{.initialValue = 0.5f};
    // Both rows carry this checkmark as accessory, unlike the plain rows of the other tests, and
    // their choice leaves the sheet open.
    const auto check = ui::UIImage::systemName("checkmark");
    auto off = action("Off", ActionStyle::normal, &f.journal, check);
    off.image = SharedImages::melodyDisabled();
    model.actions = {action("Rain", ActionStyle::normal, &f.journal, check), off};
    model.actions[0].selected = true;
    f.show(std::move(model));
    // Looks the cell up anew on each use, so no tap goes to a cell kept from before an update.
    auto rowAt = [&](int i) {
        return f.sheet->actionsCollectionView()->cellForItem(foundation::IndexPath(i, 0));
    };
    // The first row is the selected one, so tapping it must not run its completion again.
    f.tapOn(*rowAt(0));  // already selected
    EXPECT_TRUE(f.journal.empty());
    f.tapOn(*rowAt(1));
    EXPECT_EQ(f.journal, (std::vector<std::string>{"Off"}));
    EXPECT_TRUE(f.shown());
    EXPECT_FALSE(f.sheet->headerView()->isActive());
    // Choosing "Off" makes the header inactive, and the slider's fade needs time before its final
    // alpha of 0.3 can be read.
    f.time.run(200ms);
    EXPECT_NEAR(f.sheet->headerView()->sliderView()->alpha(), 0.3, 1e-6);
}

// A screen stand-in that notes what the presenter asks of it.
class FakeSheet : public IActionSheetView {
public:
    // A real header and not a fake, so that the date picker takes part in the presenter test.
    std::shared_ptr<ActionHeaderView> header = ActionHeaderView::make();
    std::vector<std::string> calls;
    std::shared_ptr<ActionHeaderView> headerView() override { return header; }
    void configureHeader(const ActionHeaderConfigurationModel& model) override { header->configure(model); }
    void configureCancel(const ActionButtonConfigurationModel&) override { calls.push_back("cancel"); }
    void configureDestructive(const ActionButtonConfigurationModel&) override {
        calls.push_back("destructive");
    }
    void configurePreferred(const ActionButtonConfigurationModel&) override { calls.push_back("preferred"); }
    void reloadActions() override { calls.push_back("reload"); }
    // Completes at once, so the selection adds no wait of its own before the dismissal.
    void selectAction(const foundation::IndexPath&, std::function<void()> completion) override {
        calls.push_back("select");
        if (completion) completion();
    }
    // Answering true sends the dismissal through dismissPopover, where the test can hold it.
    bool isShownAsPopover() const override { return true; }
    void dismissPopover(std::function<void()> completion) override { pending = std::move(completion); }
    // Holds the completion of the latest dismissal only; a new one replaces it.
    std::function<void()> pending;
};

TEST(ActionSheetPresenterTest, PreferredCommitsThePickerFirstAndFollowUpsNeedThePresenter) {
    kittest::KitFixture f;
    std::vector<std::string> journal;
    ActionSheetModel model;
    model.header.pickerModel = ActionDatePickerConfigurationModel{.changeCompletion = [&](double seconds) {
        journal.push_back("picker " + std::to_string(int(seconds)));
    }};
    model.actions = {action("Start", ActionStyle::preferred, &journal),
                     action("Stop", ActionStyle::destructive, &journal),
                     action("Plain", ActionStyle::normal, &journal)};
    auto presenter = std::make_shared<ActionSheetPresenter>(model, std::make_shared<ActionSheetRouter>());
    auto sheet = std::make_shared<FakeSheet>();
    presenter->view = sheet;
    presenter->viewWillAppear();
    // The model has no cancel action, so "cancel" is missing from the calls.
    EXPECT_EQ(sheet->calls, (std::vector<std::string>{"preferred", "destructive", "reload"}));
    // The picker already reports 3600 seconds, one hour, during set-up, though the model gives no
    // initial duration.
    EXPECT_EQ(journal, (std::vector<std::string>{"picker 3600"}));
    sheet->header->layoutIfNeeded();
    sheet->header->setFrame({{0, 0}, {374, 300}});
    sheet->header->layoutIfNeeded();

    presenter->preferredTapped();
    // "Start" must wait for the dismissal, so the picker's value is still the last entry until
    // pending runs.
    EXPECT_EQ(journal.back(), "picker 3600");
    sheet->pending();
    EXPECT_EQ(journal.back(), "Start");

    // Preferred and destructive actions are not list rows, so index 0 is "Plain", the third action
    // of the model.
    presenter->didSelectAction(foundation::IndexPath(0, 0));
    presenter.reset();  // a row's completion still runs once the sheet has gone
    sheet->pending();
    EXPECT_EQ(journal.back(), "Plain");

    auto second = std::make_shared<ActionSheetPresenter>(model, std::make_shared<ActionSheetRouter>());
    second->view = sheet;
    // Replaces the pending completion left by the first presenter, so the later call tests the
    // destructive button alone.
    second->destructiveTapped();
    second.reset();
    sheet->pending();
    EXPECT_EQ(journal.back(), "Plain");  // the special button's follow-up needs its presenter
}

}  // namespace
}  // namespace zova
