/*
 * Places a month's title over its first day's column. configure() stores the text and column, and
 * layoutSubviews() turns the column into an x position from the padding and circle side given at
 * construction, which have to match the grid's for the title to line up. The arrow callbacks are
 * just kept for callers to read.
 */
#include "Presentation/UserStories/22.Calendar/Views/CalendarSectionHeaderView.hpp"

#include <algorithm>

#include "Core/Theme/Fonts.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarColors.hpp"
#include "foundation/TextCase.hpp"
#include "ui/UIFont.hpp"

namespace zova {

namespace {

// The first character upper-cased, the rest as it is ("март" → "Март").
std::string firstCapitalised(const std::string& text) {
    if (text.empty()) return text;
    // char may be signed, so the lead byte is compared as unsigned: 0xD0, which opens "м", gives a
    // length of 2 bytes. The min() below keeps a cut-off sequence within the text.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const auto first = std::min(length, text.size());
    return foundation::uppercased(std::string_view(text).substr(0, first)) + text.substr(first);
}

}  // namespace

CalendarSectionHeaderView::CalendarSectionHeaderView(ui::CGFloat padding, ui::CGFloat circle)
    : padding_(padding), circle_(circle) {
    setBackgroundColor(ui::UIColor::clear());
    titleLabel_->setFont(Fonts::bold(titleSize));
    titleLabel_->setTextColor(CalendarColors::text());
    titleLabel_->setTextAlignment(ui::NSTextAlignment::left);
}

std::shared_ptr<CalendarSectionHeaderView> CalendarSectionHeaderView::make(ui::CGFloat padding,
                                                                           ui::CGFloat circle) {
    auto header = std::make_shared<CalendarSectionHeaderView>(padding, circle);
    header->addSubview(header->titleLabel_);
    return header;
}

void CalendarSectionHeaderView::configure(const ConfigurationModel& model) {
    titleLabel_->setText(firstCapitalised(model.monthTitle));
    onLeadingArrowTap_ = model.onLeadingArrowTap;
    onTrailingArrowTap_ = model.onTrailingArrowTap;
    column_ = std::clamp(model.weekdayOfFirstDay, 0, 6);
    setNeedsLayout();
}

// Over the first day's column where it fits; the right edge (less the padding) always wins.
void CalendarSectionHeaderView::layoutSubviews() {
    ui::UICollectionReusableView::layoutSubviews();
    const auto width = bounds().size.width;
    const auto textWidth = titleLabel_->sizeThatFits({width, titleHeight}).width;
    const auto maxRight = width - padding_;
    auto left = padding_ + (2 * padding_ + circle_) * column_;
    // With padding 10, circle 32 and width 364, column 5 asks for 270, but a 100 wide text has to
    // end by 354 and so starts at 254. A text too long for the header starts at the padding and is
    // narrowed to fit.
    left = std::max(padding_, std::min(left, maxRight - textWidth));
    titleLabel_->setFrame({{left, 0}, {std::max<ui::CGFloat>(0, maxRight - left), titleHeight}});
}

CalendarSectionDecorationView::CalendarSectionDecorationView() {
    setBackgroundColor(CalendarColors::monthBackground());
    layer()->setCornerRadius(cornerRadius);
}

}  // namespace zova
