/*
 * Edits the text and attributes of an attributed string while keeping its runs sorted and gapless.
 * An attribute change splits the runs at the ends of the range and alters the pieces between; the
 * text edits all end in the `replaceCharacters` that takes attributed text, which rebuilds the
 * runs around the new piece. Both ways finish with `coalesce`, which joins the equal neighbours
 * that splitting leaves behind.
 */
#include "ui/NSMutableAttributedString.hpp"

#include <algorithm>
#include <functional>

namespace ui {

namespace {

// Applies `change` to the attributes over `range`, splitting the runs at its ends.
void changeAttributes(std::vector<NSAttributedString::Run>& runs, NSRange range,
                      const std::function<void(TextAttributes&)>& change) {
    std::vector<NSAttributedString::Run> out;
    // A range can add at most two pieces, one split at each of its ends.
    out.reserve(runs.size() + 2);
    for (const auto& run : runs) {
        const std::size_t start = run.range.location, end = run.range.end();
        // Clamping covers runs outside the range too: one before it collapses to its end and one
        // after it to its start, so either is copied whole. For run {0, 10} and range {3, 4} the
        // cuts are 3 and 7, giving {0, 3}, {3, 4} and {7, 3}.
        const std::size_t cutStart = std::clamp(range.location, start, end);
        const std::size_t cutEnd = std::clamp(range.end(), start, end);
        if (cutStart > start) out.push_back({{start, cutStart - start}, run.attributes});
        if (cutEnd > cutStart) {
            // A copy, because the piece after the cut still needs the unchanged attributes.
            auto changed = run;
            changed.range = {cutStart, cutEnd - cutStart};
            change(changed.attributes);
            out.push_back(std::move(changed));
        }
        if (end > cutEnd) out.push_back({{cutEnd, end - cutEnd}, run.attributes});
    }
    runs = std::move(out);
}

}  // namespace

void NSMutableAttributedString::setAttributes(const TextAttributes& attributes, NSRange range) {
    range = checkedRange(range);
    // Replaces the whole set, so attributes missing from the new one are lost; `addAttributes`
    // merges instead.
    changeAttributes(runs_, range, [&](TextAttributes& a) { a = attributes; });
    coalesce();
}

void NSMutableAttributedString::addAttributes(const TextAttributes& attributes, NSRange range) {
    range = checkedRange(range);
    changeAttributes(runs_, range, [&](TextAttributes& a) { a.merge(attributes); });
    coalesce();
}

void NSMutableAttributedString::removeAttribute(NSAttributedStringKey key, NSRange range) {
    range = checkedRange(range);
    changeAttributes(runs_, range, [&](TextAttributes& a) { a.remove(key); });
    coalesce();
}

void NSMutableAttributedString::replaceCharacters(NSRange range, std::string_view text) {
    range = checkedRange(range);
    // Plain text takes the attributes of the first character it replaces. A pure insertion takes
    // those of the character before it, or of the first character at the start of the text; an
    // empty string leaves the defaults.
    TextAttributes inherited;
    if (range.length > 0)
        inherited = attributes(range.location);
    else if (range.location > 0)
        inherited = attributes(range.location - 1);
    else if (!string_.empty())
        inherited = attributes(0);
    replaceCharacters(range, NSAttributedString(std::string(text), inherited));
}

void NSMutableAttributedString::replaceCharacters(NSRange range, const NSAttributedString& text) {
    range = checkedRange(range);
    // The new runs are complete before `string_` or `runs_` changes, as `text` may be this very
    // string.
    std::vector<Run> out;
    for (const Run& run : runs_) {
        if (run.range.location < range.location)
            out.push_back(
                {{run.range.location, std::min(run.range.end(), range.location) - run.range.location},
                 run.attributes});
    }
    for (const Run& run : text.runs())
        out.push_back({{run.range.location + range.location, run.range.length}, run.attributes});
    const std::size_t shiftedEnd = range.location + text.length();
    for (const Run& run : runs_) {
        if (run.range.end() > range.end()) {
            const std::size_t start = std::max(run.range.location, range.end());
            // The tail moves to follow the new text. Replacing {3, 4} in a run {0, 10} with 2
            // bytes makes `shiftedEnd` 5, and the tail from 7 becomes {7 - 7 + 5, 3} = {5, 3}.
            // Subtracting first cannot go below zero, since `start` is at least `range.end()`.
            out.push_back({{start - range.end() + shiftedEnd, run.range.end() - start}, run.attributes});
        }
    }
    string_.replace(range.location, range.length, text.string());
    runs_ = std::move(out);
    coalesce();
}

// The inserted text keeps its own attributes, unlike text passed as a plain string. An index equal
// to the length appends.
void NSMutableAttributedString::insert(const NSAttributedString& text, std::size_t index) {
    replaceCharacters({index, 0}, text);
}

void NSMutableAttributedString::append(const NSAttributedString& text) {
    replaceCharacters({length(), 0}, text);
}

void NSMutableAttributedString::deleteCharacters(NSRange range) {
    replaceCharacters(range, NSAttributedString());
}

std::size_t NSMutableAttributedString::replaceOccurrences(std::string_view target,
                                                          std::string_view replacement,
                                                          NSStringCompareOptions options,
                                                          NSRange searchRange) {
    searchRange = checkedRange(searchRange);
    // The loop walks forwards and resumes after each match, so a backwards search would skip the
    // earlier ones.
    options.remove(foundation::StringCompareOptions::backwards);
    std::size_t count = 0;
    std::size_t from = searchRange.location;
    std::size_t end = searchRange.end();
    while (from <= end) {
        const NSRange found = range(target, options, {from, end - from});
        if (!found.found()) break;
        // Each replacement takes the attributes found at the start of its match.
        replaceCharacters(found, replacement);
        ++count;
        // Resuming behind the inserted text keeps a replacement from being matched again: "a" to
        // "aa" in "aba" gives "aabaa" and a count of 2.
        from = found.location + replacement.size();
        end = end - target.size() + replacement.size();
    }
    return count;
}

}  // namespace ui
