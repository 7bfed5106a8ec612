#pragma once

#include <array>
#include <cstdint>

#include "window/base_window.h"

namespace quillbox {

// A basewin with a palette, which can join the program's one stack of overlapping windows. The
// window on top is the active one. A window that did not open never joins.
class Window : public basewin {
 public:
  static constexpr int MaxWindows = 32;
  using Palette = std::array<uint8_t, 16>;

  // The window starts blank in the palette's first attribute, and off the stack.
  Window(int top, int left, int bottom, int right, const Palette& palette);
  ~Window() override;

  // These deal in palette indexes. One beyond the palette selects vid_defaultatt.
  void setattr(uint8_t i) override;
  int getattr() const override { return attrindex; }

  // Called as the window comes to the top, and as another is pushed over it.
  virtual void activate() { touch(0, 0, nrows - 1, ncols - 1); }
  virtual void deactivate() {}

  virtual const char* isA() const { return "Window"; }

  // Pushes the window, if there is room.
  void newtop();

  // Moves or pushes the window to the top and, if `show`, refreshes it. Returns 0, or -1 if it
  // cannot join the stack.
  int maketop(bool show);

  bool istop() const;

  // Takes the window off the stack. Nothing is redrawn.
  void unlink();

  // The screen image that lay beneath the window when it was made.
  vidbuf under;

 private:
  Palette palette;
  uint8_t attrindex = 0;
};

// The topmost window at a screen position, which is converted to that window's coordinates; null if
// there is none.
Window* findwin(int& row, int& col);

}  // namespace quillbox
