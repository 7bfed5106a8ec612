// A card lives in four places: its record under its Id, and its Id in the lists of its author, its
// title and its subjects. The catalog keeps nothing in step; these operations do.
//
// When StoreCard or DeleteCard1 returns, the change is on the disk. No signal that can be deferred
// cuts one in half, and a storage error ends the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalog/card.h"

namespace quillbox {

// A card and its subjects, owning their texts.
struct CardContents {
  // Points into this object.
  Card AsCard() const { return {type, Author, Title, Publisher, City, Description, vol, year}; }

  std::string editkey;
  CardType type = Book;
  std::string Author = {};
  std::string Title = {};
  std::string Publisher = {};
  std::string City = {};
  std::string Description = {};
  int vol = 0;
  int year = 0;
  std::string SubjList = {};  // in the form of subject_list.h
};

// The card with this Id, under the Id as it is stored.
std::optional<CardContents> LoadCard(std::string_view id);

// Stores `card`, and moves its Id over from the entries of `original`, the card as it was loaded or
// last stored.
void StoreCard(const CardContents& card, const std::optional<CardContents>& original);

// Returns false if there is no such card.
bool DeleteCard1(std::string_view deletekey);

}  // namespace quillbox
