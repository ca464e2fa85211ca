/*
 * Lays out one narrator as a row, with a round portrait at the leading side and a title, subtitle
 * and description stacked beside it. make constructs the view and then runs build, which adds the
 * subviews and fixes the constraints once. After that configure only swaps texts, colours, the gap
 * above the description and the picture. A reused row goes through prepareForReuse before the next
 * configure, because a model without a picture leaves the portrait as it stands.
 */
#include "Presentation/UserStories/10.MeditationSet/Views/DictorDescriptionListView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/SetScreenColors.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIFont.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kPhoneInset = 24;
constexpr ui::CGFloat kPadInset = 80;
constexpr ui::CGFloat kTitleSize = 15;
constexpr ui::CGFloat kTextSize = 13;
constexpr double kImageTimeout = 30;

std::shared_ptr<ui::UILabel> makeLabel(const ui::UIFont& font) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    // Zero lifts the line limit, so a long text wraps within the row's width and makes the row
    // taller.
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

DictorDescriptionListView::DictorDescriptionListView(Private)
    : imageView_(URLImageView::make()),
      titleLabel_(makeLabel(Fonts::bold(kTitleSize))),
      subtitleLabel_(makeLabel(Fonts::regular(kTextSize))),
      descriptionLabel_(makeLabel(Fonts::regular(kTextSize))) {}

void DictorDescriptionListView::build() {
    setBackgroundColor(ui::UIColor::clear());
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    imageView_->setBackgroundColor(SetScreenColors::avatarPlaceholder());
    for (const std::shared_ptr<ui::UIView>& view : std::initializer_list<std::shared_ptr<ui::UIView>>{
             imageView_, titleLabel_, subtitleLabel_, descriptionLabel_}) {
        // Left on, the autoresizing mask would add constraints of its own that clash with the ones
        // below.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    const ui::CGFloat inset = KitDevice::isPad() ? kPadInset : kPhoneInset;
    // Kept in a member because configure changes its constant with each model.
    descriptionTop_ =
        descriptionLabel_->topAnchor().constraintEqualTo(subtitleLabel_->bottomAnchor(), gapAfterSubtitle);
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> constraints{
        imageView_->topAnchor().constraintEqualTo(topAnchor()),
        imageView_->leadingAnchor().constraintEqualTo(leadingAnchor(), inset),
        imageView_->widthAnchor().constraintEqualToConstant(avatarSide),
        imageView_->heightAnchor().constraintEqualToConstant(avatarSide),
        imageView_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor()),
        titleLabel_->topAnchor().constraintEqualTo(topAnchor()),
        subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), gapAfterTitle),
        descriptionTop_,
        descriptionLabel_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor()),
    };
    // The three texts share both edges. The outer inset is negative at the trailing side, so on a
    // phone they end 24 points before the row's edge.
    for (const auto& label : {titleLabel_, subtitleLabel_, descriptionLabel_}) {
        constraints.push_back(
            label->leadingAnchor().constraintEqualTo(imageView_->trailingAnchor(), contentSpacing));
        constraints.push_back(label->trailingAnchor().constraintEqualTo(trailingAnchor(), -inset));
    }
    // The row is as tall as the taller of the portrait and the texts.
    auto hug = heightAnchor().constraintEqualToConstant(0);
    // The low priority lets the zero height give way to the two required bottom limits, so the row
    // shrinks until the lower one stops it: a portrait of 60 beside texts of 90 gives 90. As a
    // required constraint it would conflict with them.
    hug->setPriority(ui::layoutPriority::fittingSizeLevel);
    constraints.push_back(hug);
    ui::NSLayoutConstraint::activate(constraints);
}

std::shared_ptr<DictorDescriptionListView> DictorDescriptionListView::make() {
    auto view = std::make_shared<DictorDescriptionListView>(Private{});
    view->build();
    return view;
}

void DictorDescriptionListView::configure(const ConfigurationModel& model) {
    theme_ = model.theme;
    const auto text = ThemeManager::listTextColor(theme_);
    titleLabel_->setText(model.title);
    titleLabel_->setTextColor(text);
    subtitleLabel_->setText(model.subtitle);
    subtitleLabel_->setTextColor(text.withAlphaComponent(subtitleAlpha));
    descriptionLabel_->setText(model.description);
    descriptionLabel_->setTextColor(text);
    descriptionLabel_->setHidden(model.description.empty());
    // A hidden label still takes part in Auto Layout, so the gap has to be closed as well, or a
    // row without a description would keep empty space under its subtitle.
    descriptionTop_->setConstant(model.description.empty() ? 0 : gapAfterSubtitle);
    setNeedsLayout();
    // Lays the row out at once, so its subviews already have frames for the new texts when
    // configure goes on to the picture.
    layoutIfNeeded();
    if (!model.imageURL) return;
    imageloader::ImageOptions options;
    options.downloader =
        AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, kImageTimeout);
    URLImageView::load(imageView_, *model.imageURL, std::move(options));
}

void DictorDescriptionListView::prepareForReuse() {
    // Clears what configure may not overwrite: without this, a narrator with no picture would
    // appear under the previous one's portrait.
    imageView_->setImage(std::nullopt);
    titleLabel_->setText("");
    subtitleLabel_->setText("");
    descriptionLabel_->setText("");
}

void DictorDescriptionListView::layoutSubviews() {
    UIView::layoutSubviews();
    // Half of the fixed side makes a circle. The clipping is needed as well, since aspect fill
    // lets a picture that is not square spill over the view's bounds.
    imageView_->layer()->setCornerRadius(avatarSide / 2);
    imageView_->layer()->setMasksToBounds(true);
}

}  // namespace zova
