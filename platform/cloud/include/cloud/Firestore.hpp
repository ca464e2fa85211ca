#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cloud/App.hpp"
#include "cloud/CollectionReference.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/FirestoreCallbacks.hpp"
#include "cloud/WriteBatch.hpp"
#include "cloud/backend/Write.hpp"

namespace cloud {

class FirestoreClient;

// The document store of one app instance: references by path, batches, and the client's own
// cache with its queue of pending writes (in the app's data folder). The server is asked for
// changes from other processes a few times a second while anything listens or waits.
class Firestore : public std::enable_shared_from_this<Firestore> {
public:
    static std::shared_ptr<Firestore> firestore();
    static std::shared_ptr<Firestore> firestore(const std::shared_ptr<App>& app);

    CollectionReference collection(const std::string& path);
    DocumentReference document(const std::string& path);
    WriteBatch batch();

    // Takes this client off the network (reads answer from the cache, writes wait) and back.
    void disableNetwork(FirestoreCompletion completion = {});
    void enableNetwork(FirestoreCompletion completion = {});
    // Completes once every write made so far has reached the server (or was refused by it).
    void waitForPendingWrites(FirestoreCompletion completion);

    const std::shared_ptr<App>& app() const { return app_; }
    FirestoreClient& client() { return *client_; }

    Firestore(std::shared_ptr<App> app, std::string /*privateTag*/);
    ~Firestore();

private:
    std::shared_ptr<App> app_;
    std::shared_ptr<FirestoreClient> client_;
};

}  // namespace cloud
