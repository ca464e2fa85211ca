#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Presentation/UserStories/10.MeditationSet/Views/DictorDescriptionListView.hpp"
#include "Presentation/UserStories/10.MeditationSet/Views/MeditationListCellModel.hpp"
#include "Presentation/UserStories/10.MeditationSet/Views/PlaySessionsSetListView.hpp"
#include "Presentation/UserStories/10.MeditationSet/Views/SetDescriptionListView.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentItems/SetItem.hpp"

namespace zova {

class MeditationSetSectionLayout;

// One display row of the set screen. Rows of different kinds are never equal; the button row
// is the same item as long as its state is.
struct MeditationSetFeedItem {
    enum class Case { setList = 0, setDescription = 1, playSession = 2, dictors = 3 };
    using Value = std::variant<MeditationListCellModel, SetDescriptionListView::ConfigurationModel,
                               PlaySessionsSetListView::ConfigurationModel,
                               DictorDescriptionListView::ConfigurationModel>;
    Value value;

    Case itemCase() const { return static_cast<Case>(value.index()); }
    const MeditationListCellModel* session() const { return std::get_if<MeditationListCellModel>(&value); }

    friend bool operator==(const MeditationSetFeedItem& lhs, const MeditationSetFeedItem& rhs);
};

// One display section: its kind, its (localised) title, the rows and the layout that draws
// them. Two sections are the same section when kind, title and description are.
struct MeditationSetSectionData {
    enum class Kind { setList, setDescription, playSession, dictors };
    using FeedItem = MeditationSetFeedItem;

    Kind kind = Kind::setList;
    std::optional<std::string> title{};
    std::optional<std::string> description{};
    std::vector<FeedItem> items{};
    std::shared_ptr<const MeditationSetSectionLayout> layout{};

    friend bool operator==(const MeditationSetSectionData& lhs, const MeditationSetSectionData& rhs) {
        return lhs.kind == rhs.kind && lhs.title == rhs.title && lhs.description == rhs.description;
    }
};

std::string_view rawValue(MeditationSetSectionData::Kind kind);
std::optional<MeditationSetSectionData::Kind> meditationSetSectionKind(std::string_view raw);

// What stands behind each display row, at the same section and row: a set entry, the set card
// (description), the button's model, a narrator.
struct MeditationSetRawSectionData {
    using RawFeedItem = std::variant<SetItem, AppDomain::Card, PlaySessionsSetListView::ConfigurationModel,
                                     AppDomain::Person>;
    std::vector<RawFeedItem> items;
};

}  // namespace zova

template <>
struct std::hash<zova::MeditationSetFeedItem> {
    std::size_t operator()(const zova::MeditationSetFeedItem& item) const noexcept;
};

template <>
struct std::hash<zova::MeditationSetSectionData> {
    std::size_t operator()(const zova::MeditationSetSectionData& section) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(std::string(zova::rawValue(section.kind)))
            .add(section.title)
            .add(section.description)
            .value();
    }
};
