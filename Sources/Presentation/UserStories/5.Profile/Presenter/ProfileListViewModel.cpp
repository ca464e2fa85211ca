#include "Presentation/UserStories/5.Profile/Presenter/ProfileListViewModel.hpp"

namespace zova {

using SectionKind = ProfileSectionData::Kind;
using ItemKind = ProfileFeedItem::Kind;

std::vector<ProfileSectionData> ProfileListViewModel::listSections() const {
    std::vector<ProfileSectionData> list;
    for (const auto& section : sections())
        if (section.kind != SectionKind::stats) list.push_back(section);
    return list;
}

std::optional<ProfileSectionData> ProfileListViewModel::statsSection() const {
    for (const auto& section : sections())
        if (section.kind == SectionKind::stats) return section;
    return std::nullopt;
}

std::optional<ProfileRowModel> ProfileListViewModel::calendarItem() const {
    for (const auto& section : sections())
        for (const auto& item : section.items)
            if (item.kind == ItemKind::calendar && item.rowModel()) return *item.rowModel();
    return std::nullopt;
}

std::vector<ProfileRowModel> ProfileListViewModel::footerItems() const {
    std::vector<ProfileRowModel> footer;
    for (const auto& section : sections())
        for (const auto& item : section.items)
            if (item.kind == ItemKind::about && item.rowModel()) footer.push_back(*item.rowModel());
    return footer;
}

}  // namespace zova
