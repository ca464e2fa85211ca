#pragma once

#include <string_view>

namespace media {

// The sound device's own messages (the ALSA library's, while an output is looked for and
// opened) go to the sink the app gives `AudioEngine::setDeviceMessageSink`, never straight to
// standard error.
void routeDeviceMessages();
void deviceMessage(std::string_view line);

}  // namespace media
