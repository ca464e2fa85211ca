/*
 * Outcome codes of a remote configuration fetch, alone or combined with activation.
 */
#pragma once

namespace cloud {

enum class RemoteConfigFetchStatus { noFetchYet, success, failure, throttled };

enum class RemoteConfigFetchAndActivateStatus { successFetchedFromRemote, successUsingPreFetchedData, error };

}  // namespace cloud
