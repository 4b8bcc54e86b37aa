#pragma once
// The Windows-1252 code page, in which every data file of the suite is written. Inside the program
// all text is UTF-8; this codec converts at the file boundary, with its own 256-entry table.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The character a Windows-1252 byte stands for. 0x80–0x9F hold "€", "‚", "ƒ", … "œ", "ž", "Ÿ";
// the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, U+0081 …, so that any byte survives a round trip.
char32_t CaractèreCp1252(unsigned char octet);

// The Windows-1252 byte of a character, or nothing when the code page has none.
std::optional<unsigned char> OctetCp1252(char32_t caractère);

// Windows-1252 bytes → UTF-8 text. Never fails.
std::string Utf8DepuisCp1252(std::string_view octets);

// UTF-8 text → Windows-1252 bytes. A letter followed by a combining accent ("e" + U+0301) is
// written as its precomposed letter when the code page has it. A character without a byte, and
// each ill-formed UTF-8 sequence, is written as "?", never dropped; `remplacements`, when given,
// receives how many "?" were written that way.
std::string Cp1252DepuisUtf8(std::string_view texte, std::size_t* remplacements = nullptr);
// The same, appended to `octets`.
void AjouteCp1252DepuisUtf8(std::string& octets, std::string_view texte, std::size_t* remplacements = nullptr);
