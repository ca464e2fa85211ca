#pragma once

#include "ActivityBaton.hpp"
#include "FFmpegDecoder.hpp"
#include "SpscRingBuffer.hpp"
#include "foundation/Error.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace media {

// One run of decoded audio: an item played from a start position (or a file looped a number of
// times), decoded ahead on a thread of its own into a ring buffer that the mixer drains. A seek
// makes a new segment rather than flushing this one, so the audio thread never has to wait.
//
// Threads: the decode thread fills the ring; the audio thread reads it (`readFrames`); the main
// thread creates, inspects and destroys the segment. Destruction stops and joins the decoder.
class PlaybackSegment {
public:
    // Opens the decoder on the decode thread; a byte source that blocks hands the baton back.
    using DecoderFactory = std::function<std::expected<std::unique_ptr<FFmpegDecoder>, foundation::Error>(
        const std::shared_ptr<ActivityBaton>& baton)>;
    enum class Phase { opening, decoding, finished, failed };

    // `extraPasses`: how many more times the media plays after the first pass (-1: for ever).
    // `notify` runs on the decode thread whenever the phase changes or the buffer first holds
    // enough to keep up.
    PlaybackSegment(DecoderFactory factory, double startSeconds, int extraPasses,
                    std::function<void()> notify);
    ~PlaybackSegment();
    PlaybackSegment(const PlaybackSegment&) = delete;
    PlaybackSegment& operator=(const PlaybackSegment&) = delete;

    void start();

    // Audio thread.
    std::size_t readFrames(float* out, std::size_t frames);
    // Decoding is over and everything decoded has been read.
    bool isExhausted() const;

    // Any thread.
    Phase phase() const { return phase_.load(std::memory_order_acquire); }
    std::int64_t startFrame() const { return startFrame_; }
    std::int64_t framesConsumed() const { return consumed_.load(std::memory_order_acquire); }
    std::size_t bufferedFrames() const;
    // Enough is decoded ahead (or all of it) for playback to go on without a gap.
    bool isLikelyToKeepUp() const;
    bool isBufferFull() const;
    // Asks the decoder to top the buffer up now (after the mixer drained some); not for the
    // audio thread of a real device.
    void kick();
    // After the buffer ran dry: tell the main thread again once it holds enough to go on.
    void rearmKeepUpNotice() { keepUpReported_.store(false, std::memory_order_relaxed); }
    std::shared_ptr<ActivityBaton> baton() const { return baton_; }

    // Main thread, once the phase has left `opening`.
    std::optional<DecodedStreamInfo> info() const;
    std::optional<foundation::Error> error() const;
    // Consumed-frame counts at which a new pass of a looping segment began.
    std::vector<std::int64_t> passBoundaries() const;

private:
    void decodeLoop();
    void setPhase(Phase phase);
    bool waitForSpace();

    DecoderFactory factory_;
    const double startSeconds_;
    const std::int64_t startFrame_;
    int passesLeft_;
    std::function<void()> notify_;
    std::shared_ptr<ActivityBaton> baton_ = std::make_shared<ActivityBaton>();

    SpscRingBuffer ring_;
    std::atomic<Phase> phase_{Phase::opening};
    std::atomic<std::int64_t> consumed_{0};
    std::atomic<bool> keepUpReported_{false};
    std::atomic<bool> stop_{false};

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool kicked_ = false;
    bool waitingForSpace_ = false;
    std::optional<DecodedStreamInfo> info_;
    std::optional<foundation::Error> error_;
    std::vector<std::int64_t> boundaries_;
    std::int64_t written_ = 0;  // frames, decode thread only
    bool refilling_ = true;     // decode thread only: filling up to the top

    std::thread thread_;
};

}  // namespace media
