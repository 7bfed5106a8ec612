/*
 * Checks the vid_ functions, beep and initscr against a fake console. vid_open keeps the console's
 * cells, cursor and attribute and vid_close puts them back, so a test sets up a state first and
 * compares afterwards. initscr is tried in a child process, where its first call and its undoing
 * at exit can both be seen.
 */
#include "window/video.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/fake_console.h"
#include "window/cell_buffer.h"

namespace quillbox {
namespace {

class Video : public testing::Test {
 protected:
  // Closes while the console still exists, as members are destroyed after this body.
  ~Video() override { vid_close(); }

  FakeConsole console{25, 80};
};

TEST_F(Video, GivesTheConsoleBackAsItWasFound) {
  console.SetAttribute(0x1E);
  console.MoveCursor(24, 78);
  console.Put('x');
  vid_open(-1, nullptr);
  vid_clear(0x40);
  EXPECT_EQ(console.At(24, 78), (Cell{' ', 0x40}));
  vid_open(-1, nullptr);  // must not take the cleared screen for the one to restore
  vid_hidecursor(1);

  vid_close();
  EXPECT_EQ(console.At(24, 78), (Cell{'x', 0x1E}));
  EXPECT_EQ(console.At(0, 0), Cell());
  EXPECT_EQ(console.Cursor(), std::pair(24, 79));
  EXPECT_EQ(console.State().attribute, 0x1E);
  EXPECT_EQ(console.State().cursorShape, NormalCursor);
  EXPECT_FALSE(vid_isopen());
  EXPECT_EQ(vid_ROWS + vid_COLS + vid_ISCOLOR, 0);
}

TEST_F(Video, TellsColourByTheTextMode) {
  for (const int mode : {0, 1, 2, 3, 7}) {
    console.SetTextMode(mode);
    vid_open(1, "ignored");
    EXPECT_EQ(vid_iscolor(), mode == 1 || mode == 3);
    vid_close();
  }
}

TEST_F(Video, RefusesPlacesOffTheScreen) {
  vid_open(-1, nullptr);
  const std::array<vidchr, 2> cells{{{'\x01', 1}, {'b', 2}}};
  std::array<vidchr, 2> back;
  // Two cells from column 78 fill the row; from 79 they would pass its end. The read back shows
  // that the refused write changed nothing.
  EXPECT_EQ(vid_write(24, 78, cells.data(), 2), 0);
  EXPECT_EQ(vid_write(24, 79, cells.data(), 2), -1);
  EXPECT_EQ(vid_read(25, 0, back.data(), 2), -1);
  EXPECT_EQ(vid_read(24, 78, back.data(), 2), 0);
  EXPECT_EQ(back, cells);

  EXPECT_EQ(vid_setcpos(24, 79), 0);
  EXPECT_EQ(vid_setcpos(25, 0), -1);
  // A position is handed back as two bytes, which cannot hold 256. The refusals leave the cursor
  // at 24,79.
  EXPECT_EQ(vid_setcpos(0, 256), -1);
  unsigned char rc[2];
  vid_getcpos(rc);
  EXPECT_EQ(std::pair(int{rc[0]}, int{rc[1]}), std::pair(24, 79));
}

TEST_F(Video, TheCursorShowsOnlyAtAHideCountOfZero) {
  const int& shape = console.State().cursorShape;
  vid_open(-1, nullptr);
  vid_hidecursor(0);
  EXPECT_EQ(vid_cursortype(SolidCursor), NormalCursor);
  // Steps the count from 0 round to 255, which hides the cursor. vid_forcecursor then hands back
  // that 255 and shows it.
  vid_showcursor();
  EXPECT_EQ(shape, HiddenCursor);

  int count = 0;
  vid_forcecursor(count);
  EXPECT_EQ(count, 255);
  EXPECT_EQ(shape, SolidCursor);
  vid_hidecursor(count);
  EXPECT_EQ(shape, HiddenCursor);
  EXPECT_EQ(vid_cursortype(), SolidCursor);
}

TEST_F(Video, BeepPausesBetweenTonesButNotAfterTheLast) {
  beep(0, 100, 440);
  // Three tones have two pauses of 333 ms between them.
  beep(3, 100, 440);
  EXPECT_EQ(console.sounds, "440Hz 100ms off 333ms 440Hz 100ms off 333ms 440Hz 100ms off ");
}

// initscr works once in a program, so this runs in a process of its own.
void CheckFirstInitscr() {
  static FakeConsole console(300, 1000);
  // Exit handlers run last registered first. This one is registered after the console is built and
  // before initscr is called, so it prints row 0 once the screen has been given back and while the
  // console still exists.
  std::atexit([] { std::fputs(console.Row(0).c_str(), stderr); });
  for (const char c : std::string_view("restored at exit")) console.Put(c);

  vidbuf early;
  early.open(0, 0, 1, 1);
  EXPECT_EQ(early.status, -1);
  EXPECT_EQ(vid_setcpos(0, 0), -1);

  EXPECT_EQ(initscr(-1, nullptr), 0);
  EXPECT_EQ(std::pair(Screen.nrows, Screen.ncols), std::pair(255, 255));
  EXPECT_EQ(console.Row(0), "");
  // Forgets the writes so far, so that the second initscr can be seen to write nothing.
  console.TakeWrites();
  EXPECT_EQ(initscr(-1, nullptr), 0);
  EXPECT_EQ(console.TakeWrites(), "");
  // Turns a failed expectation in this process into exit status 1, as the test outside looks for
  // 0.
  std::exit(testing::Test::HasFailure());
}

TEST(ScreenSetUp, HappensOnceCountsAtMost255AndIsUndoneAtExit) {
  // Starts the child by running the test program anew, so no earlier initscr is carried over.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CheckFirstInitscr(), testing::ExitedWithCode(0), "^restored at exit$");
}

}  // namespace
}  // namespace quillbox
