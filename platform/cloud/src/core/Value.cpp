/*
 * Reads typed contents out of a variant-backed value and puts any two values in one total order.
 * The accessors answer only for the alternative actually held and give nullopt otherwise.
 * Comparison first ranks the two types, and only values of equal rank have their contents
 * compared. Arrays and maps recurse through the same comparison, so nested values follow the same
 * rules as top-level ones.
 */
#include "cloud/Value.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cloud {

std::optional<bool> Value::boolValue() const {
    if (auto* v = std::get_if<bool>(&storage_)) return *v;
    return std::nullopt;
}
std::optional<std::int64_t> Value::integerValue() const {
    if (auto* v = std::get_if<std::int64_t>(&storage_)) return *v;
    return std::nullopt;
}
std::optional<double> Value::doubleValue() const {
    if (auto* v = std::get_if<double>(&storage_)) return *v;
    return std::nullopt;
}
// Accepts both numeric alternatives, whereas doubleValue gives nullopt for a stored integer.
// Integers beyond 2^53 may be rounded: 9007199254740993 comes back as 9007199254740992.
std::optional<double> Value::numberValue() const {
    if (auto* v = std::get_if<std::int64_t>(&storage_)) return static_cast<double>(*v);
    if (auto* v = std::get_if<double>(&storage_)) return *v;
    return std::nullopt;
}
std::optional<Timestamp> Value::timestampValue() const {
    if (auto* v = std::get_if<Timestamp>(&storage_)) return *v;
    return std::nullopt;
}

// The rank decides the order between values of different types, so any boolean sorts before any
// number. Integer and double share rank 2, which lets 1 and 1.0 compare equal instead of being
// ordered by type.
int Value::typeRank(Type type) {
    switch (type) {
        case Value::Type::null:
            return 0;
        case Value::Type::boolean:
            return 1;
        case Value::Type::integer:
        case Value::Type::doubleValue:
            return 2;
        case Value::Type::timestamp:
            return 3;
        case Value::Type::string:
            return 4;
        case Value::Type::bytes:
            return 5;
        case Value::Type::reference:
            return 6;
        case Value::Type::array:
            return 7;
        case Value::Type::map:
            return 8;
        case Value::Type::fieldValue:
            return 9;
    }
    return 9;
}

namespace {

std::strong_ordering compareNumbers(const Value& lhs, const Value& rhs) {
    auto li = lhs.integerValue();
    auto ri = rhs.integerValue();
    // Two integers are compared directly, with no floating-point step.
    if (li && ri) return *li <=> *ri;
    // long double holds every 64-bit integer exactly, so mixed comparisons are exact.
    auto wide = [](const Value& v, std::optional<std::int64_t> i) -> long double {
        return i ? static_cast<long double>(*i) : static_cast<long double>(*v.doubleValue());
    };
    const long double l = wide(lhs, li);
    const long double r = wide(rhs, ri);
    const bool ln = std::isnan(l);
    const bool rn = std::isnan(r);
    // The operands are swapped on purpose: with only lhs NaN this is false <=> true, which is
    // less. Two NaNs come out equal, which keeps the order total.
    if (ln || rn) return rn <=> ln;  // NaN sorts before every other number
    if (l < r) return std::strong_ordering::less;
    if (l > r) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

// Orders by unsigned byte value, without regard to locale. When one side is a prefix of the other
// the shorter sorts first, so "ab" comes before "abc".
std::strong_ordering compareBytes(const std::string_view lhs, const std::string_view rhs) {
    const int c = std::memcmp(lhs.data(), rhs.data(), std::min(lhs.size(), rhs.size()));
    if (c != 0) return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    return lhs.size() <=> rhs.size();
}

}  // namespace

std::strong_ordering Value::compare(const Value& lhs, const Value& rhs) {
    const int lr = typeRank(lhs.type());
    const int rr = typeRank(rhs.type());
    if (lr != rr) return lr <=> rr;
    // The ranks are equal here, so both sides hold the same type, or both are numbers. That is
    // what makes the unchecked dereferences below valid.
    switch (lhs.type()) {
        case Type::null:
            return std::strong_ordering::equal;
        case Type::boolean:
            return *lhs.boolValue() <=> *rhs.boolValue();
        case Type::integer:
        case Type::doubleValue:
            return compareNumbers(lhs, rhs);
        case Type::timestamp:
            return *lhs.timestampValue() <=> *rhs.timestampValue();
        case Type::string:
            return compareBytes(*lhs.stringValue(), *rhs.stringValue());
        case Type::bytes: {
            const auto& l = *lhs.bytesValue();
            const auto& r = *rhs.bytesValue();
            return compareBytes(std::string_view(reinterpret_cast<const char*>(l.data()), l.size()),
                                std::string_view(reinterpret_cast<const char*>(r.data()), r.size()));
        }
        case Type::reference:
            return compareBytes(lhs.referenceValue()->path, rhs.referenceValue()->path);
        case Type::array: {
            const auto& l = *lhs.arrayValue();
            const auto& r = *rhs.arrayValue();
            // The first differing element decides, and length counts only when the shared part is
            // equal: [1, 2] sorts before [1, 2, 0], but [2] sorts after both.
            for (std::size_t i = 0; i < std::min(l.size(), r.size()); ++i) {
                if (auto c = compare(l[i], r[i]); c != 0) return c;
            }
            return l.size() <=> r.size();
        }
        case Type::map: {
            const auto& l = *lhs.mapValue();
            const auto& r = *rhs.mapValue();
            auto li = l.begin();
            auto ri = r.begin();
            // Entries are compared pairwise, key before value, so {a: 9} sorts before {b: 1}
            // whatever the values are. Size decides only when one map runs out first.
            for (; li != l.end() && ri != r.end(); ++li, ++ri) {
                if (auto c = compareBytes(li->first, ri->first); c != 0) return c;
                if (auto c = compare(li->second, ri->second); c != 0) return c;
            }
            return l.size() <=> r.size();
        }
        case Type::fieldValue:
            return std::strong_ordering::equal;
    }
    return std::strong_ordering::equal;
}

}  // namespace cloud
