#pragma once

#include <optional>
#include <set>
#include <string>

#include "Services/MoodTracker/RateSessionTag.hpp"

namespace zova {

// A rating of a session: stars (0 means not rated yet), the user's comment and the tags they
// ticked. Lives in memory only; the rating sheet and the overview's rate card pass it around.
struct RateSessionModel {
    double rating = 0;
    std::string comment;
    std::set<RateSessionTag> tags;

    void setRating(double value) { rating = value; }
    void setComment(std::string text) { comment = std::move(text); }
    // True when the tag was not there before.
    bool insertTag(RateSessionTag tag) { return tags.insert(tag).second; }
    // The tag when it was there; none otherwise.
    std::optional<RateSessionTag> removeTag(RateSessionTag tag) {
        return tags.erase(tag) != 0 ? std::optional(tag) : std::nullopt;
    }
    bool contains(RateSessionTag tag) const { return tags.contains(tag); }

    friend bool operator==(const RateSessionModel&, const RateSessionModel&) = default;
};

}  // namespace zova
