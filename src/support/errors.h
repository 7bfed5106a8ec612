#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillbox {

enum ErrKind { memErr, termErr, sysErr };

// An error hook. For a sysErr, errno holds the cause when it is called.
using ErrFun = std::function<void(ErrKind, const char* message)>;

// The line that reports an error: "Error: ", its cause (for a sysErr, errno's text), the message.
std::string ErrorLine(ErrKind kind, std::string_view message);

// errno, or EIO if a failure left none: as an exit status it must never read as success.
int ErrorNumber();

// Writes `text` on the error stream.
void Report(std::string_view text);

// Reports `text` and ends the program. Local objects are not destroyed, so an open catalog writes
// nothing more.
[[noreturn]] void Fail(int status, std::string_view text);

// Fails with the ErrorLine. The status is the error number for a sysErr and 1 otherwise.
[[noreturn]] void FatalError(ErrKind kind, std::string_view message);

}  // namespace quillbox
