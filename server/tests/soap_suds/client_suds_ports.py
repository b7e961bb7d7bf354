#!/usr/bin/python3
"""The server's administration port types driven by python3-suds as the
browser console's client would, against the tests' server with the real
port types over a fresh data root (serveur_soap_ports_essai, the first
argument; the second is web/tests, whose suds client this one shares).

Users: the super-user's password (too short, blanks trimmed, set, then the
credentials change), a users base that refuses the change, the users file
replaced from the server's folders only (a damaged one refused, the users
base kept). Journal, log export, security and
monitoring through their services. The antivirus parameters checked against
an ICAP engine of this script's own. Base files: names that would leave the
current-base folder, no base loaded, the country's grid. Backups and
archives without a base; no update client; no hosting service. Hosting
number in the settings file. The server stopped by a call that is answered first.
A missing suds fails."""
import logging
import os
import queue
import socket
import subprocess
import sys
import tempfile
import threading
import urllib.error
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[2])
from client_suds_admin import client, verifier  # noqa: E402
from suds import WebFault  # noqa: E402

# suds reports each fault (HTTP 200) on its log besides raising it.
logging.getLogger("suds.client").setLevel(logging.CRITICAL)

EICAR = b"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=EICAR Test String;\r\n\r\n"


class ClientPorts:
    """A suds client whose service finds each operation on its own port."""

    def __init__(self, c):
        self.factory = c.factory
        self.service = self
        self.ports = {}
        for port in c.wsdl.services[0].ports:
            for methode in port.methods:
                self.ports[methode] = c.service[port.name]

    def __getattr__(self, nom):
        return getattr(self.ports[nom], nom)


class Serveur:
    """The tests' server on a data root, its output lines read on demand."""

    def __init__(self, programme, racine, *options):
        self.racine = racine
        self.processus = subprocess.Popen([programme, "0", racine, *options], stdout=subprocess.PIPE, text=True)
        ligne = self.processus.stdout.readline().split()
        verifier(len(ligne) == 2 and ligne[0] == "ready", f"server said {ligne}")
        self.url = f"http://127.0.0.1:{ligne[1]}/kiv/administration/serveur"
        self.lignes = queue.Queue()
        threading.Thread(target=self.lire, daemon=True).start()

    def client(self, mot_de_passe):
        return ClientPorts(client(self.url + "/AdminServeurSco.wsdl", "SPR", mot_de_passe))

    def lire(self):
        for ligne in self.processus.stdout:
            self.lignes.put(ligne.strip())

    def ligne(self):
        return self.lignes.get(timeout=20)

    def arreter(self):
        if self.processus.poll() is None:
            self.processus.terminate()
        self.processus.wait(timeout=20)


class MoteurIcap:
    """One ICAP exchange: the request recorded, the answer given."""

    def __init__(self, reponse):
        self.reponse = reponse
        self.requete = b""
        self.ecoute = socket.socket()
        self.ecoute.bind(("127.0.0.1", 0))
        self.ecoute.listen(1)
        self.ecoute.settimeout(10)
        self.port = self.ecoute.getsockname()[1]
        self.fil = threading.Thread(target=self.servir, daemon=True)
        self.fil.start()

    def servir(self):
        try:
            connexion, _ = self.ecoute.accept()
        except OSError:
            return
        with connexion:
            while not self.requete.endswith(b"\r\n0\r\n\r\n"):
                donnees = connexion.recv(65536)
                if not donnees:
                    break
                self.requete += donnees
            connexion.sendall(self.reponse)

    def fermer(self):
        self.ecoute.close()
        self.fil.join(timeout=10)


def faute(appel, *parametres):
    try:
        appel(*parametres)
    except WebFault as f:
        return f
    raise AssertionError(f"no fault from {appel}")


def refuse(c):
    """True when the endpoint refuses the client's credentials."""
    try:
        c.service.GetModePasDeBlacklistage()
        return False
    except WebFault:
        raise
    except Exception as e:  # suds raises its transport error with the status
        return "401" in str(e) or "403" in str(e) or getattr(e, "httpcode", 0) in (401, 403)


def evenements(c, categories, page=0):
    texte = c.service.GetJournal(categories, page)
    if not texte:
        return []
    return [(e.findtext("CATEGORIE"), e.findtext("STATUT"), e.findtext("MESSAGE"))
            for e in ET.fromstring(texte).iter("EVENT")]


def reglage(racine, chemin):
    element = ET.parse(os.path.join(racine, "config.xcfg")).getroot().find(chemin)
    return None if element is None else element.text


def utilisateurs(s):
    ancien = s.client("ancien-mdp")
    for court in ("1234567", "       a", " 123456\t"):
        f = faute(ancien.service.SetMotDePasseSPR, court)
        verifier("REMotDePasseNonValide" in str(f.document), f.document)
    verifier(not refuse(ancien), "a refused password changed the credentials")

    ancien.service.SetMotDePasseSPR("huit-car")
    verifier(refuse(ancien), "the old password still opens the endpoint")
    nouveau = s.client("huit-car")
    verifier(("HIST", "0", "Attribution du mot de passe SPR") in evenements(nouveau, ["HIST"]), "journal")

    # Only files of the server's folders.
    profils = os.path.join(s.racine, "profils")
    for hors in ("/etc/passwd", os.path.join(profils, "..", "utilisateurs.profils"), "remplacement.profils", ""):
        faute(nouveau.service.RemplacerFichierProfils, hors)
    # A damaged file of the folders: refused, the users base kept.
    with open(os.path.join(profils, "abime.profils"), "wb") as f:
        f.write(b"\x00pas une base des utilisateurs" * 40)
    faute(nouveau.service.RemplacerFichierProfils, os.path.join(profils, "abime.profils"))
    verifier(not refuse(nouveau), "a refused file replaced the users base")
    verifier(not os.path.exists(os.path.join(s.racine, "mdpspr")), "password file written for a refused file")

    nouveau.service.RemplacerFichierProfils(os.path.join(profils, "remplacement.profils"))
    ligne = s.ligne().split()
    verifier(len(ligne) == 2 and ligne[0] == "serveur-donnees" and int(ligne[1]) != 0, ligne)
    verifier(os.path.getsize(os.path.join(s.racine, "mdpspr")) > 0, "no password file")
    verifier(refuse(nouveau), "the replaced users base kept its password")
    return s.client("remplace-mdp")


def journal_securite_surveillance(c):
    c.service.AjouterEvenement("ESSAI", 2, "coupure réseau")
    verifier(evenements(c, ["ESSAI"]) == [("ESSAI", "2", "coupure réseau")], evenements(c, ["ESSAI"]))
    verifier(all(e[0] == "HIST" for e in evenements(c, ["HIST"])), "category filter")
    verifier(c.service.GetJournal(["ESSAI"], 1) in ("", None), "a page that does not exist")
    # No statistics service: nothing happens.
    parametres = c.factory.create("TParametresExportLog")
    parametres.Actif, parametres.Heure, parametres.Destination = True, 90, "/srv/logs"
    c.service.DefinirParametresExportLogJournaliers(parametres)

    # Filtered, the version item whole: the service reads the level.
    c.service.Initialiser("version 1.0;NiveauSecurite:2;<script>alert(1)</script>;")
    verifier(c.service.GetParametres() == "version 1.0;NiveauSecurite:2;scriptalert1script;",
             c.service.GetParametres())
    for valeur in (True, False):
        c.service.SetModePasDeBlacklistage(valeur)
        c.service.SetModeBlacklistageMachine(not valeur)
        verifier(c.service.GetModePasDeBlacklistage() == valeur, "mode")
        verifier(c.service.GetModeBlacklistageMachine() == (not valeur), "mode machine")
    c.service.EffacerBlackList()
    verifier(("HIST", "0", "Déblocage des IP suspendues") in evenements(c, ["HIST"]), "blacklist journal")

    # No monitoring service, no base in service.
    for operation, racine in ((c.service.GetInformations, "ROOT"), (c.service.GetStatistiques, "statistiques")):
        texte = operation()
        verifier(texte.startswith("<?xml"), texte)
        element = ET.fromstring(texte.encode())
        verifier(element.tag == racine and len(element) == 0 and not (element.text or "").strip(), texte)
    verifier(c.service.GetRapportVerificateurBase() in ("", None), "verification without a base")


def antivirus(c, racine):
    c.service.DefinirParametresSse(False, "127.0.0.1", 1345)
    verifier(reglage(racine, "SymantecScanEngine/InterrogerServeur") == "Désactivé", "not querying")
    verifier(reglage(racine, "SymantecScanEngine/PortIpServeur") == "1345", "port")

    moteur = MoteurIcap(EICAR)
    c.service.DefinirParametresSse(True, "127.0.0.1", moteur.port)
    moteur.fermer()
    verifier(b"GET eicar.com HTTP/1.1\r\n" in moteur.requete, moteur.requete)
    verifier(b"EICAR-STANDARD-ANTIVIRUS-TEST-FILE" in moteur.requete, "test file")
    verifier(reglage(racine, "SymantecScanEngine/InterrogerServeur") == "Activé", "querying")
    verifier(reglage(racine, "SymantecScanEngine/PortIpServeur") == str(moteur.port), "engine's port")

    for reponse, message in ((b"ICAP/1.0 204 Unmodified\r\n\r\n", "pourtant présente dans eicar.com"),
                             (b"ICAP/1.0 200 OK\r\nX: Threat=W32.Autre;\r\n\r\n",
                              'Le fichier "eicar.com" est infecté par le virus "W32.Autre".')):
        autre = MoteurIcap(reponse)
        f = faute(c.service.DefinirParametresSse, True, "127.0.0.1", autre.port)
        autre.fermer()
        verifier(message in f.fault.faultstring, f.fault)
        verifier(reglage(racine, "SymantecScanEngine/PortIpServeur") == str(moteur.port), "a failed test stored")


def fichiers_base(c, racine):
    avant = sorted(os.listdir(racine))
    grille = c.service.GetParametresGrilleHoraire()
    verifier(list(grille.JoursOuvres) == [True] * 6 + [False], grille)
    verifier(grille.PremierJourSemaine == 2, grille)
    for nom in ("..\\x", "../x", "/tmp/x", "sous/x", ""):
        faute(c.service.NouvelleBaseSco, nom, grille)
    verifier(sorted(os.listdir(racine)) == avant, "a refused name created a file")
    f = faute(c.service.GetAnneeScolaireBaseCourante)
    verifier(f.fault.faultstring == "Aucune base chargée" and "1001" in str(f.document), f.document)

    c.service.SetNumeroHeberge("H-1")
    c.service.SetNumeroHeberge("H-2")
    numeros = ET.parse(os.path.join(racine, "config.xcfg")).getroot().findall("NUMEROHEBERGE")
    verifier([n.text for n in numeros] == ["H-2"], numeros)


def sauvegardes_et_autres(c):
    # No base open: the parameters cannot be read, a change answers true.
    f = faute(c.service.GetInfos)
    verifier(f.fault.faultstring ==
             "Une base doit être chargée pour récupérer les paramètres d'archivage et de sauvegarde", f.fault)
    sauvegarde = c.factory.create("TInfosSauvegarde")
    sauvegarde.Active, sauvegarde.Frequence, sauvegarde.Destination = True, 4, "/srv/sauvegardes"
    verifier(c.service.SetInfosSauvegarde(sauvegarde) is True, "SetInfosSauvegarde")
    verifier(c.service.VerifierRepertoireArchivage() in ("", None), "no usable archive folder")
    f = faute(c.service.LancerArchivageSpecial)
    verifier(f.fault.faultstring == "Configuration erronée : répertoire", f.fault)

    # No update client; no hosting information service: nothing happens.
    miseajour = c.factory.create("TInfosMiseAJourAutomatique")
    miseajour.Active, miseajour.HeureFixe, miseajour.AuDemarrage = True, 3, False
    f = faute(c.service.SetParametresMiseAJourAutomatique, miseajour)
    verifier(f.fault.faultstring == "SetParametresMiseAJourAutomatique GetClientSvcMaj = NIL", f.fault)
    c.service.SetDateEcheanceHebergement("2015-06-30T18:45:00")
    c.service.NotifierMessage("Maintenance", "2015-06-30T18:45:00")


def main():
    programme = sys.argv[1]
    with tempfile.TemporaryDirectory() as racine:
        s = Serveur(programme, racine)
        try:
            c = utilisateurs(s)
            journal_securite_surveillance(c)
            verifier(s.ligne() == "blacklist-effacee", "the data server was not asked")
            antivirus(c, racine)
            fichiers_base(c, racine)
            sauvegardes_et_autres(c)
            # Answered, then the server ends by itself.
            verifier(c.service.ArreterServeur() is None, "stop")
            verifier(s.processus.wait(timeout=20) == 0, "status")
        finally:
            s.arreter()

    # A users base that refuses the change: journalled, then a fault.
    with tempfile.TemporaryDirectory() as racine:
        s = Serveur(programme, racine, "--superviseur-verrouille")
        try:
            c = s.client("ancien-mdp")
            f = faute(c.service.SetMotDePasseSPR, "12345678")
            verifier("Echec lors de l'attribution du mot de passe SPR" in f.fault.faultstring, f.fault)
            verifier(evenements(c, ["HIST"])[-1] == ("HIST", "2", "Echec lors de l'attribution du mot de passe SPR"),
                     evenements(c, ["HIST"]))
            verifier(not refuse(c), "the credentials changed")
        finally:
            s.arreter()
    print("suds: every port type call as expected")


if __name__ == "__main__":
    main()
