#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/23.DictorInfo/Views/DictorInfoView.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/PlayerContract/PlayerState.hpp"
#include "ui/UISelectionFeedbackGenerator.hpp"

namespace zova {

// What the narrator picker asks of the player.
class IDictorsItemsDataSourceOutput {
public:
    virtual ~IDictorsItemsDataSourceOutput() = default;
    // Bring the card at `index` to the picker's start, animated.
    virtual void scrollToActiveDictor(std::size_t index) = 0;
    virtual void showDictorName(const std::string& name) = 0;
    virtual void didTapActiveDictor(const PlayerAudio& audio) = 0;
    virtual void chooseDictorAudio(const PlayerAudio& audio) = 0;
};

// The player's narrator picker: its cards for an item, and what its taps and scrolls mean
// (which narrator is active, when to tick, which name shows, when the session switches to the
// chosen narrator's recording).
class DictorsItemsDataSourceFactory : public std::enable_shared_from_this<DictorsItemsDataSourceFactory> {
public:
    static constexpr const char* sectionIdentifier =
        "com.lumenor.DictorsItemsDataSourceFactory.SectionData.identifier";

    // The picker's cards are narrator cards: one model for the card view and its data source.
    using Mode = DictorInfoView::Mode;
    using ConfigurationModel = DictorInfoView::ConfigurationModel;
    struct SectionData {
        std::string identifier = sectionIdentifier;
        std::vector<ConfigurationModel> items;
        friend bool operator==(const SectionData&, const SectionData&) = default;
    };

    struct DictorChosenType {
        enum class Kind { tap, scrollInProcess, scrollDidEndAnimation, scrollDidEndScrolling, initial };
        Kind kind = Kind::initial;
        std::size_t index = 0;
        std::optional<std::string> shownName;

        static DictorChosenType tap(std::size_t index) { return {Kind::tap, index, std::nullopt}; }
        static DictorChosenType scrollInProcess(std::size_t index, std::optional<std::string> name) {
            return {Kind::scrollInProcess, index, std::move(name)};
        }
        static DictorChosenType scrollDidEndAnimation(std::size_t index) {
            return {Kind::scrollDidEndAnimation, index, std::nullopt};
        }
        static DictorChosenType scrollDidEndScrolling(std::size_t index) {
            return {Kind::scrollDidEndScrolling, index, std::nullopt};
        }
        static DictorChosenType initial() { return {Kind::initial, 0, std::nullopt}; }
    };

    std::weak_ptr<IDictorsItemsDataSourceOutput> output;

    // The narrators of the item, once each, in order of their first recording.
    static std::vector<AppDomain::Person> dictors(const PlayerItem& item);
    std::vector<SectionData> makeSections(PlayerState state, const PlayerItem& item) const;
    // The card the picker is brought to, if any.
    std::optional<std::size_t> handle(const DictorChosenType& event, const PlayerItem& item,
                                      const std::optional<PlayerAudio>& currentAudio);

    const std::optional<DictorChosenType>& recentType() const { return recentType_; }

private:
    std::optional<std::size_t> handleInitial(const PlayerItem& item,
                                             const std::optional<PlayerAudio>& currentAudio);
    void handleScrollInProcess(const DictorChosenType& event, const PlayerItem& item);
    std::optional<std::size_t> handleTap(const DictorChosenType& event, const PlayerAudio& chosen,
                                         const PlayerAudio& current);
    void handleEndOfScrolling(const DictorChosenType& event, const AppDomain::Person& narrator,
                              const PlayerAudio& chosen, const std::optional<PlayerAudio>& current);

    std::optional<DictorChosenType> recentType_;
    std::shared_ptr<ui::UISelectionFeedbackGenerator> impact_;
};

}  // namespace zova
