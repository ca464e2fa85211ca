/*
 * Signs JSON payloads as HS256 JSON Web Tokens and checks such tokens again, both with one secret
 * key kept in a file. loadOrCreate makes the key file or reads the one already there, and the
 * signer it returns carries the key in memory. sign and verify share the same fixed header text,
 * so a signed token verifies under the same key and yields its payload again.
 */
#include "cloud/backend/TokenSigner.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>

#include "Crypto.hpp"

namespace cloud::backend {

namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";

// Takes both the code and the text from errno, so errno must still describe the failure when this
// is called. The braced initialisers run left to right, so the code is read before fmt::format
// runs.
foundation::Error keyError(const std::filesystem::path& file, std::string_view what) {
    return foundation::Error{foundation::kPOSIXErrorDomain,
                             errno,
                             fmt::format("{} {}: {}", what, file.string(), std::strerror(errno)),
                             {}};
}

std::expected<TokenSigner::Key, foundation::Error> readKey(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::unexpected(keyError(file, "cannot read the back-end key"));
    TokenSigner::Key key{};
    std::size_t got = 0;
    // A file another process is still writing is shorter for a moment: read until complete.
    for (int attempt = 0; attempt < 100 && got < key.size(); ++attempt) {
        // Reads at offset got, so bytes that arrive later continue where the last read stopped:
        // with 10 bytes held, the next read starts at offset 10. End of file and a read error both
        // count as no progress and use up one of the 100 attempts.
        const auto n = ::pread(fd, key.data() + got, key.size() - got, static_cast<off_t>(got));
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else {
            ::usleep(1000);
        }
    }
    ::close(fd);
    if (got != key.size()) {
        // A short key comes without a failing system call, so errno is set by hand for keyError.
        errno = EINVAL;
        return std::unexpected(keyError(file, "the back-end key is damaged"));
    }
    return key;
}

}  // namespace

std::expected<TokenSigner, foundation::Error> TokenSigner::loadOrCreate(
    const std::filesystem::path& keyFile) {
    crypto::initialise();
    std::error_code ignored;
    if (keyFile.has_parent_path()) std::filesystem::create_directories(keyFile.parent_path(), ignored);
    // O_EXCL lets one process alone create the file; others get EEXIST and go on to readKey. Mode
    // 0600 keeps the key to its owner. Failure to create the directory was ignored above because
    // it shows up here as a failed open.
    const int fd = ::open(keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        Key key{};
        randombytes_buf(key.data(), key.size());
        const auto written = ::write(fd, key.data(), key.size());
        ::fsync(fd);
        ::close(fd);
        if (written != static_cast<ssize_t>(key.size()))
            return std::unexpected(keyError(keyFile, "cannot write the back-end key"));
        return TokenSigner(key);
    }
    if (errno != EEXIST) return std::unexpected(keyError(keyFile, "cannot create the back-end key"));
    auto key = readKey(keyFile);
    if (!key) return std::unexpected(key.error());
    return TokenSigner(*key);
}

std::string TokenSigner::sign(std::string_view payloadJson) const {
    const std::string signingInput = crypto::base64url(kHeader) + "." + crypto::base64url(payloadJson);
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(mac, reinterpret_cast<const unsigned char*>(signingInput.data()),
                           signingInput.size(), key_.data());
    return signingInput + "." +
           crypto::base64url(std::string_view(reinterpret_cast<const char*>(mac), sizeof mac));
}

std::optional<std::string> TokenSigner::verify(std::string_view token) const {
    const auto first = token.find('.');
    const auto last = token.rfind('.');
    // Needs two different dots. In "a.b.c" first is 1 and last is 3, so "a.b" is the signed part
    // and "b" the payload.
    if (first == std::string_view::npos || last == first) return std::nullopt;
    const auto signingInput = token.substr(0, last);
    auto signature = crypto::fromBase64url(token.substr(last + 1));
    // The verify call below reads a fixed number of MAC bytes, so the length must be right first.
    if (!signature || signature->size() != crypto_auth_hmacsha256_BYTES) return std::nullopt;
    if (crypto_auth_hmacsha256_verify(reinterpret_cast<const unsigned char*>(signature->data()),
                                      reinterpret_cast<const unsigned char*>(signingInput.data()),
                                      signingInput.size(), key_.data()) != 0) {
        return std::nullopt;
    }
    auto header = crypto::fromBase64url(token.substr(0, first));
    // The header must equal kHeader exactly, so a token naming another algorithm is refused even
    // when its MAC matches.
    if (!header || *header != kHeader) return std::nullopt;
    return crypto::fromBase64url(token.substr(first + 1, last - first - 1));
}

}  // namespace cloud::backend
