/*
 * Maps C++ types to their JSON form through one template, `CodingTraits<T>`, whose static `decode`
 * and `encode` each handle the single value that the given decoder or encoder stands at. The
 * specialisation is picked at compile time, and a type that matches none falls back to its own
 * `decode` and `encode` members. Optionals, arrays, dictionaries and raw-value enumerations deal
 * with their own layer and pass what is inside to the traits of the inner type, so nested types
 * work without further code. A decoding failure comes back as a `DecodingError` value, and the
 * first one ends the decoding of everything around it.
 */
#pragma once

// Reading and writing the standard types, and the hooks for the system's own.
//
// A record type provides
//     static std::expected<T, DecodingError> decode(const Decoder& decoder);
//     void encode(Encoder& encoder) const;
// An enumeration coded by its raw value specialises `RawValueCoding<E>`:
//     template <> struct foundation::RawValueCoding<CardType> {
//         using RawValue = std::string;
//         static std::optional<CardType> fromRawValue(const std::string&);
//         static std::string rawValue(CardType);
//     };

#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/URL.hpp"

#include <concepts>
#include <cstdint>
#include <expected>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace foundation {

// The result type must match exactly: a `decode` that returns something merely convertible to
// `std::expected<T, DecodingError>` doesn't count.
template <class T>
concept SelfDecodable = requires(const Decoder& decoder) {
    { T::decode(decoder) } -> std::same_as<std::expected<T, DecodingError>>;
};

template <class T>
concept SelfEncodable = requires(const T& value, Encoder& encoder) {
    // Only the call has to compile; whatever `encode` returns is ignored.
    value.encode(encoder);
};

// Records: their own members.
template <class T>
struct CodingTraits {
    // The constraint sits on each function, not on the struct, so a type that can only be read, or
    // only be written, still works in that one direction. Using the other direction is a compile
    // error.
    static std::expected<T, DecodingError> decode(const Decoder& decoder) requires SelfDecodable<T> {
        return T::decode(decoder);
    }
    static void encode(const T& value, Encoder& encoder) requires SelfEncodable<T> { value.encode(encoder); }
};

// Enumerations (or any type) coded as a raw value; see the header comment.
template <class E>
struct RawValueCoding;

// `RawValueCoding` is declared without a body, so for a type that hasn't specialised it the name
// `RawValue` can't be found and the concept is simply false.
template <class E>
concept RawValueCodable = requires(const typename RawValueCoding<E>::RawValue& raw, E value) {
    { RawValueCoding<E>::fromRawValue(raw) } -> std::same_as<std::optional<E>>;
    { RawValueCoding<E>::rawValue(value) } -> std::convertible_to<typename RawValueCoding<E>::RawValue>;
};

namespace detail {
// The two overloads limit the raw types that compile: a raw value must convert to a string or to a
// 64-bit integer, as an `int` does by widening.
std::string describeRawValue(const std::string& raw);
std::string describeRawValue(std::int64_t raw);
}  // namespace detail

// An enumeration isn't `std::integral`, so it can't also match the integer traits below.
// Specialising `RawValueCoding` for an integer type would make both match and be ambiguous.
template <class E>
requires RawValueCodable<E>
struct CodingTraits<E> {
    using Raw = typename RawValueCoding<E>::RawValue;
    static std::expected<E, DecodingError> decode(const Decoder& decoder) {
        auto raw = CodingTraits<Raw>::decode(decoder);
        // JSON of the wrong kind, such as a number where the raw type is a string, keeps the raw
        // type's own error. A well-formed raw value that names no case gets the data-corrupted
        // error below.
        if (!raw) return std::unexpected(std::move(raw.error()));
        if (auto value = RawValueCoding<E>::fromRawValue(*raw)) return *value;
        return std::unexpected(decoder.dataCorrupted("Cannot initialize value from invalid raw value " +
                                                     detail::describeRawValue(*raw)));
    }
    static void encode(const E& value, Encoder& encoder) {
        // `rawValue` may return anything convertible to `Raw`, such as a string literal for
        // `std::string`; the cast makes it the exact type.
        CodingTraits<Raw>::encode(static_cast<Raw>(RawValueCoding<E>::rawValue(value)), encoder);
    }
};

// Needed because the integer traits exclude `bool`, which the language counts as an integral type.
template <>
struct CodingTraits<bool> {
    static std::expected<bool, DecodingError> decode(const Decoder& decoder) { return decoder.decodeBool(); }
    static void encode(bool value, Encoder& encoder) { encoder.encodeBool(value); }
};

template <>
struct CodingTraits<std::string> {
    static std::expected<std::string, DecodingError> decode(const Decoder& decoder) {
        return decoder.decodeString();
    }
    static void encode(const std::string& value, Encoder& encoder) { encoder.encodeString(value); }
};

namespace detail {
// Chosen by size and sign, not by the C++ name, so distinct types of the same width share a name:
// any signed 8-byte integer is "Int".
template <class T>
constexpr const char* integerTypeName() {
    if constexpr (std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 1)
            return "Int8";
        else if constexpr (sizeof(T) == 2)
            return "Int16";
        else if constexpr (sizeof(T) == 4)
            return "Int32";
        else
            return "Int";
    } else {
        if constexpr (sizeof(T) == 1)
            return "UInt8";
        else if constexpr (sizeof(T) == 2)
            return "UInt16";
        else if constexpr (sizeof(T) == 4)
            return "UInt32";
        else
            return "UInt";
    }
}
}  // namespace detail

// Integers: integral JSON numbers within the type's range; anything else is a type mismatch.
template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct CodingTraits<T> {
    static std::expected<T, DecodingError> decode(const Decoder& decoder) {
        if constexpr (std::is_signed_v<T>) {
            // The cast below can't lose anything because the limits go in with the call: for
            // `std::int8_t` that is "Int8", -128 and 127.
            auto value = decoder.decodeInteger(detail::integerTypeName<T>(), std::numeric_limits<T>::min(),
                                               std::numeric_limits<T>::max());
            if (!value) return std::unexpected(std::move(value.error()));
            return static_cast<T>(*value);
        } else {
            // Unsigned types take a separate path because the upper half of the 64-bit unsigned
            // range doesn't fit a signed integer. The lower bound is zero, so just the maximum is
            // passed.
            auto value = decoder.decodeUnsigned(detail::integerTypeName<T>(), std::numeric_limits<T>::max());
            if (!value) return std::unexpected(std::move(value.error()));
            return static_cast<T>(*value);
        }
    }
    static void encode(T value, Encoder& encoder) {
        if constexpr (std::is_signed_v<T>)
            encoder.encodeInteger(static_cast<std::int64_t>(value));
        else
            encoder.encodeUnsigned(static_cast<std::uint64_t>(value));
    }
};

template <class T>
requires std::floating_point<T>
struct CodingTraits<T> {
    static std::expected<T, DecodingError> decode(const Decoder& decoder) {
        const char* name = sizeof(T) == sizeof(float) ? "Float" : "Double";
        auto value = decoder.decodeDouble(name);
        if (!value) return std::unexpected(std::move(value.error()));
        if constexpr (sizeof(T) < sizeof(double)) {
            // Checked before the cast, since converting a double beyond the range of `float` is
            // undefined. 1e39 is above the largest float, about 3.4e38, and gives a type mismatch;
            // 0.1 passes and is rounded to the nearest float.
            if (*value > std::numeric_limits<T>::max() || *value < std::numeric_limits<T>::lowest())
                return std::unexpected(decoder.typeMismatch(name));
        }
        return static_cast<T>(*value);
    }
    static void encode(T value, Encoder& encoder) { encoder.encodeDouble(static_cast<double>(value)); }
};

template <>
struct CodingTraits<Date> {
    static std::expected<Date, DecodingError> decode(const Decoder& decoder) { return decoder.decodeDate(); }
    static void encode(Date value, Encoder& encoder) { encoder.encodeDate(value); }
};

// Bytes travel as a Base64 string, as the platform writes `Data`.
template <>
struct CodingTraits<Data> {
    static std::expected<Data, DecodingError> decode(const Decoder& decoder) { return decoder.decodeData(); }
    static void encode(const Data& value, Encoder& encoder) { encoder.encodeData(value); }
};

// A URL travels as its absolute string; an invalid one is data corrupted.
template <>
struct CodingTraits<URL> {
    static std::expected<URL, DecodingError> decode(const Decoder& decoder) {
        auto text = decoder.decodeString();
        if (!text) return std::unexpected(std::move(text.error()));
        if (auto url = URL::make(*text)) return *std::move(url);
        return std::unexpected(decoder.dataCorrupted("Invalid URL string."));
    }
    static void encode(const URL& value, Encoder& encoder) { encoder.encodeString(value.absoluteString()); }
};

// The JSON as it is.
template <>
struct CodingTraits<JSONValue> {
    static std::expected<JSONValue, DecodingError> decode(const Decoder& decoder) { return decoder.value(); }
    static void encode(const JSONValue& value, Encoder& encoder) { encoder.encodeJSON(value); }
};

template <class T>
struct CodingTraits<std::optional<T>> {
    static std::expected<std::optional<T>, DecodingError> decode(const Decoder& decoder) {
        // Null is tested before `T` sees the value. With nested optionals it therefore gives an
        // empty outer one, so an engaged outer optional holding an empty inner one doesn't survive
        // a round trip.
        if (decoder.isNull()) return std::optional<T>();
        auto value = CodingTraits<T>::decode(decoder);
        if (!value) return std::unexpected(std::move(value.error()));
        return std::optional<T>(std::move(*value));
    }
    static void encode(const std::optional<T>& value, Encoder& encoder) {
        if (value)
            CodingTraits<T>::encode(*value, encoder);
        else
            encoder.encodeNull();
    }
};

// Arrays: one failing element fails the whole array.
template <class T, class A>
struct CodingTraits<std::vector<T, A>> {
    static std::expected<std::vector<T, A>, DecodingError> decode(const Decoder& decoder) {
        auto container = decoder.unkeyedContainer();
        if (!container) return std::unexpected(std::move(container.error()));
        std::vector<T, A> result;
        result.reserve(container->count());
        // The loop relies on `decode` moving the container on to the next element. On an error the
        // elements read so far are discarded with `result`.
        while (!container->isAtEnd()) {
            auto element = container->template decode<T>();
            if (!element) return std::unexpected(std::move(element.error()));
            result.push_back(std::move(*element));
        }
        return result;
    }
    static void encode(const std::vector<T, A>& value, Encoder& encoder) {
        // Requested even for an empty vector, so the encoder still learns that this value is an
        // array.
        auto container = encoder.unkeyedContainer();
        for (const auto& element : value) container.encode(element);
    }
};

// String-keyed dictionaries: keys are taken and written as they are, not converted.
template <class T>
struct CodingTraits<std::map<std::string, T>> {
    static std::expected<std::map<std::string, T>, DecodingError> decode(const Decoder& decoder) {
        const auto* object = decoder.value().objectValue();
        if (!object) return std::unexpected(decoder.typeMismatch("Dictionary<String, Any>"));
        std::map<std::string, T> result;
        for (const auto& member : *object) {
            // The node points at this decoder's own node, so the parent must outlive the child. It
            // does, as the child decoder is a temporary within this iteration. The link lets an
            // error inside the member report its key; the 0 is a filler, since this step is a key
            // and not an index.
            detail::CodingPathNode node{&decoder.pathNode(), member.key, 0,
                                        detail::CodingPathNode::Kind::key};
            auto value = CodingTraits<T>::decode(Decoder(member.value, decoder.context(), std::move(node)));
            if (!value) return std::unexpected(std::move(value.error()));
            // `emplace` keeps the first entry if a key comes twice: "a" as 1 and then as 2 gives
            // 1. The later value is still decoded and can still fail the whole dictionary.
            result.emplace(member.key, std::move(*value));
        }
        return result;
    }
    static void encode(const std::map<std::string, T>& value, Encoder& encoder) {
        auto container = encoder.container();
        // `std::map` iterates in key order, so members are written sorted by key whatever the
        // order of insertion.
        for (const auto& [key, element] : value) container.encodeVerbatim(key, element);
    }
};

}  // namespace foundation
