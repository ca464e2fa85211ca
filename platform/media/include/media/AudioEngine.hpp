#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace media {

class EngineCore;

// The one mixer every player plays into, and its output. Audio is pulled: the output asks the
// mixer for frames, the mixer pulls each running voice, applies its gain ramp, sums and clamps.
//
// Outputs: the sound device (SDL2), or a headless output paced by the shared clock. Under a
// manual clock the headless output is always used, so playback time advances with rendered
// frames (10 ms per step of manual time), never with wall time, and tests hear the same thing
// on every run. `--headless` programs ask for the headless output; a device that cannot open
// falls back to it quietly.
class AudioEngine {
public:
    enum class OutputKind { automatic, device, headless };

    static AudioEngine& shared();

    // Which output to use from the next start on; switching restarts a running output.
    void setPreferredOutput(OutputKind kind);
    OutputKind preferredOutput() const;
    // What is in use now: `device` or `headless` (`automatic` while nothing runs).
    OutputKind activeOutput() const;

    // Pulls `frames` frames through the mixer on the calling thread and returns them
    // (interleaved stereo floats), advancing every running player as an output would. Not
    // while the sound device plays (a programming error).
    std::vector<float> renderForTesting(std::size_t frames);
    // While capturing, the headless output keeps what it renders, for a test to examine.
    void setCapturesOutput(bool captures);
    std::vector<float> takeCapturedOutput();

    // Where the sound device's own messages go (the ALSA library's lines while an output is
    // looked for and opened), on the thread that opens it; none drops them. They never go to
    // standard error by themselves.
    using DeviceMessageSink = std::function<void(std::string_view line)>;
    static void setDeviceMessageSink(DeviceMessageSink sink);

    EngineCore& core();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    AudioEngine();
    ~AudioEngine();
    std::unique_ptr<EngineCore> core_;
};

}  // namespace media
