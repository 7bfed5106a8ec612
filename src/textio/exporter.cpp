#include "textio/exporter.h"

#include <string>

#include "catalog/card_record.h"
#include "catalog/list_record.h"
#include "support/quoted_form.h"
#include "support/standard_output.h"

namespace quillbox {
namespace {

// The text of one entry, broken into lines that continue under the end of its opening.
class EntryText {
 public:
  EntryText(std::string_view key, std::string_view opening)
      : text(QuoteStringBuffer(key).append(opening)), indent(text.size()), column(indent) {}

  // Starts a new line unless `width` more characters fit on this one.
  void MakeRoom(size_t width) {
    if (column + width <= LineWidth) return;
    text.append("\n").append(indent, ' ');
    column = indent;
  }

  void Add(std::string_view piece) {
    text += piece;
    column += piece.size();
  }

  void AddItem(std::string_view name, std::string_view value) {
    MakeRoom(name.size() + value.size() + 2);
    for (const std::string_view piece : {name, {" "}, value, {" "}}) Add(piece);
  }

  void Write() const { WriteOutput(text); }

 private:
  static constexpr size_t LineWidth = 75;

  std::string text;
  size_t indent;
  size_t column;
};

void QuoteStringStream(std::string_view string) { WriteOutput(QuoteStringBuffer(string)); }

void PrintCardRecord(const CoreItem& item, int /*level*/) {
  EntryText line(item.key, " #C(");
  if (item.data.empty()) {
    line.Write();
  } else {
    const CardRecord card(item);
    line.Add(":TYPE " + std::string(TypeName(card->type)) + " ");
    line.AddItem(":AUTHOR", QuoteStringBuffer(card->author));
    line.AddItem(":TITLE", QuoteStringBuffer(card->title));
    line.AddItem(":PUBLISHER", QuoteStringBuffer(card->publisher));
    line.AddItem(":CITY", QuoteStringBuffer(card->city));
    line.AddItem(":VOLUME", std::to_string(card->vol));
    line.AddItem(":YEAR", std::to_string(card->year));
    constexpr std::string_view Description = ":DESCRIPTION";
    line.MakeRoom(Description.size());
    line.Add(Description);
    line.Add("\n");
    line.Write();
    QuoteStringStream(card->description);
  }
  WriteOutput(")\n");
}

void PrintListRecord(const CoreItem& item, int /*level*/) {
  constexpr std::string_view Separator = ", ";
  EntryText line(item.key, " #(");
  const ListRecord list(item.data);
  for (int i = 0; i < list.ElementCount(); ++i) {
    const std::string element = QuoteStringBuffer(list[i]);
    if (i > 0) line.Add(Separator);
    line.MakeRoom(element.size() + Separator.size());
    line.Add(element);
  }
  line.Add(")\n");
  line.Write();
}

}  // namespace

void ExportCatalog(vBTree& catalog) {
  WriteOutput(std::to_string(catalog.CountPages()) + "\n");
  for (const Index index : AllIndexes) {
    WriteOutput(std::to_string(catalog.CountEntries(index)) + "\n");
    catalog.Traverse(index, index == Index::id ? PrintCardRecord : PrintListRecord);
  }
}

}  // namespace quillbox
