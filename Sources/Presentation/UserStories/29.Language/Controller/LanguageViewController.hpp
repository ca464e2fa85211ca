/*
 * Shows the items of a LanguagePresenter as cards in a scroll view. Control runs both ways: the
 * controller holds the presenter, and the presenter answers through ILanguageView, first with
 * show() once the items are built, later with languageDidChange() when the app's language has
 * switched.
 */
#pragma once

#include <memory>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/UserStories/29.Language/Controller/LanguageView.hpp"
#include "Presentation/UserStories/29.Language/Presenter/LanguagePresenter.hpp"
#include "ui/UIScrollView.hpp"

namespace zova {

// The language screen: one card per language of the app; a tap on another language switches
// the whole app to it.
class LanguageViewController : public ZovaViewController, public ILanguageView {
public:
    static constexpr ui::CGFloat cardSpacing = 16;

    static std::shared_ptr<LanguageViewController> make(std::shared_ptr<LanguagePresenter> presenter,
                                                        bool isPad, ScreenServices services);
    LanguageViewController(std::shared_ptr<LanguagePresenter> presenter, bool isPad, ScreenServices services)
        : ZovaViewController(std::move(services)), presenter_(std::move(presenter)), isPad_(isPad) {}

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setupForNavigationController() override;

    void show(const std::vector<LanguageItem>& items) override;
    // Called right after the presenter has started a new fetch, so the cards may still be the old
    // ones here; the new ones come later through show(). Running the navigation set-up again is
    // enough for the title.
    void languageDidChange() override { setupForNavigationController(); }

    const std::shared_ptr<LanguagePresenter>& presenter() const { return presenter_; }
    const std::vector<std::shared_ptr<LanguageView>>& cards() const { return cards_; }

private:
    // Owning pointer; the presenter refers back through a weak `view`, so the two do not keep each
    // other alive.
    std::shared_ptr<LanguagePresenter> presenter_;
    bool isPad_ = false;
    std::shared_ptr<ui::UIScrollView> scrollView_ = ui::UIScrollView::make();
    std::vector<std::shared_ptr<LanguageView>> cards_;
};

}  // namespace zova
