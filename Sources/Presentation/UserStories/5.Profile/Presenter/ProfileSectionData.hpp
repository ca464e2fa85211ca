#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Presentation/UserStories/5.Profile/Statistics/AwardStatsView.hpp"
#include "Presentation/UserStories/5.Profile/Statistics/ProfileStatsLayout.hpp"

namespace zova {

// A row of the profile list with a title, an optional subtitle and an optional trailing
// description (the reminder summary, the language's name).
struct ProfileRowModel {
    enum class TitleStyle { accent, normal, supplementary };
    enum class SubtitleStyle { normal, supplementary };
    enum class ImageRendering { original, template_ };

    std::string title;
    std::optional<std::string> subtitle;
    std::optional<std::string> description;
    std::optional<std::string> image;
    ImageRendering imageRendering = ImageRendering::template_;
    bool separatorOn = false;
    bool accessoryHidden = false;
    TitleStyle titleStyle = TitleStyle::normal;
    SubtitleStyle subtitleStyle = SubtitleStyle::supplementary;

    friend bool operator==(const ProfileRowModel&, const ProfileRowModel&) = default;
    std::string summary() const;
};

// The health-store switch row. Its position and action never count in equality: a rebuild that
// differs only there must not redraw the row the user just flipped.
struct ProfileSwitchModel {
    std::string id;
    std::string title;
    std::optional<std::string> image;
    bool isEnabled = true;
    bool switchOn = false;
    bool separatorOn = false;
    bool enabled = true;
    bool highlightable = true;
    std::function<void(bool isOn)> onButtonTap;
};

// One row of a profile section.
struct ProfileFeedItem {
    enum class Kind {
        stats,
        calendar,
        account,
        reminders,
        appleHealth,
        siriShortcuts,
        language,
        shareGuestPass,
        writeUs,
        about,
    };
    Kind kind = Kind::about;
    std::variant<ProfileRowModel, ProfileSwitchModel, AwardStatsView::ConfigurationModel> payload;

    static ProfileFeedItem row(Kind kind, ProfileRowModel model) { return {kind, std::move(model)}; }

    const ProfileRowModel* rowModel() const { return std::get_if<ProfileRowModel>(&payload); }
    const ProfileSwitchModel* switchModel() const { return std::get_if<ProfileSwitchModel>(&payload); }
    const AwardStatsView::ConfigurationModel* statsModel() const {
        return std::get_if<AwardStatsView::ConfigurationModel>(&payload);
    }

    // The kind's name ("calendar", "appleHealth" …).
    std::string identifier() const;
    // A text naming every field that counts in equality (part of the section identifier).
    std::string description() const;

    // Same kind and: stats by id; the switch by id and enabled flag; rows by their whole model.
    friend bool operator==(const ProfileFeedItem& lhs, const ProfileFeedItem& rhs);
};

// The layout value of a list section of the profile: how many rows it holds.
struct ProfileListLayout {
    int numberOfItems = 0;
    friend bool operator==(const ProfileListLayout&, const ProfileListLayout&) = default;
};

// What a section carries about its layout; the list builds its sections by kind and never
// reads it.
using ProfileSectionLayout = std::variant<ProfileListLayout, ProfileStatsLayout>;

// One section of the profile list.
struct ProfileSectionData {
    enum class Kind {
        stats,
        zeroDecoratedList,
        oneDecoratedList,
        twoDecoratedList,
        threeDecoratedList,
        zeroSimpleList,
    };
    Kind kind = Kind::zeroSimpleList;
    std::optional<std::string> title;
    std::optional<std::string> description;
    bool showFooter = false;
    std::vector<ProfileFeedItem> items;
    ProfileSectionLayout layout;

    // The statistics layout for the statistics section, the list layout for the others, each
    // counting the section's items.
    static ProfileSectionLayout layoutFor(Kind kind, std::size_t itemCount);

    static std::string_view rawValue(Kind kind);
    static std::optional<Kind> kindFrom(std::string_view raw);

    // The kind's raw value followed by every item's description: a section whose items changed
    // in any field is a new section to the list.
    std::string identifier() const;
    // Kind, title, description and items; the footer flag and the layout do not count.
    friend bool operator==(const ProfileSectionData& lhs, const ProfileSectionData& rhs) {
        return lhs.kind == rhs.kind && lhs.title == rhs.title && lhs.description == rhs.description &&
               lhs.items == rhs.items;
    }
};

}  // namespace zova
