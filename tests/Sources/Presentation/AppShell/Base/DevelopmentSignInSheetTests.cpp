// The development sign-in sheet: it says no provider account is contacted, goes on as the
// development identity or cancels, and answers once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/AppShell/Base/Prompts/DevelopmentSignInSheet.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIAlertAction.hpp"
#include "ui/UIAlertController.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

using namespace std::chrono_literals;
using Answer = vendors::DevelopmentSignIn::Answer;

TEST(DevelopmentSignInSheet, GoesOnAsTheDevelopmentIdentityOrCancelsAndAnswersOnce) {
    // The texts below are compared in English, so the language is set before the sheet is built.
    zova::AppConfiguration::setLanguage(zova::Language::english);
    testsupport::ManualTime time;
    // The URL handler answers false to whatever it is given, so no link leaves the test.
    auto app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                   [](const foundation::URL&) { return false; });
    ui::UIApplication::setShared(app);
    auto host = ui::HeadlessHost::make(app);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    auto root = std::make_shared<ui::UIViewController>();
    app->windowScene()->setRootViewController(window, root);
    app->windowScene()->makeKeyAndVisible(window);
    // Time moves only when the test moves it. This second lets the window and its root come up
    // before anything is presented on them.
    time.run(1s);

    // One pass takes the first action and the other the second, each with a new sheet and an empty
    // list of answers.
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "continue" : "cancel");
        std::vector<Answer> answers;
        // The callback refers to a list that lives for one pass only, so the taps on this sheet
        // have to happen within the same pass.
        zova::presentDevelopmentSignInSheet("google.com", [&](Answer answer) { answers.push_back(answer); });
        time.run(1s);
        auto sheet = std::dynamic_pointer_cast<ui::UIAlertController>(root->presentedViewController());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->title, "Development sign-in");
        EXPECT_EQ(sheet->message,
                  "No Google account is contacted: this build signs in with a development identity.");
        ASSERT_EQ(sheet->actions().size(), 2u);
        EXPECT_EQ(sheet->actions()[0]->title(), "Continue as Zova Developer");
        // A picture is written only if the variable names a file, and only in the continue pass,
        // so the cancel pass does not write over it. The result is dropped because the test does
        // not depend on it.
        if (const char* file = std::getenv("ZOVA_SHEET_PNG"); file && goOn) (void)host->screenshot(file);
        // Action 0 goes on and action 1 cancels. The extra tap is always on action 0, so in the
        // cancel pass it tries to add an identity after the cancellation, and the list must still
        // hold just the cancellation.
        sheet->actions()[goOn ? 0 : 1]->perform();
        sheet->actions()[0]->perform();  // a second tap answers nothing more
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].kind, goOn ? Answer::Kind::identity : Answer::Kind::cancelled);
        // The root has to be free again before the next pass, which looks for its own sheet as the
        // root's presented controller.
        root->dismiss(false, nullptr);
        time.run(1s);
    }
    // The shared application belongs to the whole process, so it is taken back for the tests that
    // follow.
    ui::UIApplication::setShared(nullptr);
}
