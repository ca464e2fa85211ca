/*
 * Builds the milestone card, fills it for one milestone type and turns its two buttons into a
 * single answer. The type may arrive before or after the view loads: configure() keeps it, and
 * whichever of configure() and viewDidLoad() runs second brings it into the views through apply().
 * Both buttons end in answer(), which tells analytics first and the output second; nothing here
 * takes the card off the screen. A std::shared_ptr must own the card by the time its view loads,
 * because the button closures are made from shared_from_this().
 */
#include "Presentation/UserStories/MilestonePopups/Controller/MilestoneViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "ui/UIButton.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

MilestoneViewController::MilestoneViewController(std::shared_ptr<const IComponentsFactory> componentsFactory,
                                                 Analytics analytics)
    : componentsFactory_(std::move(componentsFactory)), analytics_(std::move(analytics)) {}

// Each call reports the banner as shown, whether or not the view exists yet, so a second call for
// the same card counts a second time.
void MilestoneViewController::configure(const MilestonePopupType& type) {
    type_ = type;
    // Kept apart from type_ so that answer() can report it without an optional; until this line
    // runs it holds the course default.
    bannerType_ = type.bannerType();
    // The labels and the plate are null until buildViews() has run, so an earlier call only stores
    // the type and leaves the filling to viewDidLoad().
    if (isViewLoaded()) apply(type);
    if (analytics_.shown) analytics_.shown(bannerType_);
}

void MilestoneViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::rowBackground());
    view()->layer()->setCornerRadius(cornerRadius);
    view()->setClipsToBounds(true);
    // Taps on the card stay with the card (a tap beside it closes the pop-up).
    ui::addGestureRecognizer(view(),
                             std::make_shared<ui::UITapGestureRecognizer>([](ui::UIGestureRecognizer&) {}));
    // The order matters: layOut() stacks and constrains the views buildViews() makes, and apply()
    // writes into them.
    buildViews();
    layOut();
    if (type_) apply(*type_);
}

void MilestoneViewController::buildViews() {
    titleLabel_ = componentsFactory_->normalTitleLabel(std::nullopt);
    courseLabel_ = componentsFactory_->smallTitleLabel(std::nullopt);
    subtitleLabel_ = componentsFactory_->normalSubtitleLabel(std::nullopt);
    plateCoverView_ = PlateEffectView::make();
    // The card owns the buttons and the buttons own their closures, so a strong pointer here would
    // form a cycle and the card would never be freed.
    std::weak_ptr<MilestoneViewController> weak =
        std::static_pointer_cast<MilestoneViewController>(shared_from_this());
    continueButton_ = componentsFactory_->primaryActionButton(localized("popup_course_primarybutton"),
                                                              std::nullopt, [weak] {
                                                                  if (auto self = weak.lock())
                                                                      self->continueTapped();
                                                              });
    cancelButton_ = componentsFactory_->closeButton([weak] {
        if (auto self = weak.lock()) self->cancelTapped();
    });
    // The glass form of the close button comes without its cross: the caller gives it.
    if (auto glass = std::dynamic_pointer_cast<ui::UIButton>(cancelButton_);
        glass && glass->configuration()) {
        // The configuration is edited as a copy and has to be set back to take effect. An image it
        // already carries is kept; the template mode lets the cross take the button's tint.
        auto configuration = *glass->configuration();
        if (!configuration.image)
            if (auto cross = ui::UIImage::named("icon_close"))
                configuration.image = cross->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
        glass->setConfiguration(configuration);
    }
    // The stack's own spacing is 0, so the gaps between these views come from the custom spacings
    // set here and in apply().
    contentStack_ =
        IComponentsFactory::createVerticalStack({titleLabel_, plateCoverView_, courseLabel_, subtitleLabel_,
                                                 componentsFactory_->createEmptyView(closingSpace)},
                                                0);
    contentStack_->setAlignment(ui::UIStackViewAlignment::center);
    contentStack_->setCustomSpacing(afterTitle, titleLabel_);
}

// The content over the two buttons, inside the card's insets; the close button keeps its own
// round size in the middle of its row.
void MilestoneViewController::layOut() {
    // The outer stack stretches its rows to the full width. This plain row takes the stretching,
    // so the button inside it can stay centred at its own size.
    auto closeRow = ui::UIView::make();
    cancelButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    closeRow->addSubview(cancelButton_);
    auto outer =
        IComponentsFactory::createVerticalStack({contentStack_, continueButton_, closeRow}, buttonSpacing);
    outer->setAlignment(ui::UIStackViewAlignment::fill);
    outer->setCustomSpacing(0, contentStack_);
    outer->setCustomSpacing(buttonSpacing, continueButton_);
    outer->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(outer);
    const bool pad = KitDevice::isPad();
    const ui::CGFloat side = pad ? padSideInset : phoneSideInset;
    // Pinning both top and bottom makes the card's height follow its content. The trailing and
    // bottom constants are negative because they point inwards. On a pad, a card 420 wide leaves
    // 420 - 2 x 80 = 260 for the stack, less than the title's limit of 290; on a phone, 390 leaves
    // 390 - 2 x 24 = 342, so there the limit counts.
    ui::NSLayoutConstraint::activate({
        outer->topAnchor().constraintEqualTo(view()->topAnchor(), topInset),
        outer->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), side),
        outer->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -side),
        outer->bottomAnchor().constraintEqualTo(view()->bottomAnchor(),
                                                -(pad ? padBottomInset : phoneBottomInset)),
        cancelButton_->topAnchor().constraintEqualTo(closeRow->topAnchor()),
        cancelButton_->bottomAnchor().constraintEqualTo(closeRow->bottomAnchor()),
        cancelButton_->centerXAnchor().constraintEqualTo(closeRow->centerXAnchor()),
        titleLabel_->widthAnchor().constraintLessThanOrEqualToConstant(titleWidth),
    });
}

void MilestoneViewController::apply(const MilestonePopupType& type) {
    // Also guards the dereference of course() below, which is null for the session kinds.
    const bool isCourse = type.kind() == MilestonePopupType::Kind::completedCourse;
    titleLabel_->setText(localized(type.titleKey()));
    subtitleLabel_->setText(localized(type.subtitleKey()));
    courseLabel_->setText(isCourse ? type.course()->title : std::string());
    courseLabel_->setHidden(!isCourse);
    // A hidden label takes no room in a stack view. A course has 16 from plate to name and 40 from
    // name to subtitle; sessions have 32 straight from plate to subtitle.
    contentStack_->setCustomSpacing(isCourse ? afterCoursePlate : afterSessionsPlate, plateCoverView_);
    contentStack_->setCustomSpacing(afterCourseLabel, courseLabel_);
    plateCoverView_->configure(foundation::URL::make(type.coverURL()), type.count(), isCourse);
}

void MilestoneViewController::continueTapped() { answer(OutputEvent::share); }

void MilestoneViewController::cancelTapped() { answer(OutputEvent::close); }

// Closing is what analytics hears as "not now": a share gives answered(banner, false) and then
// output(share). Either callback may be empty. The output comes last because its handler may take
// the card away.
void MilestoneViewController::answer(OutputEvent event) {
    if (analytics_.answered) analytics_.answered(bannerType_, event == OutputEvent::close);
    if (output) output(event);
}

}  // namespace zova
