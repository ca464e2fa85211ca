#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zova {

// The closed list of tags a session rating and a mood check-in attach: three about a session,
// thirteen life areas. The raw value is the case's name. (Their titles are the screens'.)
enum class RateSessionTag {
    mentorVoice,
    voiceFlow,
    sessionContent,
    work,
    school,
    family,
    friends,
    vacation,
    relationships,
    money,
    food,
    mindfulness,
    health,
    alcohol,
    smoking,
    gambling,
};

struct RateSessionTagInfo {
    RateSessionTag tag;
    std::string_view rawValue;
};

inline constexpr std::array<RateSessionTagInfo, 16> kRateSessionTags{{
    {RateSessionTag::mentorVoice, "mentorVoice"},
    {RateSessionTag::voiceFlow, "voiceFlow"},
    {RateSessionTag::sessionContent, "sessionContent"},
    {RateSessionTag::work, "work"},
    {RateSessionTag::school, "school"},
    {RateSessionTag::family, "family"},
    {RateSessionTag::friends, "friends"},
    {RateSessionTag::vacation, "vacation"},
    {RateSessionTag::relationships, "relationships"},
    {RateSessionTag::money, "money"},
    {RateSessionTag::food, "food"},
    {RateSessionTag::mindfulness, "mindfulness"},
    {RateSessionTag::health, "health"},
    {RateSessionTag::alcohol, "alcohol"},
    {RateSessionTag::smoking, "smoking"},
    {RateSessionTag::gambling, "gambling"},
}};

constexpr std::string_view rawValue(RateSessionTag tag) {
    return kRateSessionTags[static_cast<std::size_t>(tag)].rawValue;
}

constexpr std::optional<RateSessionTag> rateSessionTag(std::string_view raw) {
    for (const auto& info : kRateSessionTags)
        if (info.rawValue == raw) return info.tag;
    return std::nullopt;
}

// Alcohol, smoking and gambling: the tags of a harmful habit.
constexpr bool isHabitTag(RateSessionTag tag) {
    return tag == RateSessionTag::alcohol || tag == RateSessionTag::smoking ||
           tag == RateSessionTag::gambling;
}

}  // namespace zova
