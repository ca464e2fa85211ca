/*
 * Draws a star rating with an optional text as layers and lets the user change it by touch or
 * through assistive technologies. Property changes end in one rebuild that recreates the layers,
 * resizes the view and refreshes what is read aloud. Touches are turned into a rating by the
 * shared arithmetic, stored only if the settings allow it, and reported through two callbacks: one
 * while touching, one at the end.
 */
#include "Presentation/SharedElements/Views/Rating/RatingView.hpp"

#include <algorithm>

#include "Presentation/SharedElements/Views/Rating/RatingValue.hpp"
#include "Presentation/SharedElements/Views/Rating/RatingViewLayers.hpp"
#include "ui/UIPanGestureRecognizer.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat minimumTouchSide = 44;

// Integers other than 1 and 2 fall back to full stars.
StarFillMode fillModeFromInt(int mode) {
    if (mode == 2) return StarFillMode::precise;
    if (mode == 1) return StarFillMode::half;
    return StarFillMode::full;
}

}  // namespace

RatingView::RatingView(RatingViewSettings settings, const ui::CGRect& frame) : UIView(frame) {
    // This already builds the layers and replaces the given frame's size with the fitted one; only
    // the origin survives.
    setSettings(std::move(settings));
    layer()->shouldRasterize = true;
    // A rasterized layer is cached as a bitmap at scale 1 by default, which would blur the stars
    // on denser screens.
    layer()->rasterizationScale = ui::UIScreen::main()->scale();
    isOpaque = true;
}

void RatingView::setRating(double rating) {
    // A finger moving within one star keeps giving the same rating, and this spares a full rebuild
    // each time.
    if (rating == rating_) return;
    rating_ = rating;
    rebuildLayers();
}

void RatingView::setText(std::optional<std::string> text) {
    if (text == text_) return;
    text_ = std::move(text);
    rebuildLayers();
}

void RatingView::setSettings(RatingViewSettings settings) {
    settings_ = std::move(settings);
    rebuildLayers();
}

void RatingView::setTotalStars(int count) {
    mirror(mirrors_.totalStars, count, &RatingViewSettings::totalStars);
}
void RatingView::setStarSize(double size) { mirror(mirrors_.starSize, size, &RatingViewSettings::starSize); }
void RatingView::setFilledColor(ui::UIColor color) {
    mirror(mirrors_.filledColor, std::move(color), &RatingViewSettings::filledColor);
}
void RatingView::setEmptyColor(ui::UIColor color) {
    mirror(mirrors_.emptyColor, std::move(color), &RatingViewSettings::emptyColor);
}
void RatingView::setEmptyBorderColor(ui::UIColor color) {
    mirror(mirrors_.emptyBorderColor, std::move(color), &RatingViewSettings::emptyBorderColor);
}
void RatingView::setEmptyBorderWidth(double width) {
    mirror(mirrors_.emptyBorderWidth, width, &RatingViewSettings::emptyBorderWidth);
}
void RatingView::setFilledBorderColor(ui::UIColor color) {
    mirror(mirrors_.filledBorderColor, std::move(color), &RatingViewSettings::filledBorderColor);
}
void RatingView::setFilledBorderWidth(double width) {
    mirror(mirrors_.filledBorderWidth, width, &RatingViewSettings::filledBorderWidth);
}
void RatingView::setStarMargin(double margin) {
    mirror(mirrors_.starMargin, margin, &RatingViewSettings::starMargin);
}
void RatingView::setTextMargin(double margin) {
    mirror(mirrors_.textMargin, margin, &RatingViewSettings::textMargin);
}
void RatingView::setTextColor(ui::UIColor color) {
    mirror(mirrors_.textColor, std::move(color), &RatingViewSettings::textColor);
}
void RatingView::setUpdateOnTouch(bool update) {
    mirror(mirrors_.updateOnTouch, update, &RatingViewSettings::updateOnTouch);
}
void RatingView::setMinTouchRating(double rating) {
    mirror(mirrors_.minTouchRating, rating, &RatingViewSettings::minTouchRating);
}
void RatingView::setFilledImage(std::optional<ui::UIImage> image) {
    mirror(mirrors_.filledImage, std::move(image), &RatingViewSettings::filledImage);
}
void RatingView::setEmptyImage(std::optional<ui::UIImage> image) {
    mirror(mirrors_.emptyImage, std::move(image), &RatingViewSettings::emptyImage);
}

// Written out rather than passed to the mirror helper because the integer has to be converted to a
// StarFillMode for the settings.
void RatingView::setFillMode(int mode) {
    mirrors_.fillMode = mode;
    settings_.fillMode = fillModeFromInt(mode);
    rebuildLayers();
}

void RatingView::setTextSize(double size) {
    mirrors_.textSize = size;
    // The size lives inside the font, so a new font is derived from the current one.
    settings_.textFont = settings_.textFont.withSize(size);
    rebuildLayers();
}

bool RatingView::rightToLeft() const {
    return effectiveUserInterfaceLayoutDirection() == ui::UIUserInterfaceLayoutDirection::rightToLeft;
}

// Order matters: the text is placed from the size of the stars alone, then merged, and only then
// is the whole measured, so that the view's size covers both.
void RatingView::rebuildLayers() {
    auto layers = RatingViewLayers::makeStarLayers(rating_, settings_, rightToLeft());
    if (text_) mergeTextLayer(makeTextLayer(*text_, layers), layers);
    std::vector<std::shared_ptr<ui::CALayer>> sublayers(layers.begin(), layers.end());
    // Replaces the whole list, so layers from the previous build do not pile up.
    layer()->setSublayers(sublayers);
    viewSize_ = RatingViewSize::fittingSize(layers);
    invalidateIntrinsicContentSize();
    setFrame({frame().origin, viewSize_});
    refreshAccessibility();
}

std::shared_ptr<ui::CATextLayer> RatingView::makeTextLayer(
    const std::string& text, const std::vector<std::shared_ptr<ui::CALayer>>& starLayers) const {
    auto textLayer = RatingViewLayerHelper::makeTextLayer(text, settings_.textFont, settings_.textColor);
    const auto stars = RatingViewSize::fittingSize(starLayers);
    // With stars 100 wide and a margin of 5, the text starts at 105. From right to left it starts
    // at 0, and the merge moves the stars out of its way.
    const ui::CGFloat x = rightToLeft() ? 0 : stars.width + settings_.textMargin;
    // Centres the text on the stars: a height of 20 against 14 gives y = 3.
    textLayer->setPosition({x, (stars.height - textLayer->bounds().height()) / 2});
    return textLayer;
}

void RatingView::mergeTextLayer(const std::shared_ptr<ui::CATextLayer>& textLayer,
                                std::vector<std::shared_ptr<ui::CALayer>>& layers) const {
    if (!rightToLeft()) {
        layers.push_back(textLayer);
        return;
    }
    // A text 40 wide with a margin of 5 moves every star 45 to the right, making room at the left
    // edge.
    const ui::CGFloat shift = textLayer->bounds().width() + settings_.textMargin;
    for (const auto& star : layers) star->setPosition({star->position().x + shift, star->position().y});
    layers.insert(layers.begin(), textLayer);
}

void RatingView::refreshAccessibility() {
    isAccessibilityElement = true;
    // The adjustable trait is what makes assistive technologies offer the increment and decrement
    // actions, so a read-only rating goes without it.
    accessibilityTraits =
        settings_.updateOnTouch ? ui::UIAccessibilityTraits::adjustable : ui::UIAccessibilityTraits::none;
    accessibilityLabel = localizedRatingWord();
    if (text_ && !text_->empty()) accessibilityLabel += " " + *text_;
    accessibilityValue = ratingAccessibilityValue(rating_, settings_);
}

bool RatingView::pointInside(ui::CGPoint point) const {
    auto area = bounds();
    if (area.width() < minimumTouchSide) {
        // The missing width is split over both sides: a view 30 wide grows by 7 each way and takes
        // touches from -7 to 37. Only the touch area grows; the frame stays as it is.
        const ui::CGFloat grow = (minimumTouchSide - area.width()) / 2;
        area = {area.minX() - grow, area.minY(), minimumTouchSide, area.height()};
    }
    if (area.height() < minimumTouchSide) {
        const ui::CGFloat grow = (minimumTouchSide - area.height()) / 2;
        area = {area.minX(), area.minY() - grow, area.width(), minimumTouchSide};
    }
    return area.contains(point);
}

bool RatingView::gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) {
    // Only pan recognisers are refused, and only when the settings ask for it; other kinds may
    // begin.
    return !(settings_.disablePanGestures && dynamic_cast<ui::UIPanGestureRecognizer*>(&recognizer));
}

std::optional<double> RatingView::touchX(const ui::UITouchSet& touches) const {
    if (touches.empty() || !touches.front()) return std::nullopt;
    const ui::CGFloat x = touches.front()->location(this).x;
    // Measures from the right edge, where the first star lies: x = 30 in a view 100 wide becomes
    // 70. This holds with a text too, because the text then sits at the left.
    return rightToLeft() ? bounds().width() - x : x;
}

// Shared by the began and moved handlers. Forwarding to the superclass comes first, so it happens
// even when there is no usable touch.
std::optional<double> RatingView::track(const ui::UITouchSet& touches, const ui::UIEvent& event, bool began) {
    if (settings_.passTouchesToSuperview) {
        if (began)
            UIView::touchesBegan(touches, event);
        else
            UIView::touchesMoved(touches, event);
    }
    const auto x = touchX(touches);
    if (!x) return std::nullopt;
    const double touched = ratingForTouch(*x, settings_);
    // With updateOnTouch off the rating stays as it is, yet the touched value is still returned
    // and reported.
    if (settings_.updateOnTouch) setRating(touched);
    return touched;
}

void RatingView::touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    const auto touched = track(touches, event, true);
    if (!touched) return;
    if (didTouchRatingView) didTouchRatingView(*touched);
    // Remembered so that a first move on the same rating does not report it twice.
    previousRatingForDidTouchCallback = *touched;
}

void RatingView::touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    const auto touched = track(touches, event, false);
    // Moves are reported only when the rating changes: going from 3 to 3.5 calls back once, while
    // staying at 3.5 is silent.
    if (!touched || *touched == previousRatingForDidTouchCallback) return;
    if (didTouchRatingView) didTouchRatingView(*touched);
    previousRatingForDidTouchCallback = *touched;
}

void RatingView::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    if (settings_.passTouchesToSuperview) UIView::touchesEnded(touches, event);
    // Passes the stored rating, not the last touched one; the two can differ when updateOnTouch is
    // off.
    if (didFinishTouchingRatingView) didFinishTouchingRatingView(rating_);
}

void RatingView::touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    if (settings_.passTouchesToSuperview) UIView::touchesCancelled(touches, event);
    // A cancelled touch finishes like a completed one, and the rating it set is kept.
    if (didFinishTouchingRatingView) didFinishTouchingRatingView(rating_);
}

void RatingView::accessibilityIncrement() {
    UIView::accessibilityIncrement();
    // At the top the step is 0, so nothing is rebuilt, but both callbacks below still run.
    setRating(rating_ + ratingAccessibilityIncrement(rating_, settings_));
    if (didTouchRatingView) didTouchRatingView(rating_);
    if (didFinishTouchingRatingView) didFinishTouchingRatingView(rating_);
}

void RatingView::accessibilityDecrement() {
    UIView::accessibilityDecrement();
    // The step is 0 once the rating is at or below minTouchRating. A step counts as a whole
    // interaction, so it reports both a touch and its end.
    setRating(rating_ - ratingAccessibilityDecrement(rating_, settings_));
    if (didTouchRatingView) didTouchRatingView(rating_);
    if (didFinishTouchingRatingView) didFinishTouchingRatingView(rating_);
}

}  // namespace zova
