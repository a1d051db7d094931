#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

FolderLock::Outcome FolderLock::Take(const std::string& path, FolderLock& lock, std::string& reason) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = std::strerror(errno);
    return Outcome::Unwritable;
  }
  // A lock belongs to the open file, so a second open in this very process is refused as well.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    close(fd);
    reason = std::strerror(error);
    return error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unwritable;
  }
  lock = FolderLock();
  lock.fd_ = fd;
  return Outcome::Held;
}

}  // namespace platform
