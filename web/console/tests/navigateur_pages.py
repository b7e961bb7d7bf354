#!/usr/bin/python3
"""The console's pages in headless Chromium over a scripted administration service.

A loopback HTTP server serves the declared files one by one in declaration
order (as the page block lists them with grouping off), a translation script in
the server's format, and a page shaped like the server's start page whose
onload carries a hostile profile. The service's answers come from a script that
stands in for GCommunication (the SOAP layer has its own check): the state
names a base with HTML, MettreEnService answers the missing super-user password
fault until SetMotDePasseSPR is called. Checked: no dialog and no script error,
the six tab names and hints in order, the header showing the state with the
base name as text, the password window refusing 7 characters and accepting 8,
then the base in service.

Usage: navigateur_pages.py <web/console> [<folder of the files the build writes>].
Debian's chromium and chromedriver, Debian's python3-selenium; a missing one
fails the test.
"""
import functools
import http.server
import os
import re
import shutil
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

RACINE = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
DOSSIERS = [d for d in (sys.argv[2] if len(sys.argv) > 2 else None, os.path.join(RACINE, "fichiers")) if d]
DECLARATIONS = os.path.join(RACINE, "DeclarationAdministration")
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

ONGLETS = ["Démarrer", "Sauvegardes", "Suivi des connexions", "Autres bases", "Historique", "Sécurité"]
HINTS = ["Comment héberger ma base ?", "Sauvegardes et archives de la base courante",
         "Liste des utilisateurs connectés",
         "Bases précédemment mises en service et bases transférées depuis l'établissement",
         "Journal des évènements", "Sécurité"]
NOM_HOSTILE = '<img src=x onerror="window.__xss=1">.sco'

# The texts the checks read, written as the server writes its translation script.
TEXTES = [("onglets.onglets", t) for t in ONGLETS] + [("onglets.hint", t) for t in HINTS] + [
    ("principal.patience", "Veuillez patienter..."),
    ("principal.fermer", "Fermer"), ("principal.oui", "Oui"), ("principal.non", "Non"),
    ("requete.erreur", "Une erreur s'est produite"),
    ("objetBaseCourante.baseCourante", "Base en cours :"),
    ("objetBaseCourante.enService", "En service"), ("objetBaseCourante.horsService", "Arrêté"),
    ("objetBaseCourante.aucune", "Aucune base chargée"),
    ("zoneBase.mettreEnService", "Mettre en service"), ("zoneBase.creer", "Valider"),
    ("zoneBase.annuler", "Annuler"), ("zoneBase.titreFenetreSaisieMdpSPR", "Mot de passe obligatoire"),
    ("fenetreSaisieMdpSPR.labelInputSaisieMdp", "Saisie du mot de passe (entre 8 et 32 caractères) :"),
    ("fenetreSaisieMdpSPR.labelInputConfirmationMdp", "Confirmation du mot de passe :"),
    ("fenetreSaisieMdpSPR.messageSaisieIncorrecte", "Le mot de passe doit contenir entre 8 et 32 caractères"),
]

# Stands in for the SOAP layer: records each call, answers from the state.
SERVICE = r"""
window.__appels = [];
window.__etat = {Actif: false, BaseChargee: true, ModeExclusif: false,
  NomBaseChargee: "|BASECOURANTE|\\" + %s};
window.__mdp = "";
GCommunication = {appeler: function (aPort, aOperation, aParametres, aSurSucces, aSurErreur) {
  window.__appels.push({port: aPort, operation: aOperation, parametres: aParametres});
  var LResultat = null, LErreur = null;
  if (aOperation === "GetInfosEtatServeur") {
    LResultat = JSON.parse(JSON.stringify(window.__etat));
  } else if (aOperation === "MettreEnService") {
    if (window.__mdp.length < 8) {
      LErreur = {genre: "FauteSOAP", code: "SOAP-ENV:Server", message: "", detail: null,
        type: "REMiseEnServiceImpossibleMdpSPRNonValide"};
    } else {
      window.__etat.Actif = true;
    }
  } else if (aOperation === "SetMotDePasseSPR") {
    window.__mdp = aParametres[0].valeur;
  } else if (aOperation === "GetCarteIdentiteBase") {
    LResultat = "";
  }
  setTimeout(function () { if (LErreur) { aSurErreur(LErreur); } else { aSurSucces(LResultat); } }, 0);
}};
"""


def declares(aDeclaration, aExtension):
    with open(os.path.join(DECLARATIONS, aDeclaration + ".xml"), encoding="utf-8") as f:
        return [n for n in re.findall(r"<nom[^>]*>([^<]+)</nom>", f.read()) if n.lower().endswith(aExtension)]


def chemin_disque(aNom):
    """The declared name's file, folders matched without case, the build's folder first."""
    for dossier in DOSSIERS:
        courant, parties = dossier, []
        for partie in aNom.split("\\"):
            trouve = [e for e in os.listdir(courant) if e.lower() == partie.lower()] if os.path.isdir(courant) else []
            if not trouve:
                break
            courant = os.path.join(courant, trouve[0])
            parties.append(trouve[0])
        else:
            return courant, "/".join(parties)
    raise AssertionError("declared file missing: " + aNom)


def chaine_js(aTexte):
    return '"' + aTexte.replace("\\", "\\\\").replace('"', '\\"') + '"'


def composer_page(aFichiers):
    """index.html as the server composes it, the files one by one; aFichiers: url -> path."""
    css = [n for d in ("Chargement", "CommunProduits", "Image") for n in declares(d, ".css")]
    js = [n for d in ("Chargement", "Externe", "Librairie", "CommunProduits", "Nebrix", "Produit")
          for n in declares(d, ".js")]
    lignes = ['<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" '
              '"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">',
              '<html lang="fr" xmlns="http://www.w3.org/1999/xhtml"> <head>',
              " <title>Console d'Administration du serveur</title>",
              '<meta http-equiv="Content-Type" content="text/html; charset=UTF-8">']
    for nom in css + js:
        disque, url = chemin_disque(nom)
        aFichiers["/" + url] = disque
        if nom.lower().endswith(".css"):
            lignes.append('<link rel="stylesheet" type="text/css" href="%s"/>' % url)
        else:
            lignes.append('<script type="text/javascript" src="%s"></script>' % url)
    lignes += ['<script type="text/javascript" src="service.js"></script>',
               '<script type="text/javascript" src="traductions.js"></script>',
               " </head>",
               # The profile as the start parameters write it: apostrophe escaped.
               " <body scroll=\"no\" style=\"overflow:hidden\" "
               "onload=\"new Main().start({modeOptimise:true,profilConnexion:'\\');alert(1);//'});\">",
               '   <div id="bloquer" class="BloquerInterface NePasImprimer" style="display:none;"><table '
               'class="Table" border="0" cellspacing="0" cellpadding="0"><tr><td></td></tr></table></div>',
               '   <div id="div" style="height : 100%;"></div>', " </body>", "</html>"]
    return "\r\n".join(lignes)


class Serveur(http.server.ThreadingHTTPServer):
    def __init__(self):
        self.fichiers = {}
        self.textes = {
            "/index.html": composer_page(self.fichiers),
            "/traductions.js": "".join("GTraductions.add(%s, %s);\r\n" % (chaine_js(c), chaine_js(t))
                                       for c, t in TEXTES),
            "/service.js": SERVICE % chaine_js(NOM_HOSTILE),
        }
        super().__init__(("127.0.0.1", 0), functools.partial(Requete, self))


class Requete(http.server.BaseHTTPRequestHandler):
    def __init__(self, aServeur, *args):
        self.serveur_pages = aServeur
        super().__init__(*args)

    def log_message(self, *args):
        pass

    def do_GET(self):
        chemin = self.path.split("?")[0]
        if chemin in self.serveur_pages.textes:
            corps = self.serveur_pages.textes[chemin].encode("utf-8")
            genre = "text/html" if chemin.endswith(".html") else "text/javascript"
        elif chemin in self.serveur_pages.fichiers:
            with open(self.serveur_pages.fichiers[chemin], "rb") as f:
                corps = f.read()
            genre = {".css": "text/css", ".js": "text/javascript", ".png": "image/png",
                     ".gif": "image/gif"}.get(os.path.splitext(chemin)[1].lower(), "application/octet-stream")
        elif chemin.startswith("/images/"):
            disque, _ = chemin_disque("images\\" + chemin[len("/images/"):])
            with open(disque, "rb") as f:
                corps = f.read()
            genre = "image/png"
        elif chemin == "/favicon.ico":
            self.send_response(204)
            self.end_headers()
            return
        else:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", genre + ("; charset=utf-8" if genre.startswith("text/") else ""))
        self.send_header("Content-Length", str(len(corps)))
        self.end_headers()
        self.wfile.write(corps)


class PagesConsole(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for outil in (CHROMIUM, CHROMEDRIVER):
            if not os.access(outil, os.X_OK):
                raise AssertionError(outil + " is missing (Debian's chromium and chromium-driver)")
        cls.serveur = Serveur()
        threading.Thread(target=cls.serveur.serve_forever, daemon=True).start()
        cls.profil = tempfile.mkdtemp(prefix="pages-console-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--user-data-dir=" + cls.profil, "--window-size=1280,900"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.d = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        cls.d.get("http://127.0.0.1:%d/index.html" % cls.serveur.server_address[1])
        WebDriverWait(cls.d, 20).until(
            lambda d: d.execute_script("return !!document.getElementById('entete_etat') && "
                                       "document.getElementById('entete_etat').getAttribute('data-actif') !== null"))

    @classmethod
    def tearDownClass(cls):
        cls.d.quit()
        cls.serveur.shutdown()
        shutil.rmtree(cls.profil, ignore_errors=True)

    def attendre(self, aCondition):
        WebDriverWait(self.d, 10).until(lambda d: aCondition())

    def test_1_la_page_demarre_sans_dialogue_ni_erreur(self):
        with self.assertRaises(NoAlertPresentException):
            self.d.switch_to.alert.text
        erreurs = [l["message"] for l in self.d.get_log("browser") if l["level"] == "SEVERE"]
        self.assertEqual(erreurs, [])
        self.assertEqual(self.d.execute_script("return GApplication.profilConnexion"), "');alert(1);//")

    def test_2_les_six_onglets_dans_l_ordre_avec_leurs_hints(self):
        onglets = self.d.find_elements(By.CSS_SELECTOR, "#onglet .ObjetOnglet")
        self.assertEqual([o.text for o in onglets], ONGLETS)
        self.assertEqual([o.get_attribute("title") for o in onglets], HINTS)
        self.assertEqual([o.get_attribute("id") for o in onglets], ["onglet_%d" % i for i in range(6)])

    def test_3_l_entete_montre_l_etat_et_le_nom_de_base_comme_texte(self):
        self.assertEqual(self.d.find_element(By.ID, "entete_nomBase").text, NOM_HOSTILE)
        self.assertEqual(self.d.find_element(By.ID, "entete_etat").text, "Arrêté")
        self.assertEqual(self.d.find_element(By.ID, "entete_etat").get_attribute("data-actif"), "false")
        self.assertEqual(self.d.find_elements(By.CSS_SELECTOR, "img[src='x']"), [])
        self.assertIsNone(self.d.execute_script("return window.__xss"))

    def test_4_le_mot_de_passe_du_superviseur_refuse_7_caracteres_et_accepte_8(self):
        d = self.d
        d.find_element(By.CSS_SELECTOR, "#onglet_0").click()
        self.attendre(lambda: d.find_elements(By.CSS_SELECTOR, "[data-commande='MettreEnService']:not([disabled])"))
        d.find_element(By.CSS_SELECTOR, "[data-commande='MettreEnService']").click()
        self.attendre(lambda: d.find_elements(By.ID, "fenetreMdpSPR_mdp_input"))
        for saisie in ("fenetreMdpSPR_mdp_input", "fenetreMdpSPR_confirmation_input"):
            d.find_element(By.ID, saisie).send_keys("abcdefg")
        d.find_element(By.CSS_SELECTOR, "#fenetreMdpSPR [data-action='1']").click()
        self.assertEqual(d.find_element(By.ID, "fenetreMdpSPR_message").text,
                         "Le mot de passe doit contenir entre 8 et 32 caractères")
        self.assertNotIn("SetMotDePasseSPR", d.execute_script(
            "return window.__appels.map(function (a) { return a.operation; })"))
        for saisie in ("fenetreMdpSPR_mdp_input", "fenetreMdpSPR_confirmation_input"):
            d.find_element(By.ID, saisie).send_keys("h")
        d.find_element(By.CSS_SELECTOR, "#fenetreMdpSPR [data-action='1']").click()
        self.attendre(lambda: d.find_element(By.ID, "entete_etat").get_attribute("data-actif") == "true")
        self.assertEqual(d.find_elements(By.ID, "fenetreMdpSPR"), [])
        appels = d.execute_script("return window.__appels.filter(function (a) { return a.operation === "
                                  "'SetMotDePasseSPR' || a.operation === 'MettreEnService'; })")
        self.assertEqual([a["operation"] for a in appels], ["MettreEnService", "SetMotDePasseSPR", "MettreEnService"])
        self.assertEqual(appels[1]["parametres"], [{"nom": "AMotDePasse", "valeur": "abcdefgh"}])
        self.assertEqual(d.find_element(By.ID, "entete_etat").text, "En service")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
