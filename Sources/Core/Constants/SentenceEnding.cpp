/*
 * Completes and tidies sentence punctuation in localized text. One function appends a stop where
 * none of the known endings is found, and the other removes a stop left behind a mark.
 */
#include "Core/Constants/SentenceEnding.hpp"

#include <array>
#include <utility>

#include "Core/Settings/AppConfiguration.hpp"
#include "foundation/CharacterSet.hpp"
#include "foundation/UnicodeText.hpp"

namespace zova {
namespace {

// `from` must not be empty, as an empty search text matches at every position. The search resumes
// after the inserted text, so "?.." loses one stop and becomes "?.".
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        position += to.size();
    }
}

}  // namespace

std::string withSentenceEnding(std::string_view text) {
    const std::string_view trimmed =
        foundation::trimmingCharacters(text, foundation::CharacterSet::whitespacesAndNewlines());
    if (trimmed.empty()) return std::string(text);
    const std::string_view last = foundation::suffixGraphemes(trimmed, 1);
    // The full-width "？" is not among these endings, so in Japanese "何？" becomes "何？。", which
    // withoutStopAfterMark turns back into "何？".
    for (const std::string_view ending : {".", "!", "?", "。"}) {
        if (last == ending) return std::string(text);
    }
    const bool japanese = AppConfiguration::currentLanguage() == Language::japanese;
    return std::string(text) + (japanese ? "。" : ".");
}

std::string withoutStopAfterMark(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> replacements{{
        {"?.", "?"},
        {"!.", "!"},
        {"?。", "?"},
        {"!。", "!"},
        {"？。", "？"},
        {"！。", "！"},
    }};
    std::string result(text);
    for (const auto& [from, to] : replacements) replaceAll(result, from, to);
    return result;
}

}  // namespace zova
