/*
 * Collects messages from the audio output and hands them to a replaceable sink. ALSA's error
 * callback formats its line and passes it to deviceMessage, which calls the sink under a mutex;
 * with no sink set the line is dropped.
 */
#include "DeviceMessages.hpp"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "media/AudioEngine.hpp"

namespace media {
namespace {

struct Sink {
    std::mutex mutex;
    AudioEngine::DeviceMessageSink sink;
};

Sink& currentSink() {
    // Never destroyed: the audio thread may still report while statics are torn down.
    static Sink* sink = new Sink();
    return *sink;
}

// The ALSA library's error handler: the line its default handler would print.
void alsaMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // Text longer than 511 bytes is cut.
    std::vsnprintf(text, sizeof text, format, arguments);
#pragma GCC diagnostic pop
    va_end(arguments);
    std::string message = "ALSA lib " + std::string(file ? file : "?") + ":" + std::to_string(line) + ":(" +
                          (function ? function : "?") + ") " + text;
    if (error != 0) message += std::string(": ") + std::strerror(error);
    deviceMessage(message);
}

}  // namespace

void routeDeviceMessages() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(&alsaMessage); });
}

void deviceMessage(std::string_view line) {
    auto& sink = currentSink();
    std::lock_guard lock(sink.mutex);
    // The lock is held during the call, so a sink must not report a message or replace the sink
    // itself. In return, once setDeviceMessageSink returns, the old sink is no longer running.
    if (sink.sink) sink.sink(line);
}

void AudioEngine::setDeviceMessageSink(DeviceMessageSink sink) {
    auto& current = currentSink();
    std::lock_guard lock(current.mutex);
    current.sink = std::move(sink);
}

}  // namespace media
