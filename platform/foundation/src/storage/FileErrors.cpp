/*
 * Turns errno values into Cocoa errors and judges whether a string can serve as one path
 * component. The errno overload of fileError picks a Cocoa code through cocoaCode, lets the other
 * overload fill in path and texts, and then adds the raw errno. The name check works on the bytes
 * alone and does not touch the file system.
 */
#include "FileErrors.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#include "foundation/CocoaError.hpp"

namespace foundation::storage {
namespace {

long cocoaCode(int code, FileOperation operation) {
    const bool reading = operation == FileOperation::reading;
    switch (code) {
        case ENOENT:
        case ENOTDIR:
            return reading ? CocoaError::fileReadNoSuchFile : CocoaError::fileNoSuchFile;
        case EACCES:
        case EPERM:
            return reading ? CocoaError::fileReadNoPermission : CocoaError::fileWriteNoPermission;
        case EEXIST:
        case ENOTEMPTY:
            return CocoaError::fileWriteFileExists;
        case ENOSPC:
        case EDQUOT:
            return CocoaError::fileWriteOutOfSpace;
        case EROFS:
            return CocoaError::fileWriteVolumeReadOnly;
        case ENAMETOOLONG:
        case EINVAL:
            return reading ? CocoaError::fileReadInvalidFileName : CocoaError::fileWriteInvalidFileName;
        // For a read the file is too big; for a write a size limit was hit, which is reported like
        // a full disk.
        case EFBIG:
            return reading ? CocoaError::fileReadTooLarge : CocoaError::fileWriteOutOfSpace;
        default:
            return reading ? CocoaError::fileReadUnknown : CocoaError::fileWriteUnknown;
    }
}

}  // namespace

Error fileError(int code, const std::filesystem::path& path, FileOperation operation) {
    Error error = fileError(cocoaCode(code, operation), path, std::strerror(code));
    error.userInfo["NSPOSIXErrorCode"] = std::to_string(code);
    return error;
}

Error fileError(long cocoaCode, const std::filesystem::path& path, std::string_view description) {
    Error error;
    error.domain = kCocoaErrorDomain;
    error.code = cocoaCode;
    error.localizedDescription =
        "The file “" + path.filename().string() + "” could not be used: " + std::string(description);
    error.userInfo["NSFilePath"] = path.string();
    error.userInfo["NSUnderlyingError"] = std::string(description);
    return error;
}

bool isPlainFileName(std::string_view name) {
    // The leading-dot test covers "." and ".." as well as hidden names. The limit counts bytes, so
    // 128 two-byte letters (256 bytes) are refused.
    if (name.empty() || name.front() == '.' || name.size() > 255) return false;
    for (char c : name) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would compare below
        // 0x20, so accented names would be refused without the cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

}  // namespace foundation::storage
