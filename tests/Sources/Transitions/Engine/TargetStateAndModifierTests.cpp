/*
 * Folds hero modifiers into a HeroTargetState and checks the fields that come out, then does the
 * same from modifier text, and checks how cascade directions are named and how they order views.
 * Text goes through HeroModifier::parseList to a modifier list, the HeroTargetState constructor
 * applies that list, and the assertions read the result. Transforms are compared through near,
 * which allows for rounding. The recorded traces and the locale override are shared state: the
 * first is cleared before traces are counted, the second is set back to nullopt after use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "Core/Drawing/TimingCurve.hpp"
#include "EngineTestLog.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "foundation/Locale.hpp"
#include "ui/UIView.hpp"

using namespace zova;
using ui::CATransform3D;

namespace {

// Parses and folds in one step. A text that doesn't parse is reported as a non-fatal failure
// naming it, and the empty list put in its place lets the caller go on with a default state
// instead of reading an empty optional.
HeroTargetState stateOf(const std::string& text) {
    auto modifiers = HeroModifier::parseList(text);
    EXPECT_TRUE(modifiers.has_value()) << text;
    return HeroTargetState(modifiers.value_or(HeroModifiers{}));
}

// Reads both matrices as sixteen doubles in a row from m11 on, so it depends on the field order
// and element type of CATransform3D. The 1e-6 tolerance absorbs the rounding that chained
// multiplications leave behind.
bool near(const CATransform3D& a, const CATransform3D& b) {
    const double* pa = &a.m11;
    const double* pb = &b.m11;
    for (int i = 0; i < 16; ++i)
        if (std::abs(pa[i] - pb[i]) > 1e-6) return false;
    return true;
}

}  // namespace

TEST(HeroTargetState, EmptyStateChangesNothing) {
    HeroTargetState state(HeroModifiers{});
    EXPECT_FALSE(state.opacity || state.position || state.transform || state.duration || state.cascade);
    // The one flag here that is on by default, so a state without modifiers keeps the shadow.
    EXPECT_TRUE(state.displayShadow);
    EXPECT_EQ(state.delay, 0);
    EXPECT_FALSE(state.nonFade);
    EXPECT_FALSE(state.forceAnimate);
    EXPECT_FALSE(state.custom("x"));
    EXPECT_FALSE(state.customValues) << "reading a custom value must not create the dictionary";
    // Values are held as std::any, so a reader must cast to the very type that was stored;
    // any_cast<int> throws on anything else.
    state.setCustom("x", std::any(3));
    ASSERT_TRUE(state.custom("x"));
    EXPECT_EQ(std::any_cast<int>(*state.custom("x")), 3);
    // Setting nullopt removes the entry: the next read is empty again rather than an std::any
    // without a value.
    state.setCustom("x", std::nullopt);
    EXPECT_FALSE(state.custom("x"));
}

TEST(HeroTargetState, LastWriterWinsWhileTransformsAndListsAccumulate) {
    // Modifiers apply in list order and opacity is overwritten: fade writes 0, so a later
    // opacity(1) leaves 1, while the reverse order leaves 0.
    EXPECT_EQ(HeroTargetState({HeroModifier::fade(), HeroModifier::opacity(1)}).opacity, 1.f);
    EXPECT_EQ(HeroTargetState({HeroModifier::opacity(1), HeroModifier::fade()}).opacity, 0.f);

    // Transforms multiply instead of overwriting: 2 times 2 gives 4 on x and y, and z stays 1.
    auto scaled = HeroTargetState({HeroModifier::scale(2), HeroModifier::scale(2)}).transform;
    ASSERT_TRUE(scaled);
    EXPECT_TRUE(near(*scaled, ui::CATransform3DMakeScale(4, 4, 1)));

    auto perspective = HeroTargetState({HeroModifier::perspective(500)}).transform;
    CATransform3D expected;
    // A perspective of 500 becomes -1/500 = -0.002 in m34; the rest of the matrix stays identity.
    expected.m34 = -0.002;
    EXPECT_TRUE(near(*perspective, expected));
    auto scaledPerspective =
        HeroTargetState({HeroModifier::scale(0.75), HeroModifier::perspective(500)}).transform;
    // The scale leaves z at 1, so m34 stays -0.002 in full although x and y shrink to 0.75.
    expected = ui::CATransform3DMakeScale(0.75, 0.75, 1);
    expected.m34 = -0.002;
    EXPECT_TRUE(near(*scaledPerspective, expected));

    HeroTargetState begun({HeroModifier::beginWith({HeroModifier::fade()}),
                           HeroModifier::beginWith({HeroModifier::scale(2), HeroModifier::delay(1)})});
    ASSERT_TRUE(begun.beginState);
    // The second beginWith adds to the first: one modifier plus two makes three, with the first
    // list's fade still at index 0. Asserting the size first keeps the index below in range.
    ASSERT_EQ(begun.beginState->size(), 3u);
    EXPECT_EQ((*begun.beginState)[0], HeroModifier::fade());

    HeroTargetState durations({HeroModifier::durationMatchLongest()});
    // Infinity serves as a marker in this field, so code reading duration has to look for it
    // before calculating with the value.
    EXPECT_EQ(durations.duration, std::numeric_limits<double>::infinity());
}

TEST(HeroModifier, RotationsTurnAboutXThenYThenZ) {
    CATransform3D expected = ui::CATransform3DRotate(ui::CATransform3DIdentity, 0.3, 1, 0, 0);
    expected = ui::CATransform3DRotate(expected, 0.5, 0, 1, 0);
    expected = ui::CATransform3DRotate(expected, 0.7, 0, 0, 1);
    EXPECT_TRUE(near(*HeroTargetState({HeroModifier::rotate(0.3, 0.5, 0.7)}).transform, expected));
    CATransform3D zFirst = ui::CATransform3DRotate(ui::CATransform3DIdentity, 0.7, 0, 0, 1);
    zFirst = ui::CATransform3DRotate(zFirst, 0.5, 0, 1, 0);
    zFirst = ui::CATransform3DRotate(zFirst, 0.3, 1, 0, 0);
    // Guards the check above: with these angles the two orders differ by more than near tolerates,
    // so an implementation turning about z first could not slip through.
    EXPECT_FALSE(near(expected, zFirst));
    // A single angle turns about z, as a flat rotation does.
    EXPECT_TRUE(near(*HeroTargetState({HeroModifier::rotate(1)}).transform,
                     ui::CATransform3DMakeRotation(1, 0, 0, 1)));
}

TEST(HeroModifier, SharedCascadeEqualsItsFactoryDefaults) {
    auto shared = HeroTargetState({HeroModifier::cascade()}).cascade;
    // Pins what cascade() without arguments stands for: a step of 0.02, top to bottom, and false
    // for the last flag. Changing a default on one side alone breaks the equality.
    auto made =
        HeroTargetState({HeroModifier::cascade(0.02, CascadeDirection::topToBottom(), false)}).cascade;
    EXPECT_EQ(shared, made);
}

// One table row: a modifier text and a predicate over the state it folds into. std::function lets
// rows with different lambda types share one vector.
struct TextCase {
    const char* text;
    std::function<bool(const HeroTargetState&)> holds;
};

// Rows are parsed separately, so no state carries over between them. Besides plain values they pin
// what missing or unusable arguments do: bare opacity means 1, an unknown timing name leaves the
// curve empty, and "delay(x)" leaves the delay at 0.
TEST(HeroModifierText, EachNameFoldsIntoItsFields) {
    const std::vector<TextCase> cases{
        {"fade", [](const auto& s) { return s.opacity == 0.f; }},
        {"opacity(0.25)", [](const auto& s) { return s.opacity == 0.25f; }},
        {"opacity", [](const auto& s) { return s.opacity == 1.f; }},
        {"position(10, 20)",
         [](const auto& s) {
             return s.position == ui::CGPoint{10, 20};
         }},
        {"size(30)",
         [](const auto& s) {
             // The missing height becomes 0; the width isn't copied into it.
             return s.size == ui::CGSize{30, 0};
         }},
        {"scale(0.5)",
         [](const auto& s) { return near(*s.transform, ui::CATransform3DMakeScale(0.5, 0.5, 1)); }},
        {"scale(2, 3)",
         [](const auto& s) { return near(*s.transform, ui::CATransform3DMakeScale(2, 3, 1)); }},
        {"rotate(1)",
         [](const auto& s) { return near(*s.transform, ui::CATransform3DMakeRotation(1, 0, 0, 1)); }},
        {"translate(5, -6, 7)",
         [](const auto& s) { return near(*s.transform, ui::CATransform3DMakeTranslation(5, -6, 7)); }},
        {"overlay(0, 0.5, 0, 0.3)",
         [](const auto& s) {
             // The first three numbers are red, green and blue, and the fourth is the overlay's
             // own opacity, so the colour's alpha stays 1. 0.3f is not the same number as the
             // double 0.3, hence the float literal; 0.5 is exact in both.
             return s.overlay && s.overlay->opacity == ui::CGFloat(0.3f) && s.overlay->color.green == 0.5 &&
                    s.overlay->color.red == 0 && s.overlay->color.blue == 0 && s.overlay->color.alpha == 1;
         }},
        {"duration(0.5) delay(0.25)", [](const auto& s) { return s.duration == 0.5 && s.delay == 0.25; }},
        {"durationMatchLongest", [](const auto& s) { return std::isinf(*s.duration); }},
        {"spring",
         [](const auto& s) {
             // Without arguments both numbers come from the defaults, 250 and 30.
             return s.spring == HeroTargetState::Spring{250, 30};
         }},
        {"spring(100)",
         [](const auto& s) {
             // Defaults fill in per argument: 100 replaces the first and 30 remains for the
             // second.
             return s.spring == HeroTargetState::Spring{100, 30};
         }},
        {"timingFunction(0.1, 0.2, 0.3, 0.4)",
         [](const auto& s) {
             return *s.timingFunction == ui::CAMediaTimingFunction(0.1f, 0.2f, 0.3f, 0.4f);
         }},
        {"timingFunction(sharp)",
         [](const auto& s) { return s.timingFunction == TimingCurve::named("sharp"); }},
        {"timingFunction(easeOutBack)", [](const auto& s) { return !s.timingFunction; }},
        {"arc", [](const auto& s) { return s.arc == 1; }},
        {"cascade(0.1, bottomToTop, true)",
         [](const auto& s) {
             return s.cascade == HeroTargetState::Cascade{0.1f, CascadeDirection::bottomToTop(), true};
         }},
        {"cascade(0.1, radial, yes)",
         [](const auto& s) {
             // Unusable arguments fall back one by one: radial is no direction name in text, so
             // top to bottom is used, and yes is not true, so the flag is false, while 0.1 is
             // kept.
             return s.cascade == HeroTargetState::Cascade{0.1f, CascadeDirection::topToBottom(), false};
         }},
        {"source(card)", [](const auto& s) { return s.source == "card"; }},
        {"source", [](const auto& s) { return !s.source; }},
        {"ignoreSubviewModifiers(true)", [](const auto& s) { return s.ignoreSubviewModifiers == true; }},
        {"ignoreSubviewModifiers(1)", [](const auto& s) { return s.ignoreSubviewModifiers == false; }},
        {"zPosition(3) zPosition", [](const auto& s) { return s.zPosition == 3; }},
        {"useGlobalCoordinateSpace useNoSnapshot forceAnimate",
         [](const auto& s) {
             return s.coordinateSpace == HeroCoordinateSpace::global &&
                    s.snapshotType == HeroSnapshotType::noSnapshot && s.forceAnimate;
         }},
        {"duration delay(x)", [](const auto& s) { return !s.duration && s.delay == 0; }},
    };
    // The text printed on failure identifies the row, and EXPECT lets the remaining rows run.
    for (const auto& c : cases) EXPECT_TRUE(c.holds(stateOf(c.text))) << c.text;
}

TEST(HeroModifierText, UnknownNamesAreSkippedAndBadTextsRefusedWithATrace) {
    auto logs = enginetest::recordedLogs();
    // The recorder may still hold traces from earlier work, and the count below has to cover this
    // parse alone.
    logs->traces.clear();
    auto mixed = HeroModifier::parseList("fade wobble(3) scale(2)");
    ASSERT_TRUE(mixed);
    // The unknown name is dropped together with its argument, and its neighbours on both sides
    // survive.
    EXPECT_EQ(mixed->size(), 2u);
    ASSERT_EQ(logs->traces.size(), 1u);
    EXPECT_EQ(logs->traces[0], "wobble doesn't exist in HeroModifier");

    // Unlike an unknown name, these yield no list at all: an unclosed bracket, a stray one, an
    // operator that isn't accepted, 500 nested brackets, and a text five characters over
    // maxTextLength ("fade " plus that many spaces).
    const std::vector<std::string> refused{"scale(", "fade)", "scale(1 % 2)",
                                           std::string(500, '(') + "1" + std::string(500, ')'),
                                           "fade " + std::string(HeroModifier::maxTextLength, ' ')};
    for (const auto& text : refused) {
        logs->traces.clear();
        EXPECT_FALSE(HeroModifier::parseList(text)) << text.substr(0, 40);
        EXPECT_EQ(logs->traces.size(), 1u) << text.substr(0, 40);
    }
    // The traces are cleared on every turn, so back() belongs to the last entry of refused. The
    // overlong text must stay last for this to hold.
    EXPECT_TRUE(logs->traces.back().starts_with("A modifier text of"));
    logs->traces.clear();
    HeroModifier::parseList("scale(");
    EXPECT_TRUE(logs->traces.at(0).starts_with("failed to parse \"scale(\", error: ")) << logs->traces.at(0);
}

TEST(CascadeDirection, NamesFollowTheLocaleLanguage) {
    struct Case {
        const char* locale;
        CascadeDirection::Kind leading;
    };
    // "he" has no region, which shows that the language alone decides.
    for (auto [locale, leading] :
         {Case{"ar_EG", CascadeDirection::Kind::rightToLeft}, Case{"he", CascadeDirection::Kind::rightToLeft},
          Case{"de_DE", CascadeDirection::Kind::leftToRight}}) {
        // The override has to be in place before named is called, because leading and trailing are
        // turned into left or right from the current locale.
        foundation::Locale::setCurrentOverride(foundation::Locale(locale));
        EXPECT_EQ(CascadeDirection::named("leadingToTrailing")->kind(), leading) << locale;
        EXPECT_NE(CascadeDirection::named("trailingToLeading")->kind(), leading) << locale;
    }
    foundation::Locale::setCurrentOverride(std::nullopt);
    // A radial order needs a centre point, which a bare name can't carry, so only the factories
    // taking a point offer it. Names are also case-sensitive, as the last line shows.
    EXPECT_FALSE(CascadeDirection::named("radial"));
    EXPECT_FALSE(CascadeDirection::named("inverseRadial"));
    EXPECT_FALSE(CascadeDirection::named("TopToBottom"));
}

TEST(CascadeDirection, OrdersAreStableAndBreakTiesAsDocumented) {
    auto view = [](ui::CGRect frame) { return ui::UIView::make(frame); };
    auto a = view({0, 10, 10, 10}), b = view({50, 10, 10, 10}), c = view({20, 0, 10, 10});
    // c starts at y 0 and leads; a and b tie at y 10 and keep the order a, b.
    EXPECT_EQ(CascadeDirection::topToBottom().sorted({a, b, c}),
              (std::vector<std::shared_ptr<ui::UIView>>{c, a, b}));
    // Equal maximum y: the larger maximum x first.
    auto low1 = view({0, 50, 10, 10}), low2 = view({30, 50, 10, 10});
    // low1 and low2 both end at y 60, so their right edges, 10 and 40, decide; c ends at y 10 and
    // comes last.
    EXPECT_EQ(CascadeDirection::bottomToTop().sorted({low1, low2, c}),
              (std::vector<std::shared_ptr<ui::UIView>>{low2, low1, c}));
    // Right edges are 60 for b, 30 for c and 10 for a.
    EXPECT_EQ(CascadeDirection::rightToLeft().sorted({a, c, b}),
              (std::vector<std::shared_ptr<ui::UIView>>{b, c, a}));
    // (55, 15) is the centre of b: 50 + 5 and 10 + 5. Its distance is zero, so it comes first here
    // and last in the inverse order.
    auto radial = CascadeDirection::radial({55, 15}).sorted({a, b, c});
    EXPECT_EQ(radial.front(), b);
    EXPECT_EQ(CascadeDirection::inverseRadial({55, 15}).sorted({a, b, c}).back(), b);
}
