#pragma once

#include <initializer_list>
#include <type_traits>

namespace foundation {

// A set of flags of an enumeration whose values are single bits: `{Flag::a, Flag::b}`.
template <typename Flag>
requires std::is_enum_v<Flag>
class OptionSet {
public:
    using Bits = std::underlying_type_t<Flag>;

    constexpr OptionSet() = default;
    constexpr OptionSet(Flag flag) : bits_(static_cast<Bits>(flag)) {}  // NOLINT: a set of one
    constexpr OptionSet(std::initializer_list<Flag> flags) {
        for (Flag flag : flags) insert(flag);
    }

    constexpr bool contains(Flag flag) const {
        return (bits_ & static_cast<Bits>(flag)) == static_cast<Bits>(flag);
    }
    constexpr void insert(Flag flag) { bits_ = static_cast<Bits>(bits_ | static_cast<Bits>(flag)); }
    constexpr void remove(Flag flag) { bits_ = static_cast<Bits>(bits_ & ~static_cast<Bits>(flag)); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr Bits rawValue() const { return bits_; }

    friend constexpr bool operator==(OptionSet, OptionSet) = default;

private:
    Bits bits_ = 0;
};

}  // namespace foundation
