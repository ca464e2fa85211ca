#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// A mail program installed on this desktop, as its desktop entry describes it.
struct DesktopMailProgram {
    std::string name;       // the entry's "Name"
    std::string desktopId;  // "thunderbird.desktop"
    std::filesystem::path entry;
    bool handlesMailto = false;  // the desktop's default handler of mailto: links
    friend bool operator==(const DesktopMailProgram&, const DesktopMailProgram&) = default;
};

// The desktop's mail programs: the handler of mailto: links that xdg-mime names, then the known
// mail clients whose desktop entries are installed, each once. Programs are started with an
// argument vector, never through a shell.
class DesktopMailPrograms {
public:
    struct Environment {
        // Where desktop entries lie, the first holding an entry winning ($XDG_DATA_HOME, then
        // each of $XDG_DATA_DIRS, with "applications" appended).
        std::vector<std::filesystem::path> applicationFolders;
        // The desktop id of the mailto: handler ("xdg-mime query default x-scheme-handler/mailto").
        std::optional<std::string> mailtoHandler;
    };

    // This session's folders and handler (asks xdg-mime, bounded to two seconds).
    static Environment current();
    static std::vector<DesktopMailProgram> installed(const Environment& environment);

    // The command that opens `program`: its desktop entry launched by `gio launch`, or, for the
    // mailto: handler without an entry, `xdg-email` (the handler's own window).
    static std::vector<std::string> launchCommand(const DesktopMailProgram& program);
    // Starts it in the background; false when it could not be started.
    static bool open(const DesktopMailProgram& program);

    // A desktop entry's name, when the file is an application's entry that is not hidden.
    static std::optional<std::string> applicationName(const std::filesystem::path& entry);
    // Whether `id` is a plain desktop id ("org.example.Mail.desktop"), nothing a path could hide in.
    static bool isDesktopId(const std::string& id);
};

}  // namespace ui
