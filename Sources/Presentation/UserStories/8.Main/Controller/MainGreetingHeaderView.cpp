/*
 * Draws a two-line greeting with an optional gift button and passes their taps on. `make` builds
 * the layout once; `configure` can then be called again for each new model and replaces the text,
 * the callbacks and the button's visibility together. Whether the title reacts to touches depends
 * on the flag kept from the last `configure`, so its behaviour stays in step with the text shown.
 */
#include "Presentation/UserStories/8.Main/Controller/MainGreetingHeaderView.hpp"

#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UITouch.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kTitleKerning = -0.55;
constexpr ui::CGFloat kPressedDarkening = 0.2;

ui::UIColor textColor() { return ui::UIColor::white(); }

ui::UIColor pressedColor() {
    ui::CGFloat red = 0, green = 0, blue = 0, alpha = 0;
    textColor().getRed(&red, &green, &blue, &alpha);
    // White has components of 1, so the pressed text becomes a light grey of 0.8 in each channel,
    // with the alpha unchanged.
    return ui::UIColor(red - kPressedDarkening, green - kPressedDarkening, blue - kPressedDarkening, alpha);
}

}  // namespace

std::shared_ptr<MainGreetingHeaderView> MainGreetingHeaderView::make() {
    auto view = std::make_shared<MainGreetingHeaderView>();
    // `setUp` calls `shared_from_this`, which works only once a shared pointer owns the view, so
    // it cannot run in the constructor. A view created without `make` has no subviews or
    // constraints.
    view->setUp();
    return view;
}

MainGreetingHeaderView::MainGreetingHeaderView() : ui::UIView(ui::CGRect{}) {}

ui::UIFont MainGreetingHeaderView::titleFont(ui::UIFontWeight weight) const {
    return ui::UIFont::systemFont(KitDevice::isSmallPhone() ? smallPhoneTitleSize : titleSize, weight);
}

void MainGreetingHeaderView::setUp() {
    isUserInteractionEnabled = true;
    titleLabel_->setFont(titleFont(ui::UIFontWeight::regular));
    titleLabel_->setTextColor(textColor());
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    // A long title shrinks before it is cut off: the 25-point font can go down to 10 points, the
    // 22-point one to 8.8.
    titleLabel_->setMinimumScaleFactor(0.4);
    titleLabel_->setNumberOfLines(2);
    titleLabel_->isUserInteractionEnabled = true;
    // The view owns the label and the button that hold these handlers, so a strong capture would
    // form a cycle and keep the header alive for good.
    std::weak_ptr<MainGreetingHeaderView> weak =
        std::static_pointer_cast<MainGreetingHeaderView>(shared_from_this());
    ui::addGestureRecognizer(titleLabel_, std::make_shared<ui::UITapGestureRecognizer>([weak](auto&) {
                                 if (auto self = weak.lock()) self->titleTapped();
                             }));
    giftButton_->setImage(ui::UIImage::named("icon_gift"), ui::UIControlState::normal);
    giftButton_->setBackgroundColor(ui::UIColor::white(1, 0.1));
    giftButton_->layer()->setCornerRadius(giftSide / 2);
    giftButton_->setClipsToBounds(true);
    // Hidden until a model asks for it. A stack view leaves hidden arranged views out of its
    // layout, so the title then gets the full width.
    giftButton_->setHidden(true);
    giftButton_->addTarget(
        [weak](ui::UIControl&) {
            if (auto self = weak.lock(); self && self->onGiftTap_) self->onGiftTap_();
        },
        ui::UIControlEvents::touchUpInside);
    fakeTopCollectionView_->setBackgroundColor(ui::UIColor::clear());

    auto stack = ui::UIStackView::make({titleLabel_, giftButton_});
    stack->setAxis(ui::NSLayoutConstraintAxis::horizontal);
    stack->setSpacing(8);
    stack->setAlignment(ui::UIStackViewAlignment::center);
    addSubview(stack);
    addSubview(fakeTopCollectionView_);
    for (const auto& view :
         std::vector<std::shared_ptr<ui::UIView>>{stack, fakeTopCollectionView_, giftButton_})
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    const bool pad = KitDevice::isPad();
    const auto side = pad ? padSideInset : phoneSideInset;
    // Not a required constraint: where the header is too low to leave 58 points under the stack,
    // this one gives way instead of conflicting with the required ones.
    auto bottom = stack->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor(), -bottomRoom);
    bottom->setPriority(ui::UILayoutPriority(500));
    ui::NSLayoutConstraint::activate({
        fakeTopCollectionView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        fakeTopCollectionView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        fakeTopCollectionView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        fakeTopCollectionView_->heightAnchor().constraintEqualToConstant(bottomStrip),
        stack->leadingAnchor().constraintEqualTo(leadingAnchor(), side),
        stack->trailingAnchor().constraintEqualTo(trailingAnchor(), -side),
        stack->topAnchor().constraintEqualTo(safeAreaLayoutGuide().topAnchor(),
                                             pad ? padContentOffset : phoneContentOffset),
        bottom,
        giftButton_->widthAnchor().constraintEqualToConstant(giftSide),
        giftButton_->heightAnchor().constraintEqualToConstant(giftSide),
    });
}

void MainGreetingHeaderView::configure(const GreetingModel& model) {
    const auto title = greetingTitle(model.greeting, model.name, model.signedInWithAccount, model.invitation);
    // The kerning applies to the first line only; the second is set apart by its bold weight.
    ui::NSMutableAttributedString text(title.firstLine,
                                       ui::TextAttributes{.font = titleFont(ui::UIFontWeight::regular),
                                                          .foregroundColor = textColor(),
                                                          .kern = kTitleKerning});
    text.append(ui::NSAttributedString(
        title.secondLine,
        ui::TextAttributes{.font = titleFont(ui::UIFontWeight::bold), .foregroundColor = textColor()}));
    titleLabel_->setAttributedText(text);
    isActionNeeded_ = title.isActionNeeded;
    // Both handlers are overwritten even when the new ones are empty, so none from an earlier
    // model lingers.
    onTextTap_ = model.onTextTap;
    onGiftTap_ = model.onGiftTap;
    giftButton_->setHidden(!model.showsGiftButton);
}

void MainGreetingHeaderView::titleTapped() {
    if (isActionNeeded_ && onTextTap_) onTextTap_();
}

void MainGreetingHeaderView::touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    if (isActionNeeded_ && !touches.empty() && titleLabel_->frame().contains(touches.front()->location(this)))
        titleLabel_->setTextColor(pressedColor());
    ui::UIView::touchesBegan(touches, event);
}

void MainGreetingHeaderView::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    titleLabel_->setTextColor(textColor());
    ui::UIView::touchesEnded(touches, event);
}

// A recognised tap cancels the label's touches by default, so the colour has to be restored here
// as well as in `touchesEnded`.
void MainGreetingHeaderView::touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    titleLabel_->setTextColor(textColor());
    ui::UIView::touchesCancelled(touches, event);
}

}  // namespace zova
