/*
 * Builds a card's text in two independent parts: a head of fixed layout, and a description that is
 * consumed from the front, one output line per pass.
 */
#include "catalog/card_text.h"

#include <initializer_list>

namespace quillbox {
namespace {

constexpr std::string_view Indent = "    ";
constexpr int TabWidth = 8;

}  // namespace

std::string CardHead(std::string_view firstLine, const Card& card) {
  std::string text;
  const auto line = [&](std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) text += piece;
    text += '\n';
  };
  line({firstLine});
  line({});
  line({card.author, ", ", std::to_string(card.year)});
  line({Indent, card.title});
  line({Indent, TypeName(card.type)});
  line({Indent, "Published by ", card.publisher, " ", card.city});
  if (card.vol != 0) {
    line({Indent, "Volume: ", std::to_string(card.vol)});
  } else {
    line({});
  }
  line({});
  return text;
}

std::string FlowDescription(std::string_view description, CardLayout layout) {
  // With a width of 50, a wrapped line without tabs has 4 spaces, 45 characters and the backslash.
  const size_t backslashColumn = layout.width - 1;
  std::string text;
  for (int lines = 0; lines < layout.descriptionLines && !description.empty(); ++lines) {
    std::string line;
    const auto lineGoesOn = [&] { return !description.empty() && description.front() != '\n'; };
    if (lineGoesOn()) line = Indent;
    for (; lineGoesOn() && line.size() < backslashColumn; description.remove_prefix(1)) {
      if (description.front() == '\t') {
        // Pads to the next multiple of 8, counting the indent: from 4 it adds 4 spaces, from 8 it
        // adds 8.
        line.append(TabWidth - line.size() % TabWidth, ' ');
      } else {
        line += description.front();
      }
    }
    // Text left over at the limit gets a backslash; otherwise the newline that ended the line is
    // dropped, so text that just fits gains no extra blank line.
    if (lineGoesOn()) {
      line += '\\';
    } else if (!description.empty()) {
      description.remove_prefix(1);
    }
    text += line + '\n';
  }
  return text;
}

}  // namespace quillbox
