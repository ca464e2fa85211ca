/*
 * Gives an asset a playback position and a decoding segment, and turns the segment's progress into
 * observed status, duration and buffer values. While a segment exists the position comes from the
 * frames it has consumed; otherwise basePosition_ holds it. load and restart create segments,
 * unload drops the current one but keeps the position, and refresh copies the segment's state into
 * the observed properties. Segments that are swapped out wait in replaced_ until
 * releaseReplacedSegments, which belongs after the player has published a state without them.
 */
#include "media/AVPlayerItem.hpp"

#include "AssetSource.hpp"
#include "EngineCore.hpp"
#include "PlaybackSegment.hpp"
#include "VoiceHandle.hpp"
#include "media/AVURLAsset.hpp"
#include "media/AudioEngine.hpp"
#include "media/AudioFormat.hpp"

#include "foundation/NotificationCenter.hpp"

#include <algorithm>
#include <cmath>

namespace media {

// Constructor tag for std::make_shared, which needs a constructor it can reach. The type is
// complete only in this source file, so code elsewhere cannot create one and has to go through
// make.
struct AVPlayerItem::Private {};

AVPlayerItem::AVPlayerItem(const Private&, std::shared_ptr<AVAsset> asset, std::vector<std::string> keys)
    : asset_(std::move(asset)), automaticallyLoadedAssetKeys_(std::move(keys)) {}

AVPlayerItem::~AVPlayerItem() {
    // No player publishes the segments of an item that is going away.
    releaseReplacedSegments();
    VoiceHandle::retire(std::move(segment_));
}

void AVPlayerItem::releaseReplacedSegments() {
    for (auto& segment : replaced_) VoiceHandle::retire(std::move(segment));
    replaced_.clear();
}

std::shared_ptr<AVPlayerItem> AVPlayerItem::make(std::shared_ptr<AVAsset> asset,
                                                 std::vector<std::string> keys) {
    return std::make_shared<AVPlayerItem>(Private{}, std::move(asset), std::move(keys));
}

std::shared_ptr<AVPlayerItem> AVPlayerItem::make(const foundation::URL& url) {
    return make(AVURLAsset::make(url));
}

// Shares the asset and keys but starts with no player, no segment and a fresh position. The looper
// depends on this, since a queue refuses an item that already belongs to a live player.
std::shared_ptr<AVPlayerItem> AVPlayerItem::copy() const {
    return make(asset_, automaticallyLoadedAssetKeys_);
}

CMTime AVPlayerItem::currentTime() const {
    return CMTimeMakeWithSeconds(positionSeconds(), AudioFormat::kTimescale);
}

double AVPlayerItem::positionSeconds() const {
    if (!segment_) return basePosition_;
    // Start and consumed frames share one timeline: a start frame worth 10 s plus one second of
    // consumed frames gives 11 s. If the known duration is 10.5 s, the cap below returns 10.5, so
    // the position never passes the reported end.
    const auto frames = segment_->startFrame() + segment_->framesConsumed();
    double seconds = static_cast<double>(frames) / AudioFormat::kSampleRate;
    const CMTime length = duration_.value();
    if (length.isNumeric()) seconds = std::min(seconds, length.seconds());
    return seconds;
}

std::shared_ptr<const CMTimebase> AVPlayerItem::timebase() const {
    if (player_.expired()) return nullptr;
    return timebase_;
}

void AVPlayerItem::setTimebaseRate(double rate) { timebase_->rate = rate; }

void AVPlayerItem::load() {
    if (segment_) return;
    restart(basePosition_);
}

void AVPlayerItem::restart(double seconds) {
    auto& engine = AudioEngine::shared().core();
    auto segment = std::make_shared<PlaybackSegment>(asset_->source()->decoderFactory(), seconds, 0,
                                                     [&engine] { engine.postSync(); });
    segment->start();
    // The old segment is set aside rather than retired, because the player may still be publishing
    // it. Starting the new one first means segment_ goes straight from one started segment to the
    // next.
    if (segment_) replaced_.push_back(std::move(segment_));
    segment_ = std::move(segment);
    basePosition_ = seconds;
    ended_ = false;
}

void AVPlayerItem::unload() {
    // Must come before segment_ is given up: without a segment positionSeconds returns
    // basePosition_, so the consumed frames would be lost. A later load resumes from the value
    // saved here, and a repeated unload leaves it unchanged.
    basePosition_ = positionSeconds();
    if (segment_) replaced_.push_back(std::move(segment_));
    segment_.reset();
}

// True from the moment the segment runs dry until markEnded is called, so one pass is handled as
// one end. restart clears ended_ and arms it again.
bool AVPlayerItem::reachedEnd() const { return segment_ && segment_->isExhausted() && !ended_; }

void AVPlayerItem::markEnded() { ended_ = true; }

void AVPlayerItem::refresh() {
    if (!segment_) return;
    const auto phase = segment_->phase();
    if (phase == PlaybackSegment::Phase::opening) return;
    if (phase == PlaybackSegment::Phase::failed && status_.value() != AVPlayerItemStatus::readyToPlay) {
        // The error is stored before the status changes, so an observer woken by the failed status
        // can already read it.
        error_ = segment_->error();
        status_.set(AVPlayerItemStatus::failed);
        return;
    }
    if (status_.value() == AVPlayerItemStatus::unknown) {
        // Ready once enough is decoded that playing right away would not stall.
        if (!segment_->isLikelyToKeepUp() && phase != PlaybackSegment::Phase::failed) return;
        const auto info = segment_->info();
        CMTime length = CMTime::indefinite();
        if (info && info->durationSeconds)
            length = CMTimeMakeWithSeconds(*info->durationSeconds, AudioFormat::kTimescale);
        // An asset duration that is already valid is kept. The item's own duration is set before
        // the status, so observers of readyToPlay find it in place; a length the decoder does not
        // know is reported as indefinite.
        if (!asset_->duration().isValid()) asset_->setDuration(length);
        duration_.set(length);
        status_.set(AVPlayerItemStatus::readyToPlay);
    }
    const CMTime length = duration_.value();
    if (length.isNumeric()) {
        std::vector<CMTimeRange> ranges;
        const double total = length.seconds();
        // Fractions of the bytes stand in for fractions of the time, so the ranges are estimates.
        // With a total of 200 s, the fraction 0.25 to 0.5 becomes a range starting at 50 s and
        // lasting 50 s. Subtracting the rounded start keeps the range's end equal to the rounded
        // end.
        for (const auto& [start, end] : asset_->source()->loadedFractions()) {
            const CMTime from = CMTimeMakeWithSeconds(start * total, AudioFormat::kTimescale);
            ranges.push_back(
                CMTimeRangeMake(from, CMTimeMakeWithSeconds(end * total, AudioFormat::kTimescale) - from));
        }
        loadedTimeRanges_.set(std::move(ranges));
    }
    const bool likely = segment_->isLikelyToKeepUp();
    likelyToKeepUp_.set(likely);
    bufferFull_.set(segment_->isBufferFull());
    // This step only clears the flag; finding no buffered frames here does not set it.
    if (likely || segment_->bufferedFrames() > 0) bufferEmpty_.set(false);
    if (phase == PlaybackSegment::Phase::failed && segment_->isExhausted() && !failureReported_) {
        // It broke off after it had started: what was decoded has played; the item fails.
        failureReported_ = true;
        error_ = segment_->error();
        status_.set(AVPlayerItemStatus::failed);
        postNotification(AVPlayerItemFailedToPlayToEndTimeNotification, error_);
    }
}

// Needs the item to be owned by a shared_ptr, as make ensures, because shared_from_this supplies
// the notification's sender. Without an error the user info stays empty.
void AVPlayerItem::postNotification(const char* name, std::optional<foundation::Error> error) {
    foundation::Notification::UserInfo info;
    if (error) info[AVPlayerItemFailedToPlayToEndTimeErrorKey] = *error;
    foundation::NotificationCenter::defaultCenter()->post(name, shared_from_this(), std::move(info));
}

KeyValueObservation AVPlayerItem::observeStatus(KeyValueObservingOptions options,
                                                ObservedProperty<AVPlayerItemStatus>::Handler handler) {
    return status_.observe(options, std::move(handler));
}
KeyValueObservation AVPlayerItem::observeDuration(KeyValueObservingOptions options,
                                                  ObservedProperty<CMTime>::Handler handler) {
    return duration_.observe(options, std::move(handler));
}
KeyValueObservation AVPlayerItem::observeLoadedTimeRanges(
    KeyValueObservingOptions options, ObservedProperty<std::vector<CMTimeRange>>::Handler handler) {
    return loadedTimeRanges_.observe(options, std::move(handler));
}
KeyValueObservation AVPlayerItem::observeIsPlaybackLikelyToKeepUp(KeyValueObservingOptions options,
                                                                  ObservedProperty<bool>::Handler handler) {
    return likelyToKeepUp_.observe(options, std::move(handler));
}
KeyValueObservation AVPlayerItem::observeIsPlaybackBufferEmpty(KeyValueObservingOptions options,
                                                               ObservedProperty<bool>::Handler handler) {
    return bufferEmpty_.observe(options, std::move(handler));
}
KeyValueObservation AVPlayerItem::observeIsPlaybackBufferFull(KeyValueObservingOptions options,
                                                              ObservedProperty<bool>::Handler handler) {
    return bufferFull_.observe(options, std::move(handler));
}

}  // namespace media
