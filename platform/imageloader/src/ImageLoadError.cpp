/*
 * Gives each reason a sentence for logs and alerts, taking the text of a network failure from the
 * underlying error and putting the status code into that of a bad HTTP answer.
 */
#include "imageloader/ImageLoadError.hpp"

#include <fmt/core.h>

namespace imageloader {

std::string ImageLoadError::localizedDescription() const {
    switch (reason) {
        case Reason::emptySource:
            return "The image source is empty.";
        case Reason::cancelled:
            return "The image load was cancelled.";
        case Reason::requestRefused:
            return "The image request was refused by its modifier.";
        case Reason::network:
            return underlying.localizedDescription;
        case Reason::badHTTPStatus:
            return fmt::format("The image server answered with HTTP status {}.", statusCode);
        case Reason::invalidImageData:
            return "The downloaded data is not an image that can be decoded.";
        case Reason::processingFailed:
            return "The image could not be processed.";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new reason lacks its text.
    return {};
}

}  // namespace imageloader
