#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "foundation/CodingTraits.hpp"
#include "foundation/Date.hpp"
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
