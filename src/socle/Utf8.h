#pragma once
// Walking UTF-8 text one code point at a time. The program keeps every text in UTF-8; texts that
// come from outside (file names, typed text) may still hold bytes that are not valid UTF-8, so the
// decoder says so instead of guessing.
#include <cstddef>
#include <string>
#include <string_view>

// Reads the code point that starts at `position` into `pointDeCode` and moves `position` past it.
// Returns false for an ill-formed sequence (stray continuation byte, truncated or overlong
// sequence, surrogate, value above U+10FFFF): `position` then moves past the longest prefix that
// could have begun a valid sequence (at least one byte), so each fault counts once.
bool LitPointDeCode(std::string_view texte, std::size_t& position, char32_t& pointDeCode);

// Appends the UTF-8 form of `pointDeCode` (which must be a Unicode scalar value).
void AjouteUtf8(std::string& texte, char32_t pointDeCode);

// True when the whole text is well-formed UTF-8.
bool EstUtf8Valide(std::string_view texte);
