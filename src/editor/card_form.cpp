/*
 * Shows one card as a form of labels and editable fields, then files the result. EditCard1 loads
 * the card, works on a copy, and builds fields that refer straight into that copy. Saving gives
 * StoreCard both the copy and the state last filed, because the Id has to leave the lists it was
 * in before it joins new ones.
 */
#include "editor/card_form.h"

#include <map>

#include "browse/main_menu.h"
#include "editor/filing.h"
#include "ui/edit_form.h"

namespace quillbox {
namespace {

// The editable fields, as EditForm numbers them.
enum FieldNumber {
  // Positions in the list that Fields returns, counted from one with the labels included: the Type
  // value is the fourth entry, hence 4. Adding or moving an entry there means renumbering here, or
  // help appears for the wrong field.
  TypeField = 4,
  TitleField = 6,
  AuthorField = 8,
  PublisherField = 10,
  YearField = 12,
  CityField = 14,
  VolField = 16,
  DescriptionField = 18,
  SubjectsField = 20,
};

// The fields keep pointers and references into `card`, so it must outlive the form and stay where
// it is. The Id is a Literal, like the labels.
std::vector<Field> Fields(CardContents& card) {
  const auto TypeToString = [&card] { return std::string(TypeName(card.type)); };
  const auto StringToType = [&card](std::string_view name) { card.type = NameType(name); };
  // clang-format off
  return {
      //                                          row col width height
      {Field::Literal{"Id: "},                      3,  1,  4},
      {Field::Literal{card.editkey},                3,  5, 36},
      {Field::Literal{"Type: "},                    3, 50,  6},
      {Field::Special{TypeToString, StringToType},  3, 56, 14},
      {Field::Literal{"Title: "},                   4,  1,  7},
      {Field::String{&card.Title},                  4,  8, 60},
      {Field::Literal{"Author: "},                  5,  1,  8},
      {Field::String{&card.Author},                 5,  9, 60},
      {Field::Literal{"Publisher: "},               6,  1, 11},
      {Field::String{&card.Publisher},              6, 12, 40},
      {Field::Literal{"Year: "},                    6, 60,  6},
      {Field::Int{&card.year},                      6, 66,  4},
      {Field::Literal{"City: "},                    7,  1,  6},
      {Field::String{&card.City},                   7,  7, 40},
      {Field::Literal{"Vol: "},                     7, 60,  5},
      {Field::Int{&card.vol},                       7, 65,  4},
      {Field::Literal{"Description: "},             8,  1, 13},
      {Field::EditorString{&card.Description},      8, 14, 50, 10},
      {Field::Literal{"Subjects: "},               19,  1, 10},
      {Field::EditorString{&card.SubjList},        19, 11, 50,  3},
  };
  // clang-format on
}

// Type gets a screen because its accepted names take several lines. The other editable fields get
// a one-line message, and a number found in neither place shows nothing.
void HelpField(EditForm& ef) {
  static const std::map<int, std::string_view> messages{
      {TitleField, "Title field - enter the title as a string"},
      {AuthorField, "Author field - enter the author as a string"},
      {PublisherField, "Publisher field - enter the publisher as a string"},
      {YearField, "Year field - enter the year as a number"},
      {CityField, "City field - enter the city as a string"},
      {VolField, "Volumn field - enter the volume number as a number"},
      {DescriptionField, "Description field - enter the description as a multi-line string"},
      {SubjectsField, "Subjects field - enter the subjects as a comma separated list of strings"},
  };
  if (ef.CurField() == TypeField) {
    ShowHelpScreen(ef, {{2, "Type field - enter one of:"},
                        {4, "Book, Magazine, CD, AudioCassette, Album, LaserDisk, VHSVideo,"},
                        {5, "BetaVideo, EightMM, EightTrack, DAT, or Other."},
                        {7, "This is the type of item being cataloged."}});
  } else if (const auto message = messages.find(ef.CurField()); message != messages.end()) {
    Term->Message(message->second);
  }
}

}  // namespace

int EditCard() {
  if (const auto id = AskForKey(18, "Id of card to edit: ")) EditCard1(*id);
  return RepaintMenu;
}

void EditCard1(std::string_view inkey) {
  // What the indexes now say of the card; nothing until a new one is first saved.
  std::optional<CardContents> OrigCard = LoadCard(inkey);
  if (!OrigCard && !Term->YorNp(21, 0, "Card not found, create it?")) return;
  // A new card has only its Id, cut to a key, and the defaults of CardContents: type Book, numbers
  // 0, texts empty. An existing card keeps its Id as stored, not as passed in.
  CardContents editcard = OrigCard.value_or(CardContents{std::string(CutToKey(inkey))});

  const auto SaveCard = [&](EditForm& ef) {
    StoreCard(editcard, OrigCard);
    // The next save takes the Id out of the entries named here. If the author goes from A to B and
    // then to C, with a save after each, the second save must unlist the card from B, not A.
    OrigCard = editcard;
    Term->Message("Saved");
    ef.IsModified = false;
  };
  const std::vector<KeyBinding> Bindings{
      {SaveCard, "^S - Save card", ControlKey('S')},
      {HelpField, "H - Give help for the current field", 'H'},
      {HelpField, "h - Give help for the current field", 'h'},
  };

  EditForm editform("Editing a Card", Fields(editcard), Bindings);
  if (editform.RunForm() && Term->YorNp(20, 0, "Card modified - save it?")) SaveCard(editform);
}

}  // namespace quillbox
