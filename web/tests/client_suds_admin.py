#!/usr/bin/python3
"""The tests' administration server (its program is the first argument)
driven by python3-suds as an administrator's client would: the served WSDL
loaded, the tests' port type called with credentials (records, arrays both
ways, an enumeration), the typed and plain faults, and the refusals without
or with wrong credentials. A missing suds fails.

With --capturer FOLDER as second argument, the envelopes suds sends for the
calls are written there, one file per operation (the fixtures
tests/suds/*.xml that web_tests reads through the engine)."""
import os
import re
import subprocess
import sys
import urllib.error
import urllib.request

from suds import WebFault
from suds.client import Client
from suds.plugin import MessagePlugin
from suds.transport.http import HttpAuthenticated
from suds.xsd.doctor import Import, ImportDoctor

ESPACE_CIBLE = "http://tessaron.example/frahtm/MvAdminServeurSco.html"
ENCODAGE = "http://schemas.xmlsoap.org/soap/encoding/"


class Capture(MessagePlugin):
    def __init__(self, dossier):
        self.dossier = dossier

    def sending(self, context):
        texte = context.envelope if isinstance(context.envelope, bytes) else context.envelope.encode()
        operation = re.search(rb"<\w+:(\w+)[ />][^<]*(<|$)", texte.split(b"Body>", 1)[1]).group(1).decode()
        with open(os.path.join(self.dossier, operation + ".xml"), "wb") as f:
            f.write(texte)


CAPTURES = []


def client(url_wsdl, utilisateur, mot_de_passe):
    schema = os.path.join(os.path.dirname(os.path.abspath(__file__)), "encodage-soap.xsd")
    imp = Import(ENCODAGE, location="file://" + schema)
    imp.filter.add(ESPACE_CIBLE)
    return Client(url_wsdl, doctor=ImportDoctor(imp), cache=None, plugins=CAPTURES,
                  transport=HttpAuthenticated(username=utilisateur, password=mot_de_passe))


def verifier(condition, message):
    if not condition:
        raise AssertionError(message)


def essais(port):
    racine = f"http://127.0.0.1:{port}/kiv/administration/serveur"
    url_wsdl = racine + "/AdminServeurSco.wsdl"
    c = client(url_wsdl, "admin", "sécret")
    # The addresses carry the request's host and the console's root.
    verifier(c.wsdl.services[0].ports[0].location == racine + "/EssaiAdmin",
             c.wsdl.services[0].ports[0].location)

    couple = c.factory.create("TypeCoupleEssai")
    couple.Nom = "été"
    couple.Nombre = 3
    couple.Couleur = "ceVert"
    couple.Mesures = [0.25, -1.5]
    r = c.service.Echanger(couple, ["ceBleu", "ceRouge"])
    verifier(len(r) == 2, r)
    verifier([x.Couleur for x in r] == ["ceBleu", "ceRouge"], r)
    verifier([x.Nombre for x in r] == [3, 6], r)
    verifier(r[0].Nom == "été" and list(r[1].Mesures) == [0.25, -1.5], r)
    verifier(c.service.Qui() == 1, "Qui")

    try:
        c.service.Echouer(1000)
        raise AssertionError("no fault")
    except WebFault as f:
        verifier(f.fault.faultstring == "Fichier déjà existant", f.fault)
        detail = f.fault.detail
        texte = str(detail)
        verifier("1000" in texte and "2015-06-30" in texte, texte)
    try:
        c.service.Echouer(7)
        raise AssertionError("no fault")
    except WebFault as f:
        verifier(f.fault.faultcode.endswith("Server"), f.fault)
        verifier(f.fault.faultstring == "Échec <interne>", f.fault)
    try:
        c.service.SansDroit()
        raise AssertionError("no fault")
    except WebFault as f:
        verifier("non autorisée" in f.fault.faultstring, f.fault)

    # Without credentials 401 with the challenge, wrong ones 403.
    enveloppe = (b'<?xml version="1.0"?><e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" '
                 b'xmlns:p="urn:MvSvcAdminServeurSco-PortEssaiAdmin"><e:Body><p:Qui/></e:Body></e:Envelope>')
    for entetes, statut in (({}, 401), ({"Authorization": "Basic YWRtaW46ZmF1eA=="}, 403)):
        requete = urllib.request.Request(racine + "/EssaiAdmin", data=enveloppe, headers=dict(
            entetes, SOAPAction='"urn:MvSvcAdminServeurSco-PortEssaiAdmin#Qui"'))
        try:
            urllib.request.urlopen(requete)
            raise AssertionError(f"{statut} expected")
        except urllib.error.HTTPError as e:
            verifier(e.code == statut, e.code)
            if statut == 401:
                verifier(e.headers["WWW-Authenticate"] == 'Basic realm="MvSrvAdmin"', e.headers)
    bad = client(url_wsdl, "admin", "faux")
    try:
        bad.service.Qui()
        raise AssertionError("403 expected")
    except Exception as e:  # suds raises its transport error with the status
        verifier("403" in str(e) or getattr(e, "httpcode", None) == 403, repr(e))


def main():
    if len(sys.argv) == 4 and sys.argv[2] == "--capturer":
        CAPTURES.append(Capture(sys.argv[3]))
    serveur = subprocess.Popen([sys.argv[1], "0"], stdout=subprocess.PIPE, text=True)
    try:
        ligne = serveur.stdout.readline().split()
        verifier(len(ligne) == 2 and ligne[0] == "ready", f"server said {ligne}")
        essais(int(ligne[1]))
    finally:
        serveur.terminate()
        serveur.wait(timeout=20)
    print("suds: every call as expected")


if __name__ == "__main__":
    main()
