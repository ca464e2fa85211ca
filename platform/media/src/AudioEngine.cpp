/*
 * Passes the public engine calls on to the one EngineCore this object owns, which holds the
 * voices, the choice of output and any captured samples. The instance behind shared() is created
 * on first use.
 */
#include "media/AudioEngine.hpp"

#include "EngineCore.hpp"
#include "media/AudioFormat.hpp"

#include "foundation/FatalError.hpp"

namespace media {

AudioEngine::AudioEngine() : core_(std::make_unique<EngineCore>()) {}
AudioEngine::~AudioEngine() = default;

AudioEngine& AudioEngine::shared() {
    // Never destroyed: decode and audio threads may still run while statics are torn down.
    static AudioEngine* engine = new AudioEngine();
    return *engine;
}

void AudioEngine::setPreferredOutput(OutputKind kind) { core_->setPreferredOutput(kind); }
AudioEngine::OutputKind AudioEngine::preferredOutput() const { return core_->preferredOutput(); }
AudioEngine::OutputKind AudioEngine::activeOutput() const { return core_->activeOutput(); }

std::vector<float> AudioEngine::renderForTesting(std::size_t frames) {
    foundation::precondition(activeOutput() != OutputKind::device,
                             "renderForTesting pulls the mixer itself: not while the sound device does");
    std::vector<float> samples(frames * AudioFormat::kChannels);
    // Passing false marks this as a pull off the device's thread, so it takes turns with a
    // headless step on the core's render mutex and wakes the decoders before it returns.
    core_->render(samples.data(), frames, false);
    return samples;
}

void AudioEngine::setCapturesOutput(bool captures) { core_->setCapturesOutput(captures); }
std::vector<float> AudioEngine::takeCapturedOutput() { return core_->takeCapturedOutput(); }

EngineCore& AudioEngine::core() { return *core_; }

}  // namespace media
