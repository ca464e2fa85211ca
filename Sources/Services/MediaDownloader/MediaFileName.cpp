/*
 * Turns a remote address into a file name by hashing its whole text and appending a checked
 * extension, and recognises the hidden names of unfinished transfers.
 */
#include "Services/MediaDownloader/MediaFileName.hpp"

#include <algorithm>
#include <cctype>

#include "cryptokit/SHA256.hpp"

namespace zova {
namespace {

constexpr std::size_t kMaximumExtensionLength = 5;

std::string checkedExtension(const foundation::URL& remoteURL) {
    std::string extension = remoteURL.pathExtension();
    if (extension.empty() || extension.size() > kMaximumExtensionLength) return {};
    // The ASCII test comes first because `isalnum` depends on the locale above 0x7F: "mp3" passes,
    // "m-3" does not.
    const bool plain = std::all_of(extension.begin(), extension.end(),
                                   [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
    if (!plain) return {};
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

std::string MediaFileName::of(const foundation::URL& remoteURL) {
    std::string name = cryptokit::SHA256::hash(remoteURL.absoluteString()).hexString();
    // An empty result adds no dot either, so the name is then the bare digest.
    if (const auto extension = checkedExtension(remoteURL); !extension.empty()) name += "." + extension;
    return name;
}

bool MediaFileName::isPartial(const std::string& name) {
    return name.starts_with(".") && name.ends_with(".partial");
}

}  // namespace zova
