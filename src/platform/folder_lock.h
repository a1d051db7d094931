#pragma once
#include <string>

namespace platform {

// An exclusive advisory lock on a file, held until the object goes away; the system drops it if the
// process dies, so a crash never leaves a folder locked.
class FolderLock {
 public:
  enum class Outcome { Held, HeldElsewhere, Unwritable };

  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

  // Takes the lock on path, creating the file; reason says why when the outcome is not Held.
  static Outcome Take(const std::string& path, FolderLock& lock, std::string& reason);

 private:
  int fd_ = -1;
};

}  // namespace platform
