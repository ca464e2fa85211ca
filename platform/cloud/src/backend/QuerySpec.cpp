/*
 * Decides which documents a query selects and in what order. matches tests one document against
 * the filters and requires the ordered fields to be present; rank applies matches to a list of
 * views, sorts what is left and cuts it to the limit. rank works through pointers and answers with
 * indexes, so documents are not copied while sorting. run wraps it for callers that hold the
 * candidates by value and moves the chosen ones out.
 */
#include "cloud/backend/QuerySpec.hpp"

#include <algorithm>

#include "cloud/backend/Write.hpp"

namespace cloud::backend {

namespace {

// Comparisons only match values of the same kind (a number filter never matches a text).
bool sameKind(const Value& lhs, const Value& rhs) {
    // Doubles are counted as integers here, so a filter on 5 can be compared with a field of 5.5.
    auto kind = [](const Value& v) {
        auto t = v.type();
        return t == Value::Type::doubleValue ? Value::Type::integer : t;
    };
    return kind(lhs) == kind(rhs);
}

bool contains(const Value::Array& array, const Value& value) {
    return std::ranges::any_of(array, [&](const Value& v) { return Value::equivalent(v, value); });
}

// Tests one filter against the value found at its field path. A null pointer means the document
// lacks the field, and then no operator matches, not even notEqual or notIn.
bool test(const QuerySpec::Filter& filter, const Value* field) {
    using Op = QuerySpec::Operator;
    if (field == nullptr) return false;
    const Value& v = *field;
    switch (filter.op) {
        case Op::equal:
            return Value::equivalent(v, filter.value);
        case Op::notEqual:
            // A field that holds null is excluded too: "not equal to 3" does not select it.
            return !v.isNull() && !Value::equivalent(v, filter.value);
        case Op::less:
            return sameKind(v, filter.value) && Value::compare(v, filter.value) < 0;
        case Op::lessOrEqual:
            return sameKind(v, filter.value) && Value::compare(v, filter.value) <= 0;
        case Op::greater:
            return sameKind(v, filter.value) && Value::compare(v, filter.value) > 0;
        case Op::greaterOrEqual:
            return sameKind(v, filter.value) && Value::compare(v, filter.value) >= 0;
        case Op::in:
            // The filter value is the list and the field is looked up in it; a filter value that
            // is not an array matches nothing. arrayContains below works the other way round, with
            // the list in the field.
            return filter.value.arrayValue() != nullptr && contains(*filter.value.arrayValue(), v);
        case Op::notIn:
            return !v.isNull() && filter.value.arrayValue() != nullptr &&
                   !contains(*filter.value.arrayValue(), v);
        case Op::arrayContains:
            return v.arrayValue() != nullptr && contains(*v.arrayValue(), filter.value);
        case Op::arrayContainsAny:
            if (v.arrayValue() == nullptr || filter.value.arrayValue() == nullptr) return false;
            // One shared element is enough: a field [1, 2] matches the wanted list [2, 9].
            return std::ranges::any_of(*filter.value.arrayValue(), [&](const Value& wanted) {
                return contains(*v.arrayValue(), wanted);
            });
    }
    return false;
}

}  // namespace

// Filters are joined by AND, so the first failing one settles the answer.
bool QuerySpec::matches(const DocumentData& data) const {
    for (const auto& filter : filters) {
        if (!test(filter, valueAtFieldPath(data, filter.field))) return false;
    }
    // rank dereferences the value of each ordered field, so a document without one of them must be
    // dropped here.
    for (const auto& order : orders) {
        if (valueAtFieldPath(data, order.field) == nullptr) return false;
    }
    return true;
}

// Returns indexes into candidates, best first. The views are only read, and the paths and data
// they point to must stay alive during the call.
std::vector<std::size_t> QuerySpec::rank(const std::vector<CandidateView>& candidates) const {
    struct Keyed {
        std::size_t index;
        std::vector<const Value*> keys;  // the ordered fields, looked up once
    };
    std::vector<Keyed> kept;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!matches(*candidates[i].data)) continue;
        Keyed keyed{i, {}};
        keyed.keys.reserve(orders.size());
        for (const auto& order : orders)
            keyed.keys.push_back(valueAtFieldPath(*candidates[i].data, order.field));
        kept.push_back(std::move(keyed));
    }
    // Without any ordering the result is sorted by path, ascending.
    const bool lastDescending = !orders.empty() && orders.back().descending;
    auto before = [&](const Keyed& a, const Keyed& b) {
        for (std::size_t k = 0; k < orders.size(); ++k) {
            const auto c = Value::compare(*a.keys[k], *b.keys[k]);
            // The first ordering that tells the two apart decides; later ones are looked at only
            // on a tie.
            if (c != 0) return orders[k].descending ? c > 0 : c < 0;
        }
        // Ties go by document path, in the direction of the last ordering.
        const auto& pa = *candidates[a.index].path;
        const auto& pb = *candidates[b.index].path;
        return lastDescending ? pa > pb : pa < pb;
    };
    std::size_t count = kept.size();
    // A limit of zero or less selects nothing. With 10 matches, a limit of 3 takes the partial
    // sort and 20 sorts all 10.
    if (limit) count = *limit <= 0 ? 0 : std::min(count, static_cast<std::size_t>(*limit));
    if (count < kept.size()) {
        // Only the first `limit` need sorting.
        std::partial_sort(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(count), kept.end(),
                          before);
        kept.resize(count);
    } else {
        std::sort(kept.begin(), kept.end(), before);
    }
    std::vector<std::size_t> order;
    order.reserve(kept.size());
    for (const auto& keyed : kept) order.push_back(keyed.index);
    return order;
}

std::vector<QuerySpec::Candidate> QuerySpec::run(std::vector<Candidate> candidates) const {
    std::vector<CandidateView> views;
    views.reserve(candidates.size());
    // The views point into candidates, so nothing may be moved out until rank has returned.
    for (const auto& candidate : candidates) views.push_back({&candidate.path, &candidate.data});
    std::vector<Candidate> result;
    // Each index occurs at most once in the ranking, so no candidate is moved from twice.
    for (auto index : rank(views)) result.push_back(std::move(candidates[index]));
    return result;
}

}  // namespace cloud::backend
