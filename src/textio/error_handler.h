// How the exporter and the printers read a catalog: they report a storage error and carry on.
#pragma once

#include <functional>
#include <string>

#include "catalog/btree.h"
#include "support/errors.h"

namespace quillbox {

// The error hook. It reports on the error stream and returns.
void ErrorHandler(ErrKind err, const char* msg);

// Opens `infile` read-only under ErrorHandler, runs `job` and flushes standard output. Returns the
// program's exit status, which is 0 only if the job was spared every storage error. If the
// catalog changes meanwhile, the program ends with EAGAIN.
int ReadCatalog(const std::string& infile, const std::function<void(vBTree&)>& job);

// Raises an error that names `item` if its record has lost its end. The rest can still be decoded.
void CheckRecord(vBTree& catalog, const CoreItem& item);

}  // namespace quillbox
