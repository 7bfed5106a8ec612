/*
 * Builds the query menu, whose four list commands share one action that shows the chosen card.
 */
#include "query/query_menu.h"

#include "browse/list_commands.h"
#include "browse/main_menu.h"
#include "query/card_view.h"

namespace quillbox {

std::vector<CommandDescr> QueryMenu() {
  const CardAction view{"Card to view (RETURN for more, q to exit):", DispCard};
  return {
      {"Quit", Quit},
      {"List Cards", [=] { return ListCards(view); }},
      {"List Titles", [=] { return ListTitles(view); }},
      {"List Authors", [=] { return ListAuthors(view); }},
      {"List Subjects", [=] { return ListSubjects(view); }},
  };
}

}  // namespace quillbox
