/*
 * Draws random nonces in two ways over one shared alphabet and hashes text for the logins that
 * send a nonce's digest.
 */
#include "Services/AuthService/Nonce.hpp"

#include <array>
#include <cstdint>
#include <vector>

#include "cryptokit/SHA256.hpp"
#include "cryptokit/SecureRandom.hpp"
#include "foundation/FatalError.hpp"

namespace zova {

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
// Both forms rely on this size: 256 byte values divide evenly by 64, so the modulo favours no
// character.
static_assert(kAlphabet.size() == 64);

void draw(std::span<std::uint8_t> bytes) {
    const int status = cryptokit::secureRandomCopyBytes(bytes);
    if (status != 0)
        foundation::fatalError("Unable to generate nonce. SecRandomCopyBytes failed with OSStatus " +
                               std::to_string(status));
}

}  // namespace

std::string randomNonceString(std::size_t length) {
    foundation::precondition(length > 0, "A nonce needs at least one character.");
    std::string result;
    result.reserve(length);
    while (result.size() < length) {
        std::array<std::uint8_t, 16> bytes{};
        draw(bytes);
        // About one byte in four is below 64, so a batch yields four characters on average and the
        // loop usually needs several. Bytes left over once the text is full are discarded.
        for (const auto byte : bytes) {
            if (result.size() == length) break;
            if (byte < kAlphabet.size()) result.push_back(kAlphabet[byte]);
        }
    }
    return result;
}

std::string randomNonceStringSingleDraw(std::size_t length) {
    foundation::precondition(length > 0, "A nonce needs at least one character.");
    std::vector<std::uint8_t> bytes(length);
    draw(bytes);
    std::string result;
    result.reserve(length);
    // Byte 74 gives 74 % 64 = 10, the letter 'A'; the batch form would skip that byte.
    for (const auto byte : bytes) result.push_back(kAlphabet[byte % kAlphabet.size()]);
    return result;
}

std::string sha256(std::string_view text) { return cryptokit::SHA256::hash(text).hexString(); }

}  // namespace zova
