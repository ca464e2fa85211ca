#pragma once

#include <memory>

#include "Services/MoodTracker/MoodTrackerModel.hpp"

namespace zova {

class TagView;

// A step of the mood tracker screen, and what the screen reports to its flow: the first step
// (`picker`), the tags-and-comment step for a chosen mood with the floating copy of its chip,
// a stored record (`moodSaved`) and the screen gone (`finished`, saying whether a mood was saved).
struct MoodTrackerState {
    enum class Kind { tagsComment, finished, picker, moodSaved };
    Kind kind = Kind::picker;
    MoodTrackerModel::MoodEmojiTag mood = MoodTrackerModel::MoodEmojiTag::calm;
    std::shared_ptr<TagView> tagViewCopy;
    bool saved = false;

    static MoodTrackerState picker() { return {}; }
    static MoodTrackerState tagsComment(MoodTrackerModel::MoodEmojiTag mood, std::shared_ptr<TagView> copy) {
        return {Kind::tagsComment, mood, std::move(copy), false};
    }
    static MoodTrackerState finished(bool saved) { return {Kind::finished, {}, nullptr, saved}; }
    static MoodTrackerState moodSaved() { return {Kind::moodSaved, {}, nullptr, false}; }
};

}  // namespace zova
