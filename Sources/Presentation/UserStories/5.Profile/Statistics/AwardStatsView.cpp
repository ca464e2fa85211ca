/*
 * Shows one award as a picture with a styled, wrapping label on top. Construction sets the fixed
 * styling, and make() then calls build() to add the subviews and their constraints before handing
 * the view out. After that, configure() fills in the title and picture, and prepareForReuse()
 * empties both so that a reused view does not show its previous award.
 */
#include "Presentation/UserStories/5.Profile/Statistics/AwardStatsView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIFont.hpp"

namespace zova {

AwardStatsView::AwardStatsView(Private)
    : imageView_(ui::UIImageView::make()), titleLabel_(ui::UILabel::make()) {
    setBackgroundColor(ui::UIColor::clear());
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    titleLabel_->setFont(Fonts::regular(titleFontSize));
    titleLabel_->setTextColor(KitColors::text());
    titleLabel_->setTextAlignment(ui::NSTextAlignment::center);
    titleLabel_->setLineBreakMode(ui::NSLineBreakMode::byWordWrapping);
    // Zero lifts the line limit, so a long caption wraps onto as many lines as it needs.
    titleLabel_->setNumberOfLines(0);
    // The text may shrink to half its size, from 15 down to 7.5 points, once the font adjustment
    // below is switched on.
    titleLabel_->setMinimumScaleFactor(minimumScale);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<AwardStatsView> AwardStatsView::make() {
    // The constructor is public so that make_shared can reach it, but its tag type is private,
    // which steers callers to make() and so to build().
    auto view = std::make_shared<AwardStatsView>(Private{});
    view->build();
    return view;
}

void AwardStatsView::build() {
    addSubview(imageView_);
    imageView_->addSubview(titleLabel_);
    // The picture starts 14 below the view's top and the label 30 below the picture's, so text
    // begins at 44. The side insets leave the label 48 narrower than the picture. The bottom is an
    // upper bound, not an equality: a short label keeps its own height, and a long one may reach
    // 20 past the picture.
    ui::NSLayoutConstraint::activate({
        imageView_->topAnchor().constraintEqualTo(topAnchor(), imageTop),
        imageView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        imageView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        imageView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        titleLabel_->topAnchor().constraintEqualTo(imageView_->topAnchor(), titleTop),
        titleLabel_->leadingAnchor().constraintEqualTo(imageView_->leadingAnchor(), titleSide),
        titleLabel_->trailingAnchor().constraintEqualTo(imageView_->trailingAnchor(), -titleSide),
        titleLabel_->bottomAnchor().constraintLessThanOrEqualTo(imageView_->bottomAnchor(), titleOverhang),
    });
}

void AwardStatsView::configure(const ConfigurationModel& model) {
    titleLabel_->setAttributedText(model.title);
    imageView_->setImage(model.image);
    // Applies any pending layout at once instead of waiting for the next layout pass.
    layoutIfNeeded();
}

void AwardStatsView::prepareForReuse() {
    titleLabel_->setAttributedText(std::nullopt);
    imageView_->setImage(std::nullopt);
}

}  // namespace zova
