/*
 * Encodes lists of writes as JSON and works out what a document becomes when one write is applied
 * to it. applyWrite picks the rule for a delete, set or update, and Resolver replaces field
 * transforms such as increments by the values to store. lookup and assign read and change fields
 * by path in a working copy, so the caller's document is untouched and an error part way leaves
 * nothing half done. Errors come back as values; an empty optional inside a success means there is
 * no document afterwards.
 */
#include "cloud/backend/Write.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "ValueJson.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/DocumentPath.hpp"

namespace cloud::backend {

using nlohmann::json;

std::string encodeWrites(const std::vector<Write>& writes) {
    json list = json::array();
    for (const auto& write : writes) {
        json node = {{"kind", static_cast<int>(write.kind)},
                     {"path", write.path},
                     {"data", documentToJson(write.data)},
                     {"merge", write.merge}};
        // The key is written just when the list is set, so decodeWrites can tell a missing list
        // from an empty one. applyWrite treats them differently: an empty list still selects the
        // field-by-field merge, which then changes no field.
        if (write.mergeFields) node["mergeFields"] = *write.mergeFields;
        list.push_back(std::move(node));
    }
    return list.dump();
}

// Decodes all writes or none: one malformed entry makes the whole result empty, so a caller cannot
// apply part of a batch by mistake.
std::optional<std::vector<Write>> decodeWrites(std::string_view text) {
    auto list = json::parse(text, nullptr, false);
    // Text that does not parse gives a discarded node, which is no array either, so this one check
    // covers both cases.
    if (!list.is_array()) return std::nullopt;
    std::vector<Write> writes;
    for (const auto& node : list) {
        if (!node.is_object() || !node.contains("kind") || !node["kind"].is_number_integer() ||
            !node.contains("path") || !node["path"].is_string() || !node.contains("data")) {
            return std::nullopt;
        }
        Write write;
        const int kind = node["kind"].get<int>();
        // The range check comes before the cast, so the switch in applyWrite gets one of the three
        // kinds that encodeWrites can write.
        if (kind < 0 || kind > 2) return std::nullopt;
        write.kind = static_cast<Write::Kind>(kind);
        write.path = node["path"].get<std::string>();
        auto data = documentFromJson(node["data"]);
        if (!data) return std::nullopt;
        write.data = std::move(*data);
        // A missing merge flag reads as false, which makes a set replace the document.
        write.merge = node.value("merge", false);
        if (node.contains("mergeFields")) {
            if (!node["mergeFields"].is_array()) return std::nullopt;
            std::vector<std::string> fields;
            for (const auto& field : node["mergeFields"]) {
                if (!field.is_string()) return std::nullopt;
                fields.push_back(field.get<std::string>());
            }
            write.mergeFields = std::move(fields);
        }
        writes.push_back(std::move(write));
    }
    return writes;
}

namespace {

foundation::Error invalid(std::string message) {
    return makeFirestoreError(FirestoreErrorCode::invalidArgument, std::move(message));
}

Value increment(const Value* current, const Value& operand) {
    if (current != nullptr) {
        auto ci = current->integerValue();
        auto oi = operand.integerValue();
        if (ci && oi) {
            std::int64_t sum = 0;
            // An overflow can happen just when both numbers have the same sign, so the operand's
            // sign tells which limit was passed: the largest integer plus 1 stays the largest.
            if (__builtin_add_overflow(*ci, *oi, &sum)) {
                // Saturate instead of wrapping round to a number of the other sign.
                sum = *oi > 0 ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
            }
            return Value(static_cast<long long>(sum));
        }
        if (auto cn = current->numberValue()) return Value(*cn + *operand.numberValue());
    }
    return operand;
}

// Starts from the stored array, or from an empty one if there is none or the field holds something
// else. Each element is compared with the result so far, so [1,2] with [2,3,3] gives [1,2,3].
// Duplicates already stored are kept.
Value arrayUnion(const Value* current, const std::vector<Value>& elements) {
    Value::Array result;
    if (current != nullptr && current->arrayValue() != nullptr) result = *current->arrayValue();
    for (const auto& element : elements) {
        const bool present =
            std::ranges::any_of(result, [&](const Value& v) { return Value::equivalent(v, element); });
        if (!present) result.push_back(element);
    }
    return Value(std::move(result));
}

// Drops every stored element equal to one of those given, so [1,2,1] without 1 gives [2]. A
// missing field or one that is not an array becomes an empty array.
Value arrayRemove(const Value* current, const std::vector<Value>& elements) {
    Value::Array result;
    if (current != nullptr && current->arrayValue() != nullptr) {
        for (const auto& v : *current->arrayValue()) {
            const bool removed =
                std::ranges::any_of(elements, [&](const Value& e) { return Value::equivalent(v, e); });
            if (!removed) result.push_back(v);
        }
    }
    return Value(std::move(result));
}

// Works out stored values for one write. Both fields stay the same during the write, so all server
// timestamps in it resolve to the same result.
struct Resolver {
    Timestamp serverTime;
    ServerTimestampResolution resolution;

    // The stored form of `value` written over `current`; nothing for a field deletion.
    std::expected<std::optional<Value>, foundation::Error> resolve(const Value& value, const Value* current,
                                                                   bool deletionAllowed) const {
        if (const auto* fv = value.fieldValue()) {
            switch (fv->kind()) {
                case FieldValue::Kind::deleteField:
                    // A deletion makes sense just where stored fields survive the write. The
                    // caller says so: updates and merges pass true, while a plain set and the
                    // inside of a replaced map pass false.
                    if (!deletionAllowed)
                        return std::unexpected(
                            invalid("FieldValue.delete() is only allowed in updates and merges"));
                    return std::optional<Value>();
                case FieldValue::Kind::serverTimestamp:
                    return std::optional<Value>(
                        resolution == ServerTimestampResolution::serverTime ? Value(serverTime) : Value());
                case FieldValue::Kind::increment:
                    return std::optional<Value>(increment(current, fv->operands().front()));
                case FieldValue::Kind::arrayUnion:
                    return std::optional<Value>(arrayUnion(current, fv->operands()));
                case FieldValue::Kind::arrayRemove:
                    return std::optional<Value>(arrayRemove(current, fv->operands()));
            }
        }
        if (const auto* map = value.mapValue()) {
            // The new map replaces the stored one, and keys found just in the stored map
            // disappear. The stored map is still consulted, so that an increment inside the new
            // map adds to the old number under the same key.
            const Value::Map* currentMap = current != nullptr ? current->mapValue() : nullptr;
            Value::Map result;
            for (const auto& [key, element] : *map) {
                const Value* currentElement = nullptr;
                if (currentMap != nullptr) {
                    auto it = currentMap->find(key);
                    if (it != currentMap->end()) currentElement = &it->second;
                }
                auto resolved = resolve(element, currentElement, false);
                if (!resolved) return std::unexpected(resolved.error());
                if (*resolved) result.emplace(key, std::move(**resolved));
            }
            return std::optional<Value>(Value(std::move(result)));
        }
        if (const auto* array = value.arrayValue()) {
            // An array is stored whole, without matching its elements to the old ones, and an
            // element that is itself a field value is refused.
            for (const auto& element : *array) {
                if (element.fieldValue() != nullptr)
                    return std::unexpected(invalid("field transforms cannot be inside arrays"));
            }
        }
        return std::optional<Value>(value);
    }

    // Merges `data` into `target`, map by map (a non-empty map merges into the stored map).
    std::expected<void, foundation::Error> merge(Value::Map& target, const DocumentData& data) const {
        for (const auto& [key, value] : data) {
            auto existing = target.find(key);
            const Value* current = existing != target.end() ? &existing->second : nullptr;
            // A map with entries is merged key by key: {y: 3} into {x: 1, y: 2} gives {x: 1, y:
            // 3}. An empty map takes the path below and replaces what is stored, so a field can be
            // set to {}.
            if (const auto* map = value.mapValue(); map != nullptr && !map->empty()) {
                if (current == nullptr || current->mapValue() == nullptr) {
                    // A stored value that is not a map gives way to an empty one, so the recursion
                    // has a map to fill.
                    target[key] = Value(Value::Map{});
                }
                auto ok = merge(*target[key].mapValue(), *map);
                if (!ok) return ok;
                continue;
            }
            // The new value is worked out before target changes, because current points into
            // target.
            auto resolved = resolve(value, current, true);
            if (!resolved) return std::unexpected(resolved.error());
            if (*resolved) {
                target[key] = std::move(**resolved);
            } else if (existing != target.end()) {
                target.erase(existing);
            }
        }
        return {};
    }
};

// Follows the segments through nested maps and returns a pointer into the map, or null if a key is
// missing or a value on the way is not a map. For a, b in {a: {b: 5}} it steps into a and returns
// 5; in {a: 7} it returns null. The pointer must not be used after that entry is changed or
// erased.
const Value* lookup(const Value::Map& map, const std::vector<std::string>& segments) {
    const Value::Map* level = &map;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        auto it = level->find(segments[i]);
        if (it == level->end()) return nullptr;
        if (i + 1 == segments.size()) return &it->second;
        level = it->second.mapValue();
        if (level == nullptr) return nullptr;
    }
    return nullptr;
}

// Sets (or with nothing, removes) the field at `segments`, making the maps on the way.
void assign(Value::Map& map, const std::vector<std::string>& segments, std::optional<Value> value) {
    Value::Map* level = &map;
    // Stops one segment early, as the last one names the field to set or erase. The segments must
    // not be empty, since back() is used below; callers check this with validFieldPath.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        auto& next = (*level)[segments[i]];
        if (next.mapValue() == nullptr) {
            if (!value) return;  // nothing to remove below a non-map
            // A value in the way is replaced when setting: b = 1 under a in {a: 7} gives {a: {b:
            // 1}}.
            next = Value(Value::Map{});
        }
        level = next.mapValue();
    }
    if (value) {
        (*level)[segments.back()] = std::move(*value);
    } else {
        level->erase(segments.back());
    }
}

bool validFieldPath(const std::vector<std::string>& segments) {
    return !segments.empty() &&
           std::ranges::none_of(segments, [](const std::string& s) { return s.empty(); });
}

}  // namespace

// Returns a pointer into data, valid while data stays unchanged, or null if nothing is at that
// path.
const Value* valueAtFieldPath(const DocumentData& data, std::string_view dottedPath) {
    return lookup(data, FieldPath::split(dottedPath));
}

// Returns the document after the write without changing current. Deleting succeeds whether or not
// the document exists, while an update needs an existing one.
std::expected<std::optional<DocumentData>, foundation::Error> applyWrite(
    const Write& write, const std::optional<DocumentData>& current, Timestamp serverTime,
    ServerTimestampResolution resolution) {
    const Resolver resolver{serverTime, resolution};
    switch (write.kind) {
        case Write::Kind::deleteDocument:
            return std::optional<DocumentData>();
        case Write::Kind::set: {
            // A field list takes precedence over the merge flag. Fields in the data that are not
            // listed are ignored, and a listed field missing from the data is an error.
            if (write.mergeFields) {
                DocumentData result = current.value_or(DocumentData{});
                for (const auto& field : *write.mergeFields) {
                    const auto segments = FieldPath::split(field);
                    if (!validFieldPath(segments))
                        return std::unexpected(invalid("invalid field path in mergeFields"));
                    const Value* given = lookup(write.data, segments);
                    if (given == nullptr)
                        return std::unexpected(invalid("a merge field is not in the data: " + field));
                    // Looks in result and not in current, so a later field sees what earlier ones
                    // changed. A map given at a listed path replaces the stored map there.
                    auto resolved = resolver.resolve(*given, lookup(result, segments), true);
                    if (!resolved) return std::unexpected(resolved.error());
                    assign(result, segments, std::move(*resolved));
                }
                return std::optional<DocumentData>(std::move(result));
            }
            if (write.merge) {
                DocumentData result = current.value_or(DocumentData{});
                auto ok = resolver.merge(result, write.data);
                if (!ok) return std::unexpected(ok.error());
                return std::optional<DocumentData>(std::move(result));
            }
            DocumentData result;
            for (const auto& [key, value] : write.data) {
                // Null stands for the stored value because a plain set starts afresh: an increment
                // by 5 stores 5 whatever the document held before.
                auto resolved = resolver.resolve(value, nullptr, false);
                if (!resolved) return std::unexpected(resolved.error());
                if (*resolved) result.emplace(key, std::move(**resolved));
            }
            return std::optional<DocumentData>(std::move(result));
        }
        case Write::Kind::update: {
            if (!current) {
                return std::unexpected(
                    makeFirestoreError(FirestoreErrorCode::notFound, "No document to update: " + write.path));
            }
            DocumentData result = *current;
            // The keys of an update are field paths, unlike those of a set, which are plain names.
            // Updating "a.b" to 2 in {a: {b: 1, c: 3}} keeps c, while a set with that key makes a
            // field called "a.b".
            for (const auto& [field, value] : write.data) {
                const auto segments = FieldPath::split(field);
                if (!validFieldPath(segments))
                    return std::unexpected(invalid("invalid field path: " + field));
                auto resolved = resolver.resolve(value, lookup(result, segments), true);
                if (!resolved) return std::unexpected(resolved.error());
                assign(result, segments, std::move(*resolved));
            }
            return std::optional<DocumentData>(std::move(result));
        }
    }
    return std::unexpected(invalid("unknown write"));
}

}  // namespace cloud::backend
