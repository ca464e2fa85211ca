/*
 * Pairs a comparison operator with its right-hand value and leaves the field name to
 * Query::whereField. Each free function fixes one QuerySpec operator and moves its operand in;
 * those taking a vector wrap it in a single Value first.
 */
#pragma once

#include <vector>

#include "cloud/Value.hpp"
#include "cloud/backend/QuerySpec.hpp"

namespace cloud {

// The right-hand side of a `whereField` clause: `query.whereField("authUID", isEqualTo(uid))`.
struct QueryFilter {
    backend::QuerySpec::Operator op;
    Value value;
};

inline QueryFilter isEqualTo(Value value) { return {backend::QuerySpec::Operator::equal, std::move(value)}; }
inline QueryFilter isNotEqualTo(Value value) {
    return {backend::QuerySpec::Operator::notEqual, std::move(value)};
}
inline QueryFilter isLessThan(Value value) { return {backend::QuerySpec::Operator::less, std::move(value)}; }
inline QueryFilter isLessThanOrEqualTo(Value value) {
    return {backend::QuerySpec::Operator::lessOrEqual, std::move(value)};
}
inline QueryFilter isGreaterThan(Value value) {
    return {backend::QuerySpec::Operator::greater, std::move(value)};
}
inline QueryFilter isGreaterThanOrEqualTo(Value value) {
    return {backend::QuerySpec::Operator::greaterOrEqual, std::move(value)};
}
// The whole list becomes one operand: in({a, b}) gives one filter with two candidates, not two
// filters. An empty list is not refused here.
inline QueryFilter in(std::vector<Value> values) {
    return {backend::QuerySpec::Operator::in, Value(std::move(values))};
}
inline QueryFilter notIn(std::vector<Value> values) {
    return {backend::QuerySpec::Operator::notIn, Value(std::move(values))};
}
// Takes the single element to look for, while arrayContainsAny takes a list of candidates.
inline QueryFilter arrayContains(Value value) {
    return {backend::QuerySpec::Operator::arrayContains, std::move(value)};
}
inline QueryFilter arrayContainsAny(std::vector<Value> values) {
    return {backend::QuerySpec::Operator::arrayContainsAny, Value(std::move(values))};
}

}  // namespace cloud
