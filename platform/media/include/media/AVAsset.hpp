#pragma once

#include "foundation/CompletionHandler.hpp"
#include "media/CMTime.hpp"

#include "foundation/Error.hpp"

#include <expected>
#include <functional>
#include <memory>

namespace media {

class AssetSource;

// Timed media that a player item plays. The duration is known once something opened the media
// (an item became ready, or `loadDuration` finished); until then it reads as invalid. A stream
// of unknown length has the indefinite duration.
class AVAsset : public std::enable_shared_from_this<AVAsset> {
public:
    using DurationCompletion = foundation::CompletionHandler<void(std::expected<CMTime, foundation::Error>)>;

    virtual ~AVAsset() = default;

    CMTime duration() const { return duration_; }
    // Loads the duration off the main thread; the completion runs on the main thread with the
    // duration, or with why the media could not be opened.
    void loadDuration(DurationCompletion completion);

    // The media layer's side.
    virtual std::shared_ptr<AssetSource> source() = 0;
    void setDuration(CMTime duration) { duration_ = duration; }

protected:
    AVAsset() = default;

private:
    CMTime duration_ = CMTime::invalid();
};

}  // namespace media
