#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "foundation/CodingTraits.hpp"
#include "foundation/Date.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// The fast way of reading catalogue records: straight from a parsed JSON view, by the very rules
// of the records' `decode` (keys from snake case, the content date rule, strict, optional and
// lenient fields), but telling only whether it read. A caller whose read fails decodes again
// with the full decoder, which names the failure precisely. Records provide
//     static bool readFast(const foundation::JSONView& json, T& out);   // fills `out`
// derived, like their `decode` and `encode`, from the record's field table (RecordFields.hpp).
template <class T>
struct FastReader {
    static bool read(const foundation::JSONView& json, T& out) requires requires {
        { T::readFast(json, out) } -> std::same_as<bool>;
    }
    { return T::readFast(json, out); }
};

inline constexpr auto kContentKeys = foundation::KeyDecodingStrategy::convertFromSnakeCase;

template <>
struct FastReader<bool> {
    static bool read(const foundation::JSONView& json, bool& out) {
        auto value = json.boolValue();
        if (value) out = *value;
        return value.has_value();
    }
};

template <>
struct FastReader<std::int64_t> {
    static bool read(const foundation::JSONView& json, std::int64_t& out) {
        auto value = json.int64Value();
        if (value) out = *value;
        return value.has_value();
    }
};

template <>
struct FastReader<double> {
    static bool read(const foundation::JSONView& json, double& out) {
        auto value = json.doubleValue();
        if (value) out = *value;
        return value.has_value();
    }
};

template <>
struct FastReader<std::string> {
    static bool read(const foundation::JSONView& json, std::string& out) {
        auto text = json.stringValue();
        if (text) out.assign(text->data(), text->size());
        return text.has_value();
    }
};

template <>
struct FastReader<foundation::Date> {
    static bool read(const foundation::JSONView& json, foundation::Date& out) {
        auto text = json.stringValue();
        if (!text) return false;
        auto date = ContentCoding::parseDate(*text);
        if (date) out = *date;
        return date.has_value();
    }
};

template <class E>
requires foundation::RawValueCodable<E>
struct FastReader<E> {
    static bool read(const foundation::JSONView& json, E& out) {
        auto text = json.stringValue();
        if (!text) return false;
        auto value = foundation::RawValueCoding<E>::fromRawValue(std::string(*text));
        if (value) out = *value;
        return value.has_value();
    }
};

template <class T>
struct FastReader<std::vector<T>> {
    static bool read(const foundation::JSONView& json, std::vector<T>& out) {
        if (!json.isArray()) return false;
        out.clear();
        out.reserve(json.count());
        for (const auto element : json) {
            if (!FastReader<T>::read(element, out.emplace_back())) return false;
        }
        return true;
    }
};

// How many threads read a top list of `elements` records: one (the calling thread alone) below
// a few thousand records, where waking threads costs more than it saves; else one per
// `kListRecordsPerThread` records, at most one per hardware thread and at most
// `kListThreadMaximum` (the app's malloc arenas: more threads would wait for one).
inline constexpr std::size_t kListRecordsPerThread = 1000;
inline constexpr std::size_t kListThreadMaximum = 8;
std::size_t listThreadCount(std::size_t elements);

// A top list (the records of a response, cache file or shipped list): read as
// FastReader<std::vector<T>> reads it, long lists on several threads. The threads take
// contiguous blocks of records in turn (one that starts late takes fewer) and read each record
// into its own place of the result, so the result is the one the calling thread alone would
// give. The parsed document is only read, which simdjson allows from several threads at once;
// each record's reader keeps its state on its own stack. The first record that does not read
// stops the other threads, and the list fails, as it does on one thread.
template <class T>
bool fastReadList(const foundation::JSONView& json, std::vector<T>& out) {
    static constexpr std::size_t kBlock = 128;
    if (!json.isArray()) return false;
    const std::size_t threads = listThreadCount(json.count());
    if (threads < 2) return FastReader<std::vector<T>>::read(json, out);
    std::vector<foundation::JSONView> elements;
    elements.reserve(json.count());
    for (const auto element : json) elements.push_back(element);
    out.clear();
    out.resize(elements.size());
    const std::size_t blocks = (elements.size() + kBlock - 1) / kBlock;
    std::atomic<std::size_t> nextBlock{0};
    std::atomic<bool> failed{false};
    foundation::DispatchQueue::concurrentPerform(threads, [&](std::size_t) {
        for (std::size_t block; (block = nextBlock.fetch_add(1, std::memory_order_relaxed)) < blocks;) {
            const std::size_t end = std::min(elements.size(), (block + 1) * kBlock);
            for (std::size_t index = block * kBlock; index < end; ++index) {
                if (failed.load(std::memory_order_relaxed)) return;
                if (!FastReader<T>::read(elements[index], out[index]))
                    failed.store(true, std::memory_order_relaxed);
            }
        }
    });
    return !failed.load();
}

// The value of `json` read into a new T, or nothing.
template <class T>
std::optional<T> fastRead(const foundation::JSONView& json) {
    std::optional<T> value(std::in_place);
    if (!FastReader<T>::read(json, *value)) return std::nullopt;
    return value;
}

// A required field: absent, null or unreadable fails.
template <class T>
bool fastRequired(const foundation::JSONObjectView& object, std::string_view key, T& out) {
    auto member = object.member(key, kContentKeys);
    return member && FastReader<T>::read(*member, out);
}

// An optional field: absent or null gives none; a present value must read.
template <class T>
bool fastOptional(const foundation::JSONObjectView& object, std::string_view key, std::optional<T>& out) {
    auto member = object.member(key, kContentKeys);
    if (!member || member->isNull()) {
        out.reset();
        return true;
    }
    return FastReader<T>::read(*member, out.emplace());
}

// A lenient field: whatever goes wrong gives none.
template <class T>
std::optional<T> fastLenient(const foundation::JSONObjectView& object, std::string_view key) {
    auto member = object.member(key, kContentKeys);
    if (!member || member->isNull()) return std::nullopt;
    return fastRead<T>(*member);
}

}  // namespace zova::AppDomain
