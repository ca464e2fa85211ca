#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A bundle folder of the test's own making, installed as the app's resources. Each test runs in
// a fresh process, so the main bundle has not been opened yet when the fixture installs it.
class ResourceFixture {
public:
    ResourceFixture() : root_(std::filesystem::path(std::getenv("ZOVA_HOME")) / "fixture-resources") {
        std::filesystem::create_directories(root_);
        ::setenv("ZOVA_RESOURCES", root_.c_str(), 1);
    }

    void write(const std::string& relativePath, std::string_view contents) const {
        const auto file = root_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};
