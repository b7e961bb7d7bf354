#!/usr/bin/env python3
"""Draws the console's images and its cursor into fichiers/ (run once, output committed).

    python3 web/console/generer_images.py [--sortie web/console/fichiers]

Every icon is drawn here from simple shapes (supersampled for the PNG files,
flat colours for the GIF files), written with zlib only: PNG (RGBA), GIF89a
(palette, one transparent index, frames for the wait animation) and a
Windows cursor (.CUR: one 32x32 32-bit image with its hot spot). The output
is the same bytes at every run.
"""

import argparse
import math
import os
import struct
import zlib

# Colours (R, G, B).
BLEU = (58, 120, 184)
BLEU_CLAIR = (143, 186, 228)
BLEU_FONCE = (31, 66, 110)
VERT = (62, 160, 70)
VERT_CLAIR = (150, 214, 140)
ROUGE = (200, 48, 42)
ORANGE = (236, 146, 34)
JAUNE = (246, 206, 62)
GRIS = (150, 150, 150)
GRIS_CLAIR = (214, 214, 214)
GRIS_FONCE = (90, 90, 90)
BLANC = (255, 255, 255)
NOIR = (20, 20, 20)
VIOLET = (124, 78, 170)


class Toile:
    """An RGBA picture drawn by coverage: each shape is sampled SS x SS per pixel."""

    def __init__(self, largeur, hauteur, ss=4):
        self.l, self.h, self.ss = largeur, hauteur, ss
        self.px = [[(0, 0, 0, 0)] * largeur for _ in range(hauteur)]

    def _poser(self, x, y, couleur, couverture):
        if couverture <= 0:
            return
        r, g, b = couleur[:3]
        a = (couleur[3] if len(couleur) > 3 else 255) / 255.0 * couverture
        dr, dg, db, da = self.px[y][x]
        da /= 255.0
        sortie = a + da * (1 - a)
        if sortie <= 0:
            return
        mix = lambda s, d: (s * a + d * da * (1 - a)) / sortie
        self.px[y][x] = (round(mix(r, dr)), round(mix(g, dg)), round(mix(b, db)), round(sortie * 255))

    def remplir(self, dedans, couleur, boite=None):
        """Fills the points (x, y) for which dedans(x, y) holds, in pixel units."""
        x0, y0, x1, y1 = boite or (0, 0, self.l, self.h)
        x0, y0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        x1, y1 = min(self.l, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        n = self.ss
        for y in range(y0, y1):
            for x in range(x0, x1):
                c = 0
                for j in range(n):
                    for i in range(n):
                        if dedans(x + (i + 0.5) / n, y + (j + 0.5) / n):
                            c += 1
                self._poser(x, y, couleur, c / (n * n))

    def rectangle(self, x0, y0, x1, y1, couleur, rayon=0.0):
        def dedans(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            if rayon <= 0:
                return True
            cx = min(max(x, x0 + rayon), x1 - rayon)
            cy = min(max(y, y0 + rayon), y1 - rayon)
            return (x - cx) ** 2 + (y - cy) ** 2 <= rayon ** 2
        self.remplir(dedans, couleur, (x0, y0, x1, y1))

    def disque(self, cx, cy, r, couleur):
        self.remplir(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, couleur,
                     (cx - r, cy - r, cx + r, cy + r))

    def anneau(self, cx, cy, r, e, couleur, debut=0.0, fin=360.0):
        def dedans(x, y):
            d = math.hypot(x - cx, y - cy)
            if not (r - e <= d <= r):
                return False
            angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
            return debut <= angle <= fin if debut <= fin else (angle >= debut or angle <= fin)
        self.remplir(dedans, couleur, (cx - r, cy - r, cx + r, cy + r))

    def polygone(self, points, couleur):
        def dedans(x, y):
            c = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.remplir(dedans, couleur, (min(xs), min(ys), max(xs), max(ys)))

    def trait(self, xa, ya, xb, yb, epaisseur, couleur):
        longueur = math.hypot(xb - xa, yb - ya) or 1.0

        def dedans(x, y):
            t = max(0.0, min(1.0, ((x - xa) * (xb - xa) + (y - ya) * (yb - ya)) / (longueur * longueur)))
            px, py = xa + t * (xb - xa), ya + t * (yb - ya)
            return math.hypot(x - px, y - py) <= epaisseur / 2
        m = epaisseur
        self.remplir(dedans, couleur, (min(xa, xb) - m, min(ya, yb) - m, max(xa, xb) + m, max(ya, yb) + m))

    def grise(self):
        """The inactive form of an icon: luminance, lighter, half transparent."""
        t = Toile(self.l, self.h, self.ss)
        for y in range(self.h):
            for x in range(self.l):
                r, g, b, a = self.px[y][x]
                v = round(0.3 * r + 0.59 * g + 0.11 * b)
                v = round(v + (255 - v) * 0.35)
                t.px[y][x] = (v, v, v, round(a * 0.8))
        return t


# Writers.

def png(toile):
    def bloc(type_, donnees):
        return (struct.pack(">I", len(donnees)) + type_ + donnees
                + struct.pack(">I", zlib.crc32(type_ + donnees) & 0xFFFFFFFF))
    brut = b"".join(b"\x00" + bytes(c for p in ligne for c in p) for ligne in toile.px)
    return (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", struct.pack(">IIBBBBB", toile.l, toile.h, 8, 6, 0, 0, 0))
            + bloc(b"IDAT", zlib.compress(brut, 9)) + bloc(b"IEND", b""))


def _lzw(indices, taille_min):
    """GIF's variable-length LZW of a list of palette indices."""
    effacer, fin = 1 << taille_min, (1 << taille_min) + 1
    taille = taille_min + 1
    table = {(i,): i for i in range(effacer)}
    suivant = fin + 1
    sortie, tampon, nb_bits = bytearray(), 0, 0

    def emettre(code):
        nonlocal tampon, nb_bits
        tampon |= code << nb_bits
        nb_bits += taille
        while nb_bits >= 8:
            sortie.append(tampon & 0xFF)
            tampon >>= 8
            nb_bits -= 8

    emettre(effacer)
    courant = ()
    for k in indices:
        essai = courant + (k,)
        if essai in table:
            courant = essai
            continue
        emettre(table[courant])
        if suivant < 4096:
            table[essai] = suivant
            suivant += 1
            if suivant > (1 << taille) and taille < 12:
                taille += 1
        else:
            emettre(effacer)
            table = {(i,): i for i in range(effacer)}
            suivant, taille = fin + 1, taille_min + 1
        courant = (k,)
    if courant:
        emettre(table[courant])
    emettre(fin)
    if nb_bits:
        sortie.append(tampon & 0xFF)
    return bytes(sortie)


def gif(images, delai_cs=0):
    """A GIF89a of one or more RGBA pictures of one size (alpha < 128: transparent)."""
    palette = [(255, 0, 255)]  # index 0: transparent
    cadres = []
    for t in images:
        indices = []
        for ligne in t.px:
            for r, g, b, a in ligne:
                if a < 128:
                    indices.append(0)
                    continue
                c = (r, g, b)
                if c not in palette:
                    palette.append(c)
                indices.append(palette.index(c))
        cadres.append(indices)
    if len(palette) > 256:
        raise SystemExit("gif: more than 256 colours")
    bits = max(1, (len(palette) - 1).bit_length())
    palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    l, h = images[0].l, images[0].h
    o = bytearray(b"GIF89a" + struct.pack("<HHBBB", l, h, 0x80 | 0x70 | (bits - 1), 0, 0))
    o += bytes(c for p in palette for c in p)
    if len(images) > 1:
        o += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    taille_min = max(2, bits)
    for indices in cadres:
        o += b"\x21\xF9\x04" + struct.pack("<BHB", 0x09, delai_cs, 0) + b"\x00"
        o += b"\x2C" + struct.pack("<HHHHB", 0, 0, l, h, 0)
        donnees = _lzw(indices, taille_min)
        o.append(taille_min)
        for i in range(0, len(donnees), 255):
            morceau = donnees[i:i + 255]
            o.append(len(morceau))
            o += morceau
        o.append(0)
    o.append(0x3B)
    return bytes(o)


def cur(toile, x_chaud, y_chaud):
    """A Windows cursor: one 32-bit image (bottom-up, with its AND mask)."""
    l, h = toile.l, toile.h
    xor = b"".join(bytes((b, g, r, a)) for ligne in reversed(toile.px) for r, g, b, a in ligne)
    rangee = ((l + 31) // 32) * 4
    masque = b"\x00" * (rangee * h)
    entete = struct.pack("<IiiHHIIiiII", 40, l, 2 * h, 1, 32, 0, len(xor) + len(masque), 0, 0, 0, 0)
    image = entete + xor + masque
    return (struct.pack("<HHH", 0, 2, 1)
            + struct.pack("<BBBBHHII", l % 256, h % 256, 0, 0, x_chaud, y_chaud, len(image), 22) + image)


# The pictures.

def base_de_donnees(t, x, y, l, h, couleur):
    """A cylinder, the usual sign of a base: its body, two bands and a lighter top."""
    e = h * 0.2
    cx = x + l / 2

    def ellipse(cy):
        return lambda px, py: ((px - cx) / (l / 2)) ** 2 + ((py - cy) / (e / 2)) ** 2 <= 1

    boite = (x, y, x + l, y + h)
    t.rectangle(x, y + e / 2, x + l, y + h - e / 2, couleur)
    t.remplir(ellipse(y + h - e / 2), couleur, boite)
    for k in (0.36, 0.68):
        cy = y + e / 2 + k * (h - e)
        t.remplir(lambda px, py, cy=cy: ellipse(cy)(px, py) and not ellipse(cy - 1.2)(px, py) and py > cy - 1,
                  BLEU_FONCE, boite)
    t.remplir(ellipse(y + e / 2), BLEU_CLAIR, boite)


def fleche(t, cx, cy, taille, couleur, sens):
    d = taille / 2
    formes = {
        "droite": [(cx - d * 0.6, cy - d), (cx + d * 0.8, cy), (cx - d * 0.6, cy + d)],
        "gauche": [(cx + d * 0.6, cy - d), (cx - d * 0.8, cy), (cx + d * 0.6, cy + d)],
        "bas": [(cx - d, cy - d * 0.5), (cx + d, cy - d * 0.5), (cx, cy + d * 0.7)],
        "haut": [(cx - d, cy + d * 0.5), (cx + d, cy + d * 0.5), (cx, cy - d * 0.7)],
    }
    t.polygone(formes[sens], couleur)


def coche(t, taille, fond, signe):
    t.rectangle(1, 1, taille - 1, taille - 1, fond, rayon=taille * 0.2)
    s = taille / 16
    if signe == "coche":
        t.trait(4 * s, 8.5 * s, 7 * s, 11.5 * s, 2.2 * s, BLANC)
        t.trait(7 * s, 11.5 * s, 12 * s, 4.5 * s, 2.2 * s, BLANC)
    elif signe == "croix":
        t.trait(4.5 * s, 4.5 * s, 11.5 * s, 11.5 * s, 2.2 * s, BLANC)
        t.trait(11.5 * s, 4.5 * s, 4.5 * s, 11.5 * s, 2.2 * s, BLANC)
    else:
        t.trait(4.5 * s, 8 * s, 11.5 * s, 8 * s, 2.2 * s, BLANC)


def personne(t, cx, cy, echelle, couleur):
    t.disque(cx, cy - 5 * echelle, 3.2 * echelle, couleur)
    t.remplir(lambda x, y: ((x - cx) / (6 * echelle)) ** 2 + ((y - (cy + 6 * echelle)) / (6 * echelle)) ** 2 <= 1
              and y <= cy + 6 * echelle, couleur, (cx - 6 * echelle, cy, cx + 6 * echelle, cy + 6 * echelle))


def icone_commande(nom, l=32):
    t = Toile(l, l)
    s = l / 32
    if nom == "GestionBases":
        base_de_donnees(t, 7 * s, 5 * s, 18 * s, 22 * s, BLEU)
    elif nom == "Historique":
        t.rectangle(6 * s, 4 * s, 26 * s, 28 * s, BLANC, rayon=2 * s)
        t.rectangle(6 * s, 4 * s, 26 * s, 8 * s, BLEU, rayon=1 * s)
        for k in range(4):
            t.trait(9 * s, (12 + 4 * k) * s, 23 * s, (12 + 4 * k) * s, 1.6 * s, GRIS_FONCE)
        t.anneau(16 * s, 16 * s, 14.5 * s, 1.2 * s, BLEU_FONCE)
    elif nom == "NouvelleBase":
        base_de_donnees(t, 4 * s, 7 * s, 16 * s, 20 * s, BLEU)
        t.disque(23 * s, 9 * s, 7 * s, VERT)
        t.trait(19.5 * s, 9 * s, 26.5 * s, 9 * s, 2.2 * s, BLANC)
        t.trait(23 * s, 5.5 * s, 23 * s, 12.5 * s, 2.2 * s, BLANC)
    elif nom == "SuiviConnexions":
        t.rectangle(3 * s, 5 * s, 29 * s, 22 * s, GRIS_FONCE, rayon=2 * s)
        t.rectangle(5 * s, 7 * s, 27 * s, 20 * s, BLEU_CLAIR)
        t.rectangle(12 * s, 22 * s, 20 * s, 26 * s, GRIS_FONCE)
        t.rectangle(8 * s, 26 * s, 24 * s, 28 * s, GRIS_FONCE)
        personne(t, 16 * s, 14 * s, 0.9 * s, BLEU_FONCE)
    elif nom == "Telecharger":
        t.rectangle(5 * s, 22 * s, 27 * s, 28 * s, GRIS_FONCE, rayon=1.5 * s)
        t.rectangle(13 * s, 4 * s, 19 * s, 15 * s, VERT)
        t.polygone([(8 * s, 14 * s), (24 * s, 14 * s), (16 * s, 22 * s)], VERT)
    elif nom == "ParametresSecurite":
        t.polygone([(16 * s, 3 * s), (27 * s, 7 * s), (26 * s, 17 * s), (16 * s, 29 * s), (6 * s, 17 * s), (5 * s, 7 * s)],
                   BLEU)
        t.rectangle(11 * s, 14 * s, 21 * s, 22 * s, JAUNE, rayon=1 * s)
        t.anneau(16 * s, 14 * s, 4.5 * s, 1.8 * s, JAUNE, 180, 360)
    elif nom == "PreparerRentree":
        t.rectangle(5 * s, 7 * s, 27 * s, 28 * s, BLANC, rayon=2 * s)
        t.rectangle(5 * s, 7 * s, 27 * s, 12 * s, ROUGE, rayon=1.5 * s)
        for k in range(3):
            for m in range(4):
                t.rectangle((8 + 5 * m) * s, (14 + 4.5 * k) * s, (11 + 5 * m) * s, (17 + 4.5 * k) * s, GRIS)
        fleche(t, 24 * s, 24 * s, 9 * s, VERT, "droite")
    return t


def generer():
    images = {}
    # Message boxes (CommunProduits).
    t = Toile(1, 64, 1)
    for y in range(64):
        v = round(252 - 26 * y / 63)
        t.px[y][0] = (v, v, min(255, v + 3), 255)
    images["images/Message.png"] = png(t)
    for nom, fond, signe in (("Alerte", ORANGE, "!"), ("Info", BLEU, "i"), ("Zorbelin", VIOLET, "z")):
        # Two 32x32 icons side by side: the normal one and the hovered one.
        t = Toile(64, 32)
        for k, couleur in enumerate((fond, tuple(min(255, c + 40) for c in fond))):
            ox = 32 * k
            if signe == "!":
                t.polygone([(ox + 16, 2), (ox + 30, 28), (ox + 2, 28)], couleur)
                t.trait(ox + 16, 11, ox + 16, 19, 3, BLANC)
                t.disque(ox + 16, 24, 1.8, BLANC)
            elif signe == "i":
                t.disque(ox + 16, 16, 14, couleur)
                t.disque(ox + 16, 9, 2.2, BLANC)
                t.trait(ox + 16, 14, ox + 16, 24, 3.2, BLANC)
            else:
                t.rectangle(ox + 2, 2, ox + 30, 30, couleur, rayon=6)
                t.trait(ox + 9, 10, ox + 23, 10, 3, BLANC)
                t.trait(ox + 23, 10, ox + 9, 22, 3, BLANC)
                t.trait(ox + 9, 22, ox + 23, 22, 3, BLANC)
        images[f"images/IconesPourMessage{nom}.png"] = png(t)
    t = Toile(16, 16, 1)
    for y in range(16):
        for x in range(16):
            d = max(x, y) / 15
            t.px[y][x] = (0, 0, 0, round(90 * (1 - d) ** 1.5))
    images["images/Ombre.png"] = png(t)

    # The console's images (Image.xml).
    t = Toile(16, 16, 1)
    t.rectangle(2, 0, 14, 16, BLANC)
    t.rectangle(2, 0, 14, 1, GRIS_FONCE)
    t.rectangle(2, 15, 14, 16, GRIS_FONCE)
    t.rectangle(2, 0, 3, 16, GRIS_FONCE)
    t.rectangle(13, 0, 14, 16, GRIS_FONCE)
    t.rectangle(4, 9, 12, 14, ROUGE)
    for k in range(3):
        t.rectangle(4, 2 + 2 * k, 12, 3 + 2 * k, GRIS)
    images["images/pdf.gif"] = gif([t])
    for nom, fond, signe in (("CocheGrise", GRIS, "coche"), ("CocheCroixRouge", ROUGE, "croix"), ("CocheVerte", VERT, "coche")):
        t = Toile(16, 16)
        coche(t, 16, fond, signe)
        images[f"images/{nom}.png"] = png(t)
    cadres = []
    for k in range(8):
        t = Toile(32, 32, 1)
        for m in range(8):
            angle = math.radians(45 * m)
            ton = (k - m) % 8
            couleur = tuple(round(c + (255 - c) * ton / 8) for c in BLEU)
            t.disque(16 + 11 * math.cos(angle), 16 + 11 * math.sin(angle), 3.2, couleur)
        cadres.append(t)
    images["images/attendre.gif"] = gif(cadres, delai_cs=10)
    t = Toile(16, 16)
    t.disque(8, 8, 7.5, ROUGE)
    t.trait(5, 5, 11, 11, 2, BLANC)
    t.trait(11, 5, 5, 11, 2, BLANC)
    images["images/CroixFermeture.png"] = png(t)
    t = Toile(48, 48)
    t.rectangle(3, 3, 45, 45, VIOLET, rayon=10)
    t.trait(14, 14, 34, 14, 5, BLANC)
    t.trait(34, 14, 14, 34, 5, BLANC)
    t.trait(14, 34, 34, 34, 5, BLANC)
    images["images/Zorbelin.png"] = png(t)
    t = Toile(16, 16)
    t.anneau(8, 8, 6.5, 2, VERT, 30, 320)
    t.polygone([(11.5, 0.5), (15.5, 4.5), (10.5, 6)], VERT)
    images["images/ActualiserActif.png"] = png(t)
    t = Toile(120, 32)
    t.disque(16, 16, 14, BLEU)
    t.disque(16, 16, 9, BLANC)
    t.disque(16, 16, 5, ORANGE)
    for k, l in enumerate((70, 52, 88)):
        t.rectangle(36, 6 + 8 * k, 36 + l, 10 + 8 * k, (BLEU_FONCE, BLEU, GRIS)[k], rayon=2)
    images["images/LogoCorva.png"] = png(t)

    def paire(nom, nom_inactif, dessin, l=24):
        t = Toile(l, l)
        dessin(t, l / 24)
        images[f"images/{nom}.png"] = png(t)
        images[f"images/{nom_inactif}.png"] = png(t.grise())

    def ouvrir_base(t, s):
        base_de_donnees(t, 3 * s, 4 * s, 13 * s, 16 * s, BLEU)
        fleche(t, 19 * s, 16 * s, 8 * s, VERT, "droite")

    def demarrer(t, s):
        t.disque(12 * s, 12 * s, 11 * s, VERT)
        t.polygone([(9 * s, 6 * s), (18 * s, 12 * s), (9 * s, 18 * s)], BLANC)

    def comment_demarrer(t, s):
        t.disque(12 * s, 12 * s, 11 * s, BLEU)
        t.anneau(12 * s, 9.5 * s, 4.2 * s, 2 * s, BLANC, 180, 90)
        t.trait(12 * s, 13.5 * s, 12 * s, 15 * s, 2 * s, BLANC)
        t.disque(12 * s, 18.5 * s, 1.4 * s, BLANC)

    def sauvegardes(t, s):
        t.rectangle(3 * s, 3 * s, 21 * s, 21 * s, BLEU_FONCE, rayon=2 * s)
        t.rectangle(7 * s, 3 * s, 17 * s, 9 * s, GRIS_CLAIR)
        t.rectangle(6 * s, 13 * s, 18 * s, 21 * s, BLANC)

    paire("icone_ouvrir_base", "icone_ouvrir_base_inactif", ouvrir_base)
    paire("demarrer_serveur", "demarrer_serveur_inactif", demarrer)
    paire("icone_comment_demarrer", "icone_comment_demarrer_inactif", comment_demarrer)
    paire("icone_sauvegardes", "icone_sauvegarde_inactif", sauvegardes)
    t = Toile(24, 24)
    t.disque(12, 12, 11, ROUGE)
    t.rectangle(7, 7, 17, 17, BLANC, rayon=1)
    images["images/arreter_serveur.png"] = png(t)
    t = Toile(24, 24)
    t.rectangle(3, 4, 21, 20, GRIS_FONCE, rayon=2)
    for k in range(3):
        t.trait(6, 8 + 4 * k, 18, 8 + 4 * k, 1.6, BLANC)
    t.disque(17, 17, 6, ROUGE)
    t.trait(14, 17, 20, 17, 2, BLANC)
    images["images/viderBlackList.png"] = png(t)
    for nom, couleur in (("diodeActif", VERT), ("diodeInactif", GRIS)):
        t = Toile(12, 12)
        t.disque(6, 6, 5.5, tuple(max(0, c - 50) for c in couleur))
        t.disque(6, 6, 4.5, couleur)
        t.disque(4.5, 4.5, 1.6, (255, 255, 255, 180))
        images[f"images/{nom}.png"] = png(t)
    for nom in ("GestionBases", "Historique", "NouvelleBase", "SuiviConnexions", "Telecharger", "ParametresSecurite"):
        t = icone_commande(nom)
        images[f"images/Commande_{nom}.png"] = png(t)
        images[f"images/Commande_{nom}_Inactif.png"] = png(t.grise())
    images["images/Commande_PreparerRentree.png"] = png(icone_commande("PreparerRentree"))
    for nom, sens in (("precedent", "gauche"), ("suivant", "droite")):
        t = Toile(16, 16)
        t.disque(8, 8, 7.5, BLEU)
        fleche(t, 8, 8, 8, BLANC, sens)
        images[f"images/{nom}.png"] = png(t)
        images[f"images/{nom}_inactif.png"] = png(t.grise())
    t = Toile(32, 32)
    for k, (x, y) in enumerate(((4, 4), (20, 4), (12, 20))):
        t.rectangle(x, y, x + 9, y + 8, (BLEU, VERT, ORANGE)[k], rayon=1.5)
    t.trait(8.5, 12, 14, 20, 1.5, GRIS_FONCE)
    t.trait(24.5, 12, 19, 20, 1.5, GRIS_FONCE)
    images["images/Deploiement.png"] = png(t)
    t = Toile(9, 6, 1)
    t.polygone([(0, 0), (9, 0), (4.5, 6)], GRIS_FONCE)
    images["images/fle_bas.gif"] = gif([t])
    t = Toile(32, 32)
    t.rectangle(2, 2, 30, 30, BLEU_FONCE, rayon=6)
    for k in range(3):
        for m in range(3):
            t.rectangle(7 + 7 * m, 7 + 7 * k, 12 + 7 * m, 12 + 7 * k, (BLANC, BLEU_CLAIR, ORANGE)[(k + m) % 3], rayon=1)
    images["images/IconeApplication.png"] = png(t)
    t = Toile(24, 24)
    personne(t, 10, 12, 1.1, BLEU_FONCE)
    t.rectangle(14, 13, 22, 21, JAUNE, rayon=1)
    t.anneau(18, 13, 3, 1.4, JAUNE, 180, 360)
    images["images/ConnexionModeExclusif.png"] = png(t)

    # The right-click cursor: an arrow beside a mouse whose right button is lit.
    t = Toile(32, 32)
    fleche_curseur = [(0, 0), (0, 17), (4.5, 13), (7.5, 20), (10, 19), (7, 12.5), (12.5, 12.5)]
    t.polygone([(x + 0.0, y + 0.0) for x, y in fleche_curseur], NOIR)
    t.polygone([(1.2, 2.8), (1.2, 14.2), (4.8, 11), (8, 17.8), (8.7, 17.5), (5.6, 11.3), (9.6, 11.3)], BLANC)
    t.rectangle(16, 14, 30, 31, NOIR, rayon=6)
    t.rectangle(17, 15, 29, 30, BLANC, rayon=5)
    t.rectangle(23.5, 15, 29, 21.5, ROUGE, rayon=2)
    t.trait(23, 15, 23, 22, 1, NOIR)
    t.trait(17, 22, 29, 22, 1, NOIR)
    images["curseurs/CurseurClicDroit.CUR"] = cur(t, 0, 0)
    return images


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--sortie", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "fichiers"))
    a = p.parse_args()
    for nom, octets in sorted(generer().items()):
        chemin = os.path.join(a.sortie, nom)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        with open(chemin, "wb") as f:
            f.write(octets)
        print(f"{nom}: {len(octets)} bytes")


if __name__ == "__main__":
    main()
