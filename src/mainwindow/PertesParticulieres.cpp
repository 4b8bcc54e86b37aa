/*
 * Converts the singular-loss list between its text form and the editor's boxes, and computes a Kv
 * from a reference point. Splitting takes the flag off the end first, then cuts the rest from the
 * left; joining passes each box through ValeurBoîteDzéta, so empty ones become "0".
 */
#include "mainwindow/PertesParticulieres.h"

#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

std::string ListeÀÉditer(std::string_view textePanneau)
{
    const bool blanc = std::all_of(textePanneau.begin(), textePanneau.end(), [](char c) { return c == ' '; });
    return blanc ? std::string(ListeDzétaVierge) : std::string(textePanneau);
}

ListeDzéta DécoupeListeDzéta(std::string_view liste)
{
    std::string s(liste);
    // Guarantees at least one ";", which back() and rfind() below rely on, even for an empty list.
    if (std::count(s.begin(), s.end(), ';') < 3) s += ";0";

    ListeDzéta boîtes;
    boîtes.vanneÉquilibrage = s.back() == '1';
    s.erase(s.rfind(';'));

    // Each call consumes the front of s, so call order matters: "2;1;3.5" gives "2", "1", and
    // leaves "3.5" for Kv.
    const auto prochain = [&s]() {
        const std::size_t p = s.find(';');
        std::string partie = s.substr(0, p);
        s.erase(0, p == std::string::npos ? s.size() : p + 1);
        return partie;
    };
    boîtes.coudesGrandRayon = prochain();
    boîtes.coudesPetitRayon = prochain();
    boîtes.kv = s;
    return boîtes;
}

std::string ValeurBoîteDzéta(std::string_view boîte)
{
    return LitNombre(boîte) == 0 ? std::string("0") : std::string(boîte);
}

std::string JoinsListeDzéta(const ListeDzéta& boîtes)
{
    return ValeurBoîteDzéta(boîtes.coudesGrandRayon) + ";" + ValeurBoîteDzéta(boîtes.coudesPetitRayon) + ";" +
           ValeurBoîteDzéta(boîtes.kv) + (boîtes.vanneÉquilibrage ? ";1" : ";0");
}

std::string InfoBulleDzéta(std::string_view infoBulle, std::string_view liste)
{
    return std::string(infoBulle) + " (" + std::string(liste) + ")";
}

std::string CalculKV(std::string_view débit, std::string_view perteCharge)
{
    const double perte = LitNombre(perteCharge);
    // Written as a negation so that NaN is refused too.
    if (!(perte > 0)) return {};
    // With 300 and 72: 30 / 8.485, about 3.536.
    const double kv = 0.1 * LitNombre(débit) / std::sqrt(perte);
    if (!std::isfinite(kv)) return {};
    return Format(kv, "0.000");
}
