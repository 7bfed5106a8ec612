#pragma once

namespace quillbox {

// Asks for an Id and deletes that card, with no further question.
int DeleteCard();

// Each asks for a whole name, and then about every card listed under it.
int DeleteByAuthor();
int DeleteByTitle();
int DeleteBySubj();

}  // namespace quillbox
