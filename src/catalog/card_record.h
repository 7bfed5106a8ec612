#pragma once

#include <memory>

#include "catalog/card.h"
#include "catalog/record.h"

namespace quillbox {

// A card bound to its stored record, which is a run of items, each "%", a tag, a value and NUL:
//
//   %t type letter   %A author   %T title   %P publisher   %C city   %D description
//   %V volume        %Y year     (both in decimal)
//
// and then a newline and NUL. Decoding takes the items in any order, passes over unknown tags and
// leaves what is missing as defCard has it.
class CardRecord {
 public:
  // The card's strings point into this object's own copy of the record.
  explicit CardRecord(Record record);
  explicit CardRecord(const CoreItem& coreitem) : CardRecord(coreitem.data) {}

  // The strings stay the caller's until the first encoding. None may hold a NUL.
  explicit CardRecord(const Card& original) : card(std::make_unique<Card>(original)) {}

  // A copy is decoded from the other's record, so it lacks changes not yet encoded.
  CardRecord(const CardRecord& cardrecord) : CardRecord(cardrecord.RawData) {}
  CardRecord& operator=(const CardRecord& cardrecord);

  Card& operator*() const { return *card; }
  Card* operator->() const { return card.get(); }
  Card* operator&() const { return card.get(); }

  // Encodes the card as it now stands, and points its strings into the new record.
  void UpdateRecord();

  // Encodes the card and returns a copy of the record.
  operator Record();

 private:
  std::unique_ptr<Card> RecordToCard() const;

  Record RawData;
  std::unique_ptr<Card> card;
};

}  // namespace quillbox
