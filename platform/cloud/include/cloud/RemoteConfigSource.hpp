#pragma once

namespace cloud {

// Where a remote-config value came from: the activated server data, the app's defaults, or
// neither (the static value: empty text, zero, false).
enum class RemoteConfigSource { remote, defaultValue, staticValue };

}  // namespace cloud
