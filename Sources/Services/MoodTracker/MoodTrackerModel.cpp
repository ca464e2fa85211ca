/*
 * Converts a mood check-in to document fields and back, and edits its tag list. One mood table
 * serves both directions: writing looks up the emoji by enum value, reading searches for the
 * emoji. Reading adds tags through insertTag, so stored repeats collapse as they do while editing.
 * The tag vector is public, so code that changes it directly must keep tags unique itself.
 */
#include "Services/MoodTracker/MoodTrackerModel.hpp"

#include <algorithm>

#include "cloud/Timestamp.hpp"

namespace zova {

const std::array<MoodTrackerModel::MoodInfo, 12>& MoodTrackerModel::allMoods() {
    // Rows must stay in the order of MoodEmojiTag, since emoji() uses the enum value as an index:
    // calm is 4 and reads the fifth row.
    static const std::array<MoodInfo, 12> moods{{
        {MoodEmojiTag::happiness, "\U0001F60A", "Happy"},
        {MoodEmojiTag::delight, "\U0001F60B", "Excited"},
        {MoodEmojiTag::love, "\U0001F60D", "Grateful"},
        {MoodEmojiTag::joy, "\U0001F60C", "Joyful"},
        {MoodEmojiTag::calm, "\U0001F642", "Calm"},
        {MoodEmojiTag::fatigue, "\U0001F634", "Tired"},
        {MoodEmojiTag::doubt, "\U0001F615", "Doubtful"},
        {MoodEmojiTag::boredom, "\U0001F610", "Bored"},
        {MoodEmojiTag::anxiety, "\U0001F62C", "Anxious"},
        {MoodEmojiTag::anger, "\U0001F624", "Angry"},
        {MoodEmojiTag::stress, "\U0001F623", "Stressed"},
        {MoodEmojiTag::sadness, "\U0001F61E", "Sad"},
    }};
    return moods;
}

std::string_view MoodTrackerModel::emoji(MoodEmojiTag mood) {
    return allMoods()[static_cast<std::size_t>(mood)].emoji;
}

std::optional<MoodTrackerModel::MoodEmojiTag> MoodTrackerModel::moodFromEmoji(std::string_view raw) {
    for (const auto& info : allMoods())
        if (info.emoji == raw) return info.mood;
    return std::nullopt;
}

MoodTrackerModel::Insertion MoodTrackerModel::insertTag(RateSessionTag tag) {
    // With tags work and food, inserting food returns {false, 1}, and inserting money returns
    // {true, 2}.
    if (auto found = std::ranges::find(tags, tag); found != tags.end())
        return {false, static_cast<std::size_t>(found - tags.begin())};
    tags.push_back(tag);
    return {true, tags.size() - 1};
}

std::optional<RateSessionTag> MoodTrackerModel::removeTag(RateSessionTag tag) {
    auto found = std::ranges::find(tags, tag);
    if (found == tags.end()) return std::nullopt;
    tags.erase(found);
    return tag;
}

bool MoodTrackerModel::hasHabitTag() const { return std::ranges::any_of(tags, isHabitTag); }

cloud::DocumentData MoodTrackerModel::dictionary() const {
    cloud::Value::Array tagValues;
    for (const auto tag : tags) tagValues.emplace_back(std::string(rawValue(tag)));
    // The mood is stored as its emoji, so documents do not depend on the enum's order, but
    // changing an emoji makes older documents unreadable.
    return {{"timestamp", cloud::Timestamp(date)},
            {"mood", std::string(emoji(mood))},
            {"tags", std::move(tagValues)},
            {"comment", comment}};
}

namespace {

std::string trimmed(const std::string& text) {
    constexpr std::string_view blank = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(blank);
    // Blank text must return here, because substr throws when it starts at npos. For " ok " the
    // first kept index is 1, the last 2 and the length 2.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

}  // namespace

std::optional<MoodTrackerModel> MoodTrackerModel::fromDictionary(const cloud::DocumentData& data) {
    auto field = [&](const char* key) -> const cloud::Value* {
        auto found = data.find(key);
        return found == data.end() ? nullptr : &found->second;
    };
    const auto* timestamp = field("timestamp");
    const auto* comment = field("comment");
    const auto* mood = field("mood");
    const auto* tags = field("tags");
    const auto date = timestamp ? timestamp->timestampValue() : std::nullopt;
    // The order matters: each pointer is tested before it is dereferenced, here and in the lines
    // below.
    if (!date || !comment || !comment->stringValue() || !mood || !mood->stringValue() || !tags ||
        !tags->arrayValue())
        return std::nullopt;
    const auto kind = moodFromEmoji(*mood->stringValue());
    if (!kind) return std::nullopt;
    MoodTrackerModel record{date->dateValue(), trimmed(*comment->stringValue()), *kind, {}};
    for (const auto& value : *tags->arrayValue()) {
        const auto* text = value.stringValue();
        // An entry that is not text rejects the whole record, while text that names no known tag
        // is only skipped.
        if (!text) return std::nullopt;
        if (auto tag = rateSessionTag(*text)) record.insertTag(*tag);
    }
    return record;
}

}  // namespace zova
