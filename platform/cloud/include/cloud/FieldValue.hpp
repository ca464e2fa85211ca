#pragma once

#include <cstdint>
#include <vector>

namespace cloud {

class Value;

// A write-only sentinel that asks the server to compute a field instead of storing a given
// value: remove the field, stamp the commit time, add to a number, or add to / remove from an
// array. Concurrent transforms from several devices combine on the server instead of
// overwriting each other.
class FieldValue {
public:
    enum class Kind { deleteField, serverTimestamp, increment, arrayUnion, arrayRemove };

    static FieldValue deleteField();
    static FieldValue serverTimestamp();
    static FieldValue increment(std::int64_t by);
    static FieldValue increment(double by);
    // Adds each element not yet in the array (in order); a missing or non-array field becomes
    // an array of the elements.
    static FieldValue arrayUnion(std::vector<Value> elements);
    // Removes every occurrence of each element; a missing or non-array field becomes empty.
    static FieldValue arrayRemove(std::vector<Value> elements);

    FieldValue(const FieldValue&);
    FieldValue(FieldValue&&) noexcept;
    FieldValue& operator=(const FieldValue&);
    FieldValue& operator=(FieldValue&&) noexcept;
    ~FieldValue();

    Kind kind() const { return kind_; }
    // The increment's operand (an integer or a double) or the array transform's elements.
    const std::vector<Value>& operands() const { return operands_; }

    friend bool operator==(const FieldValue& lhs, const FieldValue& rhs);

private:
    FieldValue(Kind kind, std::vector<Value> operands);
    Kind kind_;
    std::vector<Value> operands_;
};

}  // namespace cloud
