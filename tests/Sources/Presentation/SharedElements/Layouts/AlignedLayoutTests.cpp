/*
 * Checks where the aligned flow layout puts chips of mixed sizes, both along a line and across it.
 * Each call of framesFor builds a fresh window and collection view for one pair of alignments,
 * lets it lay out and returns plain frames, so results for different alignments can be compared
 * after their views are gone. Horizontal results are checked against fixed positions, vertical
 * ones against the edges of the first line in the centred flow.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Layouts/AlignedCollectionViewFlowLayout.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewDelegateFlowLayout.hpp"

namespace zova {
namespace {

// Chips of the given sizes.
class Chips : public ui::UICollectionViewDataSource, public ui::UICollectionViewDelegateFlowLayout {
public:
    // The widths force the line breaks: 100 + 10 + 60 = 170 fits into 280 points, but another 10 +
    // 120 would need 300. The first two heights differ, so vertical alignment has something to
    // move.
    std::vector<ui::CGSize> sizes{{100, 30}, {60, 40}, {120, 30}, {80, 30}, {90, 30}};
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t) override {
        return std::ptrdiff_t(sizes.size());
    }
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& view,
                                                            const foundation::IndexPath& path) override {
        return view.dequeueReusableCell("chip", path);
    }
    std::optional<ui::CGSize> sizeForItemAt(ui::UICollectionView&, ui::UICollectionViewLayout&,
                                            const foundation::IndexPath& path) override {
        return sizes[std::size_t(path.item)];
    }
};

std::vector<ui::CGRect> framesFor(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    kittest::KitFixture f;
    auto layout = std::make_shared<AlignedCollectionViewFlowLayout>(horizontal, vertical);
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    layout->setSectionInset({0, 10, 0, 10});
    auto list = ui::UICollectionView::make({{0, 0}, {300, 400}}, layout);
    list->registerCell<ui::UICollectionViewCell>("chip");
    auto chips = std::make_shared<Chips>();
    list->dataSource = chips;
    list->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(chips);
    f.root()->addSubview(list);
    // The frames can be read once the list is in the window and laid out with its data source and
    // delegate set.
    f.settle();
    std::vector<ui::CGRect> frames;
    // The bound of 5 has to match the number of sizes in Chips.
    for (std::ptrdiff_t i = 0; i < 5; ++i) frames.push_back(layout->layoutAttributesForItem({i, 0})->frame());
    return frames;
}

std::vector<ui::CGFloat> xs(const std::vector<ui::CGRect>& frames) {
    std::vector<ui::CGFloat> found;
    for (const auto& frame : frames) found.push_back(frame.minX());
    return found;
}

// Packed left, the first line starts at the inset of 10 and its second chip at 10 + 100 + 10 =
// 120. Packed right, it ends at 290, so the 60-point chip starts at 230 and the one before it at
// 230 - 10 - 100 = 120.
TEST(AlignedLayoutTest, LinesPackToTheirSide) {
    // Lines: [100, 60], [120, 80], [90] in 280 points between the insets.
    const std::pair<HorizontalAlignment, std::vector<ui::CGFloat>> cases[] = {
        {HorizontalAlignment::left, {10, 120, 10, 140, 10}},
        {HorizontalAlignment::leading, {10, 120, 10, 140, 10}},
        {HorizontalAlignment::right, {120, 230, 80, 210, 200}},
        {HorizontalAlignment::trailing, {120, 230, 80, 210, 200}},
    };
    for (const auto& [alignment, expected] : cases) {
        SCOPED_TRACE(int(alignment));
        EXPECT_EQ(xs(framesFor(alignment, VerticalAlignment::center)), expected);
    }
}

TEST(AlignedLayoutTest, JustifiedCentredIsTheFlowAndTopOrBottomMeetTheLineEdge) {
    const auto flow = framesFor(HorizontalAlignment::justified, VerticalAlignment::center);
    const auto top = framesFor(HorizontalAlignment::justified, VerticalAlignment::top);
    const auto bottom = framesFor(HorizontalAlignment::justified, VerticalAlignment::bottom);
    EXPECT_EQ(xs(top), xs(flow));
    // Chips 0 and 1 form the first line, 30 and 40 high. The taller one sets both edges, and the
    // shorter has 10 points to spare: centred it sits 5 below the top, and the other alignments
    // move it up or down by those 5.
    const ui::CGFloat lineTop = std::min(flow[0].minY(), flow[1].minY());
    const ui::CGFloat lineBottom = std::max(flow[0].maxY(), flow[1].maxY());
    EXPECT_EQ(top[0].minY(), lineTop);
    EXPECT_EQ(top[1].minY(), lineTop);
    EXPECT_EQ(bottom[0].maxY(), lineBottom);
    EXPECT_EQ(bottom[1].maxY(), lineBottom);
    // If the flow already put the chip at the top, the check for top alignment would prove
    // nothing.
    EXPECT_NE(flow[0].minY(), lineTop);  // the flow centres the shorter chip
}

}  // namespace
}  // namespace zova
