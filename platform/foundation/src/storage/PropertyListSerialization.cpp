/*
 * Turns a PropertyList into XML text and back. Writing walks the value recursively, one element
 * per value, indents by depth and replaces characters that XML cannot hold. Reading parses the
 * bytes with libxml2, checks for a plist root with one value inside, then descends through
 * readValue and readDictionary, which call each other. A failure anywhere below comes back up as
 * nullopt, so the caller gets one Error and no partial result. Dates pass through two day-count
 * conversions that must stay inverses of each other, or a date would change between write and
 * read.
 */
#include "foundation/PropertyListSerialization.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Base64.hpp"
#include "foundation/CocoaError.hpp"

namespace foundation {
namespace {

// ---- Dates: "yyyy-MM-ddTHH:mm:ss[.fraction]Z". The fraction keeps sub-second dates exact
// across a write and a read (the integer part and the fraction are each exact in a double).

std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, which puts the leap day at the very end of a year;
    // January and February therefore belong to the year before.
    y -= m <= 2;
    // An era is a block of 400 years. Division truncates toward zero, so negative years are
    // shifted by 399 first to round down: year -1 gives era -1, and yoe stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1, with March as month 0. April 1 gives (153 * 1 + 2) / 5
    // = 31, the length of March. Adding -3 to an unsigned wraps around and still lands on the
    // right month.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The offset makes 1970-01-01 day 0: year 1969 from March has era 4, yoe 369 and doy 306, so
    // doe is 135080, and 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of daysFromCivil: takes days since 1970-01-01, which may be negative, and fills in year,
// month and day.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365, so the last day of a leap year does not
    // spill into the next. For the last day of an era, 146096, this gives 145999 / 365 = 399;
    // without the final term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

std::string formatDate(Date date) {
    const double seconds = date.timeIntervalSince1970;
    // NaN and infinity have no calendar date and could not be cast to an integer, so they are
    // written as the epoch.
    if (!std::isfinite(seconds)) return "1970-01-01T00:00:00Z";
    // Floor, not truncation, keeps the fraction non-negative before 1970: -0.5 becomes whole -1
    // and fraction 0.5, written as 1969-12-31T23:59:59.5Z.
    const double whole = std::floor(seconds);
    const double fraction = seconds - whole;
    const auto total = static_cast<std::int64_t>(whole);
    std::int64_t days = total / 86400;
    std::int64_t rest = total % 86400;
    // The remainder of a negative number is negative, so a day is borrowed: -1 gives days -1 and
    // rest 86399, which is 23:59:59.
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    std::int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, m, d, rest / 3600, rest / 60 % 60, rest % 60);
    if (fraction > 0) {
        std::string digits = fmt::format("{:.17f}", fraction);
        // A fraction just below 1 can round up to "1.000…"; cutting its first digit would then
        // lose a whole second, so the largest 17-digit fraction stands in.
        if (digits[0] != '0') digits = "0.99999999999999999";
        while (digits.back() == '0') digits.pop_back();
        // Drops the leading zero, so 0.25 adds ".25" after the seconds.
        text += digits.substr(1);
    }
    return text + "Z";
}

// Reads exactly `count` characters as a number; a range past the end or a character left over
// gives nullopt.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + count, value);
    if (ec != std::errc() || end != text.data() + at + count) return std::nullopt;
    return value;
}

std::optional<Date> parseDate(std::string_view text) {
    // Twenty characters is the shortest form, without a fraction. The size is tested first because
    // the fixed positions after it are read unchecked.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text.back() != 'Z')
        return std::nullopt;
    auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    auto hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    // Second 60 is accepted for leap seconds and carries into the next minute in the sum below.
    if (!year || !month || !day || !hour || !minute || !second || *month < 1 || *month > 12 || *day < 1 ||
        *day > 31 || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    double fraction = 0;
    // What lies between the seconds and the final 'Z': for a text ending in ":05.25Z" this is
    // ".25".
    std::string_view tail = text.substr(19, text.size() - 20);
    if (!tail.empty()) {
        if (tail[0] != '.' || tail.size() < 2) return std::nullopt;
        // strtod needs a terminated string, which a view does not promise, so the tail is copied.
        std::string digits = "0" + std::string(tail);
        char* end = nullptr;
        fraction = std::strtod(digits.c_str(), &end);
        if (end != digits.c_str() + digits.size()) return std::nullopt;
    }
    const std::int64_t days =
        daysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    const auto whole = static_cast<double>(days * 86400 + *hour * 3600 + *minute * 60 + *second);
    return Date{whole + fraction};
}

// ---- Writing.

// XML 1.0 cannot carry invalid UTF-8 or most control characters, even escaped; a file holding
// one could not be read back at all, so such characters become U+FFFD.
void appendEscaped(std::string& out, std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = bytes[i];
        if (c < 0x80) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                // An XML parser turns a raw carriage return into a line feed, so it must be
                // written as a character reference to survive reading.
                case '\r':
                    out += "&#13;";
                    break;
                case '\t':
                case '\n':
                    out += static_cast<char>(c);
                    break;
                default:
                    c < 0x20 || c == 0x7F ? out += kReplacement : out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // The lead byte gives the sequence length. Bytes 0x80 to 0xC1 give 0: they are
        // continuation bytes or could only start an overlong two-byte form.
        std::size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // The length is checked against the end of the text before any continuation byte is read.
        bool valid = length != 0 && i + length <= text.size();
        std::uint32_t scalar = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        for (std::size_t k = 1; valid && k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
            scalar = (scalar << 6) | (bytes[i + k] & 0x3F);
        }
        if (valid) {
            // Overlong forms spell a character in more bytes than it needs: E0 80 AF decodes to
            // 0x2F, which fits in one byte.
            const bool overlong = (length == 3 && scalar < 0x800) || (length == 4 && scalar < 0x10000);
            const bool excluded = (scalar >= 0xD800 && scalar <= 0xDFFF) || scalar > 0x10FFFF ||
                                  scalar == 0xFFFE || scalar == 0xFFFF;
            valid = !overlong && !excluded;
        }
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += kReplacement;
            // Moves on by one byte only, so a valid character right after a broken lead byte is
            // kept: E2 followed by 'A' gives U+FFFD and then 'A'.
            ++i;
        }
    }
}

// Writes its own indent and ends with a newline, so a container adds a newline only after its
// opening tag and its children line up by themselves. The accessors may be dereferenced because
// type() has already picked the matching case.
void writeValue(std::string& out, const PropertyList& value, int depth) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    out += indent;
    switch (value.type()) {
        case PropertyList::Type::boolean:
            out += *value.asBool() ? "<true/>" : "<false/>";
            break;
        case PropertyList::Type::integer:
            out += fmt::format("<integer>{}</integer>", *value.asInteger());
            break;
        case PropertyList::Type::real:
            // fmt writes the shortest digits that read back as the same double.
            out += fmt::format("<real>{}</real>", *value.asReal());
            break;
        case PropertyList::Type::string:
            out += "<string>";
            appendEscaped(out, *value.stringIf());
            out += "</string>";
            break;
        case PropertyList::Type::data:
            out += "<data>" + storage::base64Encode(*value.asData()) + "</data>";
            break;
        case PropertyList::Type::date:
            out += "<date>" + formatDate(*value.asDate()) + "</date>";
            break;
        case PropertyList::Type::array: {
            const auto& array = *value.arrayIf();
            if (array.empty()) {
                out += "<array/>";
                break;
            }
            out += "<array>\n";
            for (const auto& element : array) writeValue(out, element, depth + 1);
            out += indent + "</array>";
            break;
        }
        case PropertyList::Type::dictionary: {
            const auto& dictionary = *value.dictionaryIf();
            if (dictionary.empty()) {
                out += "<dict/>";
                break;
            }
            out += "<dict>\n";
            for (const auto& [key, element] : dictionary) {
                out += indent + "\t<key>";
                appendEscaped(out, key);
                out += "</key>\n";
                writeValue(out, element, depth + 1);
            }
            out += indent + "</dict>";
            break;
        }
    }
    out += '\n';
}

// ---- Reading.

constexpr int kMaximumDepth = 200;

// Lets unique_ptr free the libxml2 tree on whichever path propertyList returns.
struct DocumentDeleter {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

std::string nodeText(xmlNode* node) {
    // libxml2 allocates this buffer for the caller, so it is copied into a string and released
    // with xmlFree.
    xmlChar* content = xmlNodeGetContent(node);
    if (content == nullptr) return {};
    std::string text(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

bool named(xmlNode* node, const char* name) {
    return xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Returns `node` itself when it is an element, so callers pass node->next to advance. Whitespace,
// comments and other nodes between elements are skipped.
xmlNode* nextElement(xmlNode* node) {
    while (node != nullptr && node->type != XML_ELEMENT_NODE) node = node->next;
    return node;
}

// Declared early because dictionaries and values read each other recursively.
std::optional<PropertyList> readValue(xmlNode* node, int depth);

// Children must alternate between key and value; a value without a key, or a key without a value,
// fails the whole dictionary.
std::optional<PropertyList> readDictionary(xmlNode* node, int depth) {
    PropertyList::Dictionary dictionary;
    for (xmlNode* child = nextElement(node->children); child != nullptr; child = nextElement(child->next)) {
        if (!named(child, "key")) return std::nullopt;
        std::string key = nodeText(child);
        xmlNode* valueNode = nextElement(child->next);
        if (valueNode == nullptr) return std::nullopt;
        auto value = readValue(valueNode, depth + 1);
        if (!value) return std::nullopt;
        // When a key occurs twice, the last value wins.
        dictionary.insert_or_assign(std::move(key), std::move(*value));
        // Steps onto the value just read, so that the loop's own advance reaches the next key.
        child = valueNode;
    }
    return PropertyList(std::move(dictionary));
}

std::optional<PropertyList> readValue(xmlNode* node, int depth) {
    // Bounds the recursion, so deeply nested input ends in an error instead of exhausting the
    // stack. The outermost value has depth 0.
    if (depth > kMaximumDepth) return std::nullopt;
    if (named(node, "dict")) return readDictionary(node, depth);
    if (named(node, "array")) {
        PropertyList::Array array;
        for (xmlNode* child = nextElement(node->children); child != nullptr;
             child = nextElement(child->next)) {
            auto value = readValue(child, depth + 1);
            if (!value) return std::nullopt;
            array.push_back(std::move(*value));
        }
        return PropertyList(std::move(array));
    }
    if (named(node, "string")) return PropertyList(nodeText(node));
    if (named(node, "true")) return PropertyList(true);
    if (named(node, "false")) return PropertyList(false);
    if (named(node, "integer")) {
        const std::string text = nodeText(node);
        std::int64_t value = 0;
        const char* begin = text.data();
        // from_chars does not accept a leading '+', so it is stepped over here.
        if (!text.empty() && text[0] == '+') ++begin;
        auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
        // The number must use up the whole text and fit in 64 bits; "12a" and an overflowing value
        // both fail.
        if (ec != std::errc() || end != text.data() + text.size() || begin == end) return std::nullopt;
        return PropertyList(value);
    }
    if (named(node, "real")) {
        const std::string text = nodeText(node);
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
        return PropertyList(value);
    }
    if (named(node, "date")) {
        auto date = parseDate(nodeText(node));
        if (!date) return std::nullopt;
        return PropertyList(*date);
    }
    if (named(node, "data")) {
        auto data = storage::base64Decode(nodeText(node));
        if (!data) return std::nullopt;
        return PropertyList(std::move(*data));
    }
    return std::nullopt;
}

Error corrupt(std::string description) {
    return Error{kCocoaErrorDomain, CocoaError::propertyListReadCorrupt, std::move(description), {}};
}

}  // namespace

std::expected<PropertyList, Error> PropertyListSerialization::propertyList(const Data& data) {
    if (data.empty()) return std::unexpected(corrupt("The property list is empty."));
    // xmlReadMemory takes the size as an int, so larger input must be turned away before the cast.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::unexpected(corrupt("The property list is too large."));
    // No network, no external entities, no DTD loading: the file is data, never instructions.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, DocumentDeleter> document(
        xmlReadMemory(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()), nullptr,
                      "UTF-8", options));
    if (!document) return std::unexpected(corrupt("The property list is not well-formed XML."));
    xmlNode* root = xmlDocGetRootElement(document.get());
    if (root == nullptr || !named(root, "plist"))
        return std::unexpected(corrupt("The document is not a property list."));
    xmlNode* top = nextElement(root->children);
    // Exactly one element may sit under the root; an empty plist and a second value are both
    // refused.
    if (top == nullptr || nextElement(top->next) != nullptr)
        return std::unexpected(corrupt("A property list holds exactly one value."));
    auto value = readValue(top, 0);
    if (!value) return std::unexpected(corrupt("The property list holds an invalid value."));
    // The result holds its own copies of all text, so it outlives the document freed on return.
    return std::move(*value);
}

Data PropertyListSerialization::xmlData(const PropertyList& value) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(out, value, 0);
    out += "</plist>\n";
    return dataFromString(out);
}

}  // namespace foundation
