#include "foundation/NSRegularExpression.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <limits>

#include <fmt/format.h>

namespace foundation {

namespace {

using Options = NSRegularExpression::Options;
using MatchingOptions = NSRegularExpression::MatchingOptions;

constexpr long kInvalidPatternCode = 2048;  // the platform's "invalid regular expression" code

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct CompileContextDeleter {
    void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
};

std::string errorMessage(int code) {
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    return length < 0 ? std::string("unknown error")
                      : std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

uint32_t compileOptions(OptionSet<Options> options) {
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (options.contains(Options::caseInsensitive)) flags |= PCRE2_CASELESS;
    if (options.contains(Options::allowCommentsAndWhitespace)) flags |= PCRE2_EXTENDED;
    if (options.contains(Options::ignoreMetacharacters)) flags |= PCRE2_LITERAL;
    if (options.contains(Options::dotMatchesLineSeparators)) flags |= PCRE2_DOTALL;
    if (options.contains(Options::anchorsMatchLines)) flags |= PCRE2_MULTILINE;
    if (options.contains(Options::ignoreMetacharacters)) {
        // PCRE2 refuses syntax options with a literal pattern; in UTF mode caseless matching
        // still folds every script.
        flags &= PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_CASELESS | PCRE2_LITERAL;
    }
    return flags;
}

// The byte offset one character after `offset` (invalid bytes count one each).
std::size_t nextCharacter(std::string_view text, std::size_t offset) {
    ++offset;
    while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) ++offset;
    return offset;
}

}  // namespace

struct NSRegularExpression::Compiled {
    std::unique_ptr<pcre2_code, CodeDeleter> code;
    std::string pattern;
    OptionSet<Options> options;
    std::size_t groups = 0;
};

std::expected<NSRegularExpression, Error> NSRegularExpression::make(std::string_view pattern,
                                                                    OptionSet<Options> options) {
    std::unique_ptr<pcre2_compile_context, CompileContextDeleter> context(
        pcre2_compile_context_create(nullptr));
    pcre2_set_newline(context.get(), options.contains(Options::useUnixLineSeparators) ? PCRE2_NEWLINE_LF
                                                                                      : PCRE2_NEWLINE_ANY);
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<pcre2_code, CodeDeleter> code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()),
                                                                pattern.size(), compileOptions(options),
                                                                &errorCode, &errorOffset, context.get()));
    if (!code) {
        Error error{kCocoaErrorDomain,
                    kInvalidPatternCode,
                    fmt::format("The value \u201c{}\u201d is invalid: {} at offset {}.", pattern,
                                errorMessage(errorCode), errorOffset),
                    {{"NSInvalidValue", std::string(pattern)}}};
        return std::unexpected(std::move(error));
    }
    pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);  // faster when available; the interpreter otherwise
    uint32_t groups = 0;
    pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &groups);
    auto compiled = std::make_shared<Compiled>();
    compiled->code = std::move(code);
    compiled->pattern = std::string(pattern);
    compiled->options = options;
    compiled->groups = groups;
    return NSRegularExpression(std::move(compiled));
}

const std::string& NSRegularExpression::pattern() const { return compiled_->pattern; }
OptionSet<Options> NSRegularExpression::options() const { return compiled_->options; }
std::size_t NSRegularExpression::numberOfCaptureGroups() const { return compiled_->groups; }

std::vector<NSTextCheckingResult> NSRegularExpression::matches(std::string_view text,
                                                               OptionSet<MatchingOptions> options,
                                                               std::optional<NSRange> range) const {
    return matchesUpTo(text, options, range, std::numeric_limits<std::size_t>::max());
}

std::vector<NSTextCheckingResult> NSRegularExpression::matchesUpTo(std::string_view text,
                                                                   OptionSet<MatchingOptions> options,
                                                                   std::optional<NSRange> range,
                                                                   std::size_t limit) const {
    // The searched range is the whole subject, so its ends act as the text's ends.
    const std::size_t start = range ? std::min(range->location, text.size()) : 0;
    const std::size_t end = range ? std::min(range->length, text.size() - start) + start : text.size();
    const std::string_view subject = text.substr(start, end - start);

    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(compiled_->code.get(), nullptr));
    const uint32_t baseFlags = options.contains(MatchingOptions::anchored) ? PCRE2_ANCHORED : 0;
    const auto* bytes = reinterpret_cast<PCRE2_SPTR>(subject.data());

    std::vector<NSTextCheckingResult> results;
    std::size_t offset = 0;
    uint32_t flags = baseFlags;
    while (results.size() < limit && offset <= subject.size()) {
        const int rc =
            pcre2_match(compiled_->code.get(), bytes, subject.size(), offset, flags, data.get(), nullptr);
        if (rc == PCRE2_ERROR_NOMATCH && (flags & PCRE2_NOTEMPTY_ATSTART) != 0 &&
            !options.contains(MatchingOptions::anchored)) {
            // No non-empty match where the empty one was: move on one character.
            if (offset >= subject.size()) break;
            offset = nextCharacter(subject, offset);
            flags = baseFlags;
            continue;
        }
        if (rc < 0) break;  // no match, or a limit such as runaway backtracking: no more matches
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data.get());
        NSTextCheckingResult result;
        result.ranges.reserve(compiled_->groups + 1);
        for (std::size_t group = 0; group <= compiled_->groups; ++group) {
            const PCRE2_SIZE from = vector[2 * group];
            const PCRE2_SIZE to = vector[2 * group + 1];
            if (from == PCRE2_UNSET || group >= static_cast<std::size_t>(rc)) {
                result.ranges.push_back(NSRange{});
            } else {
                result.ranges.push_back(NSRange{start + from, to - from});
            }
        }
        const PCRE2_SIZE matchStart = vector[0];
        const PCRE2_SIZE matchEnd = vector[1];
        results.push_back(std::move(result));
        offset = matchEnd;
        flags = matchEnd == matchStart ? (baseFlags | PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : baseFlags;
        if (matchEnd < matchStart) break;  // \K tricks can report this; stop rather than loop
    }
    return results;
}

std::optional<NSTextCheckingResult> NSRegularExpression::firstMatch(std::string_view text,
                                                                    OptionSet<MatchingOptions> options,
                                                                    std::optional<NSRange> range) const {
    auto found = matchesUpTo(text, options, range, 1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

NSRange NSRegularExpression::rangeOfFirstMatch(std::string_view text, OptionSet<MatchingOptions> options,
                                               std::optional<NSRange> range) const {
    const auto found = firstMatch(text, options, range);
    return found ? found->range() : NSRange{};
}

std::size_t NSRegularExpression::numberOfMatches(std::string_view text, OptionSet<MatchingOptions> options,
                                                 std::optional<NSRange> range) const {
    return matches(text, options, range).size();
}

std::string NSRegularExpression::replacementString(const NSTextCheckingResult& result, std::string_view text,
                                                   std::string_view replacementTemplate) const {
    std::string out;
    for (std::size_t index = 0; index < replacementTemplate.size(); ++index) {
        const char c = replacementTemplate[index];
        if (c == '\\' && index + 1 < replacementTemplate.size()) {
            out += replacementTemplate[++index];
            continue;
        }
        if (c != '$' || index + 1 >= replacementTemplate.size()) {
            out += c;
            continue;
        }
        const char next = replacementTemplate[index + 1];
        if (next >= '0' && next <= '9') {
            // The longest number that still names a group.
            std::size_t group = static_cast<std::size_t>(next - '0');
            index += 1;
            while (index + 1 < replacementTemplate.size() && replacementTemplate[index + 1] >= '0' &&
                   replacementTemplate[index + 1] <= '9') {
                const std::size_t longer =
                    group * 10 + static_cast<std::size_t>(replacementTemplate[index + 1] - '0');
                if (longer > compiled_->groups) break;
                group = longer;
                ++index;
            }
            out += result.substring(text, group);
            continue;
        }
        if (next == '{') {
            const std::size_t close = replacementTemplate.find('}', index + 2);
            if (close != std::string_view::npos) {
                const std::string name(replacementTemplate.substr(index + 2, close - index - 2));
                const int group = pcre2_substring_number_from_name(
                    compiled_->code.get(), reinterpret_cast<PCRE2_SPTR>(name.c_str()));
                if (group > 0) out += result.substring(text, static_cast<std::size_t>(group));
                index = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string NSRegularExpression::stringByReplacingMatches(std::string_view text,
                                                          std::string_view replacementTemplate,
                                                          OptionSet<MatchingOptions> options,
                                                          std::optional<NSRange> range) const {
    std::string out;
    std::size_t copied = 0;
    for (const NSTextCheckingResult& match : matches(text, options, range)) {
        const NSRange whole = match.range();
        out.append(text.substr(copied, whole.location - copied));
        out += replacementString(match, text, replacementTemplate);
        copied = whole.end();
    }
    out.append(text.substr(copied));
    return out;
}

std::string NSRegularExpression::escapedPattern(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}#-").find(c) != std::string_view::npos) out += '\\';
        if (c == ' ') {
            out += "\\x20";  // stays literal under allowCommentsAndWhitespace too
            continue;
        }
        out += c;
    }
    return out;
}

std::string NSRegularExpression::escapedTemplate(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '$') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace foundation
