#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace differencing {

namespace detail {

inline std::uint64_t multiplyFold(std::uint64_t lhs, std::uint64_t rhs) {
    const unsigned __int128 product = static_cast<unsigned __int128>(lhs) * rhs;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

inline std::uint64_t read64(const char* bytes) {
    std::uint64_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline std::uint64_t read32(const char* bytes) {
    std::uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A fast 64-bit hash of a byte string, in the manner of wyhash: 16-byte blocks folded by
// 128-bit multiplication, and the last bytes read with fixed-size (overlapping) loads, so no
// length-dependent copy or call is made. Identifiers are hashed once per element, so this is
// a large share of the table's cost.
inline std::uint64_t hashBytes(std::string_view text) {
    constexpr std::uint64_t k0 = 0xa0761d6478bd642fULL;
    constexpr std::uint64_t k1 = 0xe7037ed1a0b428dbULL;
    constexpr std::uint64_t k2 = 0x8ebc6af09c88c6e3ULL;
    const char* bytes = text.data();
    const std::size_t length = text.size();
    std::uint64_t seed = k0;
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    if (length <= 16) {
        if (length >= 4) {
            const std::size_t middle = (length >> 3) << 2;
            low = (read32(bytes) << 32) | read32(bytes + middle);
            high = (read32(bytes + length - 4) << 32) | read32(bytes + length - 4 - middle);
        } else if (length > 0) {
            low = (std::uint64_t{static_cast<unsigned char>(bytes[0])} << 16) |
                  (std::uint64_t{static_cast<unsigned char>(bytes[length >> 1])} << 8) |
                  std::uint64_t{static_cast<unsigned char>(bytes[length - 1])};
        }
    } else {
        std::size_t remaining = length;
        while (remaining > 16) {
            seed = multiplyFold(read64(bytes) ^ k1, read64(bytes + 8) ^ seed);
            bytes += 16;
            remaining -= 16;
        }
        // The last 16 bytes of the text, overlapping the last block when it was short.
        low = read64(bytes + remaining - 16);
        high = read64(bytes + remaining - 8);
    }
    return multiplyFold(k1 ^ length, multiplyFold(low ^ k2, high ^ seed));
}

// Byte-wise equality of two texts of the same length, with fixed-size loads instead of a call.
inline bool sameBytes(const char* lhs, const char* rhs, std::size_t length) {
    if (length >= 8) {
        std::uint64_t difference = 0;
        std::size_t offset = 0;
        for (; offset + 8 <= length; offset += 8) difference |= read64(lhs + offset) ^ read64(rhs + offset);
        // The last eight bytes, overlapping what was compared already.
        difference |= read64(lhs + length - 8) ^ read64(rhs + length - 8);
        return difference == 0;
    }
    if (length >= 4) {
        return ((read32(lhs) ^ read32(rhs)) | (read32(lhs + length - 4) ^ read32(rhs + length - 4))) == 0;
    }
    for (std::size_t offset = 0; offset < length; ++offset)
        if (lhs[offset] != rhs[offset]) return false;
    return true;
}

template <class T>
inline constexpr bool isText = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

}  // namespace detail

// The equality the differencing tables use: `==`, with texts compared inline.
template <class T>
struct IdentifierEqual {
    bool operator()(const T& lhs, const T& rhs) const {
        if constexpr (detail::isText<T>) {
            return lhs.size() == rhs.size() && detail::sameBytes(lhs.data(), rhs.data(), lhs.size());
        } else {
            return static_cast<bool>(lhs == rhs);
        }
    }
};

// The hash the differencing tables use: a fast byte hash for strings, `std::hash` otherwise.
// Equal identifiers always hash alike, since both follow `==`.
template <class T>
struct IdentifierHash {
    std::size_t operator()(const T& value) const {
        if constexpr (detail::isText<T>) {
            return static_cast<std::size_t>(detail::hashBytes(std::string_view(value)));
        } else {
            return std::hash<T>{}(value);
        }
    }
};

}  // namespace differencing
