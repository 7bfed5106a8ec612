#include "catalog/open_catalog.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace quillbox {
namespace {

const char* Reason(int error) {
  if (error == 0) return "Not a card catalog file";
  if (error == EWOULDBLOCK) return "The catalog is in use by another program";
  return std::strerror(error);
}

}  // namespace

std::unique_ptr<vBTree> OpenCatalogOrExit(const std::string& filename, OpenMode mode, int nfree,
                                          std::string_view verb) {
  // A write past the user's file size limit is to fail and be reported, like one to a full disk.
  std::signal(SIGXFSZ, SIG_IGN);

  auto catalog = std::make_unique<vBTree>(filename, mode, nfree);
  if (catalog->OpenStat() == failure) {
    const int error = catalog->OpenError();
    Fail(error != 0 ? error : 1,
         "Could not " + std::string(verb) + " " + filename + ": " + Reason(error) + "\n");
  }
  return catalog;
}

}  // namespace quillbox
