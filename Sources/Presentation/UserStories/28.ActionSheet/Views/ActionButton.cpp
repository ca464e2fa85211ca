/*
 * Lays out and styles a fixed-height button with an optional leading image, a title and an
 * optional trailing accessory. The make function builds it in two steps, adding subviews and
 * constraints after construction. The configure call then fills in the content, opens room for the
 * images and stores the model. Highlighting and selection read that stored model, so before the
 * first configure they only record their flags.
 */
#include "Presentation/UserStories/28.ActionSheet/Views/ActionButton.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/ActionSheetColors.hpp"
#include "ui/UIFont.hpp"

namespace zova {

namespace {

namespace colors = actionsheetcolors;

struct StyleLook {
    ui::UIFont font;
    ui::UIColor title;
    ui::UIColor background;
};

// Maps a style to its font and colours. Only cancel is bold; cancel and preferred share the button
// background, while destructive and normal take the card's. The normal case leaves the switch and
// uses the final return.
StyleLook look(ActionStyle style) {
    const ui::UIFont regular = Fonts::regular(17);
    switch (style) {
        case ActionStyle::cancel:
            return {Fonts::bold(17), colors::fixed(colors::secondaryText()), colors::fixed(colors::button())};
        case ActionStyle::destructive:
            return {regular, colors::fixed(colors::destructive()), colors::fixed(colors::card())};
        case ActionStyle::preferred:
            return {regular, colors::fixed(colors::accent()), colors::fixed(colors::button())};
        case ActionStyle::normal:
            break;
    }
    return {regular, colors::fixed(colors::normalText()), colors::fixed(colors::card())};
}

}  // namespace

ActionButton::ActionButton(const ui::CGRect& frame) : ui::UIView(frame) {
    setBackgroundColor(ui::UIColor::clear());
    imageView_->setTintColor(ui::UIColor::white());
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    titleLabel_->setFont(Fonts::regular(17));
    titleLabel_->setTextColor(ui::UIColor::white());
    accessoryView_->setTintColor(colors::fixed(colors::accent()));
    accessoryView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    // The accessory starts transparent and becomes visible only through setSelected, even though
    // configure may already have given it an image and a size.
    accessoryView_->setAlpha(0);
}

std::shared_ptr<ActionButton> ActionButton::make(const ui::CGRect& frame) {
    auto button = std::make_shared<ActionButton>(frame);
    button->setupViews();
    return button;
}

void ActionButton::setupViews() {
    for (const auto& view :
         {std::static_pointer_cast<ui::UIView>(imageView_), std::static_pointer_cast<ui::UIView>(titleLabel_),
          std::static_pointer_cast<ui::UIView>(accessoryView_)}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    // The constraints link the subviews to each other and to the button, so all of them must be in
    // the tree before activation.
    setupConstraints();
}

void ActionButton::setupConstraints() {
    // Image and accessory start with zero size at the edges, so without them the title runs from
    // inset to the width minus inset.
    imageLeading_ = imageView_->leadingAnchor().constraintEqualTo(leadingAnchor());
    imageWidth_ = imageView_->widthAnchor().constraintEqualToConstant(0);
    imageHeight_ = imageView_->heightAnchor().constraintEqualToConstant(0);
    accessoryTrailing_ = accessoryView_->trailingAnchor().constraintEqualTo(trailingAnchor());
    accessoryWidth_ = accessoryView_->widthAnchor().constraintEqualToConstant(0);
    accessoryHeight_ = accessoryView_->heightAnchor().constraintEqualToConstant(0);
    // The title gives way while the button has no width yet.
    auto titleTrailing =
        titleLabel_->trailingAnchor().constraintEqualTo(accessoryView_->leadingAnchor(), -inset);
    // At zero width the title would need a width of -2 * inset. One below the required 1000, this
    // constraint can give way instead of conflicting.
    titleTrailing->setPriority(999);
    ui::NSLayoutConstraint::activate({
        heightAnchor().constraintEqualToConstant(height),
        imageLeading_,
        imageView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        imageWidth_,
        imageHeight_,
        titleLabel_->leadingAnchor().constraintEqualTo(imageView_->trailingAnchor(), inset),
        titleTrailing,
        titleLabel_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        accessoryTrailing_,
        accessoryView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        accessoryWidth_,
        accessoryHeight_,
    });
}

void ActionButton::configure(const ConfigurationModel& model) {
    imageView_->setImage(model.image);
    titleLabel_->setText(model.title);
    accessoryView_->setImage(model.accessory);
    // Room for the image moves the title's start from inset to 2 * inset + iconSide.
    if (model.image) {
        imageLeading_->setConstant(inset);
        imageWidth_->setConstant(iconSide);
        imageHeight_->setConstant(iconSide);
    }
    if (model.accessory) {
        // Negative because the offset is measured from the button's trailing edge, and the
        // accessory has to lie inside it.
        accessoryTrailing_->setConstant(-inset);
        accessoryWidth_->setConstant(accessorySide);
        accessoryHeight_->setConstant(accessorySide);
    }
    // Only a title standing alone is centred; next to an image or an accessory it follows the
    // natural text direction.
    titleLabel_->setTextAlignment(model.image || model.accessory ? ui::NSTextAlignment::natural
                                                                 : ui::NSTextAlignment::center);
    applyStyle(model.style);
    // Kept for setHighlighted and setSelected, which need the style and the accessory later.
    model_ = model;
    layoutIfNeeded();
}

void ActionButton::applyStyle(ActionStyle style) {
    const auto styled = look(style);
    titleLabel_->setFont(styled.font);
    titleLabel_->setTextColor(styled.title);
    setBackgroundColor(styled.background);
}

void ActionButton::setHighlighted(bool highlighted) {
    isHighlighted_ = highlighted;
    if (!model_) return;
    // Starts from the style's own background and not from the current one, so repeated
    // highlighting does not shift the colour further, and ending it restores the exact original.
    const auto background = look(model_->style).background;
    setBackgroundColor(highlighted ? actionsheetcolors::lowered(background) : background);
}

void ActionButton::setSelected(bool selected) {
    isSelected_ = selected;
    // Only a normal action with an accessory shows its selection; for the rest just the flag
    // changes.
    if (model_ && model_->style == ActionStyle::normal && model_->accessory)
        accessoryView_->setAlpha(selected ? 1 : 0);
}

// Empties the visible content only; the stored model and the style's colours stay until the next
// configure replaces them.
void ActionButton::prepareForReuse() {
    titleLabel_->setText("");
    imageView_->setImage(std::nullopt);
    accessoryView_->setImage(std::nullopt);
}

}  // namespace zova
