#pragma once
// Hydravex reads its whole command line as the path of a project to open: every argument after
// the program's own name, joined by single blanks, no quote removed.
#include <string>

std::string LigneCommandeEntière(int argc, const char* const* argv);
