#include "Services/StreamingPlayer/URLWithScheme.hpp"

#include <string>

#include "foundation/URLComponents.hpp"

namespace zova {
namespace {

// The parts of `url` as they would build it again: nothing when putting them back together
// gives another address. The components keep the path decoded, so an encoded "/" or the like
// would come back as a separator.
std::optional<foundation::URLComponents> faithfulComponents(const foundation::URL& url) {
    auto components = foundation::URLComponents::make(url.absoluteString());
    if (!components) return std::nullopt;
    const auto rebuilt = components->url();
    if (!rebuilt || rebuilt->pathComponents() != url.pathComponents()) return std::nullopt;
    return components;
}

}  // namespace

std::optional<foundation::URL> withScheme(const foundation::URL& url, std::string_view scheme) {
    auto components = faithfulComponents(url);
    if (!components) return std::nullopt;
    components->scheme = std::string(scheme);
    auto replaced = components->url();
    // A scheme holding "/" would read back as a relative path rather than fail.
    if (!replaced || replaced->scheme() != scheme) return std::nullopt;
    return replaced;
}

}  // namespace zova
