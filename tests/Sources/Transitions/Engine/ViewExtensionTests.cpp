/*
 * Sets hero values on views and reads them back, to show that they belong to the view and end with
 * it. The tests call hero again for each access, so a value kept only in the wrapper would be lost
 * between calls. Modifier text ends up in the same list that modifiers returns.
 */
#include <gtest/gtest.h>

#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"
#include "ui/UIView.hpp"

using namespace zova;

TEST(HeroViewExtension, AFreshViewTakesPartWithNoIdOrModifiers) {
    auto view = ui::UIView::make();
    EXPECT_FALSE(hero(*view).id());
    // isEnabled returns a callable, so the second pair of brackets runs it.
    EXPECT_TRUE(hero(*view).isEnabled()());
    EXPECT_TRUE(hero(*view).isEnabledForSubviews());
    EXPECT_FALSE(hero(*view).modifiers());
    EXPECT_FALSE(hero(*view).storedAlpha());
}

TEST(HeroViewExtension, StateLivesOnTheViewNotTheWrapper) {
    auto view = ui::UIView::make();
    auto other = ui::UIView::make();
    hero(*view).setID("card");
    hero(*view).setIsEnabledForSubviews(false);
    bool enabled = true;
    hero(*view).setIsEnabled([&enabled] { return enabled; });
    EXPECT_EQ(hero(*view).id(), "card");
    EXPECT_FALSE(hero(*view).isEnabledForSubviews());
    enabled = false;
    EXPECT_FALSE(hero(*view).isEnabled()()) << "the test is asked when read, not when set";
    EXPECT_FALSE(hero(*other).id());
    hero(*view).setID(std::nullopt);
    EXPECT_FALSE(hero(*view).id());
}

TEST(HeroViewExtension, ADeadViewLeavesNothingForANewOne) {
    {
        auto doomed = ui::UIView::make();
        hero(*doomed).setID("gone");
        hero(*doomed).setModifiers(HeroModifiers{HeroModifier::fade()});
    }
    // New views may take the dead one's address; none of them may inherit its values.
    std::vector<std::shared_ptr<ui::UIView>> views;
    // The views are kept alive in the vector, so they occupy different addresses and one is
    // likelier to land on the freed one.
    for (int i = 0; i < 200; ++i) {
        views.push_back(ui::UIView::make());
        EXPECT_FALSE(hero(*views.back()).id());
        EXPECT_FALSE(hero(*views.back()).modifiers());
    }
}

TEST(HeroViewExtension, ModifierStringKeepsKnownNamesAndClearsOnBadText) {
    auto view = ui::UIView::make();
    hero(*view).setModifierString("fade sparkle scale(0.5)");
    ASSERT_TRUE(hero(*view).modifiers());
    EXPECT_EQ(hero(*view).modifiers()->size(), 2u);
    // Bad text clears the list set before instead of leaving it in force.
    hero(*view).setModifierString("scale(0.5");
    EXPECT_FALSE(hero(*view).modifiers());
    // Sets a list again, so that nullopt has something to clear.
    hero(*view).setModifierString("fade");
    hero(*view).setModifierString(std::nullopt);
    EXPECT_FALSE(hero(*view).modifiers());
}
