#pragma once

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/JSONValue.hpp"

#include <expected>

namespace foundation {

// Untyped JSON reading and writing, as the platform's JSON serialisation: errors are Cocoa
// errors (3840 for text that is not JSON) whose "NSDebugDescription" says what is wrong.
class JSONSerialization {
public:
    struct ReadingOptions {
        // Accept a top-level value that is not an array or object.
        bool fragmentsAllowed = false;
    };
    struct WritingOptions {
        bool prettyPrinted = false;
        bool sortedKeys = false;
        bool withoutEscapingSlashes = false;
        bool fragmentsAllowed = false;
    };

    static std::expected<JSONValue, Error> jsonObject(const Data& data, ReadingOptions options);
    static std::expected<JSONValue, Error> jsonObject(const Data& data) {
        return jsonObject(data, ReadingOptions());
    }
    static std::expected<Data, Error> data(const JSONValue& object, WritingOptions options);
    static std::expected<Data, Error> data(const JSONValue& object) { return data(object, WritingOptions()); }
    // Writable: an array or object at the top and only finite numbers inside.
    static bool isValidJSONObject(const JSONValue& object);
};

}  // namespace foundation
