// Two real processes with their own data roots over one back-end file: what one writes, the
// other's listeners hear; writes queued offline by one run of a process go out on the next.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "CloudTestSupport.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"

extern char** environ;

using cloud::FirestoreSource;
using cloud::Value;
using cloudtest::Device;
using cloudtest::wait;
using Failure = std::optional<foundation::Error>;
using Snapshot = std::expected<cloud::DocumentSnapshot, foundation::Error>;

namespace {

constexpr const char* kEmail = "ada@example.com";
constexpr const char* kPassword = "secret-ada-1";

// Starts this test program again as the "child" test, as another device with its own data root.
pid_t spawnChild(const std::string& mode, const std::filesystem::path& home) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    std::filesystem::create_directories(home);
    // The test main gives every process a fresh data root; the child takes this one instead,
    // so a second run finds what the first left.
    variables["ZOVA_CLOUD_CHILD_HOME"] = home.string();
    variables["ZOVA_CLOUD_BACKEND"] = cloudtest::sharedBackend().string();
    variables["ZOVA_CLOUD_CHILD"] = mode;
    variables.erase("ZOVA_CLOUD_OFFLINE");
    std::vector<std::string> texts;
    for (const auto& [key, value] : variables) texts.push_back(key + "=" + value);
    std::vector<char*> environment;
    for (auto& text : texts) environment.push_back(text.data());
    environment.push_back(nullptr);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=CloudChildProcess.RunsAsAnotherDevice";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) return -1;
    return pid;
}

// Runs the main loop while the child runs; its exit status, or -1 when it did not end in time.
int awaitChild(pid_t pid, std::chrono::seconds timeout = std::chrono::seconds(60)) {
    int status = 0;
    bool ended = false;
    cloudtest::runUntil(
        [&] {
            ended = ::waitpid(pid, &status, WNOHANG) == pid;
            return ended;
        },
        timeout);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<cloud::DocumentData> onServer(const std::string& path) {
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    if (!database) return std::nullopt;
    auto document = cloud::backend::DocumentServer(*database).get(cloud::backend::Caller::backend(), path);
    if (!document || !*document) return std::nullopt;
    return (*document)->data;
}

}  // namespace

// The other device. Only the two-process tests run it (with ZOVA_CLOUD_CHILD set); it uses
// the default app, configured from the environment as the app is.
TEST(CloudChildProcess, RunsAsAnotherDevice) {
    const char* mode = std::getenv("ZOVA_CLOUD_CHILD");
    if (mode == nullptr) GTEST_SKIP() << "run by the two-process tests only";
    ::setenv("ZOVA_HOME", std::getenv("ZOVA_CLOUD_CHILD_HOME"), 1);
    auto auth = cloud::Auth::auth();
    auto db = cloud::Firestore::firestore();
    const std::string which(mode);
    if (which != "resume") {
        auto signedIn = wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
            [&](auto done) { auth->signIn(kEmail, kPassword, std::move(done)); });
        ASSERT_TRUE(signedIn) << signedIn.error().localizedDescription;
    }
    ASSERT_TRUE(auth->currentUser());
    const std::string user = "users/" + auth->currentUser()->uid();

    if (which == "echo") {
        // Answers the other process's ping with a pong of the same number.
        std::optional<Value> ping;
        auto listener = db->document(user + "/probe/ping").addSnapshotListener([&](Snapshot snapshot) {
            if (snapshot && snapshot->exists()) ping = snapshot->get("n");
        });
        ASSERT_TRUE(cloudtest::runUntil([&] { return ping.has_value(); }, std::chrono::seconds(40)));
        db->document(user + "/probe/pong").setData({{"n", *ping}, {"from", "child"}});
        ASSERT_EQ(wait<Failure>([&](auto done) { db->waitForPendingWrites(std::move(done)); }), std::nullopt);
        listener->remove();
    } else if (which == "offline-write") {
        ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1);
        db->document(user + "/listenedActivity/77")
            .setData({{"date", cloud::Timestamp(77, 0)}, {"completed", true}}, true);
        auto cached = wait<Snapshot>([&](auto done) {
            db->document(user + "/listenedActivity/77").getDocument(FirestoreSource::cache, std::move(done));
        });
        ASSERT_TRUE(cached && cached->exists());
    } else if (which == "resume") {
        ASSERT_EQ(wait<Failure>([&](auto done) { db->waitForPendingWrites(std::move(done)); }), std::nullopt);
    }
}

TEST(TwoProcesses, SeeEachOthersWritesAndListenerEvents) {
    auto device = Device::make("parent");
    const auto uid = device.signUp(kEmail, kPassword)->uid();
    const auto child = spawnChild("echo", foundation::FileManager::dataRoot() / "child-home");
    ASSERT_GT(child, 0);

    std::optional<Value> pong;
    auto listener =
        device.db->document("users/" + uid + "/probe/pong").addSnapshotListener([&](Snapshot snapshot) {
            if (snapshot && snapshot->exists() && snapshot->get("from") == Value("child"))
                pong = snapshot->get("n");
        });
    device.db->document("users/" + uid + "/probe/ping").setData({{"n", 42}});
    EXPECT_EQ(awaitChild(child), 0);
    ASSERT_TRUE(cloudtest::runUntil([&] { return pong.has_value(); }));
    EXPECT_EQ(*pong, Value(42));
    listener->remove();
}

TEST(TwoProcesses, WritesQueuedOfflineGoOutWhenTheProcessRunsAgain) {
    auto device = Device::make("parent");
    const auto uid = device.signUp(kEmail, kPassword)->uid();
    const auto home = foundation::FileManager::dataRoot() / "child-home";

    const auto first = spawnChild("offline-write", home);
    ASSERT_GT(first, 0);
    ASSERT_EQ(awaitChild(first), 0);
    EXPECT_FALSE(onServer("users/" + uid + "/listenedActivity/77"));

    const auto second = spawnChild("resume", home);
    ASSERT_GT(second, 0);
    ASSERT_EQ(awaitChild(second), 0);
    auto stored = onServer("users/" + uid + "/listenedActivity/77");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("completed"), Value(true));
}
