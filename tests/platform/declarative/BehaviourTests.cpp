/*
 * Tests here host small views in the fixture's window and check what reaches the outside: action
 * order, touch routing, inherited values, model updates and laid-out sizes. Where a test changes
 * something, it does so by a touch, a binding, a model write or a new root view, and then settles
 * before it reads labels or records. Views are passed to host by value, so they carry shared
 * pointers: the hosted copy and the test then write and read one record. Bindings get out of a
 * view through an onAppear action, so a test can use them once host has returned, not before.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hpp"
#include "declarative/Color.hpp"
#include "declarative/EnvironmentValues.hpp"
#include "declarative/GeometryReader.hpp"
#include "declarative/ObservedObject.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/State.hpp"
#include "declarative/Text.hpp"
#include "declarative/UIViewRepresentable.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "ui/TouchDriver.hpp"

namespace {

using namespace declarative;
using namespace std::chrono_literals;
using declarativetest::HostFixture;

using Journal = std::shared_ptr<std::vector<std::string>>;

// The journal is filled by actions and compared whole at the end of a test. GoogleTest builds a
// fresh fixture for each test, so it starts empty every time.
struct BehaviourTest : HostFixture {
    ui::TouchDriver driver{window};
    Journal journal = std::make_shared<std::vector<std::string>>();
    // Gives a point in window coordinates, because the frame is converted first. A view at (20,
    // 100) sized 100 by 44 gives (70, 122).
    static CGPoint centre(const std::shared_ptr<ui::UIView>& view) {
        const auto frame = frameInWindow(view);
        return {frame.midX(), frame.midY()};
    }
};

// An aggregate that the test fills by position as {0, true, journal}, so the order of the first
// three fields matters. The two probes keep their default initialisers.
struct Lifecycle {
    State<int> value{0};
    State<bool> shown{true};
    Journal journal;
    // Empty until the stack appears. The pointer is shared so that the optional filled by the
    // hosted copy is the one the test dereferences.
    std::shared_ptr<std::optional<Binding<int>>> valueProbe = std::make_shared<std::optional<Binding<int>>>();
    std::shared_ptr<std::optional<Binding<bool>>> shownProbe =
        std::make_shared<std::optional<Binding<bool>>>();
    View body() const {
        // Both branches yield a value for the same slot of the stack. Setting shown to false swaps
        // the text for an empty view, and that removal is what journals "disappear".
        auto detail = *shown ? Text("Detail")
                                   .onAppear([journal = journal] { journal->push_back("appear"); })
                                   .onDisappear([journal = journal] { journal->push_back("disappear"); })
                             : EmptyView();
        // The change action sits on the stack, which stays while the detail comes and goes, so
        // hiding the detail does not disturb it.
        return VStack({Text(std::to_string(*value)), detail})
            .onChange(*value,
                      std::function<void(const int&, const int&)>([journal = journal](const int& old,
                                                                                      const int& now) {
                          journal->push_back("change " + std::to_string(old) + "->" + std::to_string(now));
                      }))
            .onAppear(
                [valueProbe = valueProbe, shownProbe = shownProbe, v = value.binding(), s = shown.binding()] {
                    *valueProbe = v;
                    *shownProbe = s;
                });
    }
};

// Checks the number of calls as well as their order: one write that changes the value, one that
// repeats it, then one that hides the detail.
TEST_F(BehaviourTest, AppearChangeAndDisappearActionsRunOnceEach) {
    Lifecycle lifecycle{0, true, journal};
    host(lifecycle);
    EXPECT_EQ(*journal, (std::vector<std::string>{"appear"}));
    (*lifecycle.valueProbe)->set(2);
    settle();
    (*lifecycle.valueProbe)->set(2);
    // This second write of 2 leaves the value as it was, so no "change 2->2" may show up below.
    settle();
    (*lifecycle.shownProbe)->set(false);
    settle();
    // The starting value 0 is not reported as a change; the first entry from onChange already has
    // 0 as its old value.
    EXPECT_EQ(*journal, (std::vector<std::string>{"appear", "change 0->2", "disappear"}));
}

// A tap gesture reports once, while a press gesture reports the start and then the release, with a
// flag for where the finger was lifted.
TEST_F(BehaviourTest, TapAndPressGesturesReachTheirActions) {
    auto root = host(VStack(
        40, {Text("Tap").frame(100, 44).onTapGesture([journal = journal] { journal->push_back("tap"); }),
             Text("Hold").frame(100, 44).onPressGesture([journal = journal] { journal->push_back("press"); },
                                                        [journal = journal](bool inside) {
                                                            journal->push_back(inside ? "release inside"
                                                                                      : "release outside");
                                                        })}));
    driver.tap(centre(label(root, "Tap")));
    const auto hold = centre(label(root, "Hold"));
    // A plain tap on the press gesture gives a full pair: "press", then "release inside".
    driver.tap(hold);
    const auto finger = driver.down(hold);
    driver.wait(0.1);
    // The row is 44 high and the finger starts at its middle, so 5 points down is still inside and
    // must add no entry.
    driver.move(finger, {hold.x, hold.y + 5});
    // The row is 100 wide, so 200 to the right of its centre is 150 past the edge, which makes
    // this a release outside.
    driver.up(finger, {hold.x + 200, hold.y + 5});
    settle();
    EXPECT_EQ(*journal,
              (std::vector<std::string>{"tap", "press", "release inside", "press", "release outside"}));
}

// The stack in front covers the tapped point with padding that has no gesture and draws nothing,
// so the tap must land on the red square behind it.
TEST_F(BehaviourTest, TouchesPassThroughTheEmptyPartsOfViewsInFront) {
    auto root = host(ZStack(
        {Color::red().frame(200, 200).onTapGesture([journal = journal] { journal->push_back("behind"); }),
         VStack({Text("Over").padding(60)})}));
    const auto over = frameInWindow(label(root, "Over"));
    driver.tap({over.midX(), over.minY() - 30});  // in the padding, clear of the text
    settle();
    EXPECT_EQ(*journal, (std::vector<std::string>{"behind"}));
}

// Serves as an environment key: Value is the type stored, and defaultValue is what a reader gets
// when no view above has set one.
struct Accent {
    using Value = std::string;
    static Value defaultValue() { return "none"; }
};

// Puts both values into its text, such as "enabled none", so a test can tell from a label what
// reached this spot in the tree.
struct EnvironmentReader {
    Environment<bool> isEnabled{&EnvironmentValues::isEnabled};
    // Looked up by key type, where the field above is looked up by a pointer to a member of
    // EnvironmentValues.
    Environment<std::string> accent = Environment<std::string>::key<Accent>();
    View body() const { return Text(std::string(*isEnabled ? "enabled " : "disabled ") + *accent); }
};

TEST_F(BehaviourTest, EnvironmentValuesFlowDownAndDisablingIsInherited) {
    auto root = host(VStack({EnvironmentReader{}, View(EnvironmentReader{}).environment<Accent>("violet"),
                             VStack({View(EnvironmentReader{}).disabled(false)}).disabled(true)}));
    EXPECT_NE(label(root, "enabled none"), nullptr);
    // Violet is set on one sibling alone; the plain reader beside it still shows "none".
    EXPECT_NE(label(root, "enabled violet"), nullptr);
    // The inner disabled(false) does not lift the outer disabled(true): once a view above is
    // disabled, everything below it stays so.
    EXPECT_NE(label(root, "disabled none"), nullptr);
}

// The font and weight set on the stack reach the first text, while the second text's own settings,
// being nearer, win over both.
TEST_F(BehaviourTest, TextTakesTheFontAndWeightFromAboveUnlessItHasItsOwn) {
    auto root =
        host(VStack({Text("Inherited"), Text("Own").font(Font::caption()).fontWeight(Font::Weight::light)})
                 .font(Font::title2())
                 .bold());
    EXPECT_EQ(label(root, "Inherited")->font(), ui::UIFont::systemFont(22, ui::UIFontWeight::bold));
    EXPECT_EQ(label(root, "Own")->font(), ui::UIFont::systemFont(12, ui::UIFontWeight::light));
}

// An observable model whose tracked reads update the view; a Bindable writes into it.
class Player {
public:
    // Declared first because members are built in declaration order and both properties below take
    // the registrar in their initialisers.
    reactive::ObservationRegistrar registrar;
    reactive::ObservationTracked<std::string> title{registrar, "title", "Rain"};
    reactive::ObservationTracked<bool> isPlaying{registrar, "isPlaying", false};
};

// Holds no state of its own, and its pointer stays the same, so a refresh can come just from the
// reads made inside body.
struct PlayerView {
    std::shared_ptr<Player> player;
    View body() const {
        return Text(player->title.get() + (player->isPlaying.get() ? " playing" : " paused"));
    }
};

TEST_F(BehaviourTest, ATrackedReadOfAnObservableModelUpdatesTheView) {
    auto player = std::make_shared<Player>();
    auto root = host(PlayerView{player});
    // The local hides the fixture's label function from its own initialiser onwards, hence this->.
    // The label is kept, so the later checks also show that the same view is updated in place.
    auto label = this->label(root, "Rain paused");
    ASSERT_NE(label, nullptr);
    Bindable<Player> bindable(player);
    // Writes through a binding made from a member pointer, while the title below is set on the
    // model directly. Both routes must refresh the view.
    bindable(&Player::isPlaying).set(true);
    settle();
    EXPECT_EQ(label->text(), "Rain playing");
    player->title.set("Waves");
    settle();
    EXPECT_EQ(label->text(), "Waves playing");
}

// Takes a factory instead of an object, so building another Owner need not mean that another
// Player is used.
struct Owner {
    StateObject<Player> player{[] { return std::make_shared<Player>(); }};
    std::shared_ptr<std::vector<Player*>> seen;
    std::string tag;
    View body() const {
        // Records which model each run of body sees; the length of the vector is therefore also
        // the number of runs.
        seen->push_back(player.object().get());
        return Text(tag + " " + player->title.get());
    }
};

TEST_F(BehaviourTest, AStateObjectIsMadeOnceForItsPlace) {
    auto seen = std::make_shared<std::vector<Player*>>();
    Owner first;
    first.seen = seen;
    first.tag = "a";
    auto root = host(first);
    // This second value brings its own factory, but it takes the place of the first in the tree
    // and must be given the first one's model.
    Owner second;
    second.seen = seen;
    second.tag = "b";
    root->setRootView(second);
    settle();
    // One run of body for each root value, with no extra pass in between.
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ((*seen)[0], (*seen)[1]);
    EXPECT_NE(label(root, "b Rain"), nullptr);
}

// A represented view: made once, updated with each new value, its coordinator kept.
struct Coordinator {
    // Kept in the coordinator because Swatch itself is replaced with each new value; a new
    // coordinator would start the count again at 1.
    int updates = 0;
};
struct Swatch {
    ui::UIColor colour;
    Journal journal;
    std::shared_ptr<Coordinator> makeCoordinator() const { return std::make_shared<Coordinator>(); }
    // Leaves the colour to updateUIView, which runs for the first value too, so "make" is followed
    // by "update 1" before anything changes.
    std::shared_ptr<ui::UIView> makeUIView(RepresentableContext&) const {
        journal->push_back("make");
        return ui::UIView::make();
    }
    void updateUIView(ui::UIView& view, RepresentableContext& context) const {
        view.setBackgroundColor(colour);
        journal->push_back("update " + std::to_string(++context.coordinatorAs<Coordinator>()->updates));
    }
};

TEST_F(BehaviourTest, ARepresentedViewIsMadeOnceAndUpdatedWithEachValue) {
    auto root = host(UIViewRepresentable(Swatch{ui::UIColor::red(), journal}).frame(50, 50));
    auto views = find<ui::UIView>(root);
    root->setRootView(UIViewRepresentable(Swatch{ui::UIColor::blue(), journal}).frame(50, 50));
    settle();
    // A second "make" would mean the view was rebuilt, and "update 1" twice that the coordinator
    // was lost.
    EXPECT_EQ(*journal, (std::vector<std::string>{"make", "update 1", "update 2"}));
    bool found = false;
    // Looks through the whole tree, since the search by base class also returns views that belong
    // to the hosting.
    for (auto& view : find<ui::UIView>(root)) found = found || view->backgroundColor() == ui::UIColor::blue();
    EXPECT_TRUE(found);
}

TEST_F(BehaviourTest, GeometryReadersAndGeometryChangesSeeTheLaidOutSize) {
    auto heard = std::make_shared<std::vector<CGFloat>>();
    // One state value sets the width of both children, so a single write tests the reader and the
    // change action together.
    struct Resizable {
        State<CGFloat> width{100};
        std::shared_ptr<std::vector<CGFloat>> heard;
        std::shared_ptr<std::optional<Binding<CGFloat>>> probe =
            std::make_shared<std::optional<Binding<CGFloat>>>();
        View body() const {
            // The reader is held to the fixed frame around it, so the width in its text is 100 at
            // first and 250 after the write.
            return VStack({GeometryReader([](const GeometryProxy& proxy) {
                               return Text("Reader " + std::to_string(int(proxy.size().width)));
                           }).frame(*width, 40),
                           Color::red()
                               .frame(*width, 10)
                               .onGeometryChange<CGFloat>(
                                   [](const GeometryProxy& proxy) { return proxy.size().width; },
                                   [heard = heard](const CGFloat& value) { heard->push_back(value); })})
                .onAppear([probe = probe, binding = width.binding()] { *probe = binding; });
        }
    } resizable{100, heard};
    auto root = host(resizable);
    EXPECT_NE(label(root, "Reader 100"), nullptr);
    (*resizable.probe)->set(250);
    settle();
    EXPECT_NE(label(root, "Reader 250"), nullptr);
    // The first laid-out size counts as a change and is reported; after that there is one report
    // for the one new width.
    EXPECT_EQ(*heard, (std::vector<CGFloat>{100, 250}));
}

}  // namespace
