/*
 * Shows a list of tags as capsules in wrapped lines and wraps that cloud in a ui view.
 * TagsCollectionView hosts a TagsFlowView over a model both share, and the flow view hands one
 * capsule per tag to FlowLayout. The layout works in two passes, first a size for the offered
 * width, then a position for each child, and both passes start from the children's ideal sizes.
 * The arithmetic is kept in functions that take plain sizes, apart from the subviews.
 */
#include "Views/TagsCollectionView.hpp"

#include <algorithm>

#include "Core/Theme/TextFonts.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Text.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

using namespace declarative;

// Adds up finished lines in `height` while the open line is tracked apart. With width 100, spacing
// 10 and children 40x20, 40x30 and 40x20, the first two fill 90 and the third would need 140, so
// it wraps: 30 + 10 + 20 gives a height of 60.
ui::CGSize FlowLayout::measure(const std::vector<ui::CGSize>& sizes, std::optional<ui::CGFloat> width) const {
    const auto maxWidth = width.value_or(10);
    ui::CGFloat lineWidth = 0, lineHeight = 0, height = 0;
    for (const auto& size : sizes) {
        if (lineWidth + spacing_ + size.width > maxWidth) {
            height += lineHeight + spacing_;
            lineWidth = size.width;
            lineHeight = size.height;
        } else {
            // Spacing goes between children, so the first one on a line adds none.
            lineWidth += size.width + (lineWidth != 0 ? spacing_ : 0);
            lineHeight = std::max(lineHeight, size.height);
        }
    }
    // The last line is still open here and is added now. The width returned is the one offered,
    // not that of the widest line, and an empty list has height 0.
    return {maxWidth, height + lineHeight};
}

// Returns one point per child, in the same order. For the three children of the example in
// `measure`, in bounds at the origin, the points are (0, 0), (50, 0) and (0, 40).
std::vector<ui::CGPoint> FlowLayout::positions(const std::vector<ui::CGSize>& sizes,
                                               const ui::CGRect& bounds) const {
    std::vector<ui::CGPoint> result;
    ui::CGFloat x = bounds.minX(), y = bounds.minY(), lineHeight = 0;
    for (const auto& size : sizes) {
        // `x` already includes the spacing after the previous child, so only the child's own width
        // is added. A child that ends exactly at the right edge stays on the line.
        if (x + size.width > bounds.maxX()) {
            x = bounds.minX();
            y += lineHeight + spacing_;
            lineHeight = 0;
        }
        result.push_back({x, y});
        lineHeight = std::max(lineHeight, size.height);
        x += size.width + spacing_;
    }
    return result;
}

namespace {

// An unspecified proposal asks for the ideal size. placeSubviews offers the same proposal when
// placing, so children are drawn at the size their positions were computed for.
std::vector<ui::CGSize> idealSizes(const LayoutSubviews& subviews) {
    std::vector<ui::CGSize> sizes;
    sizes.reserve(subviews.size());
    for (const auto& subview : subviews)
        sizes.push_back(subview.sizeThatFits(ProposedViewSize::unspecified()));
    return sizes;
}

}  // namespace

ui::CGSize FlowLayout::sizeThatFits(ProposedViewSize proposal, const LayoutSubviews& subviews) const {
    return measure(idealSizes(subviews), proposal.width);
}

void FlowLayout::placeSubviews(const ui::CGRect& bounds, ProposedViewSize,
                               const LayoutSubviews& subviews) const {
    const auto points = positions(idealSizes(subviews), bounds);
    for (std::size_t index = 0; index < subviews.size(); ++index)
        subviews[index].place(points[index], UnitPoint::topLeading(), ProposedViewSize::unspecified());
}

View TagsFlowView::body() const {
    const auto& tags = viewModel->tags.get();
    std::vector<View> capsules;
    for (const auto& tag : tags)
        capsules.push_back(Text(tag.title)
                               .font(TextFonts::subheadline())
                               .padding(EdgeSet::horizontal, 16)
                               .padding(EdgeSet::vertical, 8)
                               .background(Capsule(RoundedCornerStyle::continuous).stroke(Color::blue(), 1))
                               .id(AnyHashable(tag.id)));
    return ScrollView(AxisSet::vertical, true,
                      LayoutView(std::make_shared<FlowLayout>(spacing), std::move(capsules)).padding());
}

// Setup runs after construction, once a shared_ptr owns the view. A view built through the
// constructor alone has no hosted content.
std::shared_ptr<TagsCollectionView> TagsCollectionView::make() {
    auto view = std::make_shared<TagsCollectionView>();
    view->setUp();
    return view;
}

TagsCollectionView::TagsCollectionView() : ui::UIView(ui::CGRect{}) {}

void TagsCollectionView::setUp() {
    // The hosted view shares `viewModel_`, so a list assigned through viewModel() later reaches it
    // without hosting it again.
    hosting_ = UIHostingController::make(View(TagsFlowView{viewModel_}));
    auto hosted = hosting_->view();
    addSubview(hosted);
    // Otherwise constraints made from the autoresizing mask would compete with the four edge
    // constraints below.
    hosted->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({
        hosted->topAnchor().constraintEqualTo(topAnchor()),
        hosted->leadingAnchor().constraintEqualTo(leadingAnchor()),
        hosted->trailingAnchor().constraintEqualTo(trailingAnchor()),
        hosted->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

}  // namespace zova
