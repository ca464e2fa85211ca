/*
 * Turns the cloud library's completion-based calls into blocking ones and gives tests ready-made
 * devices to call them on. A device's sign-up, sign-in, write and read each start an asynchronous
 * call, then run the main loop until its completion delivers a result or the timeout throws.
 * Devices share one back-end file but keep separate client folders, so data passes between them
 * only through that file. Because the waiting is done by running the main loop, callbacks such as
 * snapshot listeners can run inside these calls.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "cloud/App.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Firestore.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"

namespace cloudtest {

// Runs the main loop until `start`'s completion has been called, and returns what it got.
template <class T, class Start>
T wait(Start&& start, std::chrono::seconds timeout = std::chrono::seconds(30)) {
    // The result lives on the heap and is shared with the completion, so a completion that arrives
    // after the timeout has thrown still writes to valid memory.
    auto result = std::make_shared<std::optional<T>>();
    start([result](T value) { result->emplace(std::move(value)); });
    if (!foundation::RunLoop::main().runUntil([&] { return result->has_value(); }, timeout)) {
        throw std::runtime_error("timed out waiting for a completion");
    }
    return std::move(**result);
}

// Unlike wait, a timeout here returns false instead of throwing, so a condition that cannot come
// true serves as a plain pause.
inline bool runUntil(const std::function<bool()>& done,
                     std::chrono::seconds timeout = std::chrono::seconds(30)) {
    return foundation::RunLoop::main().runUntil(done, timeout);
}

inline std::filesystem::path sharedBackend() {
    return foundation::FileManager::dataRoot() / "shared" / "backend.sqlite";
}

// One app instance with its own client folder over the shared back end: a device of the user.
struct Device {
    std::shared_ptr<cloud::App> app;
    std::shared_ptr<cloud::Auth> auth;
    std::shared_ptr<cloud::Firestore> db;

    // Passing the folder of an earlier device under a new name acts as a relaunch, since the
    // client's files are found again there.
    static Device make(const std::string& name, std::optional<std::filesystem::path> folder = std::nullopt) {
        Device device;
        cloud::AppOptions options;
        options.backendPath = sharedBackend();
        options.dataDirectory = folder.value_or(foundation::FileManager::dataRoot() / "devices" / name);
        device.app = cloud::App::make(name, options);
        device.auth = cloud::Auth::auth(device.app);
        device.db = cloud::Firestore::firestore(device.app);
        return device;
    }

    std::shared_ptr<cloud::User> signUp(const std::string& email, const std::string& password) {
        auto result = wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
            [&](auto done) { auth->createUser(email, password, std::move(done)); });
        if (!result) throw std::runtime_error("sign-up failed: " + result.error().localizedDescription);
        return result->user;
    }

    std::shared_ptr<cloud::User> signIn(const std::string& email, const std::string& password) {
        auto result = wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
            [&](auto done) { auth->signIn(email, password, std::move(done)); });
        if (!result) throw std::runtime_error("sign-in failed: " + result.error().localizedDescription);
        return result->user;
    }

    std::optional<foundation::Error> set(const std::string& path, cloud::DocumentData data,
                                         bool merge = false) {
        return wait<std::optional<foundation::Error>>(
            [&](auto done) { db->document(path).setData(std::move(data), merge, std::move(done)); });
    }

    std::expected<cloud::DocumentSnapshot, foundation::Error> get(
        const std::string& path, cloud::FirestoreSource source = cloud::FirestoreSource::defaultSource) {
        return wait<std::expected<cloud::DocumentSnapshot, foundation::Error>>(
            [&](auto done) { db->document(path).getDocument(source, std::move(done)); });
    }
};

// Takes the server away for as long as it lives (every client in this process sees it).
struct ServerOffline {
    // The switch is one process-wide variable and the destructor clears it outright, so with
    // nested instances the inner one's end brings the server back for the outer one too.
    ServerOffline() { ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1); }
    ~ServerOffline() { ::unsetenv("ZOVA_CLOUD_OFFLINE"); }
};

}  // namespace cloudtest
