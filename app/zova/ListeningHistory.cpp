/*
 * Lets plain blocking functions use the cloud services, whose answers come through callbacks. Each
 * function starts a request, then turns the main run loop with runUntil() until the callback has
 * set a local variable or the time is up. ensureSignedIn() and printListeningHistory() first bind
 * the main thread to the run loop; sendPendingWrites() leaves that to its caller. Printing the
 * history does not sign anyone in.
 */
#include "ListeningHistory.hpp"

#include <cstdio>
#include <optional>
#include <string>

#include "Services/ListenedActivityService/CloudListenedActivityStore.hpp"
#include "cloud/Auth.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/Firestore.hpp"
#include "foundation/ISO8601DateFormatter.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

// Runs the main loop until `done`, for at most `steps` tenths of a second of real time.
template <class Done>
bool runUntil(Done done, int steps = 600) {
    auto& loop = foundation::RunLoop::main();
    // The default of 600 steps is a minute. `done` is tested before each step and once more after
    // the last, so an answer in the final tenth still counts.
    for (int step = 0; step < steps && !done(); ++step) loop.runFor(std::chrono::milliseconds(100));
    return done();
}

}  // namespace

bool ensureSignedIn() {
    foundation::RunLoop::bindMainThread();
    auto auth = cloud::Auth::auth();
    if (auth->currentUser()) return true;
    std::optional<std::string> failure;
    bool answered = false;
    auth->signInAnonymously([&](auto result) {
        if (!result) failure = result.error().localizedDescription;
        answered = true;
    });
    if (!runUntil([&] { return answered; })) failure = "no answer";
    if (failure) std::fprintf(stderr, "zova: cannot sign in: %s\n", failure->c_str());
    return !failure && auth->currentUser();
}

void sendPendingWrites() {
    if (cloud::BackendConfiguration::isServerOffline()) return;
    bool sent = false;
    cloud::Firestore::firestore()->waitForPendingWrites([&](auto) { sent = true; });
    // Fifty steps are five seconds; running out of time is only reported, and the caller carries
    // on.
    if (!runUntil([&] { return sent; }, 50)) std::fprintf(stderr, "zova: queued writes are still waiting\n");
}

int printListeningHistory() {
    foundation::RunLoop::bindMainThread();
    auto auth = cloud::Auth::auth();
    if (!auth->currentUser()) {
        std::fprintf(stderr, "zova: nobody is signed in: there is no listening history\n");
        return 1;
    }
    sendPendingWrites();
    CloudListenedActivityStore store(cloud::Firestore::firestore(), auth);
    // The optional tells whether an answer came, the expected inside it whether the read
    // succeeded.
    std::optional<std::expected<std::vector<ListenedActivityModel>, foundation::Error>> answer;
    store.latestRecords([&](auto records) { answer = std::move(records); });
    if (!runUntil([&] { return answer.has_value(); })) {
        std::fprintf(stderr, "zova: the listening history did not arrive\n");
        return 1;
    }
    if (!*answer) {
        std::fprintf(stderr, "zova: the listening history cannot be read: %s\n",
                     answer->error().localizedDescription.c_str());
        return 1;
    }
    const foundation::ISO8601DateFormatter formatter;
    // An empty list prints nothing and still counts as success.
    for (const auto& record : **answer) {
        std::printf("%s %s %llds %s\n", formatter.string(record.date).c_str(), record.meditationId->c_str(),
                    static_cast<long long>(record.nonInterruptibleSeconds()),
                    record.completed ? "completed" : "listening");
    }
    return 0;
}

}  // namespace zova
