#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Services/MoodTracker/RateSessionTag.hpp"
#include "cloud/Value.hpp"
#include "foundation/Date.hpp"

namespace zova {

// One mood check-in: when, which of twelve moods, the tags in the order they were added (each
// once) and the user's text. Stored in the top-level collection "moods/" under the owner's id,
// "_" and the whole seconds of its date.
struct MoodTrackerModel {
    // The twelve moods, each its emoji (one scalar, no variation selector), in picker order.
    enum class MoodEmojiTag {
        happiness,
        delight,
        love,
        joy,
        calm,
        fatigue,
        doubt,
        boredom,
        anxiety,
        anger,
        stress,
        sadness,
    };
    struct MoodInfo {
        MoodEmojiTag mood;
        std::string_view emoji;
        // The fixed English word of the analytics events (titles are the screens').
        std::string_view analyticsName;
    };
    static const std::array<MoodInfo, 12>& allMoods();
    static std::string_view emoji(MoodEmojiTag mood);
    // The mood whose emoji is exactly `raw`.
    static std::optional<MoodEmojiTag> moodFromEmoji(std::string_view raw);

    foundation::Date date;
    std::string comment;
    MoodEmojiTag mood = MoodEmojiTag::happiness;
    std::vector<RateSessionTag> tags;

    struct Insertion {
        bool inserted;
        std::size_t index;
    };
    // Appends an absent tag; a present one stays where it is.
    Insertion insertTag(RateSessionTag tag);
    // The removed tag, or none when it was absent; the others keep their order.
    std::optional<RateSessionTag> removeTag(RateSessionTag tag);
    bool hasHabitTag() const;

    static constexpr const char* path = "moods/";
    // "timestamp", "mood", "tags", "comment" (the writer adds "authUID").
    cloud::DocumentData dictionary() const;
    // The record of a document, or none when "timestamp", "comment", "mood" or "tags" is missing
    // or of the wrong kind, or the mood is none of the twelve. Unknown tags are skipped, repeated
    // ones kept once; the comment is trimmed of white space and line breaks.
    static std::optional<MoodTrackerModel> fromDictionary(const cloud::DocumentData& data);

    friend bool operator==(const MoodTrackerModel&, const MoodTrackerModel&) = default;
};

}  // namespace zova
