#pragma once

#include "EngineClient.hpp"
#include "EngineCore.hpp"
#include "media/AudioEngine.hpp"

#include <memory>

namespace media {

// Registers an object with the engine without the object deriving from an internal type:
// the bridge holds it weakly and forwards each sync to `engineSync()`.
template <class Owner>
class EngineClientBridge final : public EngineClient {
public:
    static std::shared_ptr<EngineClientBridge> install(const std::shared_ptr<Owner>& owner) {
        auto bridge = std::make_shared<EngineClientBridge>(owner);
        AudioEngine::shared().core().addClient(bridge);
        return bridge;
    }
    explicit EngineClientBridge(std::weak_ptr<Owner> owner) : owner_(std::move(owner)) {}
    void engineDidAdvance() override {
        if (auto owner = owner_.lock()) owner->engineSync();
    }

private:
    std::weak_ptr<Owner> owner_;
};

}  // namespace media
