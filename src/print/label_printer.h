#pragma once

#include <optional>
#include <string>
#include <utility>

#include "print/print_run.h"

namespace quillbox {

// Prints a card by copying a template with its "%" directives filled in.
class LabelPrinter {
 public:
  // The template is read once, for the first card; if that fails, the program ends.
  explicit LabelPrinter(std::string filename) : tfilename(std::move(filename)) {}

  void operator()(const SelectedCard& selected);

 private:
  const std::string& Template();

  std::string tfilename;
  std::optional<std::string> tfile;
};

}  // namespace quillbox
