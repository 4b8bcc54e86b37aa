#!/usr/bin/env python3
"""Reference values of the pipe tests, computed apart from the program from the engineering rules
(velocity, Colebrook-White with an Aitken step, Poiseuille, the 0.1 m heat-loss march). The tests
hold the printed values; run this again to check them."""
import math


def vitesse(q, rho, d):
    v = 0.3537 * (q / (rho / 1000)) / d ** 2
    return round(100 * v) / 100  # Python rounds halves to even


def perte_lineaire(v, d, rho, nu, k):
    re = v * d * 1000 / nu
    if re < 2001:
        return 3262 * nu * v / d ** 2
    lg = lambda z: math.log(z) / 2.3025851
    x0 = -2 * lg(12 / re + (k / d) / 3.7)
    x1 = -2 * lg(2.51 * x0 / re + (k / d) / 3.7)
    x2 = -2 * lg(2.51 * x1 / re + (k / d) / 3.7)
    x = x0 - (x0 - x1) ** 2 / (x0 + x2 - 2 * x1)
    lam = x ** -2
    return 9.81 * lam * 1000 * (rho * v ** 2 / 2 / 9.81) / d / 10


def perte_chaleur(m, longueur, t_entree, ta, emplacement, e, li, di_tube, paroi, conductivite):
    x = {"01": 50, "02": 40}.get(emplacement, 0)
    if emplacement == "03":
        e, li = 0.01, 0.041
    if e * li > 0:
        di = di_tube + 2 * paroi
        do = di + 2 * (e * 1000)
        lam = li
    else:
        di, do, lam = di_tube, di_tube + 2 * paroi, conductivite
    r = math.log(do / di) / (2 * lam)
    dm = do / 1000
    s = 90 + 11.1 / (r * dm)
    tw, q = t_entree, 0.0
    for _ in range(int(round(longueur * 10))):
        theta = math.sqrt(s ** 2 + 22.2 * (tw - ta) / (r * dm)) - s
        if theta <= 0:
            tw = ta
            break
        ts, tsa, taa = ta + theta, ta + theta + 273.15, ta + 273.15
        hr = 1.64 * ((tsa / 100) ** 4 - (taa / 100) ** 4) / theta
        hc = (1.64 * theta) ** 0.25
        h = hc + hr + x
        dq = 0.1 * 3.1416 * (tw - ta) / (r + 1 / (h * dm))
        tw = tw - 0.86 * dq / m if tw > ta else tw + 0.86 * dq / m
        q += dq
    return tw, q


print("J 0.44 m/s in 20 mm, nu 1, rho 1000, k 0.045:", repr(perte_lineaire(0.44, 20, 1000, 1, 0.045)))
print("J 0.69 m/s in 16 mm:", repr(perte_lineaire(0.69, 16, 1000, 1, 0.045)))
print("J Re 3000 (3 m/s, 1 mm, k 0.0675):", repr(perte_lineaire(3, 1, 1000, 1, 0.0675)))
print("water 80 C, 500 kg/h, 20x27 black steel k 0.045:",
      vitesse(500, 971.80, 21.6), repr(perte_lineaire(vitesse(500, 971.80, 21.6), 21.6, 971.80, 0.365, 0.045)))
for cas in [(100, 1.0, 70, 20, "00", 0, 0), (100, 1.0, 70, 20, "01", 0, 0), (100, 1.0, 70, 20, "02", 0, 0),
            (100, 1.0, 70, 20, "03", 0.05, 0.03), (100, 2.0, 70, 20, "00", 0, 0), (100, 1.0, 70, 20, "00", 0.02, 0.04),
            (0.01, 1.0, 70, 20, "00", 0, 0)]:
    print(cas, [repr(v) for v in perte_chaleur(*cas, 16.0, 2.65, 50.0)])
print("J Re 2001 (2.001 m/s, 1 mm, k 0.0675):", repr(perte_lineaire(2.001, 1, 1000, 1, 0.0675)))
print("J Re 2000.9 (2.0009 m/s, 1 mm):", repr(perte_lineaire(2.0009, 1, 1000, 1, 0.0675)))
