/*
 * Hashes bytes with a single libsodium call and writes a digest as hex text.
 */
#include "cryptokit/SHA256.hpp"

#include <sodium.h>

namespace cryptokit {

std::string SHA256Digest::hexString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const auto byte : bytes) {
        // The high four bits go first and leading zeros are kept, so 0x0F becomes "0f".
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0xF]);
    }
    return hex;
}

SHA256Digest SHA256::hash(std::string_view data) {
    // libsodium writes this many bytes straight into the 32-byte array.
    static_assert(crypto_hash_sha256_BYTES == 32);
    SHA256Digest digest;
    crypto_hash_sha256(digest.bytes.data(), reinterpret_cast<const unsigned char*>(data.data()), data.size());
    return digest;
}

}  // namespace cryptokit
