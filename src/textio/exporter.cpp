/*
 * Writes a catalog as text: the page count, then for each index its number of entries and the
 * entries themselves. ExportCatalog walks the indexes and passes every item to one of two printing
 * functions. Both build the entry in a shared EntryText, which tracks the column to decide on line
 * breaks and writes the entry out at its end.
 */
#include "textio/exporter.h"

#include <string>

#include "catalog/card_record.h"
#include "catalog/list_record.h"
#include "support/quoted_form.h"
#include "support/standard_output.h"
#include "textio/error_handler.h"

namespace quillbox {
namespace {

// The text of one entry after another, broken into lines that continue under the end of its
// opening.
class EntryText {
 public:
  void Begin(std::string_view key, std::string_view opening) {
    text.clear();
    QuoteStringStream(text, key);
    text += opening;
    // For the card key A1 the opening is "A1" #C( with its quotes, 8 characters, so continued
    // lines are indented by 8.
    column = indent = text.size();
  }

  // Valid until the next call.
  std::string_view Quoted(std::string_view value) {
    buffer.clear();
    QuoteStringStream(buffer, value);
    return buffer;
  }

  // Starts a new line unless `width` more characters fit on this one.
  void MakeRoom(size_t width) {
    // At column 70 a width of 5 still fits and 6 does not. A piece wider than a whole line is not
    // split; it runs past the limit.
    if (column + width <= LineWidth) return;
    text.append("\n").append(indent, ' ');
    column = indent;
  }

  void Add(std::string_view piece) {
    text += piece;
    column += piece.size();
  }

  void AddItem(std::string_view name, std::string_view value) {
    // The 2 stands for the spaces after the name and the value.
    MakeRoom(name.size() + value.size() + 2);
    for (const std::string_view piece : {name, {" "}, value, {" "}}) Add(piece);
  }

  void End() { WriteOutput(text.append(")\n")); }

 private:
  static constexpr size_t LineWidth = 75;

  std::string text;
  std::string buffer;
  size_t indent = 0;
  size_t column = 0;
};

void PrintCardRecord(const CoreItem& item, EntryText& line) {
  line.Begin(item.key, " #C(");
  // A card without data is still written, with nothing between its parentheses, so the entry is
  // not lost.
  if (!item.data.empty()) {
    const CardRecord card(item);
    line.Add(":TYPE " + std::string(TypeName(card->type)) + " ");
    line.AddItem(":AUTHOR", line.Quoted(card->author));
    line.AddItem(":TITLE", line.Quoted(card->title));
    line.AddItem(":PUBLISHER", line.Quoted(card->publisher));
    line.AddItem(":CITY", line.Quoted(card->city));
    line.AddItem(":VOLUME", std::to_string(card->vol));
    line.AddItem(":YEAR", std::to_string(card->year));
    constexpr std::string_view Description = ":DESCRIPTION";
    line.MakeRoom(Description.size());
    line.Add(Description);
    // The column is not reset here, which is harmless because no MakeRoom follows before the next
    // Begin.
    line.Add("\n");
    line.Add(line.Quoted(card->description));
  }
  line.End();
}

void PrintListRecord(const CoreItem& item, EntryText& line) {
  constexpr std::string_view Separator = ", ";
  line.Begin(item.key, " #(");
  const ListRecord list(item.data);
  for (int i = 0; i < list.ElementCount(); ++i) {
    const std::string_view element = line.Quoted(list[i]);
    // The separator goes in before the room is measured, so a break falls after the comma and not
    // before it.
    if (i > 0) line.Add(Separator);
    line.MakeRoom(element.size() + Separator.size());
    line.Add(element);
  }
  line.End();
}

}  // namespace

void ExportCatalog(vBTree& catalog) {
  const vBTree::Totals totals = catalog.Count();
  WriteOutput(std::to_string(totals.pages) + "\n");
  EntryText line;
  for (const Index index : AllIndexes) {
    catalog.CheckRoot(index);
    WriteOutput(std::to_string(totals.Entries(index)) + "\n");
    catalog.Traverse(index, [&](const CoreItem& item, int) {
      // Damage is reported first, and what can be decoded of the record is still exported.
      CheckRecord(catalog, item);
      index == Index::id ? PrintCardRecord(item, line) : PrintListRecord(item, line);
    });
  }
}

}  // namespace quillbox
