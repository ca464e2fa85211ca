#pragma once

#include "foundation/URLProtocol.hpp"

#include <memory>
#include <vector>

namespace foundation {

// A way of loading: says which requests it takes and makes a protocol for each. A session asks
// its configuration's classes first, then the registered ones, then the built-in ones (http and
// https, "file", "zova-resource").
class URLProtocolClass {
public:
    virtual ~URLProtocolClass() = default;

    virtual bool canInit(const URLRequest& request) const = 0;
    virtual std::shared_ptr<URLProtocol> makeProtocol(URLRequest request,
                                                      std::shared_ptr<URLProtocolClient> client) const = 0;

    // Process-wide classes, asked newest first.
    static void registerClass(std::shared_ptr<URLProtocolClass> protocolClass);
    static void unregisterClass(const std::shared_ptr<URLProtocolClass>& protocolClass);
    static std::vector<std::shared_ptr<URLProtocolClass>> registeredClasses();
};

}  // namespace foundation
