#include "editor/filing.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "browse/main_menu.h"
#include "catalog/card_record.h"
#include "catalog/list_record.h"
#include "editor/subject_list.h"
#include "platform/signals.h"
#include "support/ascii.h"

namespace quillbox {
namespace {

bool SameKey(std::string_view a, std::string_view b) { return streqp(CutToKey(a), CutToKey(b)); }

bool CardsAreDifferent(const Card& c1, const Card& c2) { return c1 != c2; }

std::vector<std::string_view> Without(std::string_view id, const ListRecord& list) {
  std::vector<std::string_view> others(list.begin(), list.end());
  std::erase_if(others, [&](std::string_view element) { return SameKey(element, id); });
  return others;
}

// Takes `id` out of the entry `name`, and the entry out of its index if that empties it.
void Unlist(Index index, std::string_view name, std::string_view id) {
  CoreItem entry;
  if (!Tree->SearchExact(index, name, entry)) return;
  const ListRecord list(entry.data);
  std::vector<std::string_view> newelems = Without(id, list);
  if (std::ssize(newelems) == list.ElementCount()) return;
  if (newelems.empty()) {
    Tree->Delete(index, entry.key);
  } else {
    Tree->Insert(index, entry.key, ListRecord(std::move(newelems)));
  }
}

// Makes `id` the last of the entry `name`. An empty name makes no new entry.
void Enlist(Index index, std::string_view name, std::string_view id) {
  CoreItem entry;
  if (!Tree->SearchExact(index, name, entry) && name.empty()) return;
  const ListRecord list(entry.data);
  std::vector<std::string_view> newelems = Without(id, list);
  newelems.push_back(id);
  Tree->Insert(index, name, ListRecord(std::move(newelems)));
}

void Relist(Index index, std::string_view name, std::string_view oldname, std::string_view id) {
  if (SameKey(name, oldname)) return;
  Unlist(index, oldname, id);
  Enlist(index, name, id);
}

void UpdateAuthor(std::string_view auth, std::string_view oauth, std::string_view key) {
  Relist(Index::author, auth, oauth, key);
}

void UpdateTitle(std::string_view title, std::string_view otitle, std::string_view key) {
  Relist(Index::title, title, otitle, key);
}

// The names of the list text `subjs` that are not in `others`, in their order.
std::vector<std::string> OnlyIn(std::string_view subjs, std::string_view others) {
  std::set<std::string> excluded;
  for (const std::string& name : ReadSubjectList(others)) excluded.insert(UpperCase(name));
  std::vector<std::string> names = ReadSubjectList(subjs);
  std::erase_if(names, [&](const std::string& name) { return excluded.contains(UpperCase(name)); });
  return names;
}

void UpdateSubjs(std::string_view subjs, std::string_view osubjs, std::string_view key) {
  for (const std::string& name : OnlyIn(osubjs, subjs)) Unlist(Index::subj, name, key);
  for (const std::string& name : OnlyIn(subjs, osubjs)) {
    if (!name.empty()) Enlist(Index::subj, name, key);  // a stray comma names no subject
  }
}

// A card does not record its subjects, so they are found by examining every subject entry.
std::string FetchSubjs(std::string_view key) {
  std::vector<std::string> names;
  const auto ExamineSubj = [&](const CoreItem& item, int) {
    const ListRecord list(item.data);
    if (std::ranges::any_of(list, [&](std::string_view id) { return SameKey(id, key); })) {
      names.push_back(item.key);
    }
  };
  Tree->TraverseSubj(ExamineSubj);
  return WriteSubjectList(names);
}

}  // namespace

std::optional<CardContents> LoadCard(std::string_view id) {
  CoreItem item;
  if (!Tree->SearchExact(Index::id, id, item)) return std::nullopt;
  const CardRecord card(item);
  return CardContents{item.key,
                      card->type,
                      std::string(card->author),
                      std::string(card->title),
                      std::string(card->publisher),
                      std::string(card->city),
                      std::string(card->description),
                      card->vol,
                      card->year,
                      FetchSubjs(item.key)};
}

void StoreCard(const CardContents& card, const std::optional<CardContents>& original) {
  const CardContents nothing;
  const CardContents& old = original ? *original : nothing;
  // A card that is unchanged is listed afresh, as if it were new, which also restores a listing
  // that an import left out.
  const CardContents& listed = CardsAreDifferent(card.AsCard(), old.AsCard()) ? old : nothing;

  const DeferredTermination uninterrupted;
  Tree->InsertId(card.editkey, CardRecord(card.AsCard()));
  UpdateAuthor(card.Author, listed.Author, card.editkey);
  UpdateTitle(card.Title, listed.Title, card.editkey);
  UpdateSubjs(card.SubjList, old.SubjList, card.editkey);
  Tree->Commit();
}

bool DeleteCard1(std::string_view deletekey) {
  const std::optional<CardContents> card = LoadCard(deletekey);
  if (!card) return false;

  const DeferredTermination uninterrupted;
  Unlist(Index::author, card->Author, card->editkey);
  Unlist(Index::title, card->Title, card->editkey);
  UpdateSubjs("", card->SubjList, card->editkey);
  Tree->DeleteId(card->editkey);
  Tree->Commit();
  return true;
}

}  // namespace quillbox
