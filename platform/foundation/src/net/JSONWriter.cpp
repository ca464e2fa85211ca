#include "JSONWriter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace foundation::detail {
namespace {

void newline(std::string& out, std::size_t depth) {
    out.push_back('\n');
    out.append(depth * 2, ' ');
}

bool writeNumber(double value, std::string& out) {
    if (!std::isfinite(value)) return false;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    return true;
}

bool write(const JSONValue& value, const JSONWritingOptions& options, std::size_t depth, std::string& out) {
    switch (value.type()) {
        case JSONValue::Type::null:
            out += "null";
            return true;
        case JSONValue::Type::boolean:
            out += *value.boolValue() ? "true" : "false";
            return true;
        case JSONValue::Type::integer:
            out += std::to_string(*value.int64Value());
            return true;
        case JSONValue::Type::unsignedInteger:
            out += std::to_string(*value.uint64Value());
            return true;
        case JSONValue::Type::floatingPoint:
            return writeNumber(*value.doubleValue(), out);
        case JSONValue::Type::string:
            writeJSONString(*value.stringValue(), !options.withoutEscapingSlashes, out);
            return true;
        case JSONValue::Type::array: {
            const auto& array = *value.arrayValue();
            out.push_back('[');
            for (std::size_t i = 0; i < array.size(); ++i) {
                if (i > 0) out.push_back(',');
                if (options.prettyPrinted) newline(out, depth + 1);
                if (!write(array[i], options, depth + 1, out)) return false;
            }
            if (options.prettyPrinted && !array.empty()) newline(out, depth);
            out.push_back(']');
            return true;
        }
        case JSONValue::Type::object: {
            const auto& object = *value.objectValue();
            std::vector<const JSONObject::Member*> members;
            members.reserve(object.size());
            for (const auto& member : object) members.push_back(&member);
            if (options.sortedKeys)
                std::sort(members.begin(), members.end(),
                          [](const auto* lhs, const auto* rhs) { return lhs->key < rhs->key; });
            out.push_back('{');
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (i > 0) out.push_back(',');
                if (options.prettyPrinted) newline(out, depth + 1);
                writeJSONString(members[i]->key, !options.withoutEscapingSlashes, out);
                out += options.prettyPrinted ? " : " : ":";
                if (!write(members[i]->value, options, depth + 1, out)) return false;
            }
            if (options.prettyPrinted && !members.empty()) newline(out, depth);
            out.push_back('}');
            return true;
        }
    }
    return false;
}

}  // namespace

void writeJSONString(std::string_view text, bool escapeSlashes, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool needsEscape = c < 0x20 || c == '"' || c == '\\' || (c == '/' && escapeSlashes);
        if (!needsEscape) continue;
        // Runs of characters that need nothing go out in one piece.
        out.append(text.data() + plainStart, i - plainStart);
        plainStart = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '/':
                out += "\\/";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0x0F]);
        }
    }
    out.append(text.data() + plainStart, text.size() - plainStart);
    out.push_back('"');
}

bool writeJSON(const JSONValue& value, const JSONWritingOptions& options, std::string& out) {
    return write(value, options, 0, out);
}

}  // namespace foundation::detail
