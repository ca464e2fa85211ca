#pragma once

#include <functional>
#include <string>

#include "Services/PlayerContract/PlayerState.hpp"
#include "foundation/URL.hpp"

namespace zova {

struct PlayerItem;
struct PlayerAudio;
class MilestonePopupType;

// The routes the player presenter takes.
class IPlayerRouter {
public:
    virtual ~IPlayerRouter() = default;
    virtual void showSignIn(std::function<void()> completion) = 0;
    virtual void showShare(const foundation::URL& url, const std::string& title,
                           const std::optional<std::string>& subtitle) = 0;
    // Dismisses what the player presented (the completion always runs, on a later turn when
    // nothing was presented), then every popup on screen.
    virtual void closePresented(std::function<void()> completion) = 0;
    // The session's conclusion over the player's own first screen, in the player's mode;
    // `closePlayer` is how it closes the player. False when it cannot be shown there.
    virtual bool showOverview(const PlayerItem& item, const std::optional<PlayerAudio>& audio,
                              PlayerState state, std::function<void()> closePlayer) = 0;
    // The milestone's card over every screen.
    virtual void showMilestone(const MilestonePopupType& milestone) = 0;
};

}  // namespace zova
