#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cloud/FieldValue.hpp"
#include "cloud/Timestamp.hpp"
#include "foundation/Data.hpp"

namespace cloud {

class Value;
// A document's fields, as the store's data dictionaries.
using DocumentData = std::map<std::string, Value>;

// One value of a document field: null, boolean, 64-bit integer, double, timestamp, text, bytes,
// a reference to another document (by path), an array or a map. In writes a value may also be
// a `FieldValue` transform, which the server resolves; stored documents never hold one.
class Value {
public:
    enum class Type {
        null,
        boolean,
        integer,
        doubleValue,
        timestamp,
        string,
        bytes,
        reference,
        array,
        map,
        fieldValue
    };
    using Array = std::vector<Value>;
    using Map = std::map<std::string, Value>;
    // A document path ("users/abc"), as a reference value.
    struct Reference {
        std::string path;
        friend auto operator<=>(const Reference&, const Reference&) = default;
    };

    Value() = default;
    Value(std::nullptr_t) {}                                         // NOLINT: implicit, as literals
    Value(bool value) : storage_(value) {}                           // NOLINT
    Value(int value) : storage_(std::int64_t{value}) {}              // NOLINT
    Value(long value) : storage_(std::int64_t{value}) {}             // NOLINT
    Value(long long value) : storage_(std::int64_t{value}) {}        // NOLINT
    Value(double value) : storage_(value) {}                         // NOLINT
    Value(Timestamp value) : storage_(value) {}                      // NOLINT
    Value(std::string value) : storage_(std::move(value)) {}         // NOLINT
    Value(std::string_view value) : storage_(std::string(value)) {}  // NOLINT
    Value(const char* value) : storage_(std::string(value)) {}       // NOLINT
    Value(foundation::Data value) : storage_(std::move(value)) {}    // NOLINT
    Value(Reference value) : storage_(std::move(value)) {}           // NOLINT
    Value(Array value) : storage_(std::move(value)) {}               // NOLINT
    Value(Map value) : storage_(std::move(value)) {}                 // NOLINT
    Value(FieldValue value) : storage_(std::move(value)) {}          // NOLINT

    Type type() const { return static_cast<Type>(storage_.index()); }
    bool isNull() const { return type() == Type::null; }

    // Typed reads: nothing when the value holds another type (no conversions).
    std::optional<bool> boolValue() const;
    std::optional<std::int64_t> integerValue() const;
    std::optional<double> doubleValue() const;
    // An integer or a double, as a double.
    std::optional<double> numberValue() const;
    std::optional<Timestamp> timestampValue() const;
    const std::string* stringValue() const { return std::get_if<std::string>(&storage_); }
    const foundation::Data* bytesValue() const { return std::get_if<foundation::Data>(&storage_); }
    const Reference* referenceValue() const { return std::get_if<Reference>(&storage_); }
    const Array* arrayValue() const { return std::get_if<Array>(&storage_); }
    Array* arrayValue() { return std::get_if<Array>(&storage_); }
    const Map* mapValue() const { return std::get_if<Map>(&storage_); }
    Map* mapValue() { return std::get_if<Map>(&storage_); }
    const FieldValue* fieldValue() const { return std::get_if<FieldValue>(&storage_); }

    // Exact equality: same type and same value (1 and 1.0 differ). Queries compare with
    // `compare` instead, where numbers are equal by value.
    friend bool operator==(const Value& lhs, const Value& rhs) { return lhs.storage_ == rhs.storage_; }

    // The store's total order of values, used by queries: null < booleans < numbers (integers
    // and doubles by value, NaN first) < timestamps < texts (by UTF-8 bytes) < bytes <
    // references < arrays (element-wise) < maps (key by key).
    static std::strong_ordering compare(const Value& lhs, const Value& rhs);
    // Where values of a type stand in that order (integers and doubles share the number rank).
    static int typeRank(Type type);
    // Equal in the store's order (1 == 1.0).
    static bool equivalent(const Value& lhs, const Value& rhs) { return compare(lhs, rhs) == 0; }

private:
    std::variant<std::monostate, bool, std::int64_t, double, Timestamp, std::string, foundation::Data,
                 Reference, Array, Map, FieldValue>
        storage_;
};

}  // namespace cloud
