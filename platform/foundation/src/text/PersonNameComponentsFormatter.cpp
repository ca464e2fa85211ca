/*
 * Joins the parts of a person's name into display text and splits plain text back into parts.
 * Formatting chooses order and separator by script: East Asian names run family first without
 * spaces, others given name first with spaces. Parsing looks only at whitespace and word position,
 * so it does not undo formatting: an East Asian name written without spaces comes back as a single
 * given name.
 */
#include "foundation/PersonNameComponentsFormatter.hpp"

#include <vector>

#include <unicode/uscript.h>

#include "foundation/CharacterSet.hpp"
#include "foundation/UnicodeText.hpp"

namespace foundation {

namespace {

// True when every letter of the text is Han, Hiragana, Katakana or Hangul.
bool isEastAsianName(std::string_view text) {
    // Text without letters, such as an empty name or digits alone, must not count as East Asian
    // merely because nothing contradicted it.
    bool anyLetter = false;
    for (char32_t scalar : unicodeScalars(text)) {
        // Spaces, hyphens and other non-letters do not decide the script.
        if (!CharacterSet::letters().contains(scalar)) continue;
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(scalar), &status);
        if (U_FAILURE(status)) return false;
        // One letter from another script settles it: a mixed name is ordered the Western way.
        if (script != USCRIPT_HAN && script != USCRIPT_HIRAGANA && script != USCRIPT_KATAKANA &&
            script != USCRIPT_HANGUL) {
            return false;
        }
        anyLetter = true;
    }
    return anyLetter;
}

std::string joined(const std::vector<std::string_view>& parts, std::string_view separator) {
    std::string out;
    for (std::string_view part : parts) {
        // Skipping empty parts avoids doubled separators: "A", "" and "B" join to "A B".
        if (part.empty()) continue;
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

// The view points into the caller's string, so it must not outlive the name. Missing and empty
// parts look the same from here on.
std::string_view valueOf(const std::optional<std::string>& part) {
    return part ? std::string_view(*part) : std::string_view();
}

}  // namespace

std::string PersonNameComponentsFormatter::string(const PersonNameComponents& name) const {
    const std::string_view given = valueOf(name.givenName);
    const std::string_view middle = valueOf(name.middleName);
    const std::string_view family = valueOf(name.familyName);
    // Prefix and suffix are left out of the test, so a Latin title does not change the order of an
    // East Asian name.
    const bool eastAsian = isEastAsianName(std::string(given) + std::string(middle) + std::string(family));

    switch (style) {
        case Style::shortStyle:
            // An empty nickname counts as none; the given name comes next, then the family name.
            if (name.nickname && !name.nickname->empty()) return *name.nickname;
            return std::string(given.empty() ? family : given);
        case Style::abbreviated: {
            const auto initial = [](std::string_view part) { return std::string(prefixGraphemes(part, 1)); };
            // East Asian names abbreviate to the family name's first character.
            if (eastAsian) return initial(family.empty() ? given : family);
            // Initials run together without dots or spaces: "Ann Lee" gives "AL".
            return initial(given) + initial(family);
        }
        case Style::longStyle:
            if (eastAsian)
                return joined({valueOf(name.namePrefix), family, middle, given, valueOf(name.nameSuffix)},
                              "");
            return joined({valueOf(name.namePrefix), given, middle, family, valueOf(name.nameSuffix)}, " ");
        // Both share the code after the switch, which differs from the long style only in dropping
        // prefix and suffix.
        case Style::defaultStyle:
        case Style::mediumStyle:
            break;
    }
    if (eastAsian) return joined({family, middle, given}, "");
    return joined({given, middle, family}, " ");
}

std::optional<PersonNameComponents> PersonNameComponentsFormatter::personNameComponents(
    std::string_view text) const {
    std::vector<std::string> words;
    for (std::string& word : componentsSeparatedBy(text, CharacterSet::whitespacesAndNewlines())) {
        // Repeated or surrounding whitespace yields empty components, which would otherwise be
        // counted as words.
        if (!word.empty()) words.push_back(std::move(word));
    }
    if (words.empty()) return std::nullopt;
    PersonNameComponents name;
    name.givenName = words.front();
    // A single word is taken as the given name, leaving the family name unset.
    if (words.size() >= 2) name.familyName = words.back();
    if (words.size() >= 3) {
        std::string middle;
        // Stops before the last word, which is the family name: "A B C D" gives given "A", middle
        // "B C" and family "D".
        for (std::size_t index = 1; index + 1 < words.size(); ++index) {
            if (!middle.empty()) middle += ' ';
            middle += words[index];
        }
        name.middleName = std::move(middle);
    }
    return name;
}

}  // namespace foundation
