/*
 * Takes one required catalog name from the command line and hands it to ReadCatalog with
 * ExportCatalog as the work to do. The result of ReadCatalog becomes the exit status.
 */
#include "support/command_line.h"
#include "textio/error_handler.h"
#include "textio/exporter.h"

using namespace quillbox;

namespace {

const Syntax Accepted{"Quilldump",
                      "Convert a Quillbox Card Catalog file to a plain ASCII text file.\n"
                      "Output is sent to stdout.\n",
                      {{"infile", Option::String, Option::Required, "Input file"}}};

struct Quilldump : CommandLine {
  Quilldump(int argc, char** argv) : CommandLine(Accepted, argc, argv) {}

  // Initialized after the CommandLine base, which RequiredValue needs.
  std::string infile = RequiredValue("infile");
};

}  // namespace

int main(int argc, char** argv) {
  const Quilldump args(argc, argv);
  return ReadCatalog(args.infile, ExportCatalog);
}
