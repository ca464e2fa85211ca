/*
 * Checks that cells whose height comes from Auto Layout end up exactly as tall as their wrapped
 * text, under a flow layout and a compositional layout. Each parameter picks a layout and says
 * whether the content view is tied to the cell by constraints; the fixture hands these choices to
 * the cells through static flags, then builds a view over four texts and lays it out. The tests
 * compare the resulting frames, and measurements made directly on a content view, with the height
 * a free-standing label reports for the same text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/NSCollectionLayoutGroup.hpp"
#include "ui/NSCollectionLayoutSection.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewCompositionalLayout.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UILabel.hpp"
#include "ui/UILayoutPriority.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;
using foundation::IndexPath;
using Dimension = NSCollectionLayoutDimension;

constexpr CGFloat screenWidth = 390;
constexpr CGFloat padding = 12;

// Joins `count` copies with single spaces, with none in front: 3 gives "exhale exhale exhale" and
// 0 gives an empty string.
std::string words(int count) {
    std::string text;
    for (int index = 0; index < count; ++index) text += (index ? " " : "") + std::string("exhale");
    return text;
}

// The height a cell of `width` must get: its text wrapped inside the padding, plus the padding.
CGFloat fittedHeight(const std::string& text, CGFloat width) {
    auto label = UILabel::make();
    // Zero lifts the limit on lines. With the default of one line the label would not wrap, and
    // the expected height would be that of a single line.
    label->setNumberOfLines(0);
    label->setText(text);
    return label->sizeThatFits({width - 2 * padding, UIView::layoutFittingExpandedSize.height}).height +
           2 * padding;
}

// A cell whose multi-line label is pinned inside its content view by constraints. The content
// view either keeps its frame from the cell or is tied to the cell's edges by constraints; a
// layout that lets the width size itself (flow) is given the wanted width by a constraint just
// below required, as apps do so a cell at zero size before its first layout breaks nothing.
struct TextCell : UICollectionViewCell {
    // Cells are made by the collection view with no arguments, so the choices reach them through
    // statics. Both must be set before the first cell is made, since they are read while a cell is
    // being built and are not looked at again.
    static inline bool contentTiedToCell = false;
    static inline bool widthFromConstraint = false;
    std::shared_ptr<UILabel> label = UILabel::make();

    TextCell() {
        label->setNumberOfLines(0);
        // Left on, the label's autoresizing mask would turn into constraints of its own and
        // compete with the four edges below.
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView()->addSubview(label);
        // The unbroken chain from top to bottom is what gives the content view a height: the
        // label's height plus 24. Bottom and trailing take a negative constant because the label's
        // edge lies before the content view's.
        NSLayoutConstraint::activate({
            label->topAnchor().constraintEqualTo(contentView()->topAnchor(), padding),
            label->bottomAnchor().constraintEqualTo(contentView()->bottomAnchor(), -padding),
            label->leadingAnchor().constraintEqualTo(contentView()->leadingAnchor(), padding),
            label->trailingAnchor().constraintEqualTo(contentView()->trailingAnchor(), -padding),
        });
        if (widthFromConstraint) {
            auto width = contentView()->widthAnchor().constraintEqualToConstant(screenWidth);
            width->setPriority(layoutPriority::required - 1);
            width->setActive(true);
        }
    }

    void contentViewDidInstall() override {
        if (!contentTiedToCell) return;
        contentView()->setTranslatesAutoresizingMaskIntoConstraints(false);
        NSLayoutConstraint::activate({
            contentView()->topAnchor().constraintEqualTo(topAnchor()),
            contentView()->bottomAnchor().constraintEqualTo(bottomAnchor()),
            contentView()->leadingAnchor().constraintEqualTo(leadingAnchor()),
            contentView()->trailingAnchor().constraintEqualTo(trailingAnchor()),
        });
    }
};

struct Texts : UICollectionViewDataSource {
    std::vector<std::string> texts;
    std::ptrdiff_t numberOfItemsInSection(UICollectionView&, std::ptrdiff_t) override {
        return std::ptrdiff_t(texts.size());
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& path) override {
        auto cell = view.dequeueReusableCell<TextCell>("text", path);
        // Set on each dequeue, as a reused cell may still hold another row's text.
        cell->label->setText(texts[std::size_t(path.item)]);
        return cell;
    }
};

enum class LayoutKind { flowWithEstimatedSize, compositionalWithEstimatedHeight };

std::shared_ptr<UICollectionViewLayout> makeLayout(LayoutKind kind) {
    if (kind == LayoutKind::flowWithEstimatedSize) {
        auto flow = UICollectionViewFlowLayout::make();
        // With no spacing a cell's y is the plain sum of the heights above it, which the tests
        // rely on.
        flow->setMinimumLineSpacing(0);
        flow->setMinimumInteritemSpacing(0);
        // A non-zero estimate is what turns on self-sizing in a flow layout. The 50 is a starting
        // value that measurement replaces.
        flow->setEstimatedItemSize({screenWidth, 50});
        return flow;
    }
    // Item and group share this size, so the group's height is an estimate too and can grow with
    // its one item.
    auto size = NSCollectionLayoutSize::size(Dimension::fractionalWidth(1), Dimension::estimated(50));
    auto row = NSCollectionLayoutItem::make(size);
    return UICollectionViewCompositionalLayout::make(
        NSCollectionLayoutSection::make(NSCollectionLayoutGroup::vertical(size, {row})));
}

struct Case {
    const char* name;
    LayoutKind layout;
    bool contentTiedToCell;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct SelfSizingCells : ::testing::TestWithParam<Case> {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, screenWidth, 844});
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<Texts> texts = std::make_shared<Texts>();

    SelfSizingCells() {
        // The flags have to be in place before layoutIfNeeded below makes the first cells.
        TextCell::contentTiedToCell = GetParam().contentTiedToCell;
        TextCell::widthFromConstraint = GetParam().layout == LayoutKind::flowWithEstimatedSize;
        view = UICollectionView::make({0, 0, screenWidth, 844}, makeLayout(GetParam().layout));
        // Keeps safe area insets from shifting the content, so the first cell starts at y 0.
        view->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        view->registerCell<TextCell>("text");
        // Mixes a single word with long runs. Together the rows must fit in 844 points, because
        // the tests need a live cell for all four.
        texts->texts = {words(1), words(30), words(8), words(60)};
        view->dataSource = texts;
        window->addSubview(view);
        window->layoutIfNeeded();
    }

    // Gives null when the item has no cell on screen, so callers check the result before using it.
    std::shared_ptr<TextCell> cell(std::ptrdiff_t item) const {
        return std::dynamic_pointer_cast<TextCell>(view->cellForItem(IndexPath::forItem(item, 0)));
    }
};

TEST_P(SelfSizingCells, EndAtTheHeightOfTheirWrappedText) {
    CGFloat y = 0;
    for (std::size_t item = 0; item < texts->texts.size(); ++item) {
        auto shown = cell(std::ptrdiff_t(item));
        ASSERT_NE(shown, nullptr) << item;
        const CGFloat height = fittedHeight(texts->texts[item], screenWidth);
        EXPECT_NEAR(shown->frame().height(), height, 0.01) << "item " << item;
        EXPECT_NEAR(shown->frame().width(), screenWidth, 0.01) << "item " << item;
        EXPECT_NEAR(shown->frame().minY(), y, 0.01) << "item " << item;
        // The label sits inside the padding, wrapped at the cell's width.
        window->layoutIfNeeded();
        // The label gets 390 - 24 = 366 points.
        EXPECT_NEAR(shown->label->frame().width(), screenWidth - 2 * padding, 0.01) << "item " << item;
        y += height;
    }
    EXPECT_NEAR(view->contentSize().height, y, 0.01);
}

TEST_P(SelfSizingCells, ALaidOutCellMeasuresItsContentOnItsOwn) {
    // Measured at another width, a cell already laid out answers for that width, not its
    // current size, and keeps its frame.
    auto shown = cell(1);
    ASSERT_NE(shown, nullptr);
    const CGRect before = shown->frame();
    // The width is required and beats the cell's own 390 constraint one step below. The height
    // target of 0 has the low fitting priority, so the text decides it. At 200 the label wraps in
    // 176 points, at 120 in 96.
    for (CGFloat width : {screenWidth, CGFloat(200), CGFloat(120)}) {
        const CGSize measured = shown->contentView()->systemLayoutSizeFitting(
            {width, 0}, layoutPriority::required, layoutPriority::fittingSizeLevel);
        EXPECT_NEAR(measured.width, width, 0.01) << width;
        EXPECT_NEAR(measured.height, fittedHeight(texts->texts[1], width), 0.01) << width;
    }
    window->layoutIfNeeded();
    // Measuring at 200 and 120 must leave nothing behind that the next layout pass would apply to
    // the cell.
    EXPECT_EQ(shown->frame(), before);
    EXPECT_NEAR(shown->label->frame().width(), screenWidth - 2 * padding, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SelfSizingCells,
    ::testing::Values(
        Case{"FlowContentKeepsItsFrame", LayoutKind::flowWithEstimatedSize, false},
        Case{"FlowContentTiedToTheCell", LayoutKind::flowWithEstimatedSize, true},
        Case{"CompositionalContentKeepsItsFrame", LayoutKind::compositionalWithEstimatedHeight, false},
        Case{"CompositionalContentTiedToTheCell", LayoutKind::compositionalWithEstimatedHeight, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
