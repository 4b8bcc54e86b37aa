#!/usr/bin/env python3
"""Reference figures of the radiator sheet for two radiators of the test series "Orbelle-Essai".

Worked out from the sizing rules alone (logarithmic mean temperature difference, emission of an
element at the catalogue's reference difference raised to the model's exponent, return temperature
from the arithmetic mean, flow 0.8598 x need / (To - T')), not from the program. The catalogue
figures are the fixture's (tests/radiators/BancRadiateurs.h). Run it to rewrite
feuille_radiateurs.txt beside it: one "name = value" line each.
"""
import math
import pathlib
from decimal import Decimal, ROUND_HALF_UP

# The series: element length, fixed length, reference difference; then each model's
# height, depth, emission of one element at the reference (W), exponent, minimum, maximum.
LELEM, LFIX, DTNOM = 0.08, 0.04, 50.0
MODELES = {
    "600": dict(H=0.6, e=0.095, Pnom=120.0, n=1.32, mini=3, maxi=30),
    "900": dict(H=0.9, e=0.095, Pnom=160.0, n=1.35, mini=3, maxi=30),
}


def arrondi(x, decimales):
    """The sheet's masks round halves away from zero."""
    q = Decimal(1).scaleb(-decimales)
    return Decimal(repr(x)).quantize(q, rounding=ROUND_HALF_UP)


def texte(x, decimales=0):
    return f"{arrondi(x, decimales):.{decimales}f}"


def sortie(besoin, ta, to, nombre, m):
    """Return temperature at which `nombre` elements emit the need, and the flow."""
    preq = besoin / nombre
    dtlm = DTNOM / (m["Pnom"] / preq) ** (1 / m["n"])
    t = 2 * (ta + dtlm) - to
    if t < ta:
        t = ta + 0.1
    return t, 0.8598 * besoin / (to - t)


def dimensionnement(besoin, ta, to, chute, modele):
    """Sizing of a freshly chosen model: the element count, then the sheet's cells."""
    m = MODELES[modele]
    t = to - chute
    if t < ta:
        t = ta + 0.1
    dtlm = (to - t) / math.log((to - ta) / (t - ta))
    pel = m["Pnom"] * (dtlm / DTNOM) ** m["n"]
    n = round(besoin / pel)  # halves to the even neighbour, one element a step
    n = max(n, m["mini"])
    assert n <= m["maxi"]
    ts, q = sortie(besoin, ta, to, n, m)
    return {
        "pel": f"{pel:.6f}",
        "modele": f"{n} - {modele}",
        "T": texte(ts),
        "Tbrut": f"{ts:.6f}",
        "debit": texte(q),
        "debitbrut": f"{q:.6f}",
        "champ53": texte(q),
        "champ54": texte(ts, 3),
        "aide": f"Radiateur :  L = {texte(LFIX + LELEM * n, 3)} m ; H = {texte(m['H'], 3)} m ; "
                f"e = {texte(m['e'], 3)} m.",
    }


def recalcul(besoin, ta, to, nombre, modele):
    """Recalculation of a column whose count is already chosen, held within the model's range."""
    m = MODELES[modele]
    n = min(max(nombre, m["mini"]), m["maxi"])
    ts, q = sortie(besoin, ta, to, n, m)
    assert ts < to
    return {
        "modele": f"{n} - {modele}",
        "T": texte(ts),
        "Tbrut": f"{ts:.6f}",
        "debit": texte(q),
        "debitbrut": f"{q:.6f}",
        "champ53": texte(q),
        "champ54": texte(ts),
    }


CAS = {
    # A 1 800 W room at 20 °C, supply 70 °C, the settings' drop 15 K, model "900" chosen.
    "dimensionnement": dimensionnement(1800.0, 20.0, 70.0, 15.0, "900"),
    # A 1 000 W room at 18 °C, supply 65 °C, "14 - 600" already on the sheet.
    "recalcul": recalcul(1000.0, 18.0, 65.0, 14, "600"),
    # A 2 500 W room with "40 - 600": the count held at the model's maximum.
    "recalcul_maxi": recalcul(2500.0, 18.0, 65.0, 40, "600"),
}

if __name__ == "__main__":
    lignes = [f"{cas}.{cle} = {valeur}" for cas, valeurs in CAS.items() for cle, valeur in valeurs.items()]
    sortie_fichier = pathlib.Path(__file__).with_suffix(".txt")
    sortie_fichier.write_text("\n".join(lignes) + "\n", encoding="utf-8")
    print("\n".join(lignes))
