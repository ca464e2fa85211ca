/*
 * Shows a section's title, an optional description and an optional "see all" button in a reusable
 * collection view header, placed by computed frames instead of constraints. configure() stores the
 * model and fills the views; frames() then turns the model's metrics and the current texts into
 * positions. Layout and sizing both go through frames(), so the reported height matches what is
 * drawn. Taps on either label or the button end in the model's single action, and touches tint the
 * pressed label until they end or are cancelled.
 */
#include "Presentation/SharedElements/Views/Headers/SectionTitleDescriptionHeader.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Drawing/DrawnIcons.hpp"
#include "Core/Drawing/ImageTransforms.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UITouch.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

namespace {

// The large height bound lets text wrap as far as it needs while being measured.
constexpr ui::CGFloat chevronSide = 12, unlimited = 1e7;
// The set screen's rows stand this far from the sides on a phone and elsewhere.
constexpr ui::CGFloat setPhoneInset = 24, setPadInset = 80;

// Rounds up so a fractional height doesn't clip the last line: 40.2 becomes 41. Empty text or a
// width of 0 or less measures as 0.
ui::CGFloat measuredHeight(const ui::UILabel& label, ui::CGFloat width) {
    if (label.attributedText().length() == 0 || width <= 0) return 0;
    return std::ceil(label.attributedText().boundingRect({width, unlimited}).size.height);
}

}  // namespace

SectionTitleDescriptionHeader::Metrics SectionTitleDescriptionHeader::metrics(Kind kind) {
    switch (kind) {
        case Kind::large:
            return {25, 15, 24, 4, 12};
        case Kind::small:
            return {17, 13, 16, 2, 8};
        case Kind::setSection:
        case Kind::setSessions: {
            // The two set kinds share a side inset picked by device, 80 on a pad and 24 otherwise;
            // their other values differ by kind.
            const ui::CGFloat side = KitDevice::isPad() ? setPadInset : setPhoneInset;
            return kind == Kind::setSection ? Metrics{24, 15, side, 8, 16, 16}
                                            : Metrics{20, 15, side, 8, 12, 16};
        }
    }
    // Reached only by a value outside the listed kinds, which then gets the large metrics.
    return {25, 15, 24, 4, 12};
}

SectionTitleDescriptionHeader::SectionTitleDescriptionHeader(const ui::CGRect& frame)
    : ui::UICollectionReusableView(frame),
      titleLabel_(ui::UILabel::make()),
      descriptionLabel_(ui::UILabel::make()),
      seeAllButton_(ui::UIButton::make(ui::UIButtonType::custom)) {
    titleLabel_->setFont(Fonts::bold(metrics(Kind::large).titleSize));
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setTextColor(Palette::text());
    descriptionLabel_->setFont(Fonts::normalSubtitle());
    descriptionLabel_->setNumberOfLines(0);
    descriptionLabel_->setTextColor(Palette::muted());
    // Labels ignore touches by default, so without this their tap recognisers would not fire.
    for (auto* label : {titleLabel_.get(), descriptionLabel_.get()}) label->isUserInteractionEnabled = true;
    seeAllButton_->setTitle(localized("base_seeAll"), ui::UIControlState::normal);
    seeAllButton_->setTitleColor(Palette::tint(), ui::UIControlState::normal);
    seeAllButton_->setTitleColor(Palette::tint().withAlphaComponent(highlightedSeeAllAlpha),
                                 ui::UIControlState::highlighted);
    seeAllButton_->titleLabel()->setFont(Fonts::regular(seeAllFontSize));
    // The back chevron is turned by half a circle to point forward.
    const auto chevron = rotated(backChevronIcon(Palette::tint(), chevronSide), std::numbers::pi);
    seeAllButton_->setImage(chevron.withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate),
                            ui::UIControlState::normal);
    seeAllButton_->setTintColor(Palette::tint());
    seeAllButton_->setContentEdgeInsets({});
    // Stays hidden until a model asks for it, and a hidden button takes no room in frames().
    seeAllButton_->setHidden(true);
}

std::shared_ptr<SectionTitleDescriptionHeader> SectionTitleDescriptionHeader::make(const ui::CGRect& frame) {
    auto header = std::make_shared<SectionTitleDescriptionHeader>(frame);
    header->install();
    return header;
}

// Subviews and recognisers need the header to be owned, so they join on first use.
void SectionTitleDescriptionHeader::install() {
    // Both make() and configure() call this, so the flag stops the subviews and recognisers from
    // being added twice. A header constructed without make() is completed by its first
    // configure().
    if (installed_) return;
    installed_ = true;
    addSubview(titleLabel_);
    addSubview(descriptionLabel_);
    addSubview(seeAllButton_);
    // The recognisers and the button belong to the header, so their handlers hold it weakly to
    // avoid a cycle.
    std::weak_ptr<SectionTitleDescriptionHeader> weak =
        std::static_pointer_cast<SectionTitleDescriptionHeader>(shared_from_this());
    // A recogniser attaches to one view at a time, so each label gets its own.
    for (const auto& label : {titleLabel_, descriptionLabel_}) {
        auto tap = std::make_shared<ui::UITapGestureRecognizer>([weak](ui::UIGestureRecognizer& recognizer) {
            if (recognizer.state() != ui::UIGestureRecognizerState::ended) return;
            if (auto header = weak.lock()) header->labelAction();
        });
        ui::addGestureRecognizer(label, tap);
    }
    seeAllButton_->addTarget(
        [weak](ui::UIControl&) {
            if (auto header = weak.lock()) header->labelAction();
        },
        ui::UIControlEvents::touchUpInside);
}

void SectionTitleDescriptionHeader::configure(std::optional<Model> model) {
    install();
    // Stored before anything else is set, because restoreTextColors() and frames() read the model
    // from here.
    model_ = std::move(model);
    if (!model_) {
        // No model means an empty header: the texts are cleared and the button is hidden.
        prepareForReuse();
        return;
    }
    const auto m = metrics(model_->kind);
    titleLabel_->setFont(Fonts::bold(m.titleSize));
    descriptionLabel_->setFont(Fonts::regular(m.descriptionSize));
    titleLabel_->setText(model_->title);
    descriptionLabel_->setText(model_->description.value_or(""));
    // Only an absent description hides the label. An empty string leaves it visible, so frames()
    // still counts the gap above it, with a text height of 0.
    descriptionLabel_->setHidden(!model_->description);
    restoreTextColors();
    seeAllButton_->setHidden(!model_->showsSeeAll);
    // Forcing the direction opposite to the layout puts the chevron after the button's text: on
    // its right in left-to-right layouts and on its left in right-to-left ones.
    seeAllButton_->semanticContentAttribute =
        effectiveUserInterfaceLayoutDirection() == ui::UIUserInterfaceLayoutDirection::rightToLeft
            ? ui::UISemanticContentAttribute::forceLeftToRight
            : ui::UISemanticContentAttribute::forceRightToLeft;
    setNeedsLayout();
}

// Does nothing when the header has no model or the model has no action.
void SectionTitleDescriptionHeader::labelAction() {
    if (model_ && model_->action) model_->action();
}

// Works in left-to-right coordinates from top to bottom, then mirrors the result if needed. It
// changes no view, so it can serve measuring as well as layout. Without a model it returns the
// default frames.
SectionTitleDescriptionHeader::Frames SectionTitleDescriptionHeader::frames(ui::CGFloat width) const {
    Frames result;
    if (!model_) return result;
    const auto m = metrics(model_->kind);
    const ui::CGSize button =
        seeAllButton_->isHidden() ? ui::CGSize{} : seeAllButton_->intrinsicContentSize();
    const ui::CGFloat room = button.width > 0 ? button.width + buttonGap : 0;
    // The title gives up the button's width and the gap beside it; the clamp keeps a very narrow
    // header from giving a negative width.
    const ui::CGFloat textWidth = std::max<ui::CGFloat>(0, width - 2 * m.sideInset - room);
    const ui::CGFloat title = measuredHeight(*titleLabel_, textWidth);
    result.title = {m.sideInset, m.topInset, textWidth, title};
    ui::CGFloat bottom = result.title.maxY();
    if (!descriptionLabel_->isHidden()) {
        // The description lies below the button, so it uses the full width between the insets: 272
        // for a width of 320 and insets of 24.
        const ui::CGFloat description = measuredHeight(*descriptionLabel_, width - 2 * m.sideInset);
        result.description = {m.sideInset, bottom + m.descriptionGap, width - 2 * m.sideInset, description};
        bottom = result.description.maxY();
    }
    // The button sits on the title's first line, against the trailing inset.
    const ui::CGFloat firstLine = std::min(title, titleLabel_->font().lineHeight());
    // Centres the button on the first line even when the title wraps: with a line height of 30 and
    // a button 20 high, it starts 5 below the top inset.
    result.button = {width - m.sideInset - button.width, m.topInset + (firstLine - button.height) / 2,
                     button.width, button.height};
    result.height = bottom + m.bottomInset;
    // Mirrors each frame across the width: one at x 24 and 200 wide in a width of 320 ends at 224,
    // so it moves to 96 and stands 24 from the right edge.
    if (effectiveUserInterfaceLayoutDirection() == ui::UIUserInterfaceLayoutDirection::rightToLeft) {
        for (auto* frame : {&result.title, &result.description, &result.button})
            frame->origin.x = width - frame->maxX();
    }
    return result;
}

void SectionTitleDescriptionHeader::layoutSubviews() {
    ui::UICollectionReusableView::layoutSubviews();
    const auto placed = frames(bounds().width());
    titleLabel_->setFrame(placed.title);
    descriptionLabel_->setFrame(placed.description);
    seeAllButton_->setFrame(placed.button);
}

// Takes the offered width as it is and ignores the offered height.
ui::CGSize SectionTitleDescriptionHeader::sizeThatFits(ui::CGSize size) const {
    return {size.width, frames(size.width).height};
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes>
SectionTitleDescriptionHeader::preferredLayoutAttributesFittingAttributes(
    const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) {
    if (!attributes) return attributes;
    auto frame = attributes->frame();
    // Only the height is replaced, and the same attributes object is updated and returned; null is
    // handed straight back.
    frame.size.height = sizeThatFits(frame.size).height;
    attributes->setFrame(frame);
    return attributes;
}

void SectionTitleDescriptionHeader::touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    ui::UICollectionReusableView::touchesBegan(touches, event);
    // Without an action a touch gives no highlight, so text that does nothing doesn't look
    // tappable.
    if (touches.empty() || !model_ || !model_->action) return;
    for (const auto& label : {titleLabel_, descriptionLabel_}) {
        // The touch is converted to each label's own coordinates, so just the label under the
        // finger is tinted.
        if (label->isHidden() || !label->bounds().contains(touches.front()->location(label.get()))) continue;
        label->setTextColor(Palette::tint().resolvedColor(traitCollection()));
    }
}

void SectionTitleDescriptionHeader::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    ui::UICollectionReusableView::touchesEnded(touches, event);
    restoreTextColors();
}

void SectionTitleDescriptionHeader::touchesCancelled(const ui::UITouchSet& touches,
                                                     const ui::UIEvent& event) {
    // A cancelled touch, such as one taken over by scrolling, doesn't arrive as an ended one, so
    // the tint has to be removed here too.
    ui::UICollectionReusableView::touchesCancelled(touches, event);
    restoreTextColors();
}

// A colour from the model applies to both labels; without one the title and description return to
// their separate theme colours.
void SectionTitleDescriptionHeader::restoreTextColors() {
    const bool themed = model_ && model_->textColor;
    titleLabel_->setTextColor(themed ? *model_->textColor : Palette::text());
    descriptionLabel_->setTextColor(themed ? *model_->textColor : Palette::muted());
}

void SectionTitleDescriptionHeader::prepareForReuse() {
    ui::UICollectionReusableView::prepareForReuse();
    titleLabel_->setAttributedText(std::nullopt);
    descriptionLabel_->setAttributedText(std::nullopt);
    // Dropping the model also releases its action, so a recycled header can't run the previous
    // section's handler. Subviews and recognisers stay installed for the next use.
    model_.reset();
    seeAllButton_->setHidden(true);
}

}  // namespace zova
