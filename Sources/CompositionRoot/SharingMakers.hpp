#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/16.Share/Controller/ShareGiftViewController.hpp"
#include "Presentation/UserStories/16.Share/Presenter/SharePresenter.hpp"
#include "Services/InstaService/InstaService.hpp"
#include "Services/MetricsManager/SharingEvents.hpp"
#include "Services/RateAppService/IRateAppService.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// The app rating prompt for the whole process: the standard settings, the analytics sink, and
// the desktop's answer to a store rating request (it shows nothing).
std::shared_ptr<IRateAppService> makeRateAppService();

// Writes to support from `from`: the diagnostic block and the debug log go to the desktop's mail
// program, or into a draft in the data root's outbox when there is none.
void startSupportMail(const std::shared_ptr<ui::UIViewController>& from);

// The gift screen with its output; the user's gift link comes from the web host setting and the
// signed-in user's id, and a completed share counts one invite.
std::shared_ptr<ShareGiftViewController> makeShareGiftScreen(
    std::function<void(ShareGiftViewController::OutputEvent)> output);
// The gift screen that dismisses itself when it is done (for openers that keep no handle on it).
std::shared_ptr<ui::UIViewController> makeSelfClosingShareGiftScreen();
// Presents the gift screen in its own navigation stack over the top-most screen.
void presentShareGift();

// The quote of the day's image service: the back end's "dailyQuote_getUrl" and the image cache.
std::shared_ptr<IInstaService> makeInstaService();
// The overview's quote child, sharing the quote through the share screen over `overview`.
std::shared_ptr<ui::UIViewController> makeOverviewQuote(
    const std::shared_ptr<ui::UIViewController>& overview);

// The statistics share card's picture of the signed-in user's awards at `size`; none without
// awards. The one place that says which view draws it.
std::optional<ui::UIImage> renderStatsCard(ui::CGSize size);
// What the share screen's presenter needs: analytics, the story address and its account page,
// the statistics card's picture.
SharePresenter::Dependencies shareDependencies();
// Presents the share screen for `state` over `from`, after reporting where it was opened from.
// `delegate` supplies a quote story's background (only the quote card's opener has one).
void presentShareScreen(const std::shared_ptr<ui::UIViewController>& from, ShareState state, bool isGlass,
                        bool isRect, std::optional<SharingEvents::Source> source,
                        std::weak_ptr<ISharePresenterDelegate> delegate = {});

// A quote story's background as the session overview shows it: the picture of the player screen
// the overview is embedded in, which shows through around the overview's rows. Holds the overview
// weakly; nothing once it is gone or when no player screen holds it.
class OverviewStoryBackdrop final : public ISharePresenterDelegate {
public:
    explicit OverviewStoryBackdrop(std::weak_ptr<ui::UIViewController> overview)
        : overview_(std::move(overview)) {}
    std::optional<ui::UIImage> storyBackgroundImage() override;

private:
    std::weak_ptr<ui::UIViewController> overview_;
};

}  // namespace zova
