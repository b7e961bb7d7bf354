#!/usr/bin/python3
"""The browser console of the running server program, as an administrator's
SOAP client and a browser meet it (Debian's python3 and python3-suds; a
missing suds fails).

Arguments: the console's root URL (http://127.0.0.1:PORT/kiv/administration/serveur),
the super-user's login and password, then optionally the https root URL
and the certificate to trust for it.

Checks: the WSDL at root + "/AdminServeurSco.wsdl" holds the request's host
and the root in every address and the port types in the service's order;
xmllint accepts it; suds loads it and calls one operation of each port type
with the credentials (an answer or a SOAP fault, never a refusal), and is
refused with 401 and the challenge without them; a POST to a console path
other than the upload reaches the SOAP handler; "log.html" answers 127.0.0.1
with the credentials, asks for them without, and refuses 127.0.0.2; over https the WSDL's addresses use https. Last, the
debugging port's stop ends the program (the caller checks its exit)."""
import base64
import http.client
import os
import re
import ssl
import subprocess
import sys
import tempfile
import urllib.error
import urllib.parse
import urllib.request

from suds import WebFault
from suds.client import Client
from suds.transport.http import HttpAuthenticated
from suds.xsd.doctor import Import, ImportDoctor

ESPACE_CIBLE = "http://tessaron.example/frahtm/MvAdminServeurSco.html"
ENCODAGE = "http://schemas.xmlsoap.org/soap/encoding/"
SCHEMA_ENCODAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "tests",
                               "encodage-soap.xsd")

# The port types in the service's order.
PORTS = ["InfosHebergement", "AntiVirus", "VoviVev", "HistoriqueAdministration", "GestionStatistiques",
         "ParametresSecurite", "GestionUtilisateurs", "Debogage", "GestionFichierBase", "SurveillanceServeur",
         "PublicationServeur", "ArchivageSauvegarde", "EtatServeur", "GestionFichierBaseNebrix",
         "ParametresMiseAJourAutomatique"]


def verifier(condition, message):
    if not condition:
        raise AssertionError(message)


def lire(url, contexte=None):
    with urllib.request.urlopen(url, context=contexte, timeout=30) as r:
        return r.status, r.read()


def verifier_wsdl(racine, texte):
    verifier(re.findall(r'<(?:\w+:)?portType name="ISW(\w+)"', texte) == PORTS,
             re.findall(r'<(?:\w+:)?portType name="(\w+)"', texte))
    adresses = re.findall(r'location="([^"]*)"', texte)
    verifier(adresses == [racine + "/" + p for p in PORTS], adresses)
    with tempfile.NamedTemporaryFile("w", suffix=".wsdl", encoding="utf-8") as f:
        f.write(texte)
        f.flush()
        subprocess.run(["xmllint", "--noout", f.name], check=True)


def client(url_wsdl, login, mot_de_passe):
    imp = Import(ENCODAGE, location="file://" + os.path.abspath(SCHEMA_ENCODAGE))
    imp.filter.add(ESPACE_CIBLE)
    transport = HttpAuthenticated(username=login, password=mot_de_passe) if login else None
    options = {"transport": transport} if transport else {}
    return Client(url_wsdl, doctor=ImportDoctor(imp), cache=None, timeout=60, **options)


def appeler(c, port, operation, *arguments):
    """One call: its answer, or the fault it raised (a SOAP answer either way)."""
    try:
        return getattr(c.service["Port" + port], operation)(*arguments)
    except WebFault as f:
        return f.fault


def essais(racine, login, mot_de_passe):
    url_wsdl = racine + "/AdminServeurSco.wsdl"
    statut, octets = lire(url_wsdl)
    verifier(statut == 200, statut)
    verifier_wsdl(racine, octets.decode("utf-8-sig"))

    c = client(url_wsdl, login, mot_de_passe)
    verifier([p.name for p in c.wsdl.services[0].ports] == ["Port" + p for p in PORTS],
             [p.name for p in c.wsdl.services[0].ports])
    etat = appeler(c, "EtatServeur", "GetInfosEtatServeur")
    verifier(not hasattr(etat, "faultstring"), etat)
    appeler(c, "InfosHebergement", "SetNumeroHeberge", "42")
    sse = appeler(c, "AntiVirus", "DefinirParametresSse", False, "", 1344)
    verifier(not hasattr(sse, "faultstring"), sse)
    appeler(c, "VoviVev", "DefinirParametresVoviVev", False, "", "", "")
    journal = appeler(c, "HistoriqueAdministration", "GetJournal", ["HIST"], 0)
    verifier(not hasattr(journal, "faultstring"), journal)
    export = c.factory.create("TParametresExportLog")
    export.Actif, export.Heure, export.Destination = False, 0, ""
    appeler(c, "GestionStatistiques", "DefinirParametresExportLogJournaliers", export)
    verifier(not hasattr(appeler(c, "ParametresSecurite", "GetParametres"), "faultstring"), "GetParametres")
    appeler(c, "GestionUtilisateurs", "SetMotDePasseSPR", mot_de_passe)
    appeler(c, "GestionFichierBase", "GetBases", ["BASECOURANTE"])
    verifier(not hasattr(appeler(c, "SurveillanceServeur", "GetInformations"), "faultstring"), "GetInformations")
    appeler(c, "PublicationServeur", "GetParametresPublication")
    appeler(c, "ArchivageSauvegarde", "GetInfos")
    appeler(c, "GestionFichierBaseNebrix", "GetParametresGrilleHoraire")
    maj = c.factory.create("TInfosMiseAJourAutomatique")
    maj.Active, maj.AuDemarrage = False, False
    appeler(c, "ParametresMiseAJourAutomatique", "SetParametresMiseAJourAutomatique", maj)

    # Without credentials: 401 and the challenge, nothing dispatched.
    enveloppe = (b'<?xml version="1.0"?><e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" '
                 b'xmlns:p="urn:MvSvcAdminServeurSco-PortEtatServeur"><e:Body><p:GetInfosVersion/></e:Body>'
                 b'</e:Envelope>')
    action = '"urn:MvSvcAdminServeurSco-PortEtatServeur#GetInfosVersion"'
    try:
        urllib.request.urlopen(urllib.request.Request(racine + "/EtatServeur", data=enveloppe,
                                                      headers={"SOAPAction": action}), timeout=30)
        raise AssertionError("401 expected")
    except urllib.error.HTTPError as e:
        verifier(e.code == 401, e.code)
        verifier(e.headers["WWW-Authenticate"] == 'Basic realm="MvSrvAdmin"', e.headers)
    sans = client(url_wsdl, None, None)
    try:
        sans.service["PortEtatServeur"].GetInfosVersion()
        raise AssertionError("401 expected")
    except Exception as e:  # suds raises its transport error with the status
        verifier("401" in str(e) or getattr(e, "httpcode", None) == 401, repr(e))

    # Any console path but the upload reaches the SOAP handler.
    jeton = base64.b64encode(f"{login}:{mot_de_passe}".encode("cp1252")).decode()
    requete = urllib.request.Request(racine + "/un/autre/chemin", data=enveloppe,
                                     headers={"SOAPAction": action, "Authorization": "Basic " + jeton,
                                              "Content-Type": "text/xml; charset=utf-8"})
    with urllib.request.urlopen(requete, timeout=30) as r:
        corps = r.read().decode("utf-8-sig")
        verifier("GetInfosVersionResponse" in corps or "Reponse" in corps, corps)

    # The log page: 127.0.0.1 only, with the supervisor's credentials.
    u = urllib.parse.urlparse(racine)
    avec = {"Authorization": "Basic " + jeton}
    for source, entetes, attendu in (("127.0.0.1", avec, 200), ("127.0.0.1", {}, 401),
                                     ("127.0.0.2", avec, 403)):
        connexion = http.client.HTTPConnection(u.hostname, u.port, timeout=30, source_address=(source, 0))
        connexion.request("GET", u.path + "/log.html", headers=entetes)
        statut = connexion.getresponse().status
        connexion.close()
        verifier(statut == attendu, f"log.html from {source} {sorted(entetes)}: {statut}")
    return c


def essais_https(racine_https, certificat):
    contexte = ssl.create_default_context(cafile=certificat)
    contexte.check_hostname = False
    statut, octets = lire(racine_https + "/AdminServeurSco.wsdl", contexte)
    verifier(statut == 200, statut)
    verifier_wsdl(racine_https, octets.decode("utf-8-sig"))


def main():
    racine, login, mot_de_passe = sys.argv[1:4]
    c = essais(racine, login, mot_de_passe)
    if len(sys.argv) >= 6:
        essais_https(sys.argv[4], sys.argv[5])
    # Last: the stop answers, then the program ends.
    arret = appeler(c, "Debogage", "ArreterServeur")
    verifier(not hasattr(arret, "faultstring"), arret)
    print("console: every check as expected")


if __name__ == "__main__":
    main()
