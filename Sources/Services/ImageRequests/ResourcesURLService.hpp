#pragma once

#include <memory>

namespace zova {

// The service behind image addresses: one instance for the life of the process, made on first
// use. It keeps nothing and changes no address.
class ResourcesURLService {
public:
    static std::shared_ptr<ResourcesURLService> shared();
};

}  // namespace zova
