/*
 * Answers whether tracking is allowed from the stored status, and asks through the installed
 * prompter only while that status is notDetermined. Each outcome reached here is stored first and
 * then delivered through the main queue. The prompter lives in a mutex-guarded slot, separate from
 * the persisted answer.
 */
#include "tracking/ATTrackingManager.hpp"

#include <memory>
#include <mutex>
#include <string>

#include "foundation/DispatchQueue.hpp"
#include "foundation/UserDefaults.hpp"

namespace tracking {

namespace {

struct PrompterSlot {
    std::mutex mutex;
    ATTrackingManager::Prompter prompter;
};

PrompterSlot& prompterSlot() {
    static auto* slot = new PrompterSlot;  // never destroyed: queue work may ask during exit
    return *slot;
}

void store(ATTrackingManager::AuthorizationStatus status) {
    foundation::UserDefaults::standard()->set(
        ATTrackingManager::kStatusKey,
        foundation::PropertyList(std::string(ATTrackingManager::name(status))));
}

}  // namespace

std::string_view ATTrackingManager::name(AuthorizationStatus status) {
    switch (status) {
        case AuthorizationStatus::notDetermined:
            return "notDetermined";
        case AuthorizationStatus::restricted:
            return "restricted";
        case AuthorizationStatus::denied:
            return "denied";
        case AuthorizationStatus::authorized:
            return "authorized";
    }
    return "notDetermined";
}

// Searches by way of name, so the two directions cannot drift apart. The match is exact and
// case-sensitive; a new status must also join this list, or its stored name would read as
// notDetermined.
std::optional<ATTrackingManager::AuthorizationStatus> ATTrackingManager::statusNamed(std::string_view name) {
    for (auto status : {AuthorizationStatus::notDetermined, AuthorizationStatus::restricted,
                        AuthorizationStatus::denied, AuthorizationStatus::authorized}) {
        if (ATTrackingManager::name(status) == name) return status;
    }
    return std::nullopt;
}

ATTrackingManager::AuthorizationStatus ATTrackingManager::trackingAuthorizationStatus() {
    const auto stored = foundation::UserDefaults::standard()->string(kStatusKey);
    if (!stored) return AuthorizationStatus::notDetermined;
    // Anything unreadable counts as not asked yet.
    return statusNamed(*stored).value_or(AuthorizationStatus::notDetermined);
}

void ATTrackingManager::setPrompter(Prompter prompter) {
    std::lock_guard lock(prompterSlot().mutex);
    prompterSlot().prompter = std::move(prompter);
}

void ATTrackingManager::requestTrackingAuthorization(std::function<void(AuthorizationStatus)> completion) {
    // Queues the completion even when the answer is already known, so callers get it the same way
    // on every path. An empty completion is accepted.
    auto deliver = [completion = std::move(completion)](AuthorizationStatus status) {
        foundation::DispatchQueue::main()->async([completion, status] {
            if (completion) completion(status);
        });
    };
    const auto current = trackingAuthorizationStatus();
    if (current != AuthorizationStatus::notDetermined) {
        deliver(current);
        return;
    }
    Prompter prompter;
    {
        std::lock_guard lock(prompterSlot().mutex);
        // Copied under the lock but called after its release, so a prompter that calls setPrompter
        // does not deadlock.
        prompter = prompterSlot().prompter;
    }
    if (!prompter) {
        // This denial is stored like a real answer, so a prompter installed later is not asked.
        // Call setPrompter before the first request.
        store(AuthorizationStatus::denied);
        deliver(AuthorizationStatus::denied);
        return;
    }
    // One answer counts; a prompter that answers twice changes nothing the second time.
    auto answered = std::make_shared<std::once_flag>();
    // The prompter may keep this closure and answer after the request has returned; the closure
    // owns the completion and shares the flag among its copies.
    prompter([deliver, answered](bool allowed) {
        std::call_once(*answered, [&] {
            const auto status = allowed ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
            // Stored before delivery so that a completion reading trackingAuthorizationStatus sees
            // the new answer.
            store(status);
            deliver(status);
        });
    });
}

}  // namespace tracking
