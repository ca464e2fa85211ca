/*
 * Measures and lays out one history row and decides how its timeline marks look. timeline turns
 * the row's positions into marks without touching a view, and layoutSubviews later reads the
 * stored timeline_ to size the band. Row height and the placing of the text both come from
 * layoutText, so what sizeThatFits promises is what layout uses. A folded comment is cut again on
 * each layout, before the text column is measured, because the cut depends on the width.
 */
#include "Presentation/UserStories/22.Calendar/Views/HistoryDateView.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarColors.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIFont.hpp"

namespace zova {

namespace {

using Position = HistoryDateView::Position;
using Mark = HistoryDateView::Mark;
using BandShape = HistoryDateView::BandShape;

// A dated row keeps its first 18 points for the heading and big circle, which leaves the same
// 8-point gap above the content as in an undated row.
constexpr ui::CGFloat kDatedContentTop = 26;
constexpr ui::CGFloat kContentTop = 8;
constexpr ui::CGFloat kBottomPadding = 16;
constexpr ui::CGFloat kTextSpacing = 4;
constexpr ui::CGFloat kRoundedBottomBelowCircle = 6;
constexpr ui::CGFloat kRoundedTopAboveRow = 4;
// Both list insets are twice what side() returns, 24 on a phone and 80 on a pad. They have to
// change together, or commentLineCount will measure another width than the row has.
constexpr ui::CGFloat kPhoneListInsets = 48;
constexpr ui::CGFloat kPadListInsets = 160;
constexpr ui::CGFloat kIndicatorOverhang = 1;

// A row or day standing alone is `full`, and counts as both the start and the end.
bool startsOrAlone(Position position) { return position == Position::left || position == Position::full; }
bool endsOrAlone(Position position) { return position == Position::right || position == Position::full; }

// Folding and line counting share this font so that their measurements agree. It is created on
// first use and then kept.
const ui::UIFont& commentFont() {
    static const ui::UIFont font = Fonts::regular(HistoryDateView::commentSize);
    return font;
}

// The comment cut at a word so that it and the "more" word fit in `lines` lines.
std::string foldedText(const std::string& comment, ui::CGFloat width, std::size_t lines) {
    const auto more = "… " + localized("base_moreTruncation");
    // The extra point absorbs rounding in the measured height, so that text of exactly `lines`
    // lines is still accepted.
    const auto limit = commentFont().lineHeight() * static_cast<ui::CGFloat>(lines) + 1;
    const auto fits = [&](std::size_t length) {
        const ui::TextAttributes attributes{.font = commentFont()};
        const auto text = comment.substr(0, length) + more;
        return ui::boundingRect(text, {width, 1e6}, ui::NSStringDrawingOptions::usesLineFragmentOrigin,
                                attributes)
                   .size.height <= limit;
    };
    // Binary search for the longest prefix, in bytes, that still fits together with the "more"
    // word; it relies on the height not shrinking as text is added. The middle is rounded up so
    // that the range always narrows: with low 4 and high 5, rounding down would test 4 again
    // without end.
    std::size_t low = 0;
    std::size_t high = comment.size();
    while (low < high) {
        const auto middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    // Goes back to a space so that no word is split: for "good day today" and low 10, the space at
    // 8 gives "good day". A text with no usable space is cut at low itself, and the step back over
    // UTF-8 continuation bytes then keeps a character from being split.
    auto cut = comment.rfind(' ', low);
    if (cut == std::string::npos || cut == 0) cut = low;
    while (cut > 0 && (static_cast<unsigned char>(comment[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return comment.substr(0, cut) + more;
}

}  // namespace

// datePosition places the day within a run of days, elementPosition the row within its day. A
// run's band enters at its `right` day and ends at its `left` day further down. For a `left` day,
// a `middle` row gets the full band and an active bottom line, while its `left` row gets the
// rounded bottom and an inactive line. A `full` or `none` day keeps the default hidden band.
HistoryDateView::Timeline HistoryDateView::timeline(const ConfigurationModel& model) {
    Timeline marks;
    marks.bigCircleShown = model.dateFullString.has_value();
    marks.circlesAndTopLine = model.datePosition == Position::none ? Mark::inactive : Mark::active;
    const auto element = model.elementPosition;
    switch (model.datePosition) {
        case Position::left:
            marks.bottomLine = startsOrAlone(element) ? Mark::inactive : Mark::active;
            marks.band = startsOrAlone(element) ? BandShape::roundedBottom : BandShape::fullHeight;
            break;
        case Position::middle:
            marks.bottomLine = Mark::active;
            marks.band = BandShape::fullHeight;
            break;
        case Position::right:
            marks.bottomLine = Mark::active;
            marks.band = endsOrAlone(element) ? BandShape::roundedTop : BandShape::fullHeight;
            break;
        case Position::full:
            marks.bottomLine = element == Position::none ? Mark::unchanged
                               : startsOrAlone(element)  ? Mark::inactive
                                                         : Mark::active;
            break;
        case Position::none:
            marks.bottomLine = Mark::inactive;
            break;
    }
    // Must follow the switch, as the end of the list overrides whatever bottom line the positions
    // chose. The band is left as it is.
    if (model.lastElement.value_or(false)) marks.bottomLine = Mark::clear;
    return marks;
}

// Takes off the same columns as the row's layout: a 390-point phone list leaves 390 - 48 - 10 - 24
// - 48 - 12 = 248 points for text. An empty comment or a list too narrow for text counts as 0
// lines.
int HistoryDateView::commentLineCount(const std::string& comment, ui::CGFloat width, bool isPad) {
    const auto textWidth = width - (isPad ? kPadListInsets : kPhoneListInsets) - timelineColumn - pictureGap -
                           pictureSide - textGap;
    if (comment.empty() || textWidth <= 0) return 0;
    const ui::TextAttributes attributes{.font = commentFont()};
    const auto box = ui::boundingRect(
        comment, {textWidth, 1e6},
        ui::NSStringDrawingOptions::usesLineFragmentOrigin | ui::NSStringDrawingOptions::usesFontLeading,
        attributes);
    // Rounding the height up first keeps the integer cast from losing a line to a tiny fraction:
    // three lines of 14.3 points become 43, and 43 / 14.3 is just over 3.
    return static_cast<int>(std::ceil(box.size.height) / commentFont().lineHeight());
}

HistoryDateView::HistoryDateView(const ui::CGRect& frame, bool isPad)
    : ui::UIView(frame), isPad_(isPad), imageAndTitleView_(ImageAndTitleContainerView::make()) {}

std::shared_ptr<HistoryDateView> HistoryDateView::make(const ui::CGRect& frame) {
    auto view = std::make_shared<HistoryDateView>(frame, KitDevice::isPad());
    view->build();
    return view;
}

ui::CGFloat HistoryDateView::contentTop() const { return dated_ ? kDatedContentTop : kContentTop; }

// Lays the text column out from the top (with `apply`) and gives its height.
ui::CGFloat HistoryDateView::layoutText(ui::CGFloat width, bool apply) const {
    const auto left = textLeft();
    const auto textWidth = std::max<ui::CGFloat>(0, width - left - side());
    ui::CGFloat y = 0;
    // Hidden views take neither height nor spacing. Spacing goes in front of a view once something
    // stands above it, so heights of 20 and 30 add up to 20 + 4 + 30 = 54 with no gap at the end.
    const auto place = [&](const std::shared_ptr<ui::UIView>& view, ui::CGFloat height) {
        if (view->isHidden()) return;
        if (y > 0) y += kTextSpacing;
        if (apply) view->setFrame({{left, y}, {textWidth, height}});
        y += height;
    };
    for (const auto& label : {titleLabel_, typeLabel_, subtitleLabel_})
        place(label, label->sizeThatFits({textWidth, 1e6}).height);
    if (!tagListView_->isHidden()) {
        // Tags wrap by width, so the list is resized and rearranged even when only measuring; its
        // intrinsic height is read afterwards.
        if (tagListView_->bounds().size.width != textWidth) {
            tagListView_->setFrame({{left, y}, {textWidth, tagListView_->bounds().size.height}});
            tagListView_->rearrange();
        }
        place(tagListView_, tagListView_->intrinsicContentSize().height);
    }
    place(commentLabel_, commentLabel_->sizeThatFits({textWidth, 1e6}).height);
    return y;
}

ui::CGSize HistoryDateView::sizeThatFits(ui::CGSize size) const {
    const auto text = layoutText(size.width, false);
    // The picture sets the least height: an undated row with 30 points of text is 8 + 48 + 16 = 72
    // high, a dated one with 60 points is 26 + 60 + 16 = 102.
    return {size.width, contentTop() + std::max(pictureSide, text) + kBottomPadding};
}

void HistoryDateView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    const auto size = bounds().size;
    const auto left = side() + timelineColumn + pictureGap;
    const auto textWidth = std::max<ui::CGFloat>(0, size.width - textLeft() - side());
    // Cuts from the full text in comment_, not from the label, so a wider row can show more again.
    // It has to come before layoutText, which measures the label's text.
    if (commentFolded_) commentLabel_->setText(foldedText(comment_, textWidth, foldedCommentLines));
    const auto top = contentTop();
    dateLabel_->setFrame({{left, 0}, {size.width - left - side(), bigCircleSide}});
    // The container starts at contentTop, while the picture and text frames below start at y 0.
    imageAndTitleView_->setFrame({{0, top}, {size.width, std::max<ui::CGFloat>(0, size.height - top)}});
    imageView_->setFrame({{left, 0}, {pictureSide, pictureSide}});
    emojiCover_->setFrame(imageView_->frame());
    emojiLabel_->setFrame({{0, 0}, {pictureSide, pictureSide}});
    // The indicator's right edge lies one point beyond the picture's right edge, and its top one
    // point above the picture.
    habitIndicatorView_->setFrame(
        {{left + pictureSide + kIndicatorOverhang - CalendarHabitIndicator::side, -kIndicatorOverhang},
         {CalendarHabitIndicator::side, CalendarHabitIndicator::side}});
    layoutText(size.width, true);
    const auto centreX = side() + timelineColumn / 2;
    bigCircleView_->setFrame({{centreX - bigCircleSide / 2, 0}, {bigCircleSide, bigCircleSide}});
    // Centres the small circle on the picture's height: undated, 8 + (48 - 10) / 2 = 27, and dated
    // 45. The upper line runs from the row's top to the circle and the lower one from the circle
    // to the row's bottom, so the lines of neighbouring rows meet.
    const auto smallTop = top + (pictureSide - smallCircleSide) / 2;
    smallCircleView_->setFrame(
        {{centreX - smallCircleSide / 2, smallTop}, {smallCircleSide, smallCircleSide}});
    topToImageLineView_->setFrame({{centreX - lineWidth / 2, 0}, {lineWidth, smallTop}});
    const auto smallBottom = smallTop + smallCircleSide;
    imageToBottomLineView_->setFrame({{centreX - lineWidth / 2, smallBottom},
                                      {lineWidth, std::max<ui::CGFloat>(0, size.height - smallBottom)}});
    // The band covers the whole row unless one end is rounded. A rounded bottom stops 6 points
    // under the small circle, at 43 in an undated row; a rounded top starts 4 points above the
    // row.
    auto bandTop = ui::CGFloat(0);
    auto bandBottom = size.height;
    if (timeline_.band == BandShape::roundedBottom) bandBottom = smallBottom + kRoundedBottomBelowCircle;
    if (timeline_.band == BandShape::roundedTop) bandTop = -kRoundedTopAboveRow;
    rangeView_->setFrame({{centreX - bandWidth / 2, bandTop}, {bandWidth, bandBottom - bandTop}});
}

}  // namespace zova
