#pragma once

#include "catalog/btree.h"

namespace quillbox {

// Writes the whole catalog on standard output, in the text format of docs/text-format.md.
void ExportCatalog(vBTree& catalog);

}  // namespace quillbox
