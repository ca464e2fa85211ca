/*
 * Turns profile sections and their rows into text keys and compares rows for equality. A section's
 * identifier starts from its kind's raw name and appends the description of its items in order,
 * and each description starts from the item's own kind name. Two constant tables supply those
 * names; the section table is read in both directions. Nothing here keeps state, so a result
 * depends only on the values passed in.
 */
#include "Presentation/UserStories/5.Profile/Presenter/ProfileSectionData.hpp"

#include <array>
#include <utility>

namespace zova {
namespace {

using ItemKind = ProfileFeedItem::Kind;
using SectionKind = ProfileSectionData::Kind;

// Lookups scan this table from the top and stop at the first match. A kind without an entry gets
// an empty name, so a new kind needs a line here as well as in the enum.
constexpr std::array itemNames{
    std::pair{ItemKind::stats, "stats"},
    std::pair{ItemKind::calendar, "calendar"},
    std::pair{ItemKind::account, "account"},
    std::pair{ItemKind::reminders, "reminders"},
    std::pair{ItemKind::appleHealth, "appleHealth"},
    std::pair{ItemKind::siriShortcuts, "siriShortcuts"},
    std::pair{ItemKind::language, "language"},
    std::pair{ItemKind::shareGuestPass, "shareGuestPass"},
    std::pair{ItemKind::writeUs, "writeUs"},
    std::pair{ItemKind::about, "about"},
};

constexpr std::array sectionNames{
    std::pair{SectionKind::stats, std::string_view("stats")},
    std::pair{SectionKind::zeroDecoratedList, std::string_view("zeroDecoratedList")},
    std::pair{SectionKind::oneDecoratedList, std::string_view("oneDecoratedList")},
    std::pair{SectionKind::twoDecoratedList, std::string_view("twoDecoratedList")},
    std::pair{SectionKind::threeDecoratedList, std::string_view("threeDecoratedList")},
    std::pair{SectionKind::zeroSimpleList, std::string_view("zeroSimpleList")},
};

// The quotes keep an absent value apart from a text that happens to read the same: no value gives
// nil, the text nil gives "nil" in quotes.
std::string optionalText(const std::optional<std::string>& text) {
    return text ? "\"" + *text + "\"" : std::string("nil");
}

}  // namespace

std::string ProfileRowModel::summary() const {
    return "title: \"" + title + "\", subtitle: " + optionalText(subtitle) +
           ", description: " + optionalText(description) + ", image: " + optionalText(image) +
           ", separatorOn: " + (separatorOn ? "true" : "false") +
           ", accessoryHidden: " + (accessoryHidden ? "true" : "false") +
           ", titleStyle: " + std::to_string(static_cast<int>(titleStyle)) +
           ", subtitleStyle: " + std::to_string(static_cast<int>(subtitleStyle));
}

std::string ProfileFeedItem::identifier() const {
    for (const auto& [item, name] : itemNames)
        if (item == kind) return name;
    return {};
}

// The payload type, not the kind, picks the form. A switch with id "a" that is enabled, under the
// kind appleHealth, gives appleHealth(id: "a", enabled: true).
std::string ProfileFeedItem::description() const {
    if (const auto* stats = statsModel()) return identifier() + "(id: \"" + stats->id + "\")";
    if (const auto* toggle = switchModel())
        return identifier() + "(id: \"" + toggle->id +
               "\", enabled: " + (toggle->enabled ? "true" : "false") + ")";
    if (const auto* row = rowModel()) return identifier() + "(" + row->summary() + ")";
    return identifier();
}

bool operator==(const ProfileFeedItem& lhs, const ProfileFeedItem& rhs) {
    // Comparing the variant index first is what lets the lines below dereference the right side's
    // model after testing only the left side's.
    if (lhs.kind != rhs.kind || lhs.payload.index() != rhs.payload.index()) return false;
    if (const auto* stats = lhs.statsModel()) return stats->id == rhs.statsModel()->id;
    if (const auto* toggle = lhs.switchModel())
        return toggle->id == rhs.switchModel()->id && toggle->enabled == rhs.switchModel()->enabled;
    return *lhs.rowModel() == *rhs.rowModel();
}

ProfileSectionLayout ProfileSectionData::layoutFor(Kind kind, std::size_t itemCount) {
    const auto count = static_cast<int>(itemCount);
    if (kind == Kind::stats) return ProfileStatsLayout{count};
    return ProfileListLayout{count};
}

std::string_view ProfileSectionData::rawValue(Kind kind) {
    for (const auto& [section, name] : sectionNames)
        if (section == kind) return name;
    return {};
}

// The match is exact and case-sensitive: "stats" gives Kind::stats, while "Stats" gives nullopt.
std::optional<ProfileSectionData::Kind> ProfileSectionData::kindFrom(std::string_view raw) {
    for (const auto& [section, name] : sectionNames)
        if (name == raw) return section;
    return std::nullopt;
}

// Parts are joined without a separator, and item order matters. A stats section holding one
// statistic with id "streakAward" gives statsstats(id: "streakAward").
std::string ProfileSectionData::identifier() const {
    std::string identifier(rawValue(kind));
    for (const auto& item : items) identifier += item.description();
    return identifier;
}

}  // namespace zova
