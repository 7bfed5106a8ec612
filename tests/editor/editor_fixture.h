/*
 * Starts a test at the editor's main menu and turns what "cat" holds into one line of text, so
 * that a test can compare the whole filing with a string.
 */
#pragma once

#include "editor/editor_menu.h"
#include "tests/support/catalog_checker.h"
#include "tests/support/menu_fixture.h"

namespace quillbox {

class InEditor : public AtMainMenu {
 protected:
  InEditor() : AtMainMenu(EditorMenu()) {}

  // What the file holds at this moment, as in "A B | TITLE=A,B | AUTHOR=A |".
  static std::string Filed() {
    const auto indexes = CheckCatalog("cat");
    std::string text;
    for (const auto& [id, record] : indexes[0].entries) text += id + " ";
    for (const CheckedIndex& index : std::span(indexes).subspan(1)) {
      text += "| ";
      for (const auto& [key, record] : index.entries) {
        // The search starts at the last byte but one, so the cut falls at the NUL before the
        // closing piece and drops that piece.
        std::string ids = record.substr(0, record.rfind('\0', record.size() - 2));
        std::ranges::replace(ids, '\0', ',');
        text += key + "=" + ids + " ";
      }
    }
    text.pop_back();
    return text;
  }
};

}  // namespace quillbox
