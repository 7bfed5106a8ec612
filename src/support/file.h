// Files, as the operating system provides them. Every operation carries on through short transfers
// and interruptions, and one that fails leaves the reason in errno.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillbox {

// The calls through which a File reaches the disk. Tests replace them to make the disk fail.
struct DiskCalls {
  ssize_t (*pread)(int, void*, size_t, off_t) = ::pread;
  ssize_t (*pwrite)(int, const void*, size_t, off_t) = ::pwrite;
  int (*fsync)(int) = ::fsync;
  int (*close)(int) = ::close;
};
extern DiskCalls diskCalls;

struct FileStatus {
  int64_t size = 0;
  std::chrono::sys_time<std::chrono::microseconds> modified;
  bool named = false;  // whether any directory still lists the file
};

// Owns one file descriptor, which child programs do not inherit.
class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Abandon(); }

  bool Open(const std::string& path, int flags, int mode = 0);

  // Creates a new file for its owner only. `path` ends in XXXXXX, which is replaced to name it.
  bool CreateUnique(std::string& path);

  bool IsOpen() const { return fd >= 0; }
  bool Close();

  // Closes a file that has been given up on, keeping the errno that says why.
  void Abandon();

  // Takes the exclusive advisory lock, or fails with EWOULDBLOCK if it is held.
  bool TryLock();

  std::optional<FileStatus> Status() const;

  // Returns the bytes read, or -1. Fewer than asked means that the file ended; errno is then EIO.
  ssize_t ReadAt(int64_t offset, std::span<char> buffer) const;

  // Reads on to the end. It works on pipes too.
  std::optional<std::string> ReadRest();

  bool WriteAt(int64_t offset, std::string_view bytes);
  bool Sync();

 private:
  int fd = -1;
};

// One read that waits for at least a byte. Returns the count, 0 at the end of input, or -1.
ssize_t ReadSome(int fd, std::span<char> buffer);

std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace quillbox
