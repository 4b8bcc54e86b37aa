#pragma once
// File and folder names are matched as the users' Windows desktop matched them: without regard to
// case, and here also without regard to Unicode normalisation ("é" typed as one character or as
// "e" + U+0301 is the same name). Listings are shown sorted without regard to case.
#include <string>
#include <string_view>

// The comparison key of a name: letters in lower case (ASCII, Latin-1, Latin Extended-A) and
// decomposed into base letter + accents, accents in canonical order. Two names are the same name
// when their keys are equal. Bytes that are not valid UTF-8 are kept as they are.
std::string CléNom(std::string_view nom);

bool MêmeNom(std::string_view a, std::string_view b);

// The order of a listing: by name without regard to case; letters with accents sort with their
// base letter ("Éléments" among the "E"), the accent only deciding between otherwise equal names,
// then the exact bytes, so the order is total and the same on every run.
bool AvantDansListe(std::string_view a, std::string_view b);

// The sort key behind AvantDansListe, to compute once per name when sorting many:
// AvantDansListe(a, b) == (CléTriListe(a) < CléTriListe(b)).
std::string CléTriListe(std::string_view nom);

// The key of an alphabetical order that ignores case and accents, as a list of words is sorted in
// French: each letter lowered to its base letter ("É" → "e"), the ligatures "œ" and "æ" spelt out
// "oe" and "ae", the accents dropped; other characters as they are. Texts with equal keys are
// equal in that order ("abc" and "ABC", "ecole" and "École").
std::string CléAlphabétique(std::string_view texte);
