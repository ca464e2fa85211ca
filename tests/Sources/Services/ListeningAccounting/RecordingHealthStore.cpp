/*
 * Answers from settable fields and keeps the samples it accepts, all behind one mutex, because
 * saves can come from another thread while the test changes or reads the store.
 */
#include "RecordingHealthStore.hpp"

namespace zova {

bool RecordingHealthStore::isHealthDataAvailable() const {
    std::lock_guard lock(mutex_);
    return available_;
}

IHealthStore::AuthorizationStatus RecordingHealthStore::mindfulSessionAuthorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void RecordingHealthStore::save(const MindfulSessionSample& sample, SaveCompletion completion) {
    std::optional<foundation::Error> error;
    {
        std::lock_guard lock(mutex_);
        error = saveError_;
        if (!error) samples_.push_back(sample);
    }
    // Called after the lock is released: std::mutex is not recursive, so a completion that used
    // this store would otherwise deadlock.
    if (completion) completion(error);
}

void RecordingHealthStore::setAvailable(bool available) {
    std::lock_guard lock(mutex_);
    available_ = available;
}

void RecordingHealthStore::setAuthorizationStatus(AuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void RecordingHealthStore::setSaveError(std::optional<foundation::Error> error) {
    std::lock_guard lock(mutex_);
    saveError_ = std::move(error);
}

std::vector<MindfulSessionSample> RecordingHealthStore::samples() const {
    std::lock_guard lock(mutex_);
    return samples_;
}

}  // namespace zova
