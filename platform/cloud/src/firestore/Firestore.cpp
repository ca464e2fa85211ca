/*
 * Keeps one Firestore per App in a registry guarded by a mutex, and forwards the public calls to
 * the FirestoreClient each instance owns. References and batches take a shared pointer to the
 * instance, so it must itself be owned by one.
 */
#include "cloud/Firestore.hpp"

#include <map>
#include <mutex>

#include "FirestoreClient.hpp"
#include "cloud/Auth.hpp"
#include "foundation/ProcessState.hpp"

namespace cloud {

namespace {

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<const App*, std::shared_ptr<Firestore>>& registry() {
    static std::map<const App*, std::shared_ptr<Firestore>> instances = [] {
        foundation::ProcessState::onForget([] {
            // Declared before the lock, so it is destroyed after the unlock: the instances swapped
            // into it are released without registryMutex held.
            std::map<const App*, std::shared_ptr<Firestore>> forgotten;
            std::lock_guard lock(registryMutex());
            forgotten.swap(registry());
        });
        return std::map<const App*, std::shared_ptr<Firestore>>{};
    }();
    return instances;
}

}  // namespace

std::shared_ptr<Firestore> Firestore::firestore() { return firestore(App::app()); }

std::shared_ptr<Firestore> Firestore::firestore(const std::shared_ptr<App>& app) {
    auto auth = Auth::auth(app);
    std::lock_guard lock(registryMutex());
    auto& instance = registry()[app.get()];
    if (!instance) instance = std::make_shared<Firestore>(app, std::string());
    return instance;
}

Firestore::Firestore(std::shared_ptr<App> app, std::string)
    : app_(std::move(app)),
      client_(std::make_shared<FirestoreClient>(app_, Auth::auth(app_)->tokenSource())) {
    // start uses shared_from_this, which works once make_shared has returned; the client's own
    // constructor could not call it.
    client_->start();
}

Firestore::~Firestore() = default;

CollectionReference Firestore::collection(const std::string& path) {
    return CollectionReference(shared_from_this(), path);
}
DocumentReference Firestore::document(const std::string& path) {
    return DocumentReference(shared_from_this(), path);
}
WriteBatch Firestore::batch() { return WriteBatch(shared_from_this()); }

void Firestore::disableNetwork(FirestoreCompletion completion) {
    client_->setNetworkEnabled(false, std::move(completion));
}
void Firestore::enableNetwork(FirestoreCompletion completion) {
    client_->setNetworkEnabled(true, std::move(completion));
}
void Firestore::waitForPendingWrites(FirestoreCompletion completion) {
    client_->waitForPendingWrites(std::move(completion));
}

}  // namespace cloud
