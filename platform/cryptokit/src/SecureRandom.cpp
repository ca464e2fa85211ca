#include "cryptokit/SecureRandom.hpp"

#include <sodium.h>

namespace cryptokit {

int secureRandomCopyBytes(std::span<std::uint8_t> bytes) {
    // Safe to call more than once and from several threads; negative when it cannot start.
    if (sodium_init() < 0) return -1;
    randombytes_buf(bytes.data(), bytes.size());
    return 0;
}

}  // namespace cryptokit
