/*
 * Keeps mindful sessions in a JSON file and the person's sharing answer in the user defaults. A
 * save checks permission on the caller's thread and then moves to the store's queue, where the
 * whole file is read, extended by one sample and written back. An authorization request puts the
 * question to the prompter on the main queue and stores the answer before reporting. One mutex
 * covers file access and the prompter, and completions run on the store's queue without it, so
 * they may call back into the store.
 */
#include "health/HKHealthStore.hpp"

#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include "foundation/Data.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/JSONSerialization.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/UserDefaults.hpp"

namespace health {
namespace {

constexpr std::string_view kDomain = "com.apple.healthkit";
// More than a lifetime of sessions; a larger file is not read (and is set aside, not lost).
constexpr std::uintmax_t kMaximumFileSize = 64u << 20;

// One instance serves the whole process. HKHealthStore has no fields of its own, so all its
// objects work on the same file, prompter and queue.
struct Shared {
    std::mutex mutex;  // guards the prompter and every read and write of the file
    HKHealthStore::Prompter prompter;
    std::shared_ptr<foundation::DispatchQueue> queue =
        foundation::DispatchQueue::make("com.zova.health.storeQueue");
};

Shared& shared() {
    static auto* state = new Shared;  // never destroyed: saves may finish during exit
    return *state;
}

foundation::Error error(long code, std::string description) {
    return foundation::Error{std::string(kDomain), code, std::move(description), {}};
}

std::filesystem::path filePath() {
    return foundation::FileManager::dataRoot() / "Health" / "mindful-sessions.json";
}

// Writes the same names that authorizationStatus reads back through statusNamed, so changing a
// name would make stored answers count as not asked.
void storeStatus(HKAuthorizationStatus status) {
    foundation::UserDefaults::standard()->set(
        HKHealthStore::kAuthorizationKey, foundation::PropertyList(std::string(HKHealthStore::name(status))));
}

foundation::JSONValue encode(const HKCategorySample& sample) {
    return foundation::JSONValue(foundation::JSONObject{
        {"start", foundation::JSONValue(sample.startDate.timeIntervalSince1970)},
        {"end", foundation::JSONValue(sample.endDate.timeIntervalSince1970)},
        {"value", foundation::JSONValue(std::int64_t{sample.value})},
        {"source", foundation::JSONValue(sample.sourceName)},
    });
}

// A sample needs numeric "start" and "end"; a missing source only leaves the name empty. The type
// is not in the file, and `value` keeps its default of 0, as mindful sessions use no other.
std::optional<HKCategorySample> decode(const foundation::JSONValue& value) {
    const auto* object = value.objectValue();
    if (!object) return std::nullopt;
    const auto* start = object->find("start");
    const auto* end = object->find("end");
    const auto* source = object->find("source");
    if (!start || !end || !start->doubleValue() || !end->doubleValue()) return std::nullopt;
    HKCategorySample sample;
    sample.startDate = foundation::Date{*start->doubleValue()};
    sample.endDate = foundation::Date{*end->doubleValue()};
    if (source && source->stringValue()) sample.sourceName = *source->stringValue();
    return sample;
}

// The samples in the file; nothing when it is missing, too large or not ours to read.
std::optional<std::vector<HKCategorySample>> readFile() {
    std::error_code code;
    const auto path = filePath();
    // A missing file is an empty list, not a failure. The difference matters to append, which sets
    // the file aside only when this returns nothing.
    if (!std::filesystem::exists(path, code)) return std::vector<HKCategorySample>{};
    // file_size runs before `code` is tested, so a failed size query also counts as unreadable.
    if (std::filesystem::file_size(path, code) > kMaximumFileSize || code) return std::nullopt;
    auto data = foundation::FileManager::defaultManager().contents(path);
    if (!data) return std::nullopt;
    auto json = foundation::JSONSerialization::jsonObject(*data);
    if (!json || !json->arrayValue()) return std::nullopt;
    std::vector<HKCategorySample> samples;
    for (const auto& element : *json->arrayValue()) {
        if (auto sample = decode(element)) samples.push_back(std::move(*sample));
    }
    return samples;
}

// Reads, extends and rewrites the whole list, so the caller must hold the shared mutex throughout
// or two saves could lose a sample. Returns nothing on success and the error otherwise.
std::optional<foundation::Error> append(const HKCategorySample& sample) {
    const auto path = filePath();
    auto samples = readFile();
    if (!samples) {
        // Kept beside, for a person to look at: a save never overwrites what it cannot read.
        std::error_code code;
        std::filesystem::rename(path, path.string() + ".unreadable", code);
        // Stopping here leaves the unreadable file untouched; going on would write the new list
        // over it.
        if (code) return error(2, "The health store's file cannot be read or set aside");
        samples.emplace();
    }
    samples->push_back(sample);
    foundation::JSONValue::Array array;
    for (const auto& each : *samples) array.push_back(encode(each));
    auto data = foundation::JSONSerialization::data(foundation::JSONValue(std::move(array)));
    if (!data) return data.error();
    if (auto made = foundation::FileManager::defaultManager().createDirectory(path.parent_path(), true);
        !made)
        return made.error();
    if (auto written = foundation::FileManager::defaultManager().write(*data, path); !written)
        return written.error();
    return std::nullopt;
}

}  // namespace

std::string_view HKHealthStore::name(HKAuthorizationStatus status) {
    switch (status) {
        case HKAuthorizationStatus::notDetermined:
            return "notDetermined";
        case HKAuthorizationStatus::sharingDenied:
            return "sharingDenied";
        case HKAuthorizationStatus::sharingAuthorized:
            return "sharingAuthorized";
    }
    // Reached only by a value outside the enumerators.
    return "notDetermined";
}

// Compares against name(), so the spelling lives in one place. The match is exact, and a different
// letter case finds nothing.
std::optional<HKAuthorizationStatus> HKHealthStore::statusNamed(std::string_view name) {
    for (auto status : {HKAuthorizationStatus::notDetermined, HKAuthorizationStatus::sharingDenied,
                        HKAuthorizationStatus::sharingAuthorized}) {
        if (HKHealthStore::name(status) == name) return status;
    }
    return std::nullopt;
}

bool HKHealthStore::isHealthDataAvailable() {
    const auto stored = foundation::UserDefaults::standard()->object(kAvailableKey);
    // Absence is tested on its own because a missing key has to mean available.
    if (!stored) return true;
    return foundation::UserDefaults::standard()->boolean(kAvailableKey);
}

void HKHealthStore::setPrompter(Prompter prompter) {
    std::lock_guard lock(shared().mutex);
    shared().prompter = std::move(prompter);
}

// The type is ignored since one answer covers the single kind of data. The answer is read from the
// defaults on each call, with no copy held here.
HKAuthorizationStatus HKHealthStore::authorizationStatus(HKCategoryTypeIdentifier) const {
    const auto stored = foundation::UserDefaults::standard()->string(kAuthorizationKey);
    if (!stored) return HKAuthorizationStatus::notDetermined;
    // Anything unreadable counts as not asked yet.
    return statusNamed(*stored).value_or(HKAuthorizationStatus::notDetermined);
}

void HKHealthStore::requestAuthorization(std::vector<HKCategoryTypeIdentifier> toShare,
                                         Completion completion) const {
    // Every outcome goes through the queue, even one known at once, so callers get their
    // completion in the same place on all paths. An empty completion is accepted.
    auto deliver = [completion = std::move(completion)](bool success,
                                                        std::optional<foundation::Error> failure) {
        shared().queue->async([completion, success, failure] {
            if (completion) completion(success, failure);
        });
    };
    if (!isHealthDataAvailable()) {
        deliver(false, error(1, "Health data is not available on this device"));
        return;
    }
    // An empty list or an earlier answer succeeds without a question, even when that answer was a
    // denial.
    if (toShare.empty() || authorizationStatus(HKCategoryTypeIdentifier::mindfulSession) !=
                               HKAuthorizationStatus::notDetermined) {
        deliver(true, std::nullopt);
        return;
    }
    Prompter prompter;
    {
        // Copied under the lock because setPrompter may replace it from another thread; this
        // request keeps the prompter it found.
        std::lock_guard lock(shared().mutex);
        prompter = shared().prompter;
    }
    if (!prompter) {
        // The denial is stored like a real answer, so a prompter installed later will not be
        // asked. Install it before the first request.
        storeStatus(HKAuthorizationStatus::sharingDenied);
        deliver(true, std::nullopt);
        return;
    }
    foundation::DispatchQueue::main()->async([prompter = std::move(prompter), deliver = std::move(deliver)] {
        // The answer callback holds its own copy of `deliver`, so the prompter may keep it and
        // call it long after this block has ended. The status is stored first, so the completion
        // can already read the new one.
        prompter([deliver](bool allowed) {
            storeStatus(allowed ? HKAuthorizationStatus::sharingAuthorized
                                : HKAuthorizationStatus::sharingDenied);
            deliver(true, std::nullopt);
        });
    });
}

void HKHealthStore::save(const HKCategorySample& sample, Completion completion) const {
    // Permission is settled at the time of the call; a change made while the save waits in the
    // queue does not affect it.
    const bool allowed = isHealthDataAvailable() &&
                         authorizationStatus(sample.type) == HKAuthorizationStatus::sharingAuthorized;
    shared().queue->async([sample, allowed, completion = std::move(completion)] {
        std::optional<foundation::Error> failure;
        if (!allowed) {
            failure = error(5, "Authorization to share mindful sessions is not determined or was denied");
        } else {
            // The lock ends with this branch, before the completion runs. Holding it longer would
            // deadlock a completion that calls samples(), as the mutex is not recursive.
            std::lock_guard lock(shared().mutex);
            failure = append(sample);
        }
        if (completion) completion(!failure, failure);
    });
}

// Waits for a save that is writing, but does not see one still queued; read from the save's
// completion to be sure of finding it. An unreadable file gives an empty list and is left in
// place.
std::vector<HKCategorySample> HKHealthStore::samples(HKCategoryTypeIdentifier) const {
    std::lock_guard lock(shared().mutex);
    return readFile().value_or(std::vector<HKCategorySample>{});
}

}  // namespace health
