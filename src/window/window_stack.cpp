#include "window/window_stack.h"

#include <algorithm>

namespace quillbox {
namespace {

std::array<Window*, Window::MaxWindows> wins;  // from the top down
int nwins = 0;

int find(const Window* w) {
  int i = nwins - 1;
  while (i >= 0 && wins[i] != w) --i;
  return i;
}

void delwin(int i) {
  std::copy(wins.begin() + i + 1, wins.begin() + nwins, wins.begin() + i);
  --nwins;
}

}  // namespace

Window::Window(int top, int left, int bottom, int right, const Palette& palette)
    : basewin(top, left, bottom, right), palette(palette) {
  under.open(top, left, bottom, right);
  under.cpscreen();
  Window::setattr(0);
  clear();
}

Window::~Window() {
  while (find(this) >= 0) unlink();  // newtop may have pushed it more than once
}

void Window::setattr(uint8_t i) {
  attrindex = i;
  attr = i < palette.size() ? palette[i] : vid_defaultatt;
}

void Window::newtop() {
  if (status != 0 || nwins == MaxWindows) return;
  if (nwins > 0) wins[0]->deactivate();
  if (nwins == MaxWindows) return;  // an override has pushed another window
  std::copy_backward(wins.begin(), wins.begin() + nwins, wins.begin() + nwins + 1);
  wins[0] = this;
  ++nwins;
  activate();
}

int Window::maketop(bool show) {
  if (status != 0) return -1;
  if (!istop()) {
    if (const int i = find(this); i > 0) delwin(i);
    newtop();
    if (find(this) < 0) return -1;
  }
  if (show) refresh(true);
  return 0;
}

bool Window::istop() const { return nwins > 0 && wins[0] == this; }

void Window::unlink() {
  const int i = find(this);
  if (i < 0) return;
  delwin(i);
  if (i == 0 && nwins > 0) wins[0]->activate();
}

Window* findwin(int& row, int& col) {
  for (int i = 0; i < nwins; ++i) {
    if (wins[i]->inwindow(row, col)) return wins[i];
  }
  return nullptr;
}

}  // namespace quillbox
