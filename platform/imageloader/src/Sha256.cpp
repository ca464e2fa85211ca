/*
 * Hashes the text with libsodium and spells the digest in hex, two digits per byte.
 */
#include "Sha256.hpp"

#include <sodium.h>

#include <array>

namespace imageloader::detail {

std::string sha256Hex(std::string_view text) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const auto byte : digest) {
        // The high half comes first: byte 0x3A gives "3", then "a".
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0xF]);
    }
    return hex;
}

}  // namespace imageloader::detail
