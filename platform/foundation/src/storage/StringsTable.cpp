/*
 * Fills a StringsTable from two kinds of file: text with keys and values, and JSON with plural
 * forms. The text is decoded first, then StringsParser walks it with a single cursor, position_,
 * which its helpers move forward. Problems go into the table's error list; a text file stops at
 * its first fault and keeps the entries read before it, while a plural file skips a bad entry and
 * goes on. Both add to the table they are given, so a later entry replaces an earlier one with the
 * same key.
 */
#include "StringsTable.hpp"

#include "foundation/UnicodeText.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>

namespace foundation::storage {
namespace {

// Tables may be UTF-16 with a byte-order mark; everything else is taken as UTF-8.
std::string decodeText(const Data& data) {
    const bool littleEndian = data.size() >= 2 && data[0] == 0xFF && data[1] == 0xFE;
    const bool bigEndian = data.size() >= 2 && data[0] == 0xFE && data[1] == 0xFF;
    if (!littleEndian && !bigEndian) {
        // A UTF-8 byte-order mark is dropped, or it would become part of the first key.
        std::size_t skip = data.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
        return std::string(data.begin() + static_cast<std::ptrdiff_t>(skip), data.end());
    }
    std::string out;
    auto unit = [&](std::size_t i) -> std::uint32_t {
        return littleEndian ? data[i] | (data[i + 1] << 8) : (data[i] << 8) | data[i + 1];
    };
    // Starts behind the byte-order mark and reads two bytes at a time; an odd byte at the end is
    // ignored.
    for (std::size_t i = 2; i + 1 < data.size(); i += 2) {
        std::uint32_t code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < data.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Joins a surrogate pair into one character: D83D DE00 gives 0x10000 + (0x3D <<
                // 10) + 0x200 = 0x1F600. The extra step of 2 skips the low half.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendScalar(out, code);
    }
    return out;
}

class StringsParser {
public:
    StringsParser(std::string text, std::string_view fileName)
        : text_(std::move(text)), fileName_(fileName) {}

    // Reads entries until the text ends. Whitespace and comments are skipped before each token and
    // before '=' and ';', so they may stand anywhere between the parts of an entry.
    void parse(StringsTable& table) {
        for (;;) {
            if (!skipSpaceAndComments()) return fail(table, "unterminated comment");
            if (atEnd()) return;
            // Set after the skipping, so that an error inside the entry points at its key and not
            // at a comment above it.
            entryStart_ = position_;
            auto key = token();
            if (!key) return fail(table, "expected a quoted key");
            if (!skipSpaceAndComments()) return fail(table, "unterminated comment");
            std::string value;
            if (peek() == ';') {
                // Must be a copy, because the key itself is moved into the table below.
                value = *key;  // "key"; stands for "key" = "key";
            } else {
                if (peek() != '=') return fail(table, "expected '=' after the key");
                ++position_;
                if (!skipSpaceAndComments()) return fail(table, "unterminated comment");
                auto parsed = token();
                if (!parsed) return fail(table, "expected a quoted value");
                value = std::move(*parsed);
                if (!skipSpaceAndComments()) return fail(table, "unterminated comment");
                if (peek() != ';') return fail(table, "expected ';' after the value");
            }
            ++position_;
            table.strings.insert_or_assign(std::move(*key), std::move(value));
        }
    }

private:
    bool atEnd() const { return position_ >= text_.size(); }
    // Gives a zero character at the end, so the comparisons with '=', ';' and '"' simply fail
    // there.
    char peek() const { return atEnd() ? '\0' : text_[position_]; }

    void fail(StringsTable& table, std::string_view what) {
        std::size_t line = 1;
        // The line where the faulty entry starts: where its author will look.
        for (std::size_t i = 0; i < entryStart_ && i < text_.size(); ++i) line += text_[i] == '\n';
        table.errors.push_back(fmt::format("{}:{}: {}", fileName_, line, what));
    }

    // False for a comment that never ends.
    bool skipSpaceAndComments() {
        while (!atEnd()) {
            const char c = text_[position_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                ++position_;
            } else if (text_.compare(position_, 2, "//") == 0) {
                const auto end = text_.find('\n', position_);
                // A line comment may also end with the text; unlike an open block comment, that is
                // no error.
                position_ = end == std::string::npos ? text_.size() : end + 1;
            } else if (text_.compare(position_, 2, "/*") == 0) {
                const auto end = text_.find("*/", position_ + 2);
                if (end == std::string::npos) return false;
                position_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }

    static bool isBareCharacter(char c) {
        // The cast is needed because isalnum is undefined for negative values, which bytes above
        // 0x7F have where char is signed. As '/' is allowed, a "//" inside a bare word belongs to
        // the word and starts no comment.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$' || c == '-' ||
               c == '/' || c == ':';
    }

    std::optional<std::string> token() {
        if (peek() == '"') return quoted();
        std::string bare;
        while (!atEnd() && isBareCharacter(peek())) bare += text_[position_++];
        // An empty bare word means that no token was found, whereas the quoted "" is a valid empty
        // text.
        if (bare.empty()) return std::nullopt;
        return bare;
    }

    // Reads exactly `count` hexadecimal digits of either case. The cursor moves only on success;
    // too little text or another character gives nullopt.
    std::optional<std::uint32_t> hexDigits(std::size_t count) {
        if (position_ + count > text_.size()) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text_[position_ + i];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        position_ += count;
        return value;
    }

    std::optional<std::string> quoted() {
        // Steps over the opening quote, which token has already seen. Line breaks inside the
        // quotes are kept as part of the text.
        ++position_;
        std::string out;
        while (!atEnd()) {
            const char c = text_[position_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character has nothing to escape, so the string counts as
            // unterminated.
            if (atEnd()) return std::nullopt;
            const char escape = text_[position_++];
            switch (escape) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case '0':
                    out += '\0';
                    break;
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'v':
                    out += '\v';
                    break;
                case 'u':
                case 'U': {
                    auto code = hexDigits(4);
                    if (!code) return std::nullopt;
                    // A character beyond the first plane, written as two escaped surrogates.
                    const bool pairFollows =
                        text_.compare(position_, 2, "\\u") == 0 || text_.compare(position_, 2, "\\U") == 0;
                    if (*code >= 0xD800 && *code <= 0xDBFF && pairFollows) {
                        position_ += 2;
                        auto low = hexDigits(4);
                        if (!low) return std::nullopt;
                        if (*low >= 0xDC00 && *low <= 0xDFFF)
                            *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                    }
                    appendScalar(out, *code);
                    break;
                }
                default:
                    out += escape;  // \" \\ \' and any other character stand for themselves
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    // The parser owns the decoded text but only views the file name, which must stay alive while
    // parsing.
    std::string text_;
    std::string_view fileName_;
    std::size_t position_ = 0;
    std::size_t entryStart_ = 0;
};

// Collects the forms of one variable. Something other than an object, a form that is not a string,
// or no forms at all gives nullopt, so a result holds at least one form.
std::optional<PluralVariants> variantsFrom(const nlohmann::json& object) {
    if (!object.is_object()) return std::nullopt;
    PluralVariants variants;
    for (const auto& [category, form] : object.items()) {
        // In the short layout "format" would sit beside the forms, so it is never taken as a
        // category.
        if (category == "format") continue;
        if (!form.is_string()) return std::nullopt;
        variants.forms.emplace(category, form.get<std::string>());
    }
    if (variants.forms.empty()) return std::nullopt;
    return variants;
}

}  // namespace

void parseStringsFile(const Data& data, std::string_view fileName, StringsTable& table) {
    StringsParser(decodeText(data), fileName).parse(table);
}

void parsePluralFile(const Data& data, std::string_view fileName, StringsTable& table) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is tested
    // next.
    const nlohmann::json root = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        table.errors.push_back(fmt::format("{}: not a JSON object", fileName));
        return;
    }
    for (const auto& [key, entry] : root.items()) {
        if (!entry.is_object()) {
            table.errors.push_back(fmt::format("{}: entry \"{}\" is not an object", fileName, key));
            continue;
        }
        LocalizedFormat format;
        // Two layouts are accepted: a "format" text with named variables beside it, such as
        // "files": {"one": …, "other": …}, or the plural forms directly in the entry.
        if (auto found = entry.find("format"); found != entry.end()) {
            if (!found->is_string()) {
                table.errors.push_back(fmt::format("{}: \"format\" of \"{}\" is not a text", fileName, key));
                continue;
            }
            format.format = found->get<std::string>();
            bool valid = true;
            for (const auto& [name, variable] : entry.items()) {
                if (name == "format") continue;
                auto variants = variantsFrom(variable);
                if (!variants) {
                    valid = false;
                    break;
                }
                format.variables.emplace(name, std::move(*variants));
            }
            // One bad variable drops the whole entry, so the table never receives a format with
            // only part of its variables.
            if (!valid) {
                table.errors.push_back(
                    fmt::format("{}: a variable of \"{}\" has no text forms", fileName, key));
                continue;
            }
        } else {
            auto variants = variantsFrom(entry);
            if (!variants) {
                table.errors.push_back(fmt::format("{}: entry \"{}\" has no text forms", fileName, key));
                continue;
            }
            // The short layout is rewritten as a format made of one variable called "value", so
            // users of the table handle a single shape.
            format.format = "%#@value@";
            format.variables.emplace("value", std::move(*variants));
        }
        table.plurals.insert_or_assign(key, std::move(format));
    }
}

// Gives a plain text for a plural entry without any count: each placeholder becomes its "other"
// form, or the first form if there is none. Conversions such as "%d" stay in the text. Each
// variable needs at least one form, which variantsFrom ensures for parsed entries.
std::string pluralEntryText(const LocalizedFormat& entry) {
    std::string text = entry.format;
    for (const auto& [name, variants] : entry.variables) {
        const std::string placeholder = "%#@" + name + "@";
        auto other = variants.forms.find("other");
        const std::string replacement =
            other != variants.forms.end() ? other->second : variants.forms.begin()->second;
        // The search goes on behind the inserted text, so a form that contains its own placeholder
        // cannot make the loop run forever.
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + replacement.size())) {
            text.replace(at, placeholder.size(), replacement);
        }
    }
    return text;
}

}  // namespace foundation::storage
