/*
 * Shows a still picture, a highlighted one or a timed sequence of frames. Sizing, drawing and the
 * direct pixel path all ask displayedImage which picture is current, and imageRect places it in
 * the bounds by content mode. The image setters measure the shown picture before they change
 * anything and hand that size to imageDidChange, which redraws and touches layout only if the size
 * differs. While timer_ is set an animation is running: each tick calls advanceFrame until
 * stopAnimating or the repeat count ends it.
 */
#include "ui/UIImageView.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CGContext.hpp"
#include "ui/UIGraphics.hpp"

namespace ui {
namespace {

// Seconds for one frame, not for the cycle, used when animationDuration is zero or negative: ten
// images then take a third of a second.
constexpr double kDefaultFrameDuration = 1.0 / 30.0;

}  // namespace

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
    drawsOwnContent();
    isUserInteractionEnabled = false;
    // A picture may have clear pixels or leave part of the bounds uncovered, so what lies behind
    // has to show through.
    isOpaque = false;
}

UIImageView::UIImageView(std::optional<UIImage> image, std::optional<UIImage> highlightedImage)
    : UIImageView(CGRect{}) {
    // The fields are set directly, without the change handling in the setters. Only the normal
    // image sizes the view: with just a highlighted image the frame stays empty.
    image_ = std::move(image);
    highlightedImage_ = std::move(highlightedImage);
    // init(image:) sizes the view to the image.
    if (image_) setFrame({{0, 0}, image_->size()});
}

UIImageView::~UIImageView() {
    if (timer_) timer_->invalidate();
}

// oldSize has to be taken before the change, with "no picture" counted as zero size. Swapping one
// 20 by 20 image for another then repaints without a new layout pass.
void UIImageView::imageDidChange(CGSize oldSize) {
    const auto shown = displayedImage();
    if ((shown ? shown->size() : CGSize{}) != oldSize) invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIImageView::setImage(std::optional<UIImage> image) {
    if (image == image_) return;
    const auto shown = displayedImage();
    const CGSize old = shown ? shown->size() : CGSize{};
    image_ = std::move(image);
    imageDidChange(old);
}

void UIImageView::setHighlightedImage(std::optional<UIImage> image) {
    if (image == highlightedImage_) return;
    const auto shown = displayedImage();
    const CGSize old = shown ? shown->size() : CGSize{};
    highlightedImage_ = std::move(image);
    imageDidChange(old);
}

void UIImageView::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    const auto shown = displayedImage();
    const CGSize old = shown ? shown->size() : CGSize{};
    highlighted_ = highlighted;
    // With no highlighted image the same picture stays on show, so the sizes match and this only
    // costs a redraw.
    imageDidChange(old);
}

std::optional<UIImage> UIImageView::displayedImage() const {
    // frame_ keeps counting across cycles and the remainder picks the image: with 4 images, frame
    // 6 shows index 2. A running animation takes precedence over the highlighted picture.
    if (timer_ && !animationImages.empty()) return animationImages[frame_ % animationImages.size()];
    if (highlighted_ && highlightedImage_) return highlightedImage_;
    return image_;
}

void UIImageView::startAnimating() {
    // A call during a running animation does nothing; it does not start again from the first
    // frame.
    if (timer_ || animationImages.empty()) return;
    frame_ = 0;
    cycles_ = 0;
    // The duration covers one pass through the images: 1.2 seconds over 6 images is 0.2 per frame.
    // It is worked out once here, so a new duration takes effect at the next start.
    const double perFrame =
        animationDuration > 0 ? animationDuration / double(animationImages.size()) : kDefaultFrameDuration;
    // The timer must not keep the view alive, so its callback holds a weak pointer. The view has
    // to be owned by a shared_ptr by now, or the lock fails and no frame advances.
    std::weak_ptr<UIView> weak = weak_from_this();
    timer_ = foundation::Timer::scheduledTimer(perFrame, true, [weak](foundation::Timer&) {
        if (auto self = std::static_pointer_cast<UIImageView>(weak.lock())) self->advanceFrame();
    });
    setNeedsDisplay();
}

void UIImageView::stopAnimating() {
    if (!timer_) return;
    timer_->invalidate();
    // Clearing timer_ is what makes displayedImage return to the still picture, hence the redraw
    // after it.
    timer_.reset();
    setNeedsDisplay();
}

void UIImageView::advanceFrame() {
    ++frame_;
    // A multiple of the image count marks a finished cycle: 3 images with a repeat count of 2 stop
    // when frame_ reaches 6. A count of zero or less repeats until stopped.
    if (frame_ % animationImages.size() == 0) {
        ++cycles_;
        if (animationRepeatCount > 0 && cycles_ >= animationRepeatCount) {
            stopAnimating();
            return;
        }
    }
    setNeedsDisplay();
}

CGSize UIImageView::intrinsicContentSize() const {
    const auto shown = displayedImage();
    // Without a picture the view states no size of its own to layout, whereas sizeThatFits keeps
    // the present bounds.
    if (!shown) return {noIntrinsicMetric, noIntrinsicMetric};
    return shown->size();
}

CGSize UIImageView::sizeThatFits(CGSize) const {
    const auto shown = displayedImage();
    return shown ? shown->size() : bounds().size;
}

CGRect UIImageView::imageRect(CGSize image) const {
    const CGRect area = bounds();
    const CGFloat w = area.width();
    const CGFloat h = area.height();
    switch (contentMode) {
        case UIViewContentMode::scaleToFill:
        case UIViewContentMode::redraw:
            return area;
        case UIViewContentMode::scaleAspectFit:
        case UIViewContentMode::scaleAspectFill: {
            // An empty image would mean a division by zero below.
            if (image.width <= 0 || image.height <= 0) return area;
            const CGFloat sx = w / image.width;
            const CGFloat sy = h / image.height;
            // For a 200 by 200 image in 100 by 50 bounds the ratios are 0.5 and 0.25. Fit takes
            // 0.25 and gives 50 by 50, placed 25 from the left; fill takes 0.5 and gives 100 by
            // 100, starting 25 above the top.
            const CGFloat scale =
                contentMode == UIViewContentMode::scaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
            const CGSize size{image.width * scale, image.height * scale};
            return {{area.minX() + (w - size.width) / 2, area.minY() + (h - size.height) / 2}, size};
        }
        default:
            break;
    }
    // The other modes keep the image's own size. Both axes start centred and the switch overrides
    // only those the mode pins to an edge, so the top mode stays centred across. An image 120 wide
    // in bounds 100 wide starts at -10.
    CGFloat x = area.minX() + (w - image.width) / 2;
    CGFloat y = area.minY() + (h - image.height) / 2;
    switch (contentMode) {
        case UIViewContentMode::top:
            y = area.minY();
            break;
        case UIViewContentMode::bottom:
            y = area.maxY() - image.height;
            break;
        case UIViewContentMode::left:
            x = area.minX();
            break;
        case UIViewContentMode::right:
            x = area.maxX() - image.width;
            break;
        case UIViewContentMode::topLeft:
            x = area.minX();
            y = area.minY();
            break;
        case UIViewContentMode::topRight:
            x = area.maxX() - image.width;
            y = area.minY();
            break;
        case UIViewContentMode::bottomLeft:
            x = area.minX();
            y = area.maxY() - image.height;
            break;
        case UIViewContentMode::bottomRight:
            x = area.maxX() - image.width;
            y = area.maxY() - image.height;
            break;
        default:
            break;
    }
    return {{x, y}, image};
}

// Offers the picture as a finished image of width by height pixels, so that it need not be painted
// into a backing first. Any mismatch in placement or size gives nullopt.
std::optional<CGImage> UIImageView::pixelsAsDrawn(std::size_t width, std::size_t height) const {
    const auto shown = displayedImage();
    if (!shown || shown->isEmpty()) return std::nullopt;
    // Only a picture drawn onto exactly the backing's pixels is one the backing would copy: placed
    // on the whole bounds, which fall on whole pixels at the layer's scale.
    constexpr CGFloat same = 1e-9;
    const CGRect area = bounds();
    const CGRect placed = imageRect(shown->size());
    const CGFloat scale = layer()->contentsScale();
    // Placement goes through divisions and products that may miss by a rounding error, so exact
    // equality would refuse good matches. Bounds of 50 by 40 at scale 2 pass only for a request of
    // 100 by 80.
    const auto near = [](CGFloat a, CGFloat b) { return std::fabs(a - b) < same; };
    if (!near(placed.minX(), area.minX()) || !near(placed.minY(), area.minY()) ||
        !near(placed.width(), area.width()) || !near(placed.height(), area.height()) ||
        !near(area.width() * scale, CGFloat(width)) || !near(area.height() * scale, CGFloat(height)))
        return std::nullopt;
    if (auto drawn = shown->pixelsFilling(width, height)) return drawn;
    // In a frame that defers its sharp drawing, what the drawing would scale up, scaled by the
    // layer instead: no backing store of the full size is painted for a stand-in.
    return shown->standInFilling(width, height);
}

void UIImageView::draw(const CGRect&) {
    CGContext* context = UIGraphicsGetCurrentContext();
    const auto shown = displayedImage();
    if (!context || !shown || shown->isEmpty()) return;
    // Content outside the bounds (aspect fill, the corner modes) is cut off only when the view
    // clips, as the platform's image views do; the backing image ends at the bounds anyway.
    shown->draw(*context, imageRect(shown->size()), tintColor());
}

}  // namespace ui
