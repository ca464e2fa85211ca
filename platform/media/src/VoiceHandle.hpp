#pragma once

#include "MixerVoice.hpp"

#include <memory>

namespace media {

class PlaybackSegment;

// A player's voice in the shared engine: attaches it while there is something to play and
// publishes what it plays, retiring what the audio thread may still be looking at.
class VoiceHandle {
public:
    explicit VoiceHandle(float gain = 1.0f) : voice_(std::make_shared<MixerVoice>(gain)) {}
    ~VoiceHandle();
    VoiceHandle(const VoiceHandle&) = delete;
    VoiceHandle& operator=(const VoiceHandle&) = delete;

    MixerVoice& voice() { return *voice_; }
    const MixerVoice& voice() const { return *voice_; }

    // Plays `current`, then `next` without a gap; both must outlive their publication (retire
    // them through the engine). Nothing detaches the voice.
    void publish(PlaybackSegment* current, PlaybackSegment* next = nullptr);
    // Starts or stops the voice; a running voice keeps the output going.
    void setRunning(bool running);
    // The segment the audio thread plays now.
    PlaybackSegment* playing() const { return voice_->currentSegment(); }
    // Frees `segment` once the audio thread can no longer see it.
    static void retire(std::shared_ptr<PlaybackSegment> segment);

private:
    std::shared_ptr<MixerVoice> voice_;
    std::shared_ptr<VoiceChain> chain_;
    bool attached_ = false;
};

}  // namespace media
