#pragma once

namespace cloud {

// How often the client may ask the server and how long one fetch may take, in seconds.
struct RemoteConfigSettings {
    double minimumFetchInterval = 43200;
    double fetchTimeout = 60;

    friend bool operator==(const RemoteConfigSettings&, const RemoteConfigSettings&) = default;
};

}  // namespace cloud
