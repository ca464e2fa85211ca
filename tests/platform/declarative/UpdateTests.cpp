/*
 * Checks how a change reaches views that are already on screen: which views are kept, how often
 * bodies and layouts run, and which changes animate. Sample views with state publish bindings to
 * it from onAppear through shared pointers; a test hosts the view, writes through the binding,
 * runs the clock or a layout and inspects the result. Kept views are proved by comparing pointers
 * taken before the update with those found after it. Animation tests set the model values, which
 * hold the end at once, against the presentation values on their way there.
 */
#include <chrono>
#include <map>
#include <string>

#include "HostFixture.hpp"
#include "declarative/Color.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/Image.hpp"
#include "declarative/Layout.hpp"
#include "declarative/ObservedObject.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/State.hpp"
#include "declarative/Text.hpp"
#include "ui/UIImageView.hpp"

namespace {

using namespace declarative;
using namespace std::chrono_literals;
using declarativetest::HostFixture;

// Hands out a binding to its state when it appears, and counts its body evaluations.
template <class T>
struct Probe {
    // Shared so that every copy of the view, the test's own included, sees the same slot. The
    // optional is empty until the view appears, and dereferencing it before then is undefined.
    std::shared_ptr<std::optional<Binding<T>>> binding = std::make_shared<std::optional<Binding<T>>>();
    // Being behind a pointer, the count can be raised from a const body.
    std::shared_ptr<int> evaluations = std::make_shared<int>(0);
};

// Parent builds this as Counter{0, childProbe}, so the order of the two members matters.
struct Counter {
    State<int> count{0};
    Probe<int> probe;
    View body() const {
        ++*probe.evaluations;
        // The colour follows the parity, so going from 0 to 1 changes both the text and the colour
        // of one label in a single update.
        const auto colour = *count % 2 == 0 ? Color::red() : Color::blue();
        return VStack(8, {Text("Count " + std::to_string(*count)).foregroundColor(colour), Text("Fixed")})
            .onAppear([binding = probe.binding, state = count.binding()] { *binding = state; });
    }
};

using UpdateTest = HostFixture;

TEST_F(UpdateTest, AStateChangePatchesTheSameLabels) {
    Counter counter;
    auto root = host(counter);
    // The binding is dereferenced below without a check, so the test stops here if onAppear has
    // not filled it.
    ASSERT_TRUE(counter.probe.binding->has_value());
    auto label = this->label(root, "Count 0");
    auto fixed = this->label(root, "Fixed");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textColor(), ui::UIColor::systemRed());

    (*counter.probe.binding)->set(1);
    settle();
    EXPECT_EQ(label->text(), "Count 1");
    EXPECT_EQ(label->textColor(), ui::UIColor::systemBlue());
    EXPECT_EQ(this->label(root, "Count 1"), label);
    EXPECT_EQ(this->label(root, "Fixed"), fixed);
}

TEST_F(UpdateTest, ChangesInOneTurnMakeOneUpdateAndEqualValuesNone) {
    Counter counter;
    host(counter);
    // Hosting evaluates the body too, so the updates are counted from here.
    const int before = *counter.probe.evaluations;
    auto& binding = **counter.probe.binding;
    binding.set(1);
    binding.set(2);
    binding.set(3);
    settle();
    // Three writes before the clock runs are folded into one evaluation.
    EXPECT_EQ(*counter.probe.evaluations, before + 1);
    // The state already holds 3, so this write must not lead to another evaluation.
    binding.set(3);
    settle();
    EXPECT_EQ(*counter.probe.evaluations, before + 1);
}

// A row whose count changes beside a line in a faded dynamic colour with a symbol: what the
// update hands the line again is equal to what it has, so its views are not drawn again.
struct CountBesideFadedLine {
    State<int> count{0};
    Probe<int> probe;
    View body() const {
        // Built afresh in each evaluation, so the update can find the colour unchanged only by
        // comparing values.
        const auto faded = Color::primary().opacity(0.5);
        return VStack(8, {Text("Count " + std::to_string(*count)),
                          HStack(6, {Image::system("play.fill"), Text("Faded")}).foregroundColor(faded)})
            .onAppear([binding = probe.binding, state = count.binding()] { *binding = state; });
    }
};

TEST_F(UpdateTest, AnUpdateLeavesAFadedDynamicColourAndASymbolAsTheyWere) {
    CountBesideFadedLine line;
    auto root = host(line);
    auto faded = label(root, "Faded");
    const auto symbols = find<ui::UIImageView>(root);
    ASSERT_NE(faded, nullptr);
    ASSERT_EQ(symbols.size(), 1u);
    const auto colour = faded->textColor();
    const auto image = symbols.front()->image();
    const auto tint = symbols.front()->tintColor();
    ASSERT_TRUE(colour.isDynamic());
    // Clears any drawing still due from the first display, so a layer that needs display further
    // down was marked by the update. The casts give the list a single element type.
    for (const auto& view :
         {std::static_pointer_cast<ui::UIView>(faded), std::static_pointer_cast<ui::UIView>(symbols.front())})
        view->layer()->displayIfNeeded();

    (*line.probe.binding)->set(1);
    settle();
    // Proves that the update was applied; without it the checks below would also pass if nothing
    // had happened.
    ASSERT_NE(label(root, "Count 1"), nullptr);
    EXPECT_EQ(faded->textColor(), colour);
    EXPECT_EQ(symbols.front()->image(), image);
    EXPECT_EQ(symbols.front()->tintColor(), tint);
    EXPECT_FALSE(faded->layer()->needsDisplay());
    EXPECT_FALSE(symbols.front()->layer()->needsDisplay());
}

// The state of a view is kept per place: a new description of the parent keeps it.
struct Parent {
    State<bool> flag{false};
    Probe<bool> parentProbe;
    Probe<int> childProbe;
    // Each evaluation makes a new Counter with a count of 0. That 0 is merely an initial value:
    // the child keeps the state it holds while it stays at the same place in the stack.
    View body() const {
        return VStack({Text(*flag ? "on" : "off"), Counter{0, childProbe}})
            .onAppear([binding = parentProbe.binding, state = flag.binding()] { *binding = state; });
    }
};

TEST_F(UpdateTest, ChildStateSurvivesTheParentsUpdate) {
    Parent parent;
    auto root = host(parent);
    (*parent.childProbe.binding)->set(5);
    settle();
    (*parent.parentProbe.binding)->set(true);
    settle();
    EXPECT_NE(label(root, "on"), nullptr);
    // This label would read "Count 0" if the parent's new description had reset the child's state.
    EXPECT_NE(label(root, "Count 5"), nullptr);
}

TEST_F(UpdateTest, WithAnimationInterpolatesThePatchedProperties) {
    struct Fading {
        State<bool> faded{false};
        Probe<bool> probe;
        // The order of the modifiers fixes the nesting that the test walks up: the label, then the
        // opacity's view, then the frame's.
        View body() const {
            return Text("Fade")
                .opacity(*faded ? 0 : 1)
                .frame(*faded ? 200 : 100, 40)
                .onAppear([binding = probe.binding, state = faded.binding()] { *binding = state; });
        }
    } fading;
    auto root = host(fading);
    auto label = this->label(root, "Fade");
    auto wrapper = label->superview();  // the opacity's view, inside the frame's
    auto frame = wrapper->superview();
    ASSERT_NE(frame, nullptr);
    ASSERT_DOUBLE_EQ(wrapper->alpha(), 1);

    withAnimation(Animation::linear(1), [&] { (*fading.probe.binding)->set(true); });
    // Lets the pending update be applied without moving the clock, so the animation is still at
    // its start.
    time.run(0ms);
    EXPECT_DOUBLE_EQ(wrapper->alpha(), 0);  // the model value at once
    time.run(500ms);
    const auto midway = wrapper->layer()->presentation();
    EXPECT_NEAR(midway->opacity(), 0.5, 0.05);
    // Half of a linear second takes the width from 100 to 150 on its way to 200.
    EXPECT_NEAR(frame->layer()->presentation()->bounds().size.width, 150, 5);
    // Brings the total to 1.1 s, past the end of the animation.
    time.run(600ms);
    EXPECT_NEAR(wrapper->layer()->presentation()->opacity(), 0, 1e-6);
}

// Measuring the host (as the layout solver does before the host has its frame) applies a
// pending update without placing its views; the host's next layout places them, animated as
// the update asked.
TEST_F(UpdateTest, AnUpdateAppliedByAMeasurementIsPlacedByTheNextLayoutWithItsAnimation) {
    struct Growing {
        State<bool> grown{false};
        Probe<bool> probe;
        View body() const {
            return Text("Grow")
                .frame(*grown ? 200 : 100, 40)
                .onAppear([binding = probe.binding, state = grown.binding()] { *binding = state; });
        }
    } growing;
    auto root = host(growing);
    auto frame = label(root, "Grow")->superview();
    ASSERT_NE(frame, nullptr);
    ASSERT_DOUBLE_EQ(frame->bounds().size.width, 100);

    withAnimation(Animation::linear(1), [&] { (*growing.probe.binding)->set(true); });
    // A width of 200 instead of 100 shows that the measurement already used the changed state.
    EXPECT_EQ(root->sizeThatFits({390, 844}), (CGSize{200, 40}));
    EXPECT_DOUBLE_EQ(frame->bounds().size.width, 100) << "measuring places nothing";
    // This call is outside withAnimation, so the animation must have been kept with the update for
    // the width to move gradually below.
    root->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(frame->bounds().size.width, 200);
    time.run(500ms);
    EXPECT_NEAR(frame->layer()->presentation()->bounds().size.width, 150, 5);
    time.run(600ms);
    EXPECT_NEAR(frame->layer()->presentation()->bounds().size.width, 200, 1e-6);
}

// Places its only child at the top left and counts its placements.
class CountingLayout final : public Layout {
public:
    explicit CountingLayout(std::shared_ptr<int> placements) : placements_(std::move(placements)) {}
    CGSize sizeThatFits(ProposedViewSize proposal, const LayoutSubviews& subviews) const override {
        // front() on an empty list would be undefined, hence the zero size for no subviews.
        return subviews.empty() ? CGSize{0, 0} : subviews.front().sizeThatFits(proposal);
    }
    void placeSubviews(const CGRect& bounds, ProposedViewSize,
                       const LayoutSubviews& subviews) const override {
        ++*placements_;
        // Subviews share one origin, so more than one would overlap.
        for (const auto& subview : subviews) subview.place(bounds.origin, UnitPoint::topLeading(), {});
    }

private:
    // Each evaluation of the body in the test below makes a new layout object, so the count is
    // held outside it, where it carries on from one object to the next.
    std::shared_ptr<int> placements_;
};

TEST_F(UpdateTest, AStateChangeLaysTheTreeOutOnceInItsTurn) {
    struct Counted {
        State<int> count{0};
        Probe<int> probe;
        std::shared_ptr<int> placements = std::make_shared<int>(0);
        View body() const {
            return LayoutView(std::make_shared<CountingLayout>(placements),
                              {Text("Count " + std::to_string(*count))})
                .onAppear([binding = probe.binding, state = count.binding()] { *binding = state; });
        }
    } counted;
    auto root = host(counted);
    // Placements made while hosting are left out by measuring the update as a difference from
    // here.
    const int before = *counted.placements;
    (*counted.probe.binding)->set(1);
    settle();
    EXPECT_NE(label(root, "Count 1"), nullptr);
    // Two would mean a second layout pass for the same change, and none that the new text was
    // never placed.
    EXPECT_EQ(*counted.placements - before, 1);
}

TEST_F(UpdateTest, AnimationModifierAnimatesOnlyWhenItsValueChanges) {
    struct Moving {
        State<int> step{0};
        State<int> other{0};
        Probe<int> probe;
        Probe<int> otherProbe;
        // The step moves the text in x and is the value the animation is tied to; other moves it
        // in y and is not, so the two kinds of change can be told apart by axis.
        View body() const {
            return Text("Move")
                .offset(CGFloat(*step) * 100, CGFloat(*other) * 10)
                .animation(Animation::linear(1), *step)
                .onAppear([binding = probe.binding, otherBinding = otherProbe.binding, state = step.binding(),
                           otherState = other.binding()] {
                    *binding = state;
                    *otherBinding = otherState;
                });
        }
    } moving;
    auto root = host(moving);
    auto label = this->label(root, "Move");
    (*moving.otherProbe.binding)->set(1);
    time.run(100ms);
    // The shown position equals the model after 100 ms, so the change was not animated. A
    // one-second move of 10 points would still be about 9 short here.
    EXPECT_DOUBLE_EQ(label->layer()->presentation()->position().y - label->layer()->position().y, 0);

    // Read before the change: a step of 1 moves x by 100, so half a second later the text should
    // have gone about 50 from here.
    const CGFloat start = label->layer()->position().x;
    (*moving.probe.binding)->set(1);
    time.run(500ms);
    EXPECT_NEAR(label->layer()->presentation()->position().x - start, 50, 5);
}

// ForEach keeps each item's element (and so its views and state) by id.
struct Row {
    std::string name;
    State<int> taps{0};
    std::shared_ptr<std::map<std::string, Binding<int>>> bindings;
    View body() const {
        return Text(name + " " + std::to_string(*taps))
            .onAppear([bindings = bindings, name = name, state = taps.binding()] {
                // A view that appears later under the same name replaces the earlier binding, so a
                // lookup gives the state of the latest one to appear.
                bindings->insert_or_assign(name, state);
            });
    }
};

struct Rows {
    std::vector<std::string> names;
    std::shared_ptr<std::map<std::string, Binding<int>>> bindings;
    View body() const {
        // Items are identified by their own text, so the names in one list have to be unique.
        return VStack({ForEach(
            names, [](const std::string& n) { return n; },
            [this](const std::string& n) {
                // The 0 counts for a row whose id is new; a kept row goes on with the taps it has.
                return Row{n, 0, bindings};
            })});
    }
};

TEST_F(UpdateTest, ForEachKeepsTheIdentityOfTheOthersOnInsertAndRemove) {
    auto bindings = std::make_shared<std::map<std::string, Binding<int>>>();
    auto root = host(Rows{{"a", "b", "c"}, bindings});
    // at() throws if the row never appeared and so never stored its binding.
    bindings->at("b").set(7);
    bindings->at("c").set(9);
    settle();
    auto b = label(root, "b 7");
    auto c = label(root, "c 9");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);

    root->setRootView(Rows{{"new", "b", "c"}, bindings});  // "a" goes, "new" comes first
    settle();
    EXPECT_EQ(label(root, "b 7"), b);
    EXPECT_EQ(label(root, "c 9"), c);
    // The new row takes the index that "a" had, so matching by position would have reused the
    // element of "a"; by id it starts afresh at 0.
    EXPECT_NE(label(root, "new 0"), nullptr);
    EXPECT_EQ(label(root, "a 0"), nullptr);
    // Order on screen follows the data.
    EXPECT_LT(frameInWindow(label(root, "new 0")).minY(), frameInWindow(b).minY());
    EXPECT_LT(frameInWindow(b).minY(), frameInWindow(c).minY());

    // Here "c" moves from index 2 to 0, so its label can be the same object only if it was matched
    // by id.
    root->setRootView(Rows{{"c", "b"}, bindings});
    settle();
    EXPECT_EQ(label(root, "c 9"), c);
    EXPECT_LT(frameInWindow(c).minY(), frameInWindow(b).minY());
}

TEST_F(UpdateTest, AnAnimatedInsertMovesTheOthersAndShowsTheNewOneInPlace) {
    auto bindings = std::make_shared<std::map<std::string, Binding<int>>>();
    auto root = host(Rows{{"b"}, bindings});
    auto b = label(root, "b 0");
    const CGFloat before = b->layer()->position().y;  // within the stack
    // Replacing the root view inside the closure ties the resulting update to the animation, as a
    // state write does in the tests above.
    withAnimation(Animation::linear(1), [&] { root->setRootView(Rows{{"a", "b"}, bindings}); });
    time.run(std::chrono::milliseconds(500));
    auto a = label(root, "a 0");
    ASSERT_NE(a, nullptr);
    // The new row is where it belongs at once; the old one is on its way down.
    EXPECT_EQ(a->layer()->presentation()->position(), a->layer()->position());
    const CGFloat after = b->layer()->position().y;
    const CGFloat shown = b->layer()->presentation()->position().y;
    EXPECT_GT(after, before);
    // Halfway through a linear second the shown position is the mean of the old and the new one.
    EXPECT_NEAR(shown, (before + after) / 2, 2);
}

TEST_F(UpdateTest, ADifferentIdMakesAFreshView) {
    auto bindings = std::make_shared<std::map<std::string, Binding<int>>>();
    auto root = host(View(Row{"x", 0, bindings}).id(1));
    bindings->at("x").set(4);
    settle();
    ASSERT_NE(label(root, "x 4"), nullptr);
    // The id is unchanged, so the held count of 4 wins over the new Row's initial 0.
    root->setRootView(View(Row{"x", 0, bindings}).id(1));
    settle();
    EXPECT_NE(label(root, "x 4"), nullptr);
    // Another id at the same place counts as another view, so the Row starts again from its
    // initial 0.
    root->setRootView(View(Row{"x", 0, bindings}).id(2));
    settle();
    EXPECT_NE(label(root, "x 0"), nullptr);
}

// An observable model: a change of a property the body read updates the view.
class Model final : public reactive::ObservableObject {
public:
    // Constructed with a reference to the model that owns it, through which a change can reach the
    // views observing that model.
    reactive::Published<std::string> title{*this, std::string("first")};
};

struct ModelView {
    ObservedObject<Model> model;
    View body() const { return Text(model->title.get()); }
};

TEST_F(UpdateTest, AnObservedObjectsChangeUpdatesTheView) {
    auto model = std::make_shared<Model>();
    auto root = host(ModelView{ObservedObject<Model>(model)});
    auto label = this->label(root, "first");
    ASSERT_NE(label, nullptr);
    // The model is changed directly, with no binding involved; the test and the view share the one
    // object.
    model->title.set("second");
    settle();
    EXPECT_EQ(label->text(), "second");
}

}  // namespace
