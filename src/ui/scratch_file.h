#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbox {

// The file through which the external editor gets a text and returns it. It lies in the current
// directory until this object goes. A failure leaves its reason in errno.
class ScratchFile {
 public:
  ScratchFile() = default;
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();

  bool Create(std::string_view text);
  const std::string& Name() const { return tname; }

  // The whole file, with each CR LF as one newline.
  std::optional<std::string> ReadBack() const;

 private:
  std::string tname;
};

}  // namespace quillbox
