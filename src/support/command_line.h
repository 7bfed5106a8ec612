#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox {

// One option: on the command line, a hyphen and its name, then its value as the next word.
struct Option {
  enum Type { String, Integer, Boolean };
  enum Presence { Required, Optional };

  std::string_view name;
  Type type;
  Presence presence;
  std::string_view description;
};

// What a program accepts, and so what its usage text says.
struct Syntax {
  std::string_view program;
  std::string_view description;  // whole lines
  std::vector<Option> options;
};

// The base of each program's option record.
class CommandLine {
 public:
  // Ends the program after the usage text if that is asked for (status 0), or if an option is
  // unknown, lacks its value or is required and missing (status 1).
  CommandLine(Syntax accepted, int argc, char** argv);

  // Writes the usage text on standard output.
  void Usage() const;

  [[noreturn]] void ExitWithUsage(int status) const;

 protected:
  // The value last given for an option.
  const std::string& RequiredValue(std::string_view name) const { return values.at(name); }
  std::optional<std::string> StringValue(std::string_view name) const;
  std::optional<int> IntegerValue(std::string_view name) const;
  bool BooleanValue(std::string_view name) const;

 private:
  const Option* FindOption(std::string_view word) const;

  Syntax syntax;
  std::map<std::string_view, std::string> values;
};

}  // namespace quillbox
