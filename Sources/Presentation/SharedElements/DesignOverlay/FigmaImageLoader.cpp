/*
 * Gets a design node's picture in two network steps and reports the outcome as a `FigmaState`.
 * `load` answers from the in-process cache if it can; otherwise it requests JSON from the API, and
 * `fetchImage` takes the picture's address from that JSON and downloads it. Decoding, the cache
 * update and the disk copy then happen on the main queue. Failures at each step reach the same
 * completion as an error state. The cache is shared by all loaders and has no lock, so `load` and
 * `cachedImage` belong on the main thread.
 */
#include "Presentation/SharedElements/DesignOverlay/FigmaImageLoader.hpp"

#include <cmath>
#include <cstdlib>
#include <map>

#include "cryptokit/SHA256.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/JSONSerialization.hpp"
#include "foundation/URLComponents.hpp"
#include "foundation/URLEncoding.hpp"
#include "foundation/UnicodeText.hpp"
#include "foundation/UserDefaults.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

namespace {

// Every image fetched in this process, by cache key (main thread only).
std::map<std::string, ui::UIImage>& imageCache() {
    static std::map<std::string, ui::UIImage> cache;
    return cache;
}

// Both outcomes mark the state as appeared and no longer loading; they differ only in whether the
// image or the error is filled.
FigmaState loaded(ui::UIImage image) { return {std::move(image), std::nullopt, true, false}; }
FigmaState failed(std::string message) { return {std::nullopt, std::move(message), true, false}; }

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string utf8OrEmpty(const foundation::Data& data) {
    std::string text(data.begin(), data.end());
    return foundation::isValidUTF8(text) ? text : "";
}

// Queues even when already on the main thread, so a cached image or an early failure is also
// delivered asynchronously, like a network answer.
void onMain(const FigmaImageLoader::Completion& completion, FigmaState state) {
    foundation::DispatchQueue::main()->async([completion, state = std::move(state)] { completion(state); });
}

// The address the API answered for the node, when it answered one.
std::optional<std::string> imageAddress(const foundation::Data& answer, const std::string& nodeID) {
    // The expected shape is {"images": {"1:2": "address"}}. Malformed JSON, a missing key, or an
    // entry that is not a string, such as null, all give no address.
    auto json = foundation::JSONSerialization::jsonObject(answer);
    if (!json || !json->isObject()) return std::nullopt;
    const auto* object = json->objectValue();
    const auto* images = object->find("images");
    if (!images || !images->isObject()) return std::nullopt;
    const auto* entry = images->objectValue()->find(nodeID);
    if (!entry || !entry->stringValue()) return std::nullopt;
    return *entry->stringValue();
}

}  // namespace

FigmaSettings FigmaSettings::current() { return {}; }

std::string FigmaSettings::accessToken() {
    // An empty stored token counts as absent, so the environment variable still gets its turn.
    if (auto stored = foundation::UserDefaults::standard()->string("FigmaAccessToken");
        stored && !stored->empty())
        return *stored;
    const char* environment = std::getenv("ZOVA_FIGMA_TOKEN");
    return environment ? environment : "";
}

std::pair<std::string, std::string> FigmaImageLoader::parse(std::string_view link, std::string_view domain) {
    auto parts = foundation::URLComponents::make(link);
    if (!parts || !parts->host || !endsWith(*parts->host, domain)) return {};
    std::string node;
    if (auto items = parts->queryItems())
        for (const auto& item : *items)
            if (item.name == "node-id") {
                // The first "node-id" item wins, and one without a value leaves the node empty.
                node = item.value.value_or("");
                break;
            }
    // Collects at most four non-empty path segments, so doubled slashes do no harm.
    // "/file/abc/Home" gives "file", "abc", "Home" and the file "abc"; "/file/abc" has only two
    // segments and gives an empty file.
    std::vector<std::string> segments;
    std::string_view path = parts->path;
    while (!path.empty() && segments.size() < 4) {
        auto slash = path.find('/');
        auto segment = path.substr(0, slash);
        if (!segment.empty()) segments.emplace_back(segment);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    std::string file = segments.size() > 2 && segments[0] == "file" ? segments[1] : "";
    return {file, node};
}

std::string FigmaImageLoader::cacheKey(const FigmaComponent& component) {
    // File "abc" with node "1:2" gives "abc_1_2". The access token takes no part, so a changed
    // token still finds the same image.
    auto key = component.fileID + "_" + component.nodeID;
    for (auto& c : key)
        if (c == ':') c = '_';
    return key;
}

std::string FigmaImageLoader::fileName(const FigmaComponent& component) {
    auto key = cacheKey(component);
    // The cap keeps a plain name to 204 bytes with its extension; a longer key is replaced by its
    // 64-digit hash.
    bool plain = !key.empty() && key.size() <= 200;
    // The character is read as unsigned because `std::isalnum` is undefined for negative values.
    for (unsigned char c : key) plain = plain && (std::isalnum(c) || c == '_' || c == '-');
    return (plain ? key : cryptokit::SHA256::hash(key).hexString()) + ".png";
}

std::optional<ui::UIImage> FigmaImageLoader::cachedImage(const FigmaComponent& component) {
    auto found = imageCache().find(cacheKey(component));
    return found == imageCache().end() ? std::nullopt : std::optional(found->second);
}

std::expected<foundation::URLRequest, std::string> FigmaImageLoader::makeImageRequest(
    const FigmaComponent& component, double scale) const {
    using foundation::URLCharacterSet;
    // Reduces the screen scale to a whole number from 1 to 100: 2.75 becomes 2, 0.5 becomes 1, 250
    // becomes 100, and infinity or NaN becomes 1. Capping comes before the conversion because a
    // double too large for int would be undefined behaviour.
    const auto wholeScale = std::max(1, int(std::isfinite(scale) ? std::trunc(std::min(scale, 100.0)) : 1));
    auto address = settings_.apiHost + "/v1/images/" +
                   foundation::addingPercentEncoding(component.fileID, URLCharacterSet::pathSegment) +
                   "?ids=" + foundation::addingPercentEncoding(component.nodeID, URLCharacterSet::queryItem) +
                   "&format=png&scale=" + std::to_string(wholeScale);
    auto url = foundation::URL::make(address);
    // Checked before the token header is set, so a host configured without https never gets a
    // request carrying it.
    if (!url || url->scheme() != "https")
        return std::unexpected("Could not construct Figma Image request URL for file: " + component.fileID +
                               ", node: " + component.nodeID);
    foundation::URLRequest request(*url, foundation::URLRequest::CachePolicy::useProtocolCachePolicy, 60);
    request.setValue(component.accessToken, "X-Figma-Token");
    request.setValue("application/json", "Content-Type");
    return request;
}

void FigmaImageLoader::load(const FigmaComponent& component, Completion completion) const {
    if (auto cached = cachedImage(component)) return onMain(completion, loaded(*cached));
    auto request = makeImageRequest(component, ui::UIScreen::main()->scale());
    if (!request) return onMain(completion, failed(request.error()));
    // The task holds a copy of the loader, and with it the session, so the second step can run
    // even if the original loader is gone by then.
    auto self = *this;
    auto task = session_->dataTask(*request, [self, component, completion](auto answer) mutable {
        if (!answer) return onMain(completion, failed(answer.error().localizedDescription));
        self.fetchImage(component, std::move(answer->data), std::move(completion));
    });
    task->resume();
}

// Only an https image address is fetched; the answer must be an image.
void FigmaImageLoader::fetchImage(const FigmaComponent& component, foundation::Data answer,
                                  Completion completion) const {
    // A missing address, an unparsable one and one without https all end in the same error, which
    // quotes the API's answer when it is valid UTF-8.
    auto address = imageAddress(answer, component.nodeID);
    auto url = address ? foundation::URL::make(*address) : std::nullopt;
    if (!url || url->scheme() != "https")
        return onMain(completion,
                      failed("Key \"images\" not found, \n" + utf8OrEmpty(answer) + "\n at .images"));
    auto task = session_->dataTask(*url, [component, completion](auto image) mutable {
        if (!image) return onMain(completion, failed(image.error().localizedDescription));
        auto data = std::move(image->data);
        // Moves to the main queue before touching the cache. The completion can then be called
        // directly, without `onMain`.
        foundation::DispatchQueue::main()->async([component, completion, data = std::move(data)] {
            auto decoded = ui::UIImage::fromData(data);
            if (!decoded) return completion(failed("Data corrupted, .images." + component.nodeID));
            // Two loads of one node may overlap, since nothing joins them; the later result
            // replaces the earlier.
            imageCache().insert_or_assign(cacheKey(component), *decoded);
            auto& files = foundation::FileManager::defaultManager();
            auto folder = files.createdURL(foundation::SearchPathDirectory::cachesDirectory);
            // Falls back to the temporary directory when the caches directory is unavailable.
            auto path = (folder ? *folder : files.temporaryDirectory()) / fileName(component);
            // The copy is never read back: a failed write leaves the image in memory as it is.
            if (auto png = decoded->pngData()) (void)files.write(*png, path);
            completion(loaded(*decoded));
        });
    });
    task->resume();
}

}  // namespace zova
