#pragma once

namespace cloud {

// Where a read is answered from: the server when it is reachable, else the client's cache
// (`defaultSource`); only the server; only the cache.
enum class FirestoreSource { defaultSource = 0, server = 1, cache = 2 };

}  // namespace cloud
