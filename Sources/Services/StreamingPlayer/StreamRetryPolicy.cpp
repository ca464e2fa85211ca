/*
 * Turns a retry number and the last error into a wait or a refusal to go on; it keeps no state, so
 * the caller does the counting.
 */
#include "Services/StreamingPlayer/StreamRetryPolicy.hpp"

#include <charconv>
#include <string>

#include "media/MediaError.hpp"

namespace zova {

bool StreamRetryPolicy::isClientRefusal(const std::optional<foundation::Error>& error) {
    if (!error) return false;
    const auto found = error->userInfo.find(media::kMediaErrorHTTPStatusCodeKey);
    if (found == error->userInfo.end()) return false;
    int status = 0;
    const auto& text = found->second;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), status);
    // A partly numeric text such as "404x" parses to 404 but stops early, so the end check rejects
    // it.
    if (failure != std::errc() || end != text.data() + text.size()) return false;
    return status >= 400 && status < 500;
}

std::optional<foundation::Duration> StreamRetryPolicy::delayBeforeRetry(
    int retry, foundation::Duration firstDelay, const std::optional<foundation::Error>& error) const {
    if (retry < 0 || retry >= maximumRetries || isClientRefusal(error)) return std::nullopt;
    auto delay = firstDelay;
    // Starting from 1 s, retry 0 waits 1 s and retry 3 waits 8 s.
    for (int step = 0; step < retry; ++step) delay *= 2;
    return delay;
}

}  // namespace zova
