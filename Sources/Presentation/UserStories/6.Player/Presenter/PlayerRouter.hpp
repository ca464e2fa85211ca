#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/6.Player/Presenter/IPlayerRouter.hpp"

namespace ui {
class UINavigationController;
}

namespace zova {

// The player's routes, from its own navigation controller (`transitionHandler`) and the one it
// was opened from (`parentTransitionHandler`); both held weakly, so the module frees itself
// when it closes.
class PlayerRouter final : public IPlayerRouter {
public:
    // Shows the session's conclusion over the first screen of the given navigation controller
    // (the player's own); false when it was not shown.
    using OverviewRoute = std::function<bool(const std::shared_ptr<ui::UINavigationController>& player,
                                             const PlayerItem&, const std::optional<PlayerAudio>&,
                                             PlayerState, std::function<void()> closePlayer)>;
    using SignInRoute =
        std::function<void(const std::shared_ptr<ui::UINavigationController>&, std::function<void()>)>;
    using ShareRoute =
        std::function<void(const std::shared_ptr<ui::UINavigationController>&, const foundation::URL&,
                           const std::string&, const std::optional<std::string>&)>;

    using MilestoneRoute = std::function<void(const MilestonePopupType&)>;

    struct Dependencies {
        OverviewRoute overview;
        SignInRoute signIn;
        ShareRoute share;
        MilestoneRoute milestone;
    };
    explicit PlayerRouter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::weak_ptr<ui::UINavigationController> transitionHandler;
    std::weak_ptr<ui::UINavigationController> parentTransitionHandler;

    void showSignIn(std::function<void()> completion) override;
    void showShare(const foundation::URL& url, const std::string& title,
                   const std::optional<std::string>& subtitle) override;
    void closePresented(std::function<void()> completion) override;
    bool showOverview(const PlayerItem& item, const std::optional<PlayerAudio>& audio, PlayerState state,
                      std::function<void()> closePlayer) override;
    void showMilestone(const MilestonePopupType& milestone) override;

private:
    Dependencies dependencies_;
};

}  // namespace zova
