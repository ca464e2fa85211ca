#pragma once

#include <memory>
#include <string>

namespace media {

class EngineCore;

// The sound card, through SDL2's audio subsystem, at the mixer's format. SDL's audio thread
// calls the mixer for every buffer it needs.
class SdlAudioOutput {
public:
    // Nothing when no audio device can be opened (no sound server, a dummy driver).
    static std::unique_ptr<SdlAudioOutput> open(EngineCore& core, std::string* whyNot = nullptr);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

private:
    explicit SdlAudioOutput(unsigned device) : device_(device) {}
    unsigned device_;
};

}  // namespace media
