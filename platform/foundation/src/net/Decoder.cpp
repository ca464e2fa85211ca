/*
 * Reads typed values out of a parsed JSON tree and reports failures as a DecodingError with the
 * path to the spot. A Decoder wraps one value; it reads scalars itself, or opens a keyed or
 * unkeyed container, which in turn makes Decoders for its members. Values, context and path nodes
 * are linked by plain pointers, so the tree, the context and the parent container must outlive
 * what is made from them. A path is kept as nodes linked to their parents and written out when an
 * error needs it.
 */
#include "foundation/Decoder.hpp"

#include "Base64.hpp"

#include "foundation/ISO8601DateFormatter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace foundation {
namespace {

// Seconds from 1970-01-01 to 2001-01-01, the platform's reference date.
constexpr double kReferenceDateOffset = 978307200.0;

// The word "number" fills in when the value cannot be serialized.
std::string numberText(const JSONValue& value) { return value.serialized().value_or("number"); }

// Null gives valueNotFound rather than typeMismatch, so callers can tell a null from a value of
// the wrong type.
DecodingError nullFound(const Decoder& decoder, std::string_view expectedType) {
    return DecodingError::valueNotFound(
        decoder.codingPath(), "Expected " + std::string(expectedType) + " value but found null instead.");
}

DecodingError doesNotFit(const Decoder& decoder, std::string_view typeName) {
    return DecodingError::typeMismatch(
        decoder.codingPath(), "Parsed JSON number <" + numberText(decoder.value()) + "> does not fit in " +
                                  std::string(typeName) + ".");
}

// Built on the first call and then shared by later ones.
const ISO8601DateFormatter& internetDateFormatter() {
    static const ISO8601DateFormatter formatter(ISO8601DateFormatter::Options::withInternetDateTime);
    return formatter;
}

}  // namespace

namespace detail {

CodingPath CodingPathNode::path() const {
    CodingPath path;
    // The walk goes from the innermost node outwards, so the parts are gathered backwards and
    // reversed at the end. A node that is neither key nor index adds nothing.
    for (const CodingPathNode* node = this; node; node = node->parent) {
        if (node->kind == Kind::key)
            path.push_back(CodingKey::key(node->key));
        else if (node->kind == Kind::index)
            path.push_back(CodingKey::index(node->index));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Returns a view of either the given key or its cached conversion, so the caller's string must
// outlive the result. The cache can grow here although the method is const, so one context must
// not be used by several threads at once.
std::string_view DecodingContext::matchingKey(const std::string& key) const {
    if (keyDecodingStrategy == KeyDecodingStrategy::useDefaultKeys || key.find('_') == std::string::npos)
        return key;
    auto found = convertedKeys.find(key);
    if (found == convertedKeys.end()) found = convertedKeys.emplace(key, convertFromSnakeCase(key)).first;
    return found->second;
}

}  // namespace detail

// MARK: - Decoder

std::expected<KeyedDecodingContainer, DecodingError> Decoder::container() const {
    if (value_->isNull())
        return std::unexpected(DecodingError::valueNotFound(
            codingPath(), "Cannot get keyed decoding container -- found null value instead."));
    const auto* object = value_->objectValue();
    if (!object) return std::unexpected(typeMismatch("Dictionary<String, Any>"));
    // The container gets its own copy of the node, whose parent link points at the enclosing
    // container and not at this Decoder. The Decoder may therefore be a temporary, as in the
    // nested container methods.
    return KeyedDecodingContainer(*object, *context_, node_);
}

std::expected<UnkeyedDecodingContainer, DecodingError> Decoder::unkeyedContainer() const {
    if (value_->isNull())
        return std::unexpected(DecodingError::valueNotFound(
            codingPath(), "Cannot get unkeyed decoding container -- found null value instead."));
    const auto* array = value_->arrayValue();
    if (!array) return std::unexpected(typeMismatch("Array<Any>"));
    return UnkeyedDecodingContainer(*array, *context_, node_);
}

SingleValueDecodingContainer Decoder::singleValueContainer() const {
    return SingleValueDecodingContainer(*this);
}

DecodingError Decoder::typeMismatch(std::string_view expectedType) const {
    return DecodingError::typeMismatch(codingPath(),
                                       "Expected to decode " + std::string(expectedType) + " but found " +
                                           std::string(value_->typeDescription()) + " instead.");
}

DecodingError Decoder::dataCorrupted(std::string description) const {
    return DecodingError::dataCorrupted(codingPath(), std::move(description));
}

std::expected<bool, DecodingError> Decoder::decodeBool() const {
    if (const auto value = value_->boolValue()) return *value;
    if (isNull()) return std::unexpected(nullFound(*this, "Bool"));
    return std::unexpected(typeMismatch("Bool"));
}

std::expected<std::string, DecodingError> Decoder::decodeString() const {
    if (const auto* value = value_->stringValue()) return *value;
    if (isNull()) return std::unexpected(nullFound(*this, "String"));
    return std::unexpected(typeMismatch("String"));
}

std::expected<std::int64_t, DecodingError> Decoder::decodeInteger(std::string_view typeName, std::int64_t min,
                                                                  std::int64_t max) const {
    if (isNull()) return std::unexpected(nullFound(*this, typeName));
    if (!value_->isNumber()) return std::unexpected(typeMismatch(typeName));
    // With the limits -128 and 127, the number 300 ends in doesNotFit, and so does a number for
    // which int64Value gives nothing.
    const auto value = value_->int64Value();
    if (!value || *value < min || *value > max) return std::unexpected(doesNotFit(*this, typeName));
    return *value;
}

std::expected<std::uint64_t, DecodingError> Decoder::decodeUnsigned(std::string_view typeName,
                                                                    std::uint64_t max) const {
    if (isNull()) return std::unexpected(nullFound(*this, typeName));
    if (!value_->isNumber()) return std::unexpected(typeMismatch(typeName));
    const auto value = value_->uint64Value();
    if (!value || *value > max) return std::unexpected(doesNotFit(*this, typeName));
    return *value;
}

std::expected<double, DecodingError> Decoder::decodeDouble(std::string_view typeName) const {
    if (const auto value = value_->doubleValue()) return *value;
    if (isNull()) return std::unexpected(nullFound(*this, typeName));
    return std::unexpected(typeMismatch(typeName));
}

std::expected<Date, DecodingError> Decoder::decodeDate() const {
    const auto* strategy = context_->dateDecodingStrategy;
    // Without a strategy, dates are read as deferredToDate. The formatted and custom cases are
    // thus reached only with a strategy set, which is why they use the pointer unchecked.
    const auto kind = strategy ? strategy->kind() : DateDecodingStrategy::Kind::deferredToDate;
    switch (kind) {
        case DateDecodingStrategy::Kind::deferredToDate:
        case DateDecodingStrategy::Kind::secondsSince1970:
        case DateDecodingStrategy::Kind::millisecondsSince1970: {
            auto number = decodeDouble("Double");
            if (!number) return std::unexpected(std::move(number.error()));
            // This number counts from 2001 while Date counts from 1970, so 0 becomes 978307200.
            if (kind == DateDecodingStrategy::Kind::deferredToDate)
                return Date{*number + kReferenceDateOffset};
            if (kind == DateDecodingStrategy::Kind::secondsSince1970) return Date{*number};
            // Milliseconds become seconds: 1500 gives 1.5.
            return Date{*number / 1000.0};
        }
        case DateDecodingStrategy::Kind::iso8601: {
            auto text = decodeString();
            if (!text) return std::unexpected(std::move(text.error()));
            // A string that is no date is reported as corrupted data; a value that is no string
            // has already failed with decodeString's own error.
            if (const auto date = internetDateFormatter().date(*text)) return *date;
            return std::unexpected(dataCorrupted("Expected date string to be ISO8601-formatted."));
        }
        case DateDecodingStrategy::Kind::formatted: {
            auto text = decodeString();
            if (!text) return std::unexpected(std::move(text.error()));
            if (const auto date = strategy->formatter()->date(*text)) return *date;
            return std::unexpected(dataCorrupted("Date string does not match format expected by formatter."));
        }
        case DateDecodingStrategy::Kind::custom:
            // The function gets this whole Decoder, so it can read a date from other shapes than a
            // number or string, and its error is returned as it is.
            return strategy->customRead()(*this);
    }
    return std::unexpected(dataCorrupted("Unknown date decoding strategy."));
}

std::expected<Data, DecodingError> Decoder::decodeData() const {
    // Null and values that are no strings fail here with decodeString's errors; text that is not
    // Base64 is reported as corrupted data.
    auto text = decodeString();
    if (!text) return std::unexpected(std::move(text.error()));
    if (auto data = detail::base64Decoded(*text)) return *std::move(data);
    return std::unexpected(dataCorrupted("Encountered Data is not valid Base64."));
}

// MARK: - KeyedDecodingContainer

KeyedDecodingContainer::KeyedDecodingContainer(const JSONObject& object,
                                               const detail::DecodingContext& context,
                                               detail::CodingPathNode node)
    : object_(&object), context_(&context), node_(std::move(node)) {
    if (context.keyDecodingStrategy == KeyDecodingStrategy::useDefaultKeys) return;
    // Without an underscore in the keys, conversion would change nothing, so no list is built and
    // lookups go straight to the object.
    const bool anyToConvert = std::any_of(object.begin(), object.end(), [](const auto& member) {
        return member.key.find('_') != std::string::npos;
    });
    if (!anyToConvert) return;
    usesConvertedKeys_ = true;
    converted_.reserve(object.size());
    for (const auto& member : object) {
        const auto key = context.matchingKey(member.key);
        // Two members can end up with one name, as user_name and userName do; the first in the
        // object wins and the later one is left out.
        const bool taken = std::any_of(converted_.begin(), converted_.end(),
                                       [&](const auto& entry) { return entry.first == key; });
        if (!taken) converted_.emplace_back(key, &member.value);
    }
}

const JSONValue* KeyedDecodingContainer::find(std::string_view key) const {
    if (!usesConvertedKeys_) return object_->find(key);
    // Once keys are converted, the spelling in the JSON no longer matches: user_name is found as
    // userName.
    for (const auto& [name, value] : converted_)
        if (name == key) return value;
    return nullptr;
}

std::vector<std::string> KeyedDecodingContainer::allKeys() const {
    if (!usesConvertedKeys_) return object_->keys();
    std::vector<std::string> keys;
    keys.reserve(converted_.size());
    for (const auto& entry : converted_) keys.emplace_back(entry.first);
    return keys;
}

std::expected<bool, DecodingError> KeyedDecodingContainer::decodeNil(std::string_view key) const {
    const auto* value = find(key);
    // An absent key is an error here, while a key that is present with null gives true.
    if (!value) return std::unexpected(keyNotFound(key));
    return value->isNull();
}

DecodingError KeyedDecodingContainer::keyNotFound(std::string_view key) const {
    return DecodingError::keyNotFound(CodingKey::key(std::string(key)), node_.path());
}

detail::CodingPathNode KeyedDecodingContainer::childNode(std::string_view key) const {
    // The child links to this container's own node_, so the container must neither move nor go
    // away while the child, or anything made from it, is in use.
    return detail::CodingPathNode{&node_, std::string(key), 0, detail::CodingPathNode::Kind::key};
}

std::expected<Decoder, DecodingError> KeyedDecodingContainer::decoder(std::string_view key) const {
    const auto* value = find(key);
    if (!value) return std::unexpected(keyNotFound(key));
    return Decoder(*value, *context_, childNode(key));
}

std::expected<KeyedDecodingContainer, DecodingError> KeyedDecodingContainer::nestedContainer(
    std::string_view key) const {
    auto child = decoder(key);
    if (!child) return std::unexpected(std::move(child.error()));
    return child->container();
}

std::expected<UnkeyedDecodingContainer, DecodingError> KeyedDecodingContainer::nestedUnkeyedContainer(
    std::string_view key) const {
    auto child = decoder(key);
    if (!child) return std::unexpected(std::move(child.error()));
    return child->unkeyedContainer();
}

// MARK: - UnkeyedDecodingContainer

bool UnkeyedDecodingContainer::decodeNil() {
    // The index moves on just for a null, so after false the same element can still be decoded as
    // a value. At the end the answer is false, not an error.
    if (isAtEnd() || !(*array_)[index_].isNull()) return false;
    ++index_;
    return true;
}

DecodingError UnkeyedDecodingContainer::atEnd() const {
    // The path names the position that is missing: after two elements have been read from an array
    // of two, it ends in index 2.
    auto path = node_.path();
    path.push_back(CodingKey::index(index_));
    return DecodingError::valueNotFound(std::move(path), "Unkeyed container is at end.");
}

detail::CodingPathNode UnkeyedDecodingContainer::childNode() const {
    // The index is copied, so the child's path stays right after index_ moves on.
    return detail::CodingPathNode{&node_, std::string(), index_, detail::CodingPathNode::Kind::index};
}

std::expected<KeyedDecodingContainer, DecodingError> UnkeyedDecodingContainer::nestedContainer() {
    if (isAtEnd()) return std::unexpected(atEnd());
    auto container = Decoder((*array_)[index_], *context_, childNode()).container();
    // The index moves on success alone, so a failed attempt leaves the element in place for
    // another try, for example as a different type.
    if (container) ++index_;
    return container;
}

std::expected<UnkeyedDecodingContainer, DecodingError> UnkeyedDecodingContainer::nestedUnkeyedContainer() {
    if (isAtEnd()) return std::unexpected(atEnd());
    auto container = Decoder((*array_)[index_], *context_, childNode()).unkeyedContainer();
    if (container) ++index_;
    return container;
}

// MARK: - Raw values

namespace detail {
// Strings are quoted and integers are not, so '5' and 5 can be told apart in a message.
std::string describeRawValue(const std::string& raw) { return "'" + raw + "'"; }
std::string describeRawValue(std::int64_t raw) { return std::to_string(raw); }
}  // namespace detail

}  // namespace foundation
