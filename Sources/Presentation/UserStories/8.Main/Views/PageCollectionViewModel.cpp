/*
 * Finds the page a tab shows and turns taps into router calls. page() reads the content store by
 * pageKey or, when that is unset, by slug, with fixedPage as the last resort. openCard() names
 * where the tap came from by passing the section through contentSource() and then from(), which
 * turns to the tab only for a section without a special source. With no store there are no cards,
 * and with no router the open methods do nothing.
 */
#include "Presentation/UserStories/8.Main/Views/PageCollectionViewModel.hpp"

#include <algorithm>

#include "Services/ContentStore/ContentStore.hpp"

namespace zova {

using AppDomain::SectionSpecial;

PageCollectionViewModel::PageCollectionViewModel(int tab, PageCollectionContext context,
                                                 std::shared_ptr<IPageCollectionRouter> router,
                                                 std::shared_ptr<ContentStore> contentStore)
    : context_(context), router_(std::move(router)), contentStore_(std::move(contentStore)) {
    // An index that pageTabAt() does not know leaves pageKey untouched.
    if (auto page = pageTabAt(tab)) pageKey.set(std::string(pageTabKey(*page)));
}

std::shared_ptr<PageCollectionViewModel> PageCollectionViewModel::make(
    int tab, PageCollectionContext context, std::shared_ptr<IPageCollectionRouter> router,
    std::shared_ptr<ContentStore> contentStore) {
    return std::make_shared<PageCollectionViewModel>(tab, context, std::move(router),
                                                     std::move(contentStore));
}

// Derived from pageKey on each call and not stored, so the tab follows a change of key.
PageTab PageCollectionViewModel::tabPage() const {
    const auto& key = pageKey.get();
    return key ? pageTabFromKey(*key) : PageTab::none;
}

std::optional<AppDomain::Page> PageCollectionViewModel::page() const {
    // Without a store the key and the slug are not looked at.
    if (!contentStore_) return fixedPage.get();
    // A key that is set settles the result: if the store has no page under it, the answer is
    // nullopt, and neither the slug nor fixedPage is tried. The home page is read from
    // mainSections() instead of the map.
    if (const auto& key = pageKey.get()) {
        if (*key == "home") return contentStore_->mainSections();
        const auto& pages = contentStore_->pages();
        const auto found = pages.find(*key);
        if (found == pages.end()) return std::nullopt;
        return found->second;
    }
    if (const auto& wanted = slug.get()) {
        // Pages carry no slug of their own: the slug names the page's document.
        const auto& pages = contentStore_->pages();
        // The map is keyed by page key, so a match on the document id needs a walk through the
        // entries; the first match wins.
        const auto found = std::ranges::find_if(pages, [&](const auto& entry) {
            return entry.second.documentId == *wanted || entry.second.key == *wanted;
        });
        if (found == pages.end()) return std::nullopt;
        return found->second;
    }
    return fixedPage.get();
}

// An empty result makes the page view leave the section out.
std::vector<AppDomain::Card> PageCollectionViewModel::cards(const AppDomain::Section& section) const {
    if (!contentStore_) return {};
    return contentStore_->cards(section);
}

// The section's source outranks the tab: a card in a favorites section on the sleep tab is
// reported as favorites, while one in a plain section there is reported as sleepStory.
void PageCollectionViewModel::openCard(const AppDomain::Card& card, const AppDomain::Section& section,
                                       std::shared_ptr<CardExpandInfo> expandInfo) const {
    if (router_)
        router_->openCard(card, from(contentSource(section), tabPage()),
                          IPageCollectionRouter::cardPresentation, std::move(expandInfo));
}

void PageCollectionViewModel::openSection(const AppDomain::Section& section) const {
    if (router_) router_->openSection(section);
}

void PageCollectionViewModel::openGiftSharing() const {
    if (router_) router_->openGiftSharing(IPageCollectionRouter::peopleSectionGiftSource);
}

PageCollectionViewModel::ContentSource PageCollectionViewModel::contentSource(
    const AppDomain::Section& section) {
    if (!section.special) return ContentSource::own;
    // There is no default case, so a compiler can warn when a new special kind is not handled; the
    // return after the switch covers a value outside the enumerators.
    switch (*section.special) {
        case SectionSpecial::dailyPractice:
            return ContentSource::dailyPractice;
        case SectionSpecial::recommendations:
            return ContentSource::recommendations;
        case SectionSpecial::sos:
            return ContentSource::fixedList;
        case SectionSpecial::newlyAdded:
            return ContentSource::newContent;
        case SectionSpecial::favorites:
            return ContentSource::favourites;
        case SectionSpecial::recents:
            return ContentSource::recents;
    }
    return ContentSource::own;
}

MetricsFrom PageCollectionViewModel::from(ContentSource source, PageTab tab) {
    switch (source) {
        case ContentSource::dailyPractice:
            return MetricsFrom::meditationOfTheDay;
        case ContentSource::recommendations:
            return MetricsFrom::recommendedSets;
        case ContentSource::fixedList:
            return MetricsFrom::sosMeditationsMain;
        case ContentSource::newContent:
            return MetricsFrom::newSets;
        case ContentSource::favourites:
            return MetricsFrom::favorites;
        case ContentSource::recents:
            return MetricsFrom::recentlyListenedSets;
        case ContentSource::own:
            // Only this source leaves the first switch without returning, which lets the tab
            // decide below.
            break;
    }
    switch (tab) {
        case PageTab::home:
            return MetricsFrom::home;
        case PageTab::sounds:
            return MetricsFrom::music;
        case PageTab::sleep:
            return MetricsFrom::sleepStory;
        case PageTab::alcohol:
            return MetricsFrom::alcohol;
        case PageTab::smoking:
            return MetricsFrom::smoking;
        case PageTab::gambling:
            return MetricsFrom::gambling;
        case PageTab::library:
        case PageTab::none:
            return MetricsFrom::library;
    }
    return MetricsFrom::library;
}

// The first rule that applies wins. A custom inset is tested for presence, not value, so a custom
// 0 gives 0 even on a pad. A pad gives 48 whatever the tab; elsewhere tab page 8 gives 32 and the
// others 20.
ui::CGFloat PageCollectionViewModel::topInset(std::optional<ui::CGFloat> custom,
                                              const PageCollectionContext& context, bool isPad) {
    if (custom) return *custom;
    if (isPad) return 48;
    return context.tabBarPage == 8 ? 32 : 20;
}

}  // namespace zova
