/*
 * Finds the duration of an asset without blocking the caller: a detached thread opens a decoder,
 * and the main run loop delivers the result. The cached duration is also written there, and a
 * valid one spares later calls the decoder.
 */
#include "media/AVAsset.hpp"

#include "ActivityBaton.hpp"
#include "AssetSource.hpp"
#include "FFmpegDecoder.hpp"
#include "media/AudioFormat.hpp"

#include "foundation/RunLoop.hpp"

#include <thread>

namespace media {

void AVAsset::loadDuration(DurationCompletion completion) {
    if (duration_.isValid()) {
        foundation::RunLoop::main().perform(
            [completion = std::move(completion), duration = duration_]() mutable { completion(duration); });
        return;
    }
    auto factory = source()->decoderFactory();
    auto baton = std::make_shared<ActivityBaton>();
    baton->take();
    // Held weakly, so a slow open does not keep the asset alive; the completion gets its result
    // even if the asset has gone.
    std::weak_ptr<AVAsset> weak = weak_from_this();
    std::thread([factory = std::move(factory), baton, weak, completion = std::move(completion)]() mutable {
        std::expected<CMTime, foundation::Error> result = std::unexpected(foundation::Error{});
        auto decoder = factory(baton);
        baton->take();
        if (decoder) {
            const auto& seconds = (*decoder)->info().durationSeconds;
            result =
                seconds ? CMTimeMakeWithSeconds(*seconds, AudioFormat::kTimescale) : CMTime::indefinite();
        } else {
            result = std::unexpected(decoder.error());
        }
        decoder = std::unexpected(foundation::Error{});  // close the media on this thread
        foundation::RunLoop::main().perform([weak, result, completion = std::move(completion)]() mutable {
            // Of two loads running at once, the first valid duration stays in the cache. A failure
            // is not stored, so the next call tries again.
            if (auto asset = weak.lock(); asset && result && !asset->duration_.isValid())
                asset->duration_ = *result;
            completion(result);
        });
        baton->release();
    }).detach();
}

}  // namespace media
