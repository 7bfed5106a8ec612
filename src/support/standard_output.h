// Buffered standard output that cannot fail in silence: a write that fails is reported and ends the
// program with the system error number.
#pragma once

#include <string_view>

namespace quillbox {

// For a program that writes a lot, before it writes anything. A terminal still gets line by line.
void EnlargeOutputBuffer();

void WriteOutput(std::string_view text);

// A program calls this before it reports success.
void FlushOutput();

}  // namespace quillbox
