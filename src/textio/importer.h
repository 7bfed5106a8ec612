#pragma once

#include <string>

namespace quillbox {

// Builds the new catalog `outfile` from the text on standard input, with at least `minpages` pages
// set aside. Any failure ends the program before the roots are written, so that a partial import
// reads as an empty catalog and never as a complete one.
void ImportCatalog(const std::string& outfile, int minpages);

}  // namespace quillbox
