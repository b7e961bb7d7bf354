#!/usr/bin/env python3
"""Draws the console's skin pictures and named images as bitmap files.

Every picture is made of plain shapes in the colour set "Olive" (the set the
skin's pictures are drawn in; recolouring moves them to another set), with
magenta (FF00FF) where the picture is transparent. The five pictures of the
skin take their sizes and depths from a fixed table and each control's looks
from the rectangles of the skin's INI text, so the text and the pictures
cannot disagree. The named images are strips of six 18 x 18 pictures, one
per state of a flat button: normal, disabled, pressed, down, hot, down and
hot. The title's two window-size strips are PNG files with an alpha channel
(transparent where the bitmaps have magenta), written by the cursors'
tool's PNG writer. The output is the same byte for byte from one run to the
next.
"""
import argparse
import configparser
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dessiner_curseurs import fichier_png  # noqa: E402

# "Olive", as red-green-blue.
LIGHT = (0xFE, 0xFF, 0xE5)
LEGERE = (0xFE, 0xFF, 0xD9)
CLAIRE = (0xD6, 0xD9, 0x8D)
MOYEN1 = (0xC9, 0xCC, 0x66)
MOYEN2 = (0xAF, 0xB3, 0x3E)
FONCEE = (0x89, 0x8C, 0x1C)
SOMBRE = (0x63, 0x66, 0x0A)
BLANC = (0xFF, 0xFF, 0xFF)
NOIR = (0, 0, 0)
MAGENTA = (0xFF, 0x00, 0xFF)

# The skin's pictures: name, width, height, bits a pixel (in [PICTURES]'s order).
IMAGES_SKIN = [
    ("controls.bmp", 242, 120, 24),
    ("editbuttonmask.bmp", 54, 17, 32),
    ("Scroll.bmp", 93, 53, 24),
    ("hupdownmask.bmp", 31, 15, 32),
    ("ci_gauge.bmp", 39, 49, 24),
]

COTE = 18  # a named image's picture


class Toile:
    """Pixels as (red, green, blue, fourth byte), rows top-down."""

    def __init__(self, largeur, hauteur, fond=MAGENTA, quatrieme=0):
        self.largeur = largeur
        self.hauteur = hauteur
        self.pixels = [[fond + (quatrieme,)] * largeur for _ in range(hauteur)]

    def point(self, x, y, couleur, quatrieme=0):
        if 0 <= x < self.largeur and 0 <= y < self.hauteur:
            self.pixels[y][x] = tuple(couleur) + (quatrieme,)

    def rectangle(self, x0, y0, x1, y1, couleur, quatrieme=0):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.point(x, y, couleur, quatrieme)

    def cadre(self, x0, y0, x1, y1, couleur):
        for x in range(x0, x1):
            self.point(x, y0, couleur)
            self.point(x, y1 - 1, couleur)
        for y in range(y0, y1):
            self.point(x0, y, couleur)
            self.point(x1 - 1, y, couleur)

    def degrade(self, x0, y0, x1, y1, haut, bas):
        """A vertical blend from haut to bas."""
        n = max(1, y1 - y0 - 1)
        for y in range(y0, y1):
            t = (y - y0) / n
            c = tuple(round(a + (b - a) * t) for a, b in zip(haut, bas))
            self.rectangle(x0, y, x1, y + 1, c)

    def coins(self, x0, y0, x1, y1, couleur=MAGENTA):
        """The four corner pixels, for a rounded look."""
        for x, y in ((x0, y0), (x1 - 1, y0), (x0, y1 - 1), (x1 - 1, y1 - 1)):
            self.point(x, y, couleur)

    def disque(self, cx, cy, rayon, couleur, epaisseur=None):
        """A disc (or a ring epaisseur wide) centred on (cx, cy), in pixel units."""
        for y in range(int(cy - rayon) - 1, int(cy + rayon) + 2):
            for x in range(int(cx - rayon) - 1, int(cx + rayon) + 2):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if d <= rayon and (epaisseur is None or d > rayon - epaisseur):
                    self.point(x, y, couleur)

    def ligne(self, x0, y0, x1, y1, couleur, epaisseur=1):
        pas = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(pas + 1):
            x = round(x0 + (x1 - x0) * i / pas)
            y = round(y0 + (y1 - y0) * i / pas)
            self.rectangle(x, y, x + epaisseur, y + epaisseur, couleur)

    def triangle(self, cx, cy, sens, taille, couleur):
        """A filled arrow head pointing 'haut', 'bas', 'gauche' or 'droite'."""
        for i in range(taille):
            for j in range(-i, i + 1):
                if sens == "haut":
                    self.point(cx + j, cy - taille // 2 + i, couleur)
                elif sens == "bas":
                    self.point(cx + j, cy + taille // 2 - i, couleur)
                elif sens == "gauche":
                    self.point(cx - taille // 2 + i, cy + j, couleur)
                else:
                    self.point(cx + taille // 2 - i, cy + j, couleur)

    def fichier_bmp(self, bits):
        """The whole bitmap file: 24 or 32 bits, bottom-up, not compressed."""
        octets_pixel = bits // 8
        ligne = (self.largeur * bits + 31) // 32 * 4
        donnees = bytearray()
        for y in range(self.hauteur - 1, -1, -1):
            debut = len(donnees)
            for r, v, b, q in self.pixels[y]:
                donnees += bytes((b, v, r)) if octets_pixel == 3 else bytes((b, v, r, q))
            donnees += bytes(ligne - (len(donnees) - debut))
        entete_info = struct.pack("<IiiHHIIiiII", 40, self.largeur, self.hauteur, 1, bits, 0, len(donnees),
                                  2835, 2835, 0, 0)
        taille = 14 + len(entete_info) + len(donnees)
        return b"BM" + struct.pack("<IHHI", taille, 0, 0, 14 + len(entete_info)) + entete_info + bytes(donnees)


# --- The looks of the skin's controls -------------------------------------

# Per look (normal, active, down, disabled): the blend of a button's face.
FACES_BOUTON = [(MOYEN2, FONCEE), (MOYEN1, MOYEN2), (FONCEE, SOMBRE), (CLAIRE, MOYEN1)]
BORDS_CHAMP = [MOYEN1, FONCEE, FONCEE, CLAIRE]


def toile_png(t):
    """The picture as a PNG with alpha: magenta transparent, the rest opaque."""
    return fichier_png([[(0, 0, 0, 0) if p[:3] == MAGENTA else p[:3] + (255,) for p in ligne]
                        for ligne in t.pixels])


def dessiner_bouton(t, r, aspect):
    x0, y0, x1, y1 = r
    haut, bas = FACES_BOUTON[aspect]
    t.degrade(x0, y0, x1, y1, haut, bas)
    t.cadre(x0, y0, x1, y1, SOMBRE if aspect != 3 else MOYEN1)
    t.rectangle(x0 + 1, y0 + 1, x1 - 1, y0 + 2, LEGERE if aspect != 2 else FONCEE)
    t.coins(x0, y0, x1, y1)


def dessiner_champ(t, r, aspect, fond=BLANC):
    x0, y0, x1, y1 = r
    t.rectangle(x0, y0, x1, y1, fond if aspect != 3 else LEGERE)
    t.cadre(x0, y0, x1, y1, BORDS_CHAMP[aspect])


def dessiner_petit_bouton(t, x0, y0, x1, y1, aspect, fleche=None):
    haut, bas = [(LEGERE, CLAIRE), (LIGHT, MOYEN1), (MOYEN1, MOYEN2), (LIGHT, LEGERE)][aspect]
    t.degrade(x0, y0, x1, y1, haut, bas)
    t.cadre(x0, y0, x1, y1, MOYEN2 if aspect != 3 else CLAIRE)
    if fleche:
        t.triangle((x0 + x1) // 2, (y0 + y1) // 2, fleche, 4, SOMBRE if aspect != 3 else CLAIRE)


def dessiner_onglet(t, r, aspect):
    x0, y0, x1, y1 = r
    haut, bas = [(CLAIRE, MOYEN1), (LEGERE, CLAIRE), (LIGHT, LIGHT), (LEGERE, LEGERE)][aspect]
    t.degrade(x0, y0, x1, y1, haut, bas)
    t.cadre(x0, y0, x1, y1 + 1, FONCEE if aspect != 3 else CLAIRE)
    t.point(x0, y0, MAGENTA)
    t.point(x1 - 1, y0, MAGENTA)


def dessiner_look(t, genre, nom, r, aspect):
    x0, y0, x1, y1 = r
    if genre == "button":
        dessiner_bouton(t, r, aspect)
    elif genre == "tab":
        dessiner_onglet(t, r, aspect)
    elif genre in ("edit", "listbox", "combobox"):
        dessiner_champ(t, r, aspect, LIGHT if nom == "buttoneditinterne" else BLANC)
        if genre == "combobox":
            dessiner_petit_bouton(t, x1 - 15, y0 + 2, x1 - 2, y1 - 2, aspect, "bas")
        elif nom == "spinedit":
            milieu = (y0 + y1) // 2
            dessiner_petit_bouton(t, x1 - 13, y0 + 2, x1 - 2, milieu, aspect, "haut")
            dessiner_petit_bouton(t, x1 - 13, milieu, x1 - 2, y1 - 2, aspect, "bas")
        elif nom == "buttonedit":
            dessiner_petit_bouton(t, x1 - 15, y0 + 2, x1 - 2, y1 - 2, aspect)
            for i in range(3):
                t.point(x1 - 12 + 3 * i, y1 - 7, SOMBRE if aspect != 3 else CLAIRE)
    elif genre == "panel":
        t.rectangle(x0, y0, x1, y1, LIGHT)
        t.cadre(x0, y0, x1, y1, MOYEN1)
        t.coins(x0, y0, x1, y1)
    elif genre == "puce":
        t.disque((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - 1, FONCEE if aspect == 0 else MOYEN2)
        t.disque((x0 + x1) / 2 - 1.5, (y0 + y1) / 2 - 1.5, 1.5, LEGERE)
    elif genre == "slider":
        t.rectangle(x0, y0 + 2, x1, y1 - 2, CLAIRE)
        t.cadre(x0, y0 + 2, x1, y1 - 2, FONCEE)
        t.coins(x0, y0 + 2, x1, y1 - 2)
    elif genre == "scrollbar":
        t.rectangle(x0, y0, x1, y1, LEGERE if aspect != 3 else LIGHT)
        if x1 - x0 > y1 - y0:
            t.rectangle(x0, y0, x1, y0 + 1, CLAIRE)
            t.rectangle(x0, y1 - 1, x1, y1, CLAIRE)
        else:
            t.rectangle(x0, y0, x0 + 1, y1, CLAIRE)
            t.rectangle(x1 - 1, y0, x1, y1, CLAIRE)
    elif genre == "updown":
        if x1 - x0 > y1 - y0:
            milieu = (x0 + x1) // 2
            dessiner_petit_bouton(t, x0, y0, milieu, y1, aspect, "gauche")
            dessiner_petit_bouton(t, milieu, y0, x1, y1, aspect, "droite")
        else:
            milieu = (y0 + y1) // 2
            dessiner_petit_bouton(t, x0, y0, x1, milieu, aspect, "haut")
            dessiner_petit_bouton(t, x0, milieu, x1, y1, aspect, "bas")
    elif genre == "gauge":
        t.rectangle(x0, y0, x1, y1, LIGHT)
        t.cadre(x0, y0, x1, y1, MOYEN1)
        t.coins(x0, y0, x1, y1)


def dessiner_partie(t, genre, nom, cle, r):
    """The other rectangles of a section: thumbs, arrow buttons, progress."""
    x0, y0, x1, y1 = r
    active = cle.startswith("active")
    if cle.endswith("thumbrect"):
        t.degrade(x0, y0, x1, y1, *(FACES_BOUTON[1] if active else (MOYEN1, MOYEN2)))
        t.cadre(x0, y0, x1, y1, FONCEE)
        t.coins(x0, y0, x1, y1)  # the thumb's transparent corners
        if genre == "scrollbar":
            cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
            horizontal = nom.startswith("h")
            for i in (-2, 0, 2):
                if horizontal:
                    t.rectangle(cx + i, cy - 3, cx + i + 1, cy + 4, LIGHT)
                else:
                    t.rectangle(cx - 3, cy + i, cx + 4, cy + i + 1, LIGHT)
    elif cle in ("lowbuttonrect", "highbuttonrect"):
        horizontal = nom.startswith("h")
        sens = {("lowbuttonrect", True): "gauche", ("highbuttonrect", True): "droite",
                ("lowbuttonrect", False): "haut", ("highbuttonrect", False): "bas"}[(cle, horizontal)]
        dessiner_petit_bouton(t, x0, y0, x1, y1, 0, sens)
    elif cle == "buttonrect":
        pass  # drawn with the combo box's looks
    elif cle == "progressrect":
        t.degrade(x0 + 1, y0, x1 - 1, y1, MOYEN1, FONCEE)
        t.rectangle(x0 + 1, y0, x1 - 1, y0 + 1, LEGERE)
        # Magenta ends: the progress is drawn transparent on the frame.
        t.rectangle(x0, y0, x0 + 1, y1, MAGENTA)
        t.rectangle(x1 - 1, y0, x1, y1, MAGENTA)


def rectangle(texte):
    valeurs = [int(v) for v in texte.split(",")]
    if len(valeurs) != 4:
        raise ValueError(f"not a rectangle: {texte}")
    return valeurs


ASPECTS = ["skinrect", "activeskinrect", "downskinrect", "disabledskinrect"]


def dessiner_images_skin(ini):
    toiles = [Toile(l, h) for _, l, h, _ in IMAGES_SKIN]
    noms = [ini["PICTURES"][f"picture{i}"] for i in range(int(ini["PICTURES"]["count"]))]
    if noms != [n for n, _, _, _ in IMAGES_SKIN]:
        raise ValueError(f"[PICTURES] names {noms}, the drawing table others")
    controles = ini["SKINCONTROLS"]
    for i in range(int(controles["count"])):
        nom = controles[f"control{i}"]
        s = ini[nom]
        t = toiles[int(s["pictureindex"])]
        for aspect, cle in enumerate(ASPECTS):
            r = rectangle(s.get(cle, "0,0,0,0"))
            if r != [0, 0, 0, 0]:
                dessiner_look(t, s["type"], nom, r, aspect)
        for cle, valeur in s.items():
            if cle.endswith("rect") and cle not in ASPECTS and cle != "clientrect":
                dessiner_partie(t, s["type"], nom, cle, rectangle(valeur))
    dessiner_masques(toiles[1], toiles[3])
    dessiner_jauge_infinie(toiles[4])
    return toiles


def dessiner_masques(bouton, fleches):
    """Masks: white with a full fourth byte inside the shape, black and 0 outside."""
    for t in (bouton, fleches):
        t.rectangle(0, 0, t.largeur, t.hauteur, NOIR, 0)
    for i in range(3):  # the edit button's three looks, 18 x 17
        x0 = 18 * i
        bouton.rectangle(x0 + 1, 1, x0 + 17, 16, BLANC, 0xFF)
        for x, y in ((x0 + 1, 1), (x0 + 16, 1), (x0 + 1, 15), (x0 + 16, 15)):
            bouton.point(x, y, NOIR, 0)
    for i, sens in enumerate(("gauche", "droite")):  # two arrows of 15 x 15
        cx = 7 + 16 * i
        for rang in range(6):
            for j in range(-rang, rang + 1):
                x = cx + 3 - rang if sens == "droite" else cx - 3 + rang
                fleches.point(x, 7 + j, BLANC, 0xFF)


def dessiner_jauge_infinie(t):
    """Below the gauge's looks: the blocks of the endless gauge."""
    for i in range(4):
        x0 = 2 + 9 * i
        t.degrade(x0, 36, x0 + 7, 47, MOYEN1, FONCEE)
        t.coins(x0, 36, x0 + 7, 47)


# --- The named images -----------------------------------------------------

# Per state: background (None: transparent) and the glyph's colour.
ETATS = [
    (None, SOMBRE),     # normal
    (None, CLAIRE),     # disabled
    (FONCEE, LIGHT),    # pressed
    (MOYEN1, SOMBRE),   # down
    (LEGERE, FONCEE),   # hot
    (MOYEN2, LIGHT),    # down and hot
]


def glyphe_croix(t, x, y, c):
    t.ligne(x + 4, y + 4, x + 12, y + 12, c, 2)
    t.ligne(x + 12, y + 4, x + 4, y + 12, c, 2)


def glyphe_croix_fiche(t, x, y, c):
    t.cadre(x + 3, y + 3, x + 15, y + 15, c)
    t.ligne(x + 6, y + 6, x + 11, y + 11, c)
    t.ligne(x + 11, y + 6, x + 6, y + 11, c)


def glyphe_mascotte(t, x, y, c):
    t.disque(x + 9, y + 9, 7, c, 1.5)
    t.rectangle(x + 6, y + 6, x + 8, y + 8, c)
    t.rectangle(x + 10, y + 6, x + 12, y + 8, c)
    t.ligne(x + 6, y + 12, x + 11, y + 12, c)


def glyphe_outils(t, x, y, c):
    t.ligne(x + 4, y + 14, x + 11, y + 7, c, 2)
    t.disque(x + 12.5, y + 5.5, 3.5, c, 1.5)


def glyphe_photo(t, x, y, c):
    t.cadre(x + 2, y + 5, x + 16, y + 15, c)
    t.rectangle(x + 6, y + 3, x + 11, y + 5, c)
    t.disque(x + 9, y + 10, 3, c, 1.2)


def glyphe_contact(t, x, y, c):
    t.disque(x + 9, y + 6, 3.2, c)
    t.rectangle(x + 4, y + 11, x + 14, y + 15, c)
    t.rectangle(x + 5, y + 10, x + 13, y + 11, c)


def glyphe_punaise(t, x, y, c):
    t.disque(x + 9, y + 6, 4, c)
    t.rectangle(x + 5, y + 9, x + 13, y + 10, c)
    t.ligne(x + 9, y + 10, x + 9, y + 16, c)


def glyphe_assistant(t, x, y, c):
    t.cadre(x + 2, y + 3, x + 16, y + 12, c)
    t.ligne(x + 5, y + 12, x + 5, y + 15, c)
    t.ligne(x + 5, y + 15, x + 8, y + 12, c)
    for i in range(3):
        t.point(x + 6 + 3 * i, y + 7, c)


def glyphe_plein_ecran(t, x, y, c):
    for (cx, cy, dx, dy) in ((3, 3, 1, 1), (14, 3, -1, 1), (3, 14, 1, -1), (14, 14, -1, -1)):
        t.ligne(x + cx, y + cy, x + cx + 4 * dx, y + cy, c)
        t.ligne(x + cx, y + cy, x + cx, y + cy + 4 * dy, c)


def glyphe_chronologie(t, x, y, c):
    t.disque(x + 9, y + 9, 7, c, 1.3)
    t.ligne(x + 9, y + 9, x + 9, y + 5, c)
    t.ligne(x + 9, y + 9, x + 12, y + 9, c)


def glyphe_trois_points(t, x, y, c):
    for i in range(3):
        t.rectangle(x + 4 + 4 * i, y + 11, x + 6 + 4 * i, y + 13, c)


def glyphe_vide(t, x, y, c):
    pass


def glyphe_maximiser(t, x, y, c):
    t.cadre(x + 3, y + 3, x + 15, y + 15, c)
    t.rectangle(x + 3, y + 3, x + 15, y + 6, c)


def glyphe_taille_personnalisee(t, x, y, c):
    """Two windows, the front one hiding the back one's corner."""
    devant = (x + 2, y + 7, x + 12, y + 16)
    derriere = Toile(18, 18, MAGENTA)
    derriere.cadre(6, 2, 16, 11, c)
    derriere.rectangle(6, 2, 16, 4, c)
    for yy in range(18):
        for xx in range(18):
            dedans = devant[0] <= x + xx < devant[2] and devant[1] <= y + yy < devant[3]
            if derriere.pixels[yy][xx][:3] != MAGENTA and not dedans:
                t.point(x + xx, y + yy, c)
    t.cadre(*devant, c)
    t.rectangle(devant[0], devant[1], devant[2], devant[1] + 2, c)


IMAGES_NOMMEES = [
    ("CroixPourFermetureFenetre", glyphe_croix),
    ("CroixPourFicheCours", glyphe_croix_fiche),
    ("Zorbelin", glyphe_mascotte),
    ("OutilsPourBandeauTitre", glyphe_outils),
    ("PhotoPourBandeauTitre", glyphe_photo),
    ("ContactPourBandeauTitre", glyphe_contact),
    ("PunaisePourBandeauTitre", glyphe_punaise),
    ("AssistantSaisieAppreciation", glyphe_assistant),
    ("PleinEcranPourBandeauTitre", glyphe_plein_ecran),
    ("OrdreChronologiquePourBandeauTitre", glyphe_chronologie),
]

# The title's window-size buttons, PNG strips.
IMAGES_PNG = [
    ("FenetreTailleMaximiser", glyphe_maximiser),
    ("FenetreTaillePersonnalisee", glyphe_taille_personnalisee),
]


def bandeau(glyphe, cadre=False):
    """Six pictures of 18 x 18 side by side, one per state."""
    t = Toile(6 * COTE, COTE)
    for i, (fond, couleur) in enumerate(ETATS):
        x = i * COTE
        if fond is not None or cadre:
            t.rectangle(x + 1, 1, x + COTE - 1, COTE - 1, fond or LIGHT)
            t.cadre(x + 1, 1, x + COTE - 1, COTE - 1, MOYEN2 if i != 1 else CLAIRE)
            t.coins(x + 1, 1, x + COTE - 1, COTE - 1)
        glyphe(t, x, 0, couleur)
    return t


def curseur_tri():
    """The sort cursor: a marker pointing down, 11 x 14."""
    t = Toile(11, 14)
    t.rectangle(3, 0, 8, 7, MOYEN2)
    t.cadre(3, 0, 8, 7, SOMBRE)
    t.triangle(5, 10, "bas", 6, SOMBRE)
    t.triangle(5, 9, "bas", 4, MOYEN2)
    return t


def crayon():
    """A pencil across a 16 x 16 picture."""
    t = Toile(16, 16)
    for i in range(10):
        t.rectangle(3 + i, 11 - i, 5 + i, 13 - i, MOYEN1 if i > 1 else CLAIRE)
        t.point(3 + i, 10 - i, FONCEE)
        t.point(5 + i, 12 - i, FONCEE)
    t.ligne(1, 14, 3, 12, SOMBRE)
    t.rectangle(12, 1, 15, 4, FONCEE)
    return t


# --- The message boxes' title icons (PNG with alpha, 18 x 18) ----------------

def icone_message(fond, dedans):
    """A disc of colour fond with a white sign; dedans(x, y) tells whether a
    point lies in the sign. Edges smoothed by 4 x 4 samples a pixel."""
    n = 4
    lignes = []
    for y in range(COTE):
        ligne = []
        for x in range(COTE):
            disque = signe = 0
            for sy in range(n):
                for sx in range(n):
                    px, py = x + (sx + 0.5) / n, y + (sy + 0.5) / n
                    if (px - 9) ** 2 + (py - 9) ** 2 <= 8.5 ** 2:
                        disque += 1
                        signe += dedans(px, py)
            if disque == 0:
                ligne.append((0, 0, 0, 0))
                continue
            t = signe / disque
            couleur = tuple(round(c + (255 - c) * t) for c in fond)
            ligne.append(couleur + (round(255 * disque / (n * n)),))
        lignes.append(ligne)
    return lignes


def signe_information(x, y):
    point = (x - 9) ** 2 + (y - 4.6) ** 2 <= 1.6 ** 2
    tige = 7.9 <= x <= 10.1 and 7.2 <= y <= 13.6
    pied = 6.8 <= x <= 11.2 and 12.4 <= y <= 13.6
    chapeau = 6.8 <= x <= 10.1 and 7.2 <= y <= 8.2
    return point or tige or pied or chapeau


def signe_question(x, y):
    d = ((x - 9) ** 2 + (y - 6.4) ** 2) ** 0.5
    arc = 1.9 <= d <= 3.9 and not (x < 9 and y > 6.4)
    tige = 8.0 <= x <= 10.0 and 8.8 <= y <= 11.4
    point = (x - 9) ** 2 + (y - 13.9) ** 2 <= 1.3 ** 2
    return arc or tige or point


# Information in blue, confirmation in red.
ICONES_MESSAGES = [
    ("MessageInformationIcone", (0x2E, 0x6D, 0xB4), signe_information),
    ("MessageConfirmationIcone", (0xB0, 0x3A, 0x2E), signe_question),
]


def images_console():
    return [
        ("Btn3Points", bandeau(glyphe_trois_points, True)),
        ("BtnVide", bandeau(glyphe_vide, True)),
        ("TriCurseur", curseur_tri()),
        ("crayon", crayon()),
    ]


def image_jauge_infinie():
    """A block of the endless gauge, 12 x 12: one dominant colour (which the
    gauge recolours) with a lighter top edge, corners transparent."""
    t = Toile(12, 12)
    t.rectangle(0, 0, 12, 12, FONCEE)
    t.rectangle(1, 1, 11, 3, MOYEN1)
    for x, y in ((0, 0), (11, 0), (0, 11), (11, 11)):
        t.point(x, y, MAGENTA)
    return t


def logo_faire_patienter():
    """The wait screens' picture, 48 x 48: an hourglass in a ring."""
    t = Toile(48, 48)
    t.disque(24, 24, 22, MOYEN2, 3)
    for y in range(10, 39):
        demi = abs(y - 24) * 10 // 14
        t.rectangle(24 - demi - 1, y, 24 + demi + 2, y + 1, SOMBRE)
        if 1 < demi:
            sable = y > 30 or (15 < y < 20)
            t.rectangle(24 - demi + 1, y, 24 + demi, y + 1, CLAIRE if sable else LIGHT)
    t.rectangle(13, 9, 36, 11, FONCEE)
    t.rectangle(13, 38, 36, 40, FONCEE)
    return t


def attention_petit():
    """The Caps Lock warning's icon: an amber triangle with a dark "!", 13 x 12."""
    t = Toile(13, 12)
    for i in range(12):
        demi = i // 2
        t.rectangle(6 - demi, i, 7 + demi, i + 1, (0x8A, 0x4B, 0x00))
        if 1 < i < 11:
            t.rectangle(7 - demi, i, 6 + demi, i + 1, (0xFF, 0xC2, 0x1E))
    t.rectangle(6, 3, 7, 8, (0x30, 0x20, 0x00))
    t.rectangle(6, 9, 7, 10, (0x30, 0x20, 0x00))
    return t


def retaillage_fenetre():
    """The resize grip of a resizable form's corner, 12 x 12: three diagonal
    rows of 2 x 2 dots, darker below and right, toward the corner."""
    t = Toile(12, 12)
    for rang in range(3):
        for i in range(rang + 1):
            x, y = 10 - 4 * (rang - i), 10 - 4 * i
            t.rectangle(x - 1, y - 1, x + 1, y + 1, LIGHT)
            t.rectangle(x, y, x + 2, y + 2, FONCEE)
    return t


# PNG pictures with alpha outside the skin (transparent where magenta): the
# wait screens' gauge block and logo, the Caps Lock warning's icon, the memo
# form's resize grip.
IMAGES_PNG_SEULES = [
    ("ImageJaugeInfinie", image_jauge_infinie),
    ("LogoCorvaFairePatienter", logo_faire_patienter),
    ("AttentionPetit", attention_petit),
    ("RetaillageFenetre", retaillage_fenetre),
]
VERT = (0x2E, 0x9E, 0x3A)
ROUGE = (0xD0, 0x21, 0x21)
GRIS = (0x8C, 0x8C, 0x8C)


def coche(couleur, croix=None):
    """A tick 16 x 16, crossed out by a cross of the other colour when given."""
    t = Toile(16, 16)
    t.ligne(2, 8, 5, 11, couleur, 2)
    t.ligne(5, 11, 12, 3, couleur, 2)
    if croix is not None:
        t.ligne(3, 3, 12, 12, croix, 2)
        t.ligne(12, 3, 3, 12, croix, 2)
    return t


def images_coches():
    """The ticks of the lists (image cache), PNG files with alpha."""
    return [
        ("CocheVerte", coche(VERT)),
        ("CocheGrise", coche(GRIS)),
        ("CocheCroixRouge", coche(GRIS, ROUGE)),
        ("CocheCroixGrise", coche(GRIS, GRIS)),
    ]


# --- The skinned list's buttons -------------------------------------------

COTE_LISTE = 15  # a list button's picture: the bar's width less 2


def glyphe_clef(t, x, y, c):
    t.disque(x + 4.5, y + 7.5, 3, c, 1.2)
    t.ligne(x + 7, y + 7, x + 13, y + 7, c)
    t.ligne(x + 11, y + 8, x + 11, y + 10, c)
    t.ligne(x + 13, y + 8, x + 13, y + 10, c)


def glyphe_crayon_liste(t, x, y, c):
    t.ligne(x + 3, y + 11, x + 11, y + 3, c, 2)
    t.point(x + 2, y + 13, c)
    t.point(x + 12, y + 2, c)


def glyphe_plus(t, x, y, c):
    t.rectangle(x + 6, y + 3, x + 9, y + 12, c)
    t.rectangle(x + 3, y + 6, x + 12, y + 9, c)


def glyphe_poubelle(t, x, y, c):
    t.rectangle(x + 3, y + 3, x + 12, y + 4, c)
    t.rectangle(x + 6, y + 2, x + 9, y + 3, c)
    t.cadre(x + 4, y + 5, x + 11, y + 13, c)
    for xx in (6, 8):
        t.ligne(x + xx, y + 7, x + xx, y + 10, c)


def glyphe_deployer(t, x, y, c):
    t.triangle(x + 7, y + 5, "bas", 4, c)
    t.triangle(x + 7, y + 10, "bas", 4, c)


def glyphe_copier(t, x, y, c):
    t.cadre(x + 2, y + 2, x + 9, y + 10, c)
    t.cadre(x + 6, y + 5, x + 13, y + 13, c)
    t.rectangle(x + 7, y + 6, x + 12, y + 12, LIGHT)


def glyphe_sans_cumul(t, x, y, c):
    t.ligne(x + 3, y + 11, x + 11, y + 3, c)
    t.disque(x + 7.5, y + 7.5, 5, c, 1.2)


def bandeau_liste(glyphe, fond_fixe=None):
    """Six pictures of 15 x 15 side by side, one per state, framed; a level's
    picture keeps its colour (fond_fixe) in every state, only its frame
    tells the state."""
    c = COTE_LISTE
    t = Toile(6 * c, c)
    for i, (fond, couleur) in enumerate(ETATS):
        x = i * c
        t.rectangle(x, 0, x + c, c, fond_fixe or fond or LIGHT)
        if fond_fixe and fond:  # pressed, down or hot: a frame that stands out
            bord = LIGHT if fond_fixe in (FONCEE, SOMBRE) else SOMBRE
        else:
            bord = CLAIRE if i == 1 else MOYEN2
        t.cadre(x, 0, x + c, c, bord)
        t.coins(x, 0, x + c, c)
        glyphe(t, x, 0, couleur)
    return t


# The list's buttons, strips of six 15 x 15 pictures; the levels are drawn in
# the set's colours, so they follow the skin once recoloured.
IMAGES_LISTE = [
    ("ClefPourListe", lambda: bandeau_liste(glyphe_clef)),
    ("CrayonPourListe", lambda: bandeau_liste(glyphe_crayon_liste)),
    ("PlusPourListe", lambda: bandeau_liste(glyphe_plus)),
    ("PoubellePourListe", lambda: bandeau_liste(glyphe_poubelle)),
    ("DeployerPourListe", lambda: bandeau_liste(glyphe_deployer)),
    ("BtnListeVide", lambda: bandeau_liste(glyphe_vide)),
    ("CumulLight", lambda: bandeau_liste(glyphe_vide, LIGHT)),
    ("CumulClair", lambda: bandeau_liste(glyphe_vide, CLAIRE)),
    ("CumulMoyen", lambda: bandeau_liste(glyphe_vide, MOYEN1)),
    ("CumulFonce", lambda: bandeau_liste(glyphe_vide, FONCEE)),
    ("CumulSombre", lambda: bandeau_liste(glyphe_vide, SOMBRE)),
    ("CumulSans", lambda: bandeau_liste(glyphe_sans_cumul)),
    ("CopierPourListe", lambda: bandeau_liste(glyphe_copier)),
]


# --- The check tree's pictures ---------------------------------------------

COTE_NOEUD = 11  # a node's check box, radio button or label picture


def boite_noeud(coche, aspect):
    """A check box 11 x 11; aspect 'actif', 'inactif' or 'enfonce'."""
    fond, bord, marque = {"actif": (BLANC, FONCEE, SOMBRE), "inactif": (LIGHT, CLAIRE, MOYEN1),
                          "enfonce": (CLAIRE, SOMBRE, SOMBRE)}[aspect]
    t = Toile(COTE_NOEUD, COTE_NOEUD)
    t.rectangle(0, 0, COTE_NOEUD, COTE_NOEUD, fond)
    t.cadre(0, 0, COTE_NOEUD, COTE_NOEUD, bord)
    if coche:
        t.ligne(2, 5, 4, 7, marque)
        t.ligne(2, 6, 4, 8, marque)
        t.ligne(4, 7, 8, 3, marque)
        t.ligne(4, 8, 8, 4, marque)
    return t


def radio_noeud(coche, aspect):
    """A radio button 11 x 11, transparent around the ring."""
    fond, bord, marque = {"actif": (BLANC, FONCEE, SOMBRE), "inactif": (LIGHT, CLAIRE, MOYEN1),
                          "enfonce": (CLAIRE, SOMBRE, SOMBRE)}[aspect]
    t = Toile(COTE_NOEUD, COTE_NOEUD)
    t.disque(5.5, 5.5, 5.5, fond)
    t.disque(5.5, 5.5, 5.5, bord, 1.2)
    if coche:
        t.disque(5.5, 5.5, 2.5, marque)
    return t


def icone_deploiement():
    """A label's picture 11 x 11: a small folder."""
    t = Toile(COTE_NOEUD, COTE_NOEUD)
    t.rectangle(0, 2, 5, 4, MOYEN2)
    t.rectangle(0, 3, 11, 10, MOYEN1)
    t.cadre(0, 3, 11, 10, FONCEE)
    return t


def etat_arbre(genre, gonfle=False):
    """A state picture 9 x 16: 'vide' (a leaf's dot), 'ferme' (+) or 'ouvert' (-);
    the hovered look is filled darker."""
    t = Toile(9, 16)
    if genre == "vide":
        t.rectangle(3, 7, 6, 10, CLAIRE)
        return t
    t.rectangle(0, 4, 9, 13, MOYEN1 if gonfle else BLANC)
    t.cadre(0, 4, 9, 13, SOMBRE if gonfle else FONCEE)
    t.rectangle(2, 8, 7, 9, SOMBRE)
    if genre == "ferme":
        t.rectangle(4, 6, 5, 11, SOMBRE)
    return t


def images_arbre():
    """The check tree's node pictures (in the order of its image list), then
    its state pictures."""
    images = []
    for dessin, nom_boite, suffixes in (
            (boite_noeud, "Boite", (("NonCocheeActive", False, "actif"), ("CocheeActive", True, "actif"),
                                    ("NonCocheeInactive", False, "inactif"), ("CocheeInactive", True, "inactif"),
                                    ("NonCocheeEnfoncee", False, "enfonce"), ("CocheeEnfoncee", True, "enfonce"))),
            (radio_noeud, "BoutonRadio", (("NonCocheActif", False, "actif"), ("CocheActif", True, "actif"),
                                          ("NonCocheInactif", False, "inactif"), ("CocheInactif", True, "inactif"),
                                          ("NonCocheEnfonce", False, "enfonce"), ("CocheEnfonce", True, "enfonce")))):
        for suffixe, coche_, aspect in suffixes:
            images.append((nom_boite + suffixe, dessin(coche_, aspect)))
    images.append(("DeploiementIcone", icone_deploiement()))
    images += [
        ("DeploiementArbreVide", etat_arbre("vide")),
        ("DeploiementArbreFerme", etat_arbre("ferme")),
        ("DeploiementArbreOuvert", etat_arbre("ouvert")),
        ("DeploiementArbreOuvertGonfle", etat_arbre("ouvert", True)),
        ("DeploiementArbreFermeGonfle", etat_arbre("ferme", True)),
    ]
    return images


def glyphe_fleche_haut(t, x, y, c):
    t.triangle(x + 7, y + 7, "haut", 5, c)


def glyphe_fleche_bas(t, x, y, c):
    t.triangle(x + 7, y + 7, "bas", 5, c)


# The tree control's arrow buttons, strips like the list's buttons.
IMAGES_FLECHES = [
    ("FlecheVersLeHautPourListe", lambda: bandeau_liste(glyphe_fleche_haut)),
    ("FlecheVersLeBasPourListe", lambda: bandeau_liste(glyphe_fleche_bas)),
]


def lire_ini(chemin):
    ini = configparser.ConfigParser(interpolation=None, comment_prefixes=(";",), strict=True)
    ini.optionxform = str.lower
    with open(chemin, encoding="ascii") as f:
        ini.read_file(f)
    return ini


def ecrire(chemin, octets):
    with open(chemin, "wb") as f:
        f.write(octets)


def main(arguments):
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--ini", required=True, help="the skin's INI text")
    p.add_argument("--sortie", required=True, help="the folder of the bitmap files")
    a = p.parse_args(arguments)
    os.makedirs(a.sortie, exist_ok=True)
    ini = lire_ini(a.ini)
    for (nom, _, _, bits), toile in zip(IMAGES_SKIN, dessiner_images_skin(ini)):
        ecrire(os.path.join(a.sortie, nom), toile.fichier_bmp(bits))
    for nom, glyphe in IMAGES_NOMMEES:
        ecrire(os.path.join(a.sortie, nom + ".bmp"), bandeau(glyphe).fichier_bmp(24))
    for nom, glyphe in IMAGES_PNG:
        ecrire(os.path.join(a.sortie, nom + ".png"), toile_png(bandeau(glyphe)))
    for nom, dessin in IMAGES_PNG_SEULES:
        ecrire(os.path.join(a.sortie, nom + ".png"), toile_png(dessin()))
    for nom, toile in images_console():
        ecrire(os.path.join(a.sortie, nom + ".bmp"), toile.fichier_bmp(24))
    for nom, toile in images_coches():
        ecrire(os.path.join(a.sortie, nom + ".png"), toile_png(toile))
    for nom, dessin in IMAGES_LISTE:
        ecrire(os.path.join(a.sortie, nom + ".bmp"), dessin().fichier_bmp(24))
    for nom, fond, signe in ICONES_MESSAGES:
        ecrire(os.path.join(a.sortie, nom + ".png"), fichier_png(icone_message(fond, signe)))
    for nom, toile in images_arbre():
        ecrire(os.path.join(a.sortie, nom + ".bmp"), toile.fichier_bmp(24))
    for nom, dessin in IMAGES_FLECHES:
        ecrire(os.path.join(a.sortie, nom + ".bmp"), dessin().fichier_bmp(24))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
