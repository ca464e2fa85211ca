/*
 * Checks a key-value settings store that keeps its values in a property list file, together with
 * the layers around it: typed reads, registered fallbacks, change notifications and suites. A
 * change goes to memory and then to disk by replacing the file under a lock, and synchronize()
 * tells whether it got there. Many tests open a second instance on the same path, because only a
 * fresh instance shows what the file really holds. The rest cover files that are corrupt,
 * unreadable or odd, and writers in several threads or processes. Files are placed below the
 * folder named by ZOVA_HOME.
 */
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/FileManager.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/PropertyListSerialization.hpp"
#include "foundation/UserDefaults.hpp"

using foundation::Data;
using foundation::Date;
using foundation::PropertyList;
using foundation::UserDefaults;
namespace fs = std::filesystem;

namespace {

// ZOVA_HOME must be set before a test calls this, because getenv returns null otherwise and a path
// cannot be built from null.
fs::path home() { return fs::path(std::getenv("ZOVA_HOME")); }

// Directory iteration has no defined order, so the names are sorted to allow comparison with a
// fixed list.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Creates missing parent folders first, and replaces whatever the file held before. Binary mode
// keeps the bytes exactly as given.
void writeText(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// While it lives, the calling thread obeys file permissions even as root (it drops the
// capabilities that override them from its effective set, and restores them after), so that
// a file at mode 000 really cannot be read.
class ObeyingFilePermissions {
public:
    ObeyingFilePermissions() {
        // Other users are already bound by file modes, so there is nothing to drop and dropped_
        // stays false.
        if (::geteuid() != 0) return;
        // The kernel requires the version to be set on input. Version 3 describes capabilities in
        // two 32-bit halves, hence the arrays of two.
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // Both capabilities have numbers below 32, so they are bits of the first element. Only the
        // effective set is reduced; the permitted set keeps them, and that is what allows the
        // destructor to raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Set only when the kernel accepted the reduced set, so the destructor never restores
        // something that was not changed.
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~ObeyingFilePermissions() {
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
    }
    // A copy would restore the capabilities at its own end while the original still relies on
    // their being dropped.
    ObeyingFilePermissions(const ObeyingFilePermissions&) = delete;
    ObeyingFilePermissions& operator=(const ObeyingFilePermissions&) = delete;

private:
    // Zero initialization leaves the pid at 0, which means the calling thread in both system
    // calls.
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// Reads all bytes without text translation, so two snapshots of a settings file can be compared
// exactly.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(UserDefaults, TypedReadsGiveThePlatformsDefaultsAndConversions) {
    auto defaults = UserDefaults::makeInMemory();
    defaults->set("true", true);
    defaults->set("int", 7);
    defaults->set("real", 2.9);
    defaults->set("negative real", -2.9);
    defaults->set("text", "hello");
    defaults->set("yes", "YES");
    defaults->set("number text", "12.5");
    defaults->set("data", Data{1, 2});
    defaults->set("date", Date{5});
    defaults->set("list", PropertyList::Array{"a", "b"});
    defaults->set("mixed list", PropertyList::Array{"a", 1});
    defaults->set("map", PropertyList::Dictionary{{"k", 1}});

    struct Case {
        const char* key;
        bool boolean;
        std::int64_t integer;
        double real;
    };
    // Numbers convert to boolean by being nonzero, and reals lose their fraction toward zero: 2.9
    // gives 2 and -2.9 gives -2. Text is less uniform: "YES" is true but counts as 0, while "12.5"
    // is true, 12 and 12.5. Absent keys, data and lists give false and 0.
    const Case cases[] = {
        {"absent", false, 0, 0},
        {"true", true, 1, 1},
        {"int", true, 7, 7},
        {"real", true, 2, 2.9},
        {"negative real", true, -2, -2.9},
        {"text", false, 0, 0},
        {"yes", true, 0, 0},
        {"number text", true, 12, 12.5},
        {"data", false, 0, 0},
        {"list", false, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(defaults->boolean(c.key), c.boolean) << c.key;
        EXPECT_EQ(defaults->integer(c.key), c.integer) << c.key;
        EXPECT_DOUBLE_EQ(defaults->real(c.key), c.real) << c.key;
    }
    EXPECT_EQ(defaults->string("text"), "hello");
    // Unlike the numeric reads, the object reads do not convert: a stored integer is not offered
    // as a string.
    EXPECT_FALSE(defaults->string("int"));
    EXPECT_FALSE(defaults->string("absent"));
    EXPECT_EQ(defaults->data("data"), (Data{1, 2}));
    EXPECT_FALSE(defaults->data("text"));
    EXPECT_EQ(defaults->date("date"), Date{5});
    EXPECT_FALSE(defaults->date("int"));
    EXPECT_EQ(defaults->array("list"), (PropertyList::Array{"a", "b"}));
    EXPECT_EQ(defaults->stringArray("list"), (std::vector<std::string>{"a", "b"}));
    // One element that is not a string makes the whole list unavailable as a string array, instead
    // of being skipped.
    EXPECT_FALSE(defaults->stringArray("mixed list"));
    EXPECT_FALSE(defaults->array("map"));
    EXPECT_EQ(defaults->dictionary("map"), (PropertyList::Dictionary{{"k", 1}}));
    EXPECT_FALSE(defaults->dictionary("list"));

    defaults->removeObject("int");
    EXPECT_FALSE(defaults->object("int"));
    EXPECT_EQ(defaults->integer("int"), 0);
}

TEST(UserDefaults, RegisteredDefaultsAnswerUntilAValueIsStored) {
    auto defaults = UserDefaults::makePersistent(home() / "registered.plist");
    defaults->registerDefaults({{"moodTrackerPromoEnabled", true}, {"lastBreathingDuration", 120}});
    EXPECT_TRUE(defaults->boolean("moodTrackerPromoEnabled"));
    EXPECT_EQ(defaults->integer("lastBreathingDuration"), 120);
    defaults->set("lastBreathingDuration", 60);
    EXPECT_EQ(defaults->integer("lastBreathingDuration"), 60);
    // Removing the stored 60 uncovers the registered 120 again; removal does not touch the
    // registered layer.
    defaults->removeObject("lastBreathingDuration");
    EXPECT_EQ(defaults->integer("lastBreathingDuration"), 120);
    // The combined view includes registered values, even though neither key has a stored value at
    // this point.
    EXPECT_EQ(defaults->dictionaryRepresentation(),
              (PropertyList::Dictionary{{"lastBreathingDuration", 120}, {"moodTrackerPromoEnabled", true}}));

    // Registered values are never written.
    auto fresh = UserDefaults::makePersistent(home() / "registered.plist");
    EXPECT_FALSE(fresh->object("moodTrackerPromoEnabled"));
}

TEST(UserDefaults, ValuesPersistAcrossInstancesAndLeaveNoTemporaryFiles) {
    auto standard = UserDefaults::standard();
    // The standard store is one shared object, so both calls return the same pointer.
    EXPECT_EQ(standard, UserDefaults::standard());
    EXPECT_EQ(standard->filePath().parent_path(), home() / "Library" / "Preferences");
    standard->set("CustomLanguage", "ja");
    standard->set("shouldSyncUserTimestamp", Date{1'700'000'000.25});
    standard->set("AppleLanguages", PropertyList::Array{"de", "fr"});
    EXPECT_TRUE(standard->synchronize());

    // Goes around the shared object and its memory, so these values can only have come from the
    // file.
    auto reopened = UserDefaults::makePersistent(standard->filePath());
    EXPECT_EQ(reopened->string("CustomLanguage"), "ja");
    EXPECT_EQ(reopened->date("shouldSyncUserTimestamp"), Date{1'700'000'000.25});
    EXPECT_EQ(reopened->stringArray("AppleLanguages"), (std::vector<std::string>{"de", "fr"}));

    const std::string file = standard->filePath().filename().string();
    // The lock file is expected to remain; a leftover temporary file would add a third name. The
    // exact list also needs a folder no other test has filled, and some tests here do write to
    // Library/Preferences.
    EXPECT_EQ(namesIn(standard->filePath().parent_path()), (std::vector<std::string>{file, file + ".lock"}));
}

// Setting what the file holds already leaves the file alone (each write replaces it by a new
// one, synced to disk); every real change, a removal too, still writes.
TEST(UserDefaults, OnlyAChangeRewritesTheFile) {
    const auto file = home() / "unchanged" / "settings.plist";
    auto defaults = UserDefaults::makePersistent(file);
    defaults->set("flag", true);
    defaults->set("name", "Ann");
    // A write puts a new file in place of the old one, so a changed inode number reveals it.
    // Compare numbers across a single write only, because the number of a deleted file can be used
    // again.
    auto inode = [&] {
        struct ::stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto first = inode();
    defaults->set("flag", true);
    defaults->set("name", "Ann");
    // Removing a key that is not there counts as no change and must not write either.
    defaults->removeObject("absent");
    EXPECT_EQ(inode(), first) << "nothing changed";
    EXPECT_TRUE(UserDefaults::makePersistent(file)->boolean("flag"));

    defaults->set("flag", false);
    const auto second = inode();
    EXPECT_NE(second, first);
    defaults->removeObject("name");
    EXPECT_NE(inode(), second);
    auto reopened = UserDefaults::makePersistent(file);
    EXPECT_FALSE(reopened->boolean("flag"));
    EXPECT_FALSE(reopened->object("name"));
}

TEST(UserDefaults, SuitesAreSharedByNameAndAppGroupsLiveInTheirContainer) {
    const std::string group = "group.app.zovahome.zova.transferred.shared";
    auto shared = UserDefaults::suite(group);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared, UserDefaults::suite(group));
    // The group name appears twice in the path, as the container folder and as the file name.
    EXPECT_EQ(shared->filePath(),
              home() / "AppGroup" / group / "Library" / "Preferences" / (group + ".plist"));
    shared->set("SharedLanguage", "de");
    EXPECT_TRUE(fs::exists(shared->filePath()));
    EXPECT_FALSE(UserDefaults::standard()->object("SharedLanguage"));

    // These names are refused, among them ones that hold a path separator, start with a dot or
    // contain a control character. A suite name becomes part of a file path, so "../escape" would
    // otherwise point out of the folder.
    for (const char* refused : {"", "NSGlobalDomain", "../escape", "a/b", ".hidden", "tab\there"})
        EXPECT_FALSE(UserDefaults::suite(refused)) << refused;
}

TEST(UserDefaults, EveryChangePostsTheChangeNotification) {
    auto defaults = UserDefaults::makeInMemory();
    int changes = 0;
    // Stores post to the default center, which the whole process shares, so the observer filters
    // on this store's address. With no queue the callback runs during the change, and the counter
    // is exact right after each call.
    auto observer = foundation::NotificationCenter::defaultCenter()->addObserver(
        UserDefaults::didChangeNotification, defaults.get(), nullptr,
        [&](const foundation::Notification& notification) {
            EXPECT_EQ(notification.object.get(), defaults.get());
            ++changes;
        });
    defaults->set("a", 1);
    defaults->removeObject("a");
    // This store posts with a different sender, so the count stays at 2: one set and one removal.
    UserDefaults::makeInMemory()->set("other store", 1);
    EXPECT_EQ(changes, 2);
}

TEST(UserDefaults, ACorruptFileReadsAsEmptyAndIsKeptAside) {
    const fs::path file = home() / "Library" / "Preferences" / "broken.plist";
    // The document breaks off inside a key, so it cannot be parsed at all.
    writeText(file, "<plist><dict><key>half");
    auto defaults = UserDefaults::makePersistent(file);
    defaults->registerDefaults({{"flag", true}});
    EXPECT_TRUE(defaults->boolean("flag"));
    EXPECT_FALSE(defaults->object("half"));

    const auto names = namesIn(file.parent_path());
    // Exactly one copy is kept aside, under the old name with a ".corrupt-" suffix. Together with
    // the missing original below, this shows the file is renamed and not duplicated.
    ASSERT_EQ(std::count_if(names.begin(), names.end(),
                            [](const auto& n) { return n.starts_with("broken.plist.corrupt-"); }),
              1);
    EXPECT_FALSE(fs::exists(file));

    // With the broken file out of the way, the next change starts a new file that reads back
    // normally.
    defaults->set("key", "value");
    EXPECT_EQ(UserDefaults::makePersistent(file)->string("key"), "value");
}

TEST(UserDefaults, AFileThatCannotBeReadIsNeverWrittenOverAndIsReportedOnce) {
    const fs::path file = home() / "Library" / "Preferences" / "locked.plist";
    {
        // Fills the file while it is still accessible, and the scope ends this instance before the
        // mode changes.
        auto before = UserDefaults::makePersistent(file);
        before->set("volume", 7);
        before->set("name", "Zoë");
    }
    const std::string stored = readText(file);
    fs::permissions(file, fs::perms::none);

    // Capture starts before the instance exists, because its first look at the file may already
    // print the message.
    testing::internal::CaptureStderr();
    {
        // Declared before the store, so permissions bind from the first read until the store has
        // been destroyed.
        ObeyingFilePermissions obeying;
        // A fresh instance, as at the next launch: its first look finds the file unreadable.
        auto defaults = UserDefaults::makePersistent(file);
        EXPECT_FALSE(defaults->object("volume"));
        defaults->set("theme", "dark");
        defaults->set("volume", 3);
        // What this process set is still seen by it, but nothing reached the file.
        EXPECT_EQ(defaults->string("theme"), "dark");
        EXPECT_EQ(defaults->integer("volume"), 3);
        // The changes live in memory only, and synchronize() has to admit that they are not on
        // disk.
        EXPECT_FALSE(defaults->synchronize());
    }
    const std::string messages = testing::internal::GetCapturedStderr();
    // Access must be restored before the checks below can read the file themselves.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // The old code wrote only the new keys over it: every other setting was lost.
    EXPECT_EQ(readText(file), stored);
    EXPECT_EQ(UserDefaults::makePersistent(file)->string("name"), "Zoë");
    const std::string line = "UserDefaults: " + file.string() + " cannot be read";
    EXPECT_NE(messages.find(line), std::string::npos) << messages;
    // The first and the last occurrence are at the same position only if the line was printed
    // once, although several reads and writes met the unreadable file.
    EXPECT_EQ(messages.find(line), messages.rfind(line)) << "reported once: " << messages;
}

TEST(UserDefaults, OnlyRegularSettingsFilesOfASaneSizeAreRead) {
    const fs::path folder = home() / "odd";
    fs::create_directories(folder);
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    const fs::path fifo = folder / "fifo.plist";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path device = folder / "zero.plist";
    fs::create_symlink("/dev/zero", device);
    const fs::path huge = folder / "huge.plist";
    writeText(huge, "");
    // The size is 33554433 bytes, one more than 32 MiB, which is too large to be accepted.
    fs::resize_file(huge, (std::uintmax_t{32} << 20) + 1);  // sparse: no disk space taken
    // Keeps any complaints about these files out of the test output; the captured text is dropped.
    testing::internal::CaptureStderr();
    for (const fs::path& file : {fifo, device, huge}) {
        // Neither blocks on the FIFO nor reads /dev/zero until memory runs out.
        auto defaults = UserDefaults::makePersistent(file);
        EXPECT_TRUE(defaults->dictionaryRepresentation().empty()) << file;
        defaults->set("key", 1);
        EXPECT_FALSE(defaults->synchronize()) << file;
    }
    testing::internal::GetCapturedStderr();
    // The stores refused to write as well as to read: replacing the path would have turned the
    // FIFO or the link into a regular file and shrunk the large one.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_EQ(fs::file_size(huge), (std::uintmax_t{32} << 20) + 1);
}

TEST(UserDefaults, AValidDocumentThatIsNotADictionaryCountsAsCorrupt) {
    const fs::path file = home() / "list.plist";
    // The XML parses, but its root is an array, and a settings file needs a dictionary at the top.
    writeText(file, "<plist version=\"1.0\"><array><integer>1</integer></array></plist>");
    EXPECT_TRUE(UserDefaults::makePersistent(file)->dictionaryRepresentation().empty());
    EXPECT_FALSE(fs::exists(file));
}

TEST(UserDefaults, AFailedWriteKeepsTheChangeAndRetriesOnSynchronize) {
    const fs::path folder = home() / "blocked";
    // A regular file where the folder belongs makes creating the folder fail, which works for root
    // too, unlike removing permissions.
    writeText(folder, "a file where the folder should be");
    auto defaults = UserDefaults::makePersistent(folder / "suite.plist");
    defaults->set("kept", 1);
    EXPECT_EQ(defaults->integer("kept"), 1);
    EXPECT_FALSE(defaults->synchronize());

    fs::remove(folder);
    // Nothing is set again here: synchronize() writes the change still held in memory and creates
    // the folder now that the path is free.
    EXPECT_TRUE(defaults->synchronize());
    EXPECT_EQ(UserDefaults::makePersistent(folder / "suite.plist")->integer("kept"), 1);
}

TEST(UserDefaults, AReadNoticesAFileAnotherWriterReplaced) {
    const fs::path file = home() / "shared.plist";
    auto reader = UserDefaults::makePersistent(file);
    // Reading before the file exists makes the reader look once and find nothing, so the later
    // reads show that it checks the file again and does not rely on that first look.
    EXPECT_FALSE(reader->object("widget"));
    auto writer = UserDefaults::makePersistent(file);
    writer->set("widget", "affirmation");
    EXPECT_EQ(reader->string("widget"), "affirmation");
    writer->removeObject("widget");
    EXPECT_FALSE(reader->object("widget"));
}

TEST(UserDefaults, TwoProcessesWritingDifferentKeysKeepEachOthersKeys) {
    const fs::path file = home() / "AppGroup" / "group.test" / "two-processes.plist";
    auto parent = UserDefaults::makePersistent(file);
    // Stored before the fork, so both processes start from a file with this key and neither may
    // lose it.
    parent->set("before", true);
    constexpr int kWrites = 40;

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child opens its own instance instead of using the inherited one. It reports through its
    // exit status, and _exit keeps it from running the parent's test framework cleanup.
    if (child == 0) {
        auto own = UserDefaults::makePersistent(file);
        for (int i = 0; i < kWrites; ++i) own->set("child." + std::to_string(i), i);
        ::_exit(own->synchronize() && own->boolean("before") ? 0 : 1);
    }
    // Runs while the child writes, so a process that wrote out only its own view would erase the
    // other's keys. Each write has to merge with what the file holds at that moment.
    for (int i = 0; i < kWrites; ++i) parent->set("parent." + std::to_string(i), i);
    int status = 0;
    // Waiting for the child first means all 81 keys should be in place when they are checked.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    auto check = [&](const std::shared_ptr<UserDefaults>& defaults) {
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_EQ(defaults->object("child." + std::to_string(i)), PropertyList(i)) << i;
            EXPECT_EQ(defaults->object("parent." + std::to_string(i)), PropertyList(i)) << i;
        }
        EXPECT_TRUE(defaults->boolean("before"));
    };
    // The parent's instance has to pick up the child's keys, and the new instance shows that the
    // file itself holds everything.
    check(parent);
    check(UserDefaults::makePersistent(file));
}

TEST(UserDefaults, ConcurrentWritersInOneProcessLoseNothing) {
    auto defaults = UserDefaults::makePersistent(home() / "threads.plist");
    std::vector<std::thread> threads;
    // The thread number is captured by value because the loop variable changes and ends while the
    // threads run. Keys such as "3.19" are unique, so 4 threads with 20 keys each must leave 80
    // entries in the file.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) defaults->set(std::to_string(t) + "." + std::to_string(i), i);
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(UserDefaults::makePersistent(home() / "threads.plist")->dictionaryRepresentation().size(), 80u);
}

// A writer killed between making its temporary file and renaming it leaves the file behind;
// the next write (under the suite's lock, so no live writer is midway) removes it.
TEST(UserDefaults, TemporaryFilesOfKilledWritersAreRemovedByTheNextWrite) {
    auto standard = UserDefaults::standard();
    const fs::path folder = standard->filePath().parent_path();
    const std::string file = standard->filePath().filename().string();
    // Leftovers are recognized by their form: a dot, the settings file's name, ".tmp-" and a short
    // suffix. Whether they have content makes no difference.
    writeText(folder / ("." + file + ".tmp-Ab12Cd"), "<plist>half");
    writeText(folder / ("." + file + ".tmp-x9Y8z7"), "");
    // This name shares the suffix but does not belong to the settings file, so cleaning must pass
    // it by.
    writeText(folder / "unrelated.tmp-Ab12Cd", "kept");
    // The cleanup belongs to a real write, so the key must not hold "ja" already: setting an equal
    // value would leave the folder untouched.
    standard->set("CustomLanguage", "ja");
    EXPECT_TRUE(standard->synchronize());
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{file, file + ".lock", "unrelated.tmp-Ab12Cd"}));
}
