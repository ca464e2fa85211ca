/*
 * Shows the languages as a scrolling column of cards and sends taps to the presenter. `make` links
 * presenter and screen, `viewDidLoad` installs the scroll view and starts the presenter, and
 * `show` replaces the cards. Their frames are set later, in `viewDidLayoutSubviews`, so a new list
 * and a new screen size go through the same layout code.
 */
#include "Presentation/UserStories/29.Language/Controller/LanguageViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat kPhoneTopInset = 32;
constexpr ui::CGFloat kPadTopInset = 48;
constexpr ui::CGFloat kBottomInset = 16;

}  // namespace

std::shared_ptr<LanguageViewController> LanguageViewController::make(
    std::shared_ptr<LanguagePresenter> presenter, bool isPad, ScreenServices services) {
    auto screen = std::make_shared<LanguageViewController>(std::move(presenter), isPad, std::move(services));
    // Set here because the presenter needs the shared screen, which does not exist during
    // construction.
    screen->presenter_->view = screen;
    return screen;
}

void LanguageViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->showsHorizontalScrollIndicator = false;
    view()->addSubview(scrollView_);
    // Comes last so that the scroll view is in place when the presenter starts.
    presenter_->viewDidLoad();
}

void LanguageViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    applyTransparentNavigationBarAppearance(*this);
}

void LanguageViewController::setupForNavigationController() {
    navigationItem().setTitle(localized("profile_language"));
    applyDefaultNavigationBarAppearance(*this);
}

void LanguageViewController::show(const std::vector<LanguageItem>& items) {
    // Clearing the list alone would leave the old cards on screen, as the scroll view still holds
    // them.
    for (const auto& card : cards_) card->removeFromSuperview();
    cards_.clear();
    // Tap closures hold the presenter weakly, so a card can't keep it alive; a tap after it is
    // gone does nothing.
    std::weak_ptr<LanguagePresenter> weak = presenter_;
    for (std::size_t index = 0; index < items.size(); ++index) {
        auto card = LanguageView::make();
        card->configure(items[index]);
        auto tap = std::make_shared<ui::UITapGestureRecognizer>();
        // The index is the position in this call's `items`. It stays matched to its card because
        // each call builds new cards and closures.
        tap->addTarget([weak, index](ui::UIGestureRecognizer&) {
            if (auto presenter = weak.lock()) presenter->didSelectItem(index);
        });
        ui::addGestureRecognizer(card, tap);
        scrollView_->addSubview(card);
        cards_.push_back(std::move(card));
    }
    // The new cards have no frames yet; this requests the pass that gives them one.
    view()->setNeedsLayout();
}

void LanguageViewController::viewDidLayoutSubviews() {
    ZovaViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    scrollView_->setFrame(bounds);
    const ui::CGFloat side = isPad_ ? 80 : 24;
    // A phone view 375 points wide leaves 375 - 48 = 327 for each card.
    const auto width = bounds.size.width - 2 * side;
    ui::CGFloat y = isPad_ ? kPadTopInset : kPhoneTopInset;
    for (const auto& card : cards_) {
        // Measured again on every pass, since a new width can wrap the texts differently.
        const auto height = card->heightFor(width);
        card->setFrame({{side, y}, {width, height}});
        y += height + cardSpacing;
    }
    // `y` already includes the spacing after the last card, so the gap below it is `cardSpacing`
    // plus 16. With no cards on a phone the content is 32 + 16 = 48 points tall.
    scrollView_->setContentSize({bounds.size.width, y + kBottomInset});
}

}  // namespace zova
