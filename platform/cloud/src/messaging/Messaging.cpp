/*
 * Passes push messages to one handler by way of a folder of JSON files. enqueue() checks a payload
 * file and writes its object into the inbox; deliverPendingMessages(), called directly or by the
 * repeating timer, reads the inbox, removes each accepted file and hands its object to the
 * handler. Both ends check payloads with readPayload(). The registration token is kept in a file
 * under the inbox's parent folder, and mutex_ also covers its creation.
 */
#include "cloud/Messaging.hpp"

#include <chrono>

#include "cloud/SecureFile.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/Timer.hpp"
#include "foundation/UUID.hpp"

namespace cloud {

namespace {

foundation::Error messagingError(Messaging::ErrorCode code, std::string description) {
    return foundation::Error{Messaging::kErrorDomain, static_cast<long>(code), std::move(description), {}};
}

// The payload of `file`, when it is a regular file holding a small JSON object.
std::expected<foundation::JSONObject, foundation::Error> readPayload(const std::filesystem::path& file) {
    // symlink_status() does not follow links, so a symbolic link shows up as a link and fails the
    // regular-file test below, even when its target is a fine payload.
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    // Tested before `error`, because a missing file can set both and would then get the less
    // helpful message below.
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::unexpected(messagingError(Messaging::ErrorCode::invalidPayload,
                                              "There is no push payload file at " + file.string() + "."));
    }
    if (error || !std::filesystem::is_regular_file(status)) {
        return std::unexpected(
            messagingError(Messaging::ErrorCode::invalidPayload, "A push payload must be a regular file."));
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > Messaging::kMaximumPayloadSize) {
        return std::unexpected(messagingError(Messaging::ErrorCode::invalidPayload,
                                              "A push payload may hold at most 4096 bytes."));
    }
    // The same limit goes to the read, since the file can change after its size was taken.
    auto contents = foundation::FileManager::defaultManager().contents(file, Messaging::kMaximumPayloadSize);
    if (!contents)
        return std::unexpected(
            messagingError(Messaging::ErrorCode::storage, contents.error().localizedDescription));
    auto json = foundation::JSONValue::parse(foundation::stringFromData(*contents));
    if (!json) {
        return std::unexpected(
            messagingError(Messaging::ErrorCode::invalidPayload,
                           "A push payload is not readable JSON: " + json.error().message));
    }
    if (!json->isObject()) {
        return std::unexpected(
            messagingError(Messaging::ErrorCode::invalidPayload, "A push payload must be a JSON object."));
    }
    return *json->objectValue();
}

}  // namespace

std::filesystem::path Messaging::defaultInbox() { return foundation::FileManager::dataRoot() / "push-inbox"; }

std::shared_ptr<Messaging> Messaging::messaging() {
    static foundation::ForgettableInstance<Messaging> shared([] { return make(defaultInbox()); });
    return shared.get();
}

std::shared_ptr<Messaging> Messaging::make(std::filesystem::path inbox) {
    return std::make_shared<Messaging>(std::move(inbox));
}

Messaging::~Messaging() {
    // The timer's callback holds just a weak pointer, so a running timer does not keep this object
    // alive and may still be scheduled here.
    if (timer_) timer_->invalidate();
}

// Checks the payload before touching the inbox, so a refused file leaves no folder or message
// behind. The source file stays where it is, and the path of the new inbox file is returned.
std::expected<std::filesystem::path, foundation::Error> Messaging::enqueue(
    const std::filesystem::path& file, std::optional<std::filesystem::path> inbox) {
    auto payload = readPayload(file);
    if (!payload) return std::unexpected(payload.error());
    const auto folder = inbox.value_or(defaultInbox());
    auto& files = foundation::FileManager::defaultManager();
    if (auto made = files.createDirectory(folder, true); !made) {
        return std::unexpected(messagingError(ErrorCode::storage, made.error().localizedDescription));
    }
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // The UUID keeps two messages of the same millisecond apart; a name looks like
    // 1700000000000-UUID.json. The .json ending is required, as deliverPendingMessages() skips
    // other files.
    const auto target = folder / (std::to_string(millis) + "-" + foundation::UUID().uuidString() + ".json");
    // Writes the parsed object out again instead of copying the bytes, so spacing in the source
    // file is not kept.
    auto text = foundation::JSONValue(*payload).serialized();
    if (!text)
        return std::unexpected(
            messagingError(ErrorCode::invalidPayload, "The push payload cannot be written."));
    if (auto written = files.write(foundation::dataFromString(*text), target); !written) {
        return std::unexpected(messagingError(ErrorCode::storage, written.error().localizedDescription));
    }
    return target;
}

void Messaging::setMessageHandler(MessageHandler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

// Returns how many messages were handed over, not how many files were seen. An inbox that cannot
// be listed counts as empty and gives 0.
std::size_t Messaging::deliverPendingMessages() {
    auto& files = foundation::FileManager::defaultManager();
    auto entries = files.contentsOfDirectory(inbox_);
    if (!entries) return 0;
    MessageHandler handler;
    {
        // The handler is copied under the lock and called without it, so it may itself call
        // setMessageHandler() or stopWatching().
        std::lock_guard lock(mutex_);
        handler = handler_;
    }
    // Without a handler the messages wait: nothing is dropped before someone can take it.
    if (!handler) return 0;
    std::size_t delivered = 0;
    for (const auto& file : *entries) {
        if (file.extension() != ".json") continue;
        auto payload = readPayload(file);
        if (!payload) {
            // The folder sits beside the inbox, not in it, so a rejected file is not read again on
            // the next pass.
            const auto rejected = inbox_.parent_path() / "push-rejected";
            (void)files.createDirectory(rejected, true);
            std::error_code ignored;
            std::filesystem::rename(file, rejected / file.filename(), ignored);
            // If the move fails the file is deleted instead, or it would be rejected again on each
            // timer tick.
            if (ignored) std::filesystem::remove(file, ignored);
            continue;
        }
        // Removed before it is handed on, so a handler that fails cannot get it twice.
        if (!files.removeItem(file)) continue;
        handler(*payload);
        ++delivered;
    }
    return delivered;
}

void Messaging::startWatching(double interval) {
    // Ends an earlier watch first, so a second call replaces the timer instead of adding one.
    stopWatching();
    // Needs an object owned by a shared_ptr, as make() gives. Otherwise the weak pointer is empty
    // and the first tick just ends the timer.
    std::weak_ptr<Messaging> weak = weak_from_this();
    // An interval of zero or below falls back to 1.0, so -5 and 0 both give 1.0.
    auto timer = foundation::Timer::scheduledTimer(interval > 0 ? interval : 1.0, true,
                                                   [weak](foundation::Timer& timer) {
                                                       if (auto self = weak.lock()) {
                                                           self->deliverPendingMessages();
                                                       } else {
                                                           timer.invalidate();
                                                       }
                                                   });
    std::lock_guard lock(mutex_);
    timer_ = std::move(timer);
}

void Messaging::stopWatching() {
    std::shared_ptr<foundation::Timer> timer;
    {
        std::lock_guard lock(mutex_);
        // Moves the timer out under the lock and invalidates it afterwards, so invalidate() does
        // not run while holding the mutex that a tick needs. Without a timer the call does
        // nothing.
        timer = std::move(timer_);
    }
    if (timer) timer->invalidate();
}

std::expected<std::string, foundation::Error> Messaging::fcmToken() {
    std::lock_guard lock(mutex_);
    const auto file =
        inbox_.parent_path() / "Library" / "Application Support" / "messaging" / "registration.token";
    // Held from the read to the write, so that two callers who find no token do not each store a
    // different one.
    SecureFileLock fileLock(file);
    auto stored = SecureFile::read(file);
    // A failed read is reported and does not lead to a new token, which would overwrite the one
    // already stored.
    if (!stored)
        return std::unexpected(messagingError(ErrorCode::storage, stored.error().localizedDescription));
    // Two cases count as having no token: no stored value, and a stored but empty one.
    if (*stored && !(*stored)->empty()) return **stored;
    auto token = SecureFile::randomToken(32);
    // The new token is returned after it has been stored, so a caller does not get one that the
    // next call would not find.
    if (auto written = SecureFile::write(file, token); !written) {
        return std::unexpected(messagingError(ErrorCode::storage, written.error().localizedDescription));
    }
    return token;
}

void Messaging::setAPNSToken(foundation::Data token) {
    std::lock_guard lock(mutex_);
    apnsToken_ = std::move(token);
}

std::optional<foundation::Data> Messaging::apnsToken() const {
    std::lock_guard lock(mutex_);
    return apnsToken_;
}

}  // namespace cloud
