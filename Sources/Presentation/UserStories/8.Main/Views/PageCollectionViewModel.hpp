#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/8.Main/Views/IPageCollectionRouter.hpp"
#include "Presentation/UserStories/8.Main/Views/PageCollectionContext.hpp"
#include "Presentation/UserStories/8.Main/Views/PageTab.hpp"
#include "Services/ContentAPI/Domain/Page.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "ui/CGFloat.hpp"

namespace zova {

class ContentStore;

// Decides which catalogue page a page collection shows (a tab's page, a page named by its
// slug, or a page given as it is) and where its taps go. Its stored values are observable, and
// reading the page reads the content store, so a view built from it follows both.
class PageCollectionViewModel {
public:
    // Where a section's cards come from; the special sections fill their own.
    enum class ContentSource {
        dailyPractice,
        recommendations,
        fixedList,
        newContent,
        favourites,
        recents,
        own
    };

    PageCollectionViewModel(int tab, PageCollectionContext context,
                            std::shared_ptr<IPageCollectionRouter> router,
                            std::shared_ptr<ContentStore> contentStore);
    static std::shared_ptr<PageCollectionViewModel> make(int tab, PageCollectionContext context,
                                                         std::shared_ptr<IPageCollectionRouter> router,
                                                         std::shared_ptr<ContentStore> contentStore);

    reactive::ObservationTracked<std::optional<std::string>> pageKey{registrar_, "pageKey", std::nullopt};
    reactive::ObservationTracked<std::optional<std::string>> slug{registrar_, "slug", std::nullopt};
    reactive::ObservationTracked<std::optional<AppDomain::Page>> fixedPage{registrar_, "page", std::nullopt};
    const PageCollectionContext& context() const { return context_; }
    const std::shared_ptr<ContentStore>& contentStore() const { return contentStore_; }
    PageTab tabPage() const;

    // Hears how far the content has moved up from its rest position.
    std::function<void(ui::CGFloat)> onScroll;

    std::optional<AppDomain::Page> page() const;
    // The cards a section shows now (none: the section is left out of the page).
    std::vector<AppDomain::Card> cards(const AppDomain::Section& section) const;

    // Opens a tapped card; with the card view's expand info its screen grows out of the card.
    void openCard(const AppDomain::Card& card, const AppDomain::Section& section,
                  std::shared_ptr<CardExpandInfo> expandInfo = nullptr) const;
    void openSection(const AppDomain::Section& section) const;
    void openGiftSharing() const;

    static ContentSource contentSource(const AppDomain::Section& section);
    // The screen a card tap is reported from: the section's source, else the tab's page.
    static MetricsFrom from(ContentSource source, PageTab tab);
    // The padding above the first section.
    static ui::CGFloat topInset(std::optional<ui::CGFloat> custom, const PageCollectionContext& context,
                                bool isPad);

private:
    reactive::ObservationRegistrar registrar_;
    PageCollectionContext context_;
    std::shared_ptr<IPageCollectionRouter> router_;
    std::shared_ptr<ContentStore> contentStore_;
};

}  // namespace zova
