#pragma once

#include "foundation/CodingPath.hpp"
#include "foundation/CodingPathNode.hpp"
#include "foundation/Data.hpp"
#include "foundation/Date.hpp"
#include "foundation/DateDecodingStrategy.hpp"
#include "foundation/DecodingError.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/KeyDecodingStrategy.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace foundation {

// How a type is read and written. Types with `static std::expected<T, DecodingError>
// decode(const Decoder&)` and `void encode(Encoder&) const` members need nothing more; the
// standard types are specialised in CodingTraits.hpp; others specialise it themselves.
template <class T>
struct CodingTraits;

class KeyedDecodingContainer;
class UnkeyedDecodingContainer;
class SingleValueDecodingContainer;

namespace detail {

// What one decoding run shares: the options, and converted keys so each is converted once.
struct DecodingContext {
    KeyDecodingStrategy keyDecodingStrategy = KeyDecodingStrategy::useDefaultKeys;
    const DateDecodingStrategy* dateDecodingStrategy = nullptr;
    mutable KeyConversions convertedKeys;

    // `key` as this run matches it (converted from snake case when asked for).
    std::string_view matchingKey(const std::string& key) const;
};

}  // namespace detail

// A value being decoded: where it is and how to read it. Decoders and the containers they
// hand out are views that live as long as the decode call that made them; keep none beyond it.
class Decoder {
public:
    Decoder(const JSONValue& value, const detail::DecodingContext& context, detail::CodingPathNode node)
        : value_(&value), context_(&context), node_(std::move(node)) {}

    CodingPath codingPath() const { return node_.path(); }
    // The JSON at this position, for types that read it as it is.
    const JSONValue& value() const { return *value_; }

    // The value as an object; typeMismatch (valueNotFound for null) otherwise.
    std::expected<KeyedDecodingContainer, DecodingError> container() const;
    std::expected<UnkeyedDecodingContainer, DecodingError> unkeyedContainer() const;
    SingleValueDecodingContainer singleValueContainer() const;

    // Primitive reads, used by CodingTraits. Integers must be integral and fit [min, max];
    // `typeName` names the type in error descriptions.
    bool isNull() const { return value_->isNull(); }
    std::expected<bool, DecodingError> decodeBool() const;
    std::expected<std::string, DecodingError> decodeString() const;
    std::expected<std::int64_t, DecodingError> decodeInteger(std::string_view typeName, std::int64_t min,
                                                             std::int64_t max) const;
    std::expected<std::uint64_t, DecodingError> decodeUnsigned(std::string_view typeName,
                                                               std::uint64_t max) const;
    std::expected<double, DecodingError> decodeDouble(std::string_view typeName) const;
    std::expected<Date, DecodingError> decodeDate() const;
    std::expected<Data, DecodingError> decodeData() const;

    // Errors at this position.
    DecodingError typeMismatch(std::string_view expectedType) const;
    DecodingError dataCorrupted(std::string description) const;

    const detail::DecodingContext& context() const { return *context_; }
    const detail::CodingPathNode& pathNode() const { return node_; }

private:
    const JSONValue* value_;
    const detail::DecodingContext* context_;
    detail::CodingPathNode node_;
};

// The members of a JSON object, looked up by the keys a type asks for.
class KeyedDecodingContainer {
public:
    KeyedDecodingContainer(const JSONObject& object, const detail::DecodingContext& context,
                           detail::CodingPathNode node);

    CodingPath codingPath() const { return node_.path(); }
    // The keys present, as matched (converted when the decoder converts keys).
    std::vector<std::string> allKeys() const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Whether the key holds null; keyNotFound when it is absent.
    std::expected<bool, DecodingError> decodeNil(std::string_view key) const;

    // The value under `key`: keyNotFound when absent, valueNotFound when null (unless T reads
    // null itself, as optionals do), or T's own failure.
    template <class T>
    std::expected<T, DecodingError> decode(std::string_view key) const {
        const JSONValue* value = find(key);
        if (!value) return std::unexpected(keyNotFound(key));
        return CodingTraits<T>::decode(Decoder(*value, *context_, childNode(key)));
    }

    // Nothing when the key is absent or null; T's failure otherwise.
    template <class T>
    std::expected<std::optional<T>, DecodingError> decodeIfPresent(std::string_view key) const {
        const JSONValue* value = find(key);
        if (!value || value->isNull()) return std::optional<T>();
        auto decoded = CodingTraits<T>::decode(Decoder(*value, *context_, childNode(key)));
        if (!decoded) return std::unexpected(std::move(decoded.error()));
        return std::optional<T>(std::move(*decoded));
    }

    // A lenient read: absent, null or undecodable all give nothing.
    template <class T>
    std::optional<T> decodeLeniently(std::string_view key) const {
        auto decoded = decodeIfPresent<T>(key);
        if (!decoded) return std::nullopt;
        return std::move(*decoded);
    }

    std::expected<KeyedDecodingContainer, DecodingError> nestedContainer(std::string_view key) const;
    std::expected<UnkeyedDecodingContainer, DecodingError> nestedUnkeyedContainer(std::string_view key) const;
    // A decoder for the value under `key`; keyNotFound when absent.
    std::expected<Decoder, DecodingError> decoder(std::string_view key) const;

private:
    const JSONValue* find(std::string_view key) const;
    DecodingError keyNotFound(std::string_view key) const;
    detail::CodingPathNode childNode(std::string_view key) const;

    const JSONObject* object_;
    const detail::DecodingContext* context_;
    detail::CodingPathNode node_;
    // With key conversion: the members under their converted keys (first one wins).
    std::vector<std::pair<std::string_view, const JSONValue*>> converted_;
    bool usesConvertedKeys_ = false;
};

// The elements of a JSON array, read in order.
class UnkeyedDecodingContainer {
public:
    UnkeyedDecodingContainer(const JSONValue::Array& array, const detail::DecodingContext& context,
                             detail::CodingPathNode node)
        : array_(&array), context_(&context), node_(std::move(node)) {}

    CodingPath codingPath() const { return node_.path(); }
    std::size_t count() const { return array_->size(); }
    bool isAtEnd() const { return index_ >= array_->size(); }
    std::size_t currentIndex() const { return index_; }

    // The next element; the index moves on only when it decodes.
    template <class T>
    std::expected<T, DecodingError> decode() {
        if (isAtEnd()) return std::unexpected(atEnd());
        auto decoded = CodingTraits<T>::decode(Decoder((*array_)[index_], *context_, childNode()));
        if (decoded) ++index_;
        return decoded;
    }

    template <class T>
    std::expected<std::optional<T>, DecodingError> decodeIfPresent() {
        if (isAtEnd()) return std::optional<T>();
        if (decodeNil()) return std::optional<T>();
        auto decoded = decode<T>();
        if (!decoded) return std::unexpected(std::move(decoded.error()));
        return std::optional<T>(std::move(*decoded));
    }

    // True (and moves on) when the next element is null.
    bool decodeNil();
    std::expected<KeyedDecodingContainer, DecodingError> nestedContainer();
    std::expected<UnkeyedDecodingContainer, DecodingError> nestedUnkeyedContainer();

private:
    DecodingError atEnd() const;
    detail::CodingPathNode childNode() const;

    const JSONValue::Array* array_;
    const detail::DecodingContext* context_;
    detail::CodingPathNode node_;
    std::size_t index_ = 0;
};

// One value read as a whole.
class SingleValueDecodingContainer {
public:
    explicit SingleValueDecodingContainer(Decoder decoder) : decoder_(std::move(decoder)) {}

    CodingPath codingPath() const { return decoder_.codingPath(); }
    bool decodeNil() const { return decoder_.isNull(); }
    template <class T>
    std::expected<T, DecodingError> decode() const {
        return CodingTraits<T>::decode(decoder_);
    }

private:
    Decoder decoder_;
};

}  // namespace foundation

#include "foundation/CodingTraits.hpp"
