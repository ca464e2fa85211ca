#pragma once

#include <optional>

#include "foundation/Error.hpp"

namespace zova {

// What the remote configuration's active data is known to hold.
struct RemoteConfigDataState {
    enum class Kind {
        error,      // the last fetch or activation failed with `error`
        undefined,  // no key from the remote source is active, or a fetch failed without an error
        fetched,    // at least one key from the remote source is active
    };

    Kind kind = Kind::undefined;
    std::optional<foundation::Error> error;

    static RemoteConfigDataState failed(foundation::Error error) { return {Kind::error, std::move(error)}; }
    static RemoteConfigDataState undefined() { return {Kind::undefined, std::nullopt}; }
    static RemoteConfigDataState fetched() { return {Kind::fetched, std::nullopt}; }

    friend bool operator==(const RemoteConfigDataState&, const RemoteConfigDataState&) = default;
};

}  // namespace zova
