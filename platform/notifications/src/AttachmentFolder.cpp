/*
 * Moves attachment files into one folder beside the store and deletes those the store's contents
 * no longer name. Adopting rewrites each url to the kept path, and sweeping compares those paths
 * with the files on disk, so both need the store folder spelled the same way. File system errors
 * are not reported to the caller: an attachment that can be neither moved nor copied keeps its old
 * url.
 */
#include "AttachmentFolder.hpp"

#include <set>
#include <string>
#include <system_error>

#include "foundation/FileManager.hpp"

namespace notifications {
namespace {

namespace fs = std::filesystem;

fs::path folderOf(const fs::path& storeFolder) { return storeFolder / "Attachments"; }

std::string safeName(const std::string& text) {
    std::string name;
    for (char c : text) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-';
        name.push_back(safe ? c : '_');
    }
    return name;
}

// Compares the paths as text, without resolving links. Against "/s/Attachments",
// "/s/Attachments/x.png" gives "x.png" and is inside, while "/s/x.png" gives "../x.png" and is
// not.
bool isInside(const fs::path& path, const fs::path& folder) {
    const auto relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void adoptAttachments(const fs::path& storeFolder, UNNotificationRequest& request) {
    std::error_code error;
    const auto folder = folderOf(storeFolder);
    const auto temporary = foundation::FileManager::defaultManager().temporaryDirectory();
    auto& attachments = request.content.attachments;
    for (std::size_t index = 0; index < attachments.size(); ++index) {
        auto& attachment = attachments[index];
        // Files adopted earlier stay where they are, and a url without a regular file behind it is
        // left unchanged.
        if (isInside(attachment.url, folder) || !fs::is_regular_file(attachment.url, error)) continue;
        fs::create_directories(folder, error);
        // The index keeps the attachments of one request apart: the second PNG of "a.b" becomes
        // "a_b-1.png".
        const auto kept = folder / (safeName(request.identifier) + "-" + std::to_string(index) +
                                    attachment.url.extension().string());
        fs::rename(attachment.url, kept, error);
        if (error) {  // another file system: copy, then drop the original
            error.clear();
            if (!fs::copy_file(attachment.url, kept, fs::copy_options::overwrite_existing, error)) continue;
            fs::remove(attachment.url, error);
        }
        const auto source = attachment.url.parent_path();
        attachment.url = kept;
        // The attachment's own temporary folder goes once it is empty.
        if (isInside(source, temporary) && fs::is_empty(source, error)) fs::remove(source, error);
    }
}

// An adopted request must already be in `contents`, or its files count as unused and are deleted.
void sweepAttachments(const fs::path& storeFolder, const StoreContents& contents) {
    std::error_code error;
    const auto folder = folderOf(storeFolder);
    if (!fs::is_directory(folder, error)) return;
    std::set<fs::path> used;
    for (const auto& entry : contents.pending)
        for (const auto& attachment : entry.request.content.attachments) used.insert(attachment.url);
    for (const auto& notice : contents.delivered)
        for (const auto& attachment : notice.request.content.attachments) used.insert(attachment.url);
    for (const auto& file : fs::directory_iterator(folder, error)) {
        if (!used.contains(file.path())) fs::remove(file.path(), error);
    }
}

}  // namespace notifications
