#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/terminal.h"

namespace quillbox {

using FieldToString = std::function<std::string()>;
using StringToField = std::function<void(std::string_view typed)>;

// One box of a form. The values that the fields point at belong to the caller and outlive the form.
struct Field {
  // clang-format off
  struct Literal      { std::string text; };     // a label, which the cursor skips
  struct String       { std::string* fieldp; };
  struct EditorString { std::string* fieldp; };  // changed in the external editor
  struct Int          { int* fieldp; };
  struct Float        { float* fieldp; };
  struct Special      { FieldToString ftos; StringToField stof; };
  // clang-format on
  using FieldType = std::variant<Literal, String, EditorString, Int, Float, Special>;

  FieldType type;
  int row;
  int col;
  int width;  // also the most characters that can be typed
  int height = 1;
};

class EditForm;
using KeyFun = std::function<void(EditForm&)>;

// A key of the form's owner. The form's own keys come first.
struct KeyBinding {
  KeyFun fun;
  std::string docstring;  // its line on the help screen
  int keycode;
};

// A full-screen form. Fields are counted from 1, and at least one must be more than a Literal.
class EditForm {
 public:
  EditForm(std::string title, std::vector<Field> infields, std::vector<KeyBinding> inbinds);

  // Lets the user move about and re-enter fields until Esc or Home. Returns IsModified.
  bool RunForm();

  void RePaint();
  void HiliteField(int fieldno, bool hilite);

  // Makes the first editable field the current one.
  void ResetField() { currentField = NextField(0, 1); }
  int CurField() const { return currentField; }

  // Set by every completed re-entry. Only the form's owner clears it.
  bool IsModified = false;

 private:
  int NextField(int fieldno, int step) const;
  void Move(int step);
  void RunBinding(int key);
  void ShowHelp();
  void ReEnter();
  bool TypeInto(const Field& field);
  bool EditExternally(std::string& text);
  void ShowModifiedMark();

  Terminal& term = *Terminal::term;
  std::string Title;
  std::vector<Field> fields;
  std::vector<KeyBinding> bindings;
  int currentField = 0;
};

// A line of a help screen.
struct HelpLine {
  int row;
  std::string_view text;
};

// Shows a help screen until a key is pressed, and then repaints `form`.
void ShowHelpScreen(EditForm& form, const std::vector<HelpLine>& lines);

}  // namespace quillbox
