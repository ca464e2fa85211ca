#include "SuiteFile.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "FileErrors.hpp"
#include "FileIO.hpp"
#include "FileLock.hpp"
#include "foundation/PropertyListSerialization.hpp"

namespace foundation::storage {
namespace fs = std::filesystem;

SuiteFile::SuiteFile(fs::path file) : file_(std::move(file)), lockFile_(file_.string() + ".lock") {}

std::optional<SuiteFile::Signature> SuiteFile::currentSignature() {
    struct stat info {};
    if (::stat(file_.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Signature{};
        reportUnreadable(fileError(errno, file_, FileOperation::reading));
        return std::nullopt;
    }
    Signature signature;
    signature.exists = true;
    signature.device = static_cast<std::uint64_t>(info.st_dev);
    signature.inode = static_cast<std::uint64_t>(info.st_ino);
    signature.size = static_cast<std::uint64_t>(info.st_size);
    signature.modifiedNanoseconds =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return signature;
}

SuiteFile::LoadResult SuiteFile::load(const Signature& signature) {
    auto data = readWholeFile(file_, kMaximumFileBytes);
    if (!data) {
        // No permission, not a regular file, too large, an I/O error, or gone between the stat
        // and the read: the next look tries again, and nothing writes over it meanwhile.
        reportUnreadable(data.error());
        return LoadResult::unreadable;
    }
    unreadable_.reset();
    auto parsed = PropertyListSerialization::propertyList(*data);
    if (!parsed || parsed->dictionaryIf() == nullptr) return LoadResult::corrupt;
    contents_ = std::move(*parsed->dictionaryIf());
    seen_ = signature;
    return LoadResult::loaded;
}

void SuiteFile::reportUnreadable(const Error& error) {
    const bool reported = unreadable_.has_value();
    unreadable_ = error;
    if (reported) return;
    fmt::print(stderr,
               "UserDefaults: {} cannot be read ({}); it is left as it is, and changes are kept in "
               "memory only until it can be read\n",
               file_.string(), error.localizedDescription);
}

void SuiteFile::moveCorruptFileAside() {
    const auto seconds = static_cast<long long>(std::time(nullptr));
    fs::path aside = file_.string() + fmt::format(".corrupt-{}", seconds);
    for (int attempt = 1; fs::exists(aside) && attempt < 1000; ++attempt)
        aside = file_.string() + fmt::format(".corrupt-{}-{}", seconds, attempt);
    std::error_code error;
    fs::rename(file_, aside, error);
    fmt::print(stderr, "UserDefaults: {} could not be read as a property list; {} and reading it as empty\n",
               file_.string(),
               error ? "could not move it aside (" + error.message() + ")" : "kept it as " + aside.string());
    if (error) fs::remove(file_, error);
}

bool SuiteFile::refresh() {
    auto signature = currentSignature();
    if (!signature || signature == seen_) return false;
    if (!signature->exists) {
        const bool changed = !contents_.empty();
        contents_.clear();
        seen_ = signature;
        unreadable_.reset();
        return changed;
    }
    switch (load(*signature)) {
        case LoadResult::loaded:
            return true;
        case LoadResult::unreadable:
            return false;
        case LoadResult::corrupt:
            break;
    }
    // Only a writer may move the file: take the lock and look again, since another process may
    // have replaced the file with a good one meanwhile.
    auto lock = FileLock::acquire(lockFile_);
    if (!lock) {
        contents_.clear();
        return true;
    }
    refreshLocked();
    return true;
}

bool SuiteFile::refreshLocked() {
    auto signature = currentSignature();
    if (!signature || signature == seen_) return false;
    if (!signature->exists) {
        contents_.clear();
        seen_ = signature;
        unreadable_.reset();
        return true;
    }
    if (load(*signature) == LoadResult::corrupt) {
        moveCorruptFileAside();
        contents_.clear();
        seen_ = currentSignature();
    }
    return true;
}

void SuiteFile::removeOrphanedTemporaries() {
    if (std::exchange(orphansRemoved_, true)) return;
    // Writers make their temporary file only under the suite's lock, so with the lock held any
    // ".<name>.tmp-XXXXXX" beside the file is left from a writer that was killed mid-write.
    const std::string prefix = "." + file_.filename().string() + ".tmp-";
    std::error_code error;
    for (fs::directory_iterator it(file_.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

std::expected<void, Error> SuiteFile::commit(const SuiteChanges& changes) {
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    auto lock = FileLock::acquire(lockFile_);
    if (!lock) return std::unexpected(lock.error());
    removeOrphanedTemporaries();
    refreshLocked();
    // What could not be read is not replaced by what little this process knows of it.
    if (unreadable_) return std::unexpected(*unreadable_);
    PropertyList::Dictionary merged = contents_;
    for (const auto& [key, value] : changes) {
        if (value) {
            merged.insert_or_assign(key, *value);
        } else if (auto found = merged.find(key); found != merged.end()) {
            merged.erase(found);
        }
    }
    // The file holds these very values already (a launch sets many flags to what they are):
    // rewriting and syncing it would change nothing a reader can see.
    if (seen_ && seen_->exists && merged == contents_) return {};
    auto written = writeFileAtomically(file_, PropertyListSerialization::xmlData(PropertyList(merged)));
    if (!written) return std::unexpected(written.error());
    contents_ = std::move(merged);
    seen_ = currentSignature();
    return {};
}

}  // namespace foundation::storage
