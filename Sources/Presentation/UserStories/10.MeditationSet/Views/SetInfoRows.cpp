/*
 * Lays out and fills two kinds of card: a statistics tile and a user review. For both, make()
 * constructs the view and then builds its constraints, choosing tighter spacing on a small phone;
 * configure() fills in the content, and layoutSubviews() rounds and clips the card. The tile's
 * colours are fixed at build time, while most of the review's colours follow the theme of its
 * model and are applied again by each configure().
 */
#include "Presentation/UserStories/10.MeditationSet/Views/SetInfoRows.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/SetScreenColors.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIFont.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kStatsValueSize = 22;
constexpr ui::CGFloat kCaptionSize = 13;
constexpr ui::CGFloat kReviewTextSize = 15;
constexpr ui::CGFloat kReviewSubtitleSize = 12;
// Lifts the name above the avatar's top edge: with a margin of 16 the label starts at 16 - 3 = 13
// points.
constexpr ui::CGFloat kTitleRaise = 3;
constexpr ui::CGFloat kTextGap = 8;
constexpr ui::CGFloat kSubtitleGap = 2;

// A line count of 0 lets the text wrap over as many lines as it needs.
std::shared_ptr<ui::UILabel> makeLabel(const ui::UIFont& font, std::size_t lines) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    label->setNumberOfLines(lines);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

}  // namespace

SetStatsInfoView::SetStatsInfoView(Private)
    : imageView_(ui::UIImageView::make()),
      titleLabel_(makeLabel(Fonts::bold(kStatsValueSize), 1)),
      subtitleLabel_(makeLabel(Fonts::regular(kCaptionSize), 0)) {}

// The value label is centred in the tile and the other views hang from it, the icon above and the
// caption below. A longer caption therefore grows downwards and does not move the value or the
// icon.
void SetStatsInfoView::build() {
    setBackgroundColor(SetScreenColors::statsTileBackground());
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    imageView_->setBackgroundColor(ui::UIColor::clear());
    imageView_->setTintColor(SetScreenColors::statsTileIcon());
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& label : {titleLabel_, subtitleLabel_}) {
        label->setTextColor(SetScreenColors::statsTileText());
        label->setTextAlignment(ui::NSTextAlignment::center);
    }
    addSubview(imageView_);
    addSubview(titleLabel_);
    addSubview(subtitleLabel_);
    // This is a minimum, since the caption's bottom constraint is an inequality: a short caption
    // may leave more room below it, and a long one must stop this far from the edge.
    const ui::CGFloat bottom = KitDevice::isSmallPhone() ? smallScreenBottomInset : bottomInset;
    ui::NSLayoutConstraint::activate({
        titleLabel_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        titleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), textInset),
        titleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -textInset),
        imageView_->widthAnchor().constraintEqualToConstant(iconWidth),
        imageView_->heightAnchor().constraintEqualToConstant(iconHeight),
        imageView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        imageView_->bottomAnchor().constraintEqualTo(titleLabel_->topAnchor(), -iconGap),
        subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), captionGap),
        subtitleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), textInset),
        subtitleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -textInset),
        subtitleLabel_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor(), -bottom),
    });
}

std::shared_ptr<SetStatsInfoView> SetStatsInfoView::make() {
    auto view = std::make_shared<SetStatsInfoView>(Private{});
    view->build();
    return view;
}

void SetStatsInfoView::configure(const ConfigurationModel& model) {
    imageView_->setImage(model.image);
    titleLabel_->setText(model.title);
    subtitleLabel_->setText(model.subtitle);
}

// Only content is cleared; the tile's colours do not depend on the model.
void SetStatsInfoView::prepareForReuse() {
    imageView_->setImage(std::nullopt);
    titleLabel_->setText("");
    subtitleLabel_->setText("");
}

// Clipping goes with the radius, so nothing inside the tile is drawn past its rounded corners.
void SetStatsInfoView::layoutSubviews() {
    UIView::layoutSubviews();
    layer()->setCornerRadius(cornerRadius);
    layer()->setMasksToBounds(true);
}

SetReviewView::SetReviewView(Private)
    : indicatorView_(ui::UIView::make()),
      imageViewContainer_(ui::UIView::make()),
      imageView_(ui::UIImageView::make()),
      titleLabel_(makeLabel(Fonts::bold(kReviewTextSize), 1)),
      subtitleLabel_(makeLabel(Fonts::regular(kReviewSubtitleSize), 1)),
      descriptionLabel_(makeLabel(Fonts::regular(kReviewTextSize), 0)) {
    indicatorView_->setBackgroundColor(SetScreenColors::reviewIndicator());
    indicatorView_->layer()->setCornerRadius(indicatorCornerRadius);
    // Only the two right corners are rounded, because the tab's left side lies outside the card.
    indicatorView_->layer()->setMaskedCorners(ui::CACornerMask::layerMaxXMinYCorner |
                                              ui::CACornerMask::layerMaxXMaxYCorner);
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    imageView_->setBackgroundColor(ui::UIColor::clear());
    // Colours the view for the default dark theme, so it is complete even before the first
    // configure().
    applyColors();
}

// `m` is the card's margin, used both for its edges and for the gaps between tab, avatar and
// description.
void SetReviewView::build(ui::CGFloat m) {
    // The element type is spelled out because the list mixes plain views and labels, from which a
    // common type could not be deduced.
    for (const std::shared_ptr<ui::UIView>& view : std::initializer_list<std::shared_ptr<ui::UIView>>{
             indicatorView_, imageViewContainer_, titleLabel_, subtitleLabel_, descriptionLabel_}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The image sits inside the container rather than on the card, so the container can draw the
    // round background around it.
    imageViewContainer_->addSubview(imageView_);
    // With a margin of 16 the tab spans -26 to 4 points from the left edge, the avatar 20 to 50,
    // and the name and second line start at 58. With a margin of 8 the avatar spans 12 to 42 and
    // those texts start at 50. The description goes back to the card's margin, below the avatar.
    // Its bottom is an upper limit, so a card taller than its text keeps the spare room at the
    // bottom.
    ui::NSLayoutConstraint::activate({
        indicatorView_->widthAnchor().constraintEqualToConstant(indicatorSide),
        indicatorView_->heightAnchor().constraintEqualToConstant(indicatorSide),
        indicatorView_->topAnchor().constraintEqualTo(topAnchor(), m),
        indicatorView_->leadingAnchor().constraintEqualTo(leadingAnchor(), -indicatorOutside),
        imageViewContainer_->widthAnchor().constraintEqualToConstant(avatarSide),
        imageViewContainer_->heightAnchor().constraintEqualToConstant(avatarSide),
        imageViewContainer_->topAnchor().constraintEqualTo(topAnchor(), m),
        imageViewContainer_->leadingAnchor().constraintEqualTo(indicatorView_->trailingAnchor(), m),
        imageView_->leadingAnchor().constraintEqualTo(imageViewContainer_->leadingAnchor(), avatarInset),
        imageView_->trailingAnchor().constraintEqualTo(imageViewContainer_->trailingAnchor(), -avatarInset),
        imageView_->topAnchor().constraintEqualTo(imageViewContainer_->topAnchor(), avatarInset),
        imageView_->bottomAnchor().constraintEqualTo(imageViewContainer_->bottomAnchor(), -avatarInset),
        titleLabel_->topAnchor().constraintEqualTo(topAnchor(), m - kTitleRaise),
        titleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -m),
        titleLabel_->leadingAnchor().constraintEqualTo(imageViewContainer_->trailingAnchor(), kTextGap),
        subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), kSubtitleGap),
        subtitleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -m),
        subtitleLabel_->leadingAnchor().constraintEqualTo(imageViewContainer_->trailingAnchor(), kTextGap),
        descriptionLabel_->topAnchor().constraintEqualTo(imageViewContainer_->bottomAnchor(), m),
        descriptionLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), m),
        descriptionLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -m),
        descriptionLabel_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor(), -m),
    });
}

std::shared_ptr<SetReviewView> SetReviewView::make() {
    auto view = std::make_shared<SetReviewView>(Private{});
    // The margin is chosen once here; configure() does not change it.
    view->build(KitDevice::isSmallPhone() ? smallScreenMargin : margin);
    return view;
}

// Reads theme_, so the theme has to be stored before this is called. The card's background comes
// from secondaryTextColor, so a change to that colour also repaints the card. The tab is not
// touched: its colour is the same in both themes.
void SetReviewView::applyColors() {
    setBackgroundColor(ThemeManager::secondaryTextColor(theme_));
    imageViewContainer_->setBackgroundColor(ThemeManager::imageBackgroundColor(theme_));
    imageView_->setTintColor(ThemeManager::setReviewColor(theme_));
    for (const auto& label : {titleLabel_, subtitleLabel_, descriptionLabel_})
        label->setTextColor(ThemeManager::listTextColor(theme_));
}

void SetReviewView::configure(const ConfigurationModel& model) {
    theme_ = model.theme;
    imageView_->setImage(model.image);
    titleLabel_->setText(model.title);
    subtitleLabel_->setText(model.subtitle);
    descriptionLabel_->setText(model.description);
    // Forces the layout pass now, which also gives the avatar's background its corner radius in
    // layoutSubviews().
    setNeedsLayout();
    layoutIfNeeded();
    applyColors();
}

// The theme goes back to dark without repainting; the colours on screen stay until the next
// configure().
void SetReviewView::prepareForReuse() {
    theme_ = Theme::dark;
    imageView_->setImage(std::nullopt);
    titleLabel_->setText("");
    subtitleLabel_->setText("");
    descriptionLabel_->setText("");
}

void SetReviewView::layoutSubviews() {
    UIView::layoutSubviews();
    layer()->setCornerRadius(cornerRadius);
    // Clipping also cuts off the part of the tab outside the card; without it, 26 points would
    // stick out on the left.
    layer()->setMasksToBounds(true);
    // Half the height makes the square container a circle: 30 / 2 = 15. The bounds are read after
    // the base class's layout, because they are zero before the container has been placed.
    imageViewContainer_->layer()->setCornerRadius(imageViewContainer_->bounds().height() / 2);
}

}  // namespace zova
