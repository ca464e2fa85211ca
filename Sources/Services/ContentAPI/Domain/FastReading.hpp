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
// lenient fields), but giving only the value or nothing. A caller that gets nothing decodes
// again with the full decoder, which names the failure precisely. Records provide
//     static std::optional<T> readFast(const foundation::JSONView& json);
template <class T>
struct FastReader {
    static std::optional<T> read(const foundation::JSONView& json)
        requires requires { { T::readFast(json) } -> std::same_as<std::optional<T>>; }
    {
        return T::readFast(json);
    }
};

inline constexpr auto kContentKeys = foundation::KeyDecodingStrategy::convertFromSnakeCase;

template <>
struct FastReader<bool> {
    static std::optional<bool> read(const foundation::JSONView& json) { return json.boolValue(); }
};

template <>
struct FastReader<std::int64_t> {
    static std::optional<std::int64_t> read(const foundation::JSONView& json) { return json.int64Value(); }
};

template <>
struct FastReader<double> {
    static std::optional<double> read(const foundation::JSONView& json) { return json.doubleValue(); }
};

template <>
struct FastReader<std::string> {
    static std::optional<std::string> read(const foundation::JSONView& json) {
        auto text = json.stringValue();
        if (!text) return std::nullopt;
        return std::string(*text);
    }
};

template <>
struct FastReader<foundation::Date> {
    static std::optional<foundation::Date> read(const foundation::JSONView& json) {
        auto text = json.stringValue();
        if (!text) return std::nullopt;
        return ContentCoding::parseDate(*text);
    }
};

template <class E>
    requires foundation::RawValueCodable<E>
struct FastReader<E> {
    static std::optional<E> read(const foundation::JSONView& json) {
        auto text = json.stringValue();
        if (!text) return std::nullopt;
        return foundation::RawValueCoding<E>::fromRawValue(std::string(*text));
    }
};

template <class T>
struct FastReader<std::vector<T>> {
    static std::optional<std::vector<T>> read(const foundation::JSONView& json) {
        if (!json.isArray()) return std::nullopt;
        std::vector<T> values;
        values.reserve(json.count());
        for (const auto element : json) {
            auto value = FastReader<T>::read(element);
            if (!value) return std::nullopt;
            values.push_back(std::move(*value));
        }
        return values;
    }
};

// A required field: absent, null or unreadable fails.
template <class T>
bool fastRequired(const foundation::JSONObjectView& object, std::string_view key, T& out) {
    auto member = object.member(key, kContentKeys);
    if (!member) return false;
    auto value = FastReader<T>::read(*member);
    if (!value) return false;
    out = std::move(*value);
    return true;
}

// An optional field: absent or null gives none; a present value must read.
template <class T>
bool fastOptional(const foundation::JSONObjectView& object, std::string_view key, std::optional<T>& out) {
    auto member = object.member(key, kContentKeys);
    if (!member || member->isNull()) {
        out.reset();
        return true;
    }
    auto value = FastReader<T>::read(*member);
    if (!value) return false;
    out = std::move(*value);
    return true;
}

// A lenient field: whatever goes wrong gives none.
template <class T>
std::optional<T> fastLenient(const foundation::JSONObjectView& object, std::string_view key) {
    auto member = object.member(key, kContentKeys);
    if (!member || member->isNull()) return std::nullopt;
    return FastReader<T>::read(*member);
}

}  // namespace zova::AppDomain
