#!/usr/bin/python3
"""The console's pages in headless Chromium: on the test assembly, then over a scripted service.

One browser (web/tests/navigateur/chrome.py) for two parts.
- The test assembly (its program is the first argument:
  server/soap/tests/ConsoleNavigateurEssai.cpp), index.html opened with the
  super-user's credentials and a hostile profile: no dialog and no script
  error, the six tab names and hints of the server's translations in order,
  the header showing GetInfosEtatServeur's state with the served base, named
  with HTML, as text; every tab shown without an error.
- The declared files served one by one in declaration order with a
  translation script in the server's format and a script standing in for
  GCommunication, whose state names a base with HTML and whose MettreEnService
  answers the missing super-user password fault until SetMotDePasseSPR: the
  password window refuses 7 characters and accepts 8, then the base is in
  service.

Usage: navigateur_pages.py <assembly> <web/console> [<folder of the files the build writes>].
Run with Debian's /usr/bin/python3; a missing browser, driver or selenium fails.
"""
import functools
import http.server
import os
import re
import subprocess
import sys
import threading
import unittest
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "navigateur"))
import chrome  # noqa: E402
from selenium.common.exceptions import NoAlertPresentException  # noqa: E402

ASSEMBLAGE = sys.argv[1] if len(sys.argv) > 1 else ""
RACINE = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..")
DOSSIERS = [d for d in (sys.argv[3] if len(sys.argv) > 3 else None, os.path.join(RACINE, "fichiers")) if d]
DECLARATIONS = os.path.join(RACINE, "DeclarationAdministration")
PROFIL_HOSTILE = "');alert(1);//"
# The base the test assembly serves.
BASE_ASSEMBLAGE = '<img src=x onerror="window.GAttaque=1">École & Co.kiv'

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


def sans_favicon(aErreurs):
    """The browser's own request for a favicon is no error of the page."""
    return [e for e in aErreurs if "favicon.ico" not in e]


class PagesConsole(unittest.TestCase):
    """Both parts share one browser; the tests run in their names' order."""

    @classmethod
    def setUpClass(cls):
        cls.n = chrome.Navigateur()
        cls.d = cls.n.pilote
        cls.assemblage = None
        cls.serveur = None

    @classmethod
    def tearDownClass(cls):
        cls.n.fermer()
        if cls.assemblage:
            cls.assemblage.kill()
            cls.assemblage.wait()
        if cls.serveur:
            cls.serveur.shutdown()

    def attendre(self, aCondition):
        self.n.attendre(aCondition, 10)

    def pas_de_dialogue(self):
        with self.assertRaises(NoAlertPresentException):
            self.d.switch_to.alert.text

    # --- The test assembly.

    def test_1_assemblage_la_console_demarre_avec_un_profil_hostile(self):
        self.assertTrue(ASSEMBLAGE, "the test assembly's program is the first argument")
        PagesConsole.assemblage = subprocess.Popen([ASSEMBLAGE, "0"], stdout=subprocess.PIPE, text=True)
        ligne = self.assemblage.stdout.readline().split()
        self.assertEqual((len(ligne), ligne[:1]), (2, ["ready"]), "the test assembly did not start")
        self.n.identifiants("admin", "sécret")
        self.n.ouvrir("http://127.0.0.1:%s/kiv/administration/serveur/index.html?profil=%s"
                      % (ligne[1], urllib.parse.quote(PROFIL_HOSTILE)))
        self.attendre("var e = document.getElementById('entete_etat');"
                      " return !!e && e.getAttribute('data-actif') !== null")
        self.pas_de_dialogue()
        self.assertEqual(self.n.executer("return GApplication.profilConnexion"), PROFIL_HOSTILE)
        self.assertEqual(sans_favicon(self.n.erreurs()), [])

    def test_2_assemblage_les_six_onglets_et_l_entete(self):
        onglets = self.n.executer("return Array.prototype.map.call(document.querySelectorAll('#onglet .ObjetOnglet'),"
                                  " function (o) { return [o.id, o.textContent, o.title]; })")
        self.assertEqual(onglets, [["onglet_%d" % i, ONGLETS[i], HINTS[i]] for i in range(6)])
        self.assertEqual(self.n.executer("return document.getElementById('entete_nomBase').textContent"),
                         BASE_ASSEMBLAGE)
        self.assertEqual(self.n.executer("return document.getElementById('entete_etat').textContent"), "En service")
        self.assertEqual(self.n.executer("return document.querySelectorAll(\"img[src='x']\").length"), 0)
        self.assertEqual(self.n.executer("return typeof window.GAttaque"), "undefined")

    def test_3_assemblage_chaque_onglet_sans_erreur_de_script(self):
        # A service the assembly lacks answers a fault: the page shows it in
        # its own message window, which is closed before the next tab.
        for i in range(6):
            self.d.find_element("id", "onglet_%d" % i).click()
            self.attendre("return !GApplication.estBloquee()")
            self.assertEqual(self.n.executer("return document.querySelector('#onglet .ObjetOnglet_Actif').id"),
                             "onglet_%d" % i)
            self.assertTrue(self.n.executer("return document.getElementById('console_page').children.length > 0"))
            for fenetre in self.n.executer("return Array.prototype.map.call(document.querySelectorAll("
                                           "'.ObjetFenetre'), function (f) { return f.id; })"):
                self.assertTrue(self.n.executer("return !!document.querySelector('#%s .ObjetMessage_Erreur')"
                                                % fenetre), fenetre)
                self.d.find_element("css selector", "#%s [data-action='0']" % fenetre).click()
        self.pas_de_dialogue()
        self.assertEqual(sans_favicon(self.n.erreurs()), [])
        self.assertEqual(self.n.executer("return typeof window.GAttaque"), "undefined")

    # --- The scripted service.

    def test_4_service_le_mot_de_passe_du_superviseur_refuse_7_caracteres_et_accepte_8(self):
        PagesConsole.serveur = Serveur()
        threading.Thread(target=self.serveur.serve_forever, daemon=True).start()
        self.n.ouvrir("http://127.0.0.1:%d/index.html" % self.serveur.server_address[1])
        self.attendre("var e = document.getElementById('entete_etat');"
                      " return !!e && e.getAttribute('data-actif') === 'false'")
        self.pas_de_dialogue()
        self.assertEqual(self.n.executer("return document.getElementById('entete_nomBase').textContent"), NOM_HOSTILE)
        self.assertIsNone(self.n.executer("return window.__xss"))
        d = self.d
        self.attendre("return !!document.querySelector(\"[data-commande='MettreEnService']:not([disabled])\")")
        d.find_element("css selector", "[data-commande='MettreEnService']").click()
        self.attendre("return !!document.getElementById('fenetreMdpSPR_mdp_input')")
        for saisie in ("fenetreMdpSPR_mdp_input", "fenetreMdpSPR_confirmation_input"):
            d.find_element("id", saisie).send_keys("abcdefg")
        d.find_element("css selector", "#fenetreMdpSPR [data-action='1']").click()
        self.assertEqual(d.find_element("id", "fenetreMdpSPR_message").text,
                         "Le mot de passe doit contenir entre 8 et 32 caractères")
        self.assertNotIn("SetMotDePasseSPR", self.n.executer(
            "return window.__appels.map(function (a) { return a.operation; })"))
        for saisie in ("fenetreMdpSPR_mdp_input", "fenetreMdpSPR_confirmation_input"):
            d.find_element("id", saisie).send_keys("h")
        d.find_element("css selector", "#fenetreMdpSPR [data-action='1']").click()
        self.attendre("return document.getElementById('entete_etat').getAttribute('data-actif') === 'true'")
        self.assertEqual(d.find_elements("id", "fenetreMdpSPR"), [])
        appels = self.n.executer("return window.__appels.filter(function (a) { return a.operation === "
                                 "'SetMotDePasseSPR' || a.operation === 'MettreEnService'; })")
        self.assertEqual([a["operation"] for a in appels], ["MettreEnService", "SetMotDePasseSPR", "MettreEnService"])
        self.assertEqual(appels[1]["parametres"], [{"nom": "AMotDePasse", "valeur": "abcdefgh"}])
        self.assertEqual(self.n.executer("return document.getElementById('entete_etat').textContent"), "En service")
        self.assertEqual(sans_favicon(self.n.erreurs()), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
