#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace declarative {

struct EnvironmentValues;

// What a view's properties are bound to before its body runs: the storage the runtime keeps
// for the view's place in the tree, the environment there, and the way to ask for an update.
class PropertyBinder {
public:
    virtual ~PropertyBinder() = default;
    // The storage of the next property, in the order the view declares them (empty the first
    // time the view is at this place).
    virtual std::shared_ptr<void>& nextSlot() = 0;
    virtual const EnvironmentValues& environment() const = 0;
    // Schedules an update of the view (safe to keep: it does nothing once the view is gone).
    virtual std::function<void()> invalidator() const = 0;
};

// A member of a view value that the runtime connects to persistent storage (State,
// StateObject, ObservedObject, Environment …). Views declare them as plain members; the
// runtime finds them when it takes its private copy of the view, so they bind in declaration
// order before every evaluation of the body.
class DynamicProperty {
public:
    virtual ~DynamicProperty();
    virtual void bind(PropertyBinder& binder) = 0;

protected:
    DynamicProperty();
    DynamicProperty(const DynamicProperty&);
    DynamicProperty(DynamicProperty&&) noexcept;
    DynamicProperty& operator=(const DynamicProperty&) = default;
    DynamicProperty& operator=(DynamicProperty&&) noexcept = default;
};

namespace detail {

// Records the dynamic properties constructed on this thread while it lives (the members of a
// view value being copied), keeping those inside [begin, begin + size).
class PropertyCollector {
public:
    PropertyCollector();
    ~PropertyCollector();
    PropertyCollector(const PropertyCollector&) = delete;
    PropertyCollector& operator=(const PropertyCollector&) = delete;

    static void record(DynamicProperty* property);
    std::vector<DynamicProperty*> within(const void* begin, std::size_t size) const;

private:
    std::vector<DynamicProperty*> recorded_;
    PropertyCollector* enclosing_;
};

}  // namespace detail
}  // namespace declarative
