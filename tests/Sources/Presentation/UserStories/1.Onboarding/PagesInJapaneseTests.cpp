// The start page and the question page of classic views in Japanese: both take the app
// language's texts (they were only ever looked at in English).
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "OnboardingFlowSupport.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingQuestionViewController.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/StartViewController.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingDataMapper.hpp"

namespace {

using namespace onboardingtest;
using P = zova::OnboardingPage;

TEST(OnboardingPagesInJapanese, TheStartPageShowsTheJapaneseTexts) {
    // Set before the flow is started, so that the start page is created with Japanese already
    // chosen.
    zova::AppConfiguration::setLanguage(zova::Language::japanese);
    FlowRun run;
    run.debugFirstPage = P::start;
    run.start(std::nullopt, 6);
    // The cast gives null when another kind of page is on top, and the assertion after it then
    // ends the test before the labels are read.
    auto start = std::dynamic_pointer_cast<zova::StartViewController>(run.pager->viewControllers().back());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->welcomeLabel()->text(), zova::localized("login_firstscreen_title"));
    // The comparison above would also hold if the lookup fell back to English on both sides; this
    // one rules that out.
    EXPECT_NE(start->welcomeLabel()->text(), "Welcome to Zova");
    run.savePNG("onboarding-start-ja.png");
}

TEST(OnboardingPagesInJapanese, TheClassicQuestionPageShowsTheMappersJapaneseQuestion) {
    zova::AppConfiguration::setLanguage(zova::Language::japanese);
    shelltest::AppFixture app;
    ui::TouchDriver touch{app.window};
    zova::OnboardingDataMapper mapper;
    auto page = zova::OnboardingQuestionViewController::make();
    page->model = mapper.question(P::sleepIssues);
    // The tap below takes the first row, so there has to be at least one answer.
    ASSERT_TRUE(page->model && !page->model->answers.empty());
    app.show(page);
    page->pageDidAppear();
    touch.wait(5);
    EXPECT_EQ(page->questionLabel()->text(), page->model->question);
    const auto& row = page->answersViewController()->rows().front();
    // The touch driver is given window positions, while the row's bounds are in its own
    // coordinates.
    const auto frame = row->convert(row->bounds(), app.window.get());
    touch.tap({frame.midX(), frame.midY()});
    touch.wait(0.5);
    // ZOVA_HOME is the default folder for the picture, and ZOVA_SCREEN_PNG_DIR replaces it when
    // set.
    auto folder = std::filesystem::path(std::getenv("ZOVA_HOME"));
    if (const char* wanted = std::getenv("ZOVA_SCREEN_PNG_DIR")) folder = wanted;
    // Rendered half a second after the tap, so the picture shows the page as the answer leaves it,
    // not at rest.
    const auto png = app.window->renderedImage(3).pngData();
    ASSERT_TRUE(png.has_value());
    std::ofstream(folder / "onboarding-uikit-question-ja.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

}  // namespace
