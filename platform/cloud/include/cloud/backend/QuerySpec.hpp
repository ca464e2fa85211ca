#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Value.hpp"

namespace cloud::backend {

// What a query asks of one collection: filters, ordering and a limit, evaluated the store's
// way (documents without an ordered or filtered field drop out; comparisons only match
// values of the same kind; ties break by document path).
struct QuerySpec {
    enum class Operator {
        equal,
        notEqual,
        less,
        lessOrEqual,
        greater,
        greaterOrEqual,
        in,
        notIn,
        arrayContains,
        arrayContainsAny
    };
    struct Filter {
        std::string field;
        Operator op = Operator::equal;
        Value value;
        friend bool operator==(const Filter&, const Filter&) = default;
    };
    struct Order {
        std::string field;
        bool descending = false;
        friend bool operator==(const Order&, const Order&) = default;
    };
    struct Candidate {
        std::string path;
        DocumentData data;
    };

    std::string collectionPath;
    std::vector<Filter> filters;
    std::vector<Order> orders;
    std::optional<std::int64_t> limit;

    // A document to rank without copying it.
    struct CandidateView {
        const std::string* path;
        const DocumentData* data;
    };

    bool matches(const DocumentData& data) const;
    // Filters, sorts and limits `candidates` (documents of the collection, any order).
    std::vector<Candidate> run(std::vector<Candidate> candidates) const;
    // The same on views: the indices of the answer's documents, in the answer's order.
    std::vector<std::size_t> rank(const std::vector<CandidateView>& candidates) const;

    friend bool operator==(const QuerySpec&, const QuerySpec&) = default;
};

}  // namespace cloud::backend
