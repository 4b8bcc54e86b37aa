#!/usr/bin/env python3
"""Writes Mezzalor's shipped data in data/suite/Convertisseur/Data: one unit file per quantity and
the three memento pages, in the formats Mezzalor reads (Windows-1252, CR LF).

Run by hand when the data change; the written files are committed (nothing runs this at build time).

Unit files: one record per line, "name§flag§factor§symbol§", the factor being how many of this unit
make one reference unit of the quantity (exact definitions below, written to the digits of a double),
the flag "1" for a unit outside the SI. The sheet prefixes each name with yotta … yocto, so only
units whose value scales with the prefix are listed (no squared or cubed units). A factor of 0 marks
the degree Celsius, an offset from the kelvin (its factor 273.15). No comma outside quotes.

Pages: rich text in the subset Mezzalor's reader knows (\\par, \\tab, \\b, \\i, \\ul, \\fs, \\cf and
its colour table, \\'hh), one paragraph a line of the sources below.
"""
import decimal
import pathlib

DATA = pathlib.Path(__file__).resolve().parent.parent / "data" / "suite" / "Convertisseur" / "Data"


def facteur(valeur):
    """The factor as a plain decimal number with ".", with the digits that give back the same
    double (up to 17 significant digits), so that a unit converted to the reference and back shows
    the published value on the sheet's 15 digits."""
    d = decimal.Decimal(repr(valeur))
    texte = format(d, "f")
    if "." in texte:
        texte = texte.rstrip("0").rstrip(".")
    return texte


# Reference unit first; (name, outside the SI, value of one unit in the reference unit, symbol).
# The factor written is 1 / value: how many of the unit make one reference unit.
QUANTITÉS = {
    "Longueur": [
        ("mètre", False, 1, "m"),
        ("pouce", True, 0.0254, "in"),
        ("pied", True, 0.3048, "ft"),
        ("yard", True, 0.9144, "yd"),
        ("mille", True, 1609.344, "mi"),
        ("mille marin", True, 1852, "NM"),
        ("angström", True, 1e-10, "Å"),
    ],
    "Masse": [
        ("gramme", False, 1, "g"),
        ("tonne", True, 1e6, "t"),
        ("livre", True, 453.59237, "lb"),
        ("once", True, 28.349523125, "oz"),
        ("carat", True, 0.2, "ct"),
        ("grain", True, 0.06479891, "gr"),
    ],
    "Pression": [
        ("pascal", False, 1, "Pa"),
        ("bar", True, 1e5, "bar"),
        ("atmosphère", True, 101325, "atm"),
        ("mètre de colonne d'eau", True, 9806.65, "mCE"),
        ("mètre de mercure", True, 133322.387415, "mHg"),
        ("psi", True, 6894.757293168361, "psi"),
    ],
    "Energie": [
        ("joule", False, 1, "J"),
        ("wattheure", True, 3600, "Wh"),
        ("calorie", True, 4.1868, "cal"),
        ("thermie", True, 4.1868e6, "th"),
        ("BTU", True, 1055.05585262, "BTU"),
        ("électronvolt", True, 1.602176634e-19, "eV"),
    ],
    "Puissance": [
        ("watt", False, 1, "W"),
        ("calorie par heure", True, 4.1868 / 3600, "cal/h"),
        ("thermie par heure", True, 4.1868e6 / 3600, "th/h"),
        ("BTU par heure", True, 1055.05585262 / 3600, "BTU/h"),
        ("cheval-vapeur", True, 735.49875, "ch"),
    ],
    "Volume": [
        ("litre", True, 1, "l"),
        ("gallon US", True, 3.785411784, "gal US"),
        ("gallon impérial", True, 4.54609, "gal UK"),
        ("baril de pétrole", True, 158.987294928, "bbl"),
    ],
    "Débit": [
        ("litre par seconde", True, 1, "l/s"),
        ("litre par minute", True, 1 / 60, "l/min"),
        ("litre par heure", True, 1 / 3600, "l/h"),
        ("gallon US par minute", True, 3.785411784 / 60, "gpm"),
    ],
    "Vitesse": [
        ("mètre par seconde", False, 1, "m/s"),
        ("mètre par heure", False, 1 / 3600, "m/h"),
        ("nœud", True, 1852 / 3600, "kn"),
        ("mille par heure", True, 1609.344 / 3600, "mph"),
    ],
}


def écrit(chemin, texte):
    chemin.write_bytes(texte.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp1252"))


def fichiers_unités():
    for quantité, unités in QUANTITÉS.items():
        lignes = [f"{nom}§{'1' if horsSI else '0'}§{facteur(1 / valeur)}§{symbole}§"
                  for nom, horsSI, valeur, symbole in unités]
        if quantité == "Température":
            continue
        écrit(DATA / f"{quantité}.txt", "\n".join(lignes) + "\n")
    écrit(DATA / "Température.txt", "degré Celsius§0§0§°C§\nkelvin§0§273.15§K§\n")


# ---- Pages ------------------------------------------------------------------------------------
# A source line: "# " a title, "## " a heading, "* " a bold term, its text after a TAB, "  " an
# indented line in italics, "" an empty line, anything else a plain line.

COULEURS = [(0, 51, 153), (153, 0, 0)]  # titles dark blue, headings dark red


def rtf_texte(texte):
    sortie = []
    for c in texte:
        if c in "\\{}":
            sortie.append("\\" + c)
        elif c == "\t":
            sortie.append("\\tab ")
        elif ord(c) < 128:
            sortie.append(c)
        else:
            try:
                sortie.append("\\'%02x" % c.encode("cp1252")[0])
            except UnicodeEncodeError:  # a Greek letter: Unicode, "?" for readers without it
                code = ord(c)
                sortie.append("\\u%d?" % (code - 65536 if code >= 32768 else code))
    return "".join(sortie)


def page(lignes):
    rtf = ["{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n{\\colortbl ;"]
    rtf += ["\\red%d\\green%d\\blue%d;" % c for c in COULEURS]
    rtf.append("}\r\n\\fs20 ")
    for ligne in lignes:
        if ligne.startswith("# "):
            rtf.append("{\\fs32\\b\\cf1 " + rtf_texte(ligne[2:]) + "}")
        elif ligne.startswith("## "):
            rtf.append("{\\fs24\\b\\cf2 " + rtf_texte(ligne[3:]) + "}")
        elif ligne.startswith("* "):
            terme, _, définition = ligne[2:].partition("\t")
            rtf.append("{\\b " + rtf_texte(terme) + "}")
            if définition:
                rtf.append("\\tab " + rtf_texte(définition))
        elif ligne.startswith("  "):
            rtf.append("{\\i " + rtf_texte(ligne.strip()) + "}")
        else:
            rtf.append(rtf_texte(ligne))
        rtf.append("\\par\r\n")
    rtf.append("}\r\n")
    return "".join(rtf)


def source(nom):
    return (pathlib.Path(__file__).resolve().parent / "memento" / nom).read_text(encoding="utf-8").splitlines()


def pages():
    for nom in ("SI", "Sigles-1", "Vocabulaire de la construction"):
        écrit(DATA / f"{nom}.rtf", page(source(nom + ".txt")))


if __name__ == "__main__":
    DATA.mkdir(parents=True, exist_ok=True)
    fichiers_unités()
    pages()
