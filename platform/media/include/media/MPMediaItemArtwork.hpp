#pragma once

#include <any>
#include <functional>

namespace media {

struct MPArtworkSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const MPArtworkSize&, const MPArtworkSize&) = default;
};

// Cover art for the now-playing information: its natural size, and a handler that draws it at
// a size the system's controls ask for. The image is the app's own image type, carried in a
// `std::any` so this layer does not depend on the UI layer.
class MPMediaItemArtwork {
public:
    using RequestHandler = std::function<std::any(MPArtworkSize)>;
    MPMediaItemArtwork(MPArtworkSize boundsSize, RequestHandler handler)
        : bounds_(boundsSize), handler_(std::move(handler)) {}

    MPArtworkSize bounds() const { return bounds_; }
    std::any image(MPArtworkSize size) const { return handler_ ? handler_(size) : std::any(); }

private:
    MPArtworkSize bounds_;
    RequestHandler handler_;
};

}  // namespace media
