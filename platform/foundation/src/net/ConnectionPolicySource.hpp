#pragma once

#include <string>

namespace foundation::detail {

// What a session's protocol client tells the HTTP engine about connection sharing: loads of one
// group to one host and port share `maximumConnectionsPerHost` connections.
class ConnectionPolicySource {
public:
    virtual ~ConnectionPolicySource() = default;
    virtual std::string connectionGroup() const = 0;
    virtual int maximumConnectionsPerHost() const = 0;
};

}  // namespace foundation::detail
