#pragma once

#include <string>

#include "foundation/Error.hpp"

namespace imageloader {

// Why an image could not be had.
struct ImageLoadError {
    enum class Reason {
        emptySource,       // no resource was given; nothing was loaded
        cancelled,         // the load was cancelled (replaced, reset or its owner went away)
        requestRefused,    // the request modifier gave no request
        network,           // the transfer failed; `underlying` says how
        badHTTPStatus,     // the server answered outside 200…299; see `statusCode`
        invalidImageData,  // the bytes are not an image that can be decoded
        processingFailed,  // the processor gave no image
    };

    Reason reason = Reason::network;
    int statusCode = 0;
    foundation::Error underlying;

    static ImageLoadError make(Reason reason) { return ImageLoadError{reason, 0, {}}; }
    static ImageLoadError network(foundation::Error error) {
        return ImageLoadError{Reason::network, 0, std::move(error)};
    }
    static ImageLoadError httpStatus(int code) { return ImageLoadError{Reason::badHTTPStatus, code, {}}; }

    bool isClientError() const {
        return reason == Reason::badHTTPStatus && statusCode >= 400 && statusCode < 500;
    }
    // For logs and alerts.
    std::string localizedDescription() const;

    friend bool operator==(const ImageLoadError&, const ImageLoadError&) = default;
};

}  // namespace imageloader
