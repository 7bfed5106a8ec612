/*
 * Starts the editor: reads the command line, opens the catalog and runs the editor's menu on it.
 */
#include "browse/main_menu.h"
#include "catalog/open_catalog.h"
#include "editor/editor_menu.h"
#include "support/command_line.h"

using namespace quillbox;

namespace {

const Syntax Accepted{
    "Mendquill",
    "Quillbox Card Catalog file editor\n"
    "This program is used to edit and maintain Card Catalog Files\n",
    {{"editfile", Option::String, Option::Required, "The name of the file to edit"},
     {"minpages", Option::Integer, Option::Optional,
      "The minimum # of pages to set aside when creating a new file"}}};

struct Mendquill : CommandLine {
  Mendquill(int argc, char** argv) : CommandLine(Accepted, argc, argv) {}

  // These initializers run after the CommandLine base is constructed, so the arguments are there
  // to be looked up.
  std::string editfile = RequiredValue("editfile");
  std::optional<int> minpages = IntegerValue("minpages");
};

}  // namespace

int main(int argc, char** argv) {
  const Mendquill args(argc, argv);
  // Giving minpages, whatever its value, is what adds Create to the mode; without it the file is
  // opened with ReadWrite alone.
  const OpenMode mode = args.minpages ? ReadWrite | Create : ReadWrite;
  const auto catalog = OpenCatalogOrExit(args.editfile, mode, args.minpages.value_or(0));
  RunMainMenu(*catalog, EditorMenu());
  return 0;
}
