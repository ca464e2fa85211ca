#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/URLRequest.hpp"
#include "foundation/URLSession.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// One node of a design file, in the image API's form of node identifier ("1:2").
struct FigmaComponent {
    std::string fileID;
    std::string nodeID;
    std::string accessToken;
    friend bool operator==(const FigmaComponent&, const FigmaComponent&) = default;
};

// What the design view shows.
struct FigmaState {
    std::optional<ui::UIImage> image;
    std::optional<std::string> error;
    bool wasAppeared = false;
    bool isLoading = true;
    friend bool operator==(const FigmaState& a, const FigmaState& b) {
        return a.image == b.image && a.error == b.error && a.wasAppeared == b.wasAppeared &&
               a.isLoading == b.isLoading;
    }
};

// Where the design tool lives and the developer's access token: settings, never committed.
// The token comes from the user default "FigmaAccessToken", else the environment variable
// ZOVA_FIGMA_TOKEN, else it is empty; it is sent only to the API host, never logged.
struct FigmaSettings {
    std::string apiHost = "https://api.figma.com";
    std::string domain = "figma.com";
    static FigmaSettings current();
    static std::string accessToken();
};

// Fetches the rendered PNG of a design node: asks the image API for the node's image address,
// downloads it, keeps it for the process and writes a copy to the caches directory.
class FigmaImageLoader {
public:
    using Completion = std::function<void(FigmaState)>;

    FigmaImageLoader(FigmaSettings settings, std::shared_ptr<foundation::URLSession> session)
        : settings_(std::move(settings)), session_(std::move(session)) {}

    // A design link → (file, node) identifiers; both empty for a link of another host.
    static std::pair<std::string, std::string> parse(std::string_view link, std::string_view domain);
    // `fileID` + "_" + `nodeID` with ":" turned into "_".
    static std::string cacheKey(const FigmaComponent& component);
    // The disk copy's name: the key when it is made of letters, digits, "_" and "-" only,
    // else the key's SHA-256 (an identifier never makes a path).
    static std::string fileName(const FigmaComponent& component);
    // The image request (identifiers percent-encoded), or the message when there is none.
    std::expected<foundation::URLRequest, std::string> makeImageRequest(const FigmaComponent& component,
                                                                        double scale) const;
    // The image, from memory or the API; the completion runs on the main queue.
    void load(const FigmaComponent& component, Completion completion) const;

    static std::optional<ui::UIImage> cachedImage(const FigmaComponent& component);

private:
    FigmaSettings settings_;
    std::shared_ptr<foundation::URLSession> session_;

    void fetchImage(const FigmaComponent& component, foundation::Data answer, Completion completion) const;
};

}  // namespace zova
