/*
 * Supplies the text names of the section kinds and the equality and hash by which a diffable
 * snapshot tells rows apart. Equality and hash must change together: both start from the variant's
 * index, and for the button row both then use the state alone, so equal rows hash equally.
 */
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetSectionData.hpp"

#include <array>

namespace zova {
namespace {

using Kind = MeditationSetSectionData::Kind;
// Searched in both directions. A kind without an entry would get an empty name, which also goes
// into the section's hash.
constexpr std::array<std::pair<Kind, std::string_view>, 4> kKindNames{{
    {Kind::setList, "setList"},
    {Kind::setDescription, "setDescription"},
    {Kind::playSession, "playSession"},
    {Kind::dictors, "dictors"},
}};

}  // namespace

std::string_view rawValue(MeditationSetSectionData::Kind kind) {
    for (const auto& [entry, name] : kKindNames)
        if (entry == kind) return name;
    return {};
}

std::optional<MeditationSetSectionData::Kind> meditationSetSectionKind(std::string_view raw) {
    for (const auto& [entry, name] : kKindNames)
        if (name == raw) return entry;
    return std::nullopt;
}

bool operator==(const MeditationSetFeedItem& lhs, const MeditationSetFeedItem& rhs) {
    if (lhs.value.index() != rhs.value.index()) return false;
    using Button = PlaySessionsSetListView::ConfigurationModel;
    if (const auto* button = std::get_if<Button>(&lhs.value))
        return button->state == std::get<Button>(rhs.value).state;
    // The indices match by now, so this compares two models of the same type.
    return lhs.value == rhs.value;
}

}  // namespace zova

std::size_t std::hash<zova::MeditationSetFeedItem>::operator()(
    const zova::MeditationSetFeedItem& item) const noexcept {
    zova::AppDomain::HashBuilder hash;
    hash.add(static_cast<int>(item.value.index()));
    std::visit(
        [&hash](const auto& model) {
            using Model = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<Model, zova::PlaySessionsSetListView::ConfigurationModel>)
                hash.add(static_cast<int>(model.state));
            else
                hash.add(std::hash<Model>{}(model));
        },
        item.value);
    return hash.value();
}
