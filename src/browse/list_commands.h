// The four list commands. Each asks for a prefix, lists what begins with it and leads to a card.
#pragma once

#include <functional>
#include <string_view>

namespace quillbox {

// What a program does with the card that a list leads to.
struct CardAction {
  std::string_view prompt;  // under a list of cards
  std::function<void(std::string_view id)> open;
};

int ListCards(const CardAction& action);
int ListTitles(const CardAction& action);
int ListAuthors(const CardAction& action);
int ListSubjects(const CardAction& action);

}  // namespace quillbox
