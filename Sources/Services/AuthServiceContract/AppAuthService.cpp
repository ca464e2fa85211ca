#include <mutex>

#include "Services/AuthServiceContract/IAuthService.hpp"

namespace zova {

namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<IAuthService> service;
};

Slot& slot() {
    static auto* instance = new Slot;  // never destroyed: pool tasks may ask during exit
    return *instance;
}

}  // namespace

std::shared_ptr<IAuthService> appAuthService() {
    std::lock_guard lock(slot().mutex);
    return slot().service;
}

void setAppAuthService(std::shared_ptr<IAuthService> service) {
    std::lock_guard lock(slot().mutex);
    slot().service = std::move(service);
}

}  // namespace zova
