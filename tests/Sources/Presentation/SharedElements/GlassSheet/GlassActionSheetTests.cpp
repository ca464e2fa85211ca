/*
 * Checks the glass action sheet by hosting its view in a window, tapping pills by their titles and
 * replacing the model behind it. The GlassSheet fixture ties the parts together: titles become
 * action models, the hosted view draws them, and the completions write into a shared list that the
 * tests compare. After a tap or a model change the fixture has to settle before the labels are
 * read again.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/GlassSheet/GlassActionSheet.hpp"
#include "declarative/UIHostingController.hpp"
#include "testsupport/ViewSearch.hpp"
#include "ui/UILabel.hpp"

namespace zova {
namespace {

using testsupport::labelShowing;

// The completions capture this fixture's address and append to its list, so it must stay where it
// was built for as long as a pill can be tapped.
struct GlassSheet {
    kittest::KitFixture f;
    std::vector<std::string> ran;
    std::shared_ptr<GlassActionSheetViewModel> model;
    std::shared_ptr<declarative::UIHostingController> host;

    explicit GlassSheet(std::vector<std::string> titles) {
        model = GlassActionSheetViewModel::make({.title = "Sleep timer", .actionModels = actions(titles)});
        host = declarative::UIHostingController::make(declarative::View(GlassActionSheetView{model}));
        host->view()->setFrame({{0, 300}, {390, 400}});
        f.root()->addSubview(host->view());
        f.settle();
    }
    std::vector<ActionButtonConfigurationModel> actions(const std::vector<std::string>& titles) {
        std::vector<ActionButtonConfigurationModel> list;
        for (const auto& title : titles) {
            ActionButtonConfigurationModel action;
            action.title = title;
            // "Off" has no completion: its pill does nothing.
            if (title != "Off") action.completion = [this, title] { ran.push_back(title); };
            list.push_back(action);
        }
        return list;
    }
    // Finds the pill by its label and taps the label's centre in window coordinates. A missing
    // title ends this helper alone; the calling test goes on.
    void tap(const std::string& title) {
        auto found = labelShowing(host->view(), title);
        ASSERT_TRUE(found) << title;
        auto frame = found->convert(found->bounds(), nullptr);
        f.fingers.tap({frame.midX(), frame.midY()});
        f.settle();
    }
};

TEST(GlassActionSheetTest, EachPillRunsItsOwnActionAndTheSheetStays) {
    GlassSheet sheet({"15 minutes", "30 minutes", "Off"});
    sheet.tap("30 minutes");
    sheet.tap("Off");
    sheet.tap("15 minutes");
    // The list follows the order of the taps, not of the pills, and "Off" leaves no entry. The
    // labels looked up next also show that the sheet is still there after three taps.
    EXPECT_EQ(sheet.ran, (std::vector<std::string>{"30 minutes", "15 minutes"}));
    // Drawn dark whatever the system's look: white titles, pills 50 points apart by 10.
    auto first = labelShowing(sheet.host->view(), "15 minutes"),
         second = labelShowing(sheet.host->view(), "30 minutes");
    EXPECT_EQ(first->textColor().resolvedColor(first->traitCollection()), ui::UIColor::white());
    auto a = first->convert(first->bounds(), nullptr), b = second->convert(second->bounds(), nullptr);
    // Centres lie one pill height and one gap apart: 50 + 10 = 60.
    EXPECT_NEAR(b.midY() - a.midY(), 60, 0.5);
}

TEST(GlassActionSheetTest, ANewModelRedrawsTheColumnAndAnEmptyOneKeepsThePadding) {
    GlassSheet sheet({"Rain"});
    // This is a separate copy, so edits to it reach the sheet only through set(), which is called
    // again after the second change.
    auto model = sheet.model->mainModel.get();
    model.actionModels = sheet.actions({"Rain", "Forest"});
    sheet.model->mainModel.set(model);
    sheet.f.settle();
    EXPECT_TRUE(labelShowing(sheet.host->view(), "Forest"));
    bool tappedOutside = false;
    model.actionModels.clear();
    model.onTapOutside = [&] { tappedOutside = true; };
    sheet.model->mainModel.set(model);
    sheet.f.settle();
    EXPECT_FALSE(labelShowing(sheet.host->view(), "Rain"));
    // With no pills left, the 24 points are the padding alone.
    EXPECT_EQ(sheet.host->sizeThatFits({390, 1000}).height, 24);
    // The container hands the tap outside on to the model's closure.
    auto body = GlassActionSheetView{sheet.model}.body();
    ASSERT_TRUE(body.as<GlassActionSheet>());
    // The closure is taken from a freshly built body and called directly, so no touch is involved.
    body.as<GlassActionSheet>()->onTapOutside();
    EXPECT_TRUE(tappedOutside);
}

}  // namespace
}  // namespace zova
