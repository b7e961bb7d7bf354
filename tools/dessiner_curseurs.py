#!/usr/bin/env python3
"""Draws the console's 37 named mouse cursors as 32 x 32 PNG files.

Each cursor is made of plain shapes: most are the pointing arrow with a small
sign beside it (a mouse with a button pressed, a direction, a document, a
padlock ...), the brushes are a handle with a tip in their colour. The hot
spot goes into the file as the text "HotSpot" ("x,y"), where the console
reads it. The output is the same byte for byte from one run to the next.
"""
import argparse
import math
import os
import struct
import sys
import zlib

COTE = 32
TRANSPARENT = (0, 0, 0, 0)
NOIR = (0, 0, 0, 255)
BLANC = (255, 255, 255, 255)
GRIS = (128, 128, 128, 255)
ROUGE = (220, 30, 30, 255)
VERT = (30, 160, 60, 255)
BLEU = (30, 70, 200, 255)
JAUNE = (250, 210, 40, 255)
BRUN = (130, 80, 40, 255)


class Image:
    def __init__(self):
        self.pixels = [[TRANSPARENT] * COTE for _ in range(COTE)]

    def point(self, x, y, c):
        if 0 <= x < COTE and 0 <= y < COTE:
            self.pixels[y][x] = c

    def rectangle(self, x0, y0, x1, y1, c):
        """Filled, (x1, y1) excluded."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.point(x, y, c)

    def cadre(self, x0, y0, x1, y1, fond, bord=NOIR):
        self.rectangle(x0, y0, x1, y1, bord)
        self.rectangle(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fond)

    def polygone(self, points, c):
        """Filled by pixel centres, even-odd."""
        for y in range(COTE):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for xa, xb in zip(xs[::2], xs[1::2]):
                for x in range(COTE):
                    if xa <= x + 0.5 < xb:
                        self.point(x, y, c)

    def disque(self, cx, cy, r, c):
        for y in range(COTE):
            for x in range(COTE):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.point(x, y, c)

    def anneau(self, cx, cy, r, epaisseur, c):
        for y in range(COTE):
            for x in range(COTE):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r - epaisseur <= d <= r:
                    self.point(x, y, c)

    def trait(self, xa, ya, xb, yb, c, epaisseur=1):
        n = max(abs(xb - xa), abs(yb - ya)) * 2 + 1
        for i in range(n + 1):
            x = xa + (xb - xa) * i / n
            y = ya + (yb - ya) * i / n
            h = epaisseur // 2
            self.rectangle(round(x) - h, round(y) - h, round(x) - h + epaisseur, round(y) - h + epaisseur, c)


def fleche(img):
    """The pointing arrow, tip at (1, 1)."""
    contour = [(1, 1), (1, 18), (5, 14), (8, 21), (11, 20), (8, 13), (13, 13)]
    img.polygone(contour, BLANC)
    for (xa, ya), (xb, yb) in zip(contour, contour[1:] + contour[:1]):
        img.trait(xa, ya, xb, yb, NOIR)
    return (1, 1)


def souris(img, x, y, gauche, droite):
    img.cadre(x, y, x + 10, y + 13, BLANC)
    img.rectangle(x + 1, y + 5, x + 9, y + 6, NOIR)
    img.rectangle(x + 5, y + 1, x + 6, y + 5, NOIR)
    if gauche:
        img.rectangle(x + 1, y + 1, x + 5, y + 5, ROUGE)
    if droite:
        img.rectangle(x + 6, y + 1, x + 9, y + 5, ROUGE)


def triangle(img, cx, cy, sens, c=NOIR):
    """A filled triangle of side 7 pointing in sens (dx, dy)."""
    dx, dy = sens
    pointe = (cx + 4 * dx, cy + 4 * dy)
    base = [(cx - 3 * dy - dx, cy - 3 * dx - dy), (cx + 3 * dy - dx, cy + 3 * dx - dy)]
    img.polygone([pointe] + base, c)


def poignee(img, sens):
    """The arrow with a handle: a grip bar and the directions it moves."""
    fleche(img)
    img.cadre(16, 20, 30, 24, GRIS)
    for s in sens:
        if s[1]:
            triangle(img, 23, 22 + 6 * s[1], s)
        else:
            triangle(img, 23 + 4 * s[0], 28, s)


def document(img, x, y):
    img.cadre(x, y, x + 10, y + 13, BLANC)
    for i in range(3):
        img.rectangle(x + 2, y + 3 + 3 * i, x + 8, y + 4 + 3 * i, GRIS)


def pinceau(couleur):
    def dessiner(img):
        img.trait(28, 3, 12, 19, BRUN, 3)
        img.trait(29, 2, 13, 18, NOIR, 1)
        img.polygone([(0, 31), (3, 22), (9, 16), (15, 22), (9, 28)], NOIR)
        img.polygone([(1.5, 29.5), (4, 23), (9, 18), (13.5, 22), (8.5, 27)], couleur)
        return (0, 30)

    return dessiner


def avec_signe(signe):
    def dessiner(img):
        tache = fleche(img)
        signe(img)
        return tache

    return dessiner


def double_clic(img):
    souris(img, 17, 15, True, False)
    img.rectangle(29, 15, 31, 17, NOIR)
    img.rectangle(29, 19, 31, 21, NOIR)


def clic_long(img):
    souris(img, 17, 15, True, False)
    img.rectangle(14, 29, 31, 31, NOIR)


def sens_interdit(img):
    img.disque(16, 16, 14, ROUGE)
    img.rectangle(7, 14, 25, 18, BLANC)
    return (16, 16)


def main_ouverte(img):
    img.cadre(8, 14, 24, 28, JAUNE)
    for i, hauteur in enumerate((8, 5, 6, 9)):
        x = 8 + 4 * i
        img.cadre(x, hauteur, x + 4, 15, JAUNE)
    img.cadre(2, 16, 9, 20, JAUNE)
    img.rectangle(9, 14, 23, 15, JAUNE)
    return (16, 16)


def plus(img, x, y, c, bras=4, epaisseur=2):
    img.rectangle(x - bras, y - epaisseur // 2, x + bras + 1, y + (epaisseur + 1) // 2, c)
    img.rectangle(x - epaisseur // 2, y - bras, x + (epaisseur + 1) // 2, y + bras + 1, c)


def cadenas(img, x, y):
    img.anneau(x + 5, y + 5, 4.5, 1.5, NOIR)
    img.cadre(x, y + 5, x + 11, y + 13, JAUNE)


def horloge(img):
    img.disque(24, 23, 7.5, NOIR)
    img.disque(24, 23, 6.5, BLANC)
    img.trait(24, 23, 24, 18, NOIR)
    img.trait(24, 23, 28, 23, NOIR)


# Number, name, drawing (which returns the hot spot), in the table's order.
CURSEURS = [
    (1, "CurseurDoubleClic", avec_signe(double_clic)),
    (2, "CurseurClicDroit", avec_signe(lambda i: souris(i, 18, 16, False, True))),
    (3, "CurseurFlecheAvecPoigneeVersLeBas", lambda i: poignee(i, [(0, 1)]) or (1, 1)),
    (4, "CurseurFlecheAvecPoigneeVersLeHaut", lambda i: poignee(i, [(0, -1)]) or (1, 1)),
    (5, "CurseurFlecheAvecPoigneeDoubleVerticale", lambda i: poignee(i, [(0, -1), (0, 1)]) or (1, 1)),
    (6, "CurseurFlecheAvecPoigneeVersLaDroite", lambda i: poignee(i, [(1, 0)]) or (1, 1)),
    (7, "CurseurFlecheAvecPoigneeVersLaGauche", lambda i: poignee(i, [(-1, 0)]) or (1, 1)),
    (8, "CurseurFlecheAvecPoigneeDoubleHorizontale", lambda i: poignee(i, [(-1, 0), (1, 0)]) or (1, 1)),
    (9, "CurDeplacerFichier", avec_signe(lambda i: (document(i, 17, 15), triangle(i, 24, 30, (1, 0), BLEU)))),
    (10, "CurRangerFichier", avec_signe(lambda i: (i.cadre(15, 20, 31, 31, JAUNE), document(i, 19, 13)))),
    (11, "CurDetruireFichier", avec_signe(lambda i: (document(i, 17, 15), i.trait(16, 16, 28, 28, ROUGE, 2),
                                                      i.trait(28, 16, 16, 28, ROUGE, 2)))),
    (12, "CurseurAbsence", avec_signe(lambda i: i.cadre(17, 17, 31, 31, ROUGE))),
    (13, "CurseurRetard", avec_signe(horloge)),
    (14, "CurseurEclusion", avec_signe(lambda i: (i.disque(24, 24, 7, NOIR), i.rectangle(20, 23, 29, 25, BLANC)))),
    (15, "CurseurSensInterdit", sens_interdit),
    (16, "CurseurPinceau", pinceau(NOIR)),
    (17, "CurseurPinceauBleu", pinceau(BLEU)),
    (18, "CurseurPinceauMagenta", pinceau((230, 0, 230, 255))),
    (19, "CurseurPinceauViolet", pinceau((120, 40, 160, 255))),
    (20, "CurseurPinceauBleuClair", pinceau((110, 190, 250, 255))),
    (21, "CurseurPinceauOrange", pinceau((250, 140, 20, 255))),
    (22, "CurseurPinceauRouge", pinceau(ROUGE)),
    (23, "CurseurPinceauVert", pinceau(VERT)),
    (24, "CurseurCliclong", avec_signe(clic_long)),
    (25, "CurseurMainOuverte", main_ouverte),
    (26, "CurseurCreationCours", avec_signe(lambda i: (i.cadre(17, 17, 31, 31, BLANC), plus(i, 24, 24, VERT)))),
    (27, "CurseurInfirmerie", avec_signe(lambda i: (i.cadre(17, 17, 31, 31, BLANC), plus(i, 24, 24, ROUGE)))),
    (28, "CurseurClic", avec_signe(lambda i: souris(i, 18, 16, True, False))),
    (29, "CurseurPinceauGris", pinceau(GRIS)),
    (30, "CurseurAssistantActive", avec_signe(lambda i: (i.trait(17, 30, 27, 20, BRUN, 2),
                                                        plus(i, 27, 20, JAUNE, 3, 1)))),
    (31, "CurseurPeriodeCloturee", avec_signe(lambda i: cadenas(i, 18, 17))),
    (32, "CurseurPinceauBlanc", pinceau(BLANC)),
    (33, "CurseurCtrl+Clic", avec_signe(lambda i: (souris(i, 21, 18, True, False), plus(i, 16, 26, NOIR, 3)))),
    (34, "CurseurInclureDans", avec_signe(lambda i: (i.cadre(15, 22, 31, 31, BLANC), triangle(i, 23, 18, (0, 1), BLEU)))),
    (35, "CurseurDeplacerIci", avec_signe(lambda i: (i.anneau(24, 24, 7, 2, BLEU), plus(i, 24, 24, BLEU, 2, 1)))),
    (36, "CurseurCalcul2", avec_signe(lambda i: (i.cadre(17, 15, 30, 31, GRIS),
                                                 i.cadre(19, 17, 28, 21, BLANC),
                                                 [i.rectangle(19 + 3 * (k % 3), 23 + 3 * (k // 3), 21 + 3 * (k % 3),
                                                              25 + 3 * (k // 3), NOIR) for k in range(6)]))),
    (37, "CurseurDevoirCloture", avec_signe(lambda i: (i.cadre(16, 16, 28, 31, BLEU), i.rectangle(18, 16, 19, 31, BLANC),
                                                       cadenas(i, 22, 21)))),
]


def fichier_png(pixels, textes=()):
    """A colour PNG with alpha (type 6) of rows of (red, green, blue, alpha);
    textes: (key, value) pairs written as tEXt chunks."""
    def morceau(genre, donnees):
        return struct.pack(">I", len(donnees)) + genre + donnees + struct.pack(">I", zlib.crc32(genre + donnees))

    largeur, hauteur = len(pixels[0]), len(pixels)
    lignes = b"".join(b"\0" + bytes(v for p in ligne for v in p) for ligne in pixels)
    return (b"\x89PNG\r\n\x1a\n" + morceau(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 6, 0, 0, 0)) +
            b"".join(morceau(b"tEXt", cle + b"\0" + valeur) for cle, valeur in textes) +
            morceau(b"IDAT", zlib.compress(lignes, 9)) + morceau(b"IEND", b""))


def png(img, tache):
    return fichier_png(img.pixels, [(b"HotSpot", b"%d,%d" % tache)])


def main():
    analyse = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    analyse.add_argument("--sortie", required=True, help="folder of the PNG files")
    args = analyse.parse_args()
    os.makedirs(args.sortie, exist_ok=True)
    for numero, nom, dessiner in CURSEURS:
        img = Image()
        tache = dessiner(img)
        if not tache:
            sys.exit(f"cursor {numero} {nom}: no hot spot")
        with open(os.path.join(args.sortie, nom + ".png"), "wb") as f:
            f.write(png(img, tache))
    return 0


if __name__ == "__main__":
    sys.exit(main())
