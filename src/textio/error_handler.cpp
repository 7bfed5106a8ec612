/*
 * Runs a job over a read-only catalog with a hook that reports errors, remembers an exit status
 * and lets the job continue.
 */
#include "textio/error_handler.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "catalog/open_catalog.h"
#include "support/ascii.h"
#include "support/quoted_form.h"
#include "support/standard_output.h"

namespace quillbox {

void ErrorHandler(ErrKind err, const char* msg) {
  if (err != sysErr) return Report(ErrorLine(err, msg));
  const int error = ErrorNumber();
  Report("Error: System:" + std::to_string(error) + " " + std::strerror(error) + " " + msg + "\n");
}

int ReadCatalog(const std::string& infile, const std::function<void(vBTree&)>& job) {
  int status = 0;
  const auto catalog = OpenCatalogOrExit(infile, ReadOnly);
  catalog->ErrorFun() = [&](ErrKind err, const char* msg) {
    // A change to the catalog may itself have caused the error, so that is ruled out before
    // reporting it.
    catalog->FailIfChanged();
    // The last error reported decides the status.
    status = err == sysErr ? ErrorNumber() : 1;
    ErrorHandler(err, msg);
  };
  EnlargeOutputBuffer();
  job(*catalog);
  FlushOutput();
  catalog->FailIfChanged();
  return status;
}

void CheckRecord(vBTree& catalog, const CoreItem& item) {
  if (item.data.empty() || item.data.bytes().ends_with(EndOfRecord)) return;
  std::string message = "(the record of " + QuoteStringBuffer(item.key) + " is damaged)";
  // Bytes of the key that a terminal should not receive become dots.
  std::ranges::transform(message, message.begin(), Printable);
  // The hook reads errno, so it is set last, just before the call.
  errno = EIO;
  catalog.Error(sysErr, message.c_str());
}

}  // namespace quillbox
