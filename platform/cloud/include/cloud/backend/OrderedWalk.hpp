#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/Value.hpp"
#include "cloud/backend/QuerySpec.hpp"

namespace cloud::backend {

// A byte string whose order follows the store's order of values without being finer than it:
// a value before another never gets a greater key, and equal values get equal keys. Kept
// short (long texts are cut), so documents with equal keys are ranked by the full comparison.
std::string orderKey(const Value& value);

// How a query can be answered by walking one field's keys in order instead of reading the
// whole collection: the field, the direction, the part of the key range that can hold matches,
// and whether the walk may stop once the limit is reached (it is ordered by that field).
struct WalkPlan {
    std::string field;
    bool descending = false;
    std::optional<std::string> lower;  // inclusive
    std::optional<std::string> upper;
    bool upperInclusive = true;
    bool stopsAtLimit = false;

    bool inRange(std::string_view key) const;
};

// The walk for a query: its first ordering, else its first equality filter; none when the
// query has neither (it reads the collection).
std::optional<WalkPlan> planWalk(const QuerySpec& query);

// Gathers a query's answer from documents handed over in walk order and ranks it exactly.
class WalkCollector {
public:
    struct Entry {
        std::string path;
        std::shared_ptr<const DocumentData> data;
    };

    WalkCollector(const QuerySpec& query, const WalkPlan& plan) : query_(query), plan_(plan) {}

    // Whether a document with this key can still belong to the answer; false ends the walk.
    bool wants(std::string_view key) const;
    // Offers the next document of the walk (its key went to `wants` first).
    void offer(std::string_view key, std::string path, std::shared_ptr<const DocumentData> data);
    // The answer, in the query's order and within its limit.
    std::vector<Entry> finish();

private:
    const QuerySpec& query_;
    const WalkPlan& plan_;
    std::vector<Entry> kept_;
    std::string lastKeptKey_;
};

}  // namespace cloud::backend
