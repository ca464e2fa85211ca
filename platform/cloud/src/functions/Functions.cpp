/*
 * Keeps one Functions instance per App and runs callable functions against a back-end server
 * object that is opened on first use. A call goes from perform to the instance's queue, where the
 * server, the session and the answer are obtained, and its result returns on the main queue. A
 * timer started by perform may deliver a deadline error first. The server pointer has no lock of
 * its own; the code that uses it runs in blocks on that queue.
 */
#include "cloud/Functions.hpp"

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>

#include "cloud/Auth.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/FunctionsErrorCode.hpp"
#include "cloud/backend/FunctionsServer.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/Locale.hpp"
#include "foundation/ProcessState.hpp"

namespace cloud {

namespace {

std::mutex& registryMutex() {
    static auto* mutex = new std::mutex;  // never destroyed: pool threads may ask at exit
    return *mutex;
}

std::map<const App*, std::shared_ptr<Functions>>& registry() {
    // The forget hook is registered inside the initialiser, so it is added once, together with the
    // map it empties.
    static auto* instances = [] {
        auto* made = new std::map<const App*, std::shared_ptr<Functions>>;
        foundation::ProcessState::onForget([made] {
            // Declared before the lock so that it is destroyed after it: the instances are
            // released once the mutex is free again.
            std::map<const App*, std::shared_ptr<Functions>> forgotten;
            std::lock_guard lock(registryMutex());
            forgotten.swap(*made);
        });
        return made;
    }();
    return *instances;
}

// The app's language, as a functions client names it with every call: the main bundle's first
// preferred localisation (the app's own language choice), else the current locale's language.
std::string appLanguage() {
    const auto localizations = foundation::Bundle::main()->preferredLocalizations();
    if (!localizations.empty()) return localizations.front();
    return foundation::Locale::current().identifier();
}

}  // namespace

std::shared_ptr<Functions> Functions::functions() { return functions(App::app()); }

std::shared_ptr<Functions> Functions::functions(const std::shared_ptr<App>& app) {
    std::lock_guard lock(registryMutex());
    // The key is a bare pointer, but the instance stored under it holds the App, so the address
    // cannot pass to another App while the entry exists.
    auto& instance = registry()[app.get()];
    if (!instance) instance = std::make_shared<Functions>(app, std::string());
    return instance;
}

Functions::Functions(std::shared_ptr<App> app, std::string)
    : app_(std::move(app)), queue_(foundation::DispatchQueue::make("com.zova.cloud.functionsQueue")) {}

// Opens the database on the first call and reuses the server afterwards. A failed open stores
// nothing, so the next call tries again. The raw pointer is valid as long as this object, which is
// why the queued blocks capture self.
std::expected<backend::FunctionsServer*, foundation::Error> Functions::server() {
    if (!server_) {
        auto database = backend::BackendDatabase::open(app_->backendPath());
        if (!database)
            return std::unexpected(
                makeFunctionsError(FunctionsErrorCode::unavailable, database.error().localizedDescription));
        server_ = std::make_shared<backend::FunctionsServer>(*database);
    }
    return server_.get();
}

void Functions::provisionSharedDocuments(std::vector<std::pair<std::string, DocumentData>> documents,
                                         std::function<void(const foundation::Error&)> failed) {
    queue_->async([self = shared_from_this(), documents = std::move(documents), failed = std::move(failed)] {
        auto server = self->server();
        // A server that could not be opened is turned into the same result type, so one path below
        // reports both kinds of failure.
        auto done = server ? (*server)->provisionSharedDocuments(documents)
                           : std::expected<void, foundation::Error>(std::unexpected(server.error()));
        // Success is silent; the callback hears of failures only.
        if (done || !failed) return;
        foundation::DispatchQueue::main()->async([failed, error = done.error()] { failed(error); });
    });
}

void Functions::perform(const std::string& name, std::optional<foundation::JSONValue> data, double timeout,
                        std::function<void(std::expected<HTTPSCallableResult, foundation::Error>)> deliver) {
    // Whichever comes first, the answer or the time limit, is delivered; the other is dropped.
    struct Pending {
        std::atomic<bool> delivered{false};
        std::function<void(std::expected<HTTPSCallableResult, foundation::Error>)> deliver;
    };
    // Shared because the timer and the queued call both outlive perform, and either may finish
    // last.
    auto pending = std::make_shared<Pending>();
    pending->deliver = std::move(deliver);
    auto finish = [pending](std::expected<HTTPSCallableResult, foundation::Error> result) {
        foundation::DispatchQueue::main()->async([pending, result = std::move(result)]() mutable {
            if (pending->delivered.exchange(true)) return;
            // Moved out so that the callback and what it captured are released after use, even if
            // a timer still holds the Pending.
            auto deliver = std::move(pending->deliver);
            deliver(std::move(result));
        });
    };

    // A zero, negative, infinite or NaN timeout means no limit. The clock starts here, so time
    // spent waiting in the queue counts. The timer does not stop the work: with a limit of 2
    // seconds and an answer after 5, the caller gets deadlineExceeded at 2 and the answer is
    // dropped.
    if (std::isfinite(timeout) && timeout > 0) {
        const auto limit =
            std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(timeout));
        foundation::DispatchQueue::main()->asyncAfter(limit, [pending] {
            if (pending->delivered.exchange(true)) return;
            auto deliver = std::move(pending->deliver);
            deliver(std::unexpected(
                makeFunctionsError(FunctionsErrorCode::deadlineExceeded, "The call took too long")));
        });
    }

    auto tokens = Auth::auth(app_)->tokenSource();
    // The language is read now, on the caller's thread, while the token is fetched when the block
    // runs, so a wait in the queue does not age it.
    queue_->async([self = shared_from_this(), tokens, name, data = std::move(data), finish,
                   language = appLanguage()]() mutable {
        if (BackendConfiguration::isServerOffline()) {
            finish(std::unexpected(
                makeFunctionsError(FunctionsErrorCode::unavailable, "The back end cannot be reached")));
            return;
        }
        auto server = self->server();
        if (!server) {
            finish(std::unexpected(std::move(server.error())));
            return;
        }
        // The caller's identity: a fresh ID token of the signed-in session, when there is one.
        std::optional<std::string> idToken;
        auto session = tokens->validSession(false);
        // Three outcomes: an error ends the call as unauthenticated, an empty session goes on
        // without a token, and a real one adds its ID token.
        if (!session) {
            finish(std::unexpected(makeFunctionsError(FunctionsErrorCode::unauthenticated,
                                                      session.error().localizedDescription)));
            return;
        }
        if (*session) idToken = (*session)->idToken;
        // A call without data sends JSON null.
        auto answer = (*server)->call(name, data ? *data : foundation::JSONValue(nullptr), idToken, language);
        if (!answer) {
            finish(std::unexpected(std::move(answer.error())));
            return;
        }
        finish(HTTPSCallableResult{std::move(*answer)});
    });
}

}  // namespace cloud
