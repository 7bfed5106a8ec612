#pragma once

#include <string_view>

namespace quillbox {

// The menu command: asks for an Id and edits that card.
int EditCard();

// Edits the card with the Id `inkey` in the card form, offering to create it if there is none.
void EditCard1(std::string_view inkey);

}  // namespace quillbox
