/*
 * Turns a value into JSON in three steps, each public method built on the next: bytes from text,
 * text from a tree, and the tree from the value's `CodingTraits`. An error in a lower step is
 * handed up unchanged. Each call builds its own context and root node, so calls share only the
 * settings, which they read without changing.
 */
#pragma once

#include "foundation/CodingTraits.hpp"
#include "foundation/Data.hpp"
#include "foundation/DateEncodingStrategy.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/EncodingError.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/KeyEncodingStrategy.hpp"

#include <expected>
#include <string>

namespace foundation {

// Writes values as JSON, as the platform's JSON encoder does: compact by default, keys in the
// order the type writes them, "/" escaped unless told otherwise.
class JSONEncoder {
public:
    struct OutputFormatting {
        bool prettyPrinted = false;
        bool sortedKeys = false;
        bool withoutEscapingSlashes = false;

        friend bool operator==(const OutputFormatting&, const OutputFormatting&) = default;
    };

    // Applies to text and bytes only: `encodeToValue` does not pass it on.
    OutputFormatting outputFormatting;
    KeyEncodingStrategy keyEncodingStrategy = KeyEncodingStrategy::useDefaultKeys;
    DateEncodingStrategy dateEncodingStrategy = DateEncodingStrategy::deferredToDate();

    template <class T>
    std::expected<Data, EncodingError> encode(const T& value) const {
        auto text = encodeToString(value);
        if (!text) return std::unexpected(std::move(text.error()));
        // Copies the characters alone, with no terminating null.
        return Data(text->begin(), text->end());
    }

    template <class T>
    std::expected<std::string, EncodingError> encodeToString(const T& value) const {
        auto tree = encodeToValue(value);
        if (!tree) return std::unexpected(std::move(tree.error()));
        return write(*tree);
    }

    // The JSON tree the value encodes to.
    template <class T>
    std::expected<JSONValue, EncodingError> encodeToValue(const T& value) const {
        detail::EncodingContext context;
        context.keyEncodingStrategy = keyEncodingStrategy;
        // Points at this encoder's own member, so the context must not outlive the call.
        context.dateEncodingStrategy = &dateEncodingStrategy;
        detail::EncodingNode root;
        Encoder encoder(root, context, detail::CodingPathNode{});
        // Failures are not returned here but recorded in `context.error`, which is why `finish`
        // takes the context along with the tree.
        CodingTraits<T>::encode(value, encoder);
        return finish(root, context);
    }

private:
    // Static, so settings reach it only through `context`.
    static std::expected<JSONValue, EncodingError> finish(detail::EncodingNode& root,
                                                          detail::EncodingContext& context);
    std::expected<std::string, EncodingError> write(const JSONValue& value) const;
};

}  // namespace foundation
