#pragma once

#include <memory>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadView.hpp"
#include "Presentation/UserStories/23.DictorInfo/Presenter/DictorInfoPresenter.hpp"
#include "Transitions/CardExpansion/CardTransitioningViewController.hpp"
#include "Views/CardSetViews/CardSetContentView.hpp"

namespace zova {

// The screen of an opened card set: the hosted content view over the set's model, with a close
// button when it is the root of its own navigation stack and the set's download button. Opened
// from a card, it grows out of the card showing only its cover at the card's shape, then brings
// in its content; closing, it hides its content and shapes its cover back to the card.
class CardSetViewController final : public ZovaViewController,
                                    public IDictorInfoPresenterDelegate,
                                    public CardTransitioningViewController {
public:
    struct Input {
        AppDomain::Card card;
        CardSetRoutes routes;
        CardSetContentViewModel::Dependencies model;
        std::vector<AppDomain::Person> narrators;
        ScreenServices screen = {};
    };

    static std::shared_ptr<CardSetViewController> make(Input input);
    explicit CardSetViewController(Input input);

    const std::shared_ptr<CardSetContentViewModel>& contentViewModel() const { return contentViewModel_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void closeMeditationSet();
    // The download button: a downloaded set asks before its download is removed.
    void downloadIconTap();
    // The narrator's page asks to close: the set's stack dismisses it.
    void dictorInfoDidClose(const std::optional<AppDomain::Person>& dictor) override;

    // CardTransitioningViewController
    void prepareCardPresentation(double aspectRatio, double cornerRadius, double duration) override;
    void finishCardPresentation() override;
    void prepareCardDismissal(double aspectRatio, double cornerRadius, double duration) override;
    void finishCardDismissal() override;

private:
    void setUpCloseButton();
    void beginCardTransition(double aspectRatio, double cornerRadius);
    // Brings the content and the cover's shading in and the cover to its own shape.
    void revealAfterCard(double duration);
    // The screen's own background, or none while only the card-shaped cover may show.
    void showBackground(bool shown);
    void setUpDownloadButton();

    std::shared_ptr<CardSetContentViewModel> contentViewModel_;
    std::vector<AppDomain::Person> narrators_;
    std::shared_ptr<ZovaHostingController<CardSetContentView>> contentViewController_;
    std::shared_ptr<ui::UIBarButtonItem> downloadBarItem_;
    // Draws the download status into `downloadBarItem_`.
    std::shared_ptr<MediaDownloadView> downloadIconView_;
};

}  // namespace zova
