#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Clock.hpp"
#include "foundation/Date.hpp"

namespace cloud {

// One timed stretch of work with counters and attributes. `stop` hands it to `Performance`,
// which records it; a trace records at most once.
class Trace {
public:
    static constexpr std::size_t kMaximumAttributes = 5;

    struct Record {
        std::string name;
        foundation::Date start;
        double duration = 0;
        std::map<std::string, std::int64_t> metrics;
        std::map<std::string, std::string> attributes;
    };
    using Sink = std::function<void(Record)>;

    Trace(std::string name, Sink sink) : name_(std::move(name)), sink_(std::move(sink)) {}

    const std::string& name() const { return name_; }
    void start();
    void stop();
    bool isRunning() const;

    void incrementMetric(std::string_view metric, std::int64_t by = 1);
    void setValue(std::int64_t value, std::string_view metric);
    std::int64_t valueForMetric(std::string_view metric) const;
    // At most `kMaximumAttributes`; further new names are ignored.
    void setValue(std::string value, std::string_view attribute);
    void removeAttribute(std::string_view attribute);
    std::optional<std::string> valueForAttribute(std::string_view attribute) const;

private:
    std::string name_;
    Sink sink_;
    mutable std::mutex mutex_;
    std::optional<foundation::Clock::TimePoint> started_;
    foundation::Date startDate_;
    bool stopped_ = false;
    std::map<std::string, std::int64_t, std::less<>> metrics_;
    std::map<std::string, std::string, std::less<>> attributes_;
};

}  // namespace cloud
