/*
 * Passes on two kinds of message about the content client: trace lines, dropped when no sink is
 * set, and warnings about the server, which fall back to standard error. Both sinks and the set of
 * problems already told live in one slot shared by the process and guarded by one mutex. A warning
 * is first classified by serverProblem, then checked against that set, then written.
 */
#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"

#include <cstdio>
#include <mutex>
#include <set>

#include "Core/Runtime/NoDestructor.hpp"
#include "foundation/URLError.hpp"

namespace zova {
namespace {

// The mutex guards all the members below. The sinks are called while it is held, so a sink must
// not call back into write, warnServerFailure or the setters: the mutex is not recursive.
struct SinkSlot {
    std::mutex mutex;
    ContentDiagnostics::Sink sink;
    ContentDiagnostics::Sink warningSink;
    std::set<std::string> told;
};

SinkSlot& slot() {
    static NoDestructor<SinkSlot> instance;  // lines may still come during exit
    return instance.get();
}

}  // namespace

void ContentDiagnostics::write(std::string_view line) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    if (s.sink) s.sink(line);
}

void ContentDiagnostics::setSink(Sink sink) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

// The texts are both the middle of the warning sentence and the key by which repeats are
// recognised, so errors given the same text count as one problem.
std::optional<std::string> ContentDiagnostics::serverProblem(const foundation::Error& error) {
    using foundation::URLError;
    // An error from outside the URL domain is taken to be about reading the answer, and shares its
    // text with the decoding codes below.
    if (error.domain != foundation::kURLErrorDomain) return "answered with a list the app cannot read";
    switch (error.code) {
        // No network, or no server to reach: this desktop is offline, which the app is made for.
        case URLError::notConnectedToInternet:
        case URLError::cannotFindHost:
        case URLError::dnsLookupFailed:
        case URLError::cannotConnectToHost:
        case URLError::networkConnectionLost:
        // A cancelled request says nothing about the server, so it is kept quiet like the offline
        // cases.
        case URLError::cancelled:
            return std::nullopt;
        case URLError::badServerResponse:
            return "answered with an error";
        case URLError::timedOut:
            return "did not answer in time";
        case URLError::dataLengthExceedsMaximum:
            return "sent a list larger than its limit";
        case URLError::secureConnectionFailed:
        case URLError::serverCertificateUntrusted:
        case URLError::serverCertificateHasBadDate:
            return "cannot be reached securely";
        case URLError::cannotDecodeRawData:
        case URLError::cannotDecodeContentData:
        case URLError::cannotParseResponse:
        case URLError::zeroByteResource:
            return "answered with a list the app cannot read";
        default:
            return "failed";
    }
}

void ContentDiagnostics::warnServerFailure(const foundation::Error& error, std::string_view list) {
    const auto problem = serverProblem(error);
    if (!problem) return;
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    // The list's name is not part of the key: after a timeout on one list, a timeout on another is
    // silent, while a failed secure connection is still told.
    if (!s.told.insert(*problem).second) return;
    const auto line = "The content server " + *problem + " (" + std::string(list) + ": " +
                      error.localizedDescription + "); the app shows its saved catalogue.";
    if (s.warningSink)
        s.warningSink(line);
    else
        std::fprintf(stderr, "zova: %s\n", line.c_str());
}

void ContentDiagnostics::setWarningSink(Sink sink) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.warningSink = std::move(sink);
}

// Clears only the told problems; both sinks stay as they were set.
void ContentDiagnostics::resetWarningsForTesting() {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.told.clear();
}

}  // namespace zova
