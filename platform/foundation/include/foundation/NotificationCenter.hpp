#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "foundation/Executor.hpp"
#include "foundation/Notification.hpp"

namespace foundation {

class NotificationCenter;

// One registration with a notification centre. Removes itself when destroyed (or on `remove`);
// after that its block never runs again, even for a notification already being delivered or
// queued for its executor. Movable; an empty token does nothing.
class NotificationObserver {
public:
    NotificationObserver() = default;
    ~NotificationObserver() { remove(); }
    NotificationObserver(NotificationObserver&& other) noexcept;
    NotificationObserver& operator=(NotificationObserver&& other) noexcept;
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;

    void remove();
    bool isActive() const;

    struct Registration;

private:
    friend class NotificationCenter;
    explicit NotificationObserver(std::shared_ptr<Registration> registration);
    std::shared_ptr<Registration> registration_;
};

// Delivers notifications to the blocks registered for them.
//
// `post` runs every matching block synchronously on the posting thread, in the order they were
// added, unless a block was registered with an executor: then it is queued there. Blocks may
// post, add observers or remove observers (themselves or others) while a notification is being
// delivered; a block removed during a delivery is not called by it, one added during it is
// called from the next post on. Safe from any thread.
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    // The process's centre, where the platform and the app post their notifications.
    static std::shared_ptr<NotificationCenter> defaultCenter();
    // A separate centre (tests, or a component that wants its own).
    static std::shared_ptr<NotificationCenter> make();

    // `name` empty: every notification. `object` null: from any sender; otherwise only
    // notifications whose object has that address. `queue` null: run on the posting thread.
    [[nodiscard]] NotificationObserver addObserver(std::string_view name, const void* object,
                                                   std::shared_ptr<Executor> queue, Block block);
    [[nodiscard]] NotificationObserver addObserver(std::string_view name, Block block) {
        return addObserver(name, nullptr, nullptr, std::move(block));
    }

    void post(const Notification& notification);
    void post(std::string_view name, std::shared_ptr<void> object = nullptr,
              Notification::UserInfo userInfo = {});

    struct State;
    explicit NotificationCenter(std::shared_ptr<State> state);  // through the factories above

private:
    std::shared_ptr<State> state_;
};

}  // namespace foundation
