#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/UserStories/8.Main/Router/CardRouter.hpp"
#include "Presentation/UserStories/8.Main/Views/IPageCollectionRouter.hpp"

namespace zova {

// Where a page's taps go: a card goes to the card router over the stack the user sees (the
// selected tab's stack, or the stack of whatever is shown over it); a whole section and the gift
// invitation go to their screens, or to the debug log while those screens are missing.
class PageCollectionRouter final : public IPageCollectionRouter {
public:
    struct Dependencies {
        std::shared_ptr<CardRouter> cardRouter;
        // The screen the user sees (none before one is shown).
        std::function<std::shared_ptr<ui::UIViewController>()> topScreen;
        // The screen of a whole section (none: written to the debug log).
        std::function<bool(const AppDomain::Section&, const std::shared_ptr<ui::UINavigationController>&)>
            openSection;
        std::function<void(const std::string&)> log;
        // The gift screen (none: written to the debug log).
        std::function<void()> openGiftSharing;
    };

    static std::shared_ptr<PageCollectionRouter> make(Dependencies dependencies);
    explicit PageCollectionRouter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    void openCard(const AppDomain::Card& card, MetricsFrom from, CardPresentation presentation,
                  std::shared_ptr<CardExpandInfo> expandInfo) override;
    void openSection(const AppDomain::Section& section) override;
    void openGiftSharing(int source) override;

private:
    std::shared_ptr<ui::UINavigationController> visibleStack() const;
    Dependencies dependencies_;
};

}  // namespace zova
