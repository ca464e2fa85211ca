#pragma once

#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Error.hpp"
#include "foundation/NSRange.hpp"
#include "foundation/NSTextCheckingResult.hpp"
#include "foundation/OptionSet.hpp"

namespace foundation {

// A compiled regular expression over UTF-8 text (PCRE2 with Unicode properties: \w, \d, \b and
// case-insensitive matching know every script). Ranges in and out are UTF-8 byte offsets.
//
// Searching a range works as on the platform: the range's ends are the text's ends for the
// pattern (^ and $ match there, look-arounds do not see past them). Invalid UTF-8 in a
// searched text never matches a character but does no harm. A compiled expression is immutable;
// copies share it and may be used from any thread at once.
class NSRegularExpression {
public:
    enum class Options : unsigned {
        caseInsensitive = 1u << 0,
        allowCommentsAndWhitespace = 1u << 1,
        ignoreMetacharacters = 1u << 2,
        dotMatchesLineSeparators = 1u << 3,
        anchorsMatchLines = 1u << 4,
        useUnixLineSeparators = 1u << 5,
        useUnicodeWordBoundaries = 1u << 6,
    };
    enum class MatchingOptions : unsigned {
        // The first match must start at the start of the searched range, each next one where
        // the previous one ended.
        anchored = 1u << 2,
    };

    // The error for a pattern that does not compile: domain `kCocoaErrorDomain`, code 2048,
    // a description with the reason and the byte offset where it was found.
    static std::expected<NSRegularExpression, Error> make(std::string_view pattern,
                                                          OptionSet<Options> options = {});

    const std::string& pattern() const;
    OptionSet<Options> options() const;
    std::size_t numberOfCaptureGroups() const;

    // Every match in `range` (the whole text by default), in order, none overlapping.
    // After an empty match the search moves on by one character.
    std::vector<NSTextCheckingResult> matches(std::string_view text, OptionSet<MatchingOptions> options = {},
                                              std::optional<NSRange> range = std::nullopt) const;
    std::optional<NSTextCheckingResult> firstMatch(std::string_view text,
                                                   OptionSet<MatchingOptions> options = {},
                                                   std::optional<NSRange> range = std::nullopt) const;
    NSRange rangeOfFirstMatch(std::string_view text, OptionSet<MatchingOptions> options = {},
                              std::optional<NSRange> range = std::nullopt) const;
    std::size_t numberOfMatches(std::string_view text, OptionSet<MatchingOptions> options = {},
                                std::optional<NSRange> range = std::nullopt) const;
    bool hasMatch(std::string_view text) const { return firstMatch(text).has_value(); }

    // Replaces every match in `range` by `replacementTemplate`, in which "$0" … "$n" stand for
    // the groups (the longest number that names a group; a group that took no part gives
    // nothing), "${name}" for a named group, and a backslash takes the next character literally.
    std::string stringByReplacingMatches(std::string_view text, std::string_view replacementTemplate,
                                         OptionSet<MatchingOptions> options = {},
                                         std::optional<NSRange> range = std::nullopt) const;
    // The replacement for one match, as `stringByReplacingMatches` makes it.
    std::string replacementString(const NSTextCheckingResult& result, std::string_view text,
                                  std::string_view replacementTemplate) const;

    // Text that matches itself literally as a pattern, or as a template.
    static std::string escapedPattern(std::string_view text);
    static std::string escapedTemplate(std::string_view text);

private:
    struct Compiled;
    std::vector<NSTextCheckingResult> matchesUpTo(std::string_view text, OptionSet<MatchingOptions> options,
                                                  std::optional<NSRange> range, std::size_t limit) const;
    explicit NSRegularExpression(std::shared_ptr<const Compiled> compiled) : compiled_(std::move(compiled)) {}
    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace foundation
