/*
 * Keeps a layer's properties and its place in the tree, and works out what shows on screen.
 * didChange records a change and lets runAction animate it; add files the animation, and
 * finishEntry ends it. presentation applies the animations to a copy, so the model already holds
 * the final values while they run. value and setValue reach properties by key path, and subclasses
 * add keys through ownValue and setOwnValue. Conversions between layers are built from
 * transformToSuperlayer, one step per layer. Version stamps and fingerprints tell whether a
 * layer's drawn content is still the same.
 */
#include "ui/CALayer.hpp"

#include <algorithm>
#include <cmath>

#include "LayerAnimationEngine.hpp"
#include "LayerAnimationEntry.hpp"
#include "LayerGeometryChanges.hpp"
#include "LayerOcclusion.hpp"
#include "LayerRenderer.hpp"
#include "MainThreadCheck.hpp"
#include "TransactionStack.hpp"
#include "foundation/FatalError.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CATransition.hpp"
#include "ui/CGContext.hpp"
#include "ui/OffscreenLayerPixels.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIImage.hpp"

namespace ui {
namespace {

std::uint64_t& changes() {
    static std::uint64_t count = 0;
    return count;
}

// Stamps for layer versions: every layer and every change of one gets a new number.
std::uint64_t nextStamp() {
    // The count is raised before it is returned, so 0 is not handed out as a stamp. The
    // fingerprints use 0 for "none".
    static std::uint64_t stamp = 0;
    return ++stamp;
}

// The shifts make the result depend on the order of the calls, so the same sublayers stacked
// differently give another fingerprint.
std::uint64_t mixHash(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

// No colour becomes an empty value, which interpolate can fade from or to; colorFrom turns it
// back.
CAAnimationValue colorValue(const std::optional<CGColor>& color) {
    return color ? CAAnimationValue(*color) : CAAnimationValue{};
}

std::optional<CGColor> colorFrom(const CAAnimationValue& value) {
    if (auto* c = std::get_if<CGColor>(&value)) return *c;
    return std::nullopt;
}

// Splits at the first dot only: "transform.rotation.z" gives "transform" and "rotation.z". The
// remainder is read by the component functions, and is empty when there is no dot.
std::pair<std::string_view, std::string_view> splitKeyPath(std::string_view keyPath) {
    const auto dot = keyPath.find('.');
    if (dot == std::string_view::npos) return {keyPath, {}};
    return {keyPath.substr(0, dot), keyPath.substr(dot + 1)};
}

// Keys outside this list, such as "hidden" or "contentsScale", get no default animation and take
// effect at once, unless the delegate or the actions table supplies one.
bool isImplicitlyAnimatable(std::string_view key) {
    static constexpr std::string_view keys[] = {
        "bounds", "position", "anchorPoint", "zPosition", "transform", "sublayerTransform", "opacity",
        "backgroundColor", "cornerRadius", "borderWidth", "borderColor", "shadowColor", "shadowOpacity",
        "shadowRadius", "shadowOffset", "shadowPath", "contentsRect",
        // Subclasses' properties share the default action.
        "path", "fillColor", "strokeColor", "strokeStart", "strokeEnd", "lineWidth", "lineDashPhase",
        "colors", "locations", "startPoint", "endPoint", "foregroundColor", "fontSize"};
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

}  // namespace

CALayer::CALayer() : version_(nextStamp()) {}

// Copies look and timing, but not the sublayers, superlayer, delegate, running animations or
// pending display and layout. The mask is shared, not copied. The shared_from_this base starts
// empty because the copy gets an owner of its own, and the copy has its own stamp.
CALayer::CALayer(const CALayer& other)
    : std::enable_shared_from_this<CALayer>(),
      isOpaque(other.isOpaque),
      allowsGroupOpacity(other.allowsGroupOpacity),
      isDoubleSided(other.isDoubleSided),
      shouldRasterize(other.shouldRasterize),
      rasterizationScale(other.rasterizationScale),
      allowsEdgeAntialiasing(other.allowsEdgeAntialiasing),
      needsDisplayOnBoundsChange(other.needsDisplayOnBoundsChange),
      name(other.name),
      actions(other.actions),
      bounds_(other.bounds_),
      position_(other.position_),
      anchorPoint_(other.anchorPoint_),
      zPosition_(other.zPosition_),
      transform_(other.transform_),
      sublayerTransform_(other.sublayerTransform_),
      opacity_(other.opacity_),
      hidden_(other.hidden_),
      backgroundColor_(other.backgroundColor_),
      cornerRadius_(other.cornerRadius_),
      maskedCorners_(other.maskedCorners_),
      cornerCurve_(other.cornerCurve_),
      masksToBounds_(other.masksToBounds_),
      mask_(other.mask_),
      borderWidth_(other.borderWidth_),
      borderColor_(other.borderColor_),
      shadowColor_(other.shadowColor_),
      shadowOpacity_(other.shadowOpacity_),
      shadowRadius_(other.shadowRadius_),
      shadowOffset_(other.shadowOffset_),
      shadowPath_(other.shadowPath_),
      contents_(other.contents_),
      contentsGravity_(other.contentsGravity_),
      contentsRect_(other.contentsRect_),
      contentsScale_(other.contentsScale_),
      customValues_(other.customValues_),
      beginTime_(other.beginTime_),
      speed_(other.speed_),
      timeOffset_(other.timeOffset_),
      version_(nextStamp()) {}

CALayer::~CALayer() {
    OffscreenLayerPixels::forget(*this);
    for (auto& sublayer : sublayers_) sublayer->superlayer_.reset();
    // add counted these animations in their transactions. They must be released here, since no
    // finishEntry will come for them any more.
    for (auto& entry : animations_) entry->releaseTransactions();
}

std::shared_ptr<CALayer> CALayer::copyLayer() const { return std::make_shared<CALayer>(*this); }

namespace {

std::uint64_t& geometryChanges() {
    static std::uint64_t count = 0;
    return count;
}

// didChange raises a separate count for these keys, so a reader of layerGeometryChangeCount is not
// disturbed by a change of colour or opacity.
bool isGeometryKey(std::string_view key) {
    return key == "bounds" || key == "position" || key == "anchorPoint" || key == "transform" ||
           key == "sublayerTransform";
}

}  // namespace

std::uint64_t layerGeometryChangeCount() { return geometryChanges(); }

std::uint64_t CALayer::changeCount() { return changes(); }
void CALayer::noteChange() { ++changes(); }

// Renews the stamp, and with it the fingerprint, and counts a change. noteChange alone counts the
// change but leaves the fingerprint as it was, which says that the layer's own content is still
// the same.
void CALayer::touch() {
    version_ = nextStamp();
    noteChange();
}

std::uint64_t CALayer::ownContentFingerprint() const {
    // 0 stands for "no fingerprint": while the layer has animations or waits to be displayed, its
    // look cannot be tied to a stamp.
    if (!animations_.empty() || needsDisplay_) return 0;
    std::uint64_t h = version_;
    if (mask_) {
        const std::uint64_t mask = mask_->contentFingerprint();
        if (mask == 0) return 0;
        // A mask's position and opacity are mixed in by hand, because changing either does not
        // renew the mask's own stamp.
        h = mixHash(mixHash(h, mask), std::hash<CGPoint>{}(mask_->position_));
        h = mixHash(h, std::hash<double>{}(mask_->opacity_));
    }
    // A hash that happens to be 0 is moved to 1, so that it is not read as "no fingerprint".
    return h == 0 ? 1 : h;
}

// Covers the layer and everything below it, but not the layer's own position and opacity; the
// parent mixes those in. A layer that just moves or fades thus keeps its fingerprint, while that
// of its parent changes.
std::uint64_t CALayer::contentFingerprint() const {
    std::uint64_t h = ownContentFingerprint();
    if (h == 0) return 0;
    // A hidden layer paints nothing, whatever lies below it (showing it renews its stamp).
    if (hidden_) return h;
    for (const auto& sublayer : sublayers_) {
        const std::uint64_t inner = sublayer->contentFingerprint();
        // One sublayer without a fingerprint, however deep, takes it away from all the layers
        // above it, unless a hidden layer lies between.
        if (inner == 0) return 0;
        h = mixHash(h, inner);
        h = mixHash(h, std::hash<CGPoint>{}(sublayer->position_));
        h = mixHash(h, std::hash<double>{}(sublayer->opacity_));
    }
    return h == 0 ? 1 : h;
}

// MARK: Geometry

void CALayer::setBounds(const CGRect& bounds) {
    // Read before the property is overwritten. A change of the origin alone, as in scrolling,
    // needs no new layout; a change of size does.
    const CGSize oldSize = bounds_.size;
    setProperty(bounds_, bounds, "bounds");
    if (!isPresentation_ && oldSize != bounds.size) {
        setNeedsLayout();
        if (needsDisplayOnBoundsChange) setNeedsDisplay();
    }
}
void CALayer::setPosition(CGPoint position) { setProperty(position_, position, "position"); }
void CALayer::setAnchorPoint(CGPoint anchorPoint) { setProperty(anchorPoint_, anchorPoint, "anchorPoint"); }
void CALayer::setZPosition(CGFloat z) { setProperty(zPosition_, z, "zPosition"); }
void CALayer::setTransform(const CATransform3D& transform) {
    setProperty(transform_, transform, "transform");
}
void CALayer::setAffineTransform(const CGAffineTransform& transform) {
    setTransform(CATransform3DMakeAffineTransform(transform));
}
void CALayer::setSublayerTransform(const CATransform3D& transform) {
    setProperty(sublayerTransform_, transform, "sublayerTransform");
}

CGRect CALayer::frame() const {
    const CGSize size = bounds_.size;
    // The bounds laid around the anchor point. A size of 100 by 50 with the anchor at (0.5, 0.5)
    // gives (-50, -25, 100, 50), and a position of (200, 100) then moves it to (150, 75).
    const CGRect local{-anchorPoint_.x * size.width, -anchorPoint_.y * size.height, size.width, size.height};
    CGRect box = CATransform3DIsIdentity(transform_) ? local : local.applying(affineTransform());
    if (!CATransform3DIsAffine(transform_) && !CATransform3DIsIdentity(transform_)) {
        // A 3-D transform: the box of the projected corners.
        CGPoint corners[4] = {{local.minX(), local.minY()},
                              {local.maxX(), local.minY()},
                              {local.minX(), local.maxY()},
                              {local.maxX(), local.maxY()}};
        // Starting from the infinities, the first corner sets all four limits and the others widen
        // them.
        CGFloat minX = kCGFloatInfinity, minY = kCGFloatInfinity, maxX = -kCGFloatInfinity,
                maxY = -kCGFloatInfinity;
        for (CGPoint c : corners) {
            const CGPoint p = transform_.project(c);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        box = CGRect{minX, minY, maxX - minX, maxY - minY};
    }
    return box.offsetBy(position_.x, position_.y);
}

void CALayer::setFrame(const CGRect& frame) {
    // A negative width or height is turned into a positive one first. The position is the reverse
    // of what frame does: (150, 75, 100, 50) with a centred anchor gives (200, 100).
    const CGRect f = frame.standardized();
    // As the platform: the frame sets the bounds size and the position; with a transform
    // other than the identity the result is only meaningful for translations.
    setPosition({f.minX() + anchorPoint_.x * f.width(), f.minY() + anchorPoint_.y * f.height()});
    // The bounds origin is kept, so setting the frame does not scroll the sublayers. The position
    // above was worked out from the new size, so it does not depend on this call coming later.
    setBounds({bounds_.origin, f.size});
}

// MARK: Look

void CALayer::setOpacity(float opacity) { setProperty(opacity_, opacity, "opacity"); }
void CALayer::setHidden(bool hidden) { setProperty(hidden_, hidden, "hidden"); }
void CALayer::setBackgroundColor(std::optional<CGColor> color) {
    setProperty(backgroundColor_, std::move(color), "backgroundColor");
}
void CALayer::setCornerRadius(CGFloat radius) { setProperty(cornerRadius_, radius, "cornerRadius"); }
void CALayer::setMaskedCorners(CACornerMask corners) {
    setProperty(maskedCorners_, corners, "maskedCorners");
}
void CALayer::setCornerCurve(CALayerCornerCurve curve) { setProperty(cornerCurve_, curve, "cornerCurve"); }
void CALayer::setMasksToBounds(bool masks) { setProperty(masksToBounds_, masks, "masksToBounds"); }
void CALayer::setMask(std::shared_ptr<CALayer> mask) {
    // Compares pointers, not looks. A change is recorded by touch alone, without didChange, so
    // swapping a mask starts no animation; a presentation copy records nothing.
    if (mask == mask_) return;
    mask_ = std::move(mask);
    if (!isPresentation_) touch();
}
void CALayer::setBorderWidth(CGFloat width) { setProperty(borderWidth_, width, "borderWidth"); }
void CALayer::setBorderColor(std::optional<CGColor> color) {
    setProperty(borderColor_, std::move(color), "borderColor");
}
void CALayer::setShadowColor(std::optional<CGColor> color) {
    setProperty(shadowColor_, std::move(color), "shadowColor");
}
void CALayer::setShadowOpacity(float opacity) { setProperty(shadowOpacity_, opacity, "shadowOpacity"); }
void CALayer::setShadowRadius(CGFloat radius) { setProperty(shadowRadius_, radius, "shadowRadius"); }
void CALayer::setShadowOffset(CGSize offset) { setProperty(shadowOffset_, offset, "shadowOffset"); }
void CALayer::setShadowPath(std::optional<CGPath> path) {
    setProperty(shadowPath_, std::move(path), "shadowPath");
}

void CALayer::setContents(std::optional<CGImage> image) {
    // Reported before the comparison, so an equal image counts too. display sets its image through
    // this method and then reports again with true, so that call has to come second.
    if (!isPresentation_) OffscreenLayerPixels::contentsChanged(*this, false);
    if (image == contents_) return;
    contents_ = std::move(image);
    if (!isPresentation_) touch();
}
void CALayer::setContents(const UIImage& image) {
    // A template or tinted image is shown as it draws (in its tint), not as its raw mask.
    if (image.isEmpty() ||
        (image.renderingMode() != UIImageRenderingMode::alwaysTemplate && !image.tintColor())) {
        setContents(image.cgImage());
        return;
    }
    UIGraphicsImageRendererFormat format;
    // The bitmap gets the image's own scale, so it keeps as many pixels as the image has.
    format.scale = image.scale();
    const CGSize size = image.size();
    UIGraphicsImageRenderer renderer(size, format);
    const UIImage drawn = renderer.image([&](UIGraphicsImageRendererContext& context) {
        image.draw(context.cgContext(), {0, 0, size.width, size.height});
    });
    setContents(drawn.cgImage());
}
void CALayer::setContentsGravity(CALayerContentsGravity gravity) {
    setProperty(contentsGravity_, gravity, "contentsGravity");
}
void CALayer::setContentsRect(const CGRect& rect) { setProperty(contentsRect_, rect, "contentsRect"); }
void CALayer::setContentsScale(CGFloat scale) {
    // Written as a negation so that NaN is turned away as well as zero and negative numbers.
    // Infinity is greater than 0 and needs its own check; display multiplies the size by this
    // scale.
    if (!(scale > 0) || !std::isfinite(scale)) return;
    setProperty(contentsScale_, scale, "contentsScale");
}

// MARK: Tree

void CALayer::attach(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    assertMainThread("CALayer: the layer tree is changed on the main thread only");
    foundation::precondition(layer != nullptr, "CALayer: a sublayer must not be null");
    foundation::precondition(layer.get() != this, "CALayer: a layer cannot be its own sublayer");
    // Walks up to the root before anything is changed, so a failed check leaves the tree as it
    // was. In a cycle this walk and the recursive ones would not end.
    for (auto ancestor = superlayer(); ancestor; ancestor = ancestor->superlayer())
        foundation::precondition(ancestor != layer,
                                 "CALayer: adding an ancestor as a sublayer makes a cycle");
    auto keep = layer;  // detaching may drop the last owner
    if (keep->superlayer().get() == this) {
        auto it = std::find(sublayers_.begin(), sublayers_.end(), keep);
        const auto old = std::size_t(it - sublayers_.begin());
        sublayers_.erase(it);
        // The index was counted with the layer still in the list. Moving A to index 2 in [A, B, C]
        // leaves [B, C], and index 1 puts it in front of C as asked: [B, A, C].
        if (old < index) --index;
    } else {
        keep->detachFromSuperlayer();
    }
    // An index past the end appends instead of inserting outside the list.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + std::ptrdiff_t(index), keep);
    keep->superlayer_ = weak_from_this();
    // weak_from_this gives an empty pointer when no shared_ptr owns this layer, and the sublayer
    // would then not find its parent.
    foundation::precondition(!keep->superlayer_.expired(), "CALayer: a layer must be held by a shared_ptr");
    touch();
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) { attach(layer, sublayers_.size()); }

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    attach(layer, index);
}

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling,
                             bool above) {
    // When the sibling is not a sublayer here, "above" means in front of all the others and
    // "below" behind them.
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    if (it == sublayers_.end()) {
        attach(layer, above ? sublayers_.size() : 0);
        return;
    }
    attach(layer, std::size_t(it - sublayers_.begin()) + (above ? 1 : 0));
}

void CALayer::replaceSublayer(const std::shared_ptr<CALayer>& old,
                              const std::shared_ptr<CALayer>& replacement) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), old);
    if (it == sublayers_.end()) return;
    // Taken before the old layer leaves, since its slot then belongs to the next one. If the
    // replacement is an earlier sublayer of this same layer, attach corrects the index.
    const auto index = std::size_t(it - sublayers_.begin());
    old->removeFromSuperlayer();
    attach(replacement, index);
}

void CALayer::setSublayers(const std::vector<std::shared_ptr<CALayer>>& layers) {
    // Loops over a copy, because each removal erases from sublayers_ and would upset an iteration
    // over it.
    auto old = sublayers_;
    for (auto& layer : old) layer->removeFromSuperlayer();
    for (auto& layer : layers) addSublayer(layer);
}

// The caller must hold an owner of this layer: the erase may drop the parent's last pointer, and
// superlayer_ is still written after it. attach and removeFromSuperlayer both hold one.
void CALayer::detachFromSuperlayer() {
    auto parent = superlayer();
    if (!parent) return;
    std::erase(parent->sublayers_, shared_from_this());
    superlayer_.reset();
    parent->touch();
}

void CALayer::removeFromSuperlayer() {
    auto keep = shared_from_this();
    detachFromSuperlayer();
}

// MARK: Display and layout

void CALayer::setNeedsDisplay() {
    if (isPresentation_) return;
    needsDisplay_ = true;
    touch();
}

void CALayer::displayIfNeeded() {
    if (!needsDisplay_) return;
    // Cleared before drawing, so a setNeedsDisplay made while drawing is kept for the next pass.
    // layoutIfNeeded does the same with its flag.
    needsDisplay_ = false;
    display();
}

// Tries the cheapest source first: the delegate may display the layer itself, then offer an image
// equal to what it would draw. Failing both, a bitmap is made and draw is called.
void CALayer::display() {
    if (auto d = delegate(); d && d->display(*this)) return;
    const CGSize size = bounds_.size;
    // Rounded up so that a part of a pixel at the edge is still covered: 10.3 points at scale 3
    // are 30.9 and take 31 pixels.
    const auto width = std::size_t(std::ceil(size.width * contentsScale_));
    const auto height = std::size_t(std::ceil(size.height * contentsScale_));
    if (width == 0 || height == 0) {
        // An empty layer has nothing to draw; clearing the contents keeps an earlier image from
        // staying on.
        setContents(std::optional<CGImage>{});
        return;
    }
    if (auto d = delegate()) {
        auto same = d->contentsAsDrawn(*this, width, height);
        // A stand-in of another size shows as the drawing would only when scaled onto the bounds.
        const bool fits =
            same &&
            ((same->width() == width && same->height() == height) ||
             (contentsGravity_ == CALayerContentsGravity::resize && contentsRect_ == CGRect{0, 0, 1, 1}));
        if (fits) {
            setContents(std::move(same));
            if (!isPresentation_) OffscreenLayerPixels::contentsChanged(*this, true);
            return;
        }
    }
    auto context = CGContext::bitmap(width, height, contentsScale_);
    if (!context) return;
    // Drawing uses the layer's bounds coordinates. The shift puts the bounds origin at the
    // bitmap's corner, so with an origin of (0, 100) a mark at y = 100 lands on the first row.
    context->translateBy(-bounds_.origin.x, -bounds_.origin.y);
    draw(*context);
    setContents(std::move(*context).takeImage());
    if (contents_ && !isPresentation_) OffscreenLayerPixels::contentsChanged(*this, true);
}

void CALayer::draw(CGContext& context) {
    if (auto d = delegate()) d->draw(*this, context);
}

// didChange asks this for each changed key, and true leads to a redraw. The base layer's
// properties need none.
bool CALayer::needsDisplayForKey(std::string_view key) const {
    (void)key;
    return false;
}

void CALayer::setNeedsLayout() {
    if (isPresentation_) return;
    needsLayout_ = true;
}

void CALayer::layoutIfNeeded() {
    if (!needsLayout_) return;
    needsLayout_ = false;
    layoutSublayers();
}

void CALayer::layoutSublayers() {
    if (auto d = delegate()) d->layoutSublayers(*this);
}

// MARK: Actions

CAAnimationValue CALayer::shownValue(std::string_view key) const {
    // Entries that have ended but were kept do not count. The copy that presentation makes is
    // costly, so it is built only when an animation filed under this key is running.
    const bool animating = std::any_of(animations_.begin(), animations_.end(),
                                       [&](const auto& e) { return e->key == key && !e->ended; });
    if (animating) {
        if (auto shown = presentation()->value(key)) return *shown;
    }
    return propertyValue(key).value_or(CAAnimationValue{});
}

// Called once the new value is stored, with the value shown before it. runAction reads the new one
// from the property and needs the old one as an argument.
void CALayer::didChange(std::string_view key, const CAAnimationValue& oldValue) {
    if (isGeometryKey(key)) ++geometryChanges();
    // Position and opacity do not alter what the layer draws, and the parent's fingerprint mixes
    // them in, so the stamp stays and the drawn content can be used again at its new place.
    if (key == "position" || key == "opacity")
        noteChange();
    else
        touch();
    if (needsDisplayForKey(key)) setNeedsDisplay();
    runAction(key, oldValue);
}

std::shared_ptr<CAAnimation> CALayer::action(std::string_view key) {
    if (auto d = delegate()) {
        // The answer has two levels. An empty optional passes the question on, while an optional
        // holding a null pointer means "no animation" and ends the search. A null entry in actions
        // ends it too.
        if (auto answer = d->action(*this, key)) return *answer;
    }
    if (auto it = actions.find(key); it != actions.end()) return it->second;
    return defaultAction(key);
}

std::shared_ptr<CAAnimation> CALayer::defaultAction(std::string_view key) {
    if (!isImplicitlyAnimatable(key)) return nullptr;
    auto animation = CABasicAnimation::make(std::string(key));
    // Duration and timing come from the open transaction, so runAction must have opened one by
    // now.
    animation->duration = CATransaction::animationDuration();
    animation->timingFunction = CATransaction::animationTimingFunction();
    if (!animation->timingFunction)
        animation->timingFunction = CAMediaTimingFunction::named(CAMediaTimingFunctionName::defaultTiming);
    return animation;
}

void CALayer::runAction(std::string_view key, const CAAnimationValue& oldValue) {
    // Only layers that are part of a tree (or managed by a delegate) animate on their own:
    // a layer being set up before it is shown takes its values at once.
    if (superlayer_.expired() && delegate_.expired()) return;
    if (TransactionStack::shared().disableActions()) return;
    // Comes before the search for an action, because the default action reads its duration and
    // timing from the transaction.
    TransactionStack::shared().current();  // the change belongs to the open (or implicit) transaction
    auto animation = action(key);
    if (!animation) return;
    if (auto* basic = dynamic_cast<CABasicAnimation*>(animation.get())) {
        if (basic->keyPath.empty()) basic->keyPath = std::string(key);
        // From what was on screen to the new value, both fixed now, so a later change of
        // the model cannot bend an animation already on its way.
        if (!hasValue(basic->fromValue) && !hasValue(basic->byValue)) basic->fromValue = oldValue;
        if (!hasValue(basic->toValue) && !hasValue(basic->byValue))
            basic->toValue = propertyValue(key).value_or(CAAnimationValue{});
    }
    add(animation, std::string(key));
}

// MARK: Animations

void CALayer::add(const std::shared_ptr<CAAnimation>& animation, const std::string& key) {
    assertMainThread("CALayer: animations are added on the main thread only");
    foundation::precondition(animation != nullptr, "CALayer: cannot add a null animation");
    foundation::precondition(!isPresentation_, "CALayer: animations belong on the model layer");
    auto entry = std::make_shared<LayerAnimationEntry>();
    entry->key = key;
    // The layer keeps its own copy, so a caller can change or reuse the animation without touching
    // the one that runs.
    entry->animation = animation->copy();
    // A begin time of 0 stands for "now" and is replaced by the layer's local time, against which
    // presentation measures the elapsed time.
    if (entry->animation->beginTime == 0) entry->animation->beginTime = localTime();
    if (auto* transition = dynamic_cast<CATransition*>(entry->animation.get())) {
        // The old look, before the changes the transition covers.
        transition->snapshotBounds = bounds_;
        transition->snapshotScale = LayerRenderer::snapshotScale();
        transition->snapshot = LayerRenderer::snapshot(*this, transition->snapshotScale);
    }
    if (!key.empty()) {
        auto it = std::find_if(animations_.begin(), animations_.end(),
                               [&](const auto& e) { return e->key == key; });
        // One animation per name: the earlier one is stopped as unfinished before the new one is
        // stored. Animations without a name do not replace each other.
        if (it != animations_.end()) finishEntry(std::size_t(it - animations_.begin()), false);
    }
    entry->transactions = TransactionStack::shared().completions();
    // Each transaction counts the animation now, so its completion can wait for it; finishEntry or
    // the destructor gives the count back.
    for (auto& t : entry->transactions) t->animationAdded();
    animations_.push_back(entry);
    noteChange();
    // Without an owning shared_ptr the lock is empty and the engine does not track the layer,
    // though the entry is stored.
    if (auto self = weak_from_this().lock()) LayerAnimationEngine::shared().track(self);
}

void CALayer::finishEntry(std::size_t index, bool finished) {
    // A pointer of its own keeps the entry alive after the erase; the delegate and the
    // transactions still need it.
    auto entry = animations_[index];
    // A finished animation that is not removed on completion stays in the list marked as ended,
    // and presentation goes on applying it. One that was cut short is dropped in either case.
    if (!finished || entry->animation->isRemovedOnCompletion)
        animations_.erase(animations_.begin() + std::ptrdiff_t(index));
    else
        entry->ended = true;
    noteChange();
    CAAnimation& a = *entry->animation;
    // The list is already up to date here, so the delegate may add or remove animations in the
    // callback. After it the index may no longer fit, and only the entry is used. The transactions
    // are released last, after the delegate has heard.
    if (a.delegate) a.delegate->animationDidStop(a, finished);
    entry->releaseTransactions();
}

void CALayer::removeAnimation(const std::string& key) {
    auto it =
        std::find_if(animations_.begin(), animations_.end(), [&](const auto& e) { return e->key == key; });
    if (it == animations_.end()) return;
    const bool ended = (*it)->ended;
    // An ended animation has already told its delegate and released its transactions, so it is
    // just dropped. finishEntry would report it a second time.
    if (ended) {
        animations_.erase(it);
        noteChange();
        return;
    }
    finishEntry(std::size_t(it - animations_.begin()), false);
}

void CALayer::removeAllAnimations() {
    // Looks at the front each time round instead of using an iterator, since a delegate called by
    // finishEntry may change the list.
    while (!animations_.empty()) {
        if (animations_.front()->ended) {
            animations_.erase(animations_.begin());
            continue;
        }
        finishEntry(0, false);
    }
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : animations_)
        if (!entry->key.empty()) keys.push_back(entry->key);
    return keys;
}

std::shared_ptr<const CAAnimation> CALayer::animation(const std::string& key) const {
    for (const auto& entry : animations_)
        if (entry->key == key) return entry->animation;
    return nullptr;
}

// MARK: Timing

void CALayer::setBeginTime(double time) {
    // Timing affects which moment of the animations shows, not the layer's drawn content, so the
    // change is counted but the stamp is kept. Speed and offset below do the same.
    beginTime_ = time;
    noteChange();
}
void CALayer::setSpeed(double speed) {
    speed_ = speed;
    noteChange();
}
void CALayer::setTimeOffset(double offset) {
    timeOffset_ = offset;
    noteChange();
}

double CALayer::convertTime(double time, const CALayer* layer) const {
    // To media time first, by undoing `layer`'s chain from itself up to the root.
    double media = time;
    if (layer) {
        std::vector<const CALayer*> chain;
        for (const CALayer* l = layer; l; l = l->superlayer_.lock().get()) chain.push_back(l);
        // Undoes timeFromMedia layer by layer. With a begin time of 2, a speed of 2 and no offset,
        // a local 6 is 6 / 2 + 2 = 5 in the parent. At speed 0 every parent time gives the same
        // local time, so the begin time is taken.
        for (const CALayer* l : chain)
            media = l->speed_ != 0 ? (media - l->timeOffset_) / l->speed_ + l->beginTime_ : l->beginTime_;
    }
    // Without a layer the time is taken as media time and goes straight down this layer's chain.
    return timeFromMedia(media);
}

// Climbs to the root first, then applies each layer's timing on the way back down. At speed 0 the
// result is the time offset whatever the clock says, which is how a layer is held still: an offset
// of 3 freezes it at 3.
double CALayer::timeFromMedia(double media) const {
    const auto superlayer = superlayer_.lock();
    const double above = superlayer ? superlayer->timeFromMedia(media) : media;
    return (above - beginTime_) * speed_ + timeOffset_;
}

// Asked several times per layer each frame: without the chain `convertTime` collects.
double CALayer::localTime() const { return timeFromMedia(CACurrentMediaTime()); }

// MARK: Presentation

std::shared_ptr<CALayer> CALayer::presentation() const {
    if (isPresentation_) return std::const_pointer_cast<CALayer>(shared_from_this());
    auto copy = copyLayer();
    // Set before the animations are applied. They write through the same setters, and on an
    // ordinary layer those would record changes and start animations of their own.
    copy->isPresentation_ = true;
    copy->model_ = weak_from_this();
    // The copy points to the same parent, so its times and conversions work, but the parent does
    // not list it.
    copy->superlayer_ = superlayer_;
    const double now = localTime();
    // One time is used for all, and they run in the order they were added, so of two that set the
    // same property the later one shows.
    for (const auto& entry : animations_) entry->animation->apply(*copy, now - entry->animation->beginTime);
    return copy;
}

std::shared_ptr<CALayer> CALayer::modelLayer() const {
    // A presentation copy leads back to its model while that exists. An ordinary layer has no
    // model and answers with itself.
    if (auto model = model_.lock()) return std::const_pointer_cast<CALayer>(model);
    return std::const_pointer_cast<CALayer>(shared_from_this());
}

// MARK: Key-value access

std::optional<CAAnimationValue> CALayer::propertyValue(std::string_view key) const {
    if (key == "bounds") return bounds_;
    if (key == "position") return position_;
    if (key == "anchorPoint") return anchorPoint_;
    if (key == "zPosition") return zPosition_;
    if (key == "transform") return transform_;
    if (key == "sublayerTransform") return sublayerTransform_;
    if (key == "opacity") return CGFloat(opacity_);
    if (key == "hidden") return CGFloat(hidden_ ? 1 : 0);
    // A missing colour is an empty value, not nullopt. nullopt means that the key is unknown, and
    // setValue gives up on it when it is asked for a part.
    if (key == "backgroundColor") return colorValue(backgroundColor_);
    if (key == "cornerRadius") return cornerRadius_;
    if (key == "borderWidth") return borderWidth_;
    if (key == "borderColor") return colorValue(borderColor_);
    if (key == "shadowColor") return colorValue(shadowColor_);
    if (key == "shadowOpacity") return CGFloat(shadowOpacity_);
    if (key == "shadowRadius") return shadowRadius_;
    if (key == "shadowOffset") return shadowOffset_;
    if (key == "shadowPath") return shadowPath_ ? CAAnimationValue(*shadowPath_) : CAAnimationValue{};
    if (key == "contentsRect") return contentsRect_;
    if (key == "contentsScale") return contentsScale_;
    // A subclass's keys go before custom values, so a stored value cannot hide a real property.
    if (auto own = ownValue(key)) return own;
    if (auto it = customValues_.find(key); it != customValues_.end()) return it->second;
    return std::nullopt;
}

bool CALayer::setPropertyValue(const CAAnimationValue& value, std::string_view key) {
    auto number = [&]() -> std::optional<CGFloat> {
        if (auto* n = std::get_if<CGFloat>(&value)) return *n;
        return std::nullopt;
    };
    if (key == "bounds") {
        // A value of the wrong kind is ignored, yet the key still counts as handled. Otherwise
        // setValue would store it as a custom property under a built-in name.
        if (auto* r = std::get_if<CGRect>(&value)) setBounds(*r);
    } else if (key == "position") {
        if (auto* p = std::get_if<CGPoint>(&value)) setPosition(*p);
    } else if (key == "anchorPoint") {
        if (auto* p = std::get_if<CGPoint>(&value)) setAnchorPoint(*p);
    } else if (key == "transform") {
        if (auto* t = std::get_if<CATransform3D>(&value)) setTransform(*t);
    } else if (key == "sublayerTransform") {
        if (auto* t = std::get_if<CATransform3D>(&value)) setSublayerTransform(*t);
    } else if (key == "backgroundColor") {
        // An empty value removes the colour, and so does a value of another kind.
        setBackgroundColor(colorFrom(value));
    } else if (key == "borderColor") {
        setBorderColor(colorFrom(value));
    } else if (key == "shadowColor") {
        setShadowColor(colorFrom(value));
    } else if (key == "shadowOffset") {
        if (auto* s = std::get_if<CGSize>(&value)) setShadowOffset(*s);
    } else if (key == "shadowPath") {
        auto* path = std::get_if<CGPath>(&value);
        setShadowPath(path ? std::optional<CGPath>(*path) : std::nullopt);
    } else if (key == "contentsRect") {
        if (auto* r = std::get_if<CGRect>(&value)) setContentsRect(*r);
    } else if (auto n = number(); n && key == "zPosition") {
        setZPosition(*n);
    } else if (n && key == "opacity") {
        setOpacity(float(*n));
    } else if (n && key == "hidden") {
        // A fade of this key between 0 and 1 switches at the half.
        setHidden(*n >= 0.5);
    } else if (n && key == "cornerRadius") {
        setCornerRadius(*n);
    } else if (n && key == "borderWidth") {
        setBorderWidth(*n);
    } else if (n && key == "shadowOpacity") {
        setShadowOpacity(float(*n));
    } else if (n && key == "shadowRadius") {
        setShadowRadius(*n);
    } else if (n && key == "contentsScale") {
        setContentsScale(*n);
    } else {
        return setOwnValue(value, key);
    }
    return true;
}

std::optional<CAAnimationValue> CALayer::ownValue(std::string_view) const { return std::nullopt; }
bool CALayer::setOwnValue(const CAAnimationValue&, std::string_view) { return false; }

std::optional<CAAnimationValue> CALayer::value(std::string_view keyPath) const {
    // For "transform.rotation.z" the whole transform is fetched first and the angle then read from
    // it.
    auto [key, rest] = splitKeyPath(keyPath);
    auto base = propertyValue(key);
    if (!base) return std::nullopt;
    return componentValue(*base, rest);
}

void CALayer::setValue(const CAAnimationValue& value, std::string_view keyPath) {
    auto [key, rest] = splitKeyPath(keyPath);
    CAAnimationValue whole = value;
    // A part is set by reading the whole model value, replacing the part and writing the whole
    // back: "position.x" = 5 on (1, 2) calls setPosition with (5, 2). When the key is unknown or
    // the part does not fit, nothing changes.
    if (!rest.empty()) {
        auto base = propertyValue(key);
        if (!base) return;
        auto replaced = replacingComponent(*base, rest, value);
        if (!replaced) return;
        whole = *replaced;
    }
    if (setPropertyValue(whole, key)) return;
    // A custom property: stored, and animatable like the built-in ones.
    auto it = customValues_.find(key);
    if (it != customValues_.end() && it->second == whole) return;
    // Must be read before the new value is stored, or the animation would start from its own end.
    CAAnimationValue old = shownValue(key);
    customValues_[std::string(key)] = whole;
    if (!isPresentation_) didChange(key, old);
}

// MARK: Geometry between layers

CATransform3D CALayer::transformToSuperlayer() const {
    const CGSize size = bounds_.size;
    // Moves the anchor point to the origin, so that the transform turns and scales about it; the
    // position is added afterwards. With a size of 100 by 50, a centred anchor and a position of
    // (200, 100), the corner (0, 0) goes to (-50, -25) and on to (150, 75).
    CATransform3D m = CATransform3DMakeTranslation(-bounds_.origin.x - anchorPoint_.x * size.width,
                                                   -bounds_.origin.y - anchorPoint_.y * size.height, 0);
    auto parent = superlayer_.lock();
    const bool plainParent = !parent || CATransform3DIsIdentity(parent->sublayerTransform_);
    // Infinite values take the long way: in a matrix product infinity times 0 is NaN, which the
    // plain sum would not reproduce.
    if (plainParent && CATransform3DIsIdentity(transform_) && std::isfinite(m.m41) && std::isfinite(m.m42) &&
        std::isfinite(position_.x) && std::isfinite(position_.y)) {
        // Most layers only move: the two products below come to this sum, to the last bit.
        m.m41 = m.m41 + position_.x;
        m.m42 = m.m42 + position_.y;
        m.m43 = zPosition_;
        return m;
    }
    m = CATransform3DConcat(m, transform_);
    m = CATransform3DConcat(m, CATransform3DMakeTranslation(position_.x, position_.y, zPosition_));
    if (!plainParent) {
        const CGRect pb = parent->bounds_;
        const CGPoint c{pb.origin.x + parent->anchorPoint_.x * pb.size.width,
                        pb.origin.y + parent->anchorPoint_.y * pb.size.height};
        // The parent's sublayer transform acts about the parent's own anchor point, so that point
        // is moved to the origin for it and back afterwards.
        m = CATransform3DConcat(m, CATransform3DMakeTranslation(-c.x, -c.y, 0));
        m = CATransform3DConcat(m, parent->sublayerTransform_);
        m = CATransform3DConcat(m, CATransform3DMakeTranslation(c.x, c.y, 0));
    }
    return m;
}

namespace {

// The layers from `layer` up to its root, nearest first (none for nullptr, the root's space).
std::vector<const CALayer*> chainToRoot(const CALayer* layer) {
    std::vector<const CALayer*> chain;
    for (const CALayer* l = layer; l; l = l->superlayer().get()) chain.push_back(l);
    return chain;
}

// The steps that take a point from `from`'s space to `to`'s (nullptr: the root's): up from
// `from` to the nearest layer both sit in, then down to `to`. The layers above that one would
// only be applied and undone again, so they are left out, which keeps a conversion between
// neighbours as cheap as one step however deep they sit.
std::vector<CATransform3D> conversionSteps(const CALayer* from, const CALayer* to) {
    std::vector<const CALayer*> up, down;
    const CALayer* reached = from;
    for (; reached && reached != to; reached = reached->superlayer().get()) up.push_back(reached);
    // When the climb meets the target, or both ends are the root's space, there is no way down.
    // Otherwise the shared layers are taken off the root ends: from [a, A, R] and [B, R] the R
    // goes, leaving up through a and A and down through B.
    if (reached != to) {
        down = chainToRoot(to);
        while (!up.empty() && !down.empty() && up.back() == down.back()) {
            up.pop_back();
            down.pop_back();
        }
    }
    std::vector<CATransform3D> steps;
    steps.reserve(up.size() + down.size());
    for (const CALayer* l : up) steps.push_back(l->transformToSuperlayer());
    // The chain runs from the target upwards, so it is read backwards: the outermost layer is
    // undone first, the target last.
    for (auto it = down.rbegin(); it != down.rend(); ++it)
        steps.push_back(CATransform3DInvert((*it)->transformToSuperlayer()));
    return steps;
}

CGPoint applySteps(const std::vector<CATransform3D>& steps, CGPoint p) {
    // Each step projects the point back to the plane before the next, so the depth gained in one
    // layer is not carried into its parent. Multiplying all the matrices first would give other
    // results under perspective.
    for (const auto& step : steps) p = step.project(p);
    return p;
}

bool isFiniteTranslation(const CATransform3D& t) {
    // m43 is left out on purpose of the test's meaning: a flat point's x and y do not depend on it
    // while m34 is 0, and transformToSuperlayer stores the zPosition there.
    return std::isfinite(t.m41) && std::isfinite(t.m42) && t.m11 == 1 && t.m12 == 0 && t.m13 == 0 &&
           t.m14 == 0 && t.m21 == 0 && t.m22 == 1 && t.m23 == 0 && t.m24 == 0 && t.m31 == 0 && t.m32 == 0 &&
           t.m33 == 1 && t.m34 == 0 && t.m44 == 1;
}

// The box around the rectangle's four corners after the steps.
CGRect boundingBox(const std::vector<CATransform3D>& steps, const CGRect& rect) {
    const CGRect r = rect.standardized();
    if (std::isfinite(r.minX()) && std::isfinite(r.minY()) && std::isfinite(r.maxX()) &&
        std::isfinite(r.maxY()) && std::all_of(steps.begin(), steps.end(), isFiniteTranslation)) {
        // Only moves: two corners, moved by sums that come out as the projections below do.
        CGFloat x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
        for (const auto& step : steps) {
            x0 = x0 + step.m41;
            x1 = x1 + step.m41;
            y0 = y0 + step.m42;
            y1 = y1 + step.m42;
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    CGPoint corners[4] = {
        {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
    CGFloat minX = kCGFloatInfinity, minY = kCGFloatInfinity, maxX = -kCGFloatInfinity,
            maxY = -kCGFloatInfinity;
    for (CGPoint c : corners) {
        // After a turn any corner can be the outermost, so all four are taken through every step
        // before the box is drawn around them.
        const CGPoint p = applySteps(steps, c);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// A rectangle taken from `from` up to its ancestor `to` (nullptr: the root's space) when every
// layer on the way only moves: the sums `boundingBox` would make of the same steps, without
// gathering them first. Nothing when `to` is not above or a layer on the way does more.
std::optional<CGRect> movedUp(const CALayer* from, const CGRect& rect, const CALayer* to) {
    const CGRect r = rect.standardized();
    if (!std::isfinite(r.minX()) || !std::isfinite(r.minY()) || !std::isfinite(r.maxX()) ||
        !std::isfinite(r.maxY()))
        return std::nullopt;
    CGFloat x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
    std::shared_ptr<CALayer> parent;
    for (const CALayer* l = from; l != to; l = parent.get()) {
        // The climb has passed the root without meeting the target, so the target is not above.
        // With a null target the loop ends there by itself and this is not reached.
        if (!l) return std::nullopt;
        const CATransform3D step = l->transformToSuperlayer();
        if (!isFiniteTranslation(step)) return std::nullopt;
        x0 = x0 + step.m41;
        x1 = x1 + step.m41;
        y0 = y0 + step.m42;
        y1 = y1 + step.m42;
        // Held outside the loop, because superlayer returns a temporary owner and l is a bare
        // pointer that must stay valid for the next round.
        parent = l->superlayer();
    }
    return CGRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

CGPoint CALayer::convert(CGPoint point, const CALayer* from) const {
    return applySteps(conversionSteps(from, this), point);
}
CGPoint CALayer::convertTo(CGPoint point, const CALayer* to) const {
    return applySteps(conversionSteps(this, to), point);
}
CGRect CALayer::convert(const CGRect& rect, const CALayer* from) const {
    if (from) {
        // The quick way works when this layer lies above the other one and the layers between only
        // move; a conversion to a layer further down goes through the general steps.
        if (auto moved = movedUp(from, rect, this)) return *moved;
    }
    return boundingBox(conversionSteps(from, this), rect);
}
CGRect CALayer::convertTo(const CGRect& rect, const CALayer* to) const {
    if (auto moved = movedUp(this, rect, to)) return *moved;
    return boundingBox(conversionSteps(this, to), rect);
}

bool CALayer::contains(CGPoint point) const { return bounds_.contains(point); }

// The point comes in the superlayer's coordinates and is taken into this layer's own, which are in
// turn the superlayer's for the sublayers asked below.
std::shared_ptr<CALayer> CALayer::hitTest(CGPoint point) {
    if (hidden_) return nullptr;
    const CGPoint p = CATransform3DInvert(transformToSuperlayer()).project(point);
    // A layer that clips hides what lies outside its bounds, so its sublayers cannot be hit there.
    // Without clipping they are still asked, even when the point misses this layer.
    if (masksToBounds_ && !contains(p)) return nullptr;
    auto ordered = sublayers_;
    // A stable sort keeps sublayers of equal zPosition in their list order, and the backwards walk
    // then asks the frontmost first. The sort is done on a copy, so the tree's order stays.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->zPosition_ < b->zPosition_; });
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it)
        if (auto hit = (*it)->hitTest(p)) return hit;
    // Only when no sublayer answers does the layer itself count as hit.
    return contains(p) ? shared_from_this() : nullptr;
}

// MARK: Rendering

void CALayer::render(CGContext& context) { LayerRenderer::render(*this, context); }

bool CALayer::rendersOpaquely(const CGRect& rect, const CGContext& context) const {
    // A context that does not reproduce opaque pixels exactly rules the answer out before any
    // coverage is worked out. Otherwise the layer's opaque pixels, under the context's current
    // matrix, are checked against the rectangle.
    if (!context.paintsOpaquePixelsExactly()) return false;
    return LayerOcclusion::hides(LayerOcclusion::opaquePixels(*this, context.ctm()), rect, context);
}

}  // namespace ui
