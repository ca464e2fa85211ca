/*
 * Swaps the chain of segments a voice plays and keeps the voice attached to the shared engine just
 * while there is a chain. Replaced chains go to the engine's retire instead of being freed here.
 */
#include "VoiceHandle.hpp"

#include "EngineCore.hpp"
#include "PlaybackSegment.hpp"
#include "media/AudioEngine.hpp"

namespace media {

VoiceHandle::~VoiceHandle() { publish(nullptr); }

void VoiceHandle::publish(PlaybackSegment* current, PlaybackSegment* next) {
    auto& engine = AudioEngine::shared().core();
    std::shared_ptr<VoiceChain> chain;
    if (current != nullptr) {
        chain = std::make_shared<VoiceChain>();
        chain->current = current;
        chain->next = next;
        if (next != nullptr) {
            chain->advanced = std::make_unique<VoiceChain>();
            chain->advanced->current = next;
        }
    }
    // The voice gets a plain pointer, so chain_ must keep the new chain alive. The old one is
    // retired only after the voice has been given its replacement.
    voice_->publish(chain.get());
    if (chain_) engine.retire(std::move(chain_));
    chain_ = std::move(chain);
    if (chain_ && !attached_) {
        engine.attach(voice_);
        attached_ = true;
    } else if (!chain_ && attached_) {
        engine.detach(voice_);
        attached_ = false;
    }
}

void VoiceHandle::setRunning(bool running) {
    voice_->setRunning(running);
    if (running && attached_) AudioEngine::shared().core().ensureOutput();
}

void VoiceHandle::retire(std::shared_ptr<PlaybackSegment> segment) {
    if (segment) AudioEngine::shared().core().retire(std::move(segment));
}

}  // namespace media
