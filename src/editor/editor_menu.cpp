/*
 * Builds the editor's main menu, pairing each label with the function that carries it out. The
 * list commands take the action for a chosen card as an argument, here EditCard1.
 */
#include "editor/editor_menu.h"

#include <cstdlib>

#include "browse/list_commands.h"
#include "browse/main_menu.h"
#include "editor/card_form.h"
#include "editor/delete_commands.h"

namespace quillbox {
namespace {

int SpawnShell() {
  const char* shell = std::getenv("SHELL");
  const std::string ShellCommand = shell ? shell : "command.com";
  return Term->forkprog({ShellCommand}) < 0 ? KeepScreen : RepaintMenu;
}

}  // namespace

std::vector<CommandDescr> EditorMenu() {
  const CardAction edit{"Card to edit (RETURN for more, q to exit):", EditCard1};
  // The lambdas copy `edit` because they are called after this function has returned and its local
  // is gone.
  return {
      {"Quit", Quit},
      {"Edit a Card", EditCard},
      {"Delete a Card", DeleteCard},
      {"Delete by Author", DeleteByAuthor},
      {"Delete by Title", DeleteByTitle},
      {"Delete by Subject", DeleteBySubj},
      {"List Cards", [=] { return ListCards(edit); }},
      {"List Titles", [=] { return ListTitles(edit); }},
      {"List Authors", [=] { return ListAuthors(edit); }},
      {"List Subjects", [=] { return ListSubjects(edit); }},
      {"Spawn Shell", SpawnShell},
  };
}

}  // namespace quillbox
