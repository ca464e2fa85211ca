#pragma once

namespace foundation {

// Codes of `kCocoaErrorDomain` for file and property-list failures, with the platform's values,
// so callers can tell "not there" from "could not write" the way the platform's callers do.
namespace CocoaError {
inline constexpr long fileNoSuchFile = 4;
inline constexpr long fileLocking = 255;
inline constexpr long fileReadUnknown = 256;
inline constexpr long fileReadNoPermission = 257;
inline constexpr long fileReadInvalidFileName = 258;
inline constexpr long fileReadCorruptFile = 259;
inline constexpr long fileReadNoSuchFile = 260;
inline constexpr long fileReadTooLarge = 263;
inline constexpr long fileWriteUnknown = 512;
inline constexpr long fileWriteNoPermission = 513;
inline constexpr long fileWriteInvalidFileName = 514;
inline constexpr long fileWriteFileExists = 516;
inline constexpr long fileWriteOutOfSpace = 640;
inline constexpr long fileWriteVolumeReadOnly = 642;
inline constexpr long propertyListReadCorrupt = 3840;
inline constexpr long propertyListWriteInvalid = 3852;
}  // namespace CocoaError

}  // namespace foundation
