/*
 * Implements the JSON tree in memory. An object is a vector of members in insertion order,
 * searched linearly, and a value keeps its one current kind in a variant. The parsers append
 * members unchecked and remove repeats afterwards, while the other ways to add a member look for
 * the key first. Reading through the const subscripts never fails: whatever is absent yields a
 * shared null.
 */
#include "foundation/JSONValue.hpp"

#include "JSONWriter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace foundation {

// MARK: - JSONObject

const JSONValue* JSONObject::find(std::string_view key) const {
    for (const auto& member : members_)
        if (member.key == key) return &member.value;
    return nullptr;
}

JSONValue* JSONObject::find(std::string_view key) {
    for (auto& member : members_)
        if (member.key == key) return &member.value;
    return nullptr;
}

// Unlike the const subscript of JSONValue, this inserts a null member when the key is missing. The
// reference lasts until the member vector next changes its layout, for example through another
// insertion.
JSONValue& JSONObject::operator[](std::string_view key) {
    if (auto* value = find(key)) return *value;
    members_.push_back(Member{std::string(key), JSONValue()});
    return members_.back().value;
}

// Replacing a value keeps the member's place in the order; only a new key goes to the end.
void JSONObject::assign(std::string key, JSONValue value) {
    if (auto* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    members_.push_back(Member{std::move(key), std::move(value)});
}

bool JSONObject::erase(std::string_view key) {
    const auto it =
        std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.key == key; });
    if (it == members_.end()) return false;
    // Later members move down by one, so order is kept but pointers from find to them no longer
    // fit.
    members_.erase(it);
    return true;
}

std::vector<std::string> JSONObject::keys() const {
    std::vector<std::string> result;
    result.reserve(members_.size());
    for (const auto& member : members_) result.push_back(member.key);
    return result;
}

// Skips the search for an existing key, which keeps building a large object linear. The caller
// must run removeDuplicateKeys once all members are in, as find and the comparison count on unique
// keys.
JSONValue& JSONObject::appendUnchecked(std::string key, JSONValue value) {
    members_.push_back(Member{std::move(key), std::move(value)});
    return members_.back().value;
}

// A repeated key keeps the place of its first occurrence and the value of its last: a=1, b=2, a=3
// becomes a=3, b=2.
void JSONObject::removeDuplicateKeys() {
    if (members_.size() < 2) return;
    if (members_.size() <= 16) {
        // Small objects (nearly all of them): compare pairwise, no allocation.
        bool duplicates = false;
        for (std::size_t i = 1; i < members_.size() && !duplicates; ++i)
            for (std::size_t k = 0; k < i; ++k)
                if (members_[k].key == members_[i].key) {
                    duplicates = true;
                    break;
                }
        if (!duplicates) return;
    }
    // The views point at the keys inside members_, so this map may be used only until the members
    // are moved below.
    std::unordered_map<std::string_view, std::size_t> firstIndex;
    firstIndex.reserve(members_.size());
    bool duplicates = false;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const auto [it, inserted] = firstIndex.emplace(members_[i].key, i);
        if (!inserted) duplicates = true;
    }
    if (!duplicates) return;
    // Reserved to the number of distinct keys, so the vector does not reallocate while it is
    // filled.
    std::vector<Member> unique;
    unique.reserve(firstIndex.size());
    // Owns its keys, unlike firstIndex, because the strings in members_ are moved away during this
    // loop.
    std::unordered_map<std::string, std::size_t> position;
    for (auto& member : members_) {
        const auto found = position.find(member.key);
        if (found == position.end()) {
            // Runs before the move in the next statement, while member.key still has its text and
            // unique.size() is the index the member will get.
            position.emplace(member.key, unique.size());
            unique.push_back(std::move(member));
        } else {
            unique[found->second].value = std::move(member.value);
        }
    }
    members_ = std::move(unique);
}

// Order does not matter: equal sizes plus every left member found on the right is enough, given
// unique keys. Each member costs a linear search, so the time grows with the square of the size.
bool operator==(const JSONObject& lhs, const JSONObject& rhs) {
    if (lhs.size() != rhs.size()) return false;
    for (const auto& member : lhs.members_) {
        const auto* other = rhs.find(member.key);
        if (!other || !(*other == member.value)) return false;
    }
    return true;
}

// MARK: - JSONValue

bool JSONValue::isNumber() const {
    const auto t = type();
    return t == Type::integer || t == Type::unsignedInteger || t == Type::floatingPoint;
}

std::optional<bool> JSONValue::boolValue() const {
    if (const auto* value = std::get_if<bool>(&storage_)) return *value;
    return std::nullopt;
}

// Gives a value only when it fits exactly: 5.0 becomes 5, while 5.5 and 1e19 give nothing.
std::optional<std::int64_t> JSONValue::int64Value() const {
    switch (type()) {
        case Type::integer:
            return std::get<std::int64_t>(storage_);
        case Type::floatingPoint: {
            const double value = std::get<double>(storage_);
            // 2^63 is exactly representable; anything at or above it does not fit.
            if (std::isfinite(value) && std::trunc(value) == value && value >= -9223372036854775808.0 &&
                value < 9223372036854775808.0)
                return static_cast<std::int64_t>(value);
            return std::nullopt;
        }
        // unsignedInteger ends up here too, which relies on that kind being used only for values
        // above INT64_MAX.
        default:
            return std::nullopt;
    }
}

std::optional<std::uint64_t> JSONValue::uint64Value() const {
    switch (type()) {
        case Type::integer: {
            const auto value = std::get<std::int64_t>(storage_);
            if (value < 0) return std::nullopt;
            return static_cast<std::uint64_t>(value);
        }
        case Type::unsignedInteger:
            return std::get<std::uint64_t>(storage_);
        case Type::floatingPoint: {
            const double value = std::get<double>(storage_);
            // The upper bound is 2^64, which a double holds exactly, so the comparison is strict.
            // Casting a value outside the range would be undefined behaviour.
            if (std::isfinite(value) && std::trunc(value) == value && value >= 0 &&
                value < 18446744073709551616.0)
                return static_cast<std::uint64_t>(value);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// Always answers for a number, but integers beyond 2^53 may be rounded: 9007199254740993 comes
// back as 9007199254740992.
std::optional<double> JSONValue::doubleValue() const {
    switch (type()) {
        case Type::integer:
            return static_cast<double>(std::get<std::int64_t>(storage_));
        case Type::unsignedInteger:
            return static_cast<double>(std::get<std::uint64_t>(storage_));
        case Type::floatingPoint:
            return std::get<double>(storage_);
        default:
            return std::nullopt;
    }
}

namespace {
const JSONValue& nullValue() {
    // One constant for the whole program, so the subscripts can return a reference that never
    // dangles.
    static const JSONValue value;
    return value;
}
}  // namespace

// Lookups can be chained, since a missing key or a value that is no object gives null, which can
// be subscripted again. A member that is explicitly null looks the same as a missing one; use find
// to tell them apart.
const JSONValue& JSONValue::operator[](std::string_view key) const {
    if (const auto* object = objectValue())
        if (const auto* value = object->find(key)) return *value;
    return nullValue();
}

const JSONValue& JSONValue::operator[](std::size_t index) const {
    if (const auto* array = arrayValue())
        if (index < array->size()) return (*array)[index];
    return nullValue();
}

std::string_view JSONValue::typeDescription() const {
    switch (type()) {
        case Type::null:
            return "null";
        case Type::boolean:
            return "bool";
        case Type::integer:
        case Type::unsignedInteger:
        case Type::floatingPoint:
            return "number";
        case Type::string:
            return "string";
        case Type::array:
            return "array";
        case Type::object:
            return "object";
    }
    return "value";
}

bool operator==(const JSONValue& lhs, const JSONValue& rhs) {
    // Numbers compare by value across their representations (1 == 1.0).
    if (lhs.isNumber() && rhs.isNumber()) {
        if (lhs.isIntegral() && rhs.isIntegral()) {
            if (lhs.type() == rhs.type()) return lhs.storage_ == rhs.storage_;
            return false;  // one negative-or-small, one above INT64_MAX
        }
        // At least one side is floating point here, so both are compared as doubles, with the
        // rounding of doubleValue for large integers.
        return lhs.doubleValue() == rhs.doubleValue();
    }
    // Different kinds hold different variant alternatives and are unequal, so true does not equal
    // 1.
    return lhs.storage_ == rhs.storage_;
}

std::optional<std::string> JSONValue::serialized(JSONWritingOptions options) const {
    std::string out;
    // A failed write may leave partial text in out, which is dropped here.
    if (!detail::writeJSON(*this, options, out)) return std::nullopt;
    return out;
}

}  // namespace foundation
