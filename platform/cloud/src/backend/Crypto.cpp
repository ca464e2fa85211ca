/*
 * Wraps libsodium for the back end: base64url text, random tokens and codes, SHA-256 and password
 * hashes. The functions that draw random bytes or hash call initialise themselves, so callers need
 * no set-up step.
 */
#include "Crypto.hpp"

#include <sodium.h>

#include <cstring>
#include <mutex>

namespace cloud::backend::crypto {

// sodium_init returns 1 when the library was already set up, hence the test for zero or more. The
// static runs it once, even when several threads arrive together.
bool initialise() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::string base64url(std::string_view bytes) {
    // The length includes a terminating zero, which the resize below cuts off: 3 bytes need a
    // buffer of 5 and give 4 characters.
    std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    out.resize(std::strlen(out.c_str()));
    return out;
}

std::optional<std::string> fromBase64url(std::string_view text) {
    // Decoded bytes are never more than the characters they came from, so the text's own length is
    // room enough.
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    // With no end pointer given, the call fails on trailing characters that are not base64url
    // instead of stopping quietly before them.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

std::string randomToken(std::size_t byteCount) {
    initialise();
    std::string bytes(byteCount, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return base64url(bytes);
}

std::string randomDigits(int digits) {
    initialise();
    std::string code;
    // A random byte modulo 10 would favour the digits 0 to 5, as 256 is not a multiple of 10;
    // randombytes_uniform has no such bias.
    for (int i = 0; i < digits; ++i) code += static_cast<char>('0' + randombytes_uniform(10));
    return code;
}

std::string sha256Hex(std::string_view text) {
    initialise();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

bool constantTimeEquals(std::string_view lhs, std::string_view rhs) {
    // The lengths must match first, because sodium_memcmp reads the same number of bytes from both
    // sides. Only the contents are compared in constant time.
    return lhs.size() == rhs.size() && sodium_memcmp(lhs.data(), rhs.data(), lhs.size()) == 0;
}

std::optional<std::string> hashPassword(std::string_view password) {
    initialise();
    char hash[crypto_pwhash_STRBYTES];
    // Each call draws a new salt, so hashing one password twice gives two different strings;
    // compare through verifyPassword and not by equality. The call can fail when its memory cannot
    // be had.
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return std::nullopt;
    }
    return std::string(hash);
}

bool verifyPassword(const std::string& hash, std::string_view password) {
    initialise();
    // The salt and the cost limits are read from the hash string, so older hashes still verify
    // after the limits above change.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace cloud::backend::crypto
