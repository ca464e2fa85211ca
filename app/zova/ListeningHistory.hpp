#pragma once

namespace zova {

// Signs in anonymously when nobody is signed in (as the app does at launch), so that listening
// records have an owner; false after saying why when that fails.
bool ensureSignedIn();

// Gives writes queued while the back end was away (by this launch or an earlier one) up to a
// few seconds to reach it; nothing when the back end is offline.
void sendPendingWrites();

// Prints the signed-in user's latest listening records to standard output, newest first, one a
// line: "<ISO 8601 time> <content id> <seconds>s completed|listening". Exit code: 0, or 1
// (after saying why) when nobody is signed in or the records cannot be read.
int printListeningHistory();

}  // namespace zova
