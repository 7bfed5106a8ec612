/*
 * Reads the command line, opens the named catalog read-only and runs the query menu on it.
 */
#include "browse/main_menu.h"
#include "catalog/open_catalog.h"
#include "query/query_menu.h"
#include "support/command_line.h"

using namespace quillbox;

namespace {

const Syntax Accepted{
    "Quillbox",
    "Quillbox Card Catalog query program\n"
    "This program is used to search a Card Catalog file\n",
    {{"infile", Option::String, Option::Required, "The name of the file to search"}}};

struct Quillbox : CommandLine {
  Quillbox(int argc, char** argv) : CommandLine(Accepted, argc, argv) {}

  // The lookup finds a value, since the base constructor has already ended the program if the
  // option was missing.
  std::string infile = RequiredValue("infile");
};

}  // namespace

int main(int argc, char** argv) {
  const Quillbox args(argc, argv);
  const auto catalog = OpenCatalogOrExit(args.infile, ReadOnly);
  RunMainMenu(*catalog, QueryMenu());
  return 0;
}
