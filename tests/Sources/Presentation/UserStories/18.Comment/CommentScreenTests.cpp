// The compact comment box and the full-screen editor it opens, as a user meets them: the box's
// text goes into the editor, Done brings the edited text back, Cancel and Escape change nothing,
// the keyboard stays up until one of them, and the limit holds for typed and pasted text.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../../SharedElements/Views/KitFixture.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/18.Comment/Controller/CommentViewController.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/UnicodeText.hpp"
#include "ui/UIResponder.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// Records what the box tells its owner, so a test can tell silence from a report of an empty text.
struct Listener : IRateCommentPresenterDelegate {
    std::vector<std::string> changes;
    void commentDidChange(const std::string& comment) override { changes.push_back(comment); }
};

// Places the compact box in the kit's controller with a limit of 5. The starting text has ten
// characters, so the box and the editor must also accept a text that is already beyond the limit.
struct CompactCommentFixture : ::testing::Test {
    KitFixture kit;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<RateCommentViewController> step;

    void SetUp() override {
        step = RateCommentAssembly::build(
            listener, {"Calm voice", "Your comment", RateCommentView::RateCommentInsets::regular}, 5,
            RateCommentViewController::CommentKind::regular, kit.controller);
        // The step becomes a child before its view is added and is told about its parent
        // afterwards, which is the order a container controller has to follow.
        kit.controller->addChild(step);
        step->view()->setFrame({0, 200, 390, 50});
        kit.root()->addSubview(step->view());
        step->didMoveToParentViewController(kit.controller.get());
        kit.settle();
    }
    // Opens the editor as a user does, by tapping the box. The result is null when nothing, or
    // something else, is presented, so the tests assert it before use.
    std::shared_ptr<CommentViewController> openEditor() {
        kit.fingers.tap(kit.centerOf(*step->rateCommentView()));
        kit.settle();
        return std::dynamic_pointer_cast<CommentViewController>(kit.controller->presentedViewController());
    }
    const std::string& boxText() { return step->rateCommentView()->textfield()->text(); }
};

TEST_F(CompactCommentFixture, TheBoxIsCompactAndOpensTheEditorWithItsText) {
    EXPECT_DOUBLE_EQ(step->commentHeight(), RateCommentViewController::compactHeight);
    // The compact field refuses the focus, so typing takes place only in the editor that the tap
    // opens.
    EXPECT_FALSE(step->rateCommentView()->textfield()->becomeFirstResponder());
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    // A modal presentation cannot be swiped away, which leaves the editor's own actions as the
    // ways out.
    EXPECT_TRUE(editor->isModalInPresentation);
    const auto& field = editor->rateCommentView()->textfield();
    EXPECT_EQ(field->text(), "Calm voice");
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_FALSE(field->resignFirstResponder()) << "the keyboard stays up until Done or Cancel";
}

TEST_F(CompactCommentFixture, DoneCancelAndEscape) {
    struct Case {
        const char* name;
        std::function<void(CommentViewController&)> finish;
        std::string box;
        // The texts the listener must have been told, in order; an empty list means it heard
        // nothing.
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"Done hands the edited text back",
         [](CommentViewController& s) { s.doneButtonAction(); },
         "Calm",
         {"Calm"}},
        {"Cancel changes nothing",
         [](CommentViewController& s) { s.cancelButtonAction(); },
         "Calm voice",
         {}},
        {"Escape is Cancel",
         [](CommentViewController& s) { s.pressKey(ui::UIKey::escape, {}); },
         "Calm voice",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listener->changes.clear();
        // Done changes the text in the box, so the start is restored before each case; otherwise
        // the later ones would begin with "Calm".
        step->update({"Calm voice", "Your comment", RateCommentView::RateCommentInsets::regular});
        auto editor = openEditor();
        ASSERT_TRUE(editor);
        const auto& field = editor->rateCommentView()->textfield();
        // Six deletions remove " voice" with its space and leave "Calm". Cancel and Escape make
        // the same edit, so the box keeping its old text shows that the edit was really dropped.
        for (int i = 0; i < 6; ++i) field->deleteBackward();
        c.finish(*editor);
        kit.settle();
        EXPECT_FALSE(kit.controller->presentedViewController());
        EXPECT_EQ(boxText(), c.box);
        EXPECT_EQ(listener->changes, c.told);
    }
}

// An emptied comment is a change like any other: it must reach both the box and the listener, or
// the old text would survive.
TEST_F(CompactCommentFixture, DoneOnAnEmptyFieldHandsBackAnEmptyText) {
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    editor->rateCommentView()->textfield()->setText("");
    editor->doneButtonAction();
    kit.settle();
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(listener->changes, std::vector<std::string>{""});
}

TEST_F(CompactCommentFixture, TypingAndPastingStopAtTheLimit) {
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    const auto& field = editor->rateCommentView()->textfield();
    // The starting text is already over the limit, so the field is cleared to give the paste room.
    field->setText("");
    // Seven characters are pasted and five fit: a, b, the flag, c and d. The flag takes eight
    // bytes, so a limit counted in bytes would stop much earlier.
    field->insertText("ab\U0001F1EF\U0001F1F5cdef");
    EXPECT_EQ(field->text(), "ab\U0001F1EF\U0001F1F5cd");
    // With the field full, one more letter changes nothing, neither the count nor the text at the
    // end.
    field->insertText("x");
    EXPECT_EQ(foundation::graphemeCount(field->text()), 5u);
    EXPECT_EQ(field->text(), "ab\U0001F1EF\U0001F1F5cd");
}

TEST_F(CompactCommentFixture, OnlyTheFirstTallLocalKeyboardMovesTheEditor) {
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    const auto& box = editor->rateCommentView();
    // Announces a keyboard at the bottom of a screen 844 points high, so a height of 300 puts its
    // top edge at 544, and then lets the layout settle.
    auto post = [&](bool local, ui::CGFloat height) {
        foundation::NotificationCenter::defaultCenter()->post(
            ui::UIResponder::keyboardWillShowNotification, nullptr,
            {{ui::UIResponder::keyboardIsLocalUserInfoKey, local},
             {ui::UIResponder::keyboardFrameEndUserInfoKey, ui::CGRect{{0, 844 - height}, {390, height}}}});
        kit.settle();
    };
    const auto resting = box->frame();
    // Neither of these two may use up the one move: the first is tall enough but not local, the
    // second local but only 120 high. The keyboard after them must still be followed.
    post(false, 300);
    post(true, 120);
    EXPECT_EQ(box->frame(), resting) << "another app's keyboard and an accessory bar change nothing";
    post(true, 300);
    EXPECT_DOUBLE_EQ(box->frame().maxY(), editor->view()->bounds().height() - 300);
    // Once the box has made room for a keyboard it keeps that place, so the taller one leaves its
    // lower edge 300 points above the bottom and not 400.
    post(true, 400);
    EXPECT_DOUBLE_EQ(box->frame().maxY(), editor->view()->bounds().height() - 300);
}

}  // namespace
}  // namespace zova
