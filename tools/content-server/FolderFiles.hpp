#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace zova::contentserver {

// Why a file of the served folder is not served.
enum class FileRefusal {
    missing,     // nothing there
    refused,     // outside the folder, through a symlink or "..", or a path with a NUL byte
    notRegular,  // a folder, FIFO, socket or device
    tooLarge,
    unreadable,  // a read error, or the read took longer than allowed
};

struct FileLimits {
    std::uintmax_t largestBytes;
    std::chrono::milliseconds longestRead;
};

struct FolderFile {
    std::filesystem::path realPath;
    std::string contents;
    std::filesystem::file_time_type modified;
};

// Reads `relative` (a request path, with or without its leading "/") below `root`: only a regular
// file whose real path, symlinks resolved, lies inside the real `root`, opened without blocking
// (a FIFO never holds a worker) and read within the limits.
std::expected<FolderFile, FileRefusal> readFolderFile(const std::filesystem::path& root,
                                                      std::string_view relative, const FileLimits& limits);

// The HTTP status that answers a refusal.
int statusFor(FileRefusal refusal);

}  // namespace zova::contentserver
