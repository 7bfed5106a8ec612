/*
 * Prints one card: a head whose first line holds the identifier and the centred heading, then the
 * description, padded with line breaks to the layout's number of lines.
 */
#include "print/card_printer.h"

#include <algorithm>

#include "catalog/card_text.h"
#include "support/standard_output.h"

namespace quillbox {
namespace {

void PrintCard(const SelectedCard& selected, CardLayout layout) {
  std::string firstLine(selected.id);
  const auto headingColumn = (layout.width - std::ssize(selected.heading)) / 2;
  // At width 40, a heading of 10 characters starts at column 15. A longer identifier is not cut;
  // the heading then follows it directly.
  firstLine.resize(std::max(headingColumn, std::ssize(firstLine)), ' ');
  firstLine += selected.heading;

  std::string description = FlowDescription(selected.card.description, layout);
  description.append(layout.descriptionLines - std::ranges::count(description, '\n'), '\n');

  WriteOutput(CardHead(firstLine, selected.card));
  WriteOutput(description);
}

}  // namespace

void PrintCardRecord3x5(const SelectedCard& selected) { PrintCard(selected, SmallCard); }
void PrintCardRecord5x8(const SelectedCard& selected) { PrintCard(selected, LargeCard); }

}  // namespace quillbox
