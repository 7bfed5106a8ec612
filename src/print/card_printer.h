#pragma once

#include "print/print_run.h"

namespace quillbox {

// A catalogue card of exactly 18 lines, and one of exactly 30.
void PrintCardRecord3x5(const SelectedCard& selected);
void PrintCardRecord5x8(const SelectedCard& selected);

}  // namespace quillbox
