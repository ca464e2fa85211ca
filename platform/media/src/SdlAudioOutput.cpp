/*
 * Opens the default SDL audio device and lets SDL's callback pull float samples straight from
 * EngineCore. A successful open holds one reference to the audio subsystem, which the destructor
 * gives back; each failure after the initialization gives it back at once.
 */
#include "SdlAudioOutput.hpp"

#include "DeviceMessages.hpp"
#include "EngineCore.hpp"
#include "media/AudioFormat.hpp"

#include <SDL.h>

#include <cstring>

namespace media {
namespace {

// SDL counts bytes while the mixer counts frames: with two channels, 8192 bytes are 1024 frames.
void renderCallback(void* context, Uint8* stream, int length) {
    auto* core = static_cast<EngineCore*>(context);
    const auto frames = static_cast<std::size_t>(length) / (sizeof(float) * AudioFormat::kChannels);
    core->render(reinterpret_cast<float*>(stream), frames, true);
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(EngineCore& core, std::string* whyNot) {
    routeDeviceMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (whyNot != nullptr) *whyNot = SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // The dummy driver plays nowhere; the headless output does that better (and exactly).
    if (driver == nullptr || std::strcmp(driver, "dummy") == 0) {
        if (whyNot != nullptr)
            *whyNot = "no audio device (driver: " + std::string(driver ? driver : "none") + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioFormat::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioFormat::kChannels;
    wanted.samples = 1024;
    wanted.callback = &renderCallback;
    // The core is passed as a plain pointer, so it must outlive the device.
    wanted.userdata = &core;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the card needs.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        if (whyNot != nullptr) *whyNot = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; callbacks start here.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device));
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing comes first, as it ends the callbacks before the subsystem goes.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace media
