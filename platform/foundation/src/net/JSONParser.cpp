// JSON text → JSONValue, over nlohmann-json's SAX parser so that no intermediate tree is built.
#include "foundation/JSONValue.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

namespace foundation {
namespace {

class TreeBuilder {
public:
    using json = nlohmann::json;

    JSONValue root;
    std::optional<JSONParseError> error;

    bool null() { return place(JSONValue()); }
    bool boolean(bool value) { return place(JSONValue(value)); }
    bool number_integer(json::number_integer_t value) { return place(JSONValue(static_cast<long long>(value))); }
    bool number_unsigned(json::number_unsigned_t value) {
        return place(JSONValue(static_cast<unsigned long long>(value)));
    }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        if (!std::isfinite(value)) return fail("Number " + text + " is out of range");
        return place(JSONValue(static_cast<double>(value)));
    }
    bool string(json::string_t& value) { return place(JSONValue(std::move(value))); }
    bool binary(json::binary_t&) { return fail("Binary values are not JSON"); }
    bool start_object(std::size_t) { return open(JSONValue(JSONObject())); }
    bool key(json::string_t& key) {
        pendingKeys_.back() = std::move(key);
        return true;
    }
    bool end_object() {
        open_.back()->objectValue()->removeDuplicateKeys();
        return close();
    }
    bool start_array(std::size_t) { return open(JSONValue(JSONValue::Array())); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& exception) {
        if (!error) error = JSONParseError{cleanMessage(exception.what()), position};
        return false;
    }

private:
    static std::string cleanMessage(std::string message) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: …" → from "parse error".
        if (const auto bracket = message.find("] "); message.starts_with("[json.") && bracket != std::string::npos)
            message.erase(0, bracket + 2);
        return message;
    }

    bool fail(std::string message) {
        if (!error) error = JSONParseError{std::move(message), 0};
        return false;
    }

    // Puts `value` where the parser is; gives the stored value.
    JSONValue* insert(JSONValue value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        JSONValue* container = open_.back();
        if (auto* array = container->arrayValue()) {
            array->push_back(std::move(value));
            return &array->back();
        }
        return &container->objectValue()->appendUnchecked(std::move(pendingKeys_.back()), std::move(value));
    }

    bool place(JSONValue value) {
        insert(std::move(value));
        return true;
    }

    bool open(JSONValue container) {
        if (open_.size() >= JSONValue::kMaximumDepth) return fail("Too many nested arrays or objects");
        // The new container is the last element of its parent, which gains no members until it
        // closes, so the pointer stays valid.
        open_.push_back(insert(std::move(container)));
        pendingKeys_.emplace_back();
        return true;
    }

    bool close() {
        open_.pop_back();
        pendingKeys_.pop_back();
        return true;
    }

    std::vector<JSONValue*> open_;
    std::vector<std::string> pendingKeys_;
};

}  // namespace

std::expected<JSONValue, JSONParseError> JSONValue::parse(std::string_view text) {
    TreeBuilder builder;
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                              nlohmann::json::input_format_t::json, /*strict=*/true,
                                              /*ignore_comments=*/false);
    if (!ok || builder.error) {
        if (builder.error) return std::unexpected(*builder.error);
        return std::unexpected(JSONParseError{"The text is not valid JSON", 0});
    }
    return std::move(builder.root);
}

}  // namespace foundation
