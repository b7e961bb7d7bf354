#!/usr/bin/env python3
"""Packs the browser console's web files for the program's named resources.

Reads the main declaration ("wwwroot\\" + its name, under --base; or its
name under --dossier-principale) and every declaration it names, finds each
declared file in the folders (--devant, then --dossier, else the main
declaration's `chemin` folders under --base), matching each name segment by
segment without regard to ASCII case, and writes into --sortie:

- each file under its resource name (RessourceNom below), bytes unchanged;
- each declaration with the protected CRC-32 of each packed file in the `CRC`
  attribute of its `nom`, and the main declaration with the protected CRC-32
  of each packed declaration in the `CRC` attribute of its `declaration`;
- "ressources.txt": one line per resource, its name, a tab, its file name.

With --lister it only prints the resource names (the build's configure step
declares them to tessaron_ressources; web/CMakeLists.txt,
tessaron_fichiers_internet): declared files are not read then, so a file that
the build generates (in a --devant folder) need not exist yet.

The checksums are taken from the packed bytes, so the line endings of a
checkout cannot make a file "altered". The CRC-32 is the system's own
(reflected 0xEDB88320, initial value 0, no final inversion); the fixed text
of the protected form is read from the server's header (--entete), so both
sides share one constant. Debug-only declarations and files are not packed
(resource mode never reads them), nor grouped pseudo-files (no file of their
own). A declared file that cannot be found stops the packing.
"""

import argparse
import hashlib
import io
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ET


def _table_crc32():
    table = []
    for n in range(256):
        c = n
        for _ in range(8):
            c = (c >> 1) ^ 0xEDB88320 if c & 1 else c >> 1
        table.append(c)
    return table


_TABLE = _table_crc32()


def crc32(octets):
    c = 0
    for b in octets:
        c = _TABLE[(c ^ b) & 0xFF] ^ (c >> 8)
    return c


def crc_protege(crc, texte_fixe):
    return hashlib.sha256((str(crc) + texte_fixe).encode("utf-8")).hexdigest().upper()


def lire_texte_fixe(entete):
    with open(entete, encoding="utf-8") as f:
        m = re.search(r'KTexteFixeCRCRessource\s*=\s*u"([0-9a-f-]{36})"', f.read())
    if not m:
        sys.exit(f"empaqueter_web: no KTexteFixeCRCRessource in {entete}")
    return m.group(1)


def nom_ressource(instance, relatif):
    nom = relatif.replace("wwwroot\\", "").replace("\\", "_").replace(".", "_")
    nom = (instance + "_" + nom)
    nom = "".join(c.upper() if "a" <= c <= "z" else c for c in nom)
    return nom.replace("+", "_PLUS_").replace("-", "_MOINS_")


def trouver(dossiers, relatif):
    segments = [s for s in re.split(r"[\\/]", relatif) if s]
    if not segments or any(s in (".", "..") for s in segments):
        return None
    for dossier in dossiers:
        courant = dossier
        for s in segments:
            if os.path.exists(os.path.join(courant, s)):
                courant = os.path.join(courant, s)
                continue
            try:
                noms = os.listdir(courant)
            except OSError:
                courant = None
                break
            trouve = next((n for n in noms if n.lower() == s.lower() and n.isascii() == s.isascii()), None)
            if trouve is None:
                courant = None
                break
            courant = os.path.join(courant, trouve)
        if courant and os.path.isfile(courant):
            return courant
    return None


def production_exclue(element):
    return element.get("debug") == "true" or element.get("commande") == "DEBUG"


def commande(element, heritee):
    return element.get("commande", heritee)


def octets_xml(racine):
    tampon = io.BytesIO()
    ET.ElementTree(racine).write(tampon, encoding="utf-8", xml_declaration=True)
    return tampon.getvalue()


def lire_xml(chemin):
    with open(chemin, "rb") as f:
        return ET.fromstring(f.read())


def empaqueter(base, principale, instance, dossiers, sortie, texte_fixe, dossier_principale=None, devant=(),
               lister=False):
    nom_principal = "wwwroot\\" + principale
    if dossier_principale:
        chemin_principal = trouver([dossier_principale], principale)
    else:
        chemin_principal = trouver([base], nom_principal)
    if chemin_principal is None:
        sys.exit(f"empaqueter_web: main declaration not found: {principale} under {dossier_principale or base}")
    racine = lire_xml(chemin_principal)
    if not dossiers:
        dossiers = [os.path.join(base, (c.text or "").replace("\\", "/")) for c in racine.findall("chemin")]
    dossiers = list(devant) + list(dossiers)
    os.makedirs(sortie, exist_ok=True)
    manifeste = {}

    def ecrire(relatif, octets):
        nom = nom_ressource(instance, relatif)
        with open(os.path.join(sortie, nom), "wb") as f:
            f.write(octets)
        manifeste[nom] = nom

    for declaration in racine.findall("declaration"):
        if production_exclue(declaration):
            continue
        nom_declaration = declaration.text or ""
        chemin = trouver(dossiers, nom_declaration)
        if chemin is None:
            sys.exit(f"empaqueter_web: declaration not found: {nom_declaration}")
        fichiers = lire_xml(chemin)
        commande_racine = commande(fichiers, commande(declaration, "ignorer"))
        exclue_racine = production_exclue(fichiers)
        for fichier in fichiers.findall("fichier"):
            if exclue_racine or production_exclue(fichier):
                continue
            if commande(fichier, commande_racine) == "regrouper":
                continue
            for nom in fichier.findall("nom"):
                relatif = (nom.text or "").replace("_PLUS_", "+").replace("_MOINS_", "-")
                if lister:
                    manifeste[nom_ressource(instance, relatif)] = ""
                    continue
                chemin_fichier = trouver(dossiers, relatif)
                if chemin_fichier is None:
                    sys.exit(f"empaqueter_web: declared file not found: {relatif} (in {nom_declaration})")
                with open(chemin_fichier, "rb") as f:
                    octets = f.read()
                nom.set("CRC", crc_protege(crc32(octets), texte_fixe))
                ecrire(relatif, octets)
        octets_declaration = octets_xml(fichiers)
        declaration.set("CRC", crc_protege(crc32(octets_declaration), texte_fixe))
        ecrire(nom_declaration, octets_declaration)
    ecrire(nom_principal, octets_xml(racine))
    with open(os.path.join(sortie, "ressources.txt"), "w", encoding="utf-8") as f:
        for nom in sorted(manifeste):
            f.write(f"{nom}\t{manifeste[nom]}\n")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--base", required=True, help="folder holding wwwroot/ and the main declaration")
    p.add_argument("--principale", default="DeclarationAdministration\\main.xml")
    p.add_argument("--instance", default="AdministrationServeur")
    p.add_argument("--dossier", action="append", default=[], help="folder of declared files, in search order")
    p.add_argument("--devant", action="append", default=[],
                   help="folder searched before the others (files the build generates)")
    p.add_argument("--dossier-principale", help="folder holding the main declaration's name, without wwwroot")
    p.add_argument("--entete", required=True, help="web/ProtectionCRCFichierRessource.h")
    p.add_argument("--sortie", help="folder of the packed files")
    p.add_argument("--lister", action="store_true",
                   help="only print the resource names, one a line (the build's configure step)")
    a = p.parse_args()
    texte_fixe = lire_texte_fixe(a.entete)
    if a.lister:
        with tempfile.TemporaryDirectory() as dossier:
            empaqueter(a.base, a.principale, a.instance, a.dossier, dossier, texte_fixe, a.dossier_principale,
                       a.devant, lister=True)
            with open(os.path.join(dossier, "ressources.txt"), encoding="utf-8") as f:
                for ligne in f:
                    print(ligne.split("\t")[0])
        return
    if not a.sortie:
        sys.exit("empaqueter_web: --sortie is required")
    empaqueter(a.base, a.principale, a.instance, a.dossier, a.sortie, texte_fixe, a.dossier_principale, a.devant)


if __name__ == "__main__":
    main()
