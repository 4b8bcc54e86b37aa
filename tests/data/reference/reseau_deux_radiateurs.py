#!/usr/bin/env python3
"""Reference figures for the small network of ReseauReference_test.cpp, worked out by hand from
the hydraulic rules of the calculation, without the program.

The network: two radiators on a tee, "G-T-7" / "  | B" / "  O", every pipe 2 m of black steel
(medium inner aspect), the radiators' real flows 100 and 150 kg/h, water at the supply
temperature 60 degC. The pipe sizes are inputs (15x21 on the branches, 20x27 from the tee to the
origin), as are the singular-loss coefficients.

Rules used:
- fluid table: data line n (line 1 = 0 degC) with n = round(T + 1); chars 1-4 / 1000 = kinematic
  viscosity (mm2/s), chars 5-10 / 100 = density (kg/m3);
- roughness of black steel, medium aspect: 0.0675 mm;
- V = 0.3537 x (Q / (rho / 1000)) / D^2, rounded to two decimals (m/s);
- Pd = rho V^2 / 20 (daPa);
- Re = V D 1000 / nu; laminar below 2001: J = 3262 nu V / D^2; otherwise Colebrook-White by two
  fixed-point steps and an Aitken extrapolation, J = lambda (rho V^2 / 2) / (D / 1000) / 10 (daPa/m);
- section loss = J x L + zeta x Pd, each term from its rounded text;
- heat carried: 1.163 x Q x dT (W);
- a network balancing valve on a section (G's branch pipe) adds nothing to its circuit's total;
  it throttles the difference between the largest circuit total and its own circuit's total,
  both with one decimal, with Kv = 0.1 Q / sqrt(difference) (Q the section's return flow);
- circuit balancing: every row counts its section loss plus what the valves add, the available
  pressure is 1.1 x the largest circuit total, the radiator's balancing absorbs the rest, with
  Kv = 0.1 Q / sqrt(balancing pressure).
Run it to rewrite reseau_deux_radiateurs.txt beside it.
"""
import math
import os

ICI = os.path.dirname(os.path.abspath(__file__))
SUITE = os.path.join(ICI, "..", "..", "..", "data", "suite")


def fluide(t):
    with open(os.path.join(SUITE, "Fluides", "Eau.txt"), encoding="cp1252") as f:
        lignes = [l.strip().strip('"') for l in f.read().splitlines()][2:]
    n = round(t + 1)
    ligne = lignes[n - 1]
    return int(ligne[0:4]) / 1000.0, int(ligne[4:10]) / 100.0


def diametre(designation):
    with open(os.path.join(SUITE, "Tubes", "Acier noir.txt"), encoding="cp1252") as f:
        for l in f.read().splitlines():
            champs = l.strip().strip('"').split("\t")
            if champs[0] == designation:
                return float(champs[4])
    raise KeyError(designation)


def log10(z):
    return math.log(z) / 2.3025851


def pertes(q, d, t=60.0, k=0.0675):
    nu, rho = fluide(t)
    v = round(100 * 0.3537 * (q / (rho / 1000.0)) / d ** 2) / 100
    pd = rho * v * v / 20
    re = v * d * 1000 / nu
    if re < 2001:
        j = 3262 * nu * v / d ** 2
    else:
        x0 = -2 * log10(12 / re + (k / d) / 3.7)
        x1 = -2 * log10(2.51 * x0 / re + (k / d) / 3.7)
        x2 = -2 * log10(2.51 * x1 / re + (k / d) / 3.7)
        x = x0 - (x0 - x1) ** 2 / (x0 + x2 - 2 * x1)
        lam = x ** -2
        j = lam * (rho * v * v / 2) / (d / 1000) / 10
    return v, j, pd


def f2(x):
    return "%.2f" % x


def f1(x):
    return "%.1f" % x


def perte_organe(q, kv):
    # Loss through a fitting of flow coefficient kv (m3/h at 1 bar), the flow in kg/h read as l/h:
    # dp = (Q / 1000 / Kv)^2 bar = 10 000 x (Q / 1000 / Kv)^2 daPa.
    return 10000 * (q / 1000.0 / kv) ** 2


# The fixture's catalogues: radiator Kv 2.5, outlet fitting Kv 1.5, valve fully open Kv 0.9.
KV_RADIATEUR, KV_RACCORD, KV_ROBINET = 2.5, 1.5, 0.9

# Each circuit from its radiator to the origin: (cell, designation, length, supply zeta, return
# zeta), the flow of the row (the radiator's on its branch, the sum from the tee down).
CIRCUITS = {
    "G": (100, [("C95:L91", "15x21", 2.0, 0.0, 2.0, 100),  # radiator, its coefficient on the return
                ("C96:L91", "15x21", 2.0, 0.0, 0.0, 100),  # pipe
                ("C97:L91", "15x21", 2.0, 0.0, 0.0, 100),  # tee, branch run
                ("C97:L91", "20x27", 2.0, 3.5, 3.5, 250),  # tee, run towards the origin
                ("C97:L92", "20x27", 2.0, 0.0, 0.0, 250)]),  # pipe
    "B": (150, [("C99:L92", "15x21", 2.0, 0.0, 2.0, 150),  # radiator
                ("C99:L91", "15x21", 2.0, 0.9, 0.9, 150),  # elbow
                ("C98:L91", "15x21", 2.0, 0.0, 0.0, 150),  # pipe
                ("C97:L91", "15x21", 2.0, 0.0, 0.0, 150),
                ("C97:L91", "20x27", 2.0, 3.5, 3.5, 250),
                ("C97:L92", "20x27", 2.0, 0.0, 0.0, 250)]),
}


# The network balancing valves: circuit -> the section (by its index in CIRCUITS) whose pipe carries
# one.
VANNES = {"G": 1}


def main():
    sortie = []
    besoins = {}
    lignes_vannes = {}
    for rad, (debit, sections) in CIRCUITS.items():
        somme = 0.0
        for i, (cell, des, l, zs, zr, q) in enumerate(sections):
            v, j, pd = pertes(q, diametre(des))
            jl = float(f2(j)) * l
            aller = jl + (float(f1(float(f1(pd)) * zs)) if float(f1(pd)) * zs > 0 else 0.0)
            retour = jl + (float(f1(float(f1(pd)) * zr)) if float(f1(pd)) * zr > 0 else 0.0)
            ligne = float(f1(aller)) + float(f1(retour))
            somme += float(f1(ligne))
            if VANNES.get(rad) == i:
                lignes_vannes[rad] = (len(sortie), q)
            sortie.append("%s.%d %s q=%d V=%s J=%s Jbrut=%.6f JxL=%s Pd=%s Pdbrut=%.6f aller=%s retour=%s AR=%s"
                          % (rad, i, cell, q, f2(v), f2(j), j, f2(jl), f1(pd), pd, f1(aller), f1(retour), f1(ligne)))
        robinet = perte_organe(debit, KV_ROBINET)
        raccord = perte_organe(debit, KV_RACCORD) + perte_organe(debit, KV_RADIATEUR)
        besoins[rad] = (debit, somme, float(f1(robinet)) + float(f1(raccord)) + somme)
        sortie.append("%s circuit=%d robinet=%s raccord_radiateur=%s besoin=%s"
                      % (rad, round(somme), f1(robinet), f1(raccord), f1(besoins[rad][2])))
    index = max(b[2] for b in besoins.values())
    disponible = 1.1 * index
    sortie.append("index=%s disponible=%.2f" % (f1(index), disponible))
    # The network balancing valves, against the largest circuit total as the sheet writes it.
    ajouts = {}
    for rad, (ligne, q) in lignes_vannes.items():
        reste = float(f1(index)) - float(f1(besoins[rad][2]))
        if reste > 0:
            kv = 0.1 * q / math.sqrt(reste)
            texte_kv, brut = f1(kv), "%.6f" % kv
        else:
            texte_kv, brut = "KVS", "KVS"
        ajouts[rad] = float(f1(reste))
        sortie[ligne] += " reglage=%s kv_reglage=%s kv_reglagebrut=%s" % (f1(reste), texte_kv, brut)
    for rad, (debit, somme, besoin) in besoins.items():
        equilibrage = disponible - float(f1(besoin + ajouts.get(rad, 0.0)))
        kv = debit / 1000.0 / math.sqrt(equilibrage / 10000)
        sortie.append("%s equilibrage=%s kv=%s kvbrut=%.6f" % (rad, f1(equilibrage), f1(kv), kv))
    # Heat lost by the first supply section from its two temperatures.
    sortie.append("chaleur=%d" % round(1.163 * 100 * (59.332 - 59.114)))
    texte = "\n".join(sortie) + "\n"
    with open(os.path.join(ICI, "reseau_deux_radiateurs.txt"), "w") as f:
        f.write(texte)
    print(texte, end="")


if __name__ == "__main__":
    main()
