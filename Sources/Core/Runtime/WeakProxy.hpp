#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zova {

// Forwards messages to a target without keeping it alive, so that something which must hold
// its receiver strongly (a display link, a repeating timer) does not keep a view from being
// released. Once the target is gone, messages go nowhere.
template <class Target>
class WeakProxy {
public:
    explicit WeakProxy(const std::shared_ptr<Target>& target) : target_(target) {}

    // The object messages go to, or null once it has been released.
    std::shared_ptr<Target> forwardingTarget() const { return target_.lock(); }
    bool isTargetAlive() const { return !target_.expired(); }

    // Delivers `message` (a member function or any callable taking the target) when the target
    // is alive; answers whether it was delivered.
    template <class Message, class... Arguments>
    bool forward(Message&& message, Arguments&&... arguments) const {
        const auto target = target_.lock();
        if (!target) return false;
        std::invoke(std::forward<Message>(message), *target, std::forward<Arguments>(arguments)...);
        return true;
    }

    // A callable that forwards `message` through this proxy each time it is called; what a
    // display link or timer keeps instead of the target.
    template <class Message>
    auto forwarder(Message message) const {
        return [proxy = *this, message = std::move(message)](auto&&... arguments) {
            proxy.forward(message, std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::weak_ptr<Target> target_;
};

}  // namespace zova
