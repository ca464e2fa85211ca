#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Core/Settings/CachedInstance.hpp"

namespace zova {

// A value that survives restarts and can be observed: a key and a default. Reading gives the
// current value from memory; writing updates memory and every observer at once and stores the
// value shortly after (on the main queue). All wrappers of one key share one `CachedInstance`,
// so every holder sees every write at once. Making a wrapper touches nothing.
template <class Value>
class Cached {
public:
    Cached(Value defaultValue, std::string key) : key_(std::move(key)), deflt_(std::move(defaultValue)) {}

    const std::string& key() const { return key_; }
    const Value& deflt() const { return deflt_; }

    Value wrappedValue() const { return instance()->value(); }
    void setWrappedValue(Value value) const { instance()->send(std::move(value)); }
    // The key's current-value publisher: the current value first, then every change.
    reactive::AnyPublisher<Value> projectedValue() const { return instance()->publisher(); }

private:
    std::shared_ptr<CachedInstance<Value>> instance() const {
        return CachedInstance<Value>::instance(key_, deflt_);
    }

    std::string key_;
    Value deflt_;
};

// For optional values the default is "absent", so only the key is needed.
template <class Wrapped>
class Cached<std::optional<Wrapped>> {
public:
    using Value = std::optional<Wrapped>;

    explicit Cached(std::string key) : key_(std::move(key)) {}
    Cached(Value defaultValue, std::string key) : key_(std::move(key)), deflt_(std::move(defaultValue)) {}

    const std::string& key() const { return key_; }
    const Value& deflt() const { return deflt_; }

    Value wrappedValue() const { return instance()->value(); }
    void setWrappedValue(Value value) const { instance()->send(std::move(value)); }
    reactive::AnyPublisher<Value> projectedValue() const { return instance()->publisher(); }

private:
    std::shared_ptr<CachedInstance<Value>> instance() const {
        return CachedInstance<Value>::instance(key_, deflt_);
    }

    std::string key_;
    Value deflt_;
};

}  // namespace zova
