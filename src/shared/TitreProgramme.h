#pragma once
// The title of Hydravex's messages that have none of their own (the main window's program title).
#include <string_view>

inline constexpr std::string_view TitreHydravex = "Hydravex";
