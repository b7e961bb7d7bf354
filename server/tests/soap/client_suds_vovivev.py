#!/usr/bin/python3
"""The Live@edu port type's test server (its program is the first argument)
driven by python3-suds as an administrator's client would: the five
operations with the super-user's credentials and their files in the
exchange folder, a path outside it refused, and every operation refused
without credentials. A missing suds fails."""
import os
import stat
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

from suds import WebFault
from suds.client import Client
from suds.transport.http import HttpAuthenticated
from suds.xsd.doctor import Import, ImportDoctor

ESPACE_CIBLE = "http://tessaron.example/frahtm/MvAdminServeurSco.html"
ENCODAGE = "http://schemas.xmlsoap.org/soap/encoding/"
ICI = os.path.dirname(os.path.abspath(__file__))
OPERATIONS = ["DefinirParametresVoviVev", "GenererExportVoviVev", "AnalyserRapportVoviVev",
              "GenererExportComptesVoviVevActifs", "GenererExportDistributionVoviVev"]


def client(url_wsdl, utilisateur, mot_de_passe):
    schema = os.path.join(ICI, "..", "..", "..", "web", "tests", "encodage-soap.xsd")
    imp = Import(ENCODAGE, location="file://" + os.path.abspath(schema))
    imp.filter.add(ESPACE_CIBLE)
    return Client(url_wsdl, doctor=ImportDoctor(imp), cache=None,
                  transport=HttpAuthenticated(username=utilisateur, password=mot_de_passe))


def verifier(condition, message):
    if not condition:
        raise AssertionError(message)


def lire(dossier, nom):
    with open(os.path.join(dossier, nom), encoding="utf-8") as f:
        return f.read()


def essais(port, dossier):
    racine = f"http://127.0.0.1:{port}/kiv/administration/serveur"
    c = client(racine + "/AdminServeurSco.wsdl", "admin", "sécret")
    c.service.DefinirParametresVoviVev(True, "lycee.fr", "AB12", "S1")

    c.service.GenererExportVoviVev("export.xml")
    export = lire(dossier, "export.xml")
    verifier("<email>anne-marie.legall@lycee.fr</email>" in export, export)
    verifier(stat.S_IMODE(os.stat(os.path.join(dossier, "export.xml")).st_mode) == 0o600, "mode")

    with open(os.path.join(dossier, "rapport.xml"), "w", encoding="utf-8") as f:
        f.write("<Rapport><Utilisateur><genre>1</genre><nom>Le Gall</nom><prenom>Anne-Marie</prenom>"
                "<email>anne-marie.legall@lycee.fr</email><GUID>G-1</GUID></Utilisateur></Rapport>")
    c.service.AnalyserRapportVoviVev("rapport.xml")
    c.service.GenererExportComptesVoviVevActifs("actifs.xml")
    actifs = lire(dossier, "actifs.xml")
    verifier("<guid>G-1</guid>" in actifs, actifs)
    c.service.GenererExportDistributionVoviVev("classes.xml")
    classes = lire(dossier, "classes.xml")
    verifier("<libelle>6A</libelle>" in classes and "<ident>3</ident>" in classes, classes)

    try:
        c.service.GenererExportDistributionVoviVev("../dehors.xml")
        raise AssertionError("no fault")
    except WebFault:
        pass
    verifier(not os.path.exists(os.path.join(dossier, "..", "dehors.xml")), "written outside")

    # Without credentials: 401 with the challenge, nothing run.
    avant = sorted(os.listdir(dossier))
    for operation in OPERATIONS:
        enveloppe = ('<?xml version="1.0"?><e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" '
                     'xmlns:p="urn:MvSvcAdminServeurSco-PortVoviVev"><e:Body><p:' + operation +
                     '><APath>sans.xml</APath></p:' + operation + '></e:Body></e:Envelope>').encode()
        requete = urllib.request.Request(racine + "/VoviVev", data=enveloppe, headers={
            "SOAPAction": f'"urn:MvSvcAdminServeurSco-PortVoviVev#{operation}"'})
        try:
            urllib.request.urlopen(requete)
            raise AssertionError(f"{operation}: 401 expected")
        except urllib.error.HTTPError as e:
            verifier(e.code == 401, (operation, e.code))
            verifier(e.headers["WWW-Authenticate"] == 'Basic realm="MvSrvAdmin"', e.headers)
    verifier(sorted(os.listdir(dossier)) == avant, os.listdir(dossier))
    mauvais = client(racine + "/AdminServeurSco.wsdl", "admin", "faux")
    try:
        mauvais.service.GenererExportDistributionVoviVev("faux.xml")
        raise AssertionError("403 expected")
    except Exception as e:  # suds raises its transport error with the status
        verifier("403" in str(e) or getattr(e, "httpcode", None) == 403, repr(e))
    verifier(not os.path.exists(os.path.join(dossier, "faux.xml")), "written without rights")


def main():
    with tempfile.TemporaryDirectory() as racine:
        dossier = os.path.join(racine, "echange")
        os.mkdir(dossier, 0o700)
        serveur = subprocess.Popen([sys.argv[1], "0", dossier], stdout=subprocess.PIPE, text=True)
        try:
            ligne = serveur.stdout.readline().split()
            verifier(len(ligne) == 2 and ligne[0] == "ready", f"server said {ligne}")
            essais(int(ligne[1]), dossier)
        finally:
            serveur.terminate()
            serveur.wait(timeout=20)
    print("suds: the Live@edu operations as expected")


if __name__ == "__main__":
    main()
