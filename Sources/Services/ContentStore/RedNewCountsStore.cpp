/*
 * Counts unseen new cards per tab and per section, and holds the last counts set for observers.
 * countRedNew walks the tabs by countingPriority with one shared RedNewCountingContext, so a card
 * counted on one tab adds nothing on a later one. For a tab, the section counts are worked out
 * first on a copy of that context, then the tab total on the shared one. The result is returned,
 * not stored; storing it is up to the two setters.
 */
#include "Services/ContentStore/RedNewCountsStore.hpp"

#include <algorithm>

#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/ObservedValue.hpp"

namespace zova {
namespace {

using AppDomain::Page;
using AppDomain::Section;

// Holds references to both stores, so it must not outlive them.
struct Counter {
    std::size_t limit;
    const ContentStore& content;
    const NewContentStore& novelty;

    std::int64_t pageCount(const Page& page, RedNewCountingContext& context) const {
        // Set before the sections are walked, so a link back to this page gives 0 instead of
        // endless recursion.
        context.countingPages[page.documentId] = true;
        std::int64_t sum = 0;
        for (const auto& section : page.sections) sum += sectionCount(section, context);
        return sum;
    }

    // A link that resolves is counted as the linked page, and the section's own cards are ignored.
    // If the page is not found, the section falls through to its own cards.
    std::int64_t sectionCount(const Section& section, RedNewCountingContext& context) const {
        if (section.linkedPage) {
            if (auto linked = content.page(section.linkedPage->documentId)) {
                // A page already being counted gives nothing: no loops, a shared page once.
                if (context.countingPages[linked->documentId]) return 0;
                return pageCount(*linked, context);
            }
        }
        std::int64_t sum = 0;
        for (const auto& card : content.cards(section)) {
            // A reference into the map, so setting it below marks the card. Cards that are not new
            // are marked too.
            auto& counted = context.countedCards[card.documentId];
            if (counted) continue;
            if (novelty.noveltyType(card.documentId) == NewContentType::newForUser) ++sum;
            counted = true;
        }
        return sum;
    }

    // What the page shows of its sections: a carousel's first `limit` cards, all of the others.
    void markVisible(const std::vector<Section>& sections, RedNewCountingContext& context) const {
        for (const auto& section : sections) {
            const auto cards = content.cards(section);
            const bool carousel = section.layout == "carousel" || section.layout == "carouselSmall";
            const std::size_t shown = carousel ? std::min(limit, cards.size()) : cards.size();
            for (std::size_t i = 0; i < shown; ++i) context.countedCards[cards[i].documentId] = true;
        }
    }

    void sectionCounts(const Page& page, const RedNewCountingContext& context,
                       RedNewCountsStore::SectionCounts& counts) const {
        // The copy keeps these marks out of the tab total. On a page with just one carousel of 8
        // new, uncounted cards and limit 5, the section gets 3, while pageCount later gives the
        // tab 8.
        RedNewCountingContext inner{context.countingPages, context.countedCards};
        // Done for the whole page before counting, so a card visible in a later section is not
        // counted in an earlier one.
        markVisible(page.sections, inner);
        for (const auto& section : page.sections)
            counts.insert_or_assign(section, sectionCount(section, inner));
    }
};

}  // namespace

const RedNewCountsStore::TabCounts& RedNewCountsStore::tabCounts() const {
    registrar_.access(tabCountsKey);
    return tabCounts_;
}

const RedNewCountsStore::SectionCounts& RedNewCountsStore::sectionCounts() const {
    registrar_.access(sectionCountsKey);
    return sectionCounts_;
}

void RedNewCountsStore::setTabCounts(TabCounts counts) {
    assignObserved(registrar_, tabCountsKey, tabCounts_, std::move(counts));
}

void RedNewCountsStore::setSectionCounts(SectionCounts counts) {
    assignObserved(registrar_, sectionCountsKey, sectionCounts_, std::move(counts));
}

std::pair<RedNewCountsStore::TabCounts, RedNewCountsStore::SectionCounts> RedNewCountsStore::countRedNew(
    const std::vector<TabPage>& tabs, std::size_t limit, const ContentStore& contentStore,
    const NewContentStore& newContentStore) {
    auto ordered = tabs;
    // A new card on both sleep (4) and library (2) therefore counts for sleep only.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TabPage a, TabPage b) { return countingPriority(a) > countingPriority(b); });
    const Counter counter{limit, contentStore, newContentStore};
    RedNewCountingContext context;
    TabCounts tabCounts;
    SectionCounts sectionCounts;
    for (const auto tab : ordered) {
        const auto key = pageKey(tab);
        if (!key) continue;
        // The home page is the app's own, built afresh like its screen does.
        std::optional<Page> page;
        if (*key == "home") {
            page = contentStore.mainSections();
        } else if (auto found = contentStore.pages().find(std::string(*key));
                   found != contentStore.pages().end()) {
            page = found->second;
        }
        if (!page) continue;  // no page, no entry
        // Has to run before pageCount, which marks the page's cards in the shared context and
        // would leave the sections nothing to count.
        counter.sectionCounts(*page, context, sectionCounts);
        tabCounts[tab] = counter.pageCount(*page, context);
    }
    return {std::move(tabCounts), std::move(sectionCounts)};
}

}  // namespace zova
