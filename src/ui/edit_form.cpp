/*
 * Runs a full-screen form whose values live outside it, so every repaint shows them as they are at
 * that moment. The variant in each Field decides through std::visit how a value is shown and how a
 * typed line is stored. RunForm turns each key into a move, a repaint, help, a re-entry or a
 * binding of the owner. ReEnter sends the field to TypeInto or to the external editor, and marks
 * the form as modified only if that succeeds.
 */
#include "ui/edit_form.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "support/ascii.h"
#include "ui/scratch_file.h"

namespace quillbox {
namespace {

// The name of one program. It is never split into words or given to a shell.
const std::string& EditorCommand() {
  static const std::string command = [] {
    const char* editor = std::getenv("EDITOR");
    return editor ? editor : "e";
  }();
  return command;
}

// Needs an overload for each alternative of Field::FieldType, as StoreTyped does; std::visit does
// not compile without it.
struct ShownText {
  std::string operator()(const Field::Literal& field) const { return field.text; }
  std::string operator()(const Field::String& field) const { return *field.fieldp; }
  std::string operator()(const Field::EditorString& field) const { return *field.fieldp; }
  std::string operator()(const Field::Int& field) const { return std::to_string(*field.fieldp); }
  // std::to_string gives six decimals, so 1.5 is shown as 1.500000.
  std::string operator()(const Field::Float& field) const { return std::to_string(*field.fieldp); }
  std::string operator()(const Field::Special& field) const { return field.ftos(); }
};

// Literal and EditorString store nothing: the cursor skips the first, and ReEnter sends the second
// to the external editor.
struct StoreTyped {
  void operator()(const Field::Literal&) const {}
  void operator()(const Field::EditorString&) const {}
  void operator()(const Field::String& field) const { *field.fieldp = line; }
  void operator()(const Field::Int& field) const { *field.fieldp = LeadingInteger(line); }
  // A line that does not begin with a number stores 0.
  void operator()(const Field::Float& field) const {
    *field.fieldp = std::strtof(line.c_str(), nullptr);
  }
  // `stof` gets a view of a line that is gone once TypeInto returns, so it must copy whatever it
  // keeps.
  void operator()(const Field::Special& field) const { field.stof(line); }

  const std::string& line;
};

// Says what went wrong, and why according to errno.
std::string Failure(const char* what) {
  // The reason is fetched before the strings are built, since an allocation could change errno.
  const char* reason = std::strerror(ErrorNumber());
  return std::string(what) + ": " + reason;
}

}  // namespace

EditForm::EditForm(std::string title, std::vector<Field> infields, std::vector<KeyBinding> inbinds)
    : Title(std::move(title)), fields(std::move(infields)), bindings(std::move(inbinds)) {
  EditorCommand();  // settled for the run by the first form
  for (Field& field : fields) field.height = std::max(field.height, 1);
  // Needs `fields` in place. If all of them were Literals, `currentField` would be 0, and the
  // lookups at currentField - 1 would fall outside the vector.
  ResetField();
}

bool EditForm::RunForm() {
  RePaint();
  for (int key = term.GetKey(); key != escCmd; key = term.GetKey()) {
    // clang-format off
    switch (key) {
      case upCmd: case leftCmd:               Move(-1); break;
      case downCmd: case rightCmd: case '\t': Move(1); break;
      case ControlKey('L'):                   RePaint(); break;
      case '?':                               ShowHelp(); break;
      case 'i': case 'I':                     ReEnter(); break;
      default:                                RunBinding(key); break;
    }
    // clang-format on
  }
  return IsModified;
}

void EditForm::RePaint() {
  term.NewScreen(Title);
  for (int fieldno = 1; fieldno <= std::ssize(fields); ++fieldno) {
    HiliteField(fieldno, fieldno == currentField);
  }
  // Comes after the fields, because drawing each of them moves the cursor, and this puts it back
  // on the current one.
  ShowModifiedMark();
}

void EditForm::HiliteField(int fieldno, bool hilite) {
  const Field& field = fields[fieldno - 1];
  term.ChoosePen(hilite);
  term.PutStrInBox(field.row, field.col, field.width, field.height,
                   std::visit(ShownText(), field.type));
  term.ChoosePen(!hilite);
  term.PenPos(field.row, field.col);
}

// The nearest editable field before or after `fieldno`, or 0.
int EditForm::NextField(int fieldno, int step) const {
  // Steps before it looks, so a start at 0 with step 1 tries field 1 first. With a Literal as
  // field 1 and a String as field 2, that returns 2.
  for (fieldno += step; fieldno >= 1 && fieldno <= std::ssize(fields); fieldno += step) {
    if (!std::holds_alternative<Field::Literal>(fields[fieldno - 1].type)) return fieldno;
  }
  return 0;
}

void EditForm::Move(int step) {
  // Movement does not wrap: beyond the first or last editable field it only rings the bell.
  const int next = NextField(currentField, step);
  if (next == 0) return term.Bell();
  HiliteField(currentField, false);
  currentField = next;
  HiliteField(currentField, true);
}

void EditForm::RunBinding(int key) {
  const auto binding = std::ranges::find(bindings, key, &KeyBinding::keycode);
  // If two bindings share a key, the first one in the list wins.
  if (binding == bindings.end()) return term.Bell();
  binding->fun(*this);
}

void EditForm::ShowHelp() {
  std::vector<HelpLine> lines{
      {2, "Global Key bingings:"},
      {4, "UP,LEFT: Previous field"},
      {5, "i,I: Insert/update field"},
      {6, "DOWN,RIGHT,TAB: Next field"},
      {7, "HOME: Exit"},
      {8, "^L: Repaint"},
      {9, "?: This screen"},
      {11, "Local Key Bindings"},
  };
  int row = 13;
  // The help line is a view of the docstring, so `bindings` must stay unchanged until
  // ShowHelpScreen returns.
  for (const KeyBinding& binding : bindings) lines.push_back({row++, binding.docstring});
  ShowHelpScreen(*this, lines);
}

void EditForm::ReEnter() {
  const Field& field = fields[currentField - 1];
  term.PenPos(field.row, field.col);
  const auto* external = std::get_if<Field::EditorString>(&field.type);
  if (!(external ? EditExternally(*external->fieldp) : TypeInto(field))) return;
  IsModified = true;
  ShowModifiedMark();
  // After the last editable field this rings the bell and stays where it is.
  Move(1);
}

bool EditForm::TypeInto(const Field& field) {
  std::string line;
  // GetLine accepts one character less than its size argument, so a width of 10 needs 11 here. An
  // empty line returns 0, not a negative number, and is stored like any other.
  if (term.GetLine(line, field.width + 1, EnterKeys) < 0) {
    term.Bell();  // the field lies off a narrow screen
    return false;
  }
  std::visit(StoreTyped{line}, field.type);
  RePaint();  // the message line spoke of the form as it was
  return true;
}

// Returns true only if `text` was replaced, which includes a file that came back unchanged.
bool EditForm::EditExternally(std::string& text) {
  ScratchFile scratch;
  if (!scratch.Create(text)) {
    term.Message(Failure("Could not write the scratch file"));
    return false;
  }

  const int result = term.forkprog({EditorCommand(), scratch.Name()});
  // forkprog has already shown the reason, and a repaint would wipe it off the screen.
  if (result < 0) return false;
  std::optional<std::string> edited;
  // The editor started but did not end with status 0. Its file is not read back and `text` stays
  // as it was; the key press gives time to read the message before the repaint clears it.
  if (result == 0) {
    term.PutStrAt(0, 0, "Hit any key to continue");
    term.GetKey();
  } else if (edited = scratch.ReadBack(); !edited) {
    // Held for the next screen, because the RePaint below would erase a message shown now.
    term.MessageOnNextScreen(Failure("Could not read the scratch file back"));
  } else {
    text = *edited;
    if (std::erase(text, '\0') > 0) term.MessageOnNextScreen("NUL bytes cannot be kept: left out");
  }
  RePaint();
  return edited.has_value();
}

// Leaves the plain pen at the current field.
void EditForm::ShowModifiedMark() {
  term.PlainPen();
  // The mark is drawn but never erased here. Once the owner clears IsModified, it goes with the
  // next repaint.
  if (IsModified) term.PutCharAt(0, 0, '*');
  term.PenPos(fields[currentField - 1].row, fields[currentField - 1].col);
}

// Row 0 is written last and belongs to the prompt, so `lines` should start at row 1 or below.
void ShowHelpScreen(EditForm& form, const std::vector<HelpLine>& lines) {
  Terminal& term = *Terminal::term;
  term.Clear();
  for (const auto& [row, text] : lines) term.PutStrAt(row, 0, text);
  term.PutStrAt(0, 0, "Hit any key to resume editing:");
  term.GetKey();
  form.RePaint();
}

}  // namespace quillbox
