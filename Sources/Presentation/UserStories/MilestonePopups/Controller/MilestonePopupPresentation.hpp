#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/MilestonePopups/Controller/MilestoneViewController.hpp"
#include "Presentation/UserStories/MilestonePopups/Presenter/MilestonePopupType.hpp"
#include "foundation/URL.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// What a milestone's share card says.
struct MilestoneShareCard {
    foundation::URL imageURL;
    std::string title;
    std::optional<std::string> subtitle;
    std::optional<std::string> info;
    std::optional<int> count;

    friend bool operator==(const MilestoneShareCard&, const MilestoneShareCard&) = default;
};

// Shows a milestone's card over every screen and opens its share sheet.
struct MilestonePopupPresentation {
    // The entry's name: the card's type name.
    static constexpr const char* entryName = "MilestoneViewController";
    static constexpr double entranceDuration = 0.3, exitDuration = 0.3;
    static constexpr ui::CGFloat startScale = 0.7;
    static constexpr ui::CGFloat cardMargin = 16, cardMaximumWidth = 420;

    struct Dependencies {
        std::shared_ptr<const IComponentsFactory> componentsFactory;
        MilestoneViewController::Analytics analytics;
    };

    // The card for `type`, centred over a dimmed window: a tap beside it or the close button
    // takes it away; share takes it away, then opens the share sheet. Nothing without a key
    // window with a root screen; the card shown, or none.
    static std::shared_ptr<MilestoneViewController> show(const MilestonePopupType& type,
                                                         Dependencies dependencies);
    // Takes the card away (shrinking as it fades), then runs `completion`.
    static void dismiss(std::function<void()> completion = nullptr);

    // The share card of `type`; none when its cover's address does not read.
    static std::optional<MilestoneShareCard> shareCard(const MilestonePopupType& type);
    // The share sheet for `type` from the top-most presented screen; nothing without one or
    // without a share card.
    static void share(const MilestonePopupType& type);
    // The screen the key window's root presents last (the root itself when it presents none).
    static std::shared_ptr<ui::UIViewController> topMostPresented();
};

}  // namespace zova
