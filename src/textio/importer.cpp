/*
 * Rebuilds a catalog from its text form: a page count, then for each index an entry count and that
 * many keys, each followed by its record. ImportCatalog passes one TextReader down to the record
 * readers, so each function must consume exactly its own tokens for the next one to start in the
 * right place. Syntax errors end the program inside the reader, which is why nothing here returns
 * a status.
 */
#include "textio/importer.h"

#include <algorithm>
#include <vector>

#include "catalog/card_record.h"
#include "catalog/list_record.h"
#include "catalog/open_catalog.h"
#include "support/ascii.h"
#include "textio/text_reader.h"

namespace quillbox {
namespace {

struct Section {
  Index index;
  const char* name;
};

// The input must hold its sections in this order. The names serve for messages and are not looked
// for in the text.
constexpr std::array Sections{Section{Index::id, "Card"}, Section{Index::title, "Title"},
                              Section{Index::author, "Author"},
                              Section{Index::subj, "Subject list"}};

// What a card line inherits from the one before, unless it says otherwise.
struct CarriedOver {
  CardType type = Other;
  int vol = 0;
  int year = 0;
};

// Keys may come in any order, and a repeated one overrides the earlier value. Type, volume and
// year are written straight into `last`: after a card with :YEAR 1990, a card without :YEAR gets
// 1990 too. The strings start empty for each card.
Record ReadCard(TextReader& in, int entry, CarriedOver& last) {
  std::string author, title, publisher, city, description;
  in.ReadOpening("C(");
  while (!in.ReadClosing()) {
    const std::string word = UpperCase(in.ReadWord());
    const std::string_view name = word;
    // clang-format off
    if      (name == ":TYPE")        last.type = NameType(in.ReadWord());
    else if (name == ":AUTHOR")      author = in.ReadQuotedString();
    else if (name == ":TITLE")       title = in.ReadQuotedString();
    else if (name == ":PUBLISHER")   publisher = in.ReadQuotedString();
    else if (name == ":CITY")        city = in.ReadQuotedString();
    else if (name == ":DESCRIPTION") description = in.ReadQuotedString();
    else if (name == ":VOLUME")      last.vol = in.ReadNumber();
    else if (name == ":YEAR")        last.year = in.ReadNumber();
    else Report("Bad key in Card #" + std::to_string(entry) + ": " + word + "\n");
    // clang-format on
  }
  return CardRecord(
      Card{last.type, author, title, publisher, city, description, last.vol, last.year});
}

Record ReadList(TextReader& in) {
  std::vector<std::string> ids;
  in.ReadOpening("(");
  while (!in.ReadClosing()) {
    ids.push_back(in.ReadQuotedString());
    // It would read back as the end of the stored list.
    if (ids.back().starts_with('\n')) in.SyntaxError("an Id", "one that begins with a newline");
  }
  // The views point into `ids`, so they are made only once the list is complete: a later push_back
  // could move the strings.
  return ListRecord(std::vector<std::string_view>(ids.begin(), ids.end()));
}

void ReadSection(TextReader& in, const Section& section, vBTree& catalog) {
  const std::string name = section.name;
  in.SetPlace("the " + name + " count");
  const int numkeys = in.ReadNumber();
  CarriedOver last;
  for (int entry = 0; entry < numkeys; ++entry) {
    in.SetPlace(name + " " + std::to_string(entry));
    const std::string key = in.ReadQuotedString();
    const Record record = section.index == Index::id ? ReadCard(in, entry, last) : ReadList(in);
    catalog.Insert(section.index, key, record);
  }
}

}  // namespace

void ImportCatalog(const std::string& outfile, int minpages) {
  TextReader in;
  in.SetPlace("the page count");
  // The larger count wins: 50 in the text and a minimum of 200 give 200. It is read before the
  // catalog is opened, so a malformed count ends the program first.
  const int numpages = std::max(in.ReadNumber(), minpages);

  const auto catalog = OpenCatalogOrExit(outfile, ReadWrite | Create, numpages, "create");
  // Create does not rule out opening an existing catalog, so that case is refused here, before the
  // first Insert could mix new entries into it.
  if (catalog->OpenStat() == openold) Fail(1, outfile + " already exists!\n");
  for (const Section& section : Sections) ReadSection(in, section, *catalog);
}

}  // namespace quillbox
