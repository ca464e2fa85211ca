/*
 * Reads and rewrites the JSON list of unfinished transfers: an object with a "tracks" array of
 * addresses and an "albums" array of objects holding "setId" and "urls". Both directions pass
 * addresses through the same scheme filter. `read` has `keepAside` move an unreadable file out of
 * the way; if that fails, a flag makes later reads return nothing and later writes do nothing.
 * `write` runs `read` first when the disk has not been looked at yet.
 */
#include "Services/MediaDownloader/PendingDownloadsJournal.hpp"

#include <cstdio>
#include <ctime>

#include "foundation/CocoaError.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/JSONValue.hpp"

namespace zova {
namespace {

// Only network transfers are restarted: a "file:" (or any other) address in the journal would
// have the next launch copy whatever local file it names into the media folder.
bool isTransfer(const foundation::URL& url) {
    const auto scheme = url.scheme();
    return scheme == "http" || scheme == "https";
}

// Drops unsuitable items one by one (not a string, not an address, another scheme), so a bad item
// does not cost the rest; a value that is not an array gives an empty list.
std::vector<foundation::URL> urlsOf(const foundation::JSONValue& list) {
    std::vector<foundation::URL> urls;
    if (const auto* array = list.arrayValue()) {
        for (const auto& item : *array) {
            if (const auto* text = item.stringValue()) {
                auto url = foundation::URL::make(*text);
                if (url && isTransfer(*url)) urls.push_back(std::move(*url));
            }
        }
    }
    return urls;
}

foundation::JSONValue listOf(const std::vector<foundation::URL>& urls) {
    foundation::JSONValue::Array array;
    for (const auto& url : urls) {
        if (isTransfer(url)) array.emplace_back(url.absoluteString());
    }
    return foundation::JSONValue(std::move(array));
}

}  // namespace

// Tries the plain stamped name, then adds "-1", "-2" … while the name is taken, as when two files
// are set aside within one second. Another error, or 999 taken names, leaves the file in place and
// sets `unreadableInPlace_`, which blocks `write`.
void PendingDownloadsJournal::keepAside(const std::string& reason) {
    auto& files = foundation::FileManager::defaultManager();
    const auto stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
    std::filesystem::path aside = path_.string() + ".corrupt-" + stamp;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        auto moved = files.moveItem(path_, aside);
        if (moved) {
            unreadableInPlace_ = false;
            std::fprintf(
                stderr,
                "Media downloads: the list of unfinished downloads cannot be read (%s); kept it as %s\n",
                reason.c_str(), aside.string().c_str());
            return;
        }
        if (moved.error().code != foundation::CocoaError::fileWriteFileExists) {
            unreadableInPlace_ = true;
            std::fprintf(
                stderr,
                "Media downloads: the list of unfinished downloads cannot be read (%s) nor moved aside "
                "(%s); it is left as it is and not written this launch\n",
                reason.c_str(), moved.error().localizedDescription.c_str());
            return;
        }
        aside = path_.string() + ".corrupt-" + stamp + "-" + std::to_string(attempt);
    }
    unreadableInPlace_ = true;
}

PendingDownloadsJournal::Entries PendingDownloadsJournal::read() {
    Entries entries;
    inspected_ = true;
    if (unreadableInPlace_) return entries;
    auto data = foundation::FileManager::defaultManager().contents(path_, kMaximumFileBytes);
    if (!data) {
        // No file just means nothing is pending, since `write` removes it when both lists are
        // empty.
        if (data.error().code != foundation::CocoaError::fileReadNoSuchFile)
            keepAside(data.error().localizedDescription);
        return entries;
    }
    auto parsed = foundation::JSONValue::parse(foundation::stringFromData(*data));
    if (!parsed || !parsed->objectValue()) {
        keepAside("not a list of downloads");
        return entries;
    }
    entries.tracks = urlsOf((*parsed)["tracks"]);
    if (const auto* albums = (*parsed)["albums"].arrayValue()) {
        for (const auto& album : *albums) {
            const auto* setId = album["setId"].stringValue();
            if (!setId) continue;
            // An album whose addresses were all dropped is still returned, with an empty list;
            // only a missing or non-string id skips it.
            entries.albums.push_back(Album{*setId, urlsOf(album["urls"])});
        }
    }
    return entries;
}

void PendingDownloadsJournal::write(const Entries& entries) {
    // An unreadable file may still name downloads a person can recover: look before writing.
    if (!inspected_) (void)read();
    // `known_` tells "nothing stored yet" from "empty entries stored": without it, a first write
    // of empty entries would equal the default `written_` and leave an old file on disk.
    if (unreadableInPlace_ || (known_ && entries == written_)) return;
    auto& files = foundation::FileManager::defaultManager();
    if (entries.tracks.empty() && entries.albums.empty()) {
        (void)files.removeItem(path_);
    } else {
        foundation::JSONValue::Object object;
        object["tracks"] = listOf(entries.tracks);
        foundation::JSONValue::Array albums;
        for (const auto& album : entries.albums) {
            foundation::JSONValue::Object item;
            item["setId"] = foundation::JSONValue(album.setId);
            item["urls"] = listOf(album.urls);
            albums.emplace_back(std::move(item));
        }
        object["albums"] = foundation::JSONValue(std::move(albums));
        const auto text = foundation::JSONValue(std::move(object)).serialized();
        if (!text) return;
        (void)files.createDirectory(path_.parent_path(), true);
        if (auto written = files.write(foundation::dataFromString(*text), path_); !written) {
            std::fprintf(stderr, "Media downloads: the list of unfinished downloads cannot be written: %s\n",
                         written.error().localizedDescription.c_str());
            return;
        }
    }
    // The early returns above skip this, so after a failed write the next call tries again even
    // with equal entries.
    written_ = entries;
    known_ = true;
}

}  // namespace zova
