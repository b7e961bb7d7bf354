#!/usr/bin/env python3
"""Packs the console's skin into the layout of the resource SKIN_COMMUN.

The stored skin: a 32-bit version 3; three bytes 1, 1, 1 (no form picture,
no inactive form picture, no mask picture); the 32-bit count of the active
pictures; each picture as its complete bitmap file, in the order of the INI
text's [PICTURES]; then the INI text, ASCII, every line ending in CR LF.
The resource wraps it: a 32-bit version 3, the 32-bit length of the zlib
stream, the stream. All numbers little-endian.
"""
import argparse
import configparser
import os
import struct
import sys
import zlib

VERSION_ENVELOPPE = 3
VERSION_FLUX = 3


def texte_crlf(octets):
    """The INI text with CR LF line ends, refused when not ASCII."""
    texte = octets.decode("ascii")
    lignes = texte.replace("\r\n", "\n").split("\n")
    if lignes and lignes[-1] == "":
        lignes.pop()
    return "".join(l + "\r\n" for l in lignes).encode("ascii")


def noms_images(texte):
    ini = configparser.ConfigParser(interpolation=None, comment_prefixes=(";",), strict=True)
    ini.optionxform = str.lower
    ini.read_string(texte.decode("ascii"))
    images = ini["PICTURES"]
    return [images[f"picture{i}"] for i in range(int(images["count"]))]


def flux_skin(texte, images):
    flux = bytearray(struct.pack("<I", VERSION_FLUX))
    flux += bytes((1, 1, 1))
    flux += struct.pack("<I", len(images))
    for octets in images:
        if octets[:2] != b"BM" or struct.unpack_from("<I", octets, 2)[0] != len(octets):
            raise ValueError("a picture is not a whole bitmap file")
        flux += octets
    flux += texte
    return bytes(flux)


def enveloppe(flux):
    compresse = zlib.compress(flux, 9)
    return struct.pack("<II", VERSION_ENVELOPPE, len(compresse)) + compresse


def main(arguments):
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--ini", required=True, help="the skin's INI text")
    p.add_argument("--images", required=True, help="the folder of the pictures [PICTURES] names")
    p.add_argument("--sortie", required=True, help="the packed resource")
    p.add_argument("--graines", help="a folder for the seeds of fuzz_skin: the resource and the stored "
                   "skin, each after the byte that selects its layer (0, 1)")
    a = p.parse_args(arguments)
    with open(a.ini, "rb") as f:
        texte = texte_crlf(f.read())
    images = []
    for nom in noms_images(texte):
        with open(os.path.join(a.images, nom), "rb") as f:
            images.append(f.read())
    flux = flux_skin(texte, images)
    ressource = enveloppe(flux)
    with open(a.sortie, "wb") as f:
        f.write(ressource)
    if a.graines:
        os.makedirs(a.graines, exist_ok=True)
        for nom, octets in (("skin-commun-enveloppe", b"\x00" + ressource), ("skin-commun-flux", b"\x01" + flux)):
            with open(os.path.join(a.graines, nom), "wb") as f:
                f.write(octets)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
