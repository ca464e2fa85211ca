#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/UICollectionReusableView.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The month's title above its grid, starting over the column of the month's first day (kept
// inside the header when that column lies far right).
class CalendarSectionHeaderView : public ui::UICollectionReusableView {
public:
    static constexpr ui::CGFloat titleHeight = 20;
    static constexpr ui::CGFloat titleSize = 15;

    struct ConfigurationModel {
        std::string monthTitle;
        int weekdayOfFirstDay = 0;  // zero-based column of the month's first day
        std::function<void()> onLeadingArrowTap;
        std::function<void()> onTrailingArrowTap;
    };

    // `padding`: the space either side of a day circle in its column; `circle`: its side.
    CalendarSectionHeaderView(ui::CGFloat padding, ui::CGFloat circle);
    static std::shared_ptr<CalendarSectionHeaderView> make(ui::CGFloat padding, ui::CGFloat circle);

    void configure(const ConfigurationModel& model);
    void layoutSubviews() override;

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::function<void()>& onLeadingArrowTap() const { return onLeadingArrowTap_; }
    const std::function<void()>& onTrailingArrowTap() const { return onTrailingArrowTap_; }

private:
    ui::CGFloat padding_;
    ui::CGFloat circle_;
    int column_ = 0;
    std::shared_ptr<ui::UILabel> titleLabel_ = ui::UILabel::make();
    std::function<void()> onLeadingArrowTap_;
    std::function<void()> onTrailingArrowTap_;
};

// The rounded background behind a month block.
class CalendarSectionDecorationView : public ui::UICollectionReusableView {
public:
    static constexpr ui::CGFloat cornerRadius = 30;
    CalendarSectionDecorationView();
};

}  // namespace zova
