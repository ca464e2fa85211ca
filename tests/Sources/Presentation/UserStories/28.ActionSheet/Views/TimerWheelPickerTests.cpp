/*
 * Hosts the declarative wheel in a real view tree, finds the platform picker inside it and checks
 * how values pass both ways. The model's duration sets the wheel when it is made, and a change by
 * the user goes back through the model's callback. Later models do not reset the wheel.
 */
#include <gtest/gtest.h>

#include "../../../SharedElements/Views/KitFixture.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/TimerWheelPickerView.hpp"
#include "declarative/UIHostingController.hpp"

namespace zova {
namespace {

// Searches depth first and returns the first match, or null when the tree holds no wheel.
std::shared_ptr<ActionDatePickerView> findWheel(const std::shared_ptr<ui::UIView>& view) {
    if (auto wheel = std::dynamic_pointer_cast<ActionDatePickerView>(view)) return wheel;
    for (const auto& subview : view->subviews())
        if (auto wheel = findWheel(subview)) return wheel;
    return nullptr;
}

TEST(TimerWheelPickerTest, TheSheetsWheelStartsFromItsModelAndReportsChanges) {
    kittest::KitFixture f;
    std::vector<double> reported;
    auto model = [&](double seconds) {
        return TimerWheelPickerView{
            {.initialDuration = seconds, .changeCompletion = [&](double d) { reported.push_back(d); }}};
    };
    auto host = declarative::UIHostingController::make(declarative::View(model(1800)));
    host->view()->setFrame(f.root()->bounds());
    f.root()->addSubview(host->view());
    f.settle();
    auto wheel = findWheel(host->view());
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->datePickerView()->countDownDuration(), 1800);
    EXPECT_EQ(wheel->backgroundColor(), ui::UIColor::clear());
    // Drops whatever was reported during set-up, so only the change made below counts.
    reported.clear();
    wheel->datePickerView()->setCountDownDuration(2700);
    // Setting the duration from code does not stand for a user's change; this event does, and it
    // must give exactly one report.
    wheel->datePickerView()->sendActions(ui::UIControlEvents::valueChanged);
    EXPECT_EQ(reported, (std::vector<double>{2700}));
    // A new model leaves the wheel that is already made as it is.
    host->setRootView(declarative::View(model(600)));
    f.settle();
    // Compares identity: the same wheel must survive, still at 2700 and not at the new model's
    // 600.
    EXPECT_EQ(findWheel(host->view()), wheel);
    EXPECT_EQ(wheel->datePickerView()->countDownDuration(), 2700);
}

}  // namespace
}  // namespace zova
