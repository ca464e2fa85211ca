#include "Presentation/UserStories/10.MeditationSet/Views/MeditationListView.hpp"

#include <string>

#include "Core/Theme/SetScreenColors.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kPhoneInset = 24;
constexpr ui::CGFloat kPadInset = 80;

ui::CGFloat horizontalInset() { return KitDevice::isPad() ? kPadInset : kPhoneInset; }

std::optional<ui::UIImage> templateImage(std::string_view name) {
    auto image = ui::UIImage::named(name);
    if (!image) return std::nullopt;
    return image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
}

std::shared_ptr<ui::UILabel> makeLabel(ui::CGFloat size) {
    auto label = ui::UILabel::make();
    label->setFont(ui::UIFont::systemFont(size));
    label->setNumberOfLines(0);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

bool isGroupA(MeditationAvailability status) {
    return status == MeditationAvailability::notAvailable ||
           status == MeditationAvailability::notAvailableComingSoon ||
           status == MeditationAvailability::notAvailableBought;
}

}  // namespace

MeditationListView::MeditationListView(Private)
    : titleLabel_(makeLabel(titleFontSize)),
      subtitleLabel_(makeLabel(subtitleFontSize)),
      numberLabel_(makeLabel(titleFontSize)),
      unfixedImageView_(ui::UIImageView::make()),
      numberContainerView_(ui::UIView::make()),
      disabledImageView_(ui::UIImageView::make()),
      favoriteButton_(ui::UIButton::make(ui::UIButtonType::custom)),
      favoriteImageView_(ui::UIImageView::make()),
      separatorView_(ui::UIView::make()) {
    numberLabel_->setTextAlignment(ui::NSTextAlignment::center);
    unfixedImageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    favoriteImageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    numberContainerView_->layer()->setCornerRadius(badgeCornerRadius);
    applyThemeColors();
}

std::shared_ptr<MeditationListView> MeditationListView::make() {
    auto row = std::make_shared<MeditationListView>(Private{});
    row->build();
    row->favoriteButton_->addTarget(row, &MeditationListView::heartTap, ui::UIControlEvents::touchUpInside);
    return row;
}

void MeditationListView::build() {
    setBackgroundColor(ui::UIColor::clear());
    for (const std::shared_ptr<ui::UIView>& view : std::initializer_list<std::shared_ptr<ui::UIView>>{
             titleLabel_, subtitleLabel_, numberContainerView_, unfixedImageView_, numberLabel_,
             disabledImageView_, favoriteImageView_, favoriteButton_, separatorView_}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    const ui::CGFloat inset = horizontalInset();
    const ui::CGFloat scale = ui::UIScreen::main()->scale();
    const ui::CGFloat hairline = scale > 0 ? 1 / scale : 1;
    titleTop_ = titleLabel_->topAnchor().constraintEqualTo(topAnchor(), verticalInset);
    subtitleTop_ = subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), subtitleGap);
    subtitleBottom_ = subtitleLabel_->bottomAnchor().constraintEqualTo(bottomAnchor(), -verticalInset);
    const auto& badge = numberContainerView_;
    ui::NSLayoutConstraint::activate({
        badge->widthAnchor().constraintEqualToConstant(badgeSide),
        badge->heightAnchor().constraintEqualToConstant(badgeSide),
        badge->centerYAnchor().constraintEqualTo(centerYAnchor()),
        badge->leadingAnchor().constraintEqualTo(leadingAnchor(), inset),
        titleLabel_->leadingAnchor().constraintEqualTo(badge->trailingAnchor(), textGap),
        titleLabel_->trailingAnchor().constraintEqualTo(favoriteImageView_->leadingAnchor(), -heartGap),
        titleTop_,
        subtitleLabel_->leadingAnchor().constraintEqualTo(badge->trailingAnchor(), textGap),
        subtitleLabel_->trailingAnchor().constraintEqualTo(favoriteImageView_->leadingAnchor(), -heartGap),
        subtitleTop_,
        subtitleBottom_,
        separatorView_->leadingAnchor().constraintEqualTo(leadingAnchor(), inset),
        separatorView_->trailingAnchor().constraintEqualTo(trailingAnchor(), -inset),
        separatorView_->bottomAnchor().constraintEqualTo(bottomAnchor(), -hairline),
        separatorView_->heightAnchor().constraintEqualToConstant(hairline),
        numberLabel_->centerYAnchor().constraintEqualTo(badge->centerYAnchor()),
        numberLabel_->centerXAnchor().constraintEqualTo(badge->centerXAnchor(), -opticalShift),
        unfixedImageView_->widthAnchor().constraintEqualToConstant(playIconSide),
        unfixedImageView_->heightAnchor().constraintEqualToConstant(playIconSide),
        unfixedImageView_->centerYAnchor().constraintEqualTo(badge->centerYAnchor()),
        unfixedImageView_->centerXAnchor().constraintEqualTo(badge->centerXAnchor(), opticalShift),
        favoriteImageView_->widthAnchor().constraintEqualToConstant(heartSide),
        favoriteImageView_->heightAnchor().constraintEqualToConstant(heartSide),
        favoriteImageView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        favoriteImageView_->trailingAnchor().constraintEqualTo(trailingAnchor(), -inset),
        favoriteButton_->widthAnchor().constraintEqualToConstant(heartButtonSide),
        favoriteButton_->heightAnchor().constraintEqualToConstant(heartButtonSide),
        favoriteButton_->centerXAnchor().constraintEqualTo(favoriteImageView_->centerXAnchor()),
        favoriteButton_->centerYAnchor().constraintEqualTo(favoriteImageView_->centerYAnchor()),
        disabledImageView_->widthAnchor().constraintEqualToConstant(lockWidth),
        disabledImageView_->heightAnchor().constraintEqualToConstant(lockHeight),
        disabledImageView_->centerXAnchor().constraintEqualTo(favoriteImageView_->centerXAnchor()),
        disabledImageView_->centerYAnchor().constraintEqualTo(favoriteImageView_->centerYAnchor()),
    });
}

void MeditationListView::applyThemeColors() {
    titleLabel_->setTextColor(ThemeManager::listTextColor(theme_));
    subtitleLabel_->setTextColor(ThemeManager::meditationListColor(theme_));
    numberLabel_->setTextColor(ThemeManager::listTextColor(theme_));
    numberContainerView_->setBackgroundColor(
        ThemeManager::imageBackgroundColor(theme_).withAlphaComponent(badgeAlpha));
    disabledImageView_->setTintColor(ThemeManager::meditationListSecondColor(theme_));
    favoriteImageView_->setTintColor(ThemeManager::meditationListSecondColor(theme_));
    separatorView_->setBackgroundColor(ThemeManager::separatorColor(theme_));
}

void MeditationListView::configure(const ConfigurationModel& model) {
    model_ = model;
    onFavouriteTap_ = model.onFavouriteTap;
    // Rows start dark; a row reused under another theme takes that theme's colours.
    theme_ = model.theme;
    applyThemeColors();
    titleLabel_->setText(model.title);
    subtitleLabel_->setText(model.subtitle.value_or(""));
    const bool hasSubtitle = model.subtitle && !model.subtitle->empty();
    titleTop_->setConstant(hasSubtitle ? verticalInset : verticalInsetWithoutSubtitle);
    subtitleTop_->setConstant(hasSubtitle ? subtitleGap : 0);
    subtitleBottom_->setConstant(-(hasSubtitle ? verticalInset : verticalInsetWithoutSubtitle));
    applyNumber(ThemeManager::listTextColor(theme_));
    favoriteImageView_->setImage(ui::UIImage::systemName(model.favourite ? "heart.fill" : "heart"));
    favoriteImageView_->setTintColor(model.favourite ? ThemeManager::favouriteTintColor(theme_)
                                                     : ThemeManager::meditationListSecondColor(theme_));
    unfixedImageView_->setImage(templateImage("icon_play"));
    unfixedImageView_->setTintColor(SetScreenColors::playIconTint());
    disabledImageView_->setImage(model.isEnabled ? templateImage("icon_disabled") : std::nullopt);
    separatorView_->setHidden(model.isLast);
    if (isGroupA(model.availabilityStatus))
        applyUnavailable(model);
    else
        applyAvailable(model);
    if (!model.isEnabled) {
        numberContainerView_->setHidden(true);
        unfixedImageView_->setTintColor(SetScreenColors::playIconTint());
    }
    isEnabled_ = model.isEnabled;
    setNeedsLayout();
    layoutIfNeeded();
}

void MeditationListView::applyNumber(const ui::UIColor& color) {
    numberLabel_->setFont(ui::UIFont::monospacedDigitSystemFont(titleFontSize, ui::UIFontWeight::regular));
    numberLabel_->setTextColor(color);
    numberLabel_->setText(model_ ? std::to_string(model_->number) : std::string());
}

void MeditationListView::applyUnavailable(const ConfigurationModel& model) {
    numberContainerView_->setHidden(model.ordered);
    unfixedImageView_->setHidden(model.ordered);
    numberLabel_->setHidden(!model.ordered);
    if (!model.ordered) unfixedImageView_->setTintColor(ui::UIColor::white());
    favoriteButton_->setHidden(true);
    favoriteImageView_->setHidden(true);
    disabledImageView_->setHidden(model.availabilityStatus != MeditationAvailability::notAvailable);
    titleLabel_->setTextColor(ThemeManager::meditationListColor(theme_));
    applyNumber(ThemeManager::meditationListColor(theme_));
}

void MeditationListView::applyAvailable(const ConfigurationModel& model) {
    numberContainerView_->setHidden(false);
    numberContainerView_->setBackgroundColor(
        model.listened ? ThemeManager::listenedBackgroundColor(theme_)
                       : ThemeManager::imageBackgroundColor(theme_).withAlphaComponent(badgeAlpha));
    numberLabel_->setHidden(!model.ordered);
    unfixedImageView_->setHidden(model.ordered);
    if (model.ordered)
        applyNumber(ui::UIColor::white());
    else
        unfixedImageView_->setTintColor(ui::UIColor::white());
    titleLabel_->setTextColor(ThemeManager::listTextColor(theme_));
    const bool available = model.availabilityStatus == MeditationAvailability::available;
    disabledImageView_->setHidden(available);
    favoriteButton_->setHidden(!available);
    favoriteImageView_->setHidden(!available);
}

void MeditationListView::prepareForReuse() {
    onFavouriteTap_ = nullptr;
    theme_ = Theme::dark;
    titleLabel_->setText("");
    subtitleLabel_->setText("");
    numberLabel_->setText("");
    favoriteImageView_->setImage(std::nullopt);
    unfixedImageView_->setImage(std::nullopt);
    unfixedImageView_->setTintColor(std::nullopt);
    disabledImageView_->setImage(std::nullopt);
    for (const std::shared_ptr<ui::UIView>& view : std::initializer_list<std::shared_ptr<ui::UIView>>{
             separatorView_, unfixedImageView_, favoriteButton_, favoriteImageView_, disabledImageView_,
             numberContainerView_, numberLabel_})
        view->setHidden(true);
}

void MeditationListView::setHighlighted(bool highlighted) {
    if (!isEnabled_) return;
    isHighlighted_ = highlighted;
    setBackgroundColor(highlighted ? ThemeManager::secondaryTextColor(theme_) : ui::UIColor::clear());
}

void MeditationListView::heartTap() {
    if (!model_ || !onFavouriteTap_) return;
    // The handler may configure this row again: it works on copies.
    auto handler = onFavouriteTap_;
    const auto model = *model_;
    handler(*this, model);
}

}  // namespace zova
