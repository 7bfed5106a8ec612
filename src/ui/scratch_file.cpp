#include "ui/scratch_file.h"

#include <unistd.h>

#include "support/file.h"

namespace quillbox {

ScratchFile::~ScratchFile() {
  if (!tname.empty()) ::unlink(tname.c_str());
}

bool ScratchFile::Create(std::string_view text) {
  std::string tempname = "EDXXXXXX";
  File file;
  if (!file.CreateUnique(tempname)) return false;
  tname = tempname;
  return file.WriteAt(0, text) && file.Close();
}

// By name, because many editors save by putting a new file in the old one's place.
std::optional<std::string> ScratchFile::ReadBack() const {
  const std::optional<std::string> bytes = ReadWholeFile(tname);
  if (!bytes) return std::nullopt;
  std::string text;
  for (size_t i = 0; i < bytes->size(); ++i) {
    if (bytes->compare(i, 2, "\r\n") != 0) text += (*bytes)[i];
  }
  return text;
}

}  // namespace quillbox
