/*
 * Drives FileManager against real files and folders: where the standard folders lie, how writes
 * replace files, which codes failures carry, which reads are refused and which permissions result.
 * Tests build their trees under home() and go through the shared manager returned by files().
 * Results are checked for success before their value or error is read. Folder locations follow the
 * environment at the time of the call, so ScopedEnvironment can redirect them within a test. The
 * data root has to start without leftovers, as the first test expects no Caches folder in it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/CocoaError.hpp"
#include "foundation/FileManager.hpp"

using foundation::Data;
using foundation::FileManager;
using foundation::SearchPathDirectory;
namespace fs = std::filesystem;
namespace CocoaError = foundation::CocoaError;

namespace {

// Needs ZOVA_HOME to be set, so a test that unsets the variable has to take this path beforehand.
fs::path home() { return fs::path(std::getenv("ZOVA_HOME")); }
FileManager& files() { return FileManager::defaultManager(); }

// Sets an environment variable for one test and puts the old value back after it.
class ScopedEnvironment {
public:
    // A null value unsets the variable. The old value is copied before the change, because setenv
    // may invalidate the pointer getenv returned. The name is kept as a bare pointer and must
    // outlive the object, which string literals do.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Objects for the same variable can nest: they are destroyed in reverse order, so the inner
    // one puts back the outer one's value and the outer one restores the original.
    ~ScopedEnvironment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    // Nothing here means the variable was not set, which differs from being set to an empty
    // string.
    std::optional<std::string> old_;
};

}  // namespace

TEST(FileManager, FoldersLiveUnderTheDataRootWhenZovaHomeIsSet) {
    EXPECT_EQ(FileManager::dataRoot(), home());
    EXPECT_EQ(files().url(SearchPathDirectory::documentDirectory), home() / "Documents");
    EXPECT_EQ(files().url(SearchPathDirectory::cachesDirectory), home() / "Library" / "Caches");
    EXPECT_EQ(files().url(SearchPathDirectory::applicationSupportDirectory),
              home() / "Library" / "Application Support");
    EXPECT_EQ(files().temporaryDirectory(), home() / "tmp");
    EXPECT_EQ(files().containerURL("group.a.b"), home() / "AppGroup" / "group.a.b");
    // A group name must be a single plain folder name. Separators, parent steps, a leading dot and
    // an empty name are refused, which keeps the container under AppGroup.
    for (const char* refused : {"", "..", "../x", "a/b", ".hidden"})
        EXPECT_FALSE(files().containerURL(refused)) << refused;
    EXPECT_FALSE(fs::exists(home() / "Library" / "Caches"));  // nothing is created unasked
    // url() only works out a path; createdURL() also makes the folder.
    auto created = files().createdURL(SearchPathDirectory::cachesDirectory);
    ASSERT_TRUE(created);
    EXPECT_TRUE(fs::is_directory(*created));
}

TEST(FileManager, FoldersFollowXdgWithoutZovaHome) {
    // ZOVA_HOME has to be absent here, since the folders lie under it whenever it is set.
    ScopedEnvironment noHome("ZOVA_HOME", nullptr);
    ScopedEnvironment data("XDG_DATA_HOME", "/xdg/data");
    ScopedEnvironment cache("XDG_CACHE_HOME", "/xdg/cache");
    EXPECT_EQ(FileManager::dataRoot(), fs::path("/xdg/data/zova"));
    EXPECT_EQ(files().url(SearchPathDirectory::cachesDirectory), fs::path("/xdg/cache/zova"));
    EXPECT_EQ(files().url(SearchPathDirectory::documentDirectory), fs::path("/xdg/data/zova/Documents"));
    // Group containers sit beside the app's own data folder, not inside it.
    EXPECT_EQ(files().containerURL("group.x"), fs::path("/xdg/data/zova-groups/group.x"));

    ScopedEnvironment relative("XDG_DATA_HOME", "relative/path");  // ignored, as XDG asks
    ScopedEnvironment userHome("HOME", "/home/someone");
    EXPECT_EQ(FileManager::dataRoot(), fs::path("/home/someone/.local/share/zova"));
}

TEST(FileManager, AtomicWritesReplaceWholeFilesAndLeaveNothingBehind) {
    const fs::path file = home() / "out" / "cache.json";
    ASSERT_TRUE(files().createDirectory(file.parent_path(), false));
    ASSERT_TRUE(files().write(foundation::dataFromString("first"), file));
    ASSERT_TRUE(files().write(foundation::dataFromString("second"), file));
    EXPECT_EQ(files().contents(file), foundation::dataFromString("second"));
    auto entries = files().contentsOfDirectory(file.parent_path());
    ASSERT_TRUE(entries);
    // A single entry after two writes shows that no helper file from either write stays in the
    // folder.
    EXPECT_EQ(*entries, std::vector<fs::path>{file});

    // A refused write must leave both the old contents and the folder listing as they were.
    auto refused = files().write(foundation::dataFromString("third"), file,
                                 foundation::WritingOptions::withoutOverwriting);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, CocoaError::fileWriteFileExists);
    EXPECT_EQ(files().contents(file), foundation::dataFromString("second"));
    EXPECT_EQ(files().contentsOfDirectory(file.parent_path())->size(), 1u);
}

TEST(FileManager, FailuresCarryThePlatformsCodes) {
    struct Case {
        const char* what;
        std::expected<void, foundation::Error> result;
        long code;
    };
    const fs::path missing = home() / "missing";
    // The operations run in order while the table is built, before the loop starts. If the first
    // write created the missing folder, the removal in the next row would succeed.
    const Case cases[] = {
        {"write into a missing folder", files().write(Data{1}, missing / "file"), CocoaError::fileNoSuchFile},
        {"remove a missing file", files().removeItem(missing), CocoaError::fileNoSuchFile},
        {"move a missing file", files().moveItem(missing, home() / "b"), CocoaError::fileNoSuchFile},
        {"folder without parents", files().createDirectory(missing / "a" / "b", false),
         CocoaError::fileNoSuchFile},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.result) << c.what;
        EXPECT_EQ(c.result.error().domain, foundation::kCocoaErrorDomain) << c.what;
        EXPECT_EQ(c.result.error().code, c.code) << c.what;
    }
    auto read = files().contents(missing);
    ASSERT_FALSE(read);
    // Reads report a missing file with a code of their own, unlike the changing operations in the
    // table above.
    EXPECT_EQ(read.error().code, CocoaError::fileReadNoSuchFile);
    EXPECT_EQ(read.error().userInfo.at("NSFilePath"), missing.string());
    EXPECT_EQ(files().contents(home()).error().code, CocoaError::fileReadUnknown);  // a folder
}

TEST(FileManager, WholeFileReadsTakeOnlyRegularFilesWithinTheirLimit) {
    const fs::path folder = home() / "odd-files";
    fs::create_directories(folder);
    const fs::path fifo = folder / "fifo";
    // A FIFO without a writer blocks a plain open for reading, so its kind has to be found out
    // without waiting on it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    ASSERT_TRUE(files().write(foundation::dataFromString("12345"), folder / "five"));
    fs::create_symlink(folder / "five", folder / "link-to-five");
    // The limit is inclusive: five bytes pass with a limit of 5 and fail with 4. A link is judged
    // by its target, so the one to "five" is read while the one to the device is refused.
    const struct {
        fs::path file;
        std::size_t limit;
        std::optional<long> code;  // nothing: read
    } cases[] = {
        // Once a read that never ended (a FIFO without a writer) or filled memory (/dev/zero).
        {fifo, 1 << 20, CocoaError::fileReadUnknown},
        {folder / "zero", 1 << 20, CocoaError::fileReadUnknown},
        {folder / "five", 5, std::nullopt},
        {folder / "link-to-five", 5, std::nullopt},
        {folder / "five", 4, CocoaError::fileReadTooLarge},
    };
    for (const auto& c : cases) {
        const auto read = files().contents(c.file, c.limit);
        if (!c.code) {
            EXPECT_EQ(read, foundation::dataFromString("12345")) << c.file;
        } else {
            ASSERT_FALSE(read) << c.file;
            EXPECT_EQ(read.error().code, *c.code) << c.file;
        }
    }
    // Without a limit of the caller's, the default one still holds for a device.
    EXPECT_FALSE(files().contents(folder / "zero"));
}

// A read with spare capacity gives the same bytes, with at least that much room after them.
TEST(FileManager, WholeFileReadsLeaveTheSpareCapacityAskedFor) {
    const fs::path folder = home() / "spare";
    fs::create_directories(folder);
    // The sizes cover an empty file, a short one, and one larger than 64 KiB (65536 bytes), which
    // does not fit a single buffer of that size.
    for (const std::string& text : {std::string(), std::string("12345"), std::string(70000, 'x')}) {
        const fs::path file = folder / ("file-" + std::to_string(text.size()));
        ASSERT_TRUE(files().write(foundation::dataFromString(text), file));
        for (const std::size_t spare : {std::size_t{0}, std::size_t{64}}) {
            const auto read = files().contents(file, 1 << 20, spare);
            ASSERT_TRUE(read) << file;
            EXPECT_EQ(*read, foundation::dataFromString(text)) << file;
            // With 5 bytes read and 64 to spare, the capacity must be at least 69.
            EXPECT_GE(read->capacity() - read->size(), spare) << file;
        }
    }
    // Spare room does not raise the limit: 5 bytes are still too many for 4, whatever space is
    // asked for after them.
    const auto tooLarge = files().contents(folder / "file-5", 4, 64);
    ASSERT_FALSE(tooLarge);
    EXPECT_EQ(tooLarge.error().code, CocoaError::fileReadTooLarge);
}

TEST(FileManager, MovesCopiesAndRemovesItems) {
    const fs::path source = home() / "a.txt";
    ASSERT_TRUE(files().write(foundation::dataFromString("abc"), source));
    ASSERT_TRUE(files().copyItem(source, home() / "b.txt"));
    // Copying onto an existing file is refused, so b.txt must be moved away or removed before its
    // name can be reused this way.
    EXPECT_EQ(files().copyItem(source, home() / "b.txt").error().code, CocoaError::fileWriteFileExists);
    ASSERT_TRUE(files().moveItem(home() / "b.txt", home() / "c.txt"));
    EXPECT_FALSE(files().fileExists(home() / "b.txt"));
    EXPECT_EQ(files().contents(home() / "c.txt"), foundation::dataFromString("abc"));

    auto attributes = files().attributesOfItem(home() / "c.txt");
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->size, 3u);
    EXPECT_EQ(attributes->kind, foundation::FileAttributes::Kind::regular);
    // A file just written must be newer than 1.6e9 seconds, a moment in 2020. A zero time or one
    // counted from 2001 would fall short.
    EXPECT_GT(attributes->modificationDate.timeIntervalSince1970, 1.6e9);

    ASSERT_TRUE(files().createDirectory(home() / "tree" / "deep", true));
    ASSERT_TRUE(files().write(Data{1}, home() / "tree" / "deep" / "f"));
    // Starts as false so that the true checked below can only come from the call.
    bool isDirectory = false;
    EXPECT_TRUE(files().fileExists(home() / "tree", isDirectory));
    EXPECT_TRUE(isDirectory);
    // The folder still holds a file two levels down, so removal has to take the whole tree.
    ASSERT_TRUE(files().removeItem(home() / "tree"));
    EXPECT_FALSE(files().fileExists(home() / "tree"));

    ASSERT_TRUE(files().write(foundation::dataFromString("new"), home() / "replacement"));
    // The first argument is the file being replaced, the second the one that supplies the new
    // contents.
    ASSERT_TRUE(files().replaceItem(source, home() / "replacement"));
    EXPECT_EQ(files().contents(source), foundation::dataFromString("new"));

    auto unique = files().createUniqueDirectory(home(), "attachment-");
    ASSERT_TRUE(unique);
    EXPECT_TRUE(unique->filename().string().starts_with("attachment-"));
    // A second call with the same prefix has to give a different folder.
    EXPECT_NE(*unique, *files().createUniqueDirectory(home(), "attachment-"));
}

TEST(FileManager, TheTemporaryFolderAlwaysExists) {
    const fs::path folder = files().temporaryDirectory();
    EXPECT_TRUE(fs::is_directory(folder));
    // Writing does not create missing folders, so this succeeds only if temporaryDirectory() has
    // already made the folder.
    EXPECT_TRUE(files().write(Data{1}, folder / "shot.png"));
}

// What the app keeps is the user's alone, whatever umask it was started with.
TEST(FileManager, WrittenFilesAreTheUsersAloneAndSoAreTheFoldersItMakes) {
    // With a umask of 022, default modes would come out as 0755 for folders and 0644 for files.
    // The exact 0700 and 0600 expected below therefore show that the manager narrows the modes
    // itself.
    const mode_t previous = ::umask(022);
    ASSERT_TRUE(files().createDirectory(home() / "made" / "deeper", true));
    ASSERT_TRUE(files().write(Data{1, 2, 3}, home() / "made" / "deeper" / "data.bin"));
    ASSERT_TRUE(files().createDirectory(home() / "single", false));
    ::umask(previous);
    // "made" is only a parent created along the way, and it has to be as closed as the folder that
    // was asked for.
    for (const auto& [path, mode] :
         {std::pair{home() / "made", fs::perms(0700)}, std::pair{home() / "made" / "deeper", fs::perms(0700)},
          std::pair{home() / "single", fs::perms(0700)},
          std::pair{home() / "made" / "deeper" / "data.bin", fs::perms(0600)}})
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, mode) << path;
    // A regular file stands in the middle of this path, so asking for parents cannot help.
    EXPECT_FALSE(files().createDirectory(home() / "made" / "deeper" / "data.bin" / "below", true));
}

// The shared temporary folder has a well-known name, so another user may have put a link or
// a folder of their own there first. Only a real folder of this user, closed to others, is used.
TEST(FileManager, TheSharedTemporaryFolderIsUsedOnlyWhenItIsPrivate) {
    // Taken before ZOVA_HOME is unset, as home() depends on it. TMPDIR then points here, which
    // keeps the test away from the system's real temporary folder.
    const fs::path scratch = home();
    ScopedEnvironment noHome("ZOVA_HOME", nullptr);
    ScopedEnvironment tmp("TMPDIR", scratch.c_str());
    // The name carries the user id, so different users get different folders.
    const fs::path wellKnown = scratch / ("zova-" + std::to_string(::getuid()));

    fs::create_directory(wellKnown);
    // Opened to everyone on purpose, so that the 0700 seen afterwards must come from
    // temporaryDirectory().
    fs::permissions(wellKnown, fs::perms::all);
    EXPECT_EQ(files().temporaryDirectory(), wellKnown) << "an open folder of this user is closed and used";
    EXPECT_EQ(fs::status(wellKnown).permissions() & fs::perms::all, fs::perms(0700));

    fs::remove(wellKnown);
    fs::create_directory(scratch / "elsewhere");
    fs::create_directory_symlink(scratch / "elsewhere", wellKnown);
    // With a link at the known name, a different private folder is handed out instead of an error.
    const fs::path used = files().temporaryDirectory();
    EXPECT_NE(used, wellKnown) << "a link is not followed";
    EXPECT_FALSE(fs::is_symlink(used));
    EXPECT_EQ(fs::status(used).permissions() & fs::perms::all, fs::perms(0700));
    EXPECT_EQ(files().temporaryDirectory(), used) << "the same stand-in for the whole process";
    fs::remove_all(used);
}
