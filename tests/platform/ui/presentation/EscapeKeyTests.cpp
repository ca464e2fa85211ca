// Escape from the desktop's keyboard closes what is on top: the top screen's close item acts,
// else the top presentation goes as a swipe takes it (its delegate may refuse).
#include <gtest/gtest.h>

#include "PresentationTestSupport.hpp"
#include "ui/HostInputRouter.hpp"
#include "ui/UIAdaptivePresentationControllerDelegate.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIPresentationController.hpp"

namespace {

using namespace presentationtest;

// Answers the dismissal question with a settable flag and records which of the two outcomes it is
// told about. A refusal leads to the attempt callback instead of the dismissal one.
struct Delegate : UIAdaptivePresentationControllerDelegate {
    bool allows = true;
    Journal& journal;
    explicit Delegate(Journal& journal) : journal(journal) {}
    bool presentationControllerShouldDismiss(UIPresentationController&) override { return allows; }
    void presentationControllerDidAttemptToDismiss(UIPresentationController&) override {
        journal.push_back("attempted");
    }
    void presentationControllerDidDismiss(UIPresentationController&) override {
        journal.push_back("dismissed");
    }
};

struct EscapeKeyTest : ::testing::Test, PresentationFixture {
    // Built from the scene of the fixture's app, which exists by now because base classes are
    // constructed before members.
    HostInputRouter input{app->windowScene()};
};

TEST_F(EscapeKeyTest, EscapeClosesTheTopSheetUnlessItsDelegateRefuses) {
    // False says that the key was not used, as there is nothing to close.
    EXPECT_FALSE(input.key(UIKey::escape, UIKeyModifierFlags::none)) << "nothing presented";
    for (const bool allows : {true, false}) {
        SCOPED_TRACE(allows);
        auto sheet = controller("Sheet");
        sheet->modalPresentationStyle = UIModalPresentationStyle::pageSheet;
        auto delegate = std::make_shared<Delegate>(journal);
        delegate->allows = allows;
        // Set before presenting, on the controller the sheet makes ahead of time. The local
        // pointer keeps the delegate alive for the whole pass.
        sheet->presentationController()->delegate = delegate;
        root->present(sheet, false);
        time.run(1s);
        take();
        // True in both passes: a refused dismissal still uses up the key.
        EXPECT_TRUE(input.key(UIKey::escape, UIKeyModifierFlags::none));
        time.run(2s);
        const auto heard = take();
        if (allows) {
            EXPECT_EQ(root->presentedViewController(), nullptr);
            EXPECT_EQ(heard.back(), "dismissed");
        } else {
            EXPECT_EQ(root->presentedViewController(), sheet);
            // The exact match also shows that a refusal causes no appearance callbacks.
            EXPECT_EQ(heard, Journal{"attempted"});
            // A dismissal from code goes through even though the delegate refuses the user's,
            // which clears the screen.
            root->dismiss(false);
            time.run(1s);
            take();
        }
    }
}

// A full-screen screen with its own close item closes as that item closes it, on top of a sheet.
TEST_F(EscapeKeyTest, EscapeUsesTheTopScreensCloseItem) {
    auto sheet = controller("Sheet");
    root->present(sheet, false);
    time.run(1s);
    auto screen = controller("SignUp");
    int closes = 0;
    struct Case {
        const char* name;
        std::shared_ptr<UIBarButtonItem> item;
    };
    auto marked =
        UIBarButtonItem::make(UIImage(), UIBarButtonItemStyle::plain, [&](UIBarButtonItem&) { ++closes; });
    // A plain item has no system meaning of closing, so this flag is what lets Escape pick it.
    marked->closesOnEscape = true;
    const Case cases[] = {
        {"stock close item",
         UIBarButtonItem::make(UIBarButtonSystemItem::close, [&](UIBarButtonItem&) { ++closes; })},
        {"item marked as closing", marked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen and the counter are reused, so the count starts again for each item.
        closes = 0;
        screen->navigationItem().setRightBarButtonItem(c.item);
        auto navigation = UINavigationController::make(screen);
        navigation->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
        sheet->present(navigation, false);
        time.run(1s);
        EXPECT_TRUE(input.key(UIKey::escape, UIKeyModifierFlags::none));
        // The handler merely counts, so a count of 1 with the navigation controller still
        // presented shows that Escape ran the item and dismissed nothing itself.
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(sheet->presentedViewController(), navigation) << "the screen's own close decides";
        // Called on the sheet while it presents, so the navigation controller goes and the sheet
        // stays for the next case.
        sheet->dismiss(false);
        time.run(1s);
    }
}

}  // namespace
