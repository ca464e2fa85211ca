/*
 * Builds and updates a language row whose height follows its two texts. Creation has two stages:
 * the constructor makes and styles the subviews, then `build` adds and constrains them, and `make`
 * runs both. After that, `configure` sets the texts and passes the selection on to `setSelected`,
 * which can also be called alone. The mark's border and check tint are resolved for one
 * appearance, so they are set again whenever the traits change.
 */
#include "Presentation/SharedElements/Views/Rows/LanguageView.hpp"

#include "Core/Drawing/SharedImages.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "ui/NSAttributedString.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat titleSize = 17, subtitleSize = 13;

// These three ask for the dark theme's entry whatever the current appearance is.
ui::UIColor primaryText() { return ThemeManager::listTextColor(Theme::dark); }
ui::UIColor secondaryText() { return ThemeManager::meditationListColor(Theme::dark); }
ui::UIColor accentFill() { return ThemeManager::imageBackgroundColor(Theme::dark); }

ui::TextAttributes attributes(const ui::UIFont& font, const ui::UIColor& color) {
    ui::NSParagraphStyle paragraph;
    paragraph.lineSpacing = 0;
    paragraph.alignment = ui::NSTextAlignment::natural;
    return {.font = font, .foregroundColor = color, .paragraphStyle = paragraph};
}

// Zero lines means no limit, so long texts wrap and make the row taller. Autoresizing translation
// is off because its automatic constraints would conflict with those from `build`.
std::shared_ptr<ui::UILabel> makeLabel(const ui::UIFont& font, const ui::UIColor& color) {
    auto label = ui::UILabel::make();
    label->setNumberOfLines(0);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::NSTextAlignment::natural);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

// The check reads on the accent fill in both appearances.
ui::UIColor checkTint(const ui::UITraitCollection& traits) {
    // Any style other than light, unspecified included, takes the text colour resolved for these
    // traits.
    return traits.userInterfaceStyle == ui::UIUserInterfaceStyle::light ? ui::UIColor::white()
                                                                        : primaryText().resolvedColor(traits);
}

}  // namespace

const ui::TextAttributes& LanguageView::titleAttributes() {
    static const ui::TextAttributes shared = attributes(Fonts::regular(titleSize), primaryText());
    return shared;
}

const ui::TextAttributes& LanguageView::subtitleAttributes() {
    static const ui::TextAttributes shared = attributes(Fonts::regular(subtitleSize), secondaryText());
    return shared;
}

LanguageView::LanguageView(Private)
    : titleLabel_(makeLabel(Fonts::regular(titleSize), primaryText())),
      subtitleLabel_(makeLabel(Fonts::regular(subtitleSize), secondaryText())),
      selectionContainerView_(ui::UIView::make()),
      selectionImageView_(ui::UIImageView::make()) {
    // The radius of 12 is half the mark's side of 24, so the mark is a full circle; change the two
    // together.
    selectionContainerView_->layer()->setCornerRadius(markCornerRadius);
    selectionContainerView_->layer()->setBorderWidth(1);
    // A layer border takes a CGColor, which does not follow the appearance by itself, so the
    // colour is resolved here and again in `traitCollectionDidChange`.
    selectionContainerView_->layer()->setBorderColor(
        secondaryText().resolvedColor(traitCollection()).cgColor());
    selectionContainerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    selectionImageView_->setClipsToBounds(true);
    selectionImageView_->setBackgroundColor(ui::UIColor::clear());
    selectionImageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    selectionImageView_->setTintColor(checkTint(traitCollection()));
    selectionImageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<LanguageView> LanguageView::make() {
    // A row constructed without the `build` call that follows would have no subviews and no
    // constraints.
    auto row = std::make_shared<LanguageView>(Private{});
    row->build();
    return row;
}

// The subviews go in before the constraints are activated, because activation needs both views of
// a constraint to share an ancestor.
void LanguageView::build() {
    addSubview(titleLabel_);
    addSubview(subtitleLabel_);
    addSubview(selectionContainerView_);
    selectionContainerView_->addSubview(selectionImageView_);
    auto& mark = *selectionContainerView_;
    // The vertical chain from top to bottom runs through the two labels only, so they set the
    // height: 12 + title + 2 + subtitle + 12. The mark is just centred and does not push the row
    // taller. In a row 320 wide the mark spans x 280 to 304 and the texts 16 to 264; insets of 5
    // leave the check 14 × 14.
    ui::NSLayoutConstraint::activate({
        titleLabel_->topAnchor().constraintEqualTo(topAnchor(), verticalInset),
        titleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), sideInset),
        titleLabel_->trailingAnchor().constraintEqualTo(mark.leadingAnchor(), -sideInset),
        subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), textGap),
        subtitleLabel_->leadingAnchor().constraintEqualTo(titleLabel_->leadingAnchor()),
        subtitleLabel_->trailingAnchor().constraintEqualTo(titleLabel_->trailingAnchor()),
        subtitleLabel_->bottomAnchor().constraintEqualTo(bottomAnchor(), -verticalInset),
        mark.trailingAnchor().constraintEqualTo(trailingAnchor(), -sideInset),
        mark.centerYAnchor().constraintEqualTo(centerYAnchor()),
        mark.widthAnchor().constraintEqualToConstant(markSide),
        mark.heightAnchor().constraintEqualToConstant(markSide),
        selectionImageView_->topAnchor().constraintEqualTo(mark.topAnchor(), checkInset),
        selectionImageView_->leadingAnchor().constraintEqualTo(mark.leadingAnchor(), checkInset),
        selectionImageView_->trailingAnchor().constraintEqualTo(mark.trailingAnchor(), -checkInset),
        selectionImageView_->bottomAnchor().constraintEqualTo(mark.bottomAnchor(), -checkInset),
    });
}

// Every visible part is set on each call, so a reused row keeps nothing from its previous model.
// The model's identifier is not stored here.
void LanguageView::configure(const ConfigurationModel& model) {
    titleLabel_->setAttributedText(ui::NSAttributedString(model.title, titleAttributes()));
    subtitleLabel_->setAttributedText(ui::NSAttributedString(model.subtitle, subtitleAttributes()));
    setSelected(model.isSelected);
}

void LanguageView::setSelected(bool selected) {
    isSelected_ = selected;
    selectionContainerView_->setBackgroundColor(selected ? accentFill() : ui::UIColor::clear());
    // Without an image the mark remains as an empty outlined circle, so the texts keep their width
    // when the selection changes.
    selectionImageView_->setImage(selected ? std::optional(SharedImages::iconReady()) : std::nullopt);
}

void LanguageView::traitCollectionDidChange(const ui::UITraitCollection& previous) {
    ui::UIView::traitCollectionDidChange(previous);
    const auto traits = traitCollection();
    // The tint was resolved to a fixed colour too, so it needs the same renewal as the border.
    selectionImageView_->setTintColor(checkTint(traits));
    selectionContainerView_->layer()->setBorderColor(secondaryText().resolvedColor(traits).cgColor());
}

}  // namespace zova
