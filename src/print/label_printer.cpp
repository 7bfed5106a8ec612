/*
 * Fills in a text template for each card and writes the result. The template is read when the
 * first card comes and kept in tfile for the later ones. Its text is copied as it stands, except
 * that a percent sign with the letters after it is looked up as a field name and replaced by that
 * field's value. What cannot be resolved is reported and left out, and the rest of the label is
 * still written.
 */
#include "print/label_printer.h"

#include <array>
#include <cstring>

#include "support/ascii.h"
#include "support/errors.h"
#include "support/file.h"
#include "support/standard_output.h"

namespace quillbox {
namespace {

enum PrintFields {
  PrintType,
  PrintAuthor,
  PrintTitle,
  PrintPublisher,
  PrintCity,
  PrintVolume,
  PrintYear,
  PrintIdent,
  PrintDescription,
  IllField,
};

struct FieldName {
  std::string_view n;
  PrintFields f;
};

constexpr int NumFields = 9;
constexpr std::array<FieldName, NumFields> FieldNames{{
    {"TYPE", PrintType},
    {"AUTHOR", PrintAuthor},
    {"TITLE", PrintTitle},
    {"PUBLISHER", PrintPublisher},
    {"CITY", PrintCity},
    {"VOLUME", PrintVolume},
    {"YEAR", PrintYear},
    {"ID", PrintIdent},
    {"DESCRIPTION", PrintDescription},
}};

// The match is exact and the table is in capitals, so the caller converts the word first; %title
// and %TITLE then mean the same.
PrintFields FieldNamed(std::string_view word) {
  for (const auto& [n, f] : FieldNames) {
    if (n == word) return f;
  }
  return IllField;
}

void AddField(const std::string& word, const SelectedCard& selected, std::string& label) {
  const Card& card = selected.card;
  // clang-format off
  switch (FieldNamed(word)) {
    case PrintType:        label += TypeName(card.type); break;
    case PrintAuthor:      label += card.author; break;
    case PrintTitle:       label += card.title; break;
    case PrintPublisher:   label += card.publisher; break;
    case PrintCity:        label += card.city; break;
    case PrintVolume:      label += std::to_string(card.vol); break;
    case PrintYear:        label += std::to_string(card.year); break;
    case PrintIdent:       label += selected.id; break;
    case PrintDescription: label += card.description; break;
    case IllField:         Report("Bad field name " + word + " ignored.\n"); break;
  }
  // clang-format on
}

}  // namespace

void LabelPrinter::operator()(const SelectedCard& selected) {
  std::string label;
  for (std::string_view rest = Template(); !rest.empty();) {
    // A percent sign that ends the template is copied as text, so the branches below can rely on
    // rest[1].
    if (rest.front() != '%' || rest.size() == 1) {
      label += rest.front();
      rest.remove_prefix(1);
    } else if (IsLetter(rest[1])) {
      rest.remove_prefix(1);
      // The name runs as far as the letters do: "%ID-" gives the identifier and a hyphen, but
      // "%IDX" is looked up as IDX and reported.
      AddField(UpperCase(TakeWhile(rest, IsLetter)), selected, label);
    } else if (rest[1] == '%') {
      label += '%';
      rest.remove_prefix(2);
    } else {
      Report(std::string("Bad field name char ") + rest[1] + " ignored.\n");
      // Both characters are dropped, so "%5" leaves nothing in the label.
      rest.remove_prefix(2);
    }
  }
  WriteOutput(label);
}

const std::string& LabelPrinter::Template() {
  // This tests whether a template is held, not whether it has text, so an empty one is not read
  // again.
  if (!tfile) tfile = ReadWholeFile(tfilename);
  if (!tfile) {
    const int error = ErrorNumber();
    Fail(error, std::string("Tagwright: template file open: ") + std::strerror(error) +
                    "\nTagwright: could not open " + tfilename + "\n");
  }
  return *tfile;
}

}  // namespace quillbox
