#pragma once

#include <string_view>

namespace quillbox {

// Shows the card with the Id `inkey`, a screenful at a time. If there is none, nothing happens.
void DispCard(std::string_view inkey);

}  // namespace quillbox
