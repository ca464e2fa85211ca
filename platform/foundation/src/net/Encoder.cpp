/*
 * Builds a tree of nodes in memory and turns it into one JSONValue at the end. An Encoder stands
 * at one node: it either writes a plain value there or hands out a keyed or unkeyed container,
 * whose child encoders add nodes below it. The encoders and containers of a run share one context,
 * which holds the strategies, the converted keys and the first error. Writing carries on after an
 * error, so the context's error has to be looked at before the taken result is used.
 */
#include "foundation/Encoder.hpp"

#include "Base64.hpp"

#include "foundation/FatalError.hpp"
#include "foundation/ISO8601DateFormatter.hpp"

#include <cmath>

namespace foundation {
namespace {

// Seconds from the 1970 epoch to the start of 2001 in UTC, the zero point of deferredToDate
// numbers.
constexpr double kReferenceDateOffset = 978307200.0;

// Empties the node in place, so pointers to the node itself stay valid while the nodes below it
// are destroyed.
void reset(detail::EncodingNode& node) {
    node.kind = detail::EncodingNode::Kind::unset;
    node.value = JSONValue();
    node.elements.clear();
    node.members.clear();
}

}  // namespace

namespace detail {

// Moves the subtree out depth first, so a node can be taken only once. A node nobody wrote to
// becomes an empty object, not null.
JSONValue EncodingNode::take() {
    switch (kind) {
        case Kind::unset:
            return JSONValue(JSONObject());
        case Kind::value:
            return std::move(value);
        case Kind::array: {
            JSONValue::Array array;
            array.reserve(elements.size());
            for (auto& element : elements) array.push_back(element->take());
            return JSONValue(std::move(array));
        }
        case Kind::object: {
            JSONObject object;
            object.reserve(members.size());
            // Names are already unique here, because the keyed childEncoder reuses the node of an
            // equal written name.
            for (auto& [key, node] : members) object.appendUnchecked(std::move(key), node->take());
            return JSONValue(std::move(object));
        }
    }
    return JSONValue();
}

// Converts a key on its first use and answers later calls from the map, so objects that repeat the
// same keys in a long array pay for the conversion once.
const std::string& EncodingContext::writtenKey(std::string_view key) {
    auto found = convertedKeys.find(key);
    if (found == convertedKeys.end())
        found = convertedKeys
                    .emplace(std::string(key), keyEncodingStrategy == KeyEncodingStrategy::convertToSnakeCase
                                                   ? convertToSnakeCase(key)
                                                   : std::string(key))
                    .first;
    return found->second;
}

}  // namespace detail

// MARK: - Encoder

KeyedEncodingContainer Encoder::container() {
    using Kind = detail::EncodingNode::Kind;
    // The first request fixes the node's kind. Asking again for the same kind continues with the
    // members already there, while a node that holds a plain value or an array fails the
    // precondition.
    if (node_->kind == Kind::unset) node_->kind = Kind::object;
    precondition(node_->kind == Kind::object,
                 "A keyed container was asked for where another kind of value was encoded");
    return KeyedEncodingContainer(*node_, *context_, path_);
}

UnkeyedEncodingContainer Encoder::unkeyedContainer() {
    using Kind = detail::EncodingNode::Kind;
    if (node_->kind == Kind::unset) node_->kind = Kind::array;
    precondition(node_->kind == Kind::array,
                 "An unkeyed container was asked for where another kind of value was encoded");
    return UnkeyedEncodingContainer(*node_, *context_, path_);
}

SingleValueEncodingContainer Encoder::singleValueContainer() { return SingleValueEncodingContainer(*this); }

// Replaces whatever the node held, including the elements or members of an earlier container.
void Encoder::setValue(JSONValue value) {
    reset(*node_);
    node_->kind = detail::EncodingNode::Kind::value;
    node_->value = std::move(value);
}

void Encoder::encodeDouble(double value) {
    if (!std::isfinite(value)) {
        // JSON has no number for NaN or infinity. The error is recorded and null takes the value's
        // place, so the caller can go on without checking each write.
        fail(invalidValue("Unable to encode " +
                          std::string(std::isnan(value) ? "Double.nan" : "Double.infinity") +
                          " directly in JSON."));
        encodeNull();
        return;
    }
    setValue(JSONValue(value));
}

void Encoder::encodeDate(Date value) {
    const auto* strategy = context_->dateEncodingStrategy;
    // Without a strategy in the context, dates are written as deferredToDate; the cases below that
    // use the strategy pointer are reached only when it is set.
    const auto kind = strategy ? strategy->kind() : DateEncodingStrategy::Kind::deferredToDate;
    switch (kind) {
        case DateEncodingStrategy::Kind::deferredToDate:
            // A date at 978307201.5 seconds since 1970 is written as 1.5.
            encodeDouble(value.timeIntervalSince1970 - kReferenceDateOffset);
            return;
        case DateEncodingStrategy::Kind::secondsSince1970:
            encodeDouble(value.timeIntervalSince1970);
            return;
        case DateEncodingStrategy::Kind::millisecondsSince1970:
            encodeDouble(value.timeIntervalSince1970 * 1000.0);
            return;
        case DateEncodingStrategy::Kind::iso8601:
            encodeString(ISO8601DateFormatter::string(value, TimeZone::gmt(),
                                                      ISO8601DateFormatter::Options::withInternetDateTime));
            return;
        case DateEncodingStrategy::Kind::formatted:
            encodeString(strategy->formatter()->string(value));
            return;
        case DateEncodingStrategy::Kind::custom:
            // The custom function writes through this same encoder, at this node. An error it
            // returns is recorded like the others, and what it wrote until then stays in the tree.
            if (auto result = strategy->customWrite()(value, *this); !result) fail(std::move(result.error()));
            return;
    }
}

void Encoder::encodeData(const Data& value) { encodeString(detail::base64Encoded(value)); }

void Encoder::fail(EncodingError error) {
    // The first error wins, since later ones may only follow from it.
    if (!context_->error) context_->error = std::move(error);
}

EncodingError Encoder::invalidValue(std::string description) const {
    return EncodingError::invalidValue(codingPath(), std::move(description));
}

// MARK: - Containers

Encoder KeyedEncodingContainer::childEncoder(std::string_view key, bool convertKey) {
    // Members are compared by their written names. Under snake case two different keys that
    // convert to the same name therefore share one member.
    const std::string written =
        convertKey && context_->keyEncodingStrategy != KeyEncodingStrategy::useDefaultKeys
            ? context_->writtenKey(key)
            : std::string(key);
    detail::EncodingNode* child = nullptr;
    for (auto& [name, node] : node_->members)
        if (name == written) {
            child = node.get();
            // Encoding a key twice keeps the member's first position and drops its old content, so
            // the later value wins.
            reset(*child);
            break;
        }
    if (!child) {
        node_->members.emplace_back(written, std::make_unique<detail::EncodingNode>());
        // The node lives behind a unique_ptr, so this pointer stays good when members grows and
        // moves its entries.
        child = node_->members.back().second.get();
    }
    // The path keeps the key as the caller gave it, not the converted name. It links to path_ by
    // address, so that must outlive the use of the child's path.
    return Encoder(*child, *context_,
                   detail::CodingPathNode{&path_, std::string(key), 0, detail::CodingPathNode::Kind::key});
}

KeyedEncodingContainer KeyedEncodingContainer::nestedContainer(std::string_view key) {
    auto child = childEncoder(key, true);
    return child.container();
}

UnkeyedEncodingContainer KeyedEncodingContainer::nestedUnkeyedContainer(std::string_view key) {
    auto child = childEncoder(key, true);
    return child.unkeyedContainer();
}

Encoder UnkeyedEncodingContainer::childEncoder() {
    // Read before the push, so the first element gets index 0 in the coding path.
    const auto index = node_->elements.size();
    node_->elements.push_back(std::make_unique<detail::EncodingNode>());
    return Encoder(*node_->elements.back(), *context_,
                   detail::CodingPathNode{&path_, std::string(), index, detail::CodingPathNode::Kind::index});
}

KeyedEncodingContainer UnkeyedEncodingContainer::nestedContainer() { return childEncoder().container(); }

UnkeyedEncodingContainer UnkeyedEncodingContainer::nestedUnkeyedContainer() {
    return childEncoder().unkeyedContainer();
}

}  // namespace foundation
