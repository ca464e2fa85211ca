#pragma once

#include "foundation/CodingPath.hpp"
#include "foundation/CodingPathNode.hpp"
#include "foundation/Data.hpp"
#include "foundation/Date.hpp"
#include "foundation/DateEncodingStrategy.hpp"
#include "foundation/EncodingError.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/KeyEncodingStrategy.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace foundation {

template <class T>
struct CodingTraits;

class KeyedEncodingContainer;
class UnkeyedEncodingContainer;
class SingleValueEncodingContainer;

namespace detail {

// The tree an encoding run builds. Children are held by pointer so that a container may keep
// writing into its node while siblings are added.
struct EncodingNode {
    enum class Kind { unset, value, array, object } kind = Kind::unset;
    JSONValue value;
    std::vector<std::unique_ptr<EncodingNode>> elements;
    std::vector<std::pair<std::string, std::unique_ptr<EncodingNode>>> members;

    // Makes the tree a JSON value; nodes that encoded nothing become empty objects.
    JSONValue take();
};

struct EncodingContext {
    KeyEncodingStrategy keyEncodingStrategy = KeyEncodingStrategy::useDefaultKeys;
    const DateEncodingStrategy* dateEncodingStrategy = nullptr;
    std::optional<EncodingError> error;
    KeyConversions convertedKeys;

    const std::string& writtenKey(std::string_view key);
};

}  // namespace detail

// Where a value is being encoded. Like decoders, encoders and their containers are views for
// the duration of the encode call that made them.
class Encoder {
public:
    Encoder(detail::EncodingNode& node, detail::EncodingContext& context, detail::CodingPathNode path)
        : node_(&node), context_(&context), path_(std::move(path)) {}

    CodingPath codingPath() const { return path_.path(); }

    // The value as an object (asking twice gives the same object).
    KeyedEncodingContainer container();
    UnkeyedEncodingContainer unkeyedContainer();
    SingleValueEncodingContainer singleValueContainer();

    // Primitive writes, used by CodingTraits.
    void encodeNull() { setValue(JSONValue()); }
    void encodeBool(bool value) { setValue(JSONValue(value)); }
    void encodeString(std::string_view value) { setValue(JSONValue(value)); }
    void encodeInteger(std::int64_t value) { setValue(JSONValue(static_cast<long long>(value))); }
    void encodeUnsigned(std::uint64_t value) { setValue(JSONValue(static_cast<unsigned long long>(value))); }
    // Not finite: the run fails with invalidValue.
    void encodeDouble(double value);
    void encodeDate(Date value);
    void encodeData(const Data& value);
    void encodeJSON(const JSONValue& value) { setValue(value); }

    // Fails the whole run (the first failure is the one reported).
    void fail(EncodingError error);
    EncodingError invalidValue(std::string description) const;
    bool failed() const { return context_->error.has_value(); }

private:
    void setValue(JSONValue value);

    detail::EncodingNode* node_;
    detail::EncodingContext* context_;
    detail::CodingPathNode path_;
};

// An object being written, key by key. Writing a key again replaces its value in place.
class KeyedEncodingContainer {
public:
    KeyedEncodingContainer(detail::EncodingNode& node, detail::EncodingContext& context,
                           detail::CodingPathNode path)
        : node_(&node), context_(&context), path_(std::move(path)) {}

    CodingPath codingPath() const { return path_.path(); }

    template <class T>
    void encode(std::string_view key, const T& value) {
        auto child = childEncoder(key, true);
        CodingTraits<T>::encode(value, child);
    }
    // Writes nothing when the value is absent.
    template <class T>
    void encodeIfPresent(std::string_view key, const std::optional<T>& value) {
        if (value) encode(key, *value);
    }
    void encodeNil(std::string_view key) { childEncoder(key, true).encodeNull(); }
    // Writes `key` exactly as given, whatever the key strategy (dictionary keys).
    template <class T>
    void encodeVerbatim(std::string_view key, const T& value) {
        auto child = childEncoder(key, false);
        CodingTraits<T>::encode(value, child);
    }

    KeyedEncodingContainer nestedContainer(std::string_view key);
    UnkeyedEncodingContainer nestedUnkeyedContainer(std::string_view key);

private:
    Encoder childEncoder(std::string_view key, bool convertKey);

    detail::EncodingNode* node_;
    detail::EncodingContext* context_;
    detail::CodingPathNode path_;
};

// An array being written, element by element.
class UnkeyedEncodingContainer {
public:
    UnkeyedEncodingContainer(detail::EncodingNode& node, detail::EncodingContext& context,
                             detail::CodingPathNode path)
        : node_(&node), context_(&context), path_(std::move(path)) {}

    CodingPath codingPath() const { return path_.path(); }
    std::size_t count() const { return node_->elements.size(); }

    template <class T>
    void encode(const T& value) {
        auto child = childEncoder();
        CodingTraits<T>::encode(value, child);
    }
    void encodeNil() { childEncoder().encodeNull(); }
    KeyedEncodingContainer nestedContainer();
    UnkeyedEncodingContainer nestedUnkeyedContainer();

private:
    Encoder childEncoder();

    detail::EncodingNode* node_;
    detail::EncodingContext* context_;
    detail::CodingPathNode path_;
};

// One value written as a whole.
class SingleValueEncodingContainer {
public:
    explicit SingleValueEncodingContainer(Encoder encoder) : encoder_(std::move(encoder)) {}

    CodingPath codingPath() const { return encoder_.codingPath(); }
    void encodeNil() { encoder_.encodeNull(); }
    template <class T>
    void encode(const T& value) {
        CodingTraits<T>::encode(value, encoder_);
    }

private:
    Encoder encoder_;
};

}  // namespace foundation

#include "foundation/CodingTraits.hpp"
