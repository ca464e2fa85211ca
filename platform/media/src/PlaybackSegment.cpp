#include "PlaybackSegment.hpp"

#include "foundation/ClampedInteger.hpp"
#include "media/AudioFormat.hpp"

#include <chrono>
#include <cmath>

namespace media {
namespace {

constexpr std::size_t kRingFrames = 65536;    // about 1.4 s ahead
constexpr std::size_t kChunkFrames = 1024;    // what one decode step writes at most
constexpr std::size_t kKeepUpFrames = 12000;  // 0.25 s decoded ahead
// A full buffer is topped up once this much of it has been played (about 0.34 s), in one go:
// the decoder wakes a few times a second instead of once per mixer step.
constexpr std::size_t kRefillFrames = kRingFrames / 4;
// How often a waiting decoder looks at the buffer when nobody kicks it (a device's audio thread
// never does); well within what the buffer holds beyond the refill mark.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

}  // namespace

PlaybackSegment::PlaybackSegment(DecoderFactory factory, double startSeconds, int extraPasses,
                                 std::function<void()> notify)
    : factory_(std::move(factory)),
      startSeconds_(std::isfinite(startSeconds) ? std::max(0.0, startSeconds) : 0.0),
      startFrame_(
          foundation::clampedInteger<std::int64_t>(std::round(startSeconds_ * AudioFormat::kSampleRate))),
      passesLeft_(extraPasses),
      notify_(std::move(notify)),
      ring_(kRingFrames * AudioFormat::kChannels) {}

PlaybackSegment::~PlaybackSegment() {
    stop_.store(true, std::memory_order_release);
    {
        std::lock_guard lock(mutex_);
        kicked_ = true;
    }
    wake_.notify_all();
    baton_->cancel();  // a decoder waiting for bytes gives up
    if (thread_.joinable()) thread_.join();
    baton_->release();
}

void PlaybackSegment::start() {
    baton_->take();
    thread_ = std::thread([this] { decodeLoop(); });
}

std::size_t PlaybackSegment::readFrames(float* out, std::size_t frames) {
    const std::size_t samples = ring_.read(out, frames * AudioFormat::kChannels);
    const std::size_t read = samples / AudioFormat::kChannels;
    consumed_.fetch_add(static_cast<std::int64_t>(read), std::memory_order_acq_rel);
    return read;
}

bool PlaybackSegment::isExhausted() const {
    const Phase now = phase();
    return (now == Phase::finished || now == Phase::failed) && ring_.readable() == 0;
}

std::size_t PlaybackSegment::bufferedFrames() const { return ring_.readable() / AudioFormat::kChannels; }

bool PlaybackSegment::isLikelyToKeepUp() const {
    const Phase now = phase();
    if (now == Phase::finished) return true;
    return now == Phase::decoding && bufferedFrames() >= kKeepUpFrames;
}

bool PlaybackSegment::isBufferFull() const {
    return phase() == Phase::finished || ring_.writable() < kChunkFrames * AudioFormat::kChannels;
}

void PlaybackSegment::kick() {
    const Phase now = phase();
    if (now == Phase::finished || now == Phase::failed) return;
    if (ring_.writable() < kRefillFrames * AudioFormat::kChannels) return;
    {
        // Only a decoder parked for want of space can be woken here; one that waits for bytes
        // is woken by their arrival, and one that works holds the baton already.
        std::lock_guard lock(mutex_);
        if (!waitingForSpace_) return;
        baton_->take();
        kicked_ = true;
    }
    wake_.notify_one();
}

std::optional<DecodedStreamInfo> PlaybackSegment::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

std::optional<foundation::Error> PlaybackSegment::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::vector<std::int64_t> PlaybackSegment::passBoundaries() const {
    std::lock_guard lock(mutex_);
    return boundaries_;
}

void PlaybackSegment::setPhase(Phase phase) {
    phase_.store(phase, std::memory_order_release);
    if (notify_) notify_();
}

bool PlaybackSegment::waitForSpace() {
    // A refill goes on until the buffer is full; then nothing is done until the mixer has
    // played the refill mark's worth: hand the baton back and wait (polling, because the audio
    // thread of a device never signals). The baton goes back under the lock that a kick takes:
    // a manual clock moves on the moment it is back, and a kick that then finds the decoder not
    // yet marked as waiting would be lost, the buffer left to run dry.
    if (refilling_ && ring_.writable() >= kChunkFrames * AudioFormat::kChannels)
        return !stop_.load(std::memory_order_acquire);
    refilling_ = false;
    while (!stop_.load(std::memory_order_acquire) &&
           ring_.writable() < kRefillFrames * AudioFormat::kChannels) {
        std::unique_lock lock(mutex_);
        if (!kicked_) baton_->release();
        waitingForSpace_ = true;
        wake_.wait_for(lock, kPollInterval, [&] { return kicked_ || stop_.load(std::memory_order_acquire); });
        // Woken by the poll rather than a kick, it works on as a kicked decoder would: holding
        // the baton, taken before a kick can see it no longer waiting and leave the baton alone.
        if (!kicked_) baton_->take();
        waitingForSpace_ = false;
        kicked_ = false;
    }
    refilling_ = true;
    return !stop_.load(std::memory_order_acquire);
}

void PlaybackSegment::decodeLoop() {
    auto opened = factory_(baton_);
    if (opened && startSeconds_ > 0) {
        if (auto sought = (*opened)->seek(startSeconds_); !sought) opened = std::unexpected(sought.error());
    }
    if (!opened) {
        {
            std::lock_guard lock(mutex_);
            error_ = opened.error();
        }
        setPhase(Phase::failed);
        baton_->release();
        return;
    }
    std::unique_ptr<FFmpegDecoder> decoder = std::move(*opened);
    {
        std::lock_guard lock(mutex_);
        info_ = decoder->info();
    }
    setPhase(Phase::decoding);

    std::vector<float> chunk(kChunkFrames * AudioFormat::kChannels);
    std::int64_t passStart = 0;
    while (!stop_.load(std::memory_order_acquire)) {
        if (!waitForSpace()) break;
        const std::size_t room = ring_.writable() / AudioFormat::kChannels;
        auto decoded = decoder->read(chunk.data(), std::min(room, kChunkFrames));
        if (!decoded) {
            {
                std::lock_guard lock(mutex_);
                error_ = decoded.error();
            }
            setPhase(Phase::failed);
            break;
        }
        if (*decoded == 0) {
            const bool anotherPass = passesLeft_ != 0 && written_ > passStart;
            if (anotherPass && decoder->seek(0)) {
                if (passesLeft_ > 0) --passesLeft_;
                passStart = written_;
                std::lock_guard lock(mutex_);
                boundaries_.push_back(written_);
                continue;
            }
            setPhase(Phase::finished);
            break;
        }
        ring_.write(chunk.data(), *decoded * AudioFormat::kChannels);
        written_ += static_cast<std::int64_t>(*decoded);
        if (!keepUpReported_.load(std::memory_order_relaxed) && isLikelyToKeepUp()) {
            keepUpReported_.store(true, std::memory_order_relaxed);
            if (notify_) notify_();
        }
    }
    baton_->release();
}

}  // namespace media
