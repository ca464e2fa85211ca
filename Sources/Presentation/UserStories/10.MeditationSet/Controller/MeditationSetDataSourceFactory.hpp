#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetSectionData.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"

namespace zova {

// What the set screen's rows ask of their presenter.
class IMeditationSetDataSourceOutput {
public:
    virtual ~IMeditationSetDataSourceOutput() = default;
    virtual void favouriteTapped(const SetItem& item, MeditationListView& view,
                                 const MeditationListCellModel& model) = 0;
    virtual void playSessionsTapped() = 0;
};

// Turns a set card into the sections of the set screen: the play-sessions button, the list of
// sessions or tracks, the "about" description and the narrators, as display rows and, in the
// same places, what stands behind them. A set whose first session was listened shows its list
// right under the button; until then the description and narrators come first.
class MeditationSetDataSourceFactory {
public:
    using SectionData = MeditationSetSectionData;
    using RawSectionData = MeditationSetRawSectionData;
    // Display sections, raw sections, and whether the screen should go back to its top and
    // reload in full (the set just switched to its sessions-first order).
    using Completion = std::function<void(std::vector<SectionData>, std::vector<RawSectionData>, bool reset)>;

    struct Dependencies {
        std::shared_ptr<ListenedContentStore> listenedContentStore;
        std::shared_ptr<FavoritesStore> favoritesStore;
        // The catalogue's person of a document id, if it knows one.
        std::function<std::optional<AppDomain::Person>(const std::string& documentId)> person;
        // The haptic tick of a heart (none: silent).
        std::function<void()> impact{};
    };

    explicit MeditationSetDataSourceFactory(Dependencies dependencies);

    std::weak_ptr<IMeditationSetDataSourceOutput> output;

    // Builds both arrays for `card` and hands them to `completion` before returning.
    void makeSections(const AppDomain::Card& card, Theme theme, const Completion& completion);

private:
    struct Build {
        std::vector<SectionData> sections;
        std::vector<RawSectionData> raw;
    };
    bool isListened(const SetItem& item) const;
    void appendPlaySessions(Build& build, const AppDomain::Card& card, bool listened) const;
    void appendSetList(Build& build, const AppDomain::Card& card, const std::vector<SetItem>& items,
                       Theme theme) const;
    MeditationListCellModel row(const SetItem& item, std::size_t index, std::size_t count,
                                const AppDomain::Card& card, Theme theme, bool& unlocked) const;
    void appendDescription(Build& build, const AppDomain::Card& card, Theme theme) const;
    void appendDictors(Build& build, const AppDomain::Card& card, const std::vector<SetItem>& items,
                       Theme theme) const;

    Dependencies dependencies_;
    // The last build showed the description first; the next one that puts the sessions first
    // for the same card resets the screen.
    bool dynamicallyAdjustedContainerChangedSet_ = false;
    std::optional<std::string> currentDataID_;
};

}  // namespace zova
