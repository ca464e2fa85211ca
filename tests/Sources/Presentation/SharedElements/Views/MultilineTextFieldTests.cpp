/*
 * Checks a multiline text field that keeps a second text view as its placeholder and can carry an
 * image at its left. The fixture puts the field into the window, which matters because the
 * mirroring of font, inset and typing into the placeholder ends when the field leaves its
 * superview. Tests then type or set properties and read the state of both views.
 */
#include <gtest/gtest.h>

#include <memory>

#include "KitFixture.hpp"
#include "Presentation/SharedElements/Views/TextField/MultilineTextField.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// Draws nothing: the tests need an image for its size alone.
ui::UIImage square(ui::CGFloat side) {
    return ui::UIGraphicsImageRenderer({side, side}).image([](ui::UIGraphicsImageRendererContext&) {});
}

struct FieldFixture : ::testing::Test {
    KitFixture kit;
    std::shared_ptr<MultilineTextField> field = MultilineTextField::make({{20, 100}, {300, 120}});

    void SetUp() override {
        // Keeps the frame given to `make` in force instead of waiting for constraints.
        field->setTranslatesAutoresizingMaskIntoConstraints(true);
        kit.root()->addSubview(field);
        field->setPlaceholder("How was your session?");
        kit.settle();
    }
    // A failed `ASSERT` returns from this helper only, so the calling test carries on.
    void type(const char* text) {
        ASSERT_TRUE(field->becomeFirstResponder());
        field->insertText(text);
    }
};

TEST_F(FieldFixture, ThePlaceholderShowsOnlyWhileThereIsNoText) {
    const auto& placeholder = field->placeholderView();
    EXPECT_EQ(placeholder->text(), "How was your session?");
    EXPECT_FALSE(placeholder->isHidden());
    EXPECT_FALSE(placeholder->isEditable());
    type("G");  // no delegate: the notification hides it
    EXPECT_TRUE(placeholder->isHidden());
    // Deletes the single character typed, which makes the field empty again.
    field->deleteBackward();
    EXPECT_FALSE(placeholder->isHidden());
    field->setText("");
    field->setAttributedText(ui::NSAttributedString("Good", {}));
    EXPECT_TRUE(placeholder->isHidden()) << "an attributed text counts as text";
    // The font and the inset are mirrored into the placeholder, and the padding is 0.
    field->setFont(ui::UIFont::systemFont(21));
    field->setTextContainerInset({12, 10, 12, 10});
    EXPECT_EQ(placeholder->font(), ui::UIFont::systemFont(21));
    EXPECT_EQ(placeholder->textContainerInset(), (ui::UIEdgeInsets{12, 10, 12, 10}));
    EXPECT_EQ(placeholder->textContainer().lineFragmentPadding, 0);
}

TEST_F(FieldFixture, TheLeftImageMovesWithTheVisibleTextWhichFlowsAroundIt) {
    field->setLeftImage(square(30));
    ASSERT_TRUE(field->leftView());
    EXPECT_EQ(field->leftView()->superview(), field->placeholderView());
    EXPECT_EQ(field->leftView()->frame(), (ui::CGRect{0, 6, 30, 30}));
    type("Calm");
    // While the field is empty the image belongs to the placeholder; with text it moves into the
    // field itself, at the same frame.
    EXPECT_EQ(field->leftView()->superview().get(), static_cast<ui::UIView*>(field.get()));
    EXPECT_EQ(field->leftView()->frame(), (ui::CGRect{0, 6, 30, 30}));
    EXPECT_GE(field->caretRect(0).minX(), 30) << "the first line starts right of the image";
    // A new inset moves the exclusion so the image keeps its place relative to the text.
    field->setTextContainerInset({20, 4, 8, 4});
    ASSERT_TRUE(field->leftExclusionPath());
    // The path is relative to the text, so the inset is subtracted from the image's place at (0,
    // 6): 0 - 4 = -4 and 6 - 20 = -14.
    EXPECT_EQ(field->leftExclusionPath()->bounds(), (ui::CGRect{-4, -14, 30, 30}));
    // Still one path after two insets: the old one is replaced, and the placeholder gets its own.
    EXPECT_EQ(field->textContainer().exclusionPaths.size(), 1u);
    EXPECT_EQ(field->placeholderView()->textContainer().exclusionPaths.size(), 1u);
    // Without an image the text takes the whole width again.
    field->setLeftImage(std::nullopt);
    EXPECT_FALSE(field->leftView());
    EXPECT_TRUE(field->textContainer().exclusionPaths.empty());
    EXPECT_LT(field->caretRect(0).minX(), 10);
}

TEST_F(FieldFixture, LeavingTheSuperviewEndsTheMirroring) {
    field->removeFromSuperview();
    // Coming back to a superview does not start the mirroring again.
    kit.root()->addSubview(field);
    field->setFont(ui::UIFont::systemFont(30));
    EXPECT_NE(field->placeholderView()->font(), ui::UIFont::systemFont(30));
    field->setText("");
    type("x");
    EXPECT_FALSE(field->placeholderView()->isHidden()) << "no longer follows typing";
}

}  // namespace
}  // namespace zova
