/*
 * Exercises cells that host one view each, for collection and table views, and the registration
 * that finds collection cells by type name. A cell gets its view from code, or from a loader when
 * an interface file bears the type's name, ties it to the content view, and passes on
 * configuration, highlight, selection and reuse where the view supports them. Small hosted views
 * record what reaches them, so the tests can check that calls arrive and in which order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Presentation/SharedElements/ContainerCells/CollectionViewAutoSizedContainerCellBase.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewCellRegistration.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewContainerCellBase.hpp"
#include "Presentation/SharedElements/ContainerCells/TableViewContainerCellBase.hpp"
#include "Presentation/SharedElements/ContainerCells/TypeDescription.hpp"
#include "foundation/FatalError.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UIColor.hpp"

namespace zova {
namespace {

using ui::CGRect;
using ui::CGSize;

// A hosted view that writes down what reaches it.
struct PressableView : ui::UIView, HighlightableView, SelectableView {
    struct ConfigurationModel {
        std::string title;
    };
    using ui::UIView::UIView;
    std::string title;
    std::vector<std::string> heard;
    // Starts at a value no test passes in, so that a zero frame in the check proves the
    // constructor really got one.
    CGRect madeWith = {{-1, -1}, {-1, -1}};
    explicit PressableView(const CGRect& frame) : ui::UIView(frame) { madeWith = frame; }
    void configure(const ConfigurationModel& model) { title = model.title; }
    void prepareForReuse() {
        heard.push_back("prepareForReuse");
        title.clear();
    }
    // Logs every call, not just changes, so that a repeated set shows up twice.
    void setHighlighted(bool on) override { heard.push_back(on ? "highlighted" : "unhighlighted"); }
    void setSelected(bool on) override { heard.push_back(on ? "selected" : "deselected"); }
};

// A hosted view with neither highlight nor selection.
struct PlainView : ui::UIView {
    struct ConfigurationModel {};
    using ui::UIView::UIView;
    int resets = 0;
    void configure(const ConfigurationModel&) {}
    void prepareForReuse() { ++resets; }
};

// A hosted view whose content is 120 points tall at any width.
struct TallContentView : ui::UIView, AutoSizedView {
    struct ConfigurationModel {};
    struct Block : ui::UIView {
        CGSize intrinsicContentSize() const override { return {ui::UIView::noIntrinsicMetric, 120}; }
    };
    std::shared_ptr<Block> block = std::make_shared<Block>();
    using ui::UIView::UIView;
    static std::shared_ptr<TallContentView> make(const CGRect& frame) {
        auto view = std::make_shared<TallContentView>(frame);
        // Runs after construction, so the view is already owned by a shared pointer when it adds
        // its subview and constraints.
        view->install();
        return view;
    }
    void install() {
        // Otherwise the constraints made from the block's frame would clash with the pins below.
        block->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(block);
        // Top and bottom are both pinned, so the block's 120 points become the height of the whole
        // view when it is fitted.
        ui::NSLayoutConstraint::activate({
            block->leadingAnchor().constraintEqualTo(leadingAnchor()),
            block->trailingAnchor().constraintEqualTo(trailingAnchor()),
            block->topAnchor().constraintEqualTo(topAnchor()),
            block->bottomAnchor().constraintEqualTo(bottomAnchor()),
        });
    }
    void configure(const ConfigurationModel&) {}
    void prepareForReuse() {}
};

using PressableCell = CollectionViewContainerCellBase<PressableView>;
using PlainCell = CollectionViewContainerCellBase<PlainView>;
using TallCell = CollectionViewAutoSizedContainerCellBase<TallContentView>;

TEST(TypeDescriptionTest, NamesWithoutNamespacesAndWithGenericArguments) {
    EXPECT_EQ(typeDescription<PressableView>(), "PressableView");
    EXPECT_EQ(typeDescription<PressableCell>(), "CollectionViewContainerCellBase<PressableView>");
    // The extra parentheses keep the macro from splitting its arguments at the comma in the
    // template list.
    EXPECT_EQ((typeDescription<std::pair<unsigned int, PlainView>>()), "pair<unsigned int, PlainView>");
}

TEST(ContainerCell, HostsOneViewMadeInCodeAndPinnedToTheContentView) {
    auto cell = std::make_shared<PressableCell>();
    cell->layoutIfNeeded();
    const auto& view = cell->containedView();
    EXPECT_EQ(cell->containedView(), view);
    EXPECT_EQ(view->madeWith, CGRect{});
    EXPECT_EQ(view->superview(), cell->contentView());
    // The same tag is expected on the auto-sized and table cells, so a change has to be made for
    // all three.
    EXPECT_EQ(cell->contentView()->tag, 103103);
    EXPECT_EQ(cell->backgroundColor(), ui::UIColor::clear());
    EXPECT_EQ(cell->contentView()->backgroundColor(), ui::UIColor::clear());
    cell->setFrame({0, 0, 200, 60});
    cell->layoutIfNeeded();
    EXPECT_EQ(view->frame(), (CGRect{0, 0, 200, 60}));

    cell->configure({"Calm"});
    EXPECT_EQ(view->title, "Calm");
}

TEST(ContainerCell, HighlightAndSelectionReachTheViewOnEverySetAndReuseResetsItAfterTheCell) {
    auto cell = std::make_shared<PressableCell>();
    auto& heard = cell->containedView()->heard;
    cell->setHighlighted(true);
    cell->setHighlighted(true);
    cell->setSelected(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"highlighted", "highlighted", "selected"}));
    heard.clear();
    cell->prepareForReuse();
    // The cell's own reset (clearing highlight and selection) comes first, then the view's.
    EXPECT_EQ(heard, (std::vector<std::string>{"unhighlighted", "deselected", "prepareForReuse"}));
    EXPECT_FALSE(cell->isSelected());

    // PlainView has neither interface, so highlight and selection go no further than the cell,
    // while reuse still reaches the view.
    auto plain = std::make_shared<PlainCell>();
    plain->setHighlighted(true);
    plain->setSelected(true);
    plain->prepareForReuse();
    EXPECT_EQ(plain->containedView()->resets, 1);
}

// A cell that frames its view instead of pinning it: no constraints to solve, the view follows
// the content view on every layout, and highlight and reuse still reach it.
struct FramedPressableCell : CollectionViewContainerCellBase<PressableView> {
    FramedPressableCell() : CollectionViewContainerCellBase(CGRect{}, HostedViewFit::framed) {}
};

TEST(ContainerCell, AFramedCellsViewFollowsTheContentViewWithoutConstraints) {
    auto cell = std::make_shared<FramedPressableCell>();
    const auto& view = cell->containedView();
    EXPECT_EQ(view->superview(), cell->contentView());
    EXPECT_TRUE(cell->contentView()->constraints().empty());
    // A larger size and then a smaller one, so that a view placed only once would be caught.
    for (const CGRect frame : {CGRect{0, 0, 200, 60}, CGRect{0, 0, 120, 40}}) {
        cell->setFrame(frame);
        cell->layoutIfNeeded();
        EXPECT_EQ(view->frame(), frame);
    }
    cell->setHighlighted(true);
    // The view was never selected, yet reuse logs a deselect: the reset sets both flags whatever
    // they were.
    cell->prepareForReuse();
    EXPECT_EQ(view->heard,
              (std::vector<std::string>{"highlighted", "unhighlighted", "deselected", "prepareForReuse"}));
}

TEST(ContainerCell, TheAutoSizedCellAnswersWithItsViewsFittingAtTheProposedWidth) {
    // Neither the cell's 40 nor the proposed 50 points survive: the answer keeps origin (10, 20)
    // and width 300 and takes the view's 120 as height.
    auto cell = std::make_shared<TallCell>(CGRect{0, 0, 300, 40});
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->contentView()->translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(cell->contentView()->tag, 103103);
    auto proposed = ui::UICollectionViewLayoutAttributes::forCell({0, 0});
    proposed->setFrame({10, 20, 300, 50});
    auto answer = cell->preferredLayoutAttributesFittingAttributes(proposed);
    EXPECT_EQ(answer, proposed);  // changed in place
    EXPECT_EQ(answer->frame(), (CGRect{10, 20, 300, 120}));
}

TEST(CellRegistration, CellsAreRegisteredAndDequeuedByTypeAndAnUnregisteredTypeStops) {
    auto view = ui::UICollectionView::make({0, 0, 300, 600}, ui::UICollectionViewFlowLayout::make());
    registerCellType<PressableCell>(*view);
    auto cell = zova::dequeueReusableCell<PressableCell>(*view, {0, 0});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "CollectionViewContainerCellBase<PressableView>");

    // While this object lives, a fatal error is raised as an exception the test can catch, instead
    // of ending the process.
    foundation::ScopedFatalErrorCapture capture;
    try {
        zova::dequeueReusableCell<PlainCell>(*view, {0, 0});
        FAIL() << "no stop";
    } catch (const foundation::FatalErrorRaised& error) {
        EXPECT_NE(std::string(error.what())
                      .find("Could not dequeue cell with identifier: "
                            "CollectionViewContainerCellBase<PlainView>"),
                  std::string::npos)
            << error.what();
    }
}

// Needs ZOVA_HOME in the environment: getenv gives null without it, and a path cannot be built
// from null.
TEST(CellRegistration, AViewWithAnInterfaceFileComesFromIt) {
    // The app's bundle for this test: a folder holding "PressableView.nib".
    const auto root = std::filesystem::path(std::getenv("ZOVA_HOME")) / "bundle";
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything looks for it. The loader below ignores its path, so the text does not shape the
    // view.
    std::ofstream(root / "PressableView.nib") << "pressable";
    ::setenv("ZOVA_RESOURCES", root.c_str(), 1);
    // If the main bundle was settled before ZOVA_RESOURCES was set, it points elsewhere and the
    // file would not be found, so there is nothing to check.
    if (foundation::Bundle::main()->bundlePath() != root) GTEST_SKIP() << "the main bundle was read before";
    InterfaceFile::registerLoader("PressableView", [](const std::filesystem::path&) {
        auto view = std::make_shared<PressableView>(CGRect{0, 0, 5, 5});
        view->title = "from the file";
        // The view is wrapped as a shared_ptr to its exact type, since std::any gives a value back
        // only under the type it was stored with.
        return std::any(view);
    });
    EXPECT_TRUE(hasNib<PressableView>());
    EXPECT_FALSE(hasNib<PlainView>());
    auto cell = std::make_shared<PressableCell>();
    // Only the loader sets this title, which tells the loaded view from one made in code.
    EXPECT_EQ(cell->containedView()->title, "from the file");
    EXPECT_EQ(std::make_shared<PlainCell>()->containedView()->resets, 0);
}

TEST(TableContainerCell, HostsTheViewAndForwardsLikeTheCollectionCell) {
    auto cell = std::make_shared<TableViewContainerCellBase<PressableView>>(
        ui::UITableViewCell::CellStyle::defaultStyle, "row");
    EXPECT_EQ(cell->containedView()->superview(), cell->contentView());
    EXPECT_EQ(cell->contentView()->tag, 103103);
    cell->configure({"Sleep"});
    EXPECT_EQ(cell->containedView()->title, "Sleep");
    cell->setHighlighted(true);
    cell->prepareForReuse();
    // Only the first and last entries are compared; what the cell's own reset logs in between is
    // left open.
    EXPECT_EQ(cell->containedView()->heard.front(), "highlighted");
    EXPECT_EQ(cell->containedView()->heard.back(), "prepareForReuse");
}

}  // namespace
}  // namespace zova
