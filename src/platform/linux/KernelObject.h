// The object behind every kernel handle of this folder (files, processes,
// process snapshots). Windows closes all of them with the one CloseHandle;
// here CloseHandle calls Close() through this base and deletes the object,
// so each kind of handle releases what it holds in its own destructor.
#pragma once

#include "platform/WinTypes.h"

namespace win {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
  // Releases what the object holds before it is deleted; FALSE (with the
  // last error set) when that fails. The object is deleted either way.
  virtual BOOL Close() { return TRUE; }
};

// The object behind a handle, or nullptr for 0 and INVALID_HANDLE_VALUE.
inline KernelObject* KernelObjectOf(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  return static_cast<KernelObject*>(handle);
}

}  // namespace win
