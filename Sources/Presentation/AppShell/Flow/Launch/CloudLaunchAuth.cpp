/*
 * Adapts cloud::Auth to the LaunchAuth interface and passes sign-in results on to the app's
 * AuthService when there is one. waitForCustomToken leaves the token's tracker in a shared cell
 * that signInWithCustomToken reads, so the wait has to answer before that sign-in starts. The
 * callbacks capture the service or the cell rather than the adapter, so they still work if the
 * adapter goes first.
 */
#include <chrono>
#include <map>

#include "Presentation/AppShell/Flow/Launch/LaunchAuth.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

class CloudLaunchAuth final : public LaunchAuth {
public:
    CloudLaunchAuth(std::shared_ptr<cloud::Auth> auth, std::shared_ptr<AuthService> service)
        : auth_(std::move(auth)), service_(std::move(service)) {}

    std::optional<std::string> currentUserID() const override {
        if (auto user = auth_->currentUser()) return user->uid();
        return std::nullopt;
    }
    void reloadCurrentUser(std::function<void()> done) override {
        auto user = auth_->currentUser();
        // Without a user there is nothing to reload, and `done` runs before this call returns.
        if (!user) return done();
        // Whatever the reload reports is dropped, so `done` cannot tell success from failure; the
        // caller has to read the current user again.
        user->reload([done = std::move(done)](auto&&...) { done(); });
    }
    Handle addListener(Listener listener) override {
        const auto handle = auth_->addStateDidChangeListener(
            [listener = std::move(listener)](cloud::Auth&, const std::shared_ptr<cloud::User>& user) {
                listener(user ? std::optional(user->uid()) : std::nullopt);
            });
        return handle.id;
    }
    void removeListener(Handle handle) override { auth_->removeStateDidChangeListener({handle}); }
    void signInAnonymously() override {
        auth_->signInAnonymously([service = service_](AuthService::SignInResult result) {
            if (service) service->handleAnonymousSignInAtStart(std::move(result));
        });
    }
    void signInWithCustomToken(const std::string& token, std::function<void(bool)> done) override {
        // The tracker is copied as the sign-in starts, so a token that arrives later cannot change
        // the source of this one.
        auth_->signInWithCustomToken(token, [service = service_, tracker = *tracker_,
                                             done = std::move(done)](AuthService::SignInResult result) {
            // Without a service the raw result decides; with one, success means that the service
            // handed back no error.
            if (!service) return done(result.has_value());
            service->handleCustomTokenSignIn(
                std::move(result), tracker, [done](std::optional<foundation::Error> error) { done(!error); });
        });
    }
    void waitForCustomToken(double seconds, std::function<void(std::optional<std::string>)> done) override {
        // A wait of 3.0 seconds reaches the service as 3000 milliseconds; fractions of a
        // millisecond are cut off.
        const auto timeout =
            std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(seconds));
        if (!service_) {
            foundation::DispatchQueue::main()->asyncAfter(timeout,
                                                          [done = std::move(done)] { done(std::nullopt); });
            return;
        }
        service_->waitForCustomToken(
            std::chrono::duration_cast<std::chrono::milliseconds>(timeout),
            [tracker = tracker_, done = std::move(done)](std::optional<AuthCustomToken> token) {
                // A timeout leaves the cell as it was, which is linkTracker until a first token
                // arrives.
                if (!token) return done(std::nullopt);
                // The token's source names the sign-up event of the sign-in that follows.
                *tracker = token->tracker;
                // Runs after the tracker is stored, because `done` may sign in at once and that
                // call copies the cell.
                done(std::move(token->token));
            });
    }

private:
    std::shared_ptr<cloud::Auth> auth_;
    std::shared_ptr<AuthService> service_;
    std::shared_ptr<MetricsDeeplinkHost> tracker_ =
        std::make_shared<MetricsDeeplinkHost>(MetricsDeeplinkHost::linkTracker);
};

}  // namespace

std::shared_ptr<LaunchAuth> makeCloudLaunchAuth(std::shared_ptr<cloud::Auth> auth,
                                                std::shared_ptr<AuthService> service) {
    return std::make_shared<CloudLaunchAuth>(std::move(auth), std::move(service));
}

}  // namespace zova
