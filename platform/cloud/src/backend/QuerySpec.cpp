#include "cloud/backend/QuerySpec.hpp"

#include <algorithm>

#include "cloud/backend/Write.hpp"

namespace cloud::backend {

namespace {

// Comparisons only match values of the same kind (a number filter never matches a text).
bool sameKind(const Value& lhs, const Value& rhs) {
    auto kind = [](const Value& v) {
        auto t = v.type();
        return t == Value::Type::doubleValue ? Value::Type::integer : t;
    };
    return kind(lhs) == kind(rhs);
}

bool contains(const Value::Array& array, const Value& value) {
    return std::ranges::any_of(array, [&](const Value& v) { return Value::equivalent(v, value); });
}

bool test(const QuerySpec::Filter& filter, const Value* field) {
    using Op = QuerySpec::Operator;
    if (field == nullptr) return false;
    const Value& v = *field;
    switch (filter.op) {
        case Op::equal: return Value::equivalent(v, filter.value);
        case Op::notEqual: return !v.isNull() && !Value::equivalent(v, filter.value);
        case Op::less: return sameKind(v, filter.value) && Value::compare(v, filter.value) < 0;
        case Op::lessOrEqual: return sameKind(v, filter.value) && Value::compare(v, filter.value) <= 0;
        case Op::greater: return sameKind(v, filter.value) && Value::compare(v, filter.value) > 0;
        case Op::greaterOrEqual: return sameKind(v, filter.value) && Value::compare(v, filter.value) >= 0;
        case Op::in: return filter.value.arrayValue() != nullptr && contains(*filter.value.arrayValue(), v);
        case Op::notIn:
            return !v.isNull() && filter.value.arrayValue() != nullptr && !contains(*filter.value.arrayValue(), v);
        case Op::arrayContains: return v.arrayValue() != nullptr && contains(*v.arrayValue(), filter.value);
        case Op::arrayContainsAny:
            if (v.arrayValue() == nullptr || filter.value.arrayValue() == nullptr) return false;
            return std::ranges::any_of(*filter.value.arrayValue(),
                                       [&](const Value& wanted) { return contains(*v.arrayValue(), wanted); });
    }
    return false;
}

}  // namespace

bool QuerySpec::matches(const DocumentData& data) const {
    for (const auto& filter : filters) {
        if (!test(filter, valueAtFieldPath(data, filter.field))) return false;
    }
    for (const auto& order : orders) {
        if (valueAtFieldPath(data, order.field) == nullptr) return false;
    }
    return true;
}

std::vector<QuerySpec::Candidate> QuerySpec::run(std::vector<Candidate> candidates) const {
    std::erase_if(candidates, [&](const Candidate& c) { return !matches(c.data); });
    const bool lastDescending = !orders.empty() && orders.back().descending;
    std::ranges::sort(candidates, [&](const Candidate& a, const Candidate& b) {
        for (const auto& order : orders) {
            const auto c = Value::compare(*valueAtFieldPath(a.data, order.field), *valueAtFieldPath(b.data, order.field));
            if (c != 0) return order.descending ? c > 0 : c < 0;
        }
        // Ties go by document path, in the direction of the last ordering.
        return lastDescending ? a.path > b.path : a.path < b.path;
    });
    if (limit && *limit >= 0 && candidates.size() > static_cast<std::size_t>(*limit)) {
        candidates.resize(static_cast<std::size_t>(*limit));
    }
    return candidates;
}

}  // namespace cloud::backend
