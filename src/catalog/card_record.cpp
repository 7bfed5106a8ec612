/*
 * Keeps a card and its encoded record in step by copying the fields out to bytes and decoding
 * those back into views. Decoding copies no text, so each replacement of `RawData` is followed by
 * a new decoding.
 */
#include "catalog/card_record.h"

#include <string>
#include <utility>

#include "support/ascii.h"

namespace quillbox {
namespace {

constexpr size_t TypicalSize = 512;  // few records outgrow it while they are built

void DecodeItem(char tag, std::string_view value, Card& card) {
  // clang-format off
  switch (tag) {
    case 't': card.type = CardType(value.empty() ? 0 : SignedValue(value.front())); break;
    case 'A': card.author = value; break;
    case 'T': card.title = value; break;
    case 'P': card.publisher = value; break;
    case 'C': card.city = value; break;
    case 'D': card.description = value; break;
    case 'V': card.vol = LeadingInteger(value); break;
    case 'Y': card.year = LeadingInteger(value); break;
    default: break;
  }
  // clang-format on
}

}  // namespace

// `RawData` is declared before `card` and so is initialised first; RecordToCard reads it.
CardRecord::CardRecord(Record record) : RawData(std::move(record)), card(RecordToCard()) {}

CardRecord& CardRecord::operator=(const CardRecord& cardrecord) {
  RawData = cardrecord.RawData;
  // This installs a new Card, so pointers taken earlier from `->` or `&` no longer hold, whereas
  // UpdateRecord assigns into the existing one.
  card = RecordToCard();
  return *this;
}

std::unique_ptr<Card> CardRecord::RecordToCard() const {
  auto decoded = std::make_unique<Card>(defCard);
  std::string_view rest = RawData.bytes();
  do {
    const size_t mark = rest.find('%');
    // A '%' in the last byte has no tag after it, so decoding stops there.
    if (mark == std::string_view::npos || mark + 1 == rest.size()) break;
    const char tag = rest[mark + 1];
    rest.remove_prefix(mark + 2);
    DecodeItem(tag, TakeValue(rest), *decoded);
  } while (!rest.starts_with('\n'));
  return decoded;
}

void CardRecord::UpdateRecord() {
  std::string bytes;
  bytes.reserve(TypicalSize);
  const auto add = [&](std::string_view tag, std::string_view value) {
    bytes.append(tag).append(value).push_back('\0');
  };
  add("%t", std::string(1, static_cast<char>(card->type)));
  add("%A", card->author);
  add("%T", card->title);
  add("%P", card->publisher);
  add("%C", card->city);
  add("%D", card->description);
  add("%V", std::to_string(card->vol));
  add("%Y", std::to_string(card->year));
  // The old record may hold the text of the card's strings, so it is replaced only after they are
  // copied into `bytes`.
  RawData = Record(bytes.append(EndOfRecord));
  *card = *RecordToCard();
}

CardRecord::operator Record() {
  UpdateRecord();
  return RawData;
}

}  // namespace quillbox
