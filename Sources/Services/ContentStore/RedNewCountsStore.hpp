#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/ContentAPI/Domain/Section.hpp"
#include "Services/ContentStore/TabPage.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

class ContentStore;
class NewContentStore;

// The bookkeeping of one count: the pages being counted and the cards counted (or excluded).
struct RedNewCountingContext {
    std::map<std::string, bool> countingPages;
    std::map<std::string, bool> countedCards;
};

// The red badges: per tab and per section, how many new cards the user has not opened, each
// card counted once over all tabs (in a fixed order of tabs), a section counting what its page
// does not show itself (beyond a carousel's visible cards, or inside the page it links to).
// Observable; main thread.
class RedNewCountsStore {
public:
    using TabCounts = std::map<TabPage, std::int64_t>;
    using SectionCounts = std::unordered_map<AppDomain::Section, std::int64_t>;
    static constexpr reactive::PropertyKey tabCountsKey{"tabCounts"};
    static constexpr reactive::PropertyKey sectionCountsKey{"sectionCounts"};

    const TabCounts& tabCounts() const;
    const SectionCounts& sectionCounts() const;
    void setTabCounts(TabCounts counts);
    void setSectionCounts(SectionCounts counts);

    // Reads only; `limit` is how many cards of a carousel are visible (the tab bar passes 5).
    static std::pair<TabCounts, SectionCounts> countRedNew(const std::vector<TabPage>& tabs,
                                                           std::size_t limit,
                                                           const ContentStore& contentStore,
                                                           const NewContentStore& newContentStore);

private:
    reactive::ObservationRegistrar registrar_;
    TabCounts tabCounts_;
    SectionCounts sectionCounts_;
};

template <>
struct LocatorEntry<RedNewCountsStore> {
    static constexpr std::string_view name = "RedNewCountsStore";
};

}  // namespace zova
