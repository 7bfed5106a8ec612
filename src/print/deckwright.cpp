/*
 * Prints the selected catalogue cards in one of two sizes: the command line is read into args, and
 * largep picks the card function that PrintRun is given.
 */
#include "print/card_printer.h"
#include "print/print_run.h"

using namespace quillbox;

namespace {

constexpr Option SizeOption{"largep", Option::Boolean, Option::Optional,
                            "If true, print large cards, else print small cards"};

struct Deckwright : PrinterOptions {
  Deckwright(int argc, char** argv) : PrinterOptions("Deckwright", SizeOption, argc, argv) {}

  bool largep = BooleanValue("largep");
};

}  // namespace

int main(int argc, char** argv) {
  const Deckwright args(argc, argv);
  return PrintRun(args, args.largep ? PrintCardRecord5x8 : PrintCardRecord3x5);
}
