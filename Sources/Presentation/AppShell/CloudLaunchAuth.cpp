/*
 * Adapts the cloud authentication client to the launch flow's interface. Users are reduced to
 * their ID and sign-in results to a bool, so callers do not handle the client's types. Calls go
 * straight to the shared client, and the adapter keeps no state of its own.
 */
#include <chrono>
#include <map>

#include "Presentation/AppShell/LaunchAuth.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

class CloudLaunchAuth final : public LaunchAuth {
public:
    explicit CloudLaunchAuth(std::shared_ptr<cloud::Auth> auth) : auth_(std::move(auth)) {}

    std::optional<std::string> currentUserID() const override {
        if (auto user = auth_->currentUser()) return user->uid();
        return std::nullopt;
    }
    void reloadCurrentUser(std::function<void()> done) override {
        auto user = auth_->currentUser();
        // With nobody signed in, done runs at once, before this function returns.
        if (!user) return done();
        // The reload's result is ignored: done runs after a failure as well.
        user->reload([done = std::move(done)](auto&&...) { done(); });
    }
    Handle addListener(Listener listener) override {
        const auto handle = auth_->addStateDidChangeListener(
            [listener = std::move(listener)](cloud::Auth&, const std::shared_ptr<cloud::User>& user) {
                // A signed-out state reaches the listener as an empty optional.
                listener(user ? std::optional(user->uid()) : std::nullopt);
            });
        // Only the number is handed out; removeListener builds the client's handle from it again.
        return handle.id;
    }
    void removeListener(Handle handle) override { auth_->removeStateDidChangeListener({handle}); }
    void signInAnonymously() override {
        // The result is dropped here; a caller learns of the new user through a listener or
        // currentUserID.
        auth_->signInAnonymously([](auto&&...) {});
    }
    void signInWithCustomToken(const std::string& token, std::function<void(bool)> done) override {
        // Only success or failure is passed on, not the error itself.
        auth_->signInWithCustomToken(
            token, [done = std::move(done)](const auto& result) { done(result.has_value()); });
    }
    void waitForCustomToken(double seconds, std::function<void(std::optional<std::string>)> done) override {
        foundation::DispatchQueue::main()->asyncAfter(
            std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(seconds)),
            [done = std::move(done)] { done(std::nullopt); });
    }

private:
    std::shared_ptr<cloud::Auth> auth_;
};

}  // namespace

std::shared_ptr<LaunchAuth> makeCloudLaunchAuth(std::shared_ptr<cloud::Auth> auth) {
    return std::make_shared<CloudLaunchAuth>(std::move(auth));
}

}  // namespace zova
