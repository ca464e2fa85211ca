/*
 * Times one piece of work, gathers metrics and attributes for it and hands the result to a sink. A
 * trace runs once: start() notes the time, stop() builds the record and passes it on, and later
 * changes do not reach that record. mutex_ guards this state, so several threads may add to one
 * trace.
 */
#include "cloud/Trace.hpp"

namespace cloud {

void Trace::start() {
    std::lock_guard lock(mutex_);
    // A repeated start keeps the first start time, and a stopped trace cannot be started again.
    if (started_ || stopped_) return;
    // Two times are kept: the clock reading is what stop() measures the duration from, and the
    // date is stored as the record's start.
    started_ = foundation::Clock::shared()->now();
    startDate_ = foundation::Date::now();
}

void Trace::stop() {
    Record record;
    {
        std::lock_guard lock(mutex_);
        // Lets the sink get at most one record, and none for a trace that was never started.
        if (!started_ || stopped_) return;
        stopped_ = true;
        record.name = name_;
        record.start = startDate_;
        record.duration = foundation::toSeconds(foundation::Clock::shared()->now() - *started_);
        record.metrics.insert(metrics_.begin(), metrics_.end());
        record.attributes.insert(attributes_.begin(), attributes_.end());
    }
    // Called after the lock is released, so a slow sink does not block other callers and may
    // itself query this trace.
    if (sink_) sink_(std::move(record));
}

bool Trace::isRunning() const {
    std::lock_guard lock(mutex_);
    return started_ && !stopped_;
}

void Trace::incrementMetric(std::string_view metric, std::int64_t by) {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    auto found = metrics_.find(metric);
    // An unknown metric begins at 0, so adding 3 and then -1 leaves 2.
    if (found == metrics_.end()) found = metrics_.emplace(std::string(metric), 0).first;
    found->second += by;
}

void Trace::setValue(std::int64_t value, std::string_view metric) {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    metrics_[std::string(metric)] = value;
}

std::int64_t Trace::valueForMetric(std::string_view metric) const {
    std::lock_guard lock(mutex_);
    auto found = metrics_.find(metric);
    return found == metrics_.end() ? 0 : found->second;
}

void Trace::setValue(std::string value, std::string_view attribute) {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    auto found = attributes_.find(attribute);
    if (found != attributes_.end()) {
        found->second = std::move(value);
    } else if (attributes_.size() < kMaximumAttributes) {
        attributes_.emplace(std::string(attribute), std::move(value));
    }
}

void Trace::removeAttribute(std::string_view attribute) {
    std::lock_guard lock(mutex_);
    if (auto found = attributes_.find(attribute); found != attributes_.end()) attributes_.erase(found);
}

std::optional<std::string> Trace::valueForAttribute(std::string_view attribute) const {
    std::lock_guard lock(mutex_);
    auto found = attributes_.find(attribute);
    if (found == attributes_.end()) return std::nullopt;
    return found->second;
}

}  // namespace cloud
