/*
 * Builds the rating card and keeps its views in step with the presenter. Loading creates the
 * subviews and fills them from the presenter's model; after that, touches go out to the presenter
 * and changes come back through the view interface. The rows are worked out afresh from the hidden
 * flags of the labels and the button, so code that hides or shows one of them must also ask for a
 * new layout. The subviews are null until the view loads, and the methods that touch them check
 * for this first.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/RateSession/MeditationOverviewRateSessionViewController.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Presentation/SharedElements/Views/Rating/RatingView.hpp"
#include "ui/UIColor.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

// Side of one star in points. It is also the height of the star row in `items()`, so the stars and
// their row stay equally tall.
constexpr ui::CGFloat starSide = 40;

}  // namespace

// Creates every subview before `configure` runs, because that method checks one label and then
// uses the others unchecked.
void MeditationOverviewRateSessionViewController::viewDidLoad() {
    OverviewChildViewController::viewDidLoad();
    titleLabel_ = whiteCentredLabel(Fonts::normalTitle());
    titleLabel_->setText(localized("meditationOverview_rateSession"));
    imageView_ = URLImageView::make();
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    imageView_->setClipsToBounds(true);
    imageView_->layer()->setCornerRadius(10);
    imageView_->setBackgroundColor(ui::UIColor::white().withAlphaComponent(0.1));
    subtitleLabel_ = whiteCentredLabel(Fonts::smallTitle());
    infoLabel_ = whiteCentredLabel(Fonts::normalSubtitle());
    typeLabel_ = whiteCentredLabel(Fonts::normalSubtitle());
    typeLabel_->setAlpha(0.5);
    makeRatingView();
    makeRateButton();
    // The pointers are cast to their common base so that the braced list has a single element
    // type.
    for (const std::shared_ptr<ui::UIView>& subview :
         {std::static_pointer_cast<ui::UIView>(titleLabel_), std::static_pointer_cast<ui::UIView>(imageView_),
          std::static_pointer_cast<ui::UIView>(subtitleLabel_),
          std::static_pointer_cast<ui::UIView>(infoLabel_), std::static_pointer_cast<ui::UIView>(typeLabel_),
          std::static_pointer_cast<ui::UIView>(ratingView_),
          std::static_pointer_cast<ui::UIView>(rateButton_)})
        view()->addSubview(subview);
    // The first fill comes from the presenter's model, so a card configured before its view loaded
    // still starts with the values the presenter holds.
    configure(presenter_->model());
}

void MeditationOverviewRateSessionViewController::makeRatingView() {
    RatingViewSettings settings;
    settings.emptyBorderColor = ui::UIColor::white().withAlphaComponent(0.5);
    settings.filledBorderColor = ui::UIColor::white();
    settings.filledColor = ui::UIColor::white();
    settings.emptyColor = ui::UIColor::clear();
    settings.starSize = starSide;
    settings.emptyBorderWidth = 2;
    settings.filledBorderWidth = 2;
    settings.disablePanGestures = true;
    const int stars = settings.totalStars;
    // Width left for the gaps once both insets and all the stars are taken off the screen width.
    // It is computed once, so the margin does not follow a later change of width.
    const ui::CGFloat free =
        ui::UIScreen::main()->bounds().width() - 2 * horizontalInset() - stars * starSide;
    // The free width is shared among the gaps, one fewer than the stars, and kept between 0 and
    // 20. With five stars, a 320-point screen and an inset of 40, 320 - 80 - 200 leaves 40, so
    // each gap is 10; on a 390-point screen 110 / 4 = 27.5 is cut to 20.
    settings.starMargin = std::max<ui::CGFloat>(0, std::min<ui::CGFloat>(20, free / (stars - 1)));
    ratingView_ = RatingView::make(settings);
    // The callbacks hold the presenter weakly, so the rating view does not prolong its life; a
    // touch after the presenter is gone does nothing.
    std::weak_ptr<MeditationOverviewRateSessionPresenter> weak = presenter_;
    ratingView_->didTouchRatingView = [weak](double) {
        if (auto presenter = weak.lock()) presenter->touchedStars();
    };
    ratingView_->didFinishTouchingRatingView = [weak](double value) {
        if (auto presenter = weak.lock()) presenter->rate(value, false);
    };
}

void MeditationOverviewRateSessionViewController::makeRateButton() {
    rateButton_ = BottomButton::make();
    BottomButtonModel model;
    model.text = localized("meditationOverview_rate");
    model.backgroundColor = ui::UIColor::white();
    model.textColor = Palette::accent();
    model.borderColor = ui::UIColor::clear();
    model.borderWidth = 0;
    std::weak_ptr<MeditationOverviewRateSessionPresenter> weak = presenter_;
    // The button has no star value of its own, so it sends 0 and the flag tells the presenter to
    // tell this apart from a touch on the stars.
    rateButton_->addHighlightingGesture(GestureRecognizerType::button, [weak] {
        if (auto presenter = weak.lock()) presenter->rate(0, true);
    });
    rateButton_->configure(model);
}

void MeditationOverviewRateSessionViewController::configure(const RateSessionConfiguration& configuration) {
    // The labels are made together in `viewDidLoad`, so this one null check stands for all of the
    // views used below.
    if (!subtitleLabel_) return;
    subtitleLabel_->setText(configuration.cardTitle);
    infoLabel_->setText(configuration.cardInfo);
    // An empty text hides its label, and `items()` then leaves out the whole row, so no blank gap
    // stays in the column.
    infoLabel_->setHidden(configuration.cardInfo.empty());
    typeLabel_->setText(configuration.cardType);
    typeLabel_->setHidden(configuration.cardType.empty());
    ratingView_->setRating(configuration.rateModel.rating);
    if (configuration.imageURL) {
        imageloader::ImageOptions options;
        URLImageView::load(imageView_, *configuration.imageURL, options);
    }
    imageView_->setAlpha(1);
    // Texts and hidden flags may have changed, and with them the set of rows and their heights.
    view()->setNeedsLayout();
}

void MeditationOverviewRateSessionViewController::setStars(double rating) {
    if (ratingView_) ratingView_->setRating(rating);
}

void MeditationOverviewRateSessionViewController::lockStars() {
    if (ratingView_) ratingView_->setUpdateOnTouch(false);
}

// Slides the button away and only then takes its row out of the column. The completion runs after
// the button is hidden, so `showsRateButton()` is already false inside it. If the view has not
// loaded, the method returns without running the completion.
void MeditationOverviewRateSessionViewController::hideRateButton(std::function<void()> completion) {
    if (!rateButton_) return;
    // Distance the button moves down: a button 50 points high drops by 107.
    const ui::CGFloat drop = rateButton_->bounds().height() + 57;
    // The animation may outlast the card, so its blocks hold the views weakly and skip those that
    // are gone.
    std::weak_ptr<BottomButton> button = rateButton_;
    std::weak_ptr<ui::UIView> root = view();
    ui::UIView::animate(
        0.3, 0.3, ui::UIViewAnimationOptions{},
        [button, drop] {
            if (auto strong = button.lock()) {
                strong->setTransform(ui::CGAffineTransform::translation(0, drop).scaledBy(0.1, 0.1));
                strong->setAlpha(0);
            }
        },
        [button, root, completion = std::move(completion)](bool) {
            // Hiding must come before the layout request, since `items()` decides by this flag
            // whether the button has a row.
            if (auto strong = button.lock()) strong->setHidden(true);
            if (auto strong = root.lock()) strong->setNeedsLayout();
            // Runs even when the button or the root view no longer exists, so the caller still
            // learns that the animation ended.
            if (completion) completion();
        });
}

// Lists the rows from top to bottom for the current state. It is empty before the view loads, when
// there is nothing to place.
std::vector<OverviewChildViewController::Item> MeditationOverviewRateSessionViewController::items() const {
    if (!titleLabel_) return {};
    std::vector<Item> column{Item::fill(titleLabel_, 48, 29),
                             Item::centred(imageView_, 28, ui::CGSize{48, 48}),
                             Item::fill(subtitleLabel_, 16)};
    if (!infoLabel_->isHidden()) column.push_back(Item::fill(infoLabel_));
    if (!typeLabel_->isHidden()) column.push_back(Item::fill(typeLabel_));
    column.push_back(Item::centred(ratingView_, 28, ui::CGSize{ratingView_->viewSize().width, starSide}));
    // The row remains during the slide, because the button is marked hidden only when the
    // animation ends.
    if (!rateButton_->isHidden())
        column.push_back(Item::fill(rateButton_, 28, rateButton_->heightConstant()));
    return column;
}

}  // namespace zova

namespace zova {

// False both before the view loads and after the button has slid away; still true while the slide
// runs.
bool MeditationOverviewRateSessionViewController::showsRateButton() const {
    return rateButton_ && !rateButton_->isHidden();
}

}  // namespace zova
