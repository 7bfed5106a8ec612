#include "query/card_view.h"

#include "browse/main_menu.h"
#include "catalog/card_record.h"
#include "catalog/card_text.h"
#include "ui/scroll_prompt.h"

namespace quillbox {

void DispCard(std::string_view inkey) {
  CoreItem item;
  if (!Tree->SearchExact(Index::id, inkey, item) || item.data.empty()) return;
  const CardRecord card(item);
  const std::string text =
      CardHead(item.key, *card) + FlowDescription(card->description, LargeCard);

  std::string answer;  // a size of 1 leaves room for no character, so only Enter answers
  ScrollPrompt("").Scroll(text, "Hit RETURN to continue", answer, 1);
}

}  // namespace quillbox
