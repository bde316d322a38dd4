// Result codes of the engine: 0 for success, else a negative code of the
// error table (DatabaseErrorText gives the texts).
#pragma once

#include "platform/WinTypes.h"

namespace result {
inline constexpr int kOk = 0;
// Failures of the system's file services, sorted by their kind.
inline constexpr int kUnknownError = -1;
inline constexpr int kFileNotFound = -3;
inline constexpr int kPathNotFound = -4;
inline constexpr int kTooManyOpenFiles = -5;
inline constexpr int kAccessDenied = -6;
inline constexpr int kInvalidFile = -7;
inline constexpr int kCurrentDirectory = -8;
inline constexpr int kDirectoryFull = -9;
inline constexpr int kSeekFailed = -10;
inline constexpr int kHardwareFault = -11;
inline constexpr int kSharingViolation = -12;
inline constexpr int kLockViolation = -13;
inline constexpr int kDiskFull = -14;
inline constexpr int kEndOfFile = -15;
// The engine's own.
inline constexpr int kOpenFailed = -21;
inline constexpr int kNotADatabase = -22;
inline constexpr int kVersionTooHigh = -23;
inline constexpr int kInvalidAlias = -24;
inline constexpr int kBeforeFirstRecord = -25;
inline constexpr int kAfterLastRecord = -26;
inline constexpr int kLockFailed = -28;
inline constexpr int kUnlockFailed = -29;
inline constexpr int kMemoFileUnreadable = -35;
inline constexpr int kMemoVersionMismatch = -36;
inline constexpr int kMemoFileDamaged = -37;
inline constexpr int kAlreadyOpen = -38;
inline constexpr int kOutOfMemory = -45;
inline constexpr int kFieldReadFailed = -46;
inline constexpr int kFileSizeWrong = -48;
inline constexpr int kMemoAccessFailed = -59;
inline constexpr int kNoCurrentRecord = -60;
inline constexpr int kCountReadFailed = -65;
inline constexpr int kNoCurrentDatabase = -67;
inline constexpr int kWrongPassword = -78;

inline constexpr int kLowestCode = -80;  // the table holds 0 .. -80
}  // namespace result

// The kind (-1, -3 .. -15) of a failure of the system's file services.
int FileErrorCode(win::DWORD error);

// Sets the calling thread's last result code.
void SetDatabaseLastError(int code);
