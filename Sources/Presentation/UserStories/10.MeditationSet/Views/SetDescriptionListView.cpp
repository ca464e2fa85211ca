/*
 * Shows a set's description with one line under it that joins rating and group in two colours.
 * build() sets up both labels and their constraints once, and configure() then changes only texts,
 * colours and the gap between the labels. The theme is stored first, since the colours are looked
 * up through it.
 */
#include "Presentation/UserStories/10.MeditationSet/Views/SetDescriptionListView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UIFont.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kPhoneInset = 24;
constexpr ui::CGFloat kPadInset = 80;

// Gives each piece of the line its own colour, which the label's single text colour could not do.
ui::NSAttributedString styled(const std::string& text, const ui::UIColor& color) {
    ui::TextAttributes attributes;
    attributes.font = Fonts::regular(SetDescriptionListView::ratingFontSize);
    attributes.foregroundColor = color;
    return ui::NSAttributedString(text, attributes);
}

}  // namespace

SetDescriptionListView::SetDescriptionListView(Private)
    : descriptionLabel_(ui::UILabel::make()), ratingLabel_(ui::UILabel::make()) {}

void SetDescriptionListView::build() {
    setBackgroundColor(ui::UIColor::clear());
    descriptionLabel_->setNumberOfLines(0);
    descriptionLabel_->setFont(Fonts::regular(descriptionFontSize));
    descriptionLabel_->setTextColor(ThemeManager::listTextColor(theme_));
    ratingLabel_->setNumberOfLines(1);
    ratingLabel_->setFont(Fonts::regular(ratingFontSize));
    ratingLabel_->setTextColor(ThemeManager::ratingColor(theme_));
    const ui::CGFloat inset = KitDevice::isPad() ? kPadInset : kPhoneInset;
    for (const auto& label : {descriptionLabel_, ratingLabel_}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(label);
    }
    // Kept in a member, unlike the other constraints, because configure() changes its constant.
    ratingTop_ = ratingLabel_->topAnchor().constraintEqualTo(descriptionLabel_->bottomAnchor(), ratingGap);
    ui::NSLayoutConstraint::activate({
        descriptionLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), inset),
        descriptionLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -inset),
        descriptionLabel_->topAnchor().constraintEqualTo(topAnchor()),
        ratingTop_,
        ratingLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), inset),
        ratingLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -inset),
        ratingLabel_->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

// Children are attached after make_shared returns, so the view already has its shared owner when
// build() runs.
std::shared_ptr<SetDescriptionListView> SetDescriptionListView::make() {
    auto view = std::make_shared<SetDescriptionListView>(Private{});
    view->build();
    return view;
}

void SetDescriptionListView::configure(const ConfigurationModel& model) {
    theme_ = model.theme;
    descriptionLabel_->setText(model.description);
    descriptionLabel_->setTextColor(ThemeManager::listTextColor(theme_));
    ui::NSMutableAttributedString line;
    if (model.rating) line.append(styled(*model.rating, ThemeManager::ratingColor(theme_)));
    // The space is added only between two parts: "4.8" and "Sleep" give "4.8 Sleep", while a group
    // alone gives "Sleep" with no leading space.
    if (model.rating && model.group) line.append(styled(" ", ThemeManager::ratingColor(theme_)));
    if (model.group) line.append(styled(*model.group, ThemeManager::meditationListColor(theme_)));
    // Presence decides here, not length. With neither part the text is cleared and the gap drops
    // from 16 to 0, so no blank band stays under the description.
    const bool hasLine = model.rating || model.group;
    ratingLabel_->setAttributedText(hasLine ? std::optional<ui::NSAttributedString>(line) : std::nullopt);
    ratingTop_->setConstant(hasLine ? ratingGap : 0);
    setNeedsLayout();
    layoutIfNeeded();
}

// Label colours and the gap constant stay as they were; the next configure() sets both again.
void SetDescriptionListView::prepareForReuse() {
    descriptionLabel_->setText("");
    ratingLabel_->setAttributedText(std::nullopt);
    theme_ = Theme::dark;
}

}  // namespace zova
