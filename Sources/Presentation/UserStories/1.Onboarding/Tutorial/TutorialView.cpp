/*
 * Builds an overlay that covers its host view, fades in with its content and fades out on the
 * button. Construction has two stages, because the button's closure needs a pointer to an already
 * owned view. `show` then supplies texts and image and attaches the overlay, and `close` detaches
 * it after the fade. Positions are computed by hand in `layoutSubviews` from the view's bounds and
 * the active window's insets.
 */
#include "Presentation/UserStories/1.Onboarding/Tutorial/TutorialView.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIViewAnimationOptions.hpp"
#include "ui/UIWindow.hpp"

namespace zova {
namespace {

std::shared_ptr<ui::UILabel> centredLabel(ui::UIFont font) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    label->setTextColor(ui::UIColor::white());
    label->setTextAlignment(ui::NSTextAlignment::center);
    // Zero lines means no limit, so long translations wrap and the measured height in the layout
    // grows with them.
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

TutorialView::TutorialView(Private, std::function<void()> completion) : completion_(std::move(completion)) {}

// `setUp` cannot move into the constructor: shared_from_this works only once the shared_ptr owns
// the view.
std::shared_ptr<TutorialView> TutorialView::make(std::function<void()> completion) {
    auto view = std::make_shared<TutorialView>(Private{}, std::move(completion));
    view->setUp();
    return view;
}

void TutorialView::setUp() {
    setBackgroundColor(ui::UIColor::clear());
    blurView_ = ui::UIVisualEffectView::make(
        ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemUltraThinMaterialDark));
    blackView_ = ui::UIView::make();
    blackView_->setBackgroundColor(ui::UIColor::black().withAlphaComponent(0.5));
    listeningButton_ = BottomButton::make();
    BottomButtonModel model;
    model.text = localized("base_continue");
    model.textColor = ui::UIColor::white();
    model.backgroundColor = ui::UIColor::white().withAlphaComponent(0.15);
    listeningButton_->configure(model);
    // A provisional frame; the layout pass replaces it with one derived from the view's size.
    listeningButton_->setFrame({0, 0, 100, BottomButton::regularHeight});
    // The button is placed by frame and not by constraints, so its autoresizing translation stays
    // on.
    listeningButton_->setTranslatesAutoresizingMaskIntoConstraints(true);
    // The view owns the button and the button keeps this closure, so a strong pointer here would
    // form a cycle.
    std::weak_ptr<TutorialView> weak = std::static_pointer_cast<TutorialView>(shared_from_this());
    listeningButton_->addHighlightingGesture(GestureRecognizerType::button, [weak] {
        if (auto self = weak.lock()) self->close();
    });
    titleLabel_ = centredLabel(Fonts::bold(25));
    subtitleLabel_ = centredLabel(Fonts::regular(17));
    illustrationView_ = ui::UIImageView::make();
    illustrationView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    // Later subviews lie on top: the dimming covers the blur, and the button stays above the
    // dimming and the content placed in it.
    addSubview(blurView_);
    addSubview(blackView_);
    addSubview(listeningButton_);
}

void TutorialView::show(const std::shared_ptr<ui::UIView>& view) {
    titleLabel_->setText(localized("explainer_bedtimeStories_title"));
    subtitleLabel_->setText(localized("explainer_bedtimeStories_subtitle"));
    illustrationView_->setImage(ui::UIImage::named("tutorial_sleep"));
    // The content goes into the dimming view, which fills the overlay from its origin, so the
    // frames computed for the overlay hold there too.
    for (const auto& part :
         {std::shared_ptr<ui::UIView>(illustrationView_), std::shared_ptr<ui::UIView>(titleLabel_),
          std::shared_ptr<ui::UIView>(subtitleLabel_)})
        blackView_->addSubview(part);
    setFrame(view->bounds());
    // Transparent before it is attached, and laid out before the animation starts, so only the
    // opacity animates and the parts do not slide into place.
    setAlpha(0);
    view->addSubview(shared_from_this());
    layoutIfNeeded();
    std::weak_ptr<ui::UIView> weak = weak_from_this();
    ui::UIView::animate(animationDuration, 0, ui::UIViewAnimationOptions::curveEaseOut, [weak] {
        if (auto self = weak.lock()) self->setAlpha(1);
    });
}

void TutorialView::close() {
    // Further taps during the fade are ignored, so the completion runs once. The flag is not
    // cleared again, so a view can be closed only one time.
    if (closing_) return;
    closing_ = true;
    // Held strongly on purpose: the view must live until the fade ends, or the completion would
    // not be called.
    auto self = std::static_pointer_cast<TutorialView>(shared_from_this());
    ui::UIView::animate(
        animationDuration, 0, ui::UIViewAnimationOptions::curveEaseOut, [self] { self->setAlpha(0); },
        [self](bool) {
            if (self->completion_) self->completion_();
            self->removeFromSuperview();
        });
}

void TutorialView::layoutSubviews() {
    const auto size = bounds().size;
    blurView_->setFrame(bounds());
    blackView_->setFrame(bounds());
    auto window = Interactor::activeWindow();
    // Without an active window the insets count as zero and the content area starts at the view's
    // top edge.
    const auto insets = window ? window->safeAreaInsets() : ui::UIEdgeInsets{};
    const ui::CGFloat buttonY = size.height - buttonBottomGap - BottomButton::regularHeight;
    listeningButton_->setFrame({sideInset, buttonY, size.width - 2 * sideInset, BottomButton::regularHeight});
    // The content is centred between the safe-area top and 24 points above the button.
    const ui::CGFloat top = insets.top;
    const ui::CGFloat bottom = buttonY - sideInset;
    const ui::CGFloat width = size.width - 2 * sideInset;
    const auto title = titleLabel_->sizeThatFits({width, bottom - top});
    const auto subtitle = subtitleLabel_->sizeThatFits({width, bottom - top});
    // The illustration gives way first. With 240 points of room, a title of 30 and a subtitle of
    // 60, it gets 240 - 90 - 40 - 16 = 94 instead of 180; it never goes below zero.
    const ui::CGFloat side =
        std::min(illustrationSide, std::max<ui::CGFloat>(0, bottom - top - title.height - subtitle.height -
                                                                contentSpacing - textSpacing));
    const ui::CGFloat height = side + contentSpacing + title.height + textSpacing + subtitle.height;
    // With top 50, bottom 716 and the same text heights, the block is 180 + 40 + 30 + 16 + 60 =
    // 326 high and starts at 50 + 170 = 220. Content taller than the room starts at the top edge
    // and overflows downwards.
    ui::CGFloat y = top + std::max<ui::CGFloat>(0, (bottom - top - height) / 2);
    illustrationView_->setFrame({(size.width - side) / 2, y, side, side});
    y += side + contentSpacing;
    titleLabel_->setFrame({sideInset, y, width, title.height});
    y += title.height + textSpacing;
    subtitleLabel_->setFrame({sideInset, y, width, subtitle.height});
}

}  // namespace zova
