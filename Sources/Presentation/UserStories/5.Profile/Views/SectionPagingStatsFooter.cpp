/*
 * Shows a page indicator as the single subview of a clear footer. The indicator is made on first
 * request, and `make` adds it once the footer exists, so create footers through `make`: the
 * constructor alone adds no subview.
 */
#include "Presentation/UserStories/5.Profile/Views/SectionPagingStatsFooter.hpp"

#include "Core/Theme/Palette.hpp"

namespace zova {

SectionPagingStatsFooter::SectionPagingStatsFooter(const ui::CGRect& frame)
    : ui::UICollectionReusableView(frame) {
    setBackgroundColor(ui::UIColor::clear());
}

std::shared_ptr<SectionPagingStatsFooter> SectionPagingStatsFooter::make(const ui::CGRect& frame) {
    auto footer = std::make_shared<SectionPagingStatsFooter>(frame);
    footer->addSubview(footer->pageControlView());
    return footer;
}

const std::shared_ptr<PageControlHardtack>& SectionPagingStatsFooter::pageControlView() {
    if (!pageControl_) {
        pageControl_ = std::make_shared<PageControlHardtack>();
        // Zero pages until the section sets a count; this setup runs once, so later calls keep the
        // owner's values.
        pageControl_->setNumberOfPages(0);
        pageControl_->setRadius(dotRadius);
        pageControl_->setTintColor(Palette::accent());
        pageControl_->setInactiveTransparency(inactiveTransparency);
        pageControl_->setPadding(dotPadding);
    }
    return pageControl_;
}

// Centred, its bottom 8 points above the footer's.
void SectionPagingStatsFooter::layoutSubviews() {
    ui::UICollectionReusableView::layoutSubviews();
    const auto size = bounds().size;
    // For a footer 30 points high, the indicator spans 16 to 22.
    pageControlView()->setFrame(
        {{0, size.height - bottomInset - indicatorHeight}, {size.width, indicatorHeight}});
}

}  // namespace zova
