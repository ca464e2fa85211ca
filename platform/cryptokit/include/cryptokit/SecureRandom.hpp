#pragma once

#include <cstdint>
#include <span>

namespace cryptokit {

// Fills `bytes` from the system's secure random generator: 0 on success, else a negative
// status (the generator could not be started), as `SecRandomCopyBytes` answers.
int secureRandomCopyBytes(std::span<std::uint8_t> bytes);

}  // namespace cryptokit
