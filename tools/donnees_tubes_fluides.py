#!/usr/bin/env python3
"""Writes the shipped pipe series (data/suite/Tubes/*.txt) and the water table
(data/suite/Fluides/Eau.txt) in the suite's file formats: Windows-1252, CR LF.

Run by hand when the data change; the written files are committed (nothing runs this at build time).

Pipe series: real dimensions (outer diameter and wall thickness); inner diameter, water content,
weight and outer surface follow from them. Water: density from Kell's equation (1975), dynamic
viscosity from the IAPWS 2008 formulation for ordinary water (its dilute-gas and residual terms;
the critical enhancement is 1 for the liquid at 0.1 MPa) evaluated at the density as the table
writes it, kinematic viscosity = dynamic viscosity / that density.
"""
import math
import pathlib

SUITE = pathlib.Path(__file__).resolve().parent.parent / "data" / "suite"

# Densities of the pipe materials, kg/m³; galvanised steel carries its zinc coat on top.
ACIER, CUIVRE, MULTICOUCHE, PER = 7850.0, 8930.0, 1250.0, 940.0


def nombre(valeur, décimales):
    """A number with "." and no trailing zeros, as the pipe-series editor writes it."""
    texte = f"{round(valeur, décimales):.{décimales}f}"
    return texte.rstrip("0").rstrip(".") if "." in texte else texte


def ligne_taille(désignation, pouce, extérieur, paroi, densité, surcharge=1.0):
    intérieur = extérieur - 2 * paroi
    contenance = math.pi * intérieur ** 2 / 4 / 1000          # l/m
    poids = math.pi * (extérieur - paroi) * paroi * densité * 1e-6 * surcharge  # kg/m
    surface = math.pi * extérieur / 1000                      # m²/m
    champs = [désignation, pouce, nombre(extérieur, 1), nombre(paroi, 2), nombre(intérieur, 2),
              nombre(contenance, 3), nombre(poids, 3), nombre(surface, 4)]
    return "".join(champ + "\t" for champ in champs)


def écrit(chemin, lignes):
    chemin.parent.mkdir(parents=True, exist_ok=True)
    chemin.write_bytes("".join(ligne + "\r\n" for ligne in lignes).encode("cp1252"))


def série(nom, rugosités, conductivité, tailles):
    lignes = [f'"{nombre(r, 4)}"' for r in rugosités] + [f'"{nombre(conductivité, 2)}"']
    lignes += [f'"{ligne_taille(*taille)}"' for taille in tailles]
    assert not any('"' in l[1:-1] for l in lignes)
    écrit(SUITE / "Tubes" / f"{nom}.txt", lignes)


# Medium-series steel tube (French designations "inner x outer"), outer diameter and wall, mm.
ACIER_TAILLES = [("12x17", "3/8", 17.2, 2.35), ("15x21", "1/2", 21.3, 2.65), ("20x27", "3/4", 26.9, 2.65),
                 ("26x34", "1", 33.7, 3.25), ("33x42", "1 1/4", 42.4, 3.25), ("40x49", "1 1/2", 48.3, 3.25),
                 ("50x60", "2", 60.3, 3.65), ("66x76", "2 1/2", 76.1, 3.65), ("80x90", "3", 88.9, 4.05),
                 ("102x114", "4", 114.3, 4.5), ("125x140", "5", 139.7, 4.85), ("150x168", "6", 168.3, 5.4),
                 ("200x219", "8", 219.1, 6.3)]
CUIVRE_TAILLES = [(10, 1), (12, 1), (14, 1), (16, 1), (18, 1), (22, 1), (28, 1), (32, 1), (35, 1.5), (42, 1.5),
                  (54, 2)]
MULTICOUCHE_TAILLES = [(14, 2), (16, 2), (18, 2), (20, 2), (26, 3), (32, 3), (40, 3.5), (50, 4), (63, 4.5)]
PER_TAILLES = [(12, 1.1), (16, 1.5), (20, 1.9), (25, 2.3), (32, 2.9), (40, 3.7), (50, 4.6), (63, 5.8)]


def métrique(tailles, densité):
    return [(f"{nombre(d, 1)}x{nombre(e, 2)}", "-", d, e, densité) for d, e in tailles]


def kell(t):
    """Density of water at 101.325 kPa, kg/m³ (Kell 1975, 0 to 150 °C)."""
    return ((999.83952 + 16.945176 * t - 7.9870401e-3 * t ** 2 - 46.170461e-6 * t ** 3
             + 105.56302e-9 * t ** 4 - 280.54253e-12 * t ** 5) / (1 + 16.879850e-3 * t))


# IAPWS 2008, viscosity of ordinary water: reference constants and coefficients.
T_ÉTOILE, ρ_ÉTOILE, μ_ÉTOILE = 647.096, 322.0, 1.00e-6  # K, kg/m³, Pa.s
H0 = (1.67752, 2.20462, 0.6366564, -0.241605)
# H1[i][j]: i the power of (1/T̄ − 1), j the power of (ρ̄ − 1).
H1 = (
    (5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0.0, 0.0),
    (8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0.0, 0.0, 0.0),
    (-1.08374, 1.88797, -7.72479e-1, 0.0, 0.0, 0.0, 0.0),
    (-2.89555e-1, 1.26613, -4.89837e-1, 0.0, 6.98452e-2, 0.0, -4.35673e-3),
    (0.0, 0.0, -2.57040e-1, 0.0, 0.0, 8.72102e-3, 0.0),
    (0.0, 1.20573e-1, 0.0, 0.0, 0.0, 0.0, -5.93264e-4),
)


def viscosité_dynamique(t, ρ):
    """Dynamic viscosity of water at t °C and density ρ kg/m³, mPa.s (IAPWS 2008, μ̄2 = 1)."""
    tr = (t + 273.15) / T_ÉTOILE
    ρr = ρ / ρ_ÉTOILE
    μ0 = 100 * math.sqrt(tr) / sum(h / tr ** i for i, h in enumerate(H0))
    somme = sum((1 / tr - 1) ** i * sum(h * (ρr - 1) ** j for j, h in enumerate(ligne))
                for i, ligne in enumerate(H1))
    μ1 = math.exp(ρr * somme)
    return μ0 * μ1 * μ_ÉTOILE * 1000


def eau():
    lignes = ['"Eau"', '"Viscosité cinématique (mm²/s x 1000) ; masse volumique (kg/m³ x 100) ; de 0 à 109 °C"']
    for t in range(110):
        ρ = round(kell(t) * 100) / 100  # as written
        ν = viscosité_dynamique(t, ρ) / ρ * 1000  # mm²/s
        lignes.append(f"{round(ν * 1000):04d}{round(ρ * 100):06d}")
    écrit(SUITE / "Fluides" / "Eau.txt", lignes)


def main():
    série("Acier galvanisé", (0.15, 0.175, 0.2), 50,
          [(d, p, o, e, ACIER, 1.04) for d, p, o, e in ACIER_TAILLES])
    série("Acier noir", (0.045, 0.0675, 0.09), 50, [(d, p, o, e, ACIER) for d, p, o, e in ACIER_TAILLES])
    série("Cuivre", (0.001, 0.0015, 0.002), 380, métrique(CUIVRE_TAILLES, CUIVRE))
    série("Multicouche", (0.001, 0.0015, 0.002), 0.43, métrique(MULTICOUCHE_TAILLES, MULTICOUCHE))
    série("PER", (0.001, 0.0015, 0.002), 0.35, métrique(PER_TAILLES, PER))
    eau()


if __name__ == "__main__":
    main()
