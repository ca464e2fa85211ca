/*
 * Builds the markers for field transforms, each a kind with its operands; they compute nothing
 * themselves and are resolved when a write is applied.
 */
#include "cloud/FieldValue.hpp"

#include "cloud/Value.hpp"

namespace cloud {

FieldValue::FieldValue(Kind kind, std::vector<Value> operands)
    : kind_(kind), operands_(std::move(operands)) {}
// The copy, move and destroy members are defined here, where Value is a complete type, as the
// operand vector needs.
FieldValue::FieldValue(const FieldValue&) = default;
FieldValue::FieldValue(FieldValue&&) noexcept = default;
FieldValue& FieldValue::operator=(const FieldValue&) = default;
FieldValue& FieldValue::operator=(FieldValue&&) noexcept = default;
FieldValue::~FieldValue() = default;

FieldValue FieldValue::deleteField() { return FieldValue(Kind::deleteField, {}); }
FieldValue FieldValue::serverTimestamp() { return FieldValue(Kind::serverTimestamp, {}); }
// The two overloads keep integer and double operands apart, so integer counters stay integers.
FieldValue FieldValue::increment(std::int64_t by) {
    return FieldValue(Kind::increment, {Value(static_cast<long long>(by))});
}
FieldValue FieldValue::increment(double by) { return FieldValue(Kind::increment, {Value(by)}); }
FieldValue FieldValue::arrayUnion(std::vector<Value> elements) {
    return FieldValue(Kind::arrayUnion, std::move(elements));
}
FieldValue FieldValue::arrayRemove(std::vector<Value> elements) {
    return FieldValue(Kind::arrayRemove, std::move(elements));
}

bool operator==(const FieldValue& lhs, const FieldValue& rhs) {
    // Operand order counts: unions of 1, 2 and of 2, 1 are unequal.
    return lhs.kind_ == rhs.kind_ && lhs.operands_ == rhs.operands_;
}

}  // namespace cloud
