/*
 * Runs text windows against a fake console of 25 rows and 80 columns, checking either the writes
 * it receives or the rows it ends up showing. The fixture opens the video layer and the screen,
 * blanks the shared Screen image and drops the writes logged so far, so a test starts from an
 * empty log. Window contents pass through Screen on their way to the console, and the later tests
 * add the stack that decides which window is on top.
 */
#include <gtest/gtest.h>

#include <deque>

#include "tests/support/fake_console.h"
#include "window/window_stack.h"

namespace quillbox {
namespace {

constexpr Window::Palette Palette{0x1F, 0x2E, 0x3D, 0x4C};

// Runs `onCovered`, once, when another window is pushed over it.
struct Watchful : Window {
  // The qualifier is needed because, inside a class derived from Window, plain Palette names the
  // nested type.
  Watchful() : Window(0, 0, 0, 0, quillbox::Palette) {}
  void deactivate() override {
    // The member is emptied before the call, so a nested deactivate() finds nothing to run.
    if (onCovered) std::exchange(onCovered, nullptr)();
  }

  std::function<void()> onCovered;
};

class Windows : public testing::Test {
 protected:
  Windows() {
    vid_open(-1, nullptr);
    initscr(-1, nullptr);
    Screen.clear(0, 0, 24, 79, ' ', 7);
    console.TakeWrites();
  }
  ~Windows() override { vid_close(); }

  std::string Refreshed(basewin& window) {
    window.refresh(true);
    return console.TakeWrites();
  }

  // Of a window in the top left corner.
  std::string Shown(basewin& window) {
    window.refresh(true);
    return console.Rows(0, window.nrows - 1);
  }

  // As a member it outlives the destructor's body, so the console still exists while vid_close()
  // runs.
  FakeConsole console{25, 80};
};

TEST_F(Windows, ARefreshWritesOnlyTheMarkedSpans) {
  basewin window(2, 10, 5, 49);
  EXPECT_EQ(Refreshed(window), "2,10+40 3,10+40 4,10+40 5,10+40 ");
  EXPECT_EQ(console.Cursor(), std::pair(2, 10));

  window.setattr(0x1E);
  window.put("abc");
  window.setpos(3, 9);
  // CR goes to column 0, the first BS wraps to column 39 of the row above and the second reaches
  // 38, so 'y' lands on screen row 4, column 48.
  window.put('x').CR().BS().BS().put('y');
  window.setpos(3, 5);
  window.put('z');
  // A row keeps one span from its lowest to its highest mark: 'z' at 5 and 'x' at 9 give 15+5,
  // unchanged cells between them included.
  EXPECT_EQ(Refreshed(window), "2,10+3 4,48+1 5,15+5 ");
  EXPECT_EQ(console.At(4, 48), (Cell{'y', 0x1E}));
  EXPECT_EQ(console.Cursor(), std::pair(5, 16));
  EXPECT_EQ(Screen.cells[4 * 80 + 48], (Cell{'y', 0x1E}));
  EXPECT_EQ(Refreshed(window), "");
}

TEST_F(Windows, AHiddenRefreshReachesOnlyTheScreenImage) {
  basewin window(1, 2, 1, 9);
  window.put("hi").refresh(false);
  EXPECT_EQ(console.TakeWrites(), "");
  const Window above(1, 3, 2, 4, Palette);
  EXPECT_EQ(above.under.cells[0].ch, 'i');
  EXPECT_EQ(above.under.cells[2].ch, ' ');
  EXPECT_EQ(std::pair(above.under.crow, above.under.ccol), std::pair(0, 1));

  Screen.refresh(true);
  EXPECT_EQ(console.Row(1), "  hi");
  EXPECT_EQ(console.Cursor(), std::pair(1, 4));
}

TEST_F(Windows, TextWrapsAndScrollsOnlyWhenAskedTo) {
  basewin window(0, 0, 1, 3);
  // Without wrapping, "ef" is dropped. Without scrolling, the second newline returns to the start
  // of the last row, where 'k' replaces 'g'; two backspaces then put 'l' over 'd'.
  EXPECT_EQ(Shown(window.put("abcdef\nghij\nk\b\bl")), "abcl\nkhij\n");
  window.setautowrap(true);
  EXPECT_EQ(Shown(window.clear().put("123456789")), "1234\n9678\n");
  window.setautoscroll(true);
  EXPECT_EQ(Shown(window.clear().put("123456789")), "5678\n9\n");
  // All 600 zeros would end on a full row of four, so a last row of three shows that the output
  // was cut.
  EXPECT_EQ(Shown(window.clear().printf("%0600d", 0)), "0000\n000\n");
}

TEST_F(Windows, RegionsScrollBothWays) {
  // Positive distances move the two middle columns up, negative ones down. A distance of the
  // region's height or more blanks it, including INT_MIN, which has no positive counterpart in
  // int.
  const std::pair<int, const char*> cases[] = {{1, "adda\nbeeb\nc  c\n"},
                                               {-2, "a  a\nb  b\ncffc\n"},
                                               {3, "a  a\nb  b\nc  c\n"},
                                               {INT_MIN, "a  a\nb  b\nc  c\n"},
                                               {0, "affa\nbddb\nceec\n"}};
  for (const auto& [distance, expected] : cases) {
    basewin window(0, 0, 2, 3);
    window.put("affa\nbddb\nceec").refresh(true);
    window.scroll(0, 1, 2, 2, distance);
    EXPECT_EQ(Shown(window), expected) << distance;
  }
}

TEST_F(Windows, TextStaysWithinTheViewport) {
  basewin window(0, 0, 3, 7);
  window.clear('.');
  const int port[] = {1, 1, 2, 6};
  window.setport(port);
  window.setautoscroll(true);
  window.put("gone\nlong line\n").center(1, "ab");
  EXPECT_EQ(Shown(window), "........\n.long l.\n.   ab .\n........\n");
  int row = 0, column = 0;
  window.getpos(row, column);
  EXPECT_EQ(std::pair(row, column), std::pair(1, 5));
  // Text wider than the port is not written, but its row is still blanked.
  EXPECT_EQ(Shown(window.center(0, "much too long")), "........\n.      .\n.   ab .\n........\n");
  // A backspace at the home position does nothing. The newline blanks the rest of its row, and the
  // backspace after it returns to that row's last column for 'c'.
  EXPECT_EQ(Shown(window.clear('-').put("\bab\n\bc")), "........\n.ab   c.\n.------.\n........\n");
}

TEST_F(Windows, AnEmptyViewportTakesNoText) {
  // The ports set below have no columns in the first case and no rows in the second.
  for (const auto& [bottom, right] : {std::pair{3, 1}, {1, 3}}) {
    basewin frame(0, 0, bottom, right);
    const std::string before = Shown(frame.clear('#'));
    frame.setport(1, 1, bottom - 1, right - 1);
    EXPECT_EQ(Shown(frame.put("ab\ncd\b\be").clear()), before);
  }
}

TEST_F(Windows, PlacesOutsideABufferAndWindowsThatDidNotOpenChangeNothing) {
  basewin open(0, 0, 1, 3);
  Refreshed(open.put("keep"));
  // Rows 0 to 25 are one more than the screen has, so the window does not open.
  Window closed(0, 0, 25, 3, Palette);
  EXPECT_EQ(closed.status, -1);
  closed.clear().put("x\n\b").center(0, "").scroll(0, 0, 1, 1, 1);
  closed.cpscreen();
  closed.newtop();
  EXPECT_EQ(closed.maketop(true), -1);
  EXPECT_EQ(Refreshed(closed), "");

  for (const int far : {-1, 4, 300, INT_MAX, INT_MIN}) {
    // A bound outside the buffer cancels the whole call instead of being clipped; otherwise 4, one
    // past the last column, would overwrite "keep".
    open.clrline(0, 0, far, '!', 1);
    open.clear(far, 0, 1, 1, '!', 1);
    open.display(0, 1, far, true);
    open.scroll(0, 0, far, 3, 1);
    open.touch(0, far, 1, 1);
    open.mark(far);
    open.markline(far, 0);
    open.setport(0, 0, far, far);
    open.setpos(far, 0);
    open.put("x\n");
    open.setpos(0, far);
    open.put('x').clreol();
    EXPECT_EQ(Refreshed(open), "") << far;
  }
  open.vidbuf::refresh(true);
  EXPECT_EQ(console.Rows(0, 1), "keep\n\n");
}

TEST_F(Windows, ThePaletteIsChosenByIndex) {
  Window window(0, 0, 0, 3, Palette);
  window.setattr(3);
  window.put('a');
  // An index outside the palette is kept as given, but its text is drawn in the default attribute.
  window.setattr(16);
  window.put('b').refresh(true);
  EXPECT_EQ(window.getattr(), 16);
  EXPECT_EQ(console.At(0, 0).attr, 0x4C);
  EXPECT_EQ(console.At(0, 1).attr, vid_defaultatt);
  EXPECT_EQ(console.At(0, 2).attr, 0x1F);
}

TEST_F(Windows, TheTopWindowIsRedrawnAndFoundFirst) {
  Window back(0, 0, 0, 3, Palette);
  back.put("back").refresh(true);
  back.maketop(false);
  int row = 0, column = 3;
  {
    Window front(0, 2, 0, 6, Palette);
    front.put("front");
    front.maketop(true);
    EXPECT_EQ(console.Row(0), "bafront");
    EXPECT_EQ(findwin(row, column), &front);
    // findwin rewrites the position relative to the window it finds: screen column 3 is column 1
    // of a window starting at 2.
    EXPECT_EQ(column, 1);

    back.maketop(true);
    EXPECT_EQ(console.Row(0), "backont");
    console.TakeWrites();
    back.maketop(true);
    EXPECT_EQ(console.TakeWrites(), "");
    // Puts front back on top, so that its destruction has to hand the top place to back.
    front.newtop();
  }
  EXPECT_TRUE(back.istop());
  EXPECT_EQ(Refreshed(back), "0,0+4 ");
  Window lower(2, 1, 4, 3, Palette);
  lower.maketop(false);
  EXPECT_EQ(findwin(row, column), &back);
  row = 3;
  EXPECT_EQ(findwin(row, column), &lower);
  EXPECT_EQ(std::pair(row, column), std::pair(1, 0));
  column = 5;
  EXPECT_EQ(findwin(row, column), nullptr);
  EXPECT_EQ(column, 5);
}

TEST_F(Windows, TheStackHolds32AndKeepsItsOrder) {
  // A deque leaves its elements where they are as it grows, so windows already on the stack keep
  // their addresses.
  std::deque<Window> windows;
  for (int i = 0; i < 32; ++i)
    ASSERT_EQ(windows.emplace_back(0, 0, 0, 0, Palette).maketop(false), 0);
  Window extra(0, 0, 0, 0, Palette);
  EXPECT_EQ(extra.maketop(true), -1);
  extra.newtop();
  extra.unlink();

  // A full stack can still raise a window it already holds. Window 0 moves from bottom to top, so
  // the loop expects 0, then 31 down to 1.
  EXPECT_EQ(windows[0].maketop(false), 0);
  for (int i = 32; i > 0; --i) {
    ASSERT_TRUE(windows[i % 32].istop()) << i;
    windows[i % 32].unlink();
  }
}

TEST_F(Windows, ACoveredWindowIsToldAndMayTakeTheLastPlace) {
  std::array<Watchful, 33> windows;
  for (int i = 0; i < 31; ++i) windows[i].newtop();
  // Pushing window 32 covers window 30, whose callback takes the last of the 32 places for window
  // 31. The push must therefore notice a stack that filled up during the callback.
  windows[30].onCovered = [&] { windows[31].newtop(); };
  EXPECT_EQ(windows[32].maketop(false), -1);
  EXPECT_TRUE(windows[31].istop());
}

}  // namespace
}  // namespace quillbox
