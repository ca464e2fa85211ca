/*
 * Makes random version 4 UUIDs and converts them to and from the 36-character dashed form. The
 * default constructor takes sixteen bytes from the kernel and then forces the version and variant
 * bits, while parsing checks only layout and hex digits, not those bits. Parsing accepts either
 * letter case but formatting writes upper case, so lower-case input does not come back unchanged.
 */
#include "foundation/UUID.hpp"

#include <sys/random.h>
#include <cerrno>
#include <random>

namespace foundation {

namespace {

// getrandom may deliver fewer bytes than asked or be interrupted, so the loop resumes after what
// it has. Any other error leaves the array partly filled, and the fallback then rewrites all of
// it.
void fillRandom(UUID::Bytes& bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            break;
        }
    }
    if (filled == bytes.size()) return;
    // Kernels without getrandom: the standard library's device is the next best source.
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr bool isDashPosition(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

}  // namespace

UUID::UUID() {
    fillRandom(bytes_);
    bytes_[6] = static_cast<std::uint8_t>((bytes_[6] & 0x0F) | 0x40);  // version 4
    bytes_[8] = static_cast<std::uint8_t>((bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
}

std::optional<UUID> UUID::fromString(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Bytes bytes{};
    std::size_t byte = 0;
    for (std::size_t index = 0; index < text.size();) {
        if (isDashPosition(index)) {
            if (text[index] != '-') return std::nullopt;
            ++index;
            continue;
        }
        const int high = hexValue(text[index]);
        // The pairs start at even steps between dashes, the last at 34, so index + 1 stays within
        // the 36 characters.
        const int low = hexValue(text[index + 1]);
        if (high < 0 || low < 0 || isDashPosition(index + 1)) return std::nullopt;
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        index += 2;
    }
    return UUID(bytes);
}

std::string UUID::uuidString() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(36);
    for (std::size_t index = 0; index < bytes_.size(); ++index) {
        // Dashes before these bytes give the 8-4-4-4-12 grouping.
        if (index == 4 || index == 6 || index == 8 || index == 10) out += '-';
        out += kDigits[bytes_[index] >> 4];
        out += kDigits[bytes_[index] & 0x0F];
    }
    return out;
}

}  // namespace foundation
