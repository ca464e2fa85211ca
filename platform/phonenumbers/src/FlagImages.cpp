/*
 * Maps a two-letter region code, in either case, to the path of an SVG and checks on each call
 * that the file exists. The folder is process-wide state guarded by `directoryLock`.
 */
#include "phonenumbers/FlagImages.hpp"

#include <algorithm>
#include <mutex>
#include <string>

namespace phonenumbers {
namespace {

std::mutex directoryLock;
std::filesystem::path directoryOverride;

const std::filesystem::path systemDirectory = "/usr/share/iso-flags-svg/country-squared";

}  // namespace

void FlagImages::setDirectory(std::filesystem::path directory) {
    std::lock_guard lock(directoryLock);
    directoryOverride = std::move(directory);
}

std::optional<std::filesystem::path> FlagImages::flagPath(std::string_view region) {
    if (region.size() != 2 || !std::all_of(region.begin(), region.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        }))
        return std::nullopt;
    std::string name;
    // Setting bit 0x20 lowercases an ASCII letter, 'I' (0x49) to 'i' (0x69); the check above let
    // nothing else through.
    for (const char c : region) name.push_back(static_cast<char>(c | 0x20));
    // "ZZ" names no region (the collection's picture for it is a placeholder).
    if (name == "zz") return std::nullopt;
    std::filesystem::path directory;
    {
        // Copied out so that the file check runs without the lock.
        std::lock_guard lock(directoryLock);
        directory = directoryOverride.empty() ? systemDirectory : directoryOverride;
    }
    auto path = directory / (name + ".svg");
    std::error_code error;
    // With `error` passed, a failed lookup counts as no picture instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

}  // namespace phonenumbers
