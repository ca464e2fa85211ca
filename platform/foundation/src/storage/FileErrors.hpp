#pragma once

#include <filesystem>
#include <string_view>

#include "foundation/Error.hpp"

namespace foundation::storage {

enum class FileOperation { reading, writing };

// The platform's error for a failed system call on `path` (errno `code`): the Cocoa code that
// matches (no such file, no permission, out of space …), the path and the system's reason.
Error fileError(int code, const std::filesystem::path& path, FileOperation operation);
Error fileError(long cocoaCode, const std::filesystem::path& path, std::string_view description);

// True when `name` can be one path component: not empty, no "/", not "." or "..", no leading
// ".", no control characters. Suite names and app-group identifiers must pass.
bool isPlainFileName(std::string_view name);

}  // namespace foundation::storage
