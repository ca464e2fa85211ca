/*
 * Holds the page count, progress, colours and layout numbers shared by the page-indicator
 * variants, and turns changes to them into redraws. A new page count rebuilds the variant's layers
 * through `rebuildElements`; a new progress is stored, then drawn through `applyProgress`. Colour
 * and layout setters ask for a layout pass, in which a variant places its layers with the row
 * helpers and draws the progress again. An animated `setPage` only records a target, and the
 * display link's `updateFrame` walks the progress towards it.
 */
#include "Presentation/SharedElements/PageControls/BasePageControl.hpp"

#include <cmath>

#include "foundation/FatalError.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

BasePageControl::BasePageControl(const ui::CGRect& frame) : ui::UIControl(frame) {}

// The run loop is told to drop the link here, since releasing `displayLink_` alone need not stop
// it.
BasePageControl::~BasePageControl() {
    if (displayLink_) {
        displayLink_->removeFromMainRunLoop();
        displayLink_->invalidate();
    }
}

// Uses `shared_from_this`, so a shared pointer must already own the control: `make` calls this
// after `make_shared`, not from the constructor. The callback holds a weak pointer, as a shared
// one would form a cycle through `displayLink_`.
void BasePageControl::startDisplayLink() {
    std::weak_ptr<BasePageControl> weak = std::static_pointer_cast<BasePageControl>(shared_from_this());
    displayLink_ = ui::CADisplayLink::make([weak](ui::CADisplayLink&) {
        if (auto control = weak.lock()) control->updateFrame();
    });
    displayLink_->addToMainRunLoop();
}

// A negative count becomes 0. The count is stored first because `alignTintColors` reads it.
void BasePageControl::setNumberOfPages(int pages) {
    numberOfPages_ = std::max(0, pages);
    alignTintColors();
    rebuildElements(numberOfPages_);
    setHidden(hidesForSinglePage_ && numberOfPages_ < 2);
}

// The raw value is kept, even when it is NaN, and only the drawing falls back to 0. It is stored
// before drawing because a variant may read `currentPage()` while it draws.
void BasePageControl::setProgress(double progress) {
    progress_ = progress;
    // A progress that is not a number of pages shows the first page.
    applyProgress(std::isfinite(progress) ? progress : 0);
}

int BasePageControl::currentPage() const {
    if (!std::isfinite(progress_)) return 0;
    // Clamped because converting a double outside the range of int is undefined. Halves round away
    // from zero: 2.5 gives page 3.
    return static_cast<int>(std::round(std::clamp(progress_, -1e9, 1e9)));
}

// Layout happens later, so the progress is also redrawn at once with the new numbers.
void BasePageControl::layoutNumbersChanged() {
    setNeedsLayout();
    setProgress(progress_);
}

void BasePageControl::setPadding(ui::CGFloat padding) {
    padding_ = padding;
    layoutNumbersChanged();
}

void BasePageControl::setRadius(ui::CGFloat radius) {
    radius_ = radius;
    layoutNumbersChanged();
}

void BasePageControl::setInactiveTransparency(ui::CGFloat transparency) {
    inactiveTransparency_ = transparency;
    layoutNumbersChanged();
}

void BasePageControl::setHidesForSinglePage(bool hides) {
    hidesForSinglePage_ = hides;
    setNeedsLayout();
}

void BasePageControl::setBorderWidth(ui::CGFloat width) {
    borderWidth_ = width;
    setNeedsLayout();
}

// With pages present the list must have exactly one colour per page, so set the page count first.
// An empty list is accepted only at 0 pages.
void BasePageControl::setTintColors(std::vector<ui::UIColor> colors) {
    if (!colors.empty() || numberOfPages_ != 0)
        foundation::precondition(colors.size() == static_cast<std::size_t>(numberOfPages_),
                                 "The number of tint colors needs to be the same as the number of pages");
    tintColors_ = std::move(colors);
    setNeedsLayout();
}

void BasePageControl::setCurrentPageTintColor(std::optional<ui::UIColor> color) {
    currentPageTintColor_ = std::move(color);
    setNeedsLayout();
}

// The recogniser exists only while touch events are on. Turning them on needs a control owned by a
// shared pointer.
void BasePageControl::setEnableTouchEvents(bool enable) {
    if (enable == enableTouchEvents_) return;
    enableTouchEvents_ = enable;
    auto self = std::static_pointer_cast<BasePageControl>(shared_from_this());
    if (enable && !tapEvent_) {
        tapEvent_ = std::make_shared<ui::UITapGestureRecognizer>();
        tapEvent_->addTarget(self, &BasePageControl::didTouchWithGesture);
        ui::addGestureRecognizer(self, tapEvent_);
    } else if (!enable && tapEvent_) {
        ui::removeGestureRecognizer(*this, tapEvent_);
        tapEvent_ = nullptr;
    }
}

// An empty list stays empty, which leaves every element on the current tint. Otherwise surplus
// colours are cut and new pages get the tint of this moment: 2 colours and 4 pages add two copies
// of it.
void BasePageControl::alignTintColors() {
    if (tintColors_.empty()) return;
    const auto pages = static_cast<std::size_t>(numberOfPages_);
    if (pages < tintColors_.size()) {
        tintColors_.resize(pages);
    } else {
        while (tintColors_.size() < pages) tintColors_.push_back(tintColor());
    }
}

void BasePageControl::setElementTintColor(const ui::UIColor& color, int index) {
    const auto pages = static_cast<std::size_t>(numberOfPages_);
    foundation::precondition(index >= 0 && static_cast<std::size_t>(index) < pages,
                             "setElementTintColor: the index must name a page");
    // `elementColor` ignores a list shorter than the page count, so the other pages are filled
    // with the tint before one is changed.
    if (tintColors_.size() < pages) tintColors_.assign(pages, tintColor());
    tintColors_[static_cast<std::size_t>(index)] = color;
    setNeedsLayout();
}

// Pages outside the row are ignored; with 0 pages that is all of them. A second animated call
// replaces the target, and the move goes on from the progress reached so far.
void BasePageControl::setPage(int page, bool animated) {
    if (page < 0 || page > numberOfPages_ - 1) return;
    if (!animated) {
        setProgress(page);
        return;
    }
    moveToProgress_ = page;
}

// Does nothing unless a move is pending. From 2.75 to page 3 the progress goes to 2.85, then 2.95,
// then takes the remaining 0.05 or so and ends.
void BasePageControl::updateFrame() {
    if (!moveToProgress_) return;
    const double target = *moveToProgress_;
    const double now = std::isfinite(progress_) ? progress_ : 0;
    const double distance = target - now;
    // At most a tenth of a page per frame, and never beyond the target: the move stops there.
    const double step = std::copysign(std::min(0.1, std::fabs(distance)), distance);
    if (static_cast<float>(std::fabs(distance)) == 0.0f || now + step == target) {
        // Set to the target itself, not to the sum of steps, so that the move ends on an exact
        // whole page.
        moveToProgress_.reset();
        setProgress(target);
    } else {
        setProgress(now + step);
    }
    // The page count may have shrunk during the move; the progress is then pulled back to the last
    // page, or to 0 when no pages are left.
    if (progress_ < 0) {
        setProgress(0);
        moveToProgress_.reset();
    } else if (progress_ > numberOfPages_ - 1) {
        setProgress(std::max(0, numberOfPages_ - 1));
        moveToProgress_.reset();
    }
}

ui::UIColor BasePageControl::elementColor(int index) const {
    if (index >= 0 && tintColors_.size() >= static_cast<std::size_t>(numberOfPages_) &&
        static_cast<std::size_t>(index) < tintColors_.size())
        return tintColors_[static_cast<std::size_t>(index)];
    return tintColor();
}

ui::UIColor BasePageControl::interpolatedColor(const ui::UIColor& from, const ui::UIColor& to,
                                               ui::CGFloat fraction) {
    ui::CGFloat r1, g1, b1, a1, r2, g2, b2, a2;
    from.getRed(&r1, &g1, &b1, &a1);
    to.getRed(&r2, &g2, &b2, &a2);
    auto mix = [fraction](ui::CGFloat a, ui::CGFloat b) { return a * (1 - fraction) + b * fraction; };
    return ui::UIColor(mix(r1, r2), mix(g1, g2), mix(b1, b2), mix(a1, a2));
}

void BasePageControl::replaceLayers(std::vector<std::shared_ptr<PageControlLayer>>& layers, int count) {
    for (const auto& old : layers) old->removeFromSuperlayer();
    layers.clear();
    for (int i = 0; i < count; ++i) {
        auto element = PageControlLayer::make();
        layer()->addSublayer(element);
        layers.push_back(std::move(element));
    }
}

// Three elements 20 wide with padding 5 take 70; in bounds 100 wide they start at 15, 40 and 65.
// `roundUp` rounds only the origin, so the spacing is unchanged.
std::vector<ui::CGRect> BasePageControl::rowFrames(std::size_t k, ui::CGFloat w, ui::CGFloat h,
                                                   bool roundUp) const {
    const auto n = static_cast<ui::CGFloat>(k);
    ui::CGFloat x = (bounds().width() - w * n - padding_ * (n - 1)) / 2;
    ui::CGFloat y = (bounds().height() - h) / 2;
    if (roundUp) {
        x = std::ceil(x);
        y = std::ceil(y);
    }
    std::vector<ui::CGRect> frames;
    for (std::size_t i = 0; i < k; ++i)
        frames.push_back({x + static_cast<ui::CGFloat>(i) * (w + padding_), y, w, h});
    return frames;
}

ui::CGSize BasePageControl::rowSize(std::size_t k, ui::CGFloat w, ui::CGFloat h) const {
    // Without this case an empty row would have a width of minus one padding.
    if (k == 0) return {0, h};
    const auto n = static_cast<ui::CGFloat>(k);
    return {w * n + padding_ * (n - 1), h};
}

void BasePageControl::styleElement(PageControlLayer& element, int index, const ui::CGRect& frame) const {
    const ui::UIColor color = elementColor(index);
    element.setBackgroundColor(color.withAlphaComponent(inactiveTransparency_).cgColor());
    element.setBorderWidth(borderWidth_ > 0 ? borderWidth_ : 0);
    // The outline takes the full colour while the fill is faded by `inactiveTransparency_`.
    if (borderWidth_ > 0) element.setBorderColor(color.cgColor());
    element.setCornerRadius(radius_);
    element.setFrame(frame);
}

void BasePageControl::styleActive(PageControlLayer& active, const ui::CGRect& frame) const {
    active.setCornerRadius(radius_);
    active.setBackgroundColor(activeColor().cgColor());
    active.setFrame(frame);
}

std::vector<ui::CGRect> BasePageControl::styleRow(
    const std::vector<std::shared_ptr<PageControlLayer>>& layers, ui::CGFloat w, ui::CGFloat h,
    bool roundUp) const {
    auto slots = rowFrames(layers.size(), w, h, roundUp);
    for (std::size_t i = 0; i < layers.size(); ++i) styleElement(*layers[i], static_cast<int>(i), slots[i]);
    return slots;
}

void BasePageControl::rebuildWithActive(std::vector<std::shared_ptr<PageControlLayer>>& layers, int count,
                                        const std::shared_ptr<PageControlLayer>& active) {
    replaceLayers(layers, count);
    // Taken out and added again so that the active layer lies above the new elements. These get
    // their frames in the next layout pass.
    active->removeFromSuperlayer();
    layer()->addSublayer(active);
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

bool BasePageControl::drawable(double progress, std::size_t elements) const {
    return !(progress < 0 || std::isnan(progress) || progress > numberOfPages_ - 1 || numberOfPages_ < 2 ||
             elements == 0);
}

std::optional<int> BasePageControl::hitElement(const std::vector<std::shared_ptr<PageControlLayer>>& layers,
                                               ui::UITapGestureRecognizer& gesture) const {
    const ui::CGPoint point = gesture.location(this);
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i]->hitTest(point)) return static_cast<int>(i);
    return std::nullopt;
}

// Only tells the delegate, if it still exists; the progress stays as it is.
void BasePageControl::reportTap(int index) {
    if (auto listener = delegate.lock()) listener->pageControl(*this, index);
}

}  // namespace zova
