// Mendquill and Quillbox as a user meets them, in tmux.
#include "catalog/btree.h"
#include "tests/support/catalog_checker.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/shell.h"
#include "tests/support/tmux.h"

namespace quillbox {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string Menu = "Main Command Menu";

// The catalog and the scripts lie in the scratch directory, so the programs name them by relative
// paths.
class Interactive : public InScratchDirectory {
 protected:
  static void WriteScript(const std::string& name, const std::string& body) {
    WriteFile(name, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(name, std::filesystem::perms::owner_all);
  }

  static void LoadFourCards() {
    // A number of pages to set aside comes first, then each group after its count: 4 cards, 4
    // titles, 3 authors, 2 subjects.
    Load(R"(0 4 "a1" #C(:title "Emma" :author "Austen") "a2" #C(:title "Sanditon" :author "Austen")
                "h1" #C(:title "Dune" :author "Herbert") "w1" #C(:title "Ulysses" :author "Joyce")
            4 "Emma" #("a1") "Sanditon" #("a2") "Dune" #("h1") "Ulysses" #("w1")
            3 "Austen" #("a1" "a2") "Herbert" #("h1") "Joyce" #("w1")
            2 "Novels" #("a1" "a2" "h1" "w1") "Sand" #("a2" "h1"))");
  }

  // With "List Cards" chosen, goes to Sanditon by each list and leaves it again with `leave`.
  static void ReachOneCardByEachList(Tmux& tmux, const std::string& shown,
                                     const std::string& leave) {
    // Leaving must return to the menu with the same entry still chosen, because the single Down
    // steps that follow count from there.
    const auto open = [&](const std::string& keys) {
      EXPECT_THAT(tmux.Press(keys + " Enter", shown), HasSubstr("Sanditon"));
      tmux.Press(leave, Menu);
    };
    // The letter a matches the start of a1 and a2, so Dune, filed as h1, must be absent.
    EXPECT_THAT(tmux.Press("Enter a Enter", "Ids matching a"), Not(HasSubstr("Dune")));
    open("a2");
    open("Down Enter sand");
    tmux.Press("Down Enter aus Enter", "Ids for author AUSTEN");
    open("a2");
    // An empty subject lists them all in key order, NOVELS before SAND, so 2 picks SAND.
    tmux.Press("Down Enter Enter", "  2: SAND");
    tmux.Press("2 Enter", "Ids for subject SAND");
    open("a2");
  }
};

TEST_F(Interactive, ASavedCardSurvivesAKill) {
  // Acts as the text editor: printf turns the typed \n and octal escapes into bytes in the file it
  // is given. The blank in its name checks that EDITOR is taken as one path.
  WriteScript("an editor", R"(read -r text && printf "$text" >"$1")");
  // With exec, Mendquill keeps the process number written to pid, so the kill below hits it and
  // not a shell around it.
  Tmux tmux(
      R"(EDITOR='./an editor' sh -c 'echo $$ >pid; exec Mendquill -editfile cat -minpages 2')");
  tmux.WaitFor(Menu);
  tmux.Press("Down Enter lp-1 Enter", "Card not found, create it?");
  tmux.Press(
      "y i album Enter i 'Kind of Blues' BSpace Enter i 'Davis, Miles' Enter "
      "i Columbia Enter i 1959 Enter i 'New York' Enter i 2 Enter",
      "Vol: 2");
  tmux.Press(R"(i 'Modal.\nFive tracks.' Enter)", "              Five tracks.");
  // The two bytes of the accented letter appear as two dots, yet the dump below has them
  // unchanged. The final newline adds no empty subject.
  tmux.Press(R"(i 'Jazz,Caf\303\251\n' Enter)", "Subjects: Jazz,Caf..");
  tmux.Press("C-s", "Saved");

  EXPECT_EQ(Shell("Mendquill -editfile cat").err,
            "Could not open cat: The catalog is in use by another program\n");
  // A killed process cannot tidy up, so whatever the dump shows was already in the file. The
  // status is 128 + 9 = 137.
  Shell("kill -9 $(cat pid)");
  tmux.WaitFor("exit status 137");
  CheckCatalog("cat");
  EXPECT_EQ(Shell("Quilldump -infile cat").out,
            "4\n1\n"
            "\"LP-1\" #C(:TYPE Album :AUTHOR \"Davis, Miles\" :TITLE \"Kind of Blue\" \n"
            "          :PUBLISHER \"Columbia\" :CITY \"New York\" :VOLUME 2 :YEAR 1959 \n"
            "          :DESCRIPTION\n\"Modal.\nFive tracks.\")\n"
            "1\n\"KIND OF BLUE\" #(\"lp-1\")\n"
            "1\n\"DAVIS, MILES\" #(\"lp-1\")\n"
            "2\n\"CAF\xC3\xA9\" #(\"lp-1\")\n\"JAZZ\" #(\"lp-1\")\n");
}

TEST_F(Interactive, ASaveThatFindsNoRoomSaysSoAndLosesNoOtherCard) {
  Load(R"(0 1 "old" #C() 0 0 0)");
  const std::string before = Shell("Quilldump -infile cat").out;
  // In blocks of 512 bytes: room for the new card's record, but not for a page of titles.
  Tmux tmux("(ulimit -f 7; Mendquill -editfile cat)");
  tmux.WaitFor(Menu);
  // Seven blocks are 3584 bytes. Pages start at multiples of 1024, so one at 3072 would end at
  // 4096, past the limit. The exit status must be EFBIG itself, not death by SIGXFSZ.
  const std::string screen =
      tmux.Press("Down Enter a Enter y Down i t Enter C-s", "exit status " + std::to_string(EFBIG));
  EXPECT_THAT(screen, testing::AllOf(HasSubstr("%%% PageWrite error"), Not(HasSubstr("Saved"))));
  EXPECT_EQ(Shell("Quilldump -infile cat").out, before);
}

TEST_F(Interactive, EachListOfTheEditorLeadsToTheForm) {
  LoadFourCards();
  Tmux tmux("Mendquill -editfile cat");
  tmux.WaitFor(Menu);
  // -N is the repeat count of tmux: six steps down reach List Cards.
  tmux.Press("-N 6 Down", Menu);
  ReachOneCardByEachList(tmux, "Subjects: \"NOVELS\",\"SAND\"", "Home");
  tmux.Press("Escape", "exit status 0");
}

TEST_F(Interactive, EachListOfTheQueryProgramLeadsToTheView) {
  LoadFourCards();
  const std::string before = ReadFile("cat");
  const vBTree writer("cat", ReadWrite, 0);  // keeps any other writer out
  Tmux tmux("Quillbox -infile cat");
  tmux.WaitFor(Menu);
  tmux.Press("Down", Menu);
  ReachOneCardByEachList(tmux, "Hit RETURN to continue", "Enter");
  tmux.Press("Up Up Up Up Enter", "exit status 0");
  EXPECT_EQ(ReadFile("cat"), before);
}

TEST_F(Interactive, CardsAreDeletedInEachOfFourWays) {
  LoadFourCards();
  Tmux tmux("Mendquill -editfile cat");
  tmux.WaitFor(Menu);
  // The first w1 is deleted without a question; the second finds nothing, which proves it.
  tmux.Press("Down Down Enter w1 Enter Enter w1 Enter", "No Such Card");
  tmux.Press("Down Enter austen Enter", "Delete a1?");
  tmux.Press("y", "Delete a2?");
  tmux.Press("n Down Enter dune Enter", "Delete h1?");
  tmux.Press("y Down Enter novels Enter", "Delete a2?");
  // The program is still running, so the file itself must already lack w1, a1 and h1.
  EXPECT_EQ(CheckCatalog("cat")[0].entries.size(), 1U);
  tmux.Press("y Home", "exit status 0");
  EXPECT_EQ(Shell("Quilldump -infile cat").out, "0\n0\n0\n0\n0\n");
}

TEST_F(Interactive, AShellComesBackToTheMenu) {
  LoadFourCards();
  Tmux tmux("SHELL=sh PS1='ready>' Mendquill -editfile cat");
  tmux.WaitFor(Menu);
  tmux.Press("-N 10 Down", Menu);
  tmux.Press("Enter", "ready>");
  tmux.Press("'Deckwright -infile cat | grep Joy' Enter", "Joyce, 0");
  tmux.Dismiss("exit Enter", "Joyce");
  tmux.Press("Up Enter Enter", "Subjects matching");
  tmux.Press("q Enter Home", "exit status 0");
}

TEST_F(Interactive, NothingStaleStaysInALargerWindow) {
  LoadFourCards();
  // %90g pads the number to 90 columns, which puts "stale" in columns 92 to 96 of a window 100
  // wide. The second read holds the output on the screen until the last Enter.
  WriteScript("shell", "echo waiting; read -r line; seq -f '%90g stale' 50; read -r line");
  // A window that grows brings back the lines that have scrolled off.
  Tmux tmux("seq -f 'stale %g' 50; SHELL=./shell Mendquill -editfile cat");
  tmux.WaitFor(Menu);
  tmux.Resize(40, 100);
  // Nothing but line ends after the message means that the rows below it are blank.
  tmux.Press("Down Down Enter x Enter", "No Such Card" + std::string(17, '\n'));

  // The deletion left entry 2 chosen, and 2 + 8 = 10 is the shell.
  tmux.Press("-N 8 Down", Menu);
  tmux.Press("Enter", "waiting");
  tmux.Press("Enter", "50 stale");
  tmux.Dismiss("Enter", "stale");
}

TEST_F(Interactive, ASmallerWindowStillShowsMessagesAndItsOwnLastRow) {
  LoadFourCards();
  Tmux tmux("Mendquill -editfile cat");
  tmux.WaitFor(Menu);
  tmux.Resize(20, 60);
  tmux.Press("Down Down Enter x Enter", "Spawn Shell" + std::string(6, '\n') + "No Such Card");
  tmux.Press("Up Enter a1 Enter", "Subjects: \"NOVELS\"");
}

}  // namespace
}  // namespace quillbox
