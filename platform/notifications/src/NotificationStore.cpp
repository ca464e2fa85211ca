/*
 * Keeps pending and delivered requests, the badge and the taps in one JSON file that several
 * processes may use. Public calls take a lock on a separate file, then read, and for an update
 * also write, the whole store. The encode and decode functions come in pairs that must agree on
 * key names. Decoding is lenient: a damaged field falls back to a default, and a damaged entry is
 * dropped without losing the others.
 */
#include "NotificationStore.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/Data.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/JSONValue.hpp"

namespace notifications {

namespace {

using foundation::JSONObject;
using foundation::JSONValue;

// An advisory lock held for one scope; without the lock file the work goes on unlocked, as a
// store that cannot be locked can still be read.
class ScopedLock {
public:
    explicit ScopedLock(const std::filesystem::path& path)
        : descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        // Waits until the lock is free. The lock sits on its own file because it belongs to the
        // opened file and not to its name, and store.json can be renamed while the lock is held.
        if (descriptor_ >= 0) ::flock(descriptor_, LOCK_EX);
    }
    ~ScopedLock() {
        if (descriptor_ < 0) return;
        ::flock(descriptor_, LOCK_UN);
        ::close(descriptor_);
    }
    // A copy would unlock and close the same descriptor a second time.
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    int descriptor_;
};

// The position is the numeric value of UNNotificationInterruptionLevel, in writing and in reading,
// so the order has to follow that enum.
constexpr std::array kLevels{"passive", "active", "timeSensitive", "critical"};

// A missing key and a value that is not a string both give an empty string.
std::string text(const JSONValue& value, std::string_view key) {
    const auto* found = value[key].stringValue();
    return found != nullptr ? *found : std::string();
}

JSONValue encodeComponents(const foundation::DateComponents& components) {
    JSONObject object;
    // Unset fields are left out, not stored as 0, since hour 0 means midnight and no hour means
    // something else. A trigger for 8:30 stores just hour and minute.
    auto put = [&](const char* key, std::optional<int> field) {
        if (field) object.assign(key, *field);
    };
    put("year", components.year);
    put("month", components.month);
    put("day", components.day);
    put("hour", components.hour);
    put("minute", components.minute);
    put("second", components.second);
    put("weekday", components.weekday);
    return object;
}

foundation::DateComponents decodeComponents(const JSONValue& value) {
    auto get = [&](const char* key) -> std::optional<int> {
        const auto number = value[key].int64Value();
        // Checked before narrowing to int. A number out of range makes the field unset, as if the
        // key were missing.
        if (!number || *number < -100000 || *number > 100000) return std::nullopt;
        return static_cast<int>(*number);
    };
    return {.year = get("year"),
            .month = get("month"),
            .day = get("day"),
            .hour = get("hour"),
            .minute = get("minute"),
            .second = get("second"),
            .weekday = get("weekday")};
}

JSONValue encodeTrigger(const std::optional<UNNotificationTrigger>& trigger) {
    // A request without a trigger is stored as null, which decodeTrigger reads back as no trigger
    // because null is not an object.
    if (!trigger) return nullptr;
    JSONObject object;
    if (const auto* calendar = std::get_if<UNCalendarNotificationTrigger>(&*trigger)) {
        object.assign("kind", "calendar");
        object.assign("components", encodeComponents(calendar->dateComponents));
        object.assign("repeats", calendar->repeats);
    } else {
        const auto& interval = std::get<UNTimeIntervalNotificationTrigger>(*trigger);
        object.assign("kind", "interval");
        object.assign("seconds", interval.timeInterval);
        object.assign("repeats", interval.repeats);
    }
    return object;
}

std::optional<UNNotificationTrigger> decodeTrigger(const JSONValue& value) {
    if (!value.isObject()) return std::nullopt;
    const bool repeating = value["repeats"].boolValue().value_or(false);
    // Any kind other than "calendar" is read as an interval, with 0 seconds when the number is
    // missing.
    if (text(value, "kind") == "calendar")
        return UNCalendarNotificationTrigger{decodeComponents(value["components"]), repeating};
    return UNTimeIntervalNotificationTrigger{value["seconds"].doubleValue().value_or(0), repeating};
}

JSONValue encodeContent(const UNNotificationContent& content) {
    JSONObject object;
    object.assign("title", content.title);
    object.assign("subtitle", content.subtitle);
    object.assign("body", content.body);
    // Left out when unset, so that no badge and a badge of 0 stay different after reading.
    if (content.badge) object.assign("badge", *content.badge);
    object.assign("sound", content.sound);
    object.assign("userInfo", content.userInfo);
    object.assign("relevanceScore", content.relevanceScore);
    object.assign("interruptionLevel", kLevels[static_cast<std::size_t>(content.interruptionLevel)]);
    JSONValue::Array attachments;
    for (const auto& attachment : content.attachments) {
        JSONObject entry;
        entry.assign("identifier", attachment.identifier);
        entry.assign("url", attachment.url.string());
        attachments.emplace_back(std::move(entry));
    }
    object.assign("attachments", std::move(attachments));
    return object;
}

UNNotificationContent decodeContent(const JSONValue& value) {
    UNNotificationContent content;
    content.title = text(value, "title");
    content.subtitle = text(value, "subtitle");
    content.body = text(value, "body");
    // A badge outside 0 to 1,000,000 is treated as not set.
    if (const auto badge = value["badge"].int64Value(); badge && *badge >= 0 && *badge <= 1'000'000)
        content.badge = static_cast<int>(*badge);
    content.sound = value["sound"].boolValue().value_or(false);
    if (const auto* info = value["userInfo"].objectValue()) content.userInfo = *info;
    content.relevanceScore = value["relevanceScore"].doubleValue().value_or(0);
    const auto level = text(value, "interruptionLevel");
    // An unknown level matches nothing and leaves the default of the content type.
    for (std::size_t index = 0; index < kLevels.size(); ++index) {
        if (level == kLevels[index])
            content.interruptionLevel = static_cast<UNNotificationInterruptionLevel>(index);
    }
    if (const auto* attachments = value["attachments"].arrayValue()) {
        for (const auto& entry : *attachments)
            content.attachments.push_back({text(entry, "identifier"), text(entry, "url")});
    }
    return content;
}

}  // namespace

JSONValue encodeRequest(const UNNotificationRequest& request) {
    JSONObject object;
    object.assign("identifier", request.identifier);
    object.assign("content", encodeContent(request.content));
    object.assign("trigger", encodeTrigger(request.trigger));
    return object;
}

// The identifier is the one part a request cannot do without. Missing content or a missing trigger
// still gives a request, with empty texts or no trigger.
std::optional<UNNotificationRequest> decodeRequest(const JSONValue& value) {
    const auto identifier = text(value, "identifier");
    if (identifier.empty()) return std::nullopt;
    return UNNotificationRequest{identifier, decodeContent(value["content"]),
                                 decodeTrigger(value["trigger"])};
}

NotificationStore::NotificationStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Takes the exclusive lock even to read, because readUnlocked may rename a damaged file. The
// folder is created first, as the lock file has to be opened inside it.
StoreContents NotificationStore::read() const {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    ScopedLock lock(folder_ / "store.lock");
    return readUnlocked();
}

// Holds the lock from reading to writing, so changes by two processes do not overwrite each other.
// The change function must not call read or update on the same folder: that would open the lock
// file again and wait for a lock its own caller holds. False means either that the change declined
// or that the write failed.
bool NotificationStore::update(const std::function<bool(StoreContents&)>& change) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    ScopedLock lock(folder_ / "store.lock");
    auto contents = readUnlocked();
    if (!change(contents)) return false;
    return writeUnlocked(contents);
}

StoreContents NotificationStore::readUnlocked() const {
    StoreContents contents;
    const auto path = folder_ / "store.json";
    auto data = foundation::FileManager::defaultManager().contents(path);
    // No data gives an empty store, as on the first run.
    if (!data) return contents;
    const auto parsed = JSONValue::parse(foundation::stringFromData(*data));
    if (!parsed || !parsed->isObject()) {
        // Kept for a person to look at; the centre starts afresh rather than failing for ever.
        std::error_code ignored;
        std::filesystem::rename(path, folder_ / "store.json.unreadable", ignored);
        return contents;
    }
    const auto& root = *parsed;
    if (const auto* pending = root["pending"].arrayValue()) {
        for (const auto& entry : *pending) {
            auto request = decodeRequest(entry["request"]);
            const auto fire = entry["fireDate"].doubleValue();
            // Both the request and its time are needed. An entry lacking either is skipped here,
            // and so disappears from the file at the next successful update.
            if (request && fire) contents.pending.push_back({std::move(*request), foundation::Date{*fire}});
        }
    }
    if (const auto* delivered = root["delivered"].arrayValue()) {
        for (const auto& entry : *delivered) {
            auto request = decodeRequest(entry["request"]);
            const auto date = entry["date"].doubleValue();
            if (request && date) contents.delivered.push_back({std::move(*request), foundation::Date{*date}});
        }
    }
    // Clamped as a 64-bit number before the cast, so a large value cannot wrap: 5,000,000,000
    // becomes 1,000,000, and -3 becomes 0.
    contents.badge =
        static_cast<int>(std::clamp<std::int64_t>(root["badge"].int64Value().value_or(0), 0, 1'000'000));
    if (const auto* taps = root["taps"].arrayValue()) {
        for (const auto& entry : *taps) {
            if (const auto* identifier = entry.stringValue()) contents.taps.push_back(*identifier);
        }
    }
    return contents;
}

// The caller must hold the lock. Dates are stored as seconds since 1970, under the same keys that
// readUnlocked looks for.
bool NotificationStore::writeUnlocked(const StoreContents& contents) const {
    JSONValue::Array pending, delivered, taps;
    for (const auto& entry : contents.pending) {
        JSONObject object;
        object.assign("request", encodeRequest(entry.request));
        object.assign("fireDate", entry.fireDate.timeIntervalSince1970);
        pending.emplace_back(std::move(object));
    }
    for (const auto& entry : contents.delivered) {
        JSONObject object;
        object.assign("request", encodeRequest(entry.request));
        object.assign("date", entry.date.timeIntervalSince1970);
        delivered.emplace_back(std::move(object));
    }
    for (const auto& identifier : contents.taps) taps.emplace_back(identifier);
    JSONObject root;
    root.assign("pending", std::move(pending));
    root.assign("delivered", std::move(delivered));
    root.assign("badge", contents.badge);
    root.assign("taps", std::move(taps));
    const auto text = JSONValue(std::move(root)).serialized();
    // Returns before the file is touched, so the earlier store stays as it was.
    if (!text) return false;
    return foundation::FileManager::defaultManager()
        .write(foundation::dataFromString(*text), folder_ / "store.json")
        .has_value();
}

}  // namespace notifications
