#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "foundation/Clock.hpp"
#include "notifications/NotificationPresenter.hpp"

namespace notifications {

class DeliveryTimer;
class NotificationStore;

// Delivers the app's due requests while the app is closed (run by a user service at login).
// It reads the same store as the app's centre and, on the main run loop, shows each request at
// its time through the presenter, unless a running app holds the delivery lock (the app then
// delivers itself). A click is recorded for the app, whose centre hands it to its delegate as
// a tap, and `openApp` starts the app.
class NotificationAgent : public std::enable_shared_from_this<NotificationAgent> {
public:
    struct Options {
        std::filesystem::path folder;  // the centre's store folder
        std::shared_ptr<NotificationPresenter> presenter;
        std::function<void()> openApp;
        // How often the store is read again when nothing is due sooner.
        foundation::Duration pollInterval = std::chrono::seconds(30);
    };

    static std::shared_ptr<NotificationAgent> make(Options options);
    explicit NotificationAgent(Options options);  // through the factory
    ~NotificationAgent();

    void start();
    void stop();
    // True while a running app delivers the requests of `folder` itself.
    static bool appIsDelivering(const std::filesystem::path& folder);

private:
    void deliverDue();
    void activated(const std::string& identifier);

    Options options_;
    std::shared_ptr<NotificationStore> store_;
    std::shared_ptr<DeliveryTimer> timer_;
};

}  // namespace notifications
