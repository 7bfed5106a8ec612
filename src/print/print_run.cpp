/*
 * Selects cards from a catalog and hands each one to a printer's callback. PrintRun opens the
 * catalog through ReadCatalog, settles the filter and the index, and lets Selection walk that
 * index. The Id index yields cards directly; another index yields lists of Ids, and each Id is
 * looked up before the same filter and callback apply. The filter tree lives in PrintRun's lambda
 * until the walk ends, so Selection merely borrows it.
 */
#include "print/print_run.h"

#include <cstdlib>

#include "catalog/card_record.h"
#include "catalog/list_record.h"
#include "expr/evaluate.h"
#include "expr/parser.h"
#include "support/ascii.h"
#include "support/standard_output.h"
#include "textio/error_handler.h"

namespace quillbox {
namespace {

Syntax PrinterSyntax(std::string_view program, const Option& own) {
  return {
      program,
      "Quilbox Card Catalog card printer\n"
      "This program is used to print out cards\n"
      "Prints either large (5x8) or small cards (3x5)\n"
      "Prints \"Shelf List\" (by=Id), Title reference (by=Title),\n"
      "Author reference (by=Author), or Subject reference\n"
      "(by=Subject).  By default a \"Shelf List\" is printed.\n",
      {{"infile", Option::String, Option::Required, "The name of the file to print records from"},
       own,
       {"by", Option::String, Option::Optional,
        "Should be one of {Id, Title, Author, Subject} - selects card type."},
       {"only", Option::String, Option::Optional, "selection expression "}}};
}

std::unique_ptr<expr::Tree> ChosenExpression(const PrinterOptions& options) {
  if (!options.only) return nullptr;
  auto onlyexpr = expr::ParseOnly(*options.only);
  if (!onlyexpr) {
    // std::exit would flush the stream too, but FlushOutput also checks that the write succeeded.
    FlushOutput();
    std::exit(1);
  }
  return onlyexpr;
}

Index ChosenIndex(const PrinterOptions& options) {
  // strequ ignores letter case, so the default "Id" matches here.
  if (strequ(options.by, "ID")) return Index::id;
  if (strequ(options.by, "TITLE")) return Index::title;
  if (strequ(options.by, "AUTHOR")) return Index::author;
  if (strequ(options.by, "SUBJECT")) return Index::subj;
  WriteOutput("Bad -by value: " + options.by + "\n");
  options.ExitWithUsage(1);
}

struct Selection {
  void Walk(Index index) {
    lTree.CheckRoot(Index::id);
    // The Id root is checked for every walk, because the entries of the other indexes are resolved
    // through it.
    if (index != Index::id) lTree.CheckRoot(index);
    lTree.Traverse(index, [&](const CoreItem& item, int) {
      index == Index::id ? PrintCardRecord(item, "Shelf List") : PrintListRecord(item);
    });
  }

  void PrintCardRecord(const CoreItem& item, std::string_view heading) const {
    if (item.data.empty()) return;
    CheckRecord(lTree, item);
    const CardRecord card(item);
    // The callback receives views and a reference into `item` and `card`, valid only during the
    // call.
    if (expr::EvalExpr(*card, onlyexpr)) print({item.key, heading, *card});
  }

  void PrintListRecord(const CoreItem& item) {
    CheckRecord(lTree, item);
    for (const std::string_view id : ListRecord(item.data)) {
      // An Id without a card is passed over. The heading comes from the list entry, which reading
      // into `temp` leaves alone.
      if (lTree.SearchExact(Index::id, id, temp)) PrintCardRecord(temp, item.key);
    }
  }

  vBTree& lTree;
  const expr::Tree* onlyexpr;
  const CardPrinter& print;
  CoreItem temp = {};  // every listed card is read into this one buffer
};

}  // namespace

PrinterOptions::PrinterOptions(std::string_view program, const Option& own, int argc, char** argv)
    : CommandLine(PrinterSyntax(program, own), argc, argv) {}

int PrintRun(const PrinterOptions& options, const CardPrinter& print) {
  return ReadCatalog(options.infile, [&](vBTree& catalog) {
    const auto onlyexpr = ChosenExpression(options);
    Selection{catalog, onlyexpr.get(), print}.Walk(ChosenIndex(options));
  });
}

}  // namespace quillbox
