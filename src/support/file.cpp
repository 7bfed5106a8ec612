/*
 * Wraps one descriptor in calls that retry when interrupted and, for positioned transfers, go on
 * until the whole range has moved. Reads and writes at an offset share TransferAll and reach the
 * disk through diskCalls, as do syncing and closing. Opening first gives up the descriptor held
 * before, so a File can be reused.
 */
#include "support/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace quillbox {
namespace {

template <typename Call>
auto Uninterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

// Repeats `transfer(done)` until `size` bytes have moved. Returns how many did, or -1.
template <typename Transfer>
ssize_t TransferAll(size_t size, Transfer transfer) {
  ssize_t done = 0;
  while (std::cmp_less(done, size)) {
    // Each round starts where the last one stopped: if 60 of 100 bytes move, the next call asks
    // for 40 at 60 past the start.
    const ssize_t count = Uninterrupted([&] { return transfer(done); });
    if (count < 0) return -1;
    // No progress means that a read met the end of the file. The system sets no errno for that, so
    // one is supplied.
    if (count == 0) {
      errno = EIO;
      break;
    }
    done += count;
  }
  return done;
}

// A program started with a standard stream closed would otherwise get that number for its next
// file, and write its messages into it.
int AboveStandardStreams(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  // This picks the lowest free number from 3 up. The close-on-exec flag is asked for again because
  // a duplicate does not inherit it.
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  ::close(fd);
  return moved;
}

}  // namespace

DiskCalls diskCalls;

bool File::Open(const std::string& path, int flags, int mode) {
  Abandon();
  fd = AboveStandardStreams(
      Uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); }));
  return IsOpen();
}

bool File::CreateUnique(std::string& path) {
  Abandon();
  // The system call writes the chosen name into the caller's string.
  fd = AboveStandardStreams(::mkostemp(path.data(), O_CLOEXEC));
  return IsOpen();
}

// `fd` is cleared before the call, so a descriptor is not closed twice even if closing fails.
// Closing a File that is not open succeeds.
bool File::Close() { return !IsOpen() || diskCalls.close(std::exchange(fd, -1)) == 0; }

void File::Abandon() {
  const int reason = errno;
  Close();
  errno = reason;
}

bool File::TryLock() { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

std::optional<FileStatus> File::Status() const {
  using namespace std::chrono;
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  const timespec& time = status.st_mtim;
  // Nanoseconds are cut down to whole microseconds: 1999 becomes 1.
  const auto modified = sys_seconds(seconds(time.tv_sec)) + microseconds(time.tv_nsec / 1000);
  return FileStatus{status.st_size, modified, status.st_nlink > 0};
}

ssize_t File::ReadAt(int64_t offset, std::span<char> buffer) const {
  return TransferAll(buffer.size(), [&](ssize_t done) {
    return diskCalls.pread(fd, buffer.data() + done, buffer.size() - done, offset + done);
  });
}

std::optional<std::string> File::ReadRest() {
  std::string text;
  std::array<char, 4096> chunk;
  // Only 0 ends the loop; a failure is -1, which enters the body and is returned there.
  while (const ssize_t count = ReadSome(fd, chunk)) {
    if (count < 0) return std::nullopt;
    text.append(chunk.data(), count);
  }
  return text;
}

bool File::WriteAt(int64_t offset, std::string_view bytes) {
  // A partial write counts as a failure.
  return std::ssize(bytes) == TransferAll(bytes.size(), [&](ssize_t done) {
           return diskCalls.pwrite(fd, bytes.data() + done, bytes.size() - done, offset + done);
         });
}

bool File::Sync() {
  return Uninterrupted([&] { return diskCalls.fsync(fd); }) == 0;
}

ssize_t ReadSome(int fd, std::span<char> buffer) {
  return Uninterrupted([&] { return ::read(fd, buffer.data(), buffer.size()); });
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  File file;
  if (!file.Open(path, O_RDONLY)) return std::nullopt;
  return file.ReadRest();
}

}  // namespace quillbox
