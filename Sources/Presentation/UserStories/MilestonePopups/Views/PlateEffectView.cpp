/*
 * Draws the round plate from a cover, a masked blur and a count or check mark in the middle.
 * build() creates the layers once, configure() switches between the course and session looks, and
 * layoutSubviews() centres the middle content. They share discSize_: placeDisc() writes it and the
 * next layout pass reads it to size the label. Plates have to come from make(), because the
 * constructor sets only the sizes and leaves the child views null.
 */
#include "Presentation/UserStories/MilestonePopups/Views/PlateEffectView.hpp"

#include <algorithm>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Services/ImageRequests/ImageRequestOptions.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kDesignWidth = 375, kWidestScreen = 430;

ui::CGFloat mainScreenWidth() {
    const auto screen = ui::UIScreen::main();
    // Without a main screen the design width is used, which gives a scale of exactly 1.
    return screen ? screen->bounds().size.width : kDesignWidth;
}

// Gives the view a square starting frame, lets it resize with its parent, and returns it so that
// the call can sit inside addSubview().
std::shared_ptr<ui::UIView> filling(std::shared_ptr<ui::UIView> view, ui::CGFloat side) {
    view->setFrame({0, 0, side, side});
    view->autoresizingMask = ui::UIViewAutoresizing::flexibleWidth | ui::UIViewAutoresizing::flexibleHeight;
    return view;
}

}  // namespace

ui::CGFloat PlateEffectView::scaled(ui::CGFloat design, ui::CGFloat screenWidth) {
    // At 390 wide, 164 becomes 390 / 375 x 164 = 170.56. A screen 834 wide counts as 430 and gives
    // about 188.05.
    return std::min(screenWidth, kWidestScreen) / kDesignWidth * design;
}

std::shared_ptr<PlateEffectView> PlateEffectView::make() { return make(mainScreenWidth()); }

std::shared_ptr<PlateEffectView> PlateEffectView::make(ui::CGFloat screenWidth) {
    auto plate = std::make_shared<PlateEffectView>(screenWidth);
    plate->build();
    return plate;
}

// The sizes are constants fixed here, so another screen width needs a new plate. discSize_ can
// read centerCircleSize because it is declared after it, and members are initialised in the order
// of declaration.
PlateEffectView::PlateEffectView(ui::CGFloat screenWidth)
    : edgeSize(scaled(designEdgeSize, screenWidth)),
      edgeRadius(scaled(designEdgeRadius, screenWidth)),
      centerCircleSize(scaled(designCenterCircleSize, screenWidth)),
      centerCircleRadius(scaled(designCenterCircleRadius, screenWidth)),
      centerCircleSize2(scaled(designCenterCircleSize2, screenWidth)),
      centerCircleRadius2(scaled(designCenterCircleRadius2, screenWidth)),
      discSize_(centerCircleSize) {}

// Back to front: the cover, the blur (masked to the outer ring and the middle disc) with a
// black shade in it, the count and the check mark.
void PlateEffectView::build() {
    setFrame({0, 0, edgeSize, edgeSize});
    // The radius is half the side at every scale (82 of 164), which is what makes the square a
    // circle.
    layer()->setCornerRadius(edgeRadius);
    setClipsToBounds(true);
    layer()->allowsEdgeAntialiasing = true;

    imageView_ = URLImageView::make();
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    imageView_->setBackgroundColor(Palette::imagePlaceholder());
    imageView_->layer()->setCornerRadius(edgeRadius);
    imageView_->setClipsToBounds(true);
    addSubview(filling(imageView_, edgeSize));

    auto blur = ui::UIVisualEffectView::make(
        ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemUltraThinMaterialDark));
    blur->setAlpha(blurAlpha);
    auto shade = ui::UIView::make();
    shade->setBackgroundColor(ui::UIColor::black().withAlphaComponent(shadeAlpha));
    blur->contentView()->addSubview(filling(shade, edgeSize));
    blurView_ = filling(blur, edgeSize);

    // A mask works by its alpha alone: the black parts let the blur show and their colour is never
    // seen. The clear area between ring and disc leaves the cover sharp.
    maskRoundView_ = ui::UIView::make({0, 0, edgeSize, edgeSize});
    bigRoundView_ = ui::UIView::make({0, 0, edgeSize, edgeSize});
    bigRoundView_->setBackgroundColor(ui::UIColor::clear());
    bigRoundView_->layer()->setCornerRadius(edgeRadius);
    // The border is drawn inwards from the edge. Its width is not scaled with the screen, unlike
    // the radius.
    bigRoundView_->layer()->setBorderWidth(ringWidth);
    bigRoundView_->layer()->setBorderColor(ui::UIColor::black().cgColor());
    centerRoundView_ = ui::UIView::make();
    centerRoundView_->setBackgroundColor(ui::UIColor::black());
    maskRoundView_->addSubview(bigRoundView_);
    maskRoundView_->addSubview(centerRoundView_);
    // The mask view is handed over here and not added as a subview, since UIKit wants a mask view
    // to have no superview.
    blurView_->setMask(maskRoundView_);
    addSubview(blurView_);

    label_ = ui::UILabel::make();
    label_->setFont(Fonts::heavy(countFontSize));
    label_->setTextAlignment(ui::NSTextAlignment::center);
    label_->setTextColor(Palette::text());
    addSubview(label_);

    auto check = ui::UIImage::named("icon_checkmark");
    // A missing icon gives an image view without an image, and the plate is still built.
    checkMark_ = ui::UIImageView::make(
        check ? std::optional(check->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate))
              : std::nullopt);
    checkMark_->setTintColor(ui::UIColor::white());
    addSubview(checkMark_);
    // Gives the mask a middle disc, in the course size, before configure() is first called.
    placeDisc(centerCircleSize, centerCircleRadius);
}

void PlateEffectView::placeDisc(ui::CGFloat size, ui::CGFloat radius) {
    discSize_ = size;
    centerRoundView_->setFrame({0, 0, size, size});
    // The centre is set after the frame, because setting the frame moves the disc back to the
    // corner. The point is in the mask's own coordinates, where edgeRadius is half the side: (82,
    // 82) in a square of 164.
    centerRoundView_->setCenter({edgeRadius, edgeRadius});
    centerRoundView_->layer()->setCornerRadius(radius);
    centerRoundView_->setClipsToBounds(true);
}

void PlateEffectView::configure(const std::optional<foundation::URL>& imageURL, int count, bool isCourse) {
    if (imageURL) {
        imageloader::ImageOptions options;
        options.downloader = ImageRequestOptions::downloader(AppImageDownloaders::zovaImageDownloader);
        options.transition = imageloader::ImageTransition::fade(ImageRequestOptions::kFadeDuration);
        options.cacheOriginalImage = true;
        URLImageView::load(imageView_, *imageURL, std::move(options));
    }
    imageView_->setAlpha(1);
    label_->setHidden(isCourse);
    checkMark_->setHidden(!isCourse);
    // The count is ignored for a course. The session disc is the larger one, 79 against 68 design
    // points.
    if (isCourse) {
        placeDisc(centerCircleSize, centerCircleRadius);
    } else {
        label_->setText(std::to_string(count));
        placeDisc(centerCircleSize2, centerCircleRadius2);
    }
    // placeDisc() resizes only the disc in the mask; the label takes the new discSize_ when
    // layoutSubviews() runs.
    setNeedsLayout();
}

void PlateEffectView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    const ui::CGPoint middle{bounds().size.width / 2, bounds().size.height / 2};
    // The label covers the disc's square, so its centred text sits in the middle of the disc. The
    // check mark keeps the size its image view reports and does not follow the screen's scale.
    label_->setFrame({0, 0, discSize_, discSize_});
    label_->setCenter(middle);
    const auto side = checkMark_->intrinsicContentSize();
    checkMark_->setFrame({0, 0, side.width, side.height});
    checkMark_->setCenter(middle);
}

}  // namespace zova
