/*
 * Turns a typed prefix into an opened card by way of one or two paged lists. List runs all four
 * commands, and a constant Listing supplies the index and wording in which they differ. A match in
 * the Id index is itself a card, so the Id typed there goes straight to action.open. A match
 * elsewhere holds a list of Ids: ChooseEntry picks an entry by number, and OpenEntry opens its
 * card or offers a second list. Term and Tree must be set, as they are while RunMainMenu runs the
 * menu.
 */
#include "browse/list_commands.h"

#include <string>

#include "browse/main_menu.h"
#include "catalog/card_record.h"
#include "catalog/list_record.h"
#include "support/ascii.h"
#include "ui/line_list.h"
#include "ui/scroll_prompt.h"

namespace quillbox {
namespace {

struct Listing {
  Index index;
  const char* heading;
  const char* nothingFound;
  const char* cardsHeading;
};

// No cards heading is needed, because List opens an Id directly and does not go through OpenEntry
// for this index.
constexpr Listing Ids{Index::id, "Ids matching ", "No ids found", ""};
constexpr Listing Titles{Index::title, "Titles matching ", "No titles found", "Ids for title "};
constexpr Listing Authors{Index::author, "Authors matching ", "No authors found",
                          "Ids for author "};
constexpr Listing Subjects{Index::subj, "Subjects matching ", "No subjects found",
                           "Ids for subject "};

// EntryLine writes this mark and KeyOnLine searches for it, so the two must share it.
constexpr std::string_view AfterNumber = ": ";

std::string CardLine(const CoreItem& item) {
  std::string line = item.key;
  line.resize(KeySize + 1, ' ');
  return line.append(CardRecord(item)->title);
}

std::string EntryLine(int number, const CoreItem& item) {
  std::string line = std::to_string(number);
  if (line.size() < 3) line.insert(0, 3 - line.size(), ' ');
  return line.append(AfterNumber).append(item.key);
}

// `number` must lie from 1 to the line count, which ChooseEntry ensures. The first mark on a line
// is the one after the number, so a key that contains the mark itself comes back whole: "  7: A:
// B" gives "A: B".
std::string_view KeyOnLine(const OwnedLines& lines, int number) {
  const LineList* line = lines.First();
  while (--number > 0) line = line->nextline;
  return line->Text().substr(line->Text().find(AfterNumber) + AfterNumber.size());
}

// Returns false, and lets the user know, once the list is as long as it can get.
bool AddLine(OwnedLines& lines, std::string_view text) {
  if (lines.Append(text)) return true;
  Term->MessageOnNextScreen("The list was cut after " + std::to_string(lines.Count()) + " lines");
  return false;
}

// A line for `item`, which a search of `index` has just found, and one for each further match.
OwnedLines MatchingLines(Index index, CoreItem& item) {
  OwnedLines lines;
  do {
    // The number is the line's own position, counted from 1, so KeyOnLine can find the entry again
    // by walking to that line.
    const std::string line =
        index == Index::id ? CardLine(item) : EntryLine(lines.Count() + 1, item);
    if (!AddLine(lines, line)) break;
  } while (Tree->SearchAgain(index, item));
  return lines;
}

// Pages through the lines, and returns what the user typed to choose among them.
std::optional<std::string> Choose(const std::string& title, const OwnedLines& lines,
                                  std::string_view prompt) {
  std::string answer;
  const int length = LLScrollPrompt(title).Scroll(lines.First(), prompt, answer, KeySize);
  if (length <= 0) return std::nullopt;
  return answer;
}

void ListCardsFromList(const std::string& title, const ListRecord& list, const CardAction& action) {
  OwnedLines lines;
  CoreItem item;
  for (const std::string_view id : list) {
    // An Id that has no card adds no line and the loop goes on; only a full list ends it early.
    if (Tree->SearchExact(Index::id, id, item) && !AddLine(lines, CardLine(item))) break;
  }
  if (lines.Count() == 0) return;
  if (const auto id = Choose(title, lines, action.prompt)) action.open(*id);
}

// The key of the entry that the user picks by its number. A lone entry picks itself.
std::optional<std::string> ChooseEntry(const std::string& title, const OwnedLines& lines) {
  int refnum = 1;
  if (lines.Count() > 1) {
    const auto answer = Choose(title, lines, "Ref#, RETURN for more, q to exit:");
    if (!answer) return std::nullopt;
    refnum = LeadingInteger(*answer);
  }
  // The copy is needed because KeyOnLine returns a view, and the lines are a temporary in List
  // that is gone before the key is used.
  if (refnum >= 1 && refnum <= lines.Count()) return std::string(KeyOnLine(lines, refnum));
  Term->MessageOnNextScreen("Bad reference number");
  return std::nullopt;
}

void OpenEntry(const Listing& listing, std::string_view key, const CardAction& action) {
  CoreItem item;
  // The lines kept only the text of the key, so the entry is looked up again to get at its list of
  // Ids.
  if (!Tree->SearchExact(listing.index, key, item)) return;
  const ListRecord list(item.data);
  if (list.ElementCount() == 1) {
    action.open(list[0]);
  } else {
    ListCardsFromList(listing.cardsHeading + item.key, list, action);
  }
}

int List(const Listing& listing, const CardAction& action) {
  const auto searchkey = AskForKey(18, "Search prefix: ");
  if (!searchkey) return RepaintMenu;
  CoreItem item;
  if (!Tree->Search(listing.index, *searchkey, item)) {
    Term->Message(listing.nothingFound);
    return KeepScreen;
  }

  const std::string title = listing.heading + *searchkey;
  if (listing.index == Index::id) {
    const auto id = Choose(title, MatchingLines(listing.index, item), action.prompt);
    if (id) action.open(*id);
  } else {
    const auto key = ChooseEntry(title, MatchingLines(listing.index, item));
    if (key) OpenEntry(listing, *key, action);
  }
  return RepaintMenu;
}

}  // namespace

int ListCards(const CardAction& action) { return List(Ids, action); }
int ListTitles(const CardAction& action) { return List(Titles, action); }
int ListAuthors(const CardAction& action) { return List(Authors, action); }
int ListSubjects(const CardAction& action) { return List(Subjects, action); }

}  // namespace quillbox
