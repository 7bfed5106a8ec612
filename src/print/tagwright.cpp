/*
 * Starts the printer that fills in a template: the options are parsed, then PrintRun passes each
 * selected card to a LabelPrinter made from the template's file name.
 */
#include "print/label_printer.h"
#include "print/print_run.h"

using namespace quillbox;

namespace {

constexpr Option TemplateOption{"templatefile", Option::String, Option::Required,
                                "The name of the template file"};

struct Tagwright : PrinterOptions {
  Tagwright(int argc, char** argv) : PrinterOptions("Tagwright", TemplateOption, argc, argv) {}

  std::string templatefile = RequiredValue("templatefile");
};

}  // namespace

int main(int argc, char** argv) {
  const Tagwright args(argc, argv);
  return PrintRun(args, LabelPrinter(args.templatefile));
}
