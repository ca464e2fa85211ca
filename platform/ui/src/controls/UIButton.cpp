/*
 * Shows a title, subtitle, image and background in one of two modes. Without a configuration,
 * content comes from tables keyed by control state; with one, the configuration supplies text,
 * image, colours and spacing and the tables are left aside. Setters and state or tint changes lead
 * to updateContent, which fills the subviews, then invalidates the size and asks for layout.
 * Measuring and layout read back what those subviews hold and whether they are hidden, so content
 * must be updated before either runs. A touch that ends near enough to the button sends the
 * primary action.
 */
#include "ui/UIButton.hpp"

#include <algorithm>
#include <cmath>

#include "ui/NSMutableAttributedString.hpp"

namespace ui {
namespace {

// The fill of gray and tinted styles, and the fade of configured content while highlighted.
const UIColor& grayFill() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // globals in other sources are initialised. The dark variant doubles the alpha.
    static const UIColor color = UIColor::dynamic(UIColor(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.12),
                                                  UIColor(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.24));
    return color;
}
constexpr CGFloat kTintedFillAlpha = 0.15;
constexpr CGFloat kConfigurationHighlightedAlpha = 0.6;
constexpr CGFloat kConfigurationTitleSize = 17;
constexpr CGFloat kConfigurationSubtitleSize = 13;
// Doubled where it is applied, so disabled configured text ends up at 0.6.
constexpr CGFloat kDisabledForegroundAlpha = 0.3;

CGSize ceilSize(CGSize size) { return {std::ceil(size.width), std::ceil(size.height)}; }

// Edge insets narrow the room a title or image is laid out in: the part keeps its measured
// size (cut to what room is left) and moves as its alignment places it in the narrowed room
// (a centred part by half the difference of opposite insets, an edge-aligned one by its edge's
// inset). Negative insets widen the room.
CGRect placedWithEdgeInsets(CGRect frame, const UIEdgeInsets& insets, const CGRect& inner,
                            UIControlContentHorizontalAlignment horizontal,
                            UIControlContentVerticalAlignment vertical) {
    // With no insets the frame comes back uncut, even when it is larger than the room.
    if (insets == UIEdgeInsets{}) return frame;
    const CGFloat roomWidth = std::max<CGFloat>(0, inner.width() - insets.left - insets.right);
    const CGFloat roomHeight = std::max<CGFloat>(0, inner.height() - insets.top - insets.bottom);
    const CGSize size{std::min(frame.width(), roomWidth), std::min(frame.height(), roomHeight)};
    // The second term recentres a part that had to shrink. In a room 100 wide with a left inset of
    // 10, a centred part 40 wide keeps its width and moves by 5, while one 100 wide is cut to 90
    // and moves by 5 + 5 = 10.
    CGFloat dx = (insets.left - insets.right) / 2 + (frame.width() - size.width) / 2;
    using H = UIControlContentHorizontalAlignment;
    if (horizontal == H::left || horizontal == H::leading) dx = insets.left;
    // Shrinking pulls in the right edge, so the lost width is added back before the inset is taken
    // off. A part 40 wide that still fits, with a right inset of 10, moves by -10.
    if (horizontal == H::right || horizontal == H::trailing) dx = frame.width() - size.width - insets.right;
    CGFloat dy = (insets.top - insets.bottom) / 2 + (frame.height() - size.height) / 2;
    if (vertical == UIControlContentVerticalAlignment::top) dy = insets.top;
    if (vertical == UIControlContentVerticalAlignment::bottom)
        dy = frame.height() - size.height - insets.bottom;
    return {frame.minX() + dx, frame.minY() + dy, size.width, size.height};
}

}  // namespace

// Only sets up the parts and their content; they are attached later by installSubviews, because an
// object has no owning shared pointer while its constructor runs.
UIButton::UIButton(UIButtonType type) : UIControl(CGRect{}), type_(type) {
    isOpaque = false;
    backgroundView_->contentMode = UIViewContentMode::scaleToFill;
    imageView_->contentMode = UIViewContentMode::center;
    titleLabel_->setFont(UIFont::systemFont(defaultTitleFontSize));
    subtitleLabel_->setFont(UIFont::systemFont(kConfigurationSubtitleSize));
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    subtitleLabel_->setTextAlignment(NSTextAlignment::center);
    updateContent();
}

// Can be called repeatedly: the background view's superview tells whether the parts are already
// in. Both make and layoutSubviews call it, so a button constructed directly gets its parts at its
// first layout.
void UIButton::installSubviews() {
    // The parts join the tree once the button is owned (a view adds subviews only then).
    if (backgroundView_->superview()) return;
    // Later siblings are drawn over earlier ones, so the background has to go in first.
    addSubview(backgroundView_);
    addSubview(imageView_);
    addSubview(titleLabel_);
    addSubview(subtitleLabel_);
}

std::shared_ptr<UIButton> UIButton::make(UIButtonType type) {
    auto button = std::make_shared<UIButton>(type);
    button->installSubviews();
    return button;
}

// Builds a system button and applies the configuration. The action's title is used only when the
// configuration has neither a plain nor an attributed title, and the action's image only along
// with that title, if the configuration brings no image.
std::shared_ptr<UIButton> UIButton::make(const Configuration& configuration,
                                         std::shared_ptr<UIAction> primaryAction) {
    auto button = make(UIButtonType::system);
    button->setConfiguration(configuration);
    if (primaryAction) {
        button->addAction(primaryAction, UIControlEvents::primaryActionTriggered);
        if (!configuration.title && !configuration.attributedTitle && !primaryAction->title.empty()) {
            // The caller's configuration is const, so the title and image are filled in on a copy,
            // which then replaces the one applied above.
            auto withTitle = configuration;
            withTitle.title = primaryAction->title;
            if (!withTitle.image) withTitle.image = primaryAction->image;
            button->setConfiguration(withTitle);
        }
    }
    return button;
}

// The action's title and image go into the normal state, which makes them the fallback for the
// other states.
std::shared_ptr<UIButton> UIButton::make(UIButtonType type, std::shared_ptr<UIAction> primaryAction) {
    auto button = make(type);
    if (primaryAction) {
        button->addAction(primaryAction, UIControlEvents::primaryActionTriggered);
        if (!primaryAction->title.empty()) button->setTitle(primaryAction->title, UIControlState::normal);
        if (primaryAction->image) button->setImage(primaryAction->image, UIControlState::normal);
    }
    return button;
}

// Looks for an entry for exactly this state, then for normal. States combine as flags, and a
// combination is not taken apart: highlighted plus selected with no entry of its own falls back to
// normal, even if selected has one.
template <typename T>
std::optional<T> UIButton::lookup(const std::map<UIControlState, T>& values, UIControlState state) {
    if (auto found = values.find(state); found != values.end()) return found->second;
    if (auto found = values.find(UIControlState::normal); found != values.end()) return found->second;
    return std::nullopt;
}

// Passing nothing removes the entry, so the state falls back to normal again. An empty string is a
// real entry: it stops the fallback and leaves that state without a visible title.
void UIButton::setTitle(std::optional<std::string> title, UIControlState state) {
    if (title)
        titles_[state] = std::move(*title);
    else
        titles_.erase(state);
    updateContent();
}

std::optional<std::string> UIButton::title(UIControlState state) const { return lookup(titles_, state); }

void UIButton::setAttributedTitle(std::optional<NSAttributedString> title, UIControlState state) {
    if (title)
        attributedTitles_[state] = std::move(*title);
    else
        attributedTitles_.erase(state);
    updateContent();
}

std::optional<NSAttributedString> UIButton::attributedTitle(UIControlState state) const {
    return lookup(attributedTitles_, state);
}

void UIButton::setTitleColor(std::optional<UIColor> color, UIControlState state) {
    if (color)
        titleColors_[state] = *color;
    else
        titleColors_.erase(state);
    updateContent();
}

// Order of choice is the table, then white for custom buttons, then gray for other types when
// disabled. An empty result stands for the tint colour, which currentTitleColor and updateContent
// fill in themselves.
std::optional<UIColor> UIButton::titleColor(UIControlState state) const {
    if (auto color = lookup(titleColors_, state)) return color;
    if (type_ == UIButtonType::custom) return UIColor::white();
    if (contains(state, UIControlState::disabled)) return UIColor::systemGray();
    return std::nullopt;  // the tint colour
}

void UIButton::setImage(std::optional<UIImage> image, UIControlState state) {
    if (image)
        images_[state] = *image;
    else
        images_.erase(state);
    updateContent();
}

std::optional<UIImage> UIButton::image(UIControlState state) const { return lookup(images_, state); }

void UIButton::setBackgroundImage(std::optional<UIImage> image, UIControlState state) {
    if (image)
        backgroundImages_[state] = *image;
    else
        backgroundImages_.erase(state);
    updateContent();
}

std::optional<UIImage> UIButton::backgroundImage(UIControlState state) const {
    return lookup(backgroundImages_, state);
}

// Without a configuration the attributed title wins over the plain one, the same order in which
// updateContent picks what to show.
std::optional<std::string> UIButton::currentTitle() const {
    if (configuration_) return configuration_->title;
    if (auto attributed = attributedTitle(state())) return attributed->string();
    return title(state());
}

UIColor UIButton::currentTitleColor() const { return titleColor(state()).value_or(tintColor()); }

std::optional<UIImage> UIButton::currentImage() const {
    if (configuration_) return configuration_->image;
    return image(state());
}

// These insets count towards the intrinsic size, so the old size must be dropped as well as the
// layout. Title and image insets only shift parts inside the button and need layout alone.
void UIButton::setContentEdgeInsets(UIEdgeInsets insets) {
    if (insets == contentInsets_) return;
    contentInsets_ = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(UIEdgeInsets insets) {
    if (insets == titleInsets_) return;
    titleInsets_ = insets;
    setNeedsLayout();
}

void UIButton::setImageEdgeInsets(UIEdgeInsets insets) {
    if (insets == imageInsets_) return;
    imageInsets_ = insets;
    setNeedsLayout();
}

void UIButton::setConfiguration(std::optional<Configuration> configuration) {
    configuration_ = std::move(configuration);
    updateContent();
}

void UIButton::stateDidChange() {
    // The handler runs before the content is rebuilt, so changes it makes to the configuration
    // show up in this same pass. It may call setConfiguration, which does not call the handler
    // back.
    if (configuration_ && configurationUpdateHandler) configurationUpdateHandler(*this);
    updateContent();
}

// The tint is resolved to a concrete colour when content is filled in, so a new tint takes a
// rebuild to show.
void UIButton::tintColorDidChange() { updateContent(); }

// Must only be called with a configuration set, since the optional is dereferenced unchecked. An
// explicit base colour beats the style's own choice.
UIColor UIButton::foregroundColor() const {
    const Configuration& c = *configuration_;
    if (c.baseForegroundColor) return *c.baseForegroundColor;
    switch (c.style) {
        case Configuration::Style::filled:
        case Configuration::Style::borderedProminent:
            return UIColor::white();
        case Configuration::Style::glass:
        case Configuration::Style::clearGlass:
            return UIColor::label();
        default:
            return tintColor();
    }
}

void UIButton::applyConfiguration() {
    const Configuration& c = *configuration_;
    UIColor foreground = foregroundColor();
    // An explicit background colour wins over anything derived from the style. Otherwise filled
    // and tinted styles start from the base colour or the tint, gray ones from the base colour or
    // the shared gray, and glass ones use fixed whites. Styles that reach the default stay without
    // a fill.
    std::optional<UIColor> fill = c.background.backgroundColor;
    if (!fill) {
        const UIColor base = c.baseBackgroundColor.value_or(tintColor());
        switch (c.style) {
            case Configuration::Style::filled:
            case Configuration::Style::borderedProminent:
                fill = base;
                break;
            case Configuration::Style::tinted:
            case Configuration::Style::borderedTinted:
                fill = base.withAlphaComponent(kTintedFillAlpha);
                break;
            case Configuration::Style::gray:
            case Configuration::Style::bordered:
                fill = c.baseBackgroundColor.value_or(grayFill());
                break;
            case Configuration::Style::glass:
                fill = UIColor::white(1, 0.2);
                break;
            case Configuration::Style::clearGlass:
                fill = UIColor::white(1, 0.08);
                break;
            default:
                break;
        }
    }
    // Disabled is tested before highlighted and so wins when both hold. It also replaces an
    // explicit fill with gray, but a style without a fill does not gain one.
    if (!isEnabled()) {
        foreground = UIColor::systemGray().withAlphaComponent(kDisabledForegroundAlpha * 2);
        if (fill) fill = grayFill();
    } else if (isHighlighted()) {
        foreground = foreground.withAlphaComponent(kConfigurationHighlightedAlpha);
        if (fill) fill = fill->withAlphaComponent(kConfigurationHighlightedAlpha);
    }
    setBackgroundColor(fill);
    // The radius may depend on the height, which can still change, so layoutSubviews works it out
    // again.
    layer()->setCornerRadius(c.cornerRadius(bounds().height()));
    layer()->setBorderWidth(c.background.strokeWidth);
    layer()->setBorderColor(c.background.strokeColor
                                ? std::optional<CGColor>(c.background.strokeColor->cgColor())
                                : std::nullopt);

    TextAttributes titleAttributes;
    titleAttributes.font = UIFont::systemFont(kConfigurationTitleSize, UIFontWeight::medium);
    titleAttributes.foregroundColor = foreground;
    // The transformer receives the default font and colour, and its result replaces them. It has
    // to keep a font, because the attributed branch below dereferences it.
    if (c.titleTextAttributesTransformer) titleAttributes = c.titleTextAttributesTransformer(titleAttributes);
    if (c.attributedTitle) {
        titleLabel_->setFont(*titleAttributes.font);
        titleLabel_->setTextColor(foreground);
        titleLabel_->setAttributedText(c.attributedTitle);
    } else {
        // A missing title becomes empty text, which clears what an earlier configuration left in
        // the label.
        titleLabel_->setAttributedText(NSAttributedString(c.title.value_or(""), titleAttributes));
    }
    // Visibility depends on whether a title was given, not on its length; titleSize leaves out
    // hidden labels, so this flag decides whether the title takes up room.
    titleLabel_->setHidden(!c.title && !c.attributedTitle);
    TextAttributes subtitleAttributes;
    subtitleAttributes.font = UIFont::systemFont(kConfigurationSubtitleSize);
    subtitleAttributes.foregroundColor = foreground;
    if (c.attributedSubtitle)
        subtitleLabel_->setAttributedText(c.attributedSubtitle);
    else
        subtitleLabel_->setAttributedText(NSAttributedString(c.subtitle.value_or(""), subtitleAttributes));
    subtitleLabel_->setHidden(!c.subtitle && !c.attributedSubtitle);
    titleLabel_->setTextAlignment(c.titleAlignment);
    subtitleLabel_->setTextAlignment(c.titleAlignment);
    imageView_->setImage(c.image);
    imageView_->setTintColor(foreground);
    imageView_->setHidden(!c.image);
    // The fill is painted by the button's own background colour here, so the image view behind the
    // content is not needed.
    backgroundView_->setHidden(true);
}

// The single place where content reaches the subviews. Each call refills them for the current
// state, so setters need only change their stored value and call this.
void UIButton::updateContent() {
    if (configuration_) {
        applyConfiguration();
    } else {
        const UIControlState current = state();
        if (auto attributed = attributedTitle(current)) {
            titleLabel_->setAttributedText(attributed);
        } else {
            titleLabel_->setText(title(current).value_or(""));
            titleLabel_->setTextColor(titleColor(current).value_or(tintColor()));
        }
        // Hiding an empty title keeps it out of the measured size, so a button with just an image
        // is measured as the image alone.
        titleLabel_->setHidden(titleLabel_->text().empty());
        subtitleLabel_->setHidden(true);
        imageView_->setImage(image(current));
        imageView_->setHidden(!imageView_->image());
        // Clears the tint that a previous configuration may have put on the image view.
        imageView_->setTintColor(std::nullopt);
        const auto background = backgroundImage(current);
        backgroundView_->setImage(background);
        backgroundView_->setHidden(!background);
        // System buttons fade while pressed; custom ones darken their image when asked to.
        const bool fade = isHighlighted() &&
                          (type_ != UIButtonType::custom ||
                           (adjustsImageWhenHighlighted && !images_.contains(UIControlState::highlighted)));
        // A custom button with its own highlighted image is not faded, since that image already
        // shows the press. Its title never fades.
        imageView_->setAlpha(fade ? highlightedAlpha : 1);
        titleLabel_->setAlpha(isHighlighted() && type_ != UIButtonType::custom ? highlightedAlpha : 1);
    }
    // New content can change both the size the button asks for and where its parts go, so both are
    // invalidated.
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

// Measures title and subtitle as one stacked block. A title of 80 by 20 over a subtitle of 100 by
// 16 with padding 1 gives 100 by 37. Rounding up keeps fractional text measurements from being cut
// short.
CGSize UIButton::titleSize() const {
    CGSize size;
    if (!titleLabel_->isHidden()) size = titleLabel_->intrinsicContentSize();
    if (!subtitleLabel_->isHidden()) {
        const CGSize subtitle = subtitleLabel_->intrinsicContentSize();
        const CGFloat padding = configuration_ ? configuration_->titlePadding : 0;
        size = {std::max(size.width, subtitle.width), size.height + padding + subtitle.height};
    }
    return ceilSize(size);
}

// Uses the image's own size, with no scaling to the button; a hidden or missing image takes no
// room.
CGSize UIButton::imageSize() const {
    if (imageView_->isHidden() || !imageView_->image()) return {0, 0};
    return imageView_->image()->size();
}

// Image padding counts only when both parts have width. A title of 60 by 20, an image of 24 by 24
// and padding 8 give 92 by 24 side by side, or 60 by 52 when stacked.
CGSize UIButton::contentSize() const {
    const CGSize title = titleSize();
    const CGSize image = imageSize();
    const bool both = title.width > 0 && image.width > 0;
    const CGFloat padding = both && configuration_ ? configuration_->imagePadding : 0;
    const bool vertical =
        configuration_ && (configuration_->imagePlacement == Configuration::ImagePlacement::top ||
                           configuration_->imagePlacement == Configuration::ImagePlacement::bottom);
    if (vertical) return {std::max(title.width, image.width), title.height + padding + image.height};
    return {title.width + padding + image.width, std::max(title.height, image.height)};
}

CGSize UIButton::intrinsicContentSize() const {
    const CGSize content = contentSize();
    if (configuration_) {
        const auto& insets = configuration_->contentInsets;
        return {content.width + insets.leading + insets.trailing,
                content.height + insets.top + insets.bottom};
    }
    CGFloat vertical = contentInsets_.top + contentInsets_.bottom;
    // Buttons other than custom get default vertical padding when their insets add none.
    // layoutSubviews applies the same rule, and the two must agree for content to fit the height
    // asked for here.
    if (vertical == 0 && type_ != UIButtonType::custom) vertical = 2 * systemVerticalPadding;
    return {content.width + contentInsets_.left + contentInsets_.right, content.height + vertical};
}

// The proposed size is ignored: the button asks for its natural size and long titles are cut at
// layout.
CGSize UIButton::sizeThatFits(CGSize) const { return intrinsicContentSize(); }

void UIButton::layoutSubviews() {
    installSubviews();
    UIControl::layoutSubviews();
    const CGRect area = bounds();
    backgroundView_->setFrame(area);
    // The height is final only now, so a radius that depends on it is refreshed.
    if (configuration_) layer()->setCornerRadius(configuration_->cornerRadius(area.height()));

    UIEdgeInsets insets = contentInsets_;
    if (configuration_) {
        const auto& c = configuration_->contentInsets;
        insets = {c.top, c.leading, c.bottom, c.trailing};
    } else if (contentInsets_.top + contentInsets_.bottom == 0 && type_ != UIButtonType::custom) {
        insets.top = insets.bottom = systemVerticalPadding;
    }
    // Insets larger than the button leave a null rectangle, whose edges are no use for placing
    // anything, so an empty one at the origin stands in.
    const CGRect inner = area.inset(insets).isNull() ? CGRect{area.origin, {0, 0}} : area.inset(insets);
    const CGSize content = contentSize();
    const CGSize title = titleSize();
    const CGSize image = imageSize();

    // Centred content wider than the room starts at its leading edge, so a long title is cut at
    // its end only.
    CGFloat x = inner.minX() + std::max<CGFloat>(0, (inner.width() - content.width) / 2);
    switch (contentHorizontalAlignment) {
        case UIControlContentHorizontalAlignment::left:
        case UIControlContentHorizontalAlignment::leading:
            x = inner.minX();
            break;
        case UIControlContentHorizontalAlignment::right:
        case UIControlContentHorizontalAlignment::trailing:
            // Content wider than the room keeps its right edge in place and runs out past the
            // left.
            x = inner.maxX() - content.width;
            break;
        default:
            break;
    }
    // Unlike the horizontal case this is not clamped, so content that is too tall overflows
    // equally at top and bottom.
    CGFloat y = inner.minY() + (inner.height() - content.height) / 2;
    switch (contentVerticalAlignment) {
        case UIControlContentVerticalAlignment::top:
            y = inner.minY();
            break;
        case UIControlContentVerticalAlignment::bottom:
            y = inner.maxY() - content.height;
            break;
        default:
            break;
    }
    // The box encloses title and image together. In a configured button 200 by 44 without insets,
    // content of 92 by 24 is centred at x 54, y 10; a leading image 24 wide starts at 54, and
    // after padding of 8 the title starts at 86.
    const CGRect box{x, y, content.width, content.height};
    const bool both = title.width > 0 && image.width > 0;
    const CGFloat padding = both && configuration_ ? configuration_->imagePadding : 0;
    // A button without a configuration puts its image first, with no padding between the parts.
    auto placement = configuration_ ? configuration_->imagePlacement : Configuration::ImagePlacement::leading;
    // Leading and trailing follow the layout direction: a right-to-left button (or one forced so
    // by its semantic content attribute) shows a leading image after its title.
    if (effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft) {
        if (placement == Configuration::ImagePlacement::leading)
            placement = Configuration::ImagePlacement::trailing;
        else if (placement == Configuration::ImagePlacement::trailing)
            placement = Configuration::ImagePlacement::leading;
    }
    CGRect imageFrame, titleFrame;
    // Each case lays the parts one after the other along the main axis and centres them on the box
    // across it. The main-axis sums must match contentSize, or the parts would not fill the box.
    switch (placement) {
        case Configuration::ImagePlacement::leading:
            imageFrame = {box.minX(), box.midY() - image.height / 2, image.width, image.height};
            titleFrame = {box.minX() + image.width + padding, box.midY() - title.height / 2, title.width,
                          title.height};
            break;
        case Configuration::ImagePlacement::trailing:
            titleFrame = {box.minX(), box.midY() - title.height / 2, title.width, title.height};
            imageFrame = {box.minX() + title.width + padding, box.midY() - image.height / 2, image.width,
                          image.height};
            break;
        case Configuration::ImagePlacement::top:
            imageFrame = {box.midX() - image.width / 2, box.minY(), image.width, image.height};
            titleFrame = {box.midX() - title.width / 2, box.minY() + image.height + padding, title.width,
                          title.height};
            break;
        case Configuration::ImagePlacement::bottom:
            titleFrame = {box.midX() - title.width / 2, box.minY(), title.width, title.height};
            imageFrame = {box.midX() - image.width / 2, box.minY() + title.height + padding, image.width,
                          image.height};
            break;
    }
    // Title and image insets belong to the unconfigured mode; a configuration spaces its parts
    // through its own paddings.
    if (!configuration_) {
        imageFrame = placedWithEdgeInsets(imageFrame, imageInsets_, inner, contentHorizontalAlignment,
                                          contentVerticalAlignment);
        titleFrame = placedWithEdgeInsets(titleFrame, titleInsets_, inner, contentHorizontalAlignment,
                                          contentVerticalAlignment);
    }
    // Never wider than the room there is: long titles truncate.
    titleFrame.size.width =
        std::min(titleFrame.size.width, std::max<CGFloat>(0, inner.maxX() - titleFrame.minX()));
    imageView_->setFrame(imageFrame);
    if (subtitleLabel_->isHidden()) {
        titleLabel_->setFrame(titleFrame);
    } else {
        // The title frame covers the stacked block measured by titleSize, so it is split here: the
        // title takes its measured height and the subtitle the rest. A block 37 high with a title
        // of 20 and a gap of 1 leaves the subtitle 16, starting 21 down. A hidden title takes no
        // height.
        const CGSize main =
            titleLabel_->isHidden() ? CGSize{} : ceilSize(titleLabel_->intrinsicContentSize());
        const CGFloat gap = configuration_ ? configuration_->titlePadding : 0;
        titleLabel_->setFrame({titleFrame.minX(), titleFrame.minY(), titleFrame.width(), main.height});
        subtitleLabel_->setFrame({titleFrame.minX(), titleFrame.minY() + main.height + gap,
                                  titleFrame.width(), titleFrame.height() - main.height - gap});
    }
}

void UIButton::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    // Whether to fire is settled before the base class handles the touch, as that call may end
    // tracking or run handlers that move the button. Only the first touch is looked at.
    bool primary = false;
    if (isTracking() && !touches.empty()) {
        const CGPoint point = touches.front()->location(this);
        // A negative inset grows the rectangle, so a finger lifted slightly outside the bounds
        // still counts.
        primary = bounds().insetBy(-touchTrackingMargin, -touchTrackingMargin).contains(point);
    }
    // Handlers run by the calls below may release the last outside reference to the button; this
    // one keeps it alive until the primary action has been sent.
    auto keepAlive = shared_from_this();
    UIControl::touchesEnded(touches, event);
    if (primary) sendActions(UIControlEvents::primaryActionTriggered);
}

}  // namespace ui
