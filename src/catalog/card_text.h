// A card as lines of text, for the card printer and the card view alike.
#pragma once

#include <string>
#include <string_view>

#include "catalog/card.h"

namespace quillbox {

struct CardLayout {
  int width;             // of a wrapped description line, its indent and backslash included
  int descriptionLines;  // the rest of a longer description is left out
};

inline constexpr CardLayout SmallCard{50, 10};
inline constexpr CardLayout LargeCard{80, 22};

// The eight lines above the description, of which `firstLine` is the first. They are never wrapped.
std::string CardHead(std::string_view firstLine, const Card& card);

// The description in whole lines: indented, with tabs expanded and long lines wrapped.
std::string FlowDescription(std::string_view description, CardLayout layout);

}  // namespace quillbox
