/*
 * Carries out the menu's delete commands. Deletion by Id goes straight to DeleteCard1, while the
 * other three share DeleteBy, which finds one index entry by its name and asks about each Id in
 * its list.
 */
#include "editor/delete_commands.h"

#include "browse/main_menu.h"
#include "catalog/list_record.h"
#include "editor/filing.h"

namespace quillbox {
namespace {

bool ConfirmDeletion(std::string_view id) {
  constexpr int Row = 17;
  constexpr size_t LongestIdShown = 51;  // an imported list can hold Ids of any length
  // Clears what a longer Id in the previous question may have left on the row.
  Term->PenPos(Row, 0);
  Term->ClearEOL();
  return Term->YorNp(Row, 0, "Delete " + std::string(id.substr(0, LongestIdShown)) + "?");
}

int DeleteBy(Index index, std::string_view prompt, const char* noSuchEntry) {
  const auto name = AskForKey(16, prompt);
  if (!name) return RepaintMenu;
  CoreItem entry;
  if (!Tree->SearchExact(index, *name, entry)) {
    // Held for the next screen, since the repaint requested below would wipe it out.
    Term->MessageOnNextScreen(noSuchEntry);
    return RepaintMenu;
  }
  // The deletions change the entry, but not this copy of its list.
  for (const std::string_view id : ListRecord(entry.data)) {
    // Declining skips just this card; the loop goes on to the next Id.
    if (ConfirmDeletion(id)) DeleteCard1(id);
  }
  return RepaintMenu;
}

}  // namespace

int DeleteCard() {
  const auto deletekey = AskForKey(18, "Id of card to delete: ");
  if (deletekey && !DeleteCard1(*deletekey)) Term->MessageOnNextScreen("No Such Card");
  return RepaintMenu;
}

int DeleteByAuthor() { return DeleteBy(Index::author, "Author to delete by: ", "No such author"); }
int DeleteByTitle() { return DeleteBy(Index::title, "Title to delete by: ", "No such title"); }
int DeleteBySubj() { return DeleteBy(Index::subj, "Subject to delete by: ", "No such subject"); }

}  // namespace quillbox
