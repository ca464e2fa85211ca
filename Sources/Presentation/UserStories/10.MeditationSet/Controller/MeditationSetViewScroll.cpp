// The set screen's cover and navigation title as the list scrolls, and its part in the card
// expansion: the cover takes the card's shape while the list is hidden.
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetSectionLayout.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetViewController.hpp"
#include "Transitions/CardExpansion/CardScreenBackground.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

constexpr double kTitleFadeDuration = 0.25;
// The share of a card transition's duration after which an opening brings the list in.
constexpr double kListFadeShare = 0.25;
// Where the navigation offset stands before the play-sessions row has been drawn.
constexpr ui::CGFloat kUndrawnOffset = 320;
// The title shows once the play-sessions row has gone this far under the bar.
constexpr ui::CGFloat kTitleThreshold = 1;
// The bar's backdrop fades in over these points as the play-sessions row goes under the bar.
constexpr ui::CGFloat kBackdropStart = 35;
constexpr ui::CGFloat kBackdropSpan = 30;

ui::CGFloat screenWidth() { return ui::UIScreen::main()->bounds().size.width; }

}  // namespace

ui::CGFloat MeditationSetViewController::coverHeight() const {
    return coverHeight_ ? coverHeight_->constant() : 0;
}
ui::CGFloat MeditationSetViewController::coverTop() const { return coverTop_ ? coverTop_->constant() : 0; }

void MeditationSetViewController::updateHeaderAndNavigation(ui::CGFloat contentOffsetY) {
    if (!coverHeight_ || !coverTop_) return;
    const ui::CGFloat resting = screenWidth() * cardAspect_;
    const ui::CGFloat pulled = -contentOffsetY;
    const ui::CGFloat up = std::min<ui::CGFloat>(pulled, 0);
    // Pulled down, the cover stretches; pushed up, it moves with the list, then stays hidden.
    coverHeight_->setConstant(resting + std::max<ui::CGFloat>(pulled, 0));
    coverTop_->setConstant(std::max(up, -coverOvershoot - resting));
    header_->setFrameVisible(-0.5 * resting < up);
    if (isDismissingState_) return;
    const ui::CGFloat offset = navigationOffset();
    if (!appeared_) {
        navigationLabel_->setAlpha(0);
        return;
    }
    if (offset > kTitleThreshold && showsNavigationTitle_.value_or(true)) showNavigationTitle(false);
    if (offset < -kTitleThreshold && !showsNavigationTitle_.value_or(false)) showNavigationTitle(true);
    barBackdropHeight_->setConstant(navigationBarBottom());
    barBackdrop_->setAlpha(std::clamp((kBackdropStart - offset) / kBackdropSpan, 0.0, 1.0));
}

ui::CGFloat MeditationSetViewController::navigationOffset() {
    for (std::size_t section = 0; section < shownSections_.size(); ++section) {
        if (shownSections_[section].kind != MeditationSetSectionData::Kind::playSession) continue;
        const foundation::IndexPath path(0, static_cast<std::ptrdiff_t>(section));
        auto cell = collectionView_->cellForItem(path);
        if (!cell) {
            // Scrolled out of the list's reach: where the row would stand tells which side it left by.
            const auto attributes = collectionView_->layoutAttributesForItem(path);
            if (!attributes) break;
            const auto frame = collectionView_->convert(attributes->frame(), view().get());
            return frame.maxY() - navigationBarBottom();
        }
        auto row = std::dynamic_pointer_cast<MeditationSetSectionLayout::PlaySessionsCell>(cell);
        // The row's title is what the navigation title stands in for.
        const auto& title =
            row ? std::static_pointer_cast<ui::UIView>(row->containedView()->titleLabel()) : cell;
        const auto frame = title->convert(title->bounds(), view().get());
        return frame.origin.y + frame.size.height / 2 - navigationBarBottom();
    }
    return kUndrawnOffset;
}

ui::CGFloat MeditationSetViewController::navigationBarBottom() {
    auto navigation = navigationController();
    if (!navigation) return 0;
    const auto& bar = navigation->navigationBar();
    return bar->convert(bar->bounds(), view().get()).maxY();
}

void MeditationSetViewController::showNavigationTitle(bool shown) {
    showsNavigationTitle_ = shown;
    auto label = navigationLabel_;
    ui::UIView::animate(kTitleFadeDuration, [label, shown] { label->setAlpha(shown ? 1 : 0); });
}

void MeditationSetViewController::setCardAspect(double aspect) {
    cardAspect_ = aspect;
    if (collectionView_) updateHeaderAndNavigation(collectionView_->contentOffset().y);
}

void MeditationSetViewController::showBackground(bool shown) {
    showCardScreenBackground(*this, ThemeManager::setBackgroundColor(presenter_->theme()), shown);
}

void MeditationSetViewController::prepareCardPresentation(double aspectRatio, double cornerRadius,
                                                          double duration) {
    showBackground(false);
    collectionView()->setAlpha(0);
    header_->overlayView()->setAlpha(0);
    header_->gradientView()->setAlpha(0);
    header_->view()->layer()->setCornerRadius(cornerRadius);
    header_->view()->layer()->setMasksToBounds(true);
    setCardAspect(aspectRatio);
    const double delay = duration * kListFadeShare;
    foundation::DispatchQueue::main()->asyncAfter(foundation::seconds(delay),
                                                  [weak = weakSelf(), rest = duration - delay] {
                                                      if (auto self = weak.lock())
                                                          self->revealAfterCard(rest);
                                                  });
}

void MeditationSetViewController::revealAfterCard(double duration) {
    auto list = collectionView();
    auto header = header_;
    auto weak = weakSelf();
    ui::UIView::animate(duration, [list, header, weak] {
        list->setAlpha(1);
        header->overlayView()->setAlpha(1);
        header->gradientView()->setAlpha(1);
        header->view()->layer()->setCornerRadius(0);
        if (auto self = weak.lock()) {
            self->setCardAspect(1);
            self->view()->layoutIfNeeded();
        }
    });
}

void MeditationSetViewController::finishCardPresentation() {
    collectionView()->setAlpha(1);
    header_->overlayView()->setAlpha(1);
    header_->gradientView()->setAlpha(1);
    header_->view()->layer()->setCornerRadius(0);
    setCardAspect(1);
    showBackground(true);
}

void MeditationSetViewController::prepareCardDismissal(double aspectRatio, double cornerRadius,
                                                       double duration) {
    hidePopView();
    isDismissingState_ = true;
    showNavigationTitle(false);
    showBackground(false);
    auto list = collectionView();
    auto header = header_;
    auto weak = weakSelf();
    header->view()->layer()->setMasksToBounds(true);
    ui::UIView::animate(duration * kListFadeShare, [list, header, cornerRadius] {
        list->setAlpha(0);
        header->overlayView()->setAlpha(0);
        header->view()->layer()->setCornerRadius(cornerRadius);
    });
    ui::UIView::animate(duration, [weak, aspectRatio] {
        if (auto self = weak.lock()) {
            self->setCardAspect(aspectRatio);
            self->view()->layoutIfNeeded();
        }
    });
}

void MeditationSetViewController::finishCardDismissal() {
    // Back at rest, so the screen shows whole if it stays (an undone close) or opens again.
    isDismissingState_ = false;
    finishCardPresentation();
}

}  // namespace zova
