// What the two printers share: their options, and the walk that selects the cards.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/card.h"
#include "support/command_line.h"

namespace quillbox {

struct PrinterOptions : CommandLine {
  // Each printer has one option of its own.
  PrinterOptions(std::string_view program, const Option& own, int argc, char** argv);

  std::string infile = RequiredValue("infile");
  std::string by = StringValue("by").value_or("Id");
  std::optional<std::string> only = StringValue("only");
};

struct SelectedCard {
  std::string_view id;
  std::string_view heading;  // "Shelf List", or the title, author or subject that lists the card
  const Card& card;
};

using CardPrinter = std::function<void(const SelectedCard&)>;

// Hands `print` the cards that `options` select, once for each entry that lists them. Returns the
// program's exit status.
int PrintRun(const PrinterOptions& options, const CardPrinter& print);

}  // namespace quillbox
