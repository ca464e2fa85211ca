#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace ui {

// One running app per data root, as a phone has one: the first instance listens on a Unix
// socket in the user's runtime folder, and a later one hands it a line (a link to open) and
// ends instead of opening a second window. Both sides check that the other end belongs to the
// same user (the peer's credentials), so no other account can send links in or receive them.
//
// The socket lives in $XDG_RUNTIME_DIR, or, when that is unset, in "/tmp/zova-<uid>" (made
// 0700, and used only when it is this user's own folder and nobody else may write in it).
class SingleInstance {
public:
    // The longest line either side accepts.
    static constexpr std::size_t maximumMessageSize = 16 * 1024;

    enum class HandOff { delivered, noInstance, refused, tooLong };

    // The socket for `key` (the data root), or none when no safe runtime folder exists.
    static std::optional<std::filesystem::path> socketPath(std::string_view key);

    // Gives `message` (one line, no line break) to the instance listening on `socket`.
    // `noInstance`: nobody listens (a stale socket counts as none); `refused`: someone listens
    // but is not this user, or did not confirm in time; `tooLong`: an instance listens but the
    // message is longer than `maximumMessageSize` or holds a line break (nothing is sent).
    static HandOff handOff(const std::filesystem::path& socket, std::string_view message);

    // Starts listening; each line that arrives reaches `receive` on the listening thread.
    // None when the socket cannot be made or another instance took it first.
    static std::unique_ptr<SingleInstance> listen(const std::filesystem::path& socket,
                                                  std::function<void(std::string)> receive);

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    SingleInstance(std::filesystem::path socket, int listening, int wakeRead, int wakeWrite,
                   std::function<void(std::string)> receive);
    void serve();
    void answer(int connection);

    std::filesystem::path socket_;
    int listening_;
    int wakeRead_;
    int wakeWrite_;
    std::function<void(std::string)> receive_;
    std::thread thread_;
};

}  // namespace ui
