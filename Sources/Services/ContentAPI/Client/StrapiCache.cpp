/*
 * Keeps each list as a file in a directory per language under the caches directory, and stops an
 * older load from overwriting what a newer one wrote. storedData() moves to the actor before it
 * reads, while readFile() and write() run where they are called. The record of who wrote last is
 * shared by the whole process, so it also holds between several StrapiCache objects, but it is not
 * kept on disk.
 */
#include "Services/ContentAPI/Client/StrapiCache.hpp"

#include <map>
#include <mutex>

#include "Core/Runtime/NoDestructor.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentAPI/Client/ContentAPISettings.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/JSONView.hpp"
#include "foundation/ProcessState.hpp"

namespace zova {
namespace {

// The newest load generation that wrote each file in this process.
class WriteGenerations {
public:
    static WriteGenerations& shared() {
        static NoDestructor<WriteGenerations> instance;
        static std::once_flag forgettable;
        // Registered once; otherwise each call of shared() would add another handler.
        std::call_once(forgettable,
                       [] { foundation::ProcessState::onForget([] { instance.get().forget(); }); });
        return instance.get();
    }
    void forget() {
        std::lock_guard lock(mutex_);
        newest_.clear();
    }
    // True when `generation` may write `path` (it is not older than the last writer), and then
    // records it as the last writer.
    bool claim(const std::filesystem::path& path, std::uint64_t generation) {
        // Held over both the comparison and the update, so two loads cannot both pass on the same
        // old value.
        std::lock_guard lock(mutex_);
        auto [entry, inserted] = newest_.try_emplace(path.string(), generation);
        if (inserted) return true;
        // After generation 5 has written, 4 is refused, while 5 may write again and 7 takes over.
        // The path includes the language directory, so each language is counted separately.
        if (generation < entry->second) return false;
        entry->second = generation;
        return true;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::uint64_t> newest_;
};

}  // namespace

StrapiCache::StrapiCache() : Actor("com.zovahome.strapiCache") {
    auto& files = foundation::FileManager::defaultManager();
    baseDirectory_ = files.url(foundation::SearchPathDirectory::cachesDirectory) / "strapi-cache";
    (void)files.createDirectory(baseDirectory_, true);
}

std::filesystem::path StrapiCache::languageDirectory(Language language) const {
    auto directory = baseDirectory_ / std::string(code(language));
    // With an error code, exists() does not throw; a failed lookup reads as missing and leads to
    // an attempt to create the directory.
    std::error_code error;
    // Checked at each use and not just at construction, so a directory removed while the app runs
    // is made again.
    if (!std::filesystem::exists(directory, error)) {
        (void)foundation::FileManager::defaultManager().createDirectory(directory, true);
    }
    return directory;
}

std::filesystem::path StrapiCache::currentLanguageDirectory() const {
    return languageDirectory(AppConfiguration::currentLanguage());
}

// The name is taken by value because the coroutine still needs it after the hop, when a caller's
// string could be gone.
foundation::Task<std::optional<foundation::Data>> StrapiCache::storedData(std::string fileName,
                                                                          Language language) {
    co_await hop();
    co_return readFile(fileName, language);
}

std::optional<foundation::Data> StrapiCache::readFile(const std::string& fileName, Language language) const {
    // With the parser's spare capacity, so the list is parsed where it lies.
    auto contents = foundation::FileManager::defaultManager().contents(languageDirectory(language) / fileName,
                                                                       ContentAPISettings::largestListBytes(),
                                                                       foundation::JSONDocument::kPadding);
    // A missing file and an unreadable one look the same to the caller: nothing is stored.
    if (!contents) return std::nullopt;
    return std::move(*contents);
}

void StrapiCache::write(const foundation::Data& bytes, const std::string& fileName, Language language,
                        std::optional<std::uint64_t> generation) {
    auto path = languageDirectory(language) / fileName;
    // Without a generation the write goes ahead unchecked and leaves no record, so it does not
    // hold back later loads. The atomic write below means a reader sees either the old file or the
    // new one, not a half-written list.
    if (generation && !WriteGenerations::shared().claim(path, *generation)) return;
    (void)foundation::FileManager::defaultManager().write(bytes, path, foundation::WritingOptions::atomic);
}

}  // namespace zova
