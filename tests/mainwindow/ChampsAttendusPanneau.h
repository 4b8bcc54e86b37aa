#pragma once
// The fields of the cell data panel that each piece uses, written out as the panel's design lists
// them, for the tests of the panel's logic and of its window.
#include "mainwindow/PanneauCellule.h"

#include <set>
#include <string>
#include <vector>

struct ChampsAttendusPièce {
    Pièce pièce;
    bool utilisée;       // false: the origin and an empty cell use no field at all
    bool radiateur;      // heat loss, valve and outlet fitting
    std::string tubes;   // the tubes whose length, singular losses and size are offered
    std::string remises; // the size lists of the other tubes set back to their first entry
};

inline const std::vector<ChampsAttendusPièce>& ChampsAttendus()
{
    static const std::vector<ChampsAttendusPièce> table = {
        {Pièce::TubesHorizontaux, true, false, "1", ""},
        {Pièce::TubesVerticaux, true, false, "1", ""},
        {Pièce::CoudesVersHautDroit, true, false, "1", ""},
        {Pièce::CoudesVersHautGauche, true, false, "1", ""},
        {Pièce::CoudesVersBasDroit, true, false, "1", ""},
        {Pièce::CoudesVersBasGauche, true, false, "1", ""},
        {Pièce::DeuxTubesVerticauxPiquagesDroit, true, false, "134", "2"},
        {Pièce::DeuxTubesVerticauxPiquagesGauche, true, false, "123", "4"},
        {Pièce::DeuxTubesVerticauxCroix, true, false, "1234", ""},
        {Pièce::DeuxTubesHorizontauxPiquagesHaut, true, false, "124", "3"},
        {Pièce::DeuxTubesHorizontauxPiquagesBas, true, false, "234", "1"},
        {Pièce::RadiateurGauche, true, true, "2", "134"},
        {Pièce::RadiateurDroit, true, true, "4", "123"},
        {Pièce::RadiateurHaut, true, true, "3", "124"},
        {Pièce::RadiateurBas, true, true, "1", "234"},
        {Pièce::DeuxTubesVerticauxOrigine, false, false, "", ""},
        {Pièce::Aucune, false, false, "", ""},
    };
    return table;
}

inline std::set<int> Text1Attendus(const ChampsAttendusPièce& a)
{
    if (!a.utilisée) {
        return {};
    }
    std::set<int> t = {0, 1, 4, 5};  // room name and temperature, insulation
    if (a.radiateur) {
        t.insert(2);
    }
    for (const char k : a.tubes) {
        t.insert(5 + (k - '0'));  // length
        t.insert(9 + (k - '0'));  // extra singular losses
    }
    return t;
}

inline std::set<int> Combo1Attendus(const ChampsAttendusPièce& a)
{
    if (!a.utilisée) {
        return {};
    }
    std::set<int> c = {0, 1, 2};  // series, location, inner aspect
    for (const char k : a.tubes) {
        c.insert(2 + (k - '0'));
    }
    return c;
}
