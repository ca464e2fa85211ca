#pragma once

#include <memory>
#include <string>

namespace media {

// Publishes the remote command centre and the now-playing information on the desktop's
// session bus as an MPRIS player ("org.mpris.MediaPlayer2.<name>"), so media keys and the
// desktop's player panel control the app. Commands arrive on the main thread as the remote
// commands' events. Without a session bus nothing happens.
class MPRISService {
public:
    // Starts once per process; true when the player is on the bus.
    static bool startIfAvailable(const std::string& busName = "zova", const std::string& identity = "Zova");
    static bool isRunning();
    static void stop();
};

}  // namespace media
