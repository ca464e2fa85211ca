/*
 * Builds a table row out of a content view, optional backgrounds, an accessory image and a
 * separator line, then places and measures them. Labels and the image view are created on first
 * access and live in the content view, while the other parts are direct subviews, attached once a
 * shared_ptr owns the cell. The table pushes its look in through applyTableAppearance, and
 * layoutSubviews turns that and the cell style into frames. fittingHeight answers how tall the row
 * wants to be, from constraints on the content view if there are some, otherwise from the built-in
 * labels and image. Highlight and selection share one background view whose alpha is switched
 * between 0 and 1.
 */
#include "ui/UITableViewCell.hpp"

#include <algorithm>
#include <cmath>

#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UILayoutPriority.hpp"

namespace ui {

namespace {

// The platform's look: the pressed row's grey, the grouped cell's card colour, the built-in
// fonts and the narrow title column of the value2 style.
UIColor selectedBackgroundColor() {
    return UIColor::dynamic(UIColor::white(0.82, 1), UIColor::white(0.23, 1));
}
UIColor groupedCellColor() { return UIColor::dynamic(UIColor::white(1, 1), UIColor::rgb(0x1C1C1E)); }
constexpr CGFloat detailFontSize = 12;
constexpr CGFloat value1DetailFontSize = 17;
constexpr CGFloat value2TitleFontSize = 12;
constexpr CGFloat value2TitleWidth = 67;
constexpr CGFloat subtitleSpacing = 2;

// An empty label counts as height 0, which callers also use to decide whether a gap is needed.
// Rounding up keeps a fractional text height from being cut off, and a negative width, possible in
// a very narrow cell, is treated as 0.
CGFloat labelHeight(const UILabel& label, CGFloat width) {
    if (label.text().empty()) return 0;
    return std::ceil(
        label.sizeThatFits({std::max<CGFloat>(width, 0), UIView::layoutFittingExpandedSize.height}).height);
}

// Measured without a width limit, so this is the width the text would like; value1 caps it
// afterwards.
CGFloat labelWidth(const UILabel& label) {
    if (label.text().empty()) return 0;
    return std::ceil(label.sizeThatFits(UIView::layoutFittingExpandedSize).width);
}

}  // namespace

UITableViewCell::UITableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : UIView(CGRect{0, 0, 320, UITableViewCell::minimumHeight}),
      style_(style),
      reuseIdentifier_(std::move(reuseIdentifier)) {
    // The parts are only created here. They can't be attached yet, because no shared_ptr owns the
    // cell while its constructor runs; installParts does that later.
    makeContentView();
}

UITableViewCell::UITableViewCell(const CGRect& frame) : UIView(frame) { makeContentView(); }

UITableViewCell::~UITableViewCell() = default;

void UITableViewCell::makeContentView() {
    contentView_ = UIView::make(bounds());
    separatorView_ = UIView::make();
    separatorView_->setHidden(true);
    separatorView_->isUserInteractionEnabled = false;
    setBackgroundColor(UIColor::systemBackground());
    // The setter called just above marks the colour as the cell's own. Clearing the mark keeps
    // this default replaceable by the table's colour.
    ownBackgroundColor_ = false;
}

// Called at the start of layout, measuring and applyTableAppearance, since there is no single
// moment after construction to hook into. It does nothing until a shared_ptr owns the cell, and
// after the first success it returns at once. The flag is set before arrangeParts because that
// method returns early without it.
void UITableViewCell::installParts() {
    if (installed_ || weak_from_this().expired()) return;
    installed_ = true;
    arrangeParts();
}

// Restores the back-to-front order: background, selected background, content, then accessory and
// separator. The index advances only for parts that exist, so with no background view the selected
// background goes to 0 and the content to 1. Before installation it does nothing, and a view set
// that early is picked up by installParts.
void UITableViewCell::arrangeParts() {
    if (!installed_) return;
    std::size_t index = 0;
    for (const auto* part : {&backgroundView_, &selectedBackgroundView_, &contentView_})
        if (*part) insertSubview(*part, index++);
    if (accessoryView_) addSubview(accessoryView_);
    addSubview(separatorView_);
}

const std::shared_ptr<UILabel>& UITableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = UILabel::make();
        if (style_ == CellStyle::value2) {
            textLabel_->setFont(UIFont::systemFont(value2TitleFontSize, UIFontWeight::semibold));
            textLabel_->setTextColor(UIColor::systemBlue());
            textLabel_->setTextAlignment(NSTextAlignment::right);
        }
        // The label may be asked for while the row is already highlighted or selected, so it
        // starts in the matching state instead of waiting for the next change.
        textLabel_->setHighlighted(showsSelectedLook());
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

// The default style has no detail label and returns null, so callers must check. In the other
// styles the first call creates the label. The style is read at that moment for font, colour and
// alignment; value2 keeps the label's own defaults.
std::shared_ptr<UILabel> UITableViewCell::detailTextLabel() {
    if (style_ == CellStyle::defaultStyle) return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = UILabel::make();
        switch (style_) {
            case CellStyle::subtitle:
                detailTextLabel_->setFont(UIFont::systemFont(detailFontSize));
                break;
            case CellStyle::value1:
                detailTextLabel_->setFont(UIFont::systemFont(value1DetailFontSize));
                detailTextLabel_->setTextColor(UIColor::secondaryLabel());
                detailTextLabel_->setTextAlignment(NSTextAlignment::right);
                break;
            default:
                break;
        }
        detailTextLabel_->setHighlighted(showsSelectedLook());
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

// Reading this creates the view even if no image is ever set. An image view without an image gets
// an empty frame in layout and takes no room beside the text.
const std::shared_ptr<UIImageView>& UITableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = UIImageView::make();
        imageView_->contentMode = UIViewContentMode::scaleAspectFit;
        imageView_->setHighlighted(showsSelectedLook());
        contentView_->addSubview(imageView_);
        setNeedsLayout();
    }
    return imageView_;
}

// Passing null removes the current view. The old one must leave the hierarchy before the pointer
// is replaced, as nothing here refers to it afterwards.
void UITableViewCell::setBackgroundView(std::shared_ptr<UIView> view) {
    if (view == backgroundView_) return;
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    arrangeParts();
    setNeedsLayout();
}

// Reading creates the default grey view if there is none. It goes through the setter, which also
// gives it the alpha that fits the current state, so asking for it on an unselected row shows
// nothing.
const std::shared_ptr<UIView>& UITableViewCell::selectedBackgroundView() {
    if (!selectedBackgroundView_) {
        auto view = UIView::make();
        view->setBackgroundColor(selectedBackgroundColor());
        setSelectedBackgroundView(std::move(view));
    }
    return selectedBackgroundView_;
}

// The single test for the selected look. With selection style none the two flags still change and
// can be read; only the look is suppressed.
bool UITableViewCell::showsSelectedLook() const {
    return (highlighted_ || selected_) && selectionStyle_ != SelectionStyle::none;
}

void UITableViewCell::setSelectedBackgroundView(std::shared_ptr<UIView> view) {
    if (view == selectedBackgroundView_) return;
    if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    // Above the background view, below the content.
    if (selectedBackgroundView_) selectedBackgroundView_->isUserInteractionEnabled = false;
    arrangeParts();
    // A new view arrives with its own alpha, so it is set to 1 or 0 at once. If null was passed
    // while the row shows its selected look, this call creates the default grey view in its place.
    updateSelectedBackground(false);
    setNeedsLayout();
}

void UITableViewCell::setSelectionStyle(SelectionStyle style) {
    if (style == selectionStyle_) return;
    selectionStyle_ = style;
    // The flags haven't changed but the look may have: switching a selected row to none hides the
    // grey at once, and switching back shows it again.
    updateSelectedBackground(false);
}

// Moving between two visible types keeps the same image view and swaps its picture, so the order
// of parts needs restoring only when the view is first created.
void UITableViewCell::setAccessoryType(AccessoryType type) {
    if (type == accessoryType_) return;
    accessoryType_ = type;
    std::optional<UIImage> image;
    switch (type) {
        case AccessoryType::disclosureIndicator:
            image = UIImage::systemName("chevron.right");
            if (image) image = image->withTintColor(UIColor::tertiaryLabel());
            break;
        case AccessoryType::checkmark:
            image = UIImage::systemName("checkmark");
            break;
        case AccessoryType::detailButton:
        case AccessoryType::detailDisclosureButton:
            image = UIImage::systemName("info.circle");
            break;
        case AccessoryType::none:
            break;
    }
    // The view is dropped rather than hidden, because layoutSubviews and fittingHeight reserve
    // accessoryWidth whenever accessoryView_ exists, even if it holds no image.
    if (type == AccessoryType::none) {
        if (accessoryView_) accessoryView_->removeFromSuperview();
        accessoryView_.reset();
    } else {
        if (!accessoryView_) {
            accessoryView_ = UIImageView::make();
            accessoryView_->contentMode = UIViewContentMode::center;
            arrangeParts();
        }
        accessoryView_->setImage(image);
    }
    setNeedsLayout();
}

UIEdgeInsets UITableViewCell::separatorInset() const {
    return ownSeparatorInset_.value_or(tableSeparatorInset_);
}

void UITableViewCell::setSeparatorInset(UIEdgeInsets inset) {
    // Compared with the cell's own inset, not the effective one. Setting a value equal to the
    // table's therefore still pins it, and later table changes no longer reach this cell.
    if (ownSeparatorInset_ == inset) return;
    ownSeparatorInset_ = inset;
    setNeedsLayout();
}

// Highlight and selection are independent flags, so ending a highlight on a selected row leaves
// the grey in place.
void UITableViewCell::setHighlighted(bool highlighted, bool animated) {
    highlighted_ = highlighted;
    updateSelectedBackground(animated);
}

void UITableViewCell::setSelected(bool selected, bool animated) {
    selected_ = selected;
    updateSelectedBackground(animated);
}

// Brings labels, image and background in line with the flags; every change to the flags or the
// selection style ends here.
void UITableViewCell::updateSelectedBackground(bool animated) {
    const bool shows = showsSelectedLook();
    if (textLabel_) textLabel_->setHighlighted(shows);
    if (detailTextLabel_) detailTextLabel_->setHighlighted(shows);
    if (imageView_) imageView_->setHighlighted(shows);
    // A row that was never highlighted or selected gets no background view, which keeps plain rows
    // light.
    if (!shows && !selectedBackgroundView_) return;
    if (!selectedBackgroundView_) {
        // Made hidden, so the first highlight fades in like any other.
        selectedBackgroundView_ = UIView::make();
        selectedBackgroundView_->setBackgroundColor(selectedBackgroundColor());
        selectedBackgroundView_->isUserInteractionEnabled = false;
        selectedBackgroundView_->setAlpha(0);
        arrangeParts();
        setNeedsLayout();
    }
    const auto& view = selectedBackgroundView_;
    const CGFloat alpha = shows ? 1 : 0;
    // Skips the work when the alpha is already right, for example when a highlighted row becomes
    // selected and stays at 1.
    if (view->alpha() == alpha) return;
    if (animated) {
        // Touches keep reaching the views while the fade runs.
        UIView::animate(selectionAnimationDuration, 0, UIViewAnimationOptions::allowUserInteraction,
                        [&] { view->setAlpha(alpha); });
    } else {
        UIView::performWithoutAnimation([&] { view->setAlpha(alpha); });
    }
}

// Resets highlight and selection only. Text, images, accessory type, own separator inset and own
// background colour survive, so whoever reuses the cell must set them again for the new row.
void UITableViewCell::prepareForReuse() {
    highlighted_ = false;
    selected_ = false;
    updateSelectedBackground(false);
}

void UITableViewCell::setBackgroundColor(std::optional<UIColor> color) {
    // The flag tells a colour set by the table from one set by anybody else. After an outside
    // call, even one that passes no colour, applyTableAppearance stops touching the background.
    if (!applyingTableBackground_) ownBackgroundColor_ = true;
    UIView::setBackgroundColor(std::move(color));
}

// The table calls this for a row on every tiling pass, so layout is requested only when a value
// that moves the separator has changed. The separator colour is compared on its own, as it affects
// no frame.
void UITableViewCell::applyTableAppearance(UITableViewStyle style, bool showsSeparator,
                                           UIEdgeInsets separatorInset, const UIColor& separatorColor,
                                           CGFloat separatorHeight) {
    installParts();
    if (!ownBackgroundColor_) {
        applyingTableBackground_ = true;
        setBackgroundColor(style == UITableViewStyle::plain ? UIColor::systemBackground()
                                                            : groupedCellColor());
        applyingTableBackground_ = false;
    }
    if (showsSeparator_ != showsSeparator || tableSeparatorInset_ != separatorInset ||
        separatorHeight_ != separatorHeight) {
        showsSeparator_ = showsSeparator;
        tableSeparatorInset_ = separatorInset;
        separatorHeight_ = separatorHeight;
        setNeedsLayout();
    }
    if (separatorView_->backgroundColor() != separatorColor)
        separatorView_->setBackgroundColor(separatorColor);
    separatorView_->setHidden(!showsSeparator);
}

// Sits on the bottom edge between the insets. A 320 by 44 cell with a left inset of 16, no right
// inset and a 0.5 line gives x 16, y 43.5, width 304, height 0.5. Insets wider than the cell give
// width 0.
std::optional<CGRect> UITableViewCell::separatorFrame() const {
    if (!showsSeparator_) return std::nullopt;
    const CGRect b = bounds();
    const UIEdgeInsets inset = separatorInset();
    return CGRect{inset.left, b.height() - separatorHeight_,
                  std::max<CGFloat>(0, b.width() - inset.left - inset.right), separatorHeight_};
}

void UITableViewCell::layoutSubviews() {
    installParts();
    UIView::layoutSubviews();
    const CGRect b = bounds();
    const CGFloat separator = separatorHeight();
    const CGFloat accessory = accessoryView_ ? accessoryWidth : 0;
    // The content gives up the accessory's width on the right and the separator's height at the
    // bottom. Both backgrounds below cover the full bounds, so the pressed grey also reaches under
    // the accessory.
    const CGRect content{0, 0, std::max<CGFloat>(0, b.width() - accessory),
                         std::max<CGFloat>(0, b.height() - separator)};
    contentView_->setFrame(content);
    if (backgroundView_) backgroundView_->setFrame({0, 0, b.width(), b.height()});
    if (selectedBackgroundView_) selectedBackgroundView_->setFrame({0, 0, b.width(), b.height()});
    if (accessoryView_) accessoryView_->setFrame({content.maxX(), 0, accessory, content.height()});
    if (const auto line = separatorFrame()) separatorView_->setFrame(*line);
    // Passes the content view's bounds, not its frame, because the labels and image are placed in
    // its own coordinates. It must follow the setFrame above, which gives those bounds their size.
    layoutBuiltInParts(contentView_->bounds());
}

// Places the image first and gives the text what remains between it and the right margin.
void UITableViewCell::layoutBuiltInParts(const CGRect& content) {
    CGFloat x = contentMargin;
    if (imageView_ && imageView_->image()) {
        const CGSize image = imageView_->image()->size();
        // An image taller than the row is scaled down with its proportions kept, and a smaller one
        // is centred at its own size. A 60 by 40 image in a content height of 20 becomes 30 by 20.
        // The next line guards the division against an image of height 0.
        const CGFloat side = std::min(image.height, content.height());
        const CGFloat width = image.height > 0 ? image.width * side / image.height : 0;
        imageView_->setFrame({x, (content.height() - side) / 2, width, side});
        x += width + contentMargin;
    } else if (imageView_) {
        imageView_->setFrame({});
    }
    const CGFloat right = content.width() - contentMargin;
    const CGFloat available = std::max<CGFloat>(0, right - x);
    switch (style_) {
        case CellStyle::defaultStyle:
            if (textLabel_) textLabel_->setFrame({x, 0, available, content.height()});
            break;
        case CellStyle::subtitle: {
            const CGFloat title = textLabel_ ? labelHeight(*textLabel_, available) : 0;
            const CGFloat detail = detailTextLabel_ ? labelHeight(*detailTextLabel_, available) : 0;
            const CGFloat gap = title > 0 && detail > 0 ? subtitleSpacing : 0;
            // Centres the two lines as one block. With a content height of 60, a title of 21 and a
            // detail of 15, the gap is 2, top is 11 and the detail starts at 34. If the block is
            // too tall it starts at 0 and runs over the bottom.
            const CGFloat top = std::max<CGFloat>(0, (content.height() - title - gap - detail) / 2);
            if (textLabel_) textLabel_->setFrame({x, top, available, title});
            if (detailTextLabel_) detailTextLabel_->setFrame({x, top + title + gap, available, detail});
            break;
        }
        case CellStyle::value1: {
            // The detail takes its natural width up to half the space, so it can't push out the
            // title: with 280 available, a detail 200 wide gets 140. It is aligned to the right
            // margin.
            const CGFloat detail =
                detailTextLabel_ ? std::min(labelWidth(*detailTextLabel_), available / 2) : 0;
            const CGFloat gap = detail > 0 ? contentMargin / 2 : 0;
            if (textLabel_)
                textLabel_->setFrame(
                    {x, 0, std::max<CGFloat>(0, available - detail - gap), content.height()});
            if (detailTextLabel_) detailTextLabel_->setFrame({right - detail, 0, detail, content.height()});
            break;
        }
        case CellStyle::value2: {
            // The title column is 67 wide whatever its text, which lines up details from row to
            // row; it shrinks only when less space is available.
            const CGFloat title = std::min(value2TitleWidth, available);
            if (textLabel_) textLabel_->setFrame({x, 0, title, content.height()});
            const CGFloat detailX = x + title + contentMargin / 2;
            if (detailTextLabel_)
                detailTextLabel_->setFrame(
                    {detailX, 0, std::max<CGFloat>(0, right - detailX), content.height()});
            break;
        }
    }
}

// One constraint on the content view is enough to make fittingHeight ignore the built-in label
// sizes.
bool UITableViewCell::hasConstrainedContent() const { return !contentView_->constraints().empty(); }

// Works out the height before the row has one, from the margins and style cases that
// layoutBuiltInParts also uses; a change to the columns there has to be considered here too.
CGFloat UITableViewCell::builtInContentHeight(CGFloat width) const {
    CGFloat x = contentMargin;
    // Uses the image's full width, as there is no row height yet to scale it to.
    if (imageView_ && imageView_->image()) x += imageView_->image()->size().width + contentMargin;
    const CGFloat available = std::max<CGFloat>(0, width - contentMargin - x);
    CGFloat text = 0;
    switch (style_) {
        case CellStyle::subtitle: {
            const CGFloat title = textLabel_ ? labelHeight(*textLabel_, available) : 0;
            const CGFloat detail = detailTextLabel_ ? labelHeight(*detailTextLabel_, available) : 0;
            text = title + detail + (title > 0 && detail > 0 ? subtitleSpacing : 0);
            break;
        }
        case CellStyle::value1: {
            const CGFloat detailWidth =
                detailTextLabel_ ? std::min(labelWidth(*detailTextLabel_), available / 2) : 0;
            const CGFloat title = textLabel_ ? labelHeight(*textLabel_, available - detailWidth) : 0;
            const CGFloat detail = detailTextLabel_ ? labelHeight(*detailTextLabel_, detailWidth) : 0;
            text = std::max(title, detail);
            break;
        }
        case CellStyle::value2: {
            const CGFloat title = textLabel_ ? labelHeight(*textLabel_, value2TitleWidth) : 0;
            const CGFloat detail =
                detailTextLabel_
                    ? labelHeight(*detailTextLabel_, available - value2TitleWidth - contentMargin / 2)
                    : 0;
            text = std::max(title, detail);
            break;
        }
        case CellStyle::defaultStyle:
            text = textLabel_ ? labelHeight(*textLabel_, available) : 0;
            break;
    }
    // The taller of text and image decides: a 60 high image beside 21 high text counts as 60, plus
    // the padding above and below.
    if (imageView_ && imageView_->image()) text = std::max(text, imageView_->image()->size().height);
    return text + 2 * verticalPadding;
}

// Takes the width of the whole cell and returns the whole row height, separator included. It isn't
// a pure query: it may attach the parts, and in the constrained case it resizes and lays out the
// cell.
CGFloat UITableViewCell::fittingHeight(CGFloat width) {
    installParts();
    const CGFloat contentWidth = std::max<CGFloat>(0, width - (accessoryView_ ? accessoryWidth : 0));
    if (hasConstrainedContent()) {
        // Laid out at the width first, so text that wraps knows its width when it is measured.
        const CGRect frame = this->frame();
        if (frame.width() != width) setFrame({frame.minX(), frame.minY(), width, frame.height()});
        layoutIfNeeded();
        // The width is required, while the height of 0 is only a weak wish, so the result is the
        // smallest height the constraints allow. This branch applies no minimumHeight.
        const CGSize fitted = contentView_->systemLayoutSizeFitting(
            {contentWidth, 0}, layoutPriority::required, layoutPriority::fittingSizeLevel);
        return std::ceil(fitted.height) + separatorHeight();
    }
    // The separator counts towards the minimum, so a short row is exactly minimumHeight with or
    // without a line.
    return std::max(minimumHeight, std::ceil(builtInContentHeight(contentWidth)) + separatorHeight());
}

CGSize UITableViewCell::sizeThatFits(CGSize size) const {
    // Measuring may change the cell's frame, hence the cast; this const method can have visible
    // effects. The height passed in is ignored.
    auto& self = const_cast<UITableViewCell&>(*this);
    return {size.width, self.fittingHeight(size.width)};
}

}  // namespace ui
