#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace zova {

// Values the engine keeps on objects it does not own (views, view controllers), as the object
// runtime's associated objects would: one `Values` per living object, made on first use and
// gone with the object. Entries are keyed by address and checked against a weak reference, so an
// entry of an object that died is never mistaken for a new object at the same address; dead
// entries are swept as the table grows. Main thread only.
template <typename Object, typename Values>
class AssociatedValues {
public:
    // The object's values, made (default) on first use. The object must be held by a
    // `std::shared_ptr`.
    Values& of(Object& object) {
        auto found = entries_.find(&object);
        if (found != entries_.end() && !found->second.owner.expired()) return found->second.values;
        if (found != entries_.end()) entries_.erase(found);
        sweepIfGrown();
        auto& entry = entries_[&object];
        entry.owner = object.weak_from_this();
        return entry.values;
    }

    // The object's values when any were made; null otherwise.
    const Values* find(const Object& object) const {
        auto found = entries_.find(&object);
        if (found == entries_.end() || found->second.owner.expired()) return nullptr;
        return &found->second.values;
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        Values values;
    };

    void sweepIfGrown() {
        if (entries_.size() < nextSweep_) return;
        std::erase_if(entries_, [](const auto& item) { return item.second.owner.expired(); });
        nextSweep_ = entries_.size() * 2 + minimumSweepSize;
    }

    static constexpr std::size_t minimumSweepSize = 64;
    std::unordered_map<const Object*, Entry> entries_;
    std::size_t nextSweep_ = minimumSweepSize;
};

}  // namespace zova
