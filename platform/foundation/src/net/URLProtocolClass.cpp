#include "foundation/URLProtocolClass.hpp"

#include <algorithm>
#include <mutex>

namespace foundation {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<URLProtocolClass>> classes;  // newest first
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void URLProtocolClass::registerClass(std::shared_ptr<URLProtocolClass> protocolClass) {
    if (!protocolClass) return;
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.classes.insert(r.classes.begin(), std::move(protocolClass));
}

void URLProtocolClass::unregisterClass(const std::shared_ptr<URLProtocolClass>& protocolClass) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase(r.classes, protocolClass);
}

std::vector<std::shared_ptr<URLProtocolClass>> URLProtocolClass::registeredClasses() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.classes;
}

}  // namespace foundation
