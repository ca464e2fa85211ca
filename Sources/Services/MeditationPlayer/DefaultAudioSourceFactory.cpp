/*
 * Builds the session's sources from the dependencies stored at construction and returns each as a
 * shared AudioPlayable, or null when the breathing loop cannot be made.
 */
#include "Services/MeditationPlayer/DefaultAudioSourceFactory.hpp"

#include "foundation/Bundle.hpp"

namespace zova {

std::shared_ptr<AudioPlayable> DefaultAudioSourceFactory::makeStream(
    const foundation::URL& url, bool offline, std::weak_ptr<AudioPlayableDelegate> delegate) {
    auto stream = AudioStreamingPlayer::make(url, offline, dependencies_.tokenSource,
                                             dependencies_.retryPolicy, dependencies_.debugLogs);
    // The delegate is set before loading is requested, so a report made during setup already has a
    // receiver.
    stream->setDelegate(std::move(delegate));
    stream->setupOrReloadStream();
    return stream;
}

std::shared_ptr<AudioPlayable> DefaultAudioSourceFactory::makeTimer(
    double length, std::optional<double> bellInterval, std::weak_ptr<AudioPlayableDelegate> delegate) {
    return AudioTimePlayer::make(length, bellInterval, std::move(delegate), dependencies_.bell,
                                 dependencies_.debugLogs);
}

std::shared_ptr<AudioPlayable> DefaultAudioSourceFactory::makeBreathing(
    std::weak_ptr<AudioPlayableDelegate> delegate) {
    // Both null returns here reach the caller as an absent source, so it must test the result.
    if (!dependencies_.breathing) return nullptr;
    auto resource = foundation::Bundle::main()->url("breathing", "mp3");
    // The shipped loops live with the catalogue's media.
    if (!resource) resource = foundation::Bundle::main()->url("breathing", "mp3", "catalogue/media");
    // The root of the bundle is tried before the catalogue folder; with neither file there is no
    // loop.
    if (!resource) return nullptr;
    return dependencies_.breathing->makeBreathingPlayer(*resource, std::move(delegate));
}

}  // namespace zova
