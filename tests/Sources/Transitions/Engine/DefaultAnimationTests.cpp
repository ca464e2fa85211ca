/*
 * Checks default animation types from text to movement: parsing and labels, then the target states
 * a type leaves on both screens, then the per-controller settings that choose a type. Pipeline
 * builds the screens, and its record hook copies the states out while the coordinator is still
 * preparing. Most transitions go through run; the dismissal and tab cases ask the coordinator for
 * an animation controller, set its remaining fields by hand and call start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestLog.hpp"
#include "PipelineFixture.hpp"
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "foundation/Locale.hpp"
#include "ui/UITabBarController.hpp"

using namespace zova;
using enginetest::Pipeline;
using enginetest::RecordingPlugin;
using Type = HeroDefaultAnimationType;
using Direction = Type::Direction;

namespace {

// Keeps the first type of the list. A failed parse and an empty list both become nullopt.
std::optional<Type> typeOf(const std::string& text) {
    auto types = Type::parseList(text);
    if (!types || types->empty()) return std::nullopt;
    return types->front();
}

// The state must hold a transform, as the optional is dereferenced here; m41 and m42 are its x and
// y shifts.
ui::CGPoint translation(const HeroTargetState& state) { return {state.transform->m41, state.transform->m42}; }

}  // namespace

TEST(HeroDefaultAnimationType, TextFormsAndLabels) {
    struct Case {
        const char* text;
        const char* label;  // null: the text names no type
    };
    // These cover the edges of the syntax: slide(down, up) keeps its first direction, push needs a
    // known direction, selectBy needs two types, and names are case-sensitive, so Fade is no type.
    for (auto [text, label] :
         {Case{"push(left)", ".push(.left)"}, Case{"zoomOut", ".zoomOut"}, Case{"auto", ".auto"},
          Case{"selectBy(push(left), pull(right))", ".selectBy(.push(.left),.pull(.right))"},
          Case{"slide(down, up)", ".slide(.down)"}, Case{"push", nullptr}, Case{"push(sideways)", nullptr},
          Case{"selectBy(fade)", nullptr}, Case{"Fade", nullptr}}) {
        auto type = typeOf(text);
        ASSERT_EQ(type.has_value(), label != nullptr) << text;
        if (label) {
            EXPECT_EQ(type->label(), label) << text;
        }
    }
    // Reversing a push left adds a pull right as the second half, so a dismissal retraces the
    // presentation. Fade is its own opposite and therefore appears twice.
    EXPECT_EQ(Type::autoReverse(Type::push(Direction::left)),
              Type::selectBy(Type::push(Direction::left), Type::pull(Direction::right)));
    EXPECT_EQ(Type::autoReverse(Type::fade()), Type::selectBy(Type::fade(), Type::fade()));
    EXPECT_EQ(Type::autoReverse(Type::zoom()), Type::selectBy(Type::zoom(), Type::zoomOut()));
    EXPECT_EQ(Type::cover(Direction::up).opposite(), Type::uncover(Direction::down));
}

TEST(DefaultAnimationPreprocessor, AnAutomaticPresentationFadesTheScreenIn) {
    // At alpha 1.0 the from-view gets no opacity; at 0.99 its background is no longer opaque and
    // it gets one too.
    for (double backgroundAlpha : {1.0, 0.99}) {
        Pipeline p;
        p.coordinator->defaultAnimation = Type::automatic();
        p.from->view()->setBackgroundColor(ui::UIColor(1, 1, 1, backgroundAlpha));
        p.run({p.to->view(), p.from->view()});
        const auto& to = p.state(p.to->view());
        EXPECT_EQ(to.opacity, 0.f);
        EXPECT_TRUE(std::isinf(*to.duration));
        EXPECT_FALSE(to.timingFunction) << "the to-view's state is exactly a fade matching the longest";
        const auto& from = p.state(p.from->view());
        EXPECT_EQ(from.opacity.has_value(), backgroundAlpha < 1) << backgroundAlpha;
        EXPECT_TRUE(std::isinf(*from.duration));
    }
}

TEST(DefaultAnimationPreprocessor, AnAutomaticAnimationGivesWayToAnAnimatorOfARootView) {
    Pipeline p;
    p.coordinator->defaultAnimation = Type::automatic();
    zova::hero(*p.to->view()).setModifiers(HeroModifiers{HeroModifier::scale(0.5)});
    p.run({p.to->view(), p.from->view()});
    EXPECT_FALSE(p.state(p.to->view()).duration) << "the root's own state is untouched";
    // Read from the map directly, because state() would dereference the empty optional.
    EXPECT_FALSE(p.states.at(p.from->view().get()));
}

TEST(DefaultAnimationPreprocessor, PushesTranslateByTheContainerAndAThirdOfIt) {
    struct Case {
        Direction direction;
        ui::CGPoint to, from;
    };
    // The container is 400 × 800. A left push starts the to-view a full width away at x = 400 and
    // moves the from-view a third the other way, to -400 / 3 ≈ -133.3. A downward push uses the
    // height with the signs flipped: -800 and 800 / 3 ≈ 266.7.
    for (auto [direction, to, from] : {Case{Direction::left, {400, 0}, {-400.0 / 3, 0}},
                                       Case{Direction::down, {0, -800}, {0, 800.0 / 3}}}) {
        Pipeline p;
        p.coordinator->defaultAnimation = Type::push(direction);
        p.run({p.to->view(), p.from->view()});
        EXPECT_NEAR(translation(p.state(p.to->view())).x, to.x, 1e-9);
        EXPECT_NEAR(translation(p.state(p.to->view())).y, to.y, 1e-9);
        EXPECT_NEAR(translation(p.state(p.from->view())).x, from.x, 1e-9);
        EXPECT_NEAR(translation(p.state(p.from->view())).y, from.y, 1e-9);
        EXPECT_EQ(p.state(p.to->view()).beginState->size(), 5u) << "it starts with a shadow";
        EXPECT_EQ(p.state(p.from->view()).overlay->opacity, 0.1);
        EXPECT_EQ(p.state(p.to->view()).duration, 0.35);
        EXPECT_FALSE(p.insertToViewFirst);
    }
}

TEST(DefaultAnimationPreprocessor, AChoiceByDirectionAndTheModalTypePlayTheirSide) {
    Pipeline p;
    // The choice sits on the leaving controller while the coordinator stays automatic, so the
    // result shows that the controller's own type is used. A dismissal takes the second half, the
    // pull right.
    zova::hero(*p.from).setModalAnimationType(
        Type::selectBy(Type::push(Direction::left), Type::pull(Direction::right)));
    p.coordinator->defaultAnimation = Type::automatic();
    // A dismissal of `from`, as the platform announces it.
    ASSERT_TRUE(p.coordinator->animationControllerForDismissed(p.from));
    p.coordinator->toViewController = p.to;
    p.coordinator->transitionContainer = p.host;
    // The hook must be in place before start, which triggers it. It copies the flag and the state
    // itself, since run would begin a transition of its own.
    RecordingPlugin::record().duringProcess = [&p](HeroTransition& hero) {
        p.insertToViewFirst = hero.context()->insertToViewFirst;
        p.states[p.from->view().get()] = (*hero.context())[p.from->view()];
    };
    p.coordinator->start();
    EXPECT_TRUE(p.insertToViewFirst) << "a pull lays the leaving screen on top";
    EXPECT_NEAR(translation(p.state(p.from->view())).x, 400, 1e-9);
    p.coordinator->finish(HeroTransition::Animation::immediate);
}

TEST(DefaultAnimationPreprocessor, TabSwitchesSlideTheWayTheLanguageReads) {
    for (const char* language : {"ar", "en"}) {
        foundation::Locale::setCurrentOverride(foundation::Locale(language));
        Pipeline p;
        p.coordinator->defaultAnimation = Type::automatic();
        p.coordinator->defaultAnimationDirectionStrategy = Type::Strategy::userInterface;
        auto tabs = std::make_shared<ui::UITabBarController>();
        // The order matters: going from the first tab to the second enters from the right, at 400,
        // in English and from the left, at -400, in Arabic.
        tabs->setViewControllers({p.from, p.to});
        ASSERT_TRUE(p.coordinator->animationController(*tabs, *p.from, *p.to));
        p.coordinator->transitionContainer = p.host;
        RecordingPlugin::record().duringProcess = [&p](HeroTransition& hero) {
            p.states[p.to->view().get()] = (*hero.context())[p.to->view()];
        };
        p.coordinator->start();
        const double expected = std::string(language) == "ar" ? -400 : 400;
        EXPECT_NEAR(translation(p.state(p.to->view())).x, expected, 1e-9) << language;
        p.coordinator->finish(HeroTransition::Animation::immediate);
    }
    // The override outlives the loop with its last language, so it is cleared for the tests that
    // follow.
    foundation::Locale::setCurrentOverride(std::nullopt);
}

TEST(HeroViewControllerConfig, TypesReadAsLabelsAndTextsKeepTheirLastValidType) {
    auto controller = ui::UIViewController::make();
    auto& config = zova::hero(*controller).viewControllerConfig();
    EXPECT_EQ(&config, &zova::hero(*controller).viewControllerConfig()) << "made once";
    EXPECT_EQ(zova::hero(*controller).modalAnimationTypeString(), ".auto");
    auto logs = enginetest::recordedLogs();
    struct Case {
        std::optional<std::string_view> text;
        Type expected;
    };
    // The cases run in turn on one controller. The last valid name in a text wins, so push(left)
    // zoom gives zoom; with no valid name or no text the result is automatic.
    for (const auto& [text, expected] :
         {Case{"push(left) zoom", Type::zoom()}, Case{std::nullopt, Type::automatic()},
          Case{"scale(", Type::automatic()}, Case{"wobble", Type::automatic()},
          Case{"wobble cover(up)", Type::cover(Direction::up)}}) {
        // Clearing per round leaves the final case's traces alone for the check after the loop:
        // one unknown name, one message.
        logs->traces.clear();
        zova::hero(*controller).setModalAnimationTypeString(text);
        EXPECT_EQ(zova::hero(*controller).modalAnimationType(), expected) << text.value_or("none");
    }
    EXPECT_EQ(logs->traces, std::vector<std::string>{"wobble doesn't exist in HeroDefaultAnimationType"});

    auto tabs = std::make_shared<ui::UITabBarController>();
    zova::hero(*tabs).setTabBarAnimationTypeString("slide(right)");
    EXPECT_EQ(zova::hero(*tabs).tabBarAnimationTypeString(), ".slide(.right)");
    EXPECT_EQ(zova::hero(*tabs).modalAnimationType(), Type::automatic()) << "each setting keeps to its field";
}

TEST(HeroViewControllerConfig, EnablingInstallsTheSharedCoordinatorUnlessOneIsThere) {
    auto controller = ui::UIViewController::make();
    auto other = std::make_shared<ui::UIViewControllerTransitioningDelegate>();
    // The delegate is held weakly, so the locals other and own must stay alive while the
    // controller should see them.
    controller->transitioningDelegate = other;
    EXPECT_FALSE(zova::hero(*controller).isEnabled());
    // A delegate that is no HeroTransition is replaced, and disabling clears the field rather than
    // restoring the earlier delegate.
    zova::hero(*controller).setIsEnabled(true);
    EXPECT_EQ(controller->transitioningDelegate.lock(), Hero::shared());
    zova::hero(*controller).setIsEnabled(false);
    EXPECT_FALSE(controller->transitioningDelegate.lock());

    auto own = HeroTransition::make();
    controller->transitioningDelegate = own;
    zova::hero(*controller).setIsEnabled(true);
    EXPECT_EQ(controller->transitioningDelegate.lock(), own);
}
