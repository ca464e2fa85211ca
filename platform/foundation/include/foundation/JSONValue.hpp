#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace foundation {

class JSONValue;

// A JSON object that keeps its members in the order they were read or inserted. Keys are
// unique: assigning an existing key replaces its value in place. Equality ignores order.
class JSONObject {
public:
    struct Member;

    JSONObject() = default;
    JSONObject(std::initializer_list<std::pair<std::string, JSONValue>> members);

    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    const std::vector<Member>& members() const { return members_; }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const JSONValue* find(std::string_view key) const;
    JSONValue* find(std::string_view key);
    // The value for `key`, inserted as null at the end when absent.
    JSONValue& operator[](std::string_view key);
    // Sets `key` to `value`: replaced in place when present, appended otherwise.
    void assign(std::string key, JSONValue value);
    bool erase(std::string_view key);
    std::vector<std::string> keys() const;

    // Appends without looking for an existing key: for builders that know keys are unique.
    JSONValue& appendUnchecked(std::string key, JSONValue value);
    void reserve(std::size_t count) { members_.reserve(count); }
    // Drops all but the last of members with equal keys, keeping the first one's position.
    void removeDuplicateKeys();

    friend bool operator==(const JSONObject& lhs, const JSONObject& rhs);

private:
    std::vector<Member> members_;
};

// How `JSONValue::parse` and the serialisers report malformed text.
struct JSONParseError {
    std::string message;  // readable, with the position
    std::size_t byteOffset = 0;

    friend bool operator==(const JSONParseError&, const JSONParseError&) = default;
};

// Options of the JSON writer, as the platform names them.
struct JSONWritingOptions {
    bool prettyPrinted = false;           // two-space indentation, "key" : value
    bool sortedKeys = false;              // keys of every object in byte order of their UTF-8
    bool withoutEscapingSlashes = false;  // "/" written as is instead of "\/"

    friend bool operator==(const JSONWritingOptions&, const JSONWritingOptions&) = default;
};

// A dynamic JSON tree: null, boolean, number, string, array or object. Integers and
// floating-point numbers are kept apart, so 1 and 1.0 read back as written.
class JSONValue {
public:
    enum class Type { null, boolean, integer, unsignedInteger, floatingPoint, string, array, object };
    using Array = std::vector<JSONValue>;
    using Object = JSONObject;

    // The deepest nesting of arrays and objects the parser accepts.
    static constexpr std::size_t kMaximumDepth = 512;

    JSONValue() = default;
    JSONValue(std::nullptr_t) {}                                         // NOLINT: implicit, as JSON literals
    JSONValue(bool value) : storage_(value) {}                           // NOLINT
    JSONValue(int value) : storage_(std::int64_t{value}) {}              // NOLINT
    JSONValue(long value) : storage_(std::int64_t{value}) {}             // NOLINT
    JSONValue(long long value) : storage_(std::int64_t{value}) {}        // NOLINT
    JSONValue(unsigned value) : storage_(std::int64_t{value}) {}         // NOLINT
    JSONValue(unsigned long value) { setUnsigned(value); }               // NOLINT
    JSONValue(unsigned long long value) { setUnsigned(value); }          // NOLINT
    JSONValue(double value) : storage_(value) {}                         // NOLINT
    JSONValue(std::string value) : storage_(std::move(value)) {}         // NOLINT
    JSONValue(std::string_view value) : storage_(std::string(value)) {}  // NOLINT
    JSONValue(const char* value) : storage_(std::string(value)) {}       // NOLINT
    JSONValue(Array value) : storage_(std::move(value)) {}               // NOLINT
    JSONValue(Object value) : storage_(std::move(value)) {}              // NOLINT

    // Parses one JSON text (any value at the top, white space around it allowed). Strings must
    // be valid UTF-8; nesting deeper than `kMaximumDepth` is refused.
    static std::expected<JSONValue, JSONParseError> parse(std::string_view text);

    // Compact or pretty text. Numbers that are not finite cannot be written: nothing then.
    std::optional<std::string> serialized(JSONWritingOptions options = {}) const;

    Type type() const { return static_cast<Type>(storage_.index()); }
    bool isNull() const { return type() == Type::null; }
    bool isBool() const { return type() == Type::boolean; }
    bool isNumber() const;
    bool isIntegral() const { return type() == Type::integer || type() == Type::unsignedInteger; }
    bool isString() const { return type() == Type::string; }
    bool isArray() const { return type() == Type::array; }
    bool isObject() const { return type() == Type::object; }

    std::optional<bool> boolValue() const;
    // Integers, and floating-point numbers with no fraction that fit.
    std::optional<std::int64_t> int64Value() const;
    std::optional<std::uint64_t> uint64Value() const;
    // Any number, converted.
    std::optional<double> doubleValue() const;
    const std::string* stringValue() const { return std::get_if<std::string>(&storage_); }
    const Array* arrayValue() const { return std::get_if<Array>(&storage_); }
    Array* arrayValue() { return std::get_if<Array>(&storage_); }
    const Object* objectValue() const { return std::get_if<Object>(&storage_); }
    Object* objectValue() { return std::get_if<Object>(&storage_); }

    // Lookups that never fail: a missing member or index, or the wrong type, gives null.
    const JSONValue& operator[](std::string_view key) const;
    const JSONValue& operator[](std::size_t index) const;

    // The name of the JSON type, as decoding errors say it ("number", "string", "null" …).
    std::string_view typeDescription() const;

    friend bool operator==(const JSONValue& lhs, const JSONValue& rhs);

private:
    void setUnsigned(unsigned long long value) {
        if (value <= static_cast<unsigned long long>(INT64_MAX))
            storage_ = static_cast<std::int64_t>(value);
        else
            storage_ = static_cast<std::uint64_t>(value);
    }

    // Index order matches `Type`.
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>
        storage_;
};

struct JSONObject::Member {
    std::string key;
    JSONValue value;

    friend bool operator==(const Member&, const Member&) = default;
};

inline JSONObject::JSONObject(std::initializer_list<std::pair<std::string, JSONValue>> members) {
    for (const auto& [key, value] : members) assign(key, value);
}

}  // namespace foundation
