/*
 * Files, changes and deletes cards directly, without the menu, and checks that the title, author
 * and subject lists follow. Change loads a card, edits it and stores it beside its original, while
 * ExpectIndexesImpliedBy works the lists out again from a model and compares them with the file.
 * The later tests replace the disk calls to raise signals, fill the disk or stop the process in
 * the middle of a change. Those endings run in the child process of a death test, so the parent
 * must reopen the catalog before it goes on from what the child wrote.
 */
#include "editor/filing.h"

#include <sys/resource.h>

#include <csignal>
#include <random>
#include <set>

#include "catalog/list_record.h"
#include "editor/subject_list.h"
#include "support/ascii.h"
#include "tests/editor/editor_fixture.h"

namespace quillbox {
namespace {

class Filing : public InEditor {
 protected:
  static void Change(std::string_view id, const std::function<void(CardContents&)>& change) {
    const std::optional<CardContents> original = LoadCard(id);
    // Without a stored card the edit starts from a blank one with this Id, and StoreCard receives
    // an empty original.
    CardContents card = original.value_or(CardContents{std::string(id)});
    change(card);
    StoreCard(card, original);
  }
};

// Every key of an index with every Id that it lists.
using Listings = std::multiset<std::pair<std::string, std::string>>;

// Checks the file against the model in both directions: a missing listing, a surplus one and a
// repeated one all make the multisets differ, because the implied side is built without repeats.
void ExpectIndexesImpliedBy(const std::map<std::string, CardContents>& cards) {
  std::array<Listings, 4> implied;
  for (const auto& [id, card] : cards) {
    const auto list = [&, &id = id](int index, const std::string& name) {
      // Keys are the first 35 bytes in upper case, so the subjects n1 and N1 of one card give a
      // single listing.
      const std::pair listing(UpperCase(name.substr(0, 35)), id);
      if (!name.empty() && !implied[index].contains(listing)) implied[index].insert(listing);
    };
    list(1, card.Title);
    list(2, card.Author);
    for (const std::string& subject : ReadSubjectList(card.SubjList)) list(3, subject);
    EXPECT_TRUE(LoadCard(id).value().AsCard() == card.AsCard()) << id;
  }

  const auto indexes = CheckCatalog("cat");
  EXPECT_EQ(indexes[0].entries.size(), cards.size());
  for (int index = 1; index < 4; ++index) {
    Listings found;
    for (const auto& [key, record] : indexes[index].entries) {
      const ListRecord list{Record(record)};
      // A key whose last Id has gone must go too, so an empty list is an error.
      EXPECT_GT(list.ElementCount(), 0) << key;
      for (const std::string_view id : list) found.emplace(key, UpperCase(id));
    }
    EXPECT_EQ(found, implied[index]) << "index " << index;
  }
}

TEST_F(Filing, TheListsStayExactlyThoseThatTheCardsImply) {
  Open("0 0 0 0 0");
  // Nothing here depends on data surviving a crash, so syncing can do nothing during thousands of
  // changes.
  diskCalls.fsync = [](int) { return 0; };
  std::mt19937 random(6);
  const auto name = [&](unsigned variety) {
    // The stems provoke collisions and quoting: n and N differ only in case, the third needs
    // escapes in a subject list, and 34 x leave room for one digit of a key, so that numbers 12
    // and 15 both end as 1.
    static const std::string stems[] = {"n", "N", "\xC3\xA9,\"\\\t", std::string(34, 'x')};
    const std::string& stem = stems[random() % 4];
    return random() % 20 == 0 ? "" : stem + std::to_string(random() % variety);
  };

  std::map<std::string, CardContents> cards;
  for (int step = 1; step <= 4000; ++step) {
    const std::string id = name(300).substr(0, 35);
    // One step in ten deletes until step 3000, then seven in ten, so the indexes first grow and
    // then shrink.
    if (random() % 10 < (step < 3000 ? 1U : 7U)) {
      // The model and the catalog must agree on whether the card existed.
      ASSERT_EQ(DeleteCard1(id), cards.erase(UpperCase(id)) == 1);
    } else {
      Change(id, [&](CardContents& card) {
        if (random() % 2) card.Title = name(400);
        if (random() % 2) card.Author = name(40);
        if (random() % 4 == 0) card.year = step;
        std::vector<std::string> subjects = ReadSubjectList(card.SubjList);
        std::erase_if(subjects, [&](const std::string&) { return random() % 3 == 0; });
        while (random() % 2) subjects.push_back(name(20));
        card.SubjList = WriteSubjectList(subjects);
        // The model takes its copy after the last edit, just before Change stores the same
        // contents.
        cards[UpperCase(id)] = card;
      });
    }
    if (step % 500 == 0) ExpectIndexesImpliedBy(cards);
  }
}

TEST_F(Filing, OnlyAnUnchangedCardMovesToTheEndOfItsLists) {
  Open(R"(0 1 "a" #C(:title "t" :author "w") 1 "t" #("a" "b") 1 "w" #("a" "b") 1 "s" #("a" "b"))");
  // Of three edits in turn, the year alone leaves the lists as they were. The added subject puts
  // the Id, now written A, behind b under title and author, but not under S. The text s,New then
  // leaves the listings alike, with A just once under NEW.
  Change("a", [](CardContents& card) { card.year = 1; });
  EXPECT_EQ(Filed(), "A | T=a,b | W=a,b | S=a,b");
  Change("a", [](CardContents& card) { card.SubjList += ",new"; });
  EXPECT_EQ(Filed(), "A | T=b,A | W=b,A | NEW=A S=a,b");
  Change("a", [](CardContents& card) { card.SubjList = "s,New"; });
  EXPECT_EQ(Filed(), "A | T=b,A | W=b,A | NEW=A S=a,b");
}

TEST_F(Filing, ADeletedCardLeavesEveryEntryAndJoinsNone) {
  // The leading quote opens a string in the catalog text, and each use below closes it. Some uses
  // add a digit first, which makes a 36-byte Id that agrees with the card's in its first 35.
  const std::string id = '"' + std::string(35, 'i');
  std::string subjects = R"("" #("b" )" + id + "\") \"\t\n,\xE9\\\\\" #(" + id + "\")";
  for (int n = 0; n < 1000; ++n) {
    subjects += " \"subject " + std::to_string(n) + "\" #(" + id + "1\"" + id + "2\")";
  }
  // The count 1002 is the 1000 numbered subjects and the two written out before them.
  Open("0 1 " + id + R"(" #C(:title "t" :author "w") 2 "" #("b") "t" #()" + id + "3\" \"b\")" +
       R"( 2 "" #("b") "w" #()" + id + "\") 1002 " + subjects);
  EXPECT_FALSE(DeleteCard1("i"));
  // Only the first 35 of these 40 letters count, so the card is found, while the lone i above is
  // no match. The longer Ids go with it, and the lists under the empty key keep just b.
  EXPECT_TRUE(DeleteCard1(std::string(40, 'I')));
  EXPECT_EQ(Filed(), "| =b T=b | =b | =b");
}

TEST_F(Filing, ASignalWaitsUntilTheChangeIsInTheFile) {
  // Static, so that the hook can read it without a capture.
  static int signal;
  const auto underFire = [](const std::function<void()>& change) {
    diskCalls.pwrite = [](int fd, const void* buffer, size_t size, off_t offset) {
      // The signal arrives before every write. If it were not held back, the process would die
      // with the change unwritten, and the Filed check after the death test would show that.
      raise(signal);
      return pwrite(fd, buffer, size, offset);
    };
    std::signal(signal, SIG_DFL);
    change();
  };
  const CardContents card{.editkey = "a", .Author = "w", .Title = "t", .SubjList = "s"};
  for (const int fatal : {SIGHUP, SIGINT, SIGTERM}) {
    signal = fatal;
    Open("0 0 0 0 0");
    EXPECT_EXIT(underFire([&] { StoreCard(card, {}); }), testing::KilledBySignal(fatal), "");
    EXPECT_EQ(Filed(), "A | T=a | W=a | S=a");
    // The child changed the file behind this process, so the catalog is opened again before the
    // deletion starts from it.
    Reopen();
    EXPECT_EXIT(underFire([] { DeleteCard1("a"); }), testing::KilledBySignal(fatal), "");
    EXPECT_EQ(Filed(), "| | |");
  }
}

// Changes that reach the root of every index and touch far more pages than the cache holds.
class CutShort : public Filing {
 protected:
  // Filed in order, 2,660 cards fill each root and the way from it to the last leaf.
  CutShort() {
    std::string cards = " 2660", lists = cards;
    // All numbers have five digits, so numeric order is also key order.
    for (int n = 10001; n <= 12660; ++n) {
      const std::string key = " \"" + std::to_string(n) + "\"";
      cards += key + " #C(:title" + key + " :author" + key + ")";
      lists += key + " #(" + key + ")";
    }
    Open("0" + cards + lists + lists + lists);
  }

  // Lets `change` meet a full disk at each of its appends in turn, and a stop at each of its syncs.
  // It ends up made.
  void ExpectWholeOrAbsent(const std::function<void()>& change) {
    const std::string file = ReadFile("cat");
    const auto before = Contents();
    static int appends, syncs;
    appends = syncs = 0;
    diskCalls.pwrite = [](int fd, const void* buffer, size_t size, off_t offset) {
      // Counts writes at or past the end of the file, and fails the one that brings the counter to
      // zero. Started at 0 it only counts; started at -3 it goes -2, -1, 0 and fails the third
      // append.
      if (offset >= lseek(fd, 0, SEEK_END) && ++appends == 0) return FailWith<ENOSPC, ssize_t>();
      return pwrite(fd, buffer, size, offset);
    };
    // The same counter scheme, but the process dies in place of the sync.
    diskCalls.fsync = [](int) { return ++syncs == 0 ? raise(SIGKILL) : 0; };
    change();
    const auto after = Contents();
    ASSERT_TRUE(before != after);
    ASSERT_GT(appends, 0);
    // The loop below stops at syncs 1 and 2, so it covers every sync only while a change makes
    // exactly two.
    ASSERT_EQ(syncs, 2);

    const auto restart = [&] {
      // Each death test may leave a changed file, so every round starts from the saved bytes.
      WriteFile("cat", file);
      Reopen();
    };
    for (int n = appends; n > 0; --n) {
      restart();
      // The counter is set inside the child, so the parent's copy keeps its total.
      EXPECT_EXIT((appends = -n, change()), testing::ExitedWithCode(ENOSPC), "");
      EXPECT_TRUE(Contents() == before) << "append " << n;
    }
    for (const int n : {1, 2}) {
      restart();
      EXPECT_EXIT((syncs = -n, change()), testing::KilledBySignal(SIGKILL), "");
      // At the first sync the old contents must still be the ones read, and at the second the new
      // ones: the change takes effect between the two.
      EXPECT_TRUE(Contents() == (n == 1 ? before : after)) << "sync " << n;
    }
    // The last round stopped at the second sync with the change in the file, which is how it ends
    // up made.
    Reopen();
  }

  static std::vector<Entries> Contents() {
    std::vector<Entries> contents;
    for (const CheckedIndex& index : CheckCatalog("cat")) contents.push_back(index.entries);
    return contents;
  }

  static void ExpectLevels(int levels) {
    for (const CheckedIndex& index : CheckCatalog("cat")) EXPECT_EQ(index.levels, levels);
  }
};

TEST_F(CutShort, ASplittingSaveAndAMergingDeletionAreWholeOrAbsent) {
  ExpectLevels(3);
  // The last subject is shared, so the deletion appends its list after its first merges.
  const CardContents card{.editkey = "z", .Author = "z", .Title = "z", .SubjList = "z,10001"};
  const auto save = [&] { StoreCard(card, {}); };
  // The three calls build on each other: each leaves its change made, so the deletion finds the
  // card and the last save finds freed pages.
  ExpectWholeOrAbsent(save);
  ExpectLevels(4);
  ExpectWholeOrAbsent([] { DeleteCard1("z"); });
  ExpectLevels(3);
  ExpectWholeOrAbsent(save);  // into the pages that the deletion freed
}

TEST_F(CutShort, ADeletionThatOnlyOverwritesIsAbsentIfTheFileIsOverItsSizeLimit) {
  const std::string before = ReadFile("cat");
  const auto deletion = [&] {
    // By default this signal would kill the process. Ignored, it lets the write fail with EFBIG,
    // which becomes the exit status.
    std::signal(SIGXFSZ, SIG_IGN);
    // Half the size puts existing pages beyond the limit, so even overwriting can fail. The limit
    // binds only the child.
    const rlimit half{before.size() / 2, before.size() / 2};
    setrlimit(RLIMIT_FSIZE, &half);
    DeleteCard1("10001");
  };
  EXPECT_EXIT(deletion(), testing::ExitedWithCode(EFBIG), "PageWrite error");
  EXPECT_TRUE(ReadFile("cat") == before);
}

}  // namespace
}  // namespace quillbox
