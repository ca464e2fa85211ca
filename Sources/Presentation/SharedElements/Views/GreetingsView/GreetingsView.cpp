/*
 * Lays out a two-line title beside a gift button and decides whether the title reacts to touch.
 * make() creates the view and wires up gestures and constraints; configure() then fills in the
 * text, stores the callbacks and works out isActionNeeded_. That flag gates the tap recognizer,
 * the tap callback and the pressed colour alike, so the title stays inert until configure() turns
 * it on.
 */
#include "Presentation/SharedElements/Views/GreetingsView/GreetingsView.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UITouch.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

namespace {

ui::UIColor textColor() { return Palette::white(); }

ui::CGFloat titleSize() {
    return KitDevice::isSmallPhone() ? GreetingsView::smallPhoneTitleFontSize : GreetingsView::titleFontSize;
}

// The first word of a name, leading spaces skipped, as the main presenter takes it.
std::string firstWord(const std::string& name) {
    // For "  Blue Sky" the start is 2 and the next space is at 6, so four characters are taken:
    // "Blue". A name of spaces only finds no start; clamping to the size then yields an empty
    // string, where substr() would otherwise throw.
    const auto start = std::min(name.find_first_not_of(' '), name.size());
    return name.substr(start, name.find(' ', start) - start);
}

}  // namespace

ui::UIColor GreetingsView::pressedColor() {
    static const ui::UIColor shared = Palette::pressedHighlight();
    return shared;
}

GreetingsView::GreetingsView(Private, Dependencies dependencies)
    : dependencies_(std::move(dependencies)),
      titleLabel_(ui::UILabel::make()),
      fakeTopCollectionView_(ui::UIView::make()) {
    isUserInteractionEnabled = true;
    contentOffset_ = KitDevice::isPad() ? padContentOffset : phoneContentOffset;
    titleLabel_->setFont(Fonts::regular(titleSize()));
    titleLabel_->setTextColor(textColor());
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    // Long text may shrink to 0.4 of its size, so 25 points can go down to 10.
    titleLabel_->setMinimumScaleFactor(minimumScaleFactor);
    titleLabel_->setNumberOfLines(2);
    // Labels ignore touches by default, and the tap recognizer attached in build() needs them.
    titleLabel_->isUserInteractionEnabled = true;
    fakeTopCollectionView_->setBackgroundColor(ui::UIColor::clear());
    fakeTopCollectionView_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<GreetingsView> GreetingsView::make(Dependencies dependencies) {
    auto view = std::make_shared<GreetingsView>(Private{}, std::move(dependencies));
    // Kept out of the constructor because build() calls shared_from_this(); giftButton_ is null
    // until it has run.
    view->build();
    return view;
}

void GreetingsView::build() {
    std::weak_ptr<GreetingsView> weak = std::static_pointer_cast<GreetingsView>(shared_from_this());
    titleTap_ = std::make_shared<ui::UITapGestureRecognizer>([weak](ui::UIGestureRecognizer& recognizer) {
        if (recognizer.state() != ui::UIGestureRecognizerState::ended) return;
        if (auto view = weak.lock()) view->titleLabelAction();
    });
    // As the delegate, the view can refuse the tap in gestureRecognizerShouldBegin() before it
    // starts.
    titleTap_->delegate = std::weak_ptr<ui::UIGestureRecognizerDelegate>(
        std::static_pointer_cast<GreetingsView>(shared_from_this()));
    ui::addGestureRecognizer(titleLabel_, titleTap_);
    // The callback is looked up at tap time, so the button can be built before configure()
    // supplies one, and a later configure() replaces it.
    auto giftAction = [weak] {
        if (auto view = weak.lock(); view && view->onGiftTap_) view->onGiftTap_();
    };
    // Without a factory an empty view stands in, so the code below and configure() can use
    // giftButton_ without a null check.
    giftButton_ = dependencies_.componentsFactory ? dependencies_.componentsFactory->giftBarButton(giftAction)
                                                  : ui::UIView::make();
    if (!KitDevice::isSystem26OrLater()) {
        giftButton_->setBackgroundColor(ui::UIColor::white().withAlphaComponent(0.1));
        giftButton_->layer()->setCornerRadius(giftCornerRadius);
        giftButton_->setClipsToBounds(true);
    }
    giftButton_->setHidden(true);
    auto stack = ui::UIStackView::make({titleLabel_, giftButton_});
    stack->setAxis(ui::NSLayoutConstraintAxis::horizontal);
    stack->setSpacing(stackSpacing);
    stack->setAlignment(ui::UIStackViewAlignment::center);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(stack);
    addSubview(fakeTopCollectionView_);
    const ui::CGFloat side = KitDevice::isPad() ? padSideInset : phoneSideInset;
    auto bottom = stack->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor(), -bottomRoom);
    // Below required priority, so in a short header the bottom room gives way instead of
    // conflicting with the required top constraint.
    bottom->setPriority(500);
    ui::NSLayoutConstraint::activate({
        fakeTopCollectionView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        fakeTopCollectionView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        fakeTopCollectionView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        fakeTopCollectionView_->heightAnchor().constraintEqualToConstant(stripHeight),
        stack->leadingAnchor().constraintEqualTo(leadingAnchor(), side),
        stack->trailingAnchor().constraintEqualTo(trailingAnchor(), -side),
        stack->topAnchor().constraintEqualTo(safeAreaLayoutGuide().topAnchor(), contentOffset_),
        bottom,
    });
    constraintsSetUp_ = true;
}

void GreetingsView::configure(const ConfigurationModel& model) {
    const ui::TextAttributes first{
        .font = Fonts::regular(titleSize()), .foregroundColor = textColor(), .kern = greetingKern};
    const ui::TextAttributes second{.font = Fonts::bold(titleSize()), .foregroundColor = textColor()};
    // The line break puts the name or invitation on the second line, and each part keeps its own
    // font.
    ui::NSMutableAttributedString title(model.greeting + ",\n", first);
    if (model.name) {
        title.append(ui::NSAttributedString(firstWord(*model.name) + "!", second));
        isActionNeeded_ = false;
    } else {
        title.append(ui::NSAttributedString(localized("main_header_getToKnowEachOther"), second));
        // Asked again on each configure() without a name, so a change in sign-in state shows only
        // after another call. A missing predicate counts as false.
        isActionNeeded_ = dependencies_.isSignedOutOrAnonymous && dependencies_.isSignedOutOrAnonymous();
    }
    titleLabel_->setAttributedText(title);
    onTextTap_ = model.onTextTap;
    onGiftTap_ = model.onGiftTap;
    giftButton_->setHidden(!model.showsGiftButton);
}

void GreetingsView::titleLabelAction() {
    // The flag is checked here too because this method is public and can be called without the
    // recognizer.
    if (isActionNeeded_ && onTextTap_) onTextTap_();
}

bool GreetingsView::gestureRecognizerShouldBegin(ui::UIGestureRecognizer& /*recognizer*/) {
    return isActionNeeded_;
}

void GreetingsView::touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    // The touch is converted to the label's own coordinates to match bounds(), and the empty check
    // must come before front().
    if (isActionNeeded_ && !touches.empty() &&
        titleLabel_->bounds().contains(touches.front()->location(titleLabel_.get())))
        titleLabel_->setTextColor(pressedColor());
    ui::UIView::touchesBegan(touches, event);
}

void GreetingsView::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    // Restored without looking at the flag, since configure() may have cleared it while the finger
    // was down.
    titleLabel_->setTextColor(textColor());
    ui::UIView::touchesEnded(touches, event);
}

void GreetingsView::touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    // A cancelled touch gets no touchesEnded(), for instance when a recognizer takes it over, so
    // without this the title would keep its pressed colour.
    titleLabel_->setTextColor(textColor());
    ui::UIView::touchesCancelled(touches, event);
}

}  // namespace zova
