#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "foundation/Error.hpp"

namespace cloud {
class Auth;
class Firestore;
}  // namespace cloud

namespace zova {

// Where a finished mood check-in is kept.
class IMoodRecordStore {
public:
    using SaveCompletion = std::function<void(std::expected<void, foundation::Error>)>;
    virtual ~IMoodRecordStore() = default;
    // Writes the record for the signed-in user; fails without one. The completion runs on the
    // main queue.
    virtual void save(const MoodTrackerModel& record, SaveCompletion completion) = 0;
};

template <>
struct LocatorEntry<IMoodRecordStore> {
    static constexpr std::string_view name = "IMoodRecordStore";
};

// Mood records in the top-level collection "moods/": the document "<uid>_<whole seconds>" gets
// the record's fields and "authUID" merged in, so a second save by the same user within the
// same second replaces the first one's fields.
class CloudMoodRecordStore final : public IMoodRecordStore {
public:
    using FailureRecorder = std::function<void(const foundation::Error&, const std::string& path)>;
    CloudMoodRecordStore(std::shared_ptr<cloud::Firestore> firestore, std::shared_ptr<cloud::Auth> auth,
                         FailureRecorder recordFailure = {});

    // "moods/" + the owner's id + "_" + the whole Unix seconds of `date`, rounded down.
    static std::string documentPath(const std::string& authUID, foundation::Date date);

    void save(const MoodTrackerModel& record, SaveCompletion completion) override;

private:
    std::shared_ptr<cloud::Firestore> firestore_;
    std::shared_ptr<cloud::Auth> auth_;
    FailureRecorder recordFailure_;
};

}  // namespace zova
