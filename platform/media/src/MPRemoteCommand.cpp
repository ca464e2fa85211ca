/*
 * Keeps the handlers of one command and, for each event, runs them in the order they were added,
 * folding their statuses into one answer; the shared pointer handed out on adding is the key for
 * removal.
 */
#include "media/MPRemoteCommand.hpp"

#include <algorithm>

namespace media {

MPRemoteCommand::Target MPRemoteCommand::addTarget(Handler handler) {
    auto entry = std::make_shared<Entry>(Entry{std::move(handler)});
    targets_.push_back(entry);
    return entry;
}

void MPRemoteCommand::removeTarget(const Target& target) {
    std::erase_if(targets_, [&](const auto& entry) { return entry.get() == target.get(); });
}

void MPRemoteCommand::removeAllTargets() { targets_.clear(); }

MPRemoteCommandHandlerStatus MPRemoteCommand::send(const MPRemoteCommandEvent& event) {
    if (!enabled_) return MPRemoteCommandHandlerStatus::commandFailed;
    if (targets_.empty()) return MPRemoteCommandHandlerStatus::noActionableNowPlayingItem;
    auto targets = targets_;  // a handler may remove targets
    auto answer = MPRemoteCommandHandlerStatus::success;
    for (const auto& entry : targets) {
        // Skips a handler that an earlier one removed during this send; one added meanwhile is not
        // in the copy and waits for the next event.
        if (std::find(targets_.begin(), targets_.end(), entry) == targets_.end()) continue;
        const auto status = entry->handler(event);
        // The first status other than success sticks, though later handlers still run.
        if (answer == MPRemoteCommandHandlerStatus::success) answer = status;
    }
    return answer;
}

}  // namespace media
