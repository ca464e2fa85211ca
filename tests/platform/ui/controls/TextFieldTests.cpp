/*
 * Checks text field editing as a user and a delegate meet it: typing, deleting, moving the caret,
 * secure entry, focus and the keyboard that comes with it. Text and keys go to `UIKeyboard`, which
 * passes them to the field that is first responder, so a test has to focus a field before it
 * types. The delegate can refuse beginning, changes, return and ending, and the tests compare the
 * text, the control events and the delegate's record of calls afterwards. Keyboard notifications
 * are collected by observers and compared in the order they arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/NotificationCenter.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIKeyboard.hpp"
#include "ui/UITextField.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

struct FieldFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UITextField> field = UITextField::make({20, 100, 350, 44});

    void SetUp() override {
        window->setWindowSafeAreaInsets({47, 0, 34, 0});
        window->addSubview(field);
    }
    // `UIKeyboard` is reached through static calls and outlives a single test. Ending by force
    // takes the focus away even when a delegate refuses, so the next test does not start with this
    // field still focused.
    void TearDown() override { window->endEditing(true); }
};

TEST_F(FieldFixture, DeleteBackwardRemovesWholeCharacters) {
    ASSERT_TRUE(field->becomeFirstResponder());
    // A family emoji (joined scalars), a flag, and "e" with a combining acute accent.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::string flag = "\U0001F1F8\U0001F1EA";
    const std::string accented = "e\u0301";
    for (const std::string& typed : {std::string("a"), family, flag, accented}) UIKeyboard::sendText(typed);
    EXPECT_EQ(field->text(), "a" + family + flag + accented);

    // One deletion removes one visible character, however many code points it has: the accented
    // letter is two, the flag two, the family five. Deleting by code point would leave a bare "e"
    // after the first step.
    const std::vector<std::string> after = {"a" + family + flag, "a" + family, "a", ""};
    for (const auto& expected : after) {
        field->deleteBackward();
        EXPECT_EQ(field->text(), expected);
    }
    field->deleteBackward();  // nothing left: nothing happens
    EXPECT_EQ(field->text(), "");
}

TEST_F(FieldFixture, CaretMovesByCharacterAndTypingReplacesTheSelection) {
    field->becomeFirstResponder();
    // Ranges count UTF-8 bytes. The emoji takes four, so the text is seven bytes long and the
    // caret goes from 7 to 6 and then to 2.
    UIKeyboard::sendText("ab\U0001F600c");
    UIKeyboard::sendKey(UIKey::leftArrow);
    UIKeyboard::sendKey(UIKey::leftArrow);  // before the emoji, in one step
    EXPECT_EQ(field->selectedRange(), (NSRange{2, 0}));
    // Shift keeps the start at 2 and extends the selection over the whole emoji, four bytes. The
    // "X" typed next replaces it.
    UIKeyboard::sendKey(UIKey::rightArrow, UIKeyModifierFlags::shift);
    EXPECT_EQ(field->selectedRange(), (NSRange{2, 4}));
    UIKeyboard::sendText("X");
    EXPECT_EQ(field->text(), "abXc");
    UIKeyboard::sendKey(UIKey::selectAll);
    UIKeyboard::sendKey(UIKey::deleteBackward);
    EXPECT_EQ(field->text(), "");
}

// Refuses any change that contains a digit, return until `allowReturn` is set, and editing for a
// field tagged 1. It logs proposed changes as location+length:replacement.
struct Veto : UITextFieldDelegate {
    std::vector<std::string> calls;
    bool allowReturn = false;
    bool shouldChangeCharactersIn(UITextField&, NSRange range, std::string_view replacement) override {
        // Logged before the answer is worked out, so refused changes appear in the list too.
        calls.push_back(std::to_string(range.location) + "+" + std::to_string(range.length) + ":" +
                        std::string(replacement));
        return replacement.find_first_of("0123456789") == std::string_view::npos;  // no digits
    }
    bool textFieldShouldReturn(UITextField&) override { return allowReturn; }
    bool textFieldShouldBeginEditing(UITextField& field) override { return field.tag != 1; }
};

TEST_F(FieldFixture, DelegateVetoesChangesBeginningAndReturn) {
    // The test holds its own pointer, both to read the log and to change `allowReturn` while the
    // field is in use.
    auto delegate = std::make_shared<Veto>();
    field->delegate = delegate;
    int changed = 0, primary = 0;
    field->addTarget([&](UIControl&) { ++changed; }, UIControlEvents::editingChanged);
    field->addTarget([&](UIControl&) { ++primary; }, UIControlEvents::primaryActionTriggered);

    field->tag = 1;
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_FALSE(field->isEditing());
    field->tag = 0;
    ASSERT_TRUE(field->becomeFirstResponder());
    UIKeyboard::sendText("ab");
    UIKeyboard::sendText("7");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(changed, 1);
    // "ab" goes in at 0 and "7" is offered at 2 with nothing selected. The refused digit is in the
    // log but not in the text, and it sent no `editingChanged`.
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"0+0:ab", "2+0:7"}));
    // A typed newline counts as the return key: it asks the delegate, which still refuses, so no
    // primary action is sent.
    UIKeyboard::sendText("\n");
    EXPECT_EQ(primary, 0);
    delegate->allowReturn = true;
    UIKeyboard::sendKey(UIKey::returnKey);
    EXPECT_EQ(primary, 1);
    EXPECT_EQ(field->text(), "ab") << "return never enters the text";
}

TEST_F(FieldFixture, SecureEntryShowsBulletsAndHidesTheText) {
    field->setSecureTextEntry(true);
    field->setText("s3cr\u00E9t");
    // Six bullets for six characters, although the accented letter takes two bytes in UTF-8.
    EXPECT_EQ(field->displayedText(), "\u2022\u2022\u2022\u2022\u2022\u2022");
    EXPECT_EQ(field->debugDescription().find("s3cr"), std::string::npos);
    // With secure entry off the text shows up in the description again, so its absence above was
    // due to the setting.
    field->setSecureTextEntry(false);
    EXPECT_NE(field->debugDescription().find("s3cr"), std::string::npos);
}

TEST_F(FieldFixture, KeyboardNotificationsCarryThePhoneKeyboardFrame) {
    UIKeyboard::setCoversScreen(true);  // the phone's keyboard, over the screen
    std::vector<std::string> names;
    std::vector<CGRect> ends;
    // Declared after `names` and `ends`, so it is destroyed before the two lists that the
    // callbacks write to by reference.
    std::vector<foundation::NotificationObserver> observers;
    for (const char* name :
         {UIResponder::keyboardWillShowNotification, UIResponder::keyboardWillHideNotification,
          UIResponder::keyboardWillChangeFrameNotification}) {
        observers.push_back(foundation::NotificationCenter::defaultCenter()->addObserver(
            name, [&](const foundation::Notification& n) {
                names.push_back(n.name);
                // A missing frame is recorded as an empty rectangle, which then fails the
                // comparison with the expected one.
                ends.push_back(n.value<CGRect>(UIResponder::keyboardFrameEndUserInfoKey).value_or(CGRect{}));
                EXPECT_EQ(n.value<double>(UIResponder::keyboardAnimationDurationUserInfoKey),
                          UIKeyboard::animationDuration);
                EXPECT_EQ(n.value<int>(UIResponder::keyboardAnimationCurveUserInfoKey),
                          UIKeyboard::animationCurve);
            }));
    }
    auto other = UITextField::make({20, 200, 350, 44});
    window->addSubview(other);

    // The point lies inside the first field, which spans 20 to 370 across and 100 to 144 down.
    TouchDriver(window).tap({100, 120});  // a tap brings the keyboard up
    ASSERT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(UIKeyboard::isVisible());
    // The keyboard is 336 high and sits at the bottom of the 844 point window, so its top is at
    // 508.
    const CGRect shown{0, 844 - 336, 390, 336};
    EXPECT_EQ(names, (std::vector<std::string>{UIResponder::keyboardWillShowNotification,
                                               UIResponder::keyboardWillChangeFrameNotification}));
    EXPECT_EQ(ends.back(), shown);

    names.clear();
    other->becomeFirstResponder();  // moving focus keeps the keyboard up
    EXPECT_FALSE(field->isEditing());
    // Moving the focus posts the show notification again, even though the keyboard is already up.
    EXPECT_EQ(names.front(), UIResponder::keyboardWillShowNotification);
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string(UIResponder::keyboardWillHideNotification)),
              0);

    names.clear();
    EXPECT_TRUE(other->resignFirstResponder());
    EXPECT_FALSE(UIKeyboard::isVisible());
    EXPECT_EQ(names, (std::vector<std::string>{UIResponder::keyboardWillHideNotification,
                                               UIResponder::keyboardWillChangeFrameNotification}));
    // The end frame on hiding is the shown one moved down by its own height, so it starts at 844,
    // just below the window.
    EXPECT_EQ(ends.back(), shown.offsetBy(0, 336));
}

struct Stubborn : UITextFieldDelegate {
    bool textFieldShouldEndEditing(UITextField&) override { return false; }
};

TEST_F(FieldFixture, EndEditingForcesAStubbornField) {
    auto delegate = std::make_shared<Stubborn>();
    field->delegate = delegate;
    int ended = 0;
    field->addTarget([&](UIControl&) { ++ended; }, UIControlEvents::editingDidEnd);
    field->becomeFirstResponder();
    // The delegate's refusal holds against both resigning and an unforced `endEditing`. Force
    // overrules it.
    EXPECT_FALSE(field->resignFirstResponder());
    EXPECT_FALSE(window->endEditing(false));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(window->endEditing(true));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(field->isEditing());
    // The two refused attempts sent no event; the forced one sent exactly one.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(UIKeyboard::sendText("x")) << "nothing takes text once no input is first";
}

TEST_F(FieldFixture, IntrinsicSizeGrowsWithBorderAndText) {
    field->setPlaceholder("Email");
    // The field has no text yet, so its width here comes from the placeholder.
    const CGSize placeholder = field->intrinsicContentSize();
    EXPECT_GT(placeholder.width, 10);
    field->setBorderStyle(UITextBorderStyle::roundedRect);
    const CGSize bordered = field->intrinsicContentSize();
    // The border adds its inset on both sides, in width and in height alike.
    EXPECT_NEAR(bordered.width, placeholder.width + 2 * UITextField::borderInset, 1);
    EXPECT_NEAR(bordered.height, placeholder.height + 2 * UITextField::borderInset, 1);
}

}  // namespace
