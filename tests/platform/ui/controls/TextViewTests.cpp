/*
 * Drives a text view inside a window through touches, simulated keys and layout queries, and
 * checks what it reports back. Each test sets text or attributes on the fixture's view, then reads
 * caret rectangles, ranges or sizes. The delegates defined here record calls and answer by fixed
 * rules. Caret rectangles come in the view's own coordinates, so a test converts them before
 * tapping and takes off the container inset before comparing them with container geometry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIKeyboard.hpp"
#include "ui/UITextView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

struct TextViewFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UITextView> view = UITextView::make({20, 100, 300, 200});

    void SetUp() override {
        window->addSubview(view);
        view->setFont(UIFont::systemFont(17));
    }
    // Runs while the window and view still exist, because members are destroyed only after
    // TearDown.
    void TearDown() override { window->endEditing(true); }
};

struct LinkDelegate : UITextViewDelegate {
    std::vector<std::string> urls;
    std::vector<NSRange> ranges;
    // Answering false declines the default action for the link, so a tap leaves just the recorded
    // URL and range.
    bool shouldInteractWith(UITextView&, const std::string& url, NSRange range,
                            UITextItemInteraction) override {
        urls.push_back(url);
        ranges.push_back(range);
        return false;
    }
};

TEST_F(TextViewFixture, TappingALinkAsksTheDelegate) {
    NSMutableAttributedString text("Read the terms first");
    TextAttributes link;
    link.link = "https://example.com/terms";
    // "Read the " takes offsets 0 to 8, so location 9 with length 5 covers exactly "terms".
    text.addAttributes(link, {9, 5});
    view->setAttributedText(text);
    view->setEditable(false);
    auto delegate = std::make_shared<LinkDelegate>();
    view->delegate = delegate;

    const CGRect caret = view->caretRect(10);  // inside "terms"
    // The caret at offset 10 stands between "t" and "e"; two points further right is on the glyph,
    // not on its edge.
    const CGPoint onLink = view->convert(CGPoint{caret.minX() + 2, caret.midY()}, nullptr);
    TouchDriver driver(window);
    driver.tap(onLink);
    // An assertion that stops the test, because front() below needs at least one recorded range.
    ASSERT_EQ(delegate->urls, std::vector<std::string>{"https://example.com/terms"});
    EXPECT_EQ(delegate->ranges.front(), (NSRange{9, 5}));

    const CGRect before = view->caretRect(2);
    driver.tap(view->convert(CGPoint{before.minX(), before.midY()}, nullptr));
    EXPECT_EQ(delegate->urls.size(), 1u) << "plain text is not a link";
    // Becoming first responder is allowed here; the check fails only if the keyboard is showing as
    // well.
    EXPECT_FALSE(view->isFirstResponder() && UIKeyboard::isVisible()) << "read-only text brings no keyboard";
}

TEST_F(TextViewFixture, TextFlowsAroundExclusionPaths) {
    view->setText("one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen");
    const CGRect cutout{0, 0, 120, 60};
    // The container is a local copy, so the new path reaches the view only through
    // setTextContainer.
    NSTextContainer container = view->textContainer();
    container.exclusionPaths = {UIBezierPath::rect(cutout)};
    view->setTextContainer(container);
    const UIEdgeInsets inset = view->textContainerInset();
    // Every character's caret at the height of the cut-out lies right of it.
    for (std::size_t i = 0; i < view->text().size(); ++i) {
        // Exclusion paths are measured from the container's origin, so the inset is removed before
        // comparing.
        const CGRect caret = view->caretRect(i).offsetBy(-inset.left, -inset.top);
        // Lines whose middle lies at y 60 or lower are clear of the cut-out and may start at the
        // left edge.
        if (caret.midY() < cutout.maxY()) {
            EXPECT_GE(caret.minX(), cutout.maxX() - 0.5) << "offset " << i;
        }
    }
    // The loop alone would accept text pushed too far right or below the cut-out; the first
    // character must start at x 120, within half a point.
    EXPECT_NEAR(view->caretRect(0).minX() - inset.left, cutout.maxX(), 0.5);
}

TEST_F(TextViewFixture, IntrinsicHeightOnlyWithoutScrolling) {
    view->setText("A few words\nand a second line\nand a third");
    EXPECT_EQ(view->intrinsicContentSize().height, UIView::noIntrinsicMetric);
    view->setScrollEnabled(false);
    const CGFloat height = view->intrinsicContentSize().height;
    const UIEdgeInsets inset = view->textContainerInset();
    // Three lines plus both insets, less one point of slack for rounding.
    EXPECT_GT(height, 3 * UIFont::systemFont(17).lineHeight() + inset.top + inset.bottom - 1);
    view->setText("Short");
    EXPECT_LT(view->intrinsicContentSize().height, height);
}

TEST_F(TextViewFixture, EditingTakesLineBreaksAndAsksBeforeChanges) {
    UIKeyboard::setCoversScreen(true);  // the phone's keyboard, over the screen
    struct NoSwearing : UITextViewDelegate {
        int changes = 0;
        // Compares the whole inserted string, so it relies on sendText offering "darn" as one
        // change and not letter by letter.
        bool shouldChangeTextIn(UITextView&, NSRange, std::string_view text) override {
            return text != "darn";
        }
        void textViewDidChange(UITextView&) override { ++changes; }
    };
    auto delegate = std::make_shared<NoSwearing>();
    view->delegate = delegate;
    ASSERT_TRUE(view->becomeFirstResponder());
    EXPECT_TRUE(UIKeyboard::isVisible());
    UIKeyboard::sendText("first");
    UIKeyboard::sendKey(UIKey::returnKey);
    UIKeyboard::sendText("darn");
    UIKeyboard::sendText("second");
    EXPECT_EQ(view->text(), "first\nsecond");
    // "first", the return key and "second" count once each; the refused word does not count.
    EXPECT_EQ(delegate->changes, 3);
    UIKeyboard::sendKey(UIKey::upArrow);
    // The first line holds offsets 0 to 5, where 5 is the place just before the line break.
    EXPECT_LE(view->selectedRange().location, 5u) << "the caret went up to the first line";
    view->setEditable(false);
    EXPECT_FALSE(UIKeyboard::isVisible());
}

TEST_F(TextViewFixture, WordsEncloseAPosition) {
    view->setText("calm breath, slow");
    EXPECT_EQ(view->rangeEnclosingPosition(7, UITextGranularity::word), (NSRange{5, 6}));
    EXPECT_EQ(view->rangeEnclosingPosition(0, UITextGranularity::word), (NSRange{0, 4}));
    // Offset 12 lies between the comma and the space, touching no word, so there is no range to
    // return.
    EXPECT_EQ(view->rangeEnclosingPosition(12, UITextGranularity::word), std::nullopt);
}

}  // namespace
