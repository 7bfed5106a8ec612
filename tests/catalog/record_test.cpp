/*
 * Checks how cards and lists turn into stored bytes and back, without a catalog file. Fields and
 * list elements end in a zero byte, and a newline with a zero byte closes the record. Converting
 * to Record encodes the value, which from then on holds its own copy of the strings, so the
 * caller's may change.
 */
#include <gmock/gmock.h>

#include "catalog/card_record.h"
#include "catalog/list_record.h"

namespace quillbox {
namespace {

using namespace std::string_view_literals;

TEST(CardTypes, NamesAndLettersMatchUp) {
  std::string names;
  for (const char letter : "BMDCALVS8E4OX"sv) (names += TypeName(CardType(letter))) += ' ';
  EXPECT_EQ(names,
            "Book Magazine CD AudioCassette Album LaserDisk VHSVideo BetaVideo EightMM EightTrack "
            "DAT Other ??? ");
  EXPECT_EQ(NameType("vhsvideo"), VHSVideo);
  EXPECT_TRUE(CardTypeNameP("other"));
  for (const char* word : {"Books", "Boo", "Book ", ""}) {
    // Other is the answer for an unknown word as well as for its own name, so it takes
    // CardTypeNameP to tell the two apart.
    EXPECT_EQ(NameType(word), Other);
    EXPECT_FALSE(CardTypeNameP(word));
  }
}

TEST(CardPool, ExhaustionIsAFatalMemoryError) {
  std::vector<std::unique_ptr<Card>> cards(100'000);
  for (auto& card : cards) card = std::make_unique<Card>();
  EXPECT_EXIT(cards.push_back(std::make_unique<Card>()), testing::ExitedWithCode(1),
              "^Error: Memory ");
}

TEST(CardRecord, EncodesByteForByteAndThenOwnsItsStrings) {
  std::string title = "T";
  // The description ends in the same newline and zero byte that close a record, and must still be
  // read as part of the field.
  CardRecord record(Card{Book, "A", title, {}, "", "\n5%\n", -2, 1990});
  const Record stored = record;
  EXPECT_EQ(stored.bytes(), "%tB\0%AA\0%TT\0%P\0%C\0%D\n5%\n\0%V-2\0%Y1990\0\n\0"sv);
  title = "X";
  EXPECT_EQ(*record, (Card{Book, "A", "T", "", "", "\n5%\n", -2, 1990}));
}

TEST(CardRecord, DecodesWhatIsThereAndNoFurther) {
  // Reading stops at the end mark, so late is lost. An unknown field runs to its zero byte and
  // swallows %Ano, the later of two titles wins, and a value with no zero byte ends with the data.
  // E9 is -23 as a signed char.
  const std::pair<std::string_view, Card> cases[] = {
      {"", {Other, "Unknown", "Unknown", "Unknown", "Unknown", "", 0, 0}},
      {"%tD\0\n\0%Tlate\0"sv, {.type = CD}},
      {"%Y 12x\0junk%Xskip%Ano\0%Tone\0%Ttwo\0\n\0"sv, {.title = "two", .year = 12}},
      {"%t\xE9\0"sv, {.type = CardType(-23)}},
      {"%t\0\0%V3\0"sv, {.type = CardType(0), .vol = 3}},
      {"%Acut", {.author = "cut"}},
      {"%A", {.author = ""}},
      {"%", {}},
  };
  for (const auto& [bytes, card] : cases) EXPECT_EQ(*CardRecord(Record(bytes)), card) << bytes;
}

TEST(CardRecord, ACopyIsDecodedFromTheRecordAndOutlivesIt) {
  std::optional<CardRecord> original(Record("%Tstored\0"sv));
  (*original)->title = "not yet encoded";
  // Copies are made from the stored bytes, so the changed title is left out.
  const CardRecord copy = *original;
  CardRecord assigned(defCard);
  assigned = *original;
  original.reset();
  EXPECT_EQ(copy->title, "stored");
  EXPECT_EQ((&assigned)->title, "stored");
}

TEST(ListRecord, EncodesByteForByteAndThenOwnsItsStrings) {
  std::string id = "X1";
  ListRecord list({id, "B"sv});
  EXPECT_EQ(Record(list).bytes(), "X1\0B\0\n\0"sv);
  id = "no";
  EXPECT_EQ(list[0], "X1");
  EXPECT_EQ(list[-1].data(), nullptr);
  EXPECT_EQ(list[2].data(), nullptr);
}

TEST(ListRecord, DecodesWhatIsThereAndNoFurther) {
  // A newline ends the list only when it is an element by itself.
  const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
      {"", {}}, {"\n\0A\0"sv, {}}, {"\0\n\0"sv, {""}}, {"A\nB\0cut"sv, {"A\nB", "cut"}}};
  for (const auto& [bytes, elements] : cases) {
    const ListRecord list{Record(bytes)};
    EXPECT_EQ(std::vector(list.begin(), list.end()), elements);
  }
}

}  // namespace
}  // namespace quillbox
