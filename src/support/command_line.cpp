/*
 * Turns the argument words into a map from option name to value, checked against the program's
 * Syntax. The constructor does all the checking, so a derived record can read its values in its
 * member initialisers. The typed getters convert the stored text only when asked.
 */
#include "support/command_line.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "support/ascii.h"
#include "support/errors.h"
#include "support/standard_output.h"

namespace quillbox {

CommandLine::CommandLine(Syntax accepted, int argc, char** argv) : syntax(std::move(accepted)) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // This applies only where an option is expected; directly after an option, "-?" is taken as
    // its value.
    if (word == "-?" || word == "-U") ExitWithUsage(0);
    const Option* option = FindOption(word);
    if (!option || i + 1 == argc) {
      Report("Bad option: " + word + "\n");
      ExitWithUsage(1);
    }
    // The next word is the value even if it starts with a hyphen, and a repeated option replaces
    // the earlier value. The map key is a view, so the characters of the option's name must
    // outlive this object.
    values[option->name] = argv[++i];
  }
  for (const Option& option : syntax.options) {
    if (option.presence == Option::Required && !values.contains(option.name)) {
      Report("Missing parameter: " + std::string(option.name) + "\n");
      ExitWithUsage(1);
    }
  }
}

const Option* CommandLine::FindOption(std::string_view word) const {
  for (const Option& option : syntax.options) {
    if (word.starts_with('-') && word.substr(1) == option.name) return &option;
  }
  return nullptr;
}

void CommandLine::Usage() const {
  // Both arrays are indexed by the enums of Option, so their order must match.
  constexpr std::array TypeNames{"String", "Integer", "Boolean"};
  constexpr std::array PresenceNames{"Required", "Optional"};

  WriteOutput("Syntax: " + std::string(syntax.program) + " [opts]\n");
  WriteOutput(syntax.description);
  WriteOutput("Options:\n");
  for (const Option& option : syntax.options) {
    WriteOutput("-" + std::string(option.name) + "\t" + TypeNames[option.type] + " " +
                PresenceNames[option.presence] + " " + std::string(option.description) + "\n");
  }
  WriteOutput("\n\tVersion: V1.0Beta\n\tThe Quillbox card catalog suite\n");
}

void CommandLine::ExitWithUsage(int status) const {
  Usage();
  FlushOutput();
  std::exit(status);
}

std::optional<std::string> CommandLine::StringValue(std::string_view name) const {
  const auto value = values.find(name);
  if (value == values.end()) return std::nullopt;
  return value->second;
}

std::optional<int> CommandLine::IntegerValue(std::string_view name) const {
  const auto value = StringValue(name);
  if (!value) return std::nullopt;
  // Text without a number gives 0, whereas an absent option gives nullopt.
  return LeadingInteger(*value);
}

bool CommandLine::BooleanValue(std::string_view name) const {
  // Only the first letter counts, in either case: "true" and "T" both give true.
  return UpperCase(StringValue(name).value_or("")).starts_with('T');
}

}  // namespace quillbox
