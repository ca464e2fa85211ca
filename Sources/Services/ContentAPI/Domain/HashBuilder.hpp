#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/Date.hpp"

namespace zova::AppDomain {

// Feeds values into one hash in order, so that records hash their fields as they compare them:
// an optional as a presence flag and then its value, an array as its count and its elements.
class HashBuilder {
public:
    template <class T>
    HashBuilder& add(const T& value) {
        mix(std::hash<T>{}(value));
        return *this;
    }
    template <class T>
    HashBuilder& add(const std::optional<T>& value) {
        mix(value ? 1 : 0);
        if (value) add(*value);
        return *this;
    }
    template <class T>
    HashBuilder& add(const std::vector<T>& values) {
        mix(values.size());
        for (const auto& value : values) add(value);
        return *this;
    }
    // Dates as points in time.
    HashBuilder& add(const foundation::Date& date) { return add(date.timeIntervalSince1970); }
    std::size_t value() const { return seed_; }

private:
    void mix(std::size_t hash) { seed_ ^= hash + 0x9e3779b97f4a7c15ULL + (seed_ << 12) + (seed_ >> 4); }
    std::size_t seed_ = 0;
};

}  // namespace zova::AppDomain
