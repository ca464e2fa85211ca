#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

class ContentStore;
class NewContentStore;
class PopupViewController;

// Offers the newly added cards not offered yet in a popup over the current screen, reports the
// offer and the answer to analytics, and hands a chosen card to its caller once the popup has
// gone. Kept alive by the carousel it shows; answered at most once in effect.
class NewContentInteraction : public std::enable_shared_from_this<NewContentInteraction> {
public:
    struct Dependencies {
        std::shared_ptr<NewContentStore> newContentStore;
        std::shared_ptr<ContentStore> contentStore;
        // "banner_shown" and "banner_answer" of the new-content kind.
        std::function<void()> logShown;
        std::function<void(const std::string& answer)> logAnswer;
    };
    using OpenCard = std::function<void(const AppDomain::Card&)>;

    static std::shared_ptr<NewContentInteraction> make(Dependencies dependencies, OpenCard onOpenCard,
                                                       std::function<void()> onNotNow);
    NewContentInteraction(Dependencies dependencies, OpenCard onOpenCard, std::function<void()> onNotNow);

    // Builds the carousel and presents it from `from` (without one it is built but not shown).
    void show(const std::shared_ptr<ui::UIViewController>& from);
    void openCard(const AppDomain::Card& card);
    void notNow();

    std::shared_ptr<PopupViewController> popup() const { return popup_.lock(); }
    // The answer reported for a chosen card, by its content.
    static std::string answer(const AppDomain::Card& card);

private:
    void finishOpening(const AppDomain::Card& card);

    Dependencies dependencies_;
    OpenCard onOpenCard_;
    std::function<void()> onNotNow_;
    std::weak_ptr<PopupViewController> popup_;
};

}  // namespace zova
