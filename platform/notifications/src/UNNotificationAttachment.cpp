// Image attachments: written to a folder of their own under the temporary directory, then taken
// into the centre's folder when their request is added (see UNUserNotificationCenter::add).
#include <fstream>
#include <system_error>

#include "foundation/FileManager.hpp"
#include "foundation/UUID.hpp"
#include "notifications/UNNotificationContent.hpp"

namespace notifications {
namespace {

// Only what is safe in a file name.
std::string fileNamePart(std::string_view text) {
    std::string name;
    for (char c : text) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-';
        name.push_back(safe ? c : '_');
    }
    return name.empty() ? std::string("attachment") : name;
}

}  // namespace

std::optional<UNNotificationAttachment> UNNotificationAttachment::make(std::string_view identifier,
                                                                       const foundation::Data& png) {
    if (png.empty()) return std::nullopt;
    std::error_code error;
    const auto folder = foundation::FileManager::defaultManager().temporaryDirectory() /
                        ("attachment-" + foundation::UUID().uuidString());
    if (!std::filesystem::create_directories(folder, error) || error) return std::nullopt;
    const auto file = folder / (fileNamePart(identifier) + ".png");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        std::filesystem::remove_all(folder, error);
        return std::nullopt;
    }
    return UNNotificationAttachment{std::string(identifier), file};
}

}  // namespace notifications
