/*
 * Fills, measures and lays out one session row with computed frames instead of constraints.
 * configure() stores the model, sets what all states share, then lets applyUnavailable() or
 * applyAvailable() overwrite colours and visibility, so its steps depend on their order.
 * fittingHeight() and layoutSubviews() work out the same text width separately and have to be
 * changed together, or the reported height stops matching the drawn text. A tap on the heart
 * travels from the button through heartTap() to the handler taken from the latest model.
 */
#include "Presentation/UserStories/10.MeditationSet/Views/MeditationListView.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Core/Theme/Fonts.hpp"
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

// Layout and measuring both take their side margin from here, which keeps their text widths equal.
ui::CGFloat horizontalInset() { return KitDevice::isPad() ? kPadInset : kPhoneInset; }

// Template rendering ignores the picture's own colours and draws it in the view's tint, which is
// how the rows recolour their icons. A name with no picture gives nullopt, which leaves the image
// view empty.
std::optional<ui::UIImage> templateImage(std::string_view name) {
    auto image = ui::UIImage::named(name);
    if (!image) return std::nullopt;
    return image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
}

// Zero lines means no limit, so long texts wrap and the row grows instead of cutting them off.
std::shared_ptr<ui::UILabel> makeLabel(ui::CGFloat size) {
    auto label = ui::UILabel::make();
    label->setFont(Fonts::regular(size));
    label->setNumberOfLines(0);
    return label;
}

// Chooses between the two apply functions in configure(). A status outside this group is not
// necessarily playable: applyAvailable() still swaps the heart for the lock unless the status is
// exactly `available`.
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
    // The radius of 14 is half the badge's side of 28, which makes the square a circle. Change
    // both together.
    numberContainerView_->layer()->setCornerRadius(badgeCornerRadius);
    applyThemeColors();
}

// The button's target is the shared pointer to the row, which does not exist while the constructor
// runs, so the wiring waits until make_shared has returned.
std::shared_ptr<MeditationListView> MeditationListView::make() {
    auto row = std::make_shared<MeditationListView>(Private{});
    row->build();
    row->favoriteButton_->addTarget(row, &MeditationListView::heartTap, ui::UIControlEvents::touchUpInside);
    return row;
}

void MeditationListView::build() {
    setBackgroundColor(ui::UIColor::clear());
    // The order is the stacking order, back to front. The badge goes in before the play mark and
    // the number drawn on it, and the button after the heart picture so that it lies on top and
    // receives the touches.
    for (const std::shared_ptr<ui::UIView>& view : std::initializer_list<std::shared_ptr<ui::UIView>>{
             titleLabel_, subtitleLabel_, numberContainerView_, unfixedImageView_, numberLabel_,
             disabledImageView_, favoriteImageView_, favoriteButton_, separatorView_})
        addSubview(view);
}

void MeditationListView::layoutSubviews() {
    UIView::layoutSubviews();
    const ui::CGFloat width = bounds().size.width;
    const ui::CGFloat height = bounds().size.height;
    const ui::CGFloat inset = horizontalInset();
    // Centre of the badge. On a phone it is x = 24 + 14 = 38, and in a row 64 high y = 32, so the
    // circle spans 18 to 46 vertically.
    const ui::CGPoint badge{inset + badgeSide / 2, height / 2};
    numberContainerView_->setFrame({{inset, badge.y - badgeSide / 2}, {badgeSide, badgeSide}});
    const auto number = numberLabel_->sizeThatFits({badgeSide, badgeSide});
    // The number shifts left by the optical correction and the play mark below shifts right by the
    // same amount.
    numberLabel_->setFrame({{badge.x - opticalShift - number.width / 2, badge.y - number.height / 2},
                            {number.width, number.height}});
    unfixedImageView_->setFrame({{badge.x + opticalShift - playIconSide / 2, badge.y - playIconSide / 2},
                                 {playIconSide, playIconSide}});
    // The heart, its button and the lock share this centre. The button is 32 wide against the
    // picture's 25, giving a touch area larger than what is drawn. Heart and lock can share the
    // place because the apply functions never show both.
    const ui::CGPoint heart{width - inset - heartSide / 2, height / 2};
    favoriteImageView_->setFrame(
        {{heart.x - heartSide / 2, heart.y - heartSide / 2}, {heartSide, heartSide}});
    favoriteButton_->setFrame(
        {{heart.x - heartButtonSide / 2, heart.y - heartButtonSide / 2}, {heartButtonSide, heartButtonSide}});
    disabledImageView_->setFrame(
        {{heart.x - lockWidth / 2, heart.y - lockHeight / 2}, {lockWidth, lockHeight}});
    const ui::CGFloat textX = inset + badgeSide + textGap;
    // Text fills the space between the badge and the heart. On a phone with a width of 375 the
    // heart's left edge is 326, the text starts at 24 + 28 + 30 = 82, and 326 - 12 - 82 leaves
    // 232. The lower bound keeps very narrow rows from getting a negative width.
    const ui::CGFloat textWidth = std::max<ui::CGFloat>(0, heart.x - heartSide / 2 - heartGap - textX);
    // Heights are rounded up so that a fractional text height does not clip the last line;
    // fittingHeight() rounds the same way.
    const ui::CGFloat titleHeight = std::ceil(titleLabel_->sizeThatFits({textWidth, 0}).height);
    titleLabel_->setFrame({{textX, titleTop_}, {textWidth, titleHeight}});
    const ui::CGFloat subtitleHeight =
        subtitleLabel_->text().empty() ? 0 : std::ceil(subtitleLabel_->sizeThatFits({textWidth, 0}).height);
    subtitleLabel_->setFrame({{textX, titleTop_ + titleHeight + subtitleGap_}, {textWidth, subtitleHeight}});
    const ui::CGFloat scale = ui::UIScreen::main()->scale();
    // One physical pixel: a third of a point at scale 3. A scale of zero falls back to one point
    // and avoids the division.
    const ui::CGFloat hairline = scale > 0 ? 1 / scale : 1;
    separatorView_->setFrame(
        {{inset, height - 2 * hairline}, {std::max<ui::CGFloat>(0, width - 2 * inset), hairline}});
}

// Sets the base colours for the current theme. configure() calls it before anything specific to a
// state, because the favourite tint, the listened badge and the unavailable title colour replace
// some of these values.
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
    // Stored before anything else because applyNumber() reads the number from model_; set later,
    // the badge would show the previous row's number.
    model_ = model;
    onFavouriteTap_ = model.onFavouriteTap;
    // Rows start dark; a row reused under another theme takes that theme's colours.
    theme_ = model.theme;
    applyThemeColors();
    titleLabel_->setText(model.title);
    subtitleLabel_->setText(model.subtitle.value_or(""));
    // An empty subtitle counts as none, matching the tests on the label's text in layoutSubviews()
    // and fittingHeight(). With a subtitle the title starts at 12 and the gap is 4; without one
    // they are 20 and 0.
    const bool hasSubtitle = model.subtitle && !model.subtitle->empty();
    titleTop_ = hasSubtitle ? verticalInset : verticalInsetWithoutSubtitle;
    subtitleGap_ = hasSubtitle ? subtitleGap : 0;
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
    // Has to follow the apply functions: applyAvailable() always shows the badge, and both may
    // turn the play mark white, so an earlier override would be lost.
    if (!model.isEnabled) {
        numberContainerView_->setHidden(true);
        unfixedImageView_->setTintColor(SetScreenColors::playIconTint());
    }
    isEnabled_ = model.isEnabled;
    setNeedsLayout();
}

// Measures the texts now in the labels, so the row must be configured first. A title 21 high gives
// 40 + 21 = 61 alone, and 24 + 21 + 4 + 15 = 64 with a subtitle 15 high. The floor is 32 + 24 =
// 56.
ui::CGFloat MeditationListView::fittingHeight(ui::CGFloat width) const {
    const ui::CGFloat inset = horizontalInset();
    const ui::CGFloat textWidth =
        std::max<ui::CGFloat>(0, width - inset - badgeSide - textGap - heartGap - heartSide - inset);
    const bool hasSubtitle = !subtitleLabel_->text().empty();
    const ui::CGFloat vertical = hasSubtitle ? verticalInset : verticalInsetWithoutSubtitle;
    ui::CGFloat height = 2 * vertical + std::ceil(titleLabel_->sizeThatFits({textWidth, 0}).height);
    if (hasSubtitle) height += subtitleGap + std::ceil(subtitleLabel_->sizeThatFits({textWidth, 0}).height);
    // Never shorter than the badge and the heart with their margins.
    return std::max(height, heartButtonSide + 2 * verticalInset);
}

// Changes only the height and returns the same object it was given; null passes straight through.
std::shared_ptr<ui::UICollectionViewLayoutAttributes> MeditationListView::preferredLayoutAttributesFitting(
    const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) {
    if (!attributes) return attributes;
    auto frame = attributes->frame();
    frame.size.height = fittingHeight(frame.size.width);
    attributes->setFrame(frame);
    return attributes;
}

// May run twice in one configure() call, and the last colour wins. Digits of equal width keep a
// number from changing its width with its digits.
void MeditationListView::applyNumber(const ui::UIColor& color) {
    numberLabel_->setFont(Fonts::monospacedDigits(titleFontSize));
    numberLabel_->setTextColor(color);
    numberLabel_->setText(model_ ? std::to_string(model_->number) : std::string());
}

// An ordered row keeps just its number, without the badge, while an unordered one keeps the badge
// and a white play mark. The heart and its button are both hidden so that no invisible button
// takes taps. Of the three statuses that lead here only notAvailable shows the lock.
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

// The badge is always shown, with its background telling listened rows from the rest, and holds
// either a white number or a white play mark. The lock and the heart are opposites here: one of
// them is visible.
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

// Dropping the handler makes a tap before the next configure() do nothing, although model_ keeps
// its old value. Every view hidden here is given its visibility again by configure() in both
// branches; a view added to this list needs the same there.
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

// A disabled row ignores both switching on and switching off, so its background is left as it is.
void MeditationListView::setHighlighted(bool highlighted) {
    if (!isEnabled_) return;
    isHighlighted_ = highlighted;
    setBackgroundColor(highlighted ? ThemeManager::secondaryTextColor(theme_) : ui::UIColor::clear());
}

void MeditationListView::heartTap() {
    if (!model_ || !onFavouriteTap_) return;
    // The handler may configure this row again: it works on copies.
    auto handler = onFavouriteTap_;
    // Configuring the row from inside the handler assigns to both members. Without the copies that
    // would replace the function while it runs and change the model it was handed.
    const auto model = *model_;
    handler(*this, model);
}

}  // namespace zova
