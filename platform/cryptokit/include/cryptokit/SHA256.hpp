#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cryptokit {

// The SHA-256 digest of some bytes.
struct SHA256Digest {
    std::array<std::uint8_t, 32> bytes{};

    // 64 lower-case hex digits.
    std::string hexString() const;

    friend bool operator==(const SHA256Digest&, const SHA256Digest&) = default;
};

// One-shot SHA-256 hashing.
struct SHA256 {
    SHA256() = delete;
    static SHA256Digest hash(std::string_view data);
};

}  // namespace cryptokit
