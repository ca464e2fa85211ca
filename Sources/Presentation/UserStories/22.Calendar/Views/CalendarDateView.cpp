/*
 * Turns one calendar day's model into labels, a ring, a habit mark and a stretch of range band.
 * configure() fills the labels, then applyBand() and applyFill() run the pure functions band() and
 * fill() on the same position and row and month flags, so extensions and fades have to be kept in
 * agreement. The fill goes straight to the layers, while the band's geometry waits in band_ until
 * layoutSubviews() can use the bounds. prepareForReuse() empties band_ until the next configure().
 */
#include "Presentation/UserStories/22.Calendar/Views/CalendarDateView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarColors.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UIFont.hpp"

namespace zova {

namespace {

using Position = CalendarDateView::Position;
using Stop = CalendarDateView::Fill::Stop;
using ui::CACornerMask;
using State = CalendarDataSourceFactory::PresentRelativeState;

constexpr ui::CGFloat kPhoneEmojiSize = 20;
constexpr ui::CGFloat kPadEmojiSize = 40;
constexpr ui::CGFloat kIndicatorOverhang = 1;

bool set(const std::optional<bool>& flag) { return flag.value_or(false); }

const ui::UIFont& dayNumberFont() {
    static const ui::UIFont font = Fonts::regular(CalendarDateView::dayNumberSize);
    return font;
}

const ui::UIFont& todayFont() {
    static const ui::UIFont font = Fonts::bold(CalendarDateView::dayNumberSize);
    return font;
}

// The middle day's extensions: towards the previous day when it starts a week row or a month,
// towards the next when it ends one.
void middleExtensions(const CalendarDateView::ConfigurationModel& model, CalendarDateView::Band& band) {
    const auto ext = CalendarDateView::rangeExtension;
    // The two-sided case comes first: a last day of the month that falls on the first weekday
    // would otherwise reach the lastDayOfTheMonth branch and lose its leading extension. With no
    // flag set both extensions stay 0 and the band ends at the view's own edges.
    if (set(model.firstWeekday) && set(model.lastDayOfTheMonth)) {
        band.leadingExtension = band.trailingExtension = ext;
    } else if (set(model.lastWeekday)) {
        band.trailingExtension = ext;
        if (set(model.firstDayOfTheMonth)) band.leadingExtension = ext;
    } else if (set(model.lastDayOfTheMonth)) {
        band.trailingExtension = ext;
    } else if (set(model.firstWeekday) || set(model.firstDayOfTheMonth)) {
        band.leadingExtension = ext;
    }
}

}  // namespace

CalendarDateView::Band CalendarDateView::band(const ConfigurationModel& model) {
    Band band;
    const bool startsRow = set(model.firstWeekday) || set(model.firstDayOfTheMonth);
    switch (model.datePosition) {
        case Position::left:
            band.leading = BandEdge::circle;
            band.trailingExtension = set(model.lastWeekday) ? rangeExtension : 0;
            band.corners = CACornerMask::layerMinXMinYCorner | CACornerMask::layerMinXMaxYCorner;
            break;
        case Position::middle:
            middleExtensions(model, band);
            break;
        case Position::right:
            band.trailing = BandEdge::circle;
            band.leadingExtension = startsRow ? rangeExtension : 0;
            band.corners = CACornerMask::layerMaxXMinYCorner | CACornerMask::layerMaxXMaxYCorner;
            break;
        case Position::full:
            band.leading = band.trailing = BandEdge::circle;
            band.corners = CACornerMask::all;
            break;
        case Position::none:
            break;
    }
    return band;
}

CalendarDateView::Fill CalendarDateView::fill(const ConfigurationModel& model) {
    const bool startsRow = set(model.firstWeekday) || set(model.firstDayOfTheMonth);
    const bool endsRow = set(model.lastWeekday) || set(model.lastDayOfTheMonth);
    const Fill solid{{0, 1}, {Stop::colour, Stop::colour}, true};
    // Stops are fractions of the extended band. In a view 52 wide with a 32 circle, a middle day
    // on the last weekday has a band from 0 to 72, so the colour holds until 0.6 × 72 = 43.2, just
    // past the circle's right edge at 42.
    const Fill fadeOut{{0.6, 1}, {Stop::colour, Stop::clear}, true};
    const Fill fadeIn{{0, 0.4}, {Stop::clear, Stop::colour}, true};
    switch (model.datePosition) {
        case Position::left:
            return set(model.lastWeekday) ? fadeOut : solid;
        case Position::middle:
            // Mirrors the two-sided cases of middleExtensions(). In the same 52 wide view the band
            // runs from -20 to 72, and the inner stops land at about 10.4 and 41.6, close to the
            // circle's edges at 10 and 42.
            if ((set(model.firstWeekday) && set(model.lastDayOfTheMonth)) ||
                (set(model.lastWeekday) && set(model.firstDayOfTheMonth)))
                return {{0, 0.33, 0.67, 1}, {Stop::clear, Stop::colour, Stop::colour, Stop::clear}, true};
            if (endsRow) return fadeOut;
            if (startsRow) return fadeIn;
            return solid;
        case Position::right:
            return startsRow ? fadeIn : solid;
        case Position::full:
            // The empty stop list leaves the band undrawn although applyBand() does not hide
            // rangeView_, so the day gets the ring alone.
            return {{0, 1}, {}, true};
        case Position::none:
            break;
    }
    return {{0, 1}, {}, false};
}

CalendarDateView::CalendarDateView(const ui::CGRect& frame, bool isPad) : ui::UIView(frame), isPad_(isPad) {}

// The constructor just stores its arguments; build() adds the subviews, so a view constructed
// without make() has an empty tree.
std::shared_ptr<CalendarDateView> CalendarDateView::make(const ui::CGRect& frame) {
    auto view = std::make_shared<CalendarDateView>(frame, KitDevice::isPad());
    view->build();
    return view;
}

// The band lies under the circle, the habit mark above it.
void CalendarDateView::build() {
    setBackgroundColor(ui::UIColor::clear());
    rangeView_->setBackgroundColor(ui::UIColor::clear());
    rangeView_->setClipsToBounds(true);
    rangeGradientLayer_->setLocations({0, 1});
    rangeGradientLayer_->setStartPoint({0, 0.5});
    rangeGradientLayer_->setEndPoint({1, 0.5});
    rangeView_->layer()->addSublayer(rangeGradientLayer_);
    addSubview(rangeView_);
    moodEmojiLabel_->setFont(Fonts::regular(isPad_ ? kPadEmojiSize : kPhoneEmojiSize));
    moodEmojiLabel_->setTextAlignment(ui::NSTextAlignment::center);
    dateLabel_->setTextAlignment(ui::NSTextAlignment::center);
    moodBackgroundView_->addSubview(dateLabel_);
    moodBackgroundView_->addSubview(moodEmojiLabel_);
    addSubview(moodBackgroundView_);
    addSubview(habitIndicatorView_);
    rangeView_->setHidden(true);
}

ui::CGRect CalendarDateView::circleFrame() const {
    const auto size = bounds().size;
    const auto side = circleSide();
    return {{(size.width - side) / 2, (size.height - side) / 2}, {side, side}};
}

void CalendarDateView::configure(const ConfigurationModel& model) {
    model_ = model;
    dateLabel_->setHidden(model.moodEmoji.has_value());
    moodEmojiLabel_->setText(model.moodEmoji.value_or(""));
    // Without a mood record the mark stays as it was, so a recycled view needs prepareForReuse()
    // first. personalGoal has to be set before this call.
    if (model.rawMoodModel)
        habitIndicatorView_->update(personalGoal, CalendarHabitIndicator::hasHabitTag(*model.rawMoodModel));
    dateLabel_->setText(model.dateNumberText);
    dateLabel_->setTextColor(model.state == State::future ? CalendarColors::muted() : CalendarColors::text());
    dateLabel_->setFont(model.state == State::now ? todayFont() : dayNumberFont());
    moodBackgroundView_->setBackgroundColor(ui::UIColor::clear());
    applyBand(model);
    applyFill(model);
}

void CalendarDateView::applyBand(const ConfigurationModel& model) {
    band_ = band(model);
    rangeView_->setHidden(model.datePosition == Position::none);
    // The band is as high as the circle, so a radius of half the side makes its rounded end follow
    // the circle; a middle day has no masked corners and gets square ends.
    const bool rounded = band_->corners != CACornerMask::none;
    rangeView_->layer()->setMaskedCorners(band_->corners);
    rangeView_->layer()->setCornerRadius(rounded ? circleSide() / 2 : 0);
    setNeedsLayout();
}

void CalendarDateView::applyFill(const ConfigurationModel& model) {
    const auto look = fill(model);
    // A CGColor does not follow light and dark appearance by itself, so the band colour is
    // resolved against this view's traits first.
    const auto colour = CalendarColors::band().resolvedColor(traitCollection()).cgColor();
    std::vector<ui::CGColor> colours;
    for (const auto stop : look.stops)
        colours.push_back(stop == Stop::colour ? colour : ui::UIColor::clear().cgColor());
    ui::CATransaction::begin();
    // A layer that does not back a view animates property changes implicitly; without this the
    // colours would fade over from the previous day's on reuse.
    ui::CATransaction::setDisableActions(true);
    rangeGradientLayer_->setLocations(look.locations);
    rangeGradientLayer_->setColors(std::move(colours));
    ui::CATransaction::commit();
    auto* circle = moodBackgroundView_->layer().get();
    circle->setBorderWidth(look.ring ? ringWidth : 0);
    circle->setBorderColor(look.ring ? std::optional(CalendarColors::active().cgColor()) : std::nullopt);
}

// The labels' text, model_ and personalGoal keep the previous day's values until they are set
// again. With band_ empty, a layout pass before that leaves the band's frame alone.
void CalendarDateView::prepareForReuse() {
    auto* circle = moodBackgroundView_->layer().get();
    circle->setBorderWidth(0);
    circle->setBorderColor(std::nullopt);
    moodBackgroundView_->setBackgroundColor(std::nullopt);
    band_.reset();
    rangeView_->setHidden(true);
    habitIndicatorView_->clear();
}

void CalendarDateView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    const auto circle = circleFrame();
    moodBackgroundView_->setFrame(circle);
    moodBackgroundView_->layer()->setCornerRadius(circleSide() / 2);
    dateLabel_->setFrame({{0, 0}, circle.size});
    moodEmojiLabel_->setFrame({{0, 0}, circle.size});
    // The mark overhangs the top-right corner of the circle's frame by one point: with the circle
    // from x 10 to 42, the 10 wide mark spans 33 to 43.
    habitIndicatorView_->setFrame({{circle.maxX() + kIndicatorOverhang - CalendarHabitIndicator::side,
                                    circle.minY() - kIndicatorOverhang},
                                   {CalendarHabitIndicator::side, CalendarHabitIndicator::side}});
    if (band_) {
        const auto width = bounds().size.width;
        // An extension gives a negative left or a right beyond the width, so the band draws
        // outside this view and needs it not to clip its subviews.
        const auto left = band_->leading == BandEdge::circle ? circle.minX() : -band_->leadingExtension;
        const auto right =
            band_->trailing == BandEdge::circle ? circle.maxX() : width + band_->trailingExtension;
        rangeView_->setFrame({{left, circle.minY()}, {right - left, circle.size.height}});
    }
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    // Sublayers are not resized with their view, so the gradient takes the band's new bounds here,
    // after rangeView_ has its frame.
    rangeGradientLayer_->setFrame(rangeView_->bounds());
    ui::CATransaction::commit();
}

}  // namespace zova
