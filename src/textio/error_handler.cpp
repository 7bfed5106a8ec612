#include "textio/error_handler.h"

#include <cstring>

#include "catalog/open_catalog.h"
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
    status = err == sysErr ? ErrorNumber() : 1;
    ErrorHandler(err, msg);
  };
  job(*catalog);
  FlushOutput();
  return status;
}

}  // namespace quillbox
