#pragma once

#include <optional>
#include <string>

#include "cloud/RemoteConfigSource.hpp"
#include "foundation/Data.hpp"
#include "foundation/JSONValue.hpp"

namespace cloud {

// One value of the remote configuration. Values are texts on the wire; the views convert.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteConfigSource source)
        : text_(std::move(text)), source_(source) {}

    const std::string& stringValue() const { return text_; }
    // The text as a number; 0 when it is not one.
    double numberValue() const;
    // True for "1", "true", "t", "yes", "y" and "on" in any case; false for anything else.
    bool boolValue() const;
    foundation::Data dataValue() const { return foundation::dataFromString(text_); }
    // The text parsed as JSON; nothing when it is not JSON.
    std::optional<foundation::JSONValue> jsonValue() const;
    RemoteConfigSource source() const { return source_; }

    friend bool operator==(const RemoteConfigValue&, const RemoteConfigValue&) = default;

private:
    std::string text_;
    RemoteConfigSource source_ = RemoteConfigSource::staticValue;
};

}  // namespace cloud
