// JSON text → JSONValue. simdjson reads valid text fast; whatever it refuses is read again by
// nlohmann-json's SAX parser, which either accepts what simdjson cannot hold (integers beyond
// 64 bits become doubles) or gives the error with its position.
#include "foundation/JSONValue.hpp"

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

namespace foundation {
namespace {

// Receives nlohmann's SAX events and builds the tree in place. Each callback returns true to go on
// and false to stop the parse. open_ holds the path of containers from the root to the innermost
// one, and pendingKeys_ runs parallel to it.
class TreeBuilder {
public:
    using json = nlohmann::json;

    JSONValue root;
    std::optional<JSONParseError> error;

    bool null() { return place(JSONValue()); }
    bool boolean(bool value) { return place(JSONValue(value)); }
    bool number_integer(json::number_integer_t value) {
        return place(JSONValue(static_cast<long long>(value)));
    }
    bool number_unsigned(json::number_unsigned_t value) {
        return place(JSONValue(static_cast<unsigned long long>(value)));
    }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        // Returning false through fail ends the parse, so no infinity enters the tree from text.
        if (!std::isfinite(value)) return fail("Number " + text + " is out of range");
        return place(JSONValue(static_cast<double>(value)));
    }
    bool string(json::string_t& value) { return place(JSONValue(std::move(value))); }
    // JSON text never raises this event, as it belongs to nlohmann's binary formats, but the SAX
    // interface requires the method.
    bool binary(json::binary_t&) { return fail("Binary values are not JSON"); }
    bool start_object(std::size_t) { return open(JSONValue(JSONObject())); }
    bool key(json::string_t& key) {
        // The key waits here until its value arrives. A nested object has its own entry, so its
        // keys cannot overwrite the one its parent is using.
        pendingKeys_.back() = std::move(key);
        return true;
    }
    bool end_object() {
        // Members were appended without a check for repeats, so the clean-up runs once per object,
        // while open_.back() still points to it. After close that pointer would be gone.
        open_.back()->objectValue()->removeDuplicateKeys();
        return close();
    }
    bool start_array(std::size_t) { return open(JSONValue(JSONValue::Array())); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& exception) {
        // The first error is kept, since a later one would only be a result of it.
        if (!error) error = JSONParseError{cleanMessage(exception.what()), position};
        return false;
    }

private:
    static std::string cleanMessage(std::string message) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: …" → from "parse error".
        if (const auto bracket = message.find("] ");
            message.starts_with("[json.") && bracket != std::string::npos)
            message.erase(0, bracket + 2);
        return message;
    }

    bool fail(std::string message) {
        // Value and container events carry no text position, so these errors report 0.
        if (!error) error = JSONParseError{std::move(message), 0};
        return false;
    }

    // Puts `value` where the parser is; gives the stored value.
    JSONValue* insert(JSONValue value) {
        // With no open container the value is the document itself.
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        JSONValue* container = open_.back();
        if (auto* array = container->arrayValue()) {
            array->push_back(std::move(value));
            return &array->back();
        }
        // In an object, the key event has already filled the pending key, which is moved out here
        // and replaced by the next key event.
        return &container->objectValue()->appendUnchecked(std::move(pendingKeys_.back()), std::move(value));
    }

    bool place(JSONValue value) {
        insert(std::move(value));
        return true;
    }

    bool open(JSONValue container) {
        // Containers already open are counted, so exactly kMaximumDepth nested levels are accepted
        // and the next one is refused. convert applies the same bound.
        if (open_.size() >= JSONValue::kMaximumDepth) return fail("Too many nested arrays or objects");
        // The new container is the last element of its parent, which gains no members until it
        // closes, so the pointer stays valid.
        open_.push_back(insert(std::move(container)));
        // Must follow insert, which takes the parent's key from pendingKeys_.back(). If the new
        // entry were added first, the container would be stored in its parent under an empty key.
        pendingKeys_.emplace_back();
        return true;
    }

    bool close() {
        open_.pop_back();
        // Arrays have an entry too, though they never use it, so both stacks can be popped
        // together without asking which kind is closing.
        pendingKeys_.pop_back();
        return true;
    }

    std::vector<JSONValue*> open_;
    std::vector<std::string> pendingKeys_;
};

// Copies a simdjson document into a JSONValue; false when nesting is too deep.
bool convert(simdjson::dom::element element, JSONValue& out, std::size_t depth) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::ARRAY: {
            // The root container comes in at depth 0. A refusal here makes parseFast give up, and
            // the second parser then reports the nesting error.
            if (depth >= JSONValue::kMaximumDepth) return false;
            const auto array = element.get_array().value_unsafe();
            JSONValue::Array values;
            // Only a hint for the allocation: simdjson caps the size it reports for very long
            // arrays, and the vector still grows if needed.
            values.reserve(array.size());
            for (const auto child : array) {
                // The child is written straight into its slot. The reference stays valid because
                // the recursion fills the child's own storage and does not touch this vector.
                values.emplace_back();
                if (!convert(child, values.back(), depth + 1)) return false;
            }
            out = JSONValue(std::move(values));
            return true;
        }
        case Type::OBJECT: {
            if (depth >= JSONValue::kMaximumDepth) return false;
            const auto object = element.get_object().value_unsafe();
            JSONObject members;
            members.reserve(object.size());
            for (const auto field : object) {
                // The reference is good only until the next append, so the value is converted
                // completely before the loop moves on.
                JSONValue& value = members.appendUnchecked(std::string(field.key), JSONValue());
                if (!convert(field.value, value, depth + 1)) return false;
            }
            members.removeDuplicateKeys();
            out = JSONValue(std::move(members));
            return true;
        }
        case Type::INT64:
            out = JSONValue(static_cast<long long>(element.get_int64().value_unsafe()));
            return true;
        case Type::UINT64:
            out = JSONValue(static_cast<unsigned long long>(element.get_uint64().value_unsafe()));
            return true;
        case Type::DOUBLE:
            out = JSONValue(element.get_double().value_unsafe());
            return true;
        case Type::STRING:
            // Copies the characters, because the parser's string buffer is overwritten by the next
            // document on this thread.
            out = JSONValue(std::string(element.get_string().value_unsafe()));
            return true;
        case Type::BOOL:
            out = JSONValue(element.get_bool().value_unsafe());
            return true;
        case Type::NULL_VALUE:
            out = JSONValue();
            return true;
    }
    return false;
}

// Gives no reason on failure. Empty text, invalid text, numbers simdjson refuses and too deep
// nesting all come back as nullopt, which sends the caller to the slower parser.
std::optional<JSONValue> parseFast(std::string_view text) {
    // One parser per thread keeps its buffers between documents.
    thread_local simdjson::dom::parser parser;
    // Empty text is no document; the slow path reports it. (simdjson must not see a null buffer.)
    if (text.empty()) return std::nullopt;
    simdjson::dom::element document;
    // The last argument lets simdjson copy the text into a padded buffer of its own, since nothing
    // is known about the bytes behind a string_view.
    if (parser.parse(text.data(), text.size(), true).get(document) != simdjson::SUCCESS) return std::nullopt;
    JSONValue value;
    if (!convert(document, value, 0)) return std::nullopt;
    return value;
}

}  // namespace

// Valid text is normally read once. Refused text is read a second time from the start, and nothing
// from the first attempt is reused.
std::expected<JSONValue, JSONParseError> JSONValue::parse(std::string_view text) {
    if (auto value = parseFast(text)) return *std::move(value);
    TreeBuilder builder;
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                              nlohmann::json::input_format_t::json, /*strict=*/true,
                                              /*ignore_comments=*/false);
    if (!ok || builder.error) {
        // The builder's own error is preferred because it has a message and, for syntax errors, a
        // position. The general message covers a stop without a recorded error.
        if (builder.error) return std::unexpected(*builder.error);
        return std::unexpected(JSONParseError{"The text is not valid JSON", 0});
    }
    return std::move(builder.root);
}

}  // namespace foundation
