/*
 * Follows crash and error reports from being recorded to arriving at the shared back end. For a
 * crash, a forked child dies from a signal while the handler is installed, and a new Crashlytics
 * over the same folder plays the next launch, which finds the report and sends it. Recorded errors
 * and exceptions wait in the same list of unsent reports. `send` blocks until the callback comes,
 * and `received` reads what the back end got. The handler belongs to the process, so TearDown
 * removes it.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

#include "../CloudTestSupport.hpp"
#include "cloud/CrashHandler.hpp"
#include "cloud/Crashlytics.hpp"
#include "foundation/FileManager.hpp"

namespace {

using cloud::Crashlytics;
using cloud::CrashReport;

class CrashlyticsTest : public ::testing::Test {
protected:
    void TearDown() override {
        cloud::CrashHandler::uninstall();
        ::unsetenv("ZOVA_CLOUD_OFFLINE");
    }
    // Must stay above `crashlytics`, whose initializer uses it; members are initialized in the
    // order they are declared.
    std::filesystem::path folder = foundation::FileManager::dataRoot() / "crashlytics";
    std::shared_ptr<Crashlytics> crashlytics = Crashlytics::make(folder, cloudtest::sharedBackend());

    std::expected<std::size_t, foundation::Error> send(Crashlytics& reporter) {
        return cloudtest::wait<std::expected<std::size_t, foundation::Error>>(
            [&](auto done) { reporter.sendUnsentReports(std::move(done)); });
    }
    std::vector<CrashReport> received() {
        return Crashlytics::receivedReports(cloudtest::sharedBackend()).value();
    }
};

// Runs `crash` in a child process with the handler installed and returns how the child ended.
int crashInChild(void (*crash)()) {
    // The child gets a copy of the stdio buffers, so text still waiting in them could be printed
    // twice.
    std::fflush(nullptr);
    // Signal handlers are inherited across fork, so the caller has to install the crash handler
    // before this point.
    const pid_t child = ::fork();
    if (child == 0) {
        // If `crash` returns, the child leaves with status 0 through _exit, without running the
        // rest of the test program. The caller then sees a normal exit and its WIFSIGNALED check
        // fails.
        crash();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // This is the raw wait status, to be read with WIFSIGNALED and WTERMSIG, not an exit code.
    return status;
}

#ifndef __SANITIZE_ADDRESS__
void writeToAProtectedPage() {
    // A PROT_NONE page is mapped but allows no access, so the write faults. The volatile pointer
    // keeps the compiler from dropping a store that nobody reads.
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
}

// A memory fault is delivered to the thread that caused it, so here the handler has to do its work
// off the main thread. The join never completes, because the signal ends the whole process.
void crashOnAnotherThread() {
    std::thread worker(writeToAProtectedPage);
    worker.join();
}
#endif

TEST_F(CrashlyticsTest, AFatalSignalInAChildBecomesAReportSentByTheNextLaunch) {
    struct Case {
        void (*crash)();
        int signal;
        const char* name;
    };
    std::vector<Case> cases = {{[] { std::abort(); }, SIGABRT, "SIGABRT"}};
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer the sanitizer itself reports and ends on a memory fault.
    cases.insert(cases.begin(), Case{writeToAProtectedPage, SIGSEGV, "SIGSEGV"});
    // The order is now page write, abort, worker thread. The last loop of the test compares the
    // received reports with the cases by index.
    cases.push_back(Case{crashOnAnotherThread, SIGSEGV, "SIGSEGV"});
#endif
    for (const auto& c : cases) {
        // A fresh object for each case keeps the log entries of the round before out of the
        // breadcrumbs, which are compared as an exact list of two.
        crashlytics = Crashlytics::make(folder, cloudtest::sharedBackend());
        crashlytics->setUserID("user-42");
        crashlytics->log("opened the player");
        // The crash report is a text of one field per line, so an unchanged line break would let
        // "signal 99" pass for a signal field. It is expected back as a space.
        crashlytics->log("line one\nsignal 99");
        crashlytics->installCrashHandler();
        const int status = crashInChild(c.crash);
        // The child has already died with its own copy of the handler; this takes it off in the
        // parent.
        cloud::CrashHandler::uninstall();
        ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
        EXPECT_EQ(WTERMSIG(status), c.signal) << "the handler lets the signal end the process";

        auto nextLaunch = Crashlytics::make(folder, cloudtest::sharedBackend());
        EXPECT_TRUE(nextLaunch->didCrashDuringPreviousExecution());
        auto pending = nextLaunch->unsentReports();
        ASSERT_EQ(pending.size(), 1u) << c.name;
        EXPECT_EQ(pending[0].kind, CrashReport::Kind::crash);
        EXPECT_EQ(pending[0].signal, c.signal);
        EXPECT_EQ(pending[0].name, c.name);
        EXPECT_EQ(pending[0].userID, "user-42");
        EXPECT_EQ(pending[0].breadcrumbs,
                  (std::vector<std::string>{"opened the player", "line one signal 99"}));
        EXPECT_FALSE(pending[0].frames.empty());

        // One report is sent and leaves the folder, so a further launch over it must no longer
        // claim that the previous run crashed.
        EXPECT_EQ(send(*nextLaunch).value(), 1u);
        EXPECT_TRUE(nextLaunch->unsentReports().empty());
        EXPECT_FALSE(
            Crashlytics::make(folder, cloudtest::sharedBackend())->didCrashDuringPreviousExecution());
    }
    auto reports = received();
    ASSERT_EQ(reports.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(reports[i].signal, cases[i].signal);
}

TEST_F(CrashlyticsTest, ErrorsAndExceptionsWaitOfflineAndAreSentLater) {
    crashlytics->setUserID("u1");
    // The value comes first and the key second: this stores "free" under "plan", as the check on
    // customKeys shows.
    crashlytics->setCustomValue("free", "plan");
    // The pairs inside the error and the extra pairs end up in one userInfo map. authToken and
    // oobCode come back redacted, while statusCode keeps its value, so a key is not hidden merely
    // for containing "Code".
    crashlytics->record(
        foundation::Error{"cloud.firestore", 14, "unavailable", {{"NSFilePath", "x"}}},
        {{"path", "users/u1"}, {"authToken", "abc"}, {"oobCode", "123"}, {"statusCode", "503"}});
    cloud::ExceptionModel exception("AuthState", "currentUser is nil when App become active");
    exception.stackTrace.push_back(cloud::StackFrame::make("AppDelegate.check", "AppDelegate.cpp", 77));
    crashlytics->record(exception);

    ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1);
    // The failed send must leave both reports in place, so that the later one can deliver them.
    EXPECT_FALSE(send(*crashlytics));
    EXPECT_EQ(crashlytics->unsentReports().size(), 2u) << "nothing is lost while the back end is away";
    EXPECT_TRUE(
        cloudtest::wait<bool>([&](auto done) { crashlytics->checkForUnsentReports(std::move(done)); }));
    ::unsetenv("ZOVA_CLOUD_OFFLINE");
    EXPECT_EQ(send(*crashlytics).value(), 2u);
    // The second send finds nothing left, which shows that delivered reports are not sent twice.
    EXPECT_EQ(send(*crashlytics).value(), 0u);

    auto reports = received();
    ASSERT_EQ(reports.size(), 2u);
    // Picks the two reports by kind, so the checks do not depend on the order in which they
    // arrived.
    const auto& error = reports[0].kind == CrashReport::Kind::error ? reports[0] : reports[1];
    const auto& named = reports[0].kind == CrashReport::Kind::error ? reports[1] : reports[0];
    EXPECT_EQ(error.domain, "cloud.firestore");
    EXPECT_EQ(error.code, 14);
    EXPECT_EQ(error.userInfo.at("path"), "users/u1");
    EXPECT_EQ(error.userInfo.at("NSFilePath"), "x");
    EXPECT_EQ(error.userInfo.at("authToken"), Crashlytics::kRedacted);
    EXPECT_EQ(error.userInfo.at("oobCode"), Crashlytics::kRedacted);
    EXPECT_EQ(error.userInfo.at("statusCode"), "503");
    EXPECT_EQ(error.userID, "u1");
    EXPECT_EQ(error.customKeys.at("plan"), "free");
    EXPECT_EQ(named.name, "AuthState");
    EXPECT_EQ(named.reason, "currentUser is nil when App become active");
    ASSERT_EQ(named.frames.size(), 1u);
    EXPECT_EQ(named.frames[0].line, 77);
}

TEST_F(CrashlyticsTest, BreadcrumbsAreBoundedInNumberAndLength) {
    // Of entries 0 to 99 the oldest are dropped. With "entry 36" first and "entry 99" last, 64
    // remain.
    for (int i = 0; i < 100; ++i) crashlytics->log("entry " + std::to_string(i));
    auto crumbs = crashlytics->breadcrumbs();
    ASSERT_EQ(crumbs.size(), Crashlytics::kMaximumBreadcrumbs);
    EXPECT_EQ(crumbs.front(), "entry 36");
    EXPECT_EQ(crumbs.back(), "entry 99");

    // A long entry is cut at a character boundary (here inside a run of two-byte characters).
    std::string longEntry = "x";
    // The text is 1 + 2000 * 2 = 4001 bytes long. Whole characters always add up to an odd count,
    // 1 + 2n, so an even size after the cut would mean that a character was split.
    for (int i = 0; i < 2000; ++i) longEntry += "é";
    crashlytics->log(longEntry);
    const auto cut = crashlytics->breadcrumbs().back();
    EXPECT_LE(cut.size(), Crashlytics::kMaximumBreadcrumbLength);
    EXPECT_EQ(cut.size() % 2, 1u) << "no half character at the end";
}

TEST(CrashHandlerTest, ParsesOnlyWhatTheHandlerWrites) {
    EXPECT_FALSE(cloud::CrashHandler::parse(""));
    // Without a signal line the text is refused, even though the header and the name are there.
    EXPECT_FALSE(cloud::CrashHandler::parse("zova-crash 1\nname SIGSEGV\n"));
    // Everything after the `frames` line is taken as a frame, so "user evil" must not be read as a
    // user ID although it has the shape of that field.
    auto parsed = cloud::CrashHandler::parse(
        "zova-crash 1\nsignal 11\nname SIGSEGV\ntime 5\napp 1.0\nframes\nuser evil\n");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->signal, 11);
    EXPECT_FALSE(parsed->userID) << "lines after the frames are frames";
    EXPECT_EQ(parsed->frames, (std::vector<std::string>{"user evil"}));
}

}  // namespace
