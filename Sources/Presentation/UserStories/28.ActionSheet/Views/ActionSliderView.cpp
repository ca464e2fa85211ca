/*
 * Draws a slider with an image at each end and hands its value to two closures, one for changes
 * and one for release. The slider subclass only supplies the rectangles for images and track.
 * `make` creates the view and then calls `connect`, which places the slider and registers its
 * events; `configure` fills in images, value and closures.
 */
#include "Presentation/UserStories/28.ActionSheet/Views/ActionSliderView.hpp"

#include "Presentation/UserStories/28.ActionSheet/Views/ActionSheetColors.hpp"

namespace zova {

namespace {
constexpr ui::CGFloat imageSide = 24;
constexpr ui::CGFloat imageInset = 2;
// Shared by both ends, 46 points each: 2 of inset, 24 of image and 20 between image and track.
constexpr ui::CGFloat freeEnds = 92;
constexpr ui::CGFloat trackHeight = 4;
}  // namespace

ui::CGRect ActionSlider::minimumValueImageRect(const ui::CGRect& bounds) const {
    // Centred vertically: in bounds 60 points tall the image starts at 18.
    return {imageInset, (bounds.height() - imageSide) / 2, imageSide, imageSide};
}

ui::CGRect ActionSlider::maximumValueImageRect(const ui::CGRect& bounds) const {
    return {bounds.width() - imageSide - imageInset, (bounds.height() - imageSide) / 2, imageSide, imageSide};
}

ui::CGRect ActionSlider::trackRect(const ui::CGRect& bounds) const {
    // In bounds 300 points wide the track is 208 wide and starts at 46.
    const ui::CGFloat width = bounds.width() - freeEnds;
    return {(bounds.width() - width) / 2, (bounds.height() - trackHeight) / 2, width, trackHeight};
}

ActionSliderView::ActionSliderView() {
    setBackgroundColor(ui::UIColor::clear());
    sliderView_->minimumTrackTintColor = actionsheetcolors::fixed(actionsheetcolors::accent());
    sliderView_->maximumTrackTintColor = ui::UIColor::white().withAlphaComponent(0.3);
    sliderView_->thumbTintColor = ui::UIColor::white();
    sliderView_->setValue(0.5);
    sliderView_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<ActionSliderView> ActionSliderView::make() {
    auto view = std::make_shared<ActionSliderView>();
    view->connect();
    return view;
}

void ActionSliderView::connect() {
    addSubview(sliderView_);
    ui::NSLayoutConstraint::activate({sliderView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
                                      sliderView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
                                      sliderView_->centerYAnchor().constraintEqualTo(centerYAnchor())});
    // `shared_from_this` needs an existing shared owner, so this can't be done in the constructor.
    auto self = std::static_pointer_cast<ActionSliderView>(shared_from_this());
    sliderView_->addTarget(self, &ActionSliderView::sliderChange, ui::UIControlEvents::valueChanged);
    // Lifting the finger counts as finishing both on the slider and away from it.
    sliderView_->addTarget(self, &ActionSliderView::sliderFinish,
                           ui::UIControlEvents::touchUpInside | ui::UIControlEvents::touchUpOutside);
}

void ActionSliderView::configure(const ConfigurationModel& model) {
    sliderView_->minimumValueImage = model.leadingImage;
    sliderView_->maximumValueImage = model.trailingImage;
    // The new closures are stored after this, so setting the starting value can't reach them.
    sliderView_->setValue(model.initialValue);
    sliderView_->setNeedsAppearanceUpdate();
    onChangeCompletion = model.changeCompletion;
    onFinishCompletion = model.finishCompletion;
    layoutIfNeeded();
}

void ActionSliderView::sliderChange() {
    // The closure is optional, and calling an empty `std::function` would throw.
    if (onChangeCompletion) onChangeCompletion(sliderView_->value());
}

void ActionSliderView::sliderFinish() {
    if (onFinishCompletion) onFinishCompletion(sliderView_->value());
}

}  // namespace zova
