#pragma once

#include <memory>

#include "Presentation/SharedElements/PageControls/PageControlHardtack.hpp"
#include "ui/UICollectionReusableView.hpp"

namespace zova {

// The footer of a horizontally paged statistics section: only a page indicator, whose pages
// and progress the section sets as the user pages.
class SectionPagingStatsFooter : public ui::UICollectionReusableView {
public:
    static constexpr ui::CGFloat indicatorHeight = 6;
    static constexpr ui::CGFloat bottomInset = 8;
    static constexpr ui::CGFloat dotRadius = 3;
    static constexpr ui::CGFloat dotPadding = 14;
    static constexpr ui::CGFloat inactiveTransparency = 0.3;

    explicit SectionPagingStatsFooter(const ui::CGRect& frame = {});
    static std::shared_ptr<SectionPagingStatsFooter> make(const ui::CGRect& frame = {});

    const std::shared_ptr<PageControlHardtack>& pageControlView();
    void layoutSubviews() override;

private:
    std::shared_ptr<PageControlHardtack> pageControl_;
};

}  // namespace zova
