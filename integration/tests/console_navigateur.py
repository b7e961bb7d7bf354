#!/usr/bin/python3
"""The browser administration console of the running server program, walked
tab by tab in one headless Chromium (Debian's chromium, chromium-driver and
python3-selenium through web/tests/navigateur/chrome.py).

Arguments: the console's port on 127.0.0.1, the folder for the screenshots,
the instance folder of the server (its served base goes into the hosting file
uploaded), the super-user's login and the server's hosting number. The
super-user has no password when it starts; the walk has the test program set
one with TessaronConsole.

The test program that starts this script connects a protocol client when the
script writes the line "CONNECTER" and answers one line once it is connected;
after "DECONNECTE?" it answers "OUI" once the client was cut off, else "NON";
after "MOTDEPASSE <password>" it sets the supervisor's password with
TessaronConsole and answers "FAIT", else "ECHEC <cause>".

Each step checks what the page shows; the first failure ends the script with
its cause on one line of standard error and a non-zero status. Last, the
Démarrer page's stop ends the program (the caller checks its exit).
"""
import base64
import os
import sys
import time
import traceback
import urllib.error
import urllib.parse
import urllib.request
import zipfile


def echec(cause):
    print("console_navigateur: " + cause, file=sys.stderr, flush=True)
    sys.exit(1)


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "tests",
                                "navigateur"))
try:
    import chrome  # noqa: E402
    from selenium.common.exceptions import NoAlertPresentException  # noqa: E402
except Exception as e:  # selenium missing: one line, a failure
    echec(str(e) or type(e).__name__)

ONGLETS = ["Démarrer", "Sauvegardes", "Suivi des connexions", "Autres bases", "Historique", "Sécurité"]
HINTS = ["Comment héberger ma base ?", "Sauvegardes et archives de la base courante",
         "Liste des utilisateurs connectés",
         "Bases précédemment mises en service et bases transférées depuis l'établissement",
         "Journal des évènements", "Sécurité"]
PROFIL_HOSTILE = "');alert(1);//"
# The uploaded hosting file: its name is HTML that would run a script if it
# were written as HTML anywhere (no double quote: browsers send it as %22).
NOM_HOSTILE = "<img src=x onerror=window.__xss=1>.hqrv"
NOUVELLE_BASE = "Nouvelle rentrée"
# What the start page shows while the supervisor has no password.
CONSULTATION_SEULE = ("Le mot de passe du superviseur n'est pas défini : la console ne fait que consulter. "
                      "Définissez-le sur le serveur avec TessaronConsole.")
# The super-user's password the walk gives (8 characters and more).
MOT_DE_PASSE = "Console-2026"


def verifier(condition, message):
    if not condition:
        raise AssertionError(message)


class Marche:
    def __init__(self, port, artefacts, instance, login, numero):
        self.racine = "http://127.0.0.1:%d/kiv/administration/serveur" % port
        self.artefacts = artefacts
        self.instance = instance
        self.login = login
        self.numero = numero
        self.mot_de_passe = MOT_DE_PASSE
        self.n = chrome.Navigateur()
        self.d = self.n.pilote
        self.captures = []

    # --- The page.

    def js(self, script, *arguments):
        return self.n.executer(script, *arguments)

    def attendre(self, condition, delai=30):
        self.n.attendre(condition, delai)

    def attendre_libre(self):
        self.attendre("return typeof GApplication === 'object' && !GApplication.estBloquee()")

    def fenetres(self):
        """The open windows: [{id, titre, message, genre, saisie}] in opening order."""
        return self.js("""return Array.prototype.map.call(document.querySelectorAll('.ObjetFenetre'), function (f) {
          var m = f.querySelector('.ObjetMessage');
          var t = f.querySelector('.ObjetFenetre_TexteTitre');
          var s = f.querySelector('.ObjetFenetre_Message');
          return {id: f.id, titre: t ? t.textContent : '', message: m ? m.textContent : '',
                  genre: m ? m.className.replace('ObjetMessage ObjetMessage_', '') : '',
                  saisie: s ? s.textContent : ''};
        });""")

    def attendre_fenetre(self, genre=None):
        """The last window once one is open (a message of that kind when given)."""
        condition = "return !!document.querySelector('.ObjetFenetre%s')" % (
            " .ObjetMessage_" + genre if genre else "")
        self.attendre(condition)
        f = self.fenetres()
        return [x for x in f if not genre or x["genre"] == genre][-1]

    def bouton(self, fenetre, action):
        self.d.find_element("css selector", "#%s .ObjetFenetre_Boutons [data-action='%d']" % (fenetre, action)).click()

    def confirmer(self):
        """Answers Oui to the confirmation now open; its text."""
        f = self.attendre_fenetre("Confirmation")
        self.bouton(f["id"], 1)
        return f["message"]

    def fermer_information(self):
        """Closes the information now open; its text."""
        f = self.attendre_fenetre("Information")
        self.bouton(f["id"], 0)
        return f["message"]

    def sans_fenetre(self, etape):
        self.attendre_libre()
        f = self.fenetres()
        verifier(f == [], "%s: windows left open: %r" % (etape, f))

    def commande(self, nom, indice=None):
        selecteur = "[data-commande='%s']%s" % (nom, "" if indice is None else "[data-indice='%s']" % indice)
        self.attendre("var e = document.querySelector(\"%s\"); return !!e && !e.disabled" % selecteur)
        self.d.find_element("css selector", selecteur).click()

    def onglet(self, i):
        self.d.find_element("id", "onglet_%d" % i).click()
        self.attendre("var o = document.querySelector('#onglet .ObjetOnglet_Actif'); return !!o && o.id === 'onglet_%d'"
                      % i)
        self.attendre_libre()

    def capture(self, i):
        chemin = os.path.join(self.artefacts, "onglet_%d.png" % i)
        verifier(self.d.save_screenshot(chemin), "screenshot " + chemin)
        self.captures.append(chemin)

    def etat(self):
        """(base named in the header, data-actif) once the header has read the state."""
        self.attendre("var e = document.getElementById('entete_etat');"
                      " return !!e && e.getAttribute('data-actif') !== null")
        return (self.js("return document.getElementById('entete_nomBase').textContent"),
                self.js("return document.getElementById('entete_etat').getAttribute('data-actif')"))

    def attendre_etat(self, actif):
        self.attendre("var e = document.getElementById('entete_etat');"
                      " return !!e && e.getAttribute('data-actif') === '%s'" % ("true" if actif else "false"))

    def pas_de_dialogue(self):
        try:
            texte = self.d.switch_to.alert.text
        except NoAlertPresentException:
            return
        raise AssertionError("browser dialog: " + texte)

    def ouvrir(self, requete=""):
        self.n.ouvrir(self.racine + "/index.html" + requete)
        self.etat()
        self.attendre_libre()

    # --- Plain HTTP beside the browser.

    def statut(self, chemin, autorisation=None):
        r = urllib.request.Request(self.racine + "/" + chemin)
        if autorisation is not None:
            r.add_header("Authorization", "Basic " + base64.b64encode(autorisation.encode("utf-8")).decode("ascii"))
        try:
            with urllib.request.urlopen(r, timeout=30) as reponse:
                return reponse.status
        except urllib.error.HTTPError as e:
            return e.code

    # --- The program that started the script.

    @staticmethod
    def demander(ligne):
        print(ligne, flush=True)
        reponse = sys.stdin.readline().strip()
        verifier(reponse, "no answer from the test program to " + ligne)
        return reponse

    # --- The walk.

    def soap(self, port, operation, corps=""):
        """The answer's text of a SOAP call of the console, without credentials."""
        espace = "urn:MvSvcAdminServeurSco-Port" + port
        enveloppe = ('<?xml version="1.0"?><e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" '
                     'xmlns:p="%s"><e:Body><p:%s>%s</p:%s></e:Body></e:Envelope>'
                     % (espace, operation, corps, operation))
        r = urllib.request.Request(self.racine + "/" + port, data=enveloppe.encode("utf-8"),
                                   headers={"SOAPAction": '"%s#%s"' % (espace, operation),
                                            "Content-Type": "text/xml"})
        with urllib.request.urlopen(r, timeout=30) as reponse:
            return reponse.read().decode("utf-8")

    def etape_1_sans_mot_de_passe(self):
        """Without the supervisor's password the console only reads, from this machine: the page
        shows the state, a change is refused; once the server's own user set the password with
        TessaronConsole, no credentials are refused and the new ones see the console."""
        verifier(self.statut("index.html") == 200, "index.html without credentials before the password")
        self.ouvrir()
        self.pas_de_dialogue()
        verifier(self.etat()[1] == "true", "the served base is in service at start")
        # The start page says so, with the login to type later, and offers no change.
        self.attendre("return !!document.getElementById('pageDemarrage_base_consultationSeule')")
        verifier(self.js("return document.getElementById('pageDemarrage_base_consultationSeule_message').textContent")
                 == CONSULTATION_SEULE, "the read-only sentence")
        verifier(self.js("return document.getElementById('pageDemarrage_base_consultationSeule_login').textContent")
                 == self.login, "the supervisor's login")
        actives = self.js("return Array.prototype.filter.call(document.querySelectorAll("
                          "'#pageDemarrage_base [data-commande]'), function (c) { return !c.disabled; }).length")
        verifier(actives == 0, "%d commands offered before the password" % actives)
        refus = self.soap("PublicationServeur", "ArreterMiseEnService", "<AContexte></AContexte>")
        verifier("pas défini : la console ne fait que consulter" in refus, "a change before the password: "
                 + refus[:300])
        verifier("true" in self.soap("EtatServeur", "GetInfosEtatServeur"), "the base left in service")
        reponse = self.demander("MOTDEPASSE " + self.mot_de_passe)
        verifier(reponse == "FAIT", "the password set with TessaronConsole: " + reponse)
        verifier(self.statut("index.html") == 401, "index.html without credentials after the password")
        verifier(self.statut("index.html", self.login + ":") == 401, "the old, empty password, asked again")
        verifier(self.statut("index.html", self.login + ":" + self.mot_de_passe) == 200, "the new password")
        # The new credentials given to a fresh load, as the browser's user types them into its prompt.
        self.d.execute_cdp_cmd("Network.setExtraHTTPHeaders", {"headers": {}})
        self.n.identifiants(self.login, self.mot_de_passe)
        self.ouvrir()
        verifier(self.etat()[1] == "true", "the base in service for the new session")
        verifier(not self.js("return !!document.getElementById('pageDemarrage_base_consultationSeule')"),
                 "the read-only sentence once the password is set")
        self.sans_fenetre("with the new credentials")

    def etape_2_onglets(self):
        onglets = self.js("return Array.prototype.map.call(document.querySelectorAll('#onglet .ObjetOnglet'),"
                          " function (o) { return [o.id, o.textContent, o.title]; })")
        verifier(onglets == [["onglet_%d" % i, ONGLETS[i], HINTS[i]] for i in range(6)], onglets)

    def etape_3_demarrer(self):
        self.onglet(0)
        # The upload is offered while the base is out of service.
        self.commande("ArreterMiseEnService")
        self.attendre_etat(False)
        # The upload: a hosting file of the served base, named with HTML.
        archive = self.archive_hebergement()
        self.d.find_element("id", "pageDemarrage_base_upload_fichier").send_keys(archive)
        self.attendre("var e = document.getElementById('pageDemarrage_base_upload_chemin');"
                      " return !!e && e.textContent !== ''")
        chemin = self.js("return document.getElementById('pageDemarrage_base_upload_chemin').textContent")
        verifier(chemin.startswith("|TELECHARGEMENT|\\") and chemin.endswith("\\" + NOM_HOSTILE), chemin)
        # Loading it puts the current base aside, after the administrator's word.
        self.confirmer()
        self.fermer_information()
        self.attendre("return document.getElementById('entete_nomBase').textContent === %s" % chaine_js(BASE_HOSTILE))
        self.sans_fenetre("upload")
        self.pas_de_xss()
        self.capture(0)
        # A new base through the name window, then the grid window.
        self.commande("NouvelleBase")
        self.attendre("return !!document.getElementById('fenetreNouvelleBase_nom_input')")
        self.d.find_element("id", "fenetreNouvelleBase_nom_input").send_keys(NOUVELLE_BASE)
        self.bouton("fenetreNouvelleBase", 1)
        self.attendre("return !!document.getElementById('fenetreGrille_nbSequences')")
        self.bouton("fenetreGrille", 1)
        self.fermer_information()
        self.attendre("return document.getElementById('entete_nomBase').textContent === %s"
                      % chaine_js(NOUVELLE_BASE + ".kiv"))
        self.sans_fenetre("new base")
        # In service and out again.
        self.commande("MettreEnService")
        self.attendre_etat(True)
        self.commande("ArreterMiseEnService")
        self.attendre_etat(False)
        self.sans_fenetre("in and out of service")

    def etape_4_sauvegardes(self):
        self.onglet(1)
        self.attendre("return document.querySelectorAll('.ParametresSauvegarde').length === 2")
        blocs = self.js("return Array.prototype.map.call(document.querySelectorAll('.ParametresSauvegarde'),"
                        " function (b) { return b.innerText; })")
        # The server's model: a backup every hour, an archive a day kept 15 days.
        lignes = [[l for l in b.split("\n") if l] for b in blocs]
        verifier([l[:2] for l in lignes] == [["Paramètres de sauvegarde", "Fréquence : Toutes les heures"],
                                              ["Paramètres d'archivage", "Fréquence : 1 fois par jour sur 15 jours"]],
                 lignes)
        self.sans_fenetre("Sauvegardes")
        self.capture(1)

    def etape_5_connexions(self):
        self.onglet(0)
        self.commande("MettreEnService")
        self.attendre_etat(True)
        verifier(self.demander("CONNECTER") == "CONNECTE", "the protocol client did not connect")
        self.onglet(2)
        self.attendre("return document.querySelectorAll('[data-commande=\"Deconnecter\"]').length === 1")
        ligne = self.js("return Array.prototype.map.call(document.querySelector('[data-commande=\"Deconnecter\"]')"
                        ".closest('tr').cells, function (c) { return c.textContent; })")
        verifier(ligne[0] == "poste-lea", ligne)
        self.capture(2)
        self.commande("Deconnecter", 0)
        self.confirmer()
        self.fermer_information()
        verifier(self.demander("DECONNECTE?") == "OUI", "the client was not cut off")
        # Told why, the client has gone: the list read again no longer has it.
        fin = time.monotonic() + 30
        while self.js("return document.querySelectorAll('[data-commande=\"Deconnecter\"]').length") != 0:
            verifier(time.monotonic() < fin, "the client is still listed")
            time.sleep(0.2)
            self.commande("Actualiser")
            self.attendre_libre()
        self.sans_fenetre("Suivi des connexions")
        # Out of service again: the current base is replaced next.
        self.onglet(0)
        self.commande("ArreterMiseEnService")
        self.attendre_etat(False)

    def bases_listees(self):
        return self.js("return Array.prototype.map.call(document.querySelectorAll('#pageGestionBases .NomBase'),"
                       " function (b) { return b.title; })")

    def etape_6_autres_bases(self):
        self.onglet(3)
        self.attendre("return document.querySelectorAll('#pageGestionBases .NomBase').length > 0")
        bases = self.bases_listees()
        televersee = [b for b in bases if b.startswith("|TELECHARGEMENT|")]
        verifier(len(televersee) == 1 and televersee[0].endswith("\\" + NOM_HOSTILE), bases)
        anciennes = [b for b in bases if b.startswith("|ANCIENNESBASESDETRAVAIL|")]
        verifier(len(anciennes) == 2, bases)
        self.capture(3)
        # The uploaded base in place of the new one.
        indice = bases.index(televersee[0])
        self.commande("RemplacerBaseCourante", indice)
        self.confirmer()
        self.attendre("return document.getElementById('entete_nomBase').textContent === %s" % chaine_js(BASE_HOSTILE))
        self.attendre("return document.querySelectorAll('#pageGestionBases .NomBase').length === %d" % (len(bases) + 1))
        self.sans_fenetre("Autres bases, replacement")
        # The uploaded file, no longer needed, deleted.
        bases = self.bases_listees()
        self.commande("SupprimerBase", bases.index(televersee[0]))
        self.confirmer()
        self.attendre("return document.querySelectorAll('#pageGestionBases .NomBase').length === %d" % (len(bases) - 1))
        verifier(televersee[0] not in self.bases_listees(), self.bases_listees())
        self.sans_fenetre("Autres bases, deletion")
        self.pas_de_xss()

    def evenements(self):
        return self.js("return Array.prototype.map.call(document.querySelectorAll('#pageHistorique_tableau tbody tr'),"
                       " function (l) { return l.cells[l.cells.length - 1].textContent.trim(); })")

    def etape_7_historique(self):
        self.onglet(4)
        self.attendre("return document.querySelectorAll('#pageHistorique_tableau tbody tr').length > 0")
        evenements = self.evenements()
        for attendu in ("Téléchargement de la base", "Suppression de la base", "Mise en service"):
            verifier(any(attendu in e for e in evenements), "%s not in %r" % (attendu, evenements))
        self.capture(4)

    def etape_8_securite(self):
        self.onglet(5)
        self.commande("EffacerBlackList")
        self.attendre("var e = document.getElementById('pageSecurite_resultat'); return !!e && e.textContent !== ''")
        self.sans_fenetre("Sécurité")
        self.capture(5)
        self.onglet(4)
        self.attendre("return document.querySelectorAll('#pageHistorique_tableau tbody tr').length > 0")
        verifier(self.evenements()[0].startswith("Déblocage des IP suspendues"), self.evenements()[:3])

    def etape_9_profil_hostile(self):
        self.ouvrir("?profil=" + urllib.parse.quote(PROFIL_HOSTILE))
        self.pas_de_dialogue()
        verifier(self.js("return GApplication.profilConnexion") == PROFIL_HOSTILE, "profile")
        verifier(self.etat()[0] == BASE_HOSTILE, self.etat())
        self.pas_de_xss()

    def etape_10_arret(self):
        self.onglet(0)
        self.commande("ArreterServeur")
        self.confirmer()
        # The answer comes back before the program ends.
        verifier(self.fermer_information() == "Arrêt du serveur", "stop")
        self.pas_de_dialogue()

    # --- Helpers of the walk.

    def pas_de_xss(self):
        verifier(self.js("return document.querySelectorAll(\"img[src='x']\").length") == 0, "an <img> from a name")
        verifier(self.js("return typeof window.__xss") == "undefined", "a script ran from a name")

    def archive_hebergement(self):
        """A hosting file of the base in service, as the school's installation sends it: the base and
        the archive's descriptor with the server's hosting number."""
        chemin = os.path.join(self.artefacts, NOM_HOSTILE)
        base = os.path.join(self.instance, "Bases", "Tessaron.kiv")
        with zipfile.ZipFile(chemin, "w") as z:
            z.write(base, NOM_BASE_HOSTILE + ".kiv")
            z.writestr("ContenuArchive.xml", '<?xml version="1.0" encoding="utf-8"?>\n<InfosArchive '
                       'NumeroHebergement="%s"><Base Emplacement="%s"/></InfosArchive>\n'
                       % (self.numero, NOM_BASE_HOSTILE.replace("&", "&amp;").replace('"', "&quot;")
                          .replace("<", "&lt;")))
        return chemin

    def erreurs_navigateur(self):
        """The browser log's errors since the last call; while the credentials change (step 1) a
        call the page makes in between may be refused with 401."""
        messages = self.n.messages()
        nouveaux, self.vus = messages[self.vus:], len(messages)
        return [m["message"] for m in nouveaux if m.get("level") == "SEVERE" and not (
            self.etape == "etape_1_sans_mot_de_passe" and "status of 401" in m["message"])]

    def marcher(self):
        self.vus = 0
        etapes = [self.etape_1_sans_mot_de_passe, self.etape_2_onglets, self.etape_3_demarrer,
                  self.etape_4_sauvegardes, self.etape_5_connexions, self.etape_6_autres_bases,
                  self.etape_7_historique, self.etape_8_securite, self.etape_9_profil_hostile]
        for etape in etapes:
            self.etape = etape.__name__
            etape()
            erreurs = self.erreurs_navigateur()
            verifier(erreurs == [], "browser log: %r" % erreurs)
        self.etape = self.etape_10_arret.__name__
        self.etape_10_arret()
        for c in self.captures:
            print(c, flush=True)


class PremiersPas(Marche):
    """A fresh data root's first session, as the README gives it: the console opened at the address the
    server printed, the supervisor's password set with TessaronConsole, a login after one wrong try, the
    state with the base card, an hourly backup listed, a base created, renamed, the server's own base
    uploaded back, a day of the log page with its style, and the stop."""

    def __init__(self, adresse, artefacts, instance):
        self.adresse = adresse
        self.racine = adresse.rstrip("/")
        self.artefacts = artefacts
        self.instance = instance
        self.login = "SPR"
        self.mot_de_passe = MOT_DE_PASSE
        # The server's own base file, kept before the walk creates another (uploaded back at the end).
        self.base_serveur = os.path.join(artefacts, "Tessaron.sco")
        with open(os.path.join(instance, "Bases", "Tessaron.kiv"), "rb") as source, \
                open(self.base_serveur, "wb") as copie:
            copie.write(source.read())
        self.n = chrome.Navigateur()
        self.d = self.n.pilote
        self.captures = []

    def capture(self, nom):
        chemin = os.path.join(self.artefacts, "premiers_pas_%s.png" % nom)
        verifier(self.d.save_screenshot(chemin), "screenshot " + chemin)
        self.captures.append(chemin)

    def texte(self, identifiant):
        return self.js("var e = document.getElementById(arguments[0]); return e ? e.textContent : null", identifiant)

    def soap_identifie(self, port, operation, corps=""):
        espace = "urn:MvSvcAdminServeurSco-Port" + port
        enveloppe = ('<?xml version="1.0"?><e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" '
                     'xmlns:p="%s"><e:Body><p:%s>%s</p:%s></e:Body></e:Envelope>'
                     % (espace, operation, corps, operation))
        jeton = base64.b64encode((self.login + ":" + self.mot_de_passe).encode("utf-8")).decode("ascii")
        r = urllib.request.Request(self.racine + "/" + port, data=enveloppe.encode("utf-8"),
                                   headers={"SOAPAction": '"%s#%s"' % (espace, operation),
                                            "Content-Type": "text/xml", "Authorization": "Basic " + jeton})
        with urllib.request.urlopen(r, timeout=60) as reponse:
            return reponse.read().decode("utf-8")

    def etape_1_adresse(self):
        """The printed address (the console's folder) and the site's root lead to the start page, which
        only reads while the supervisor has no password, on every tab."""
        verifier(self.adresse.startswith("http://127.0.0.1:") and self.adresse.endswith(
            "/kiv/administration/serveur/"), "the printed address: " + self.adresse)
        racine_site = self.adresse[:self.adresse.index("/kiv/")] + "/"
        for depart in (racine_site, self.adresse):
            with urllib.request.urlopen(depart, timeout=30) as reponse:
                verifier(reponse.status == 200 and reponse.url.endswith("/kiv/administration/serveur/index.html"),
                         "%s led to %s (%d)" % (depart, reponse.url, reponse.status))
        self.n.ouvrir(self.adresse)
        self.etat()
        self.attendre_libre()
        verifier(self.d.current_url.endswith("/kiv/administration/serveur/index.html"), self.d.current_url)
        self.attendre("return !!document.getElementById('pageDemarrage_base_consultationSeule')")
        verifier(self.texte("pageDemarrage_base_consultationSeule_message") == CONSULTATION_SEULE,
                 "the read-only sentence")
        verifier(self.texte("pageDemarrage_base_consultationSeule_login") == self.login, "the login to type")
        verifier(self.texte("pageDemarrage_base_consultationSeule_commande") == "TessaronConsole mot-de-passe-spr",
                 "the command that sets the password")
        self.capture("lecture_seule")
        # Every other tab that has changes says why in their place, and offers none.
        for i, page in ((1, "pageSauvegardes"), (2, "pageSuiviConnexions"), (3, "pageGestionBases"),
                        (5, "pageSecurite")):
            self.onglet(i)
            self.attendre("return !!document.getElementById('%s_consultationSeule')" % page)
            verifier(self.texte(page + "_consultationSeule_message") == CONSULTATION_SEULE, "%s: the sentence" % page)
            verifier(self.texte(page + "_consultationSeule_login") == self.login, "%s: the login" % page)
            changes = self.js("return Array.prototype.map.call(document.querySelectorAll('#%s [data-commande]'),"
                              " function (c) { return c.getAttribute('data-commande'); })" % page)
            verifier(all(c in ("Actualiser", "DetailBase", "Deployer") for c in changes),
                     "%s offers %r" % (page, changes))
        self.onglet(0)
        self.sans_fenetre("read only")

    def etape_2_mot_de_passe(self):
        reponse = self.demander("MOTDEPASSE " + self.mot_de_passe)
        verifier(reponse == "FAIT", "the password set with TessaronConsole: " + reponse)
        # Every page asks for it now, the log page included.
        for chemin in ("index.html", "log.html", "log.html?n=Console_Evenements"):
            verifier(self.statut(chemin) == 401, chemin + " without credentials after the password")

    def etape_3_connexion(self):
        """A wrong password is asked again (401 with the challenge, not a 403 the browser would keep), with a
        page naming the login; the right one, in the same browser, opens the console."""
        jeton = base64.b64encode((self.login + ":faux-mot").encode("utf-8")).decode("ascii")
        r = urllib.request.Request(self.racine + "/index.html", headers={"Authorization": "Basic " + jeton})
        try:
            urllib.request.urlopen(r, timeout=30)
            raise AssertionError("a wrong password opened the console")
        except urllib.error.HTTPError as e:
            page = e.read().decode("utf-8")
            verifier(e.code == 401 and e.headers.get("WWW-Authenticate") == 'Basic realm="MvSrvAdmin"',
                     "a wrong password: %d %r" % (e.code, e.headers.get("WWW-Authenticate")))
        verifier("Identifiant ou mot de passe refusé : rien n'a été modifié. Rechargez la page" in page, page)
        verifier("Identifiant : SPR. Mot de passe : celui du superviseur, défini sur le serveur par "
                 "« TessaronConsole mot-de-passe-spr »." in page, page)
        # The browser given the wrong password is asked again; the right one then opens the console.
        self.n.identifiants(self.login, "faux-mot")
        self.n.ouvrir(self.racine + "/index.html")
        verifier(not self.js("return typeof GApplication === 'object'"), "the console opened on a wrong password")
        self.n.identifiants(self.login, self.mot_de_passe)
        self.ouvrir()
        verifier(not self.js("return !!document.getElementById('pageDemarrage_base_consultationSeule')"),
                 "the read-only sentence once logged in")
        self.sans_fenetre("logged in")

    def etape_4_etat(self):
        """The state: the base the server created, in service, with its card."""
        nom, actif = self.etat()
        verifier(nom == "Tessaron.kiv" and actif == "true", (nom, actif))
        self.attendre("return document.body.innerText.indexOf('D\u00e9tail de Tessaron.kiv') >= 0")
        self.attendre("return Array.prototype.some.call(document.querySelectorAll('h3'), function (h) {"
                      " return h.textContent === 'D\u00e9tail de Tessaron.kiv' &&"
                      " h.parentNode.querySelectorAll('tr').length > 3; })")
        self.sans_fenetre("state")
        self.capture("etat")

    def etape_5_sauvegarde(self):
        """A backup of the hourly kind, run now, listed on the backups tab."""
        reponse = self.soap_identifie("ArchivageSauvegarde", "LancerSauvegardeManuelle")
        verifier("faultstring" not in reponse, reponse[:300])
        self.onglet(1)
        fin = time.monotonic() + 30
        while not [b for b in self.bases_listees("pageSauvegardes")
                   if b.startswith("|SAUVEGARDE|") and b.endswith(".sauv")]:
            verifier(time.monotonic() < fin, "no backup listed: %r" % self.bases_listees("pageSauvegardes"))
            time.sleep(0.5)
            self.onglet(0)
            self.onglet(1)
        self.sans_fenetre("backups")
        self.capture("sauvegardes")

    def bases_listees(self, page="pageGestionBases"):
        return self.js("return Array.prototype.map.call(document.querySelectorAll('#%s .NomBase'),"
                       " function (b) { return b.title; })" % page)

    def saisir_nom(self, nom):
        self.attendre("return !!document.getElementById('fenetreNouvelleBase_nom_input')")
        champ = self.d.find_element("id", "fenetreNouvelleBase_nom_input")
        champ.clear()
        champ.send_keys(nom)
        self.bouton("fenetreNouvelleBase", 1)

    def etape_6_creation_renommage(self):
        self.onglet(0)
        self.commande("ArreterMiseEnService")
        self.attendre_etat(False)
        self.commande("NouvelleBase")
        self.saisir_nom(NOUVELLE_BASE)
        self.attendre("return !!document.getElementById('fenetreGrille_nbSequences')")
        self.bouton("fenetreGrille", 1)
        self.fermer_information()
        self.attendre("return document.getElementById('entete_nomBase').textContent === %s"
                      % chaine_js(NOUVELLE_BASE + ".kiv"))
        self.sans_fenetre("new base")
        verifier(os.path.isfile(os.path.join(self.instance, "Bases", NOUVELLE_BASE + ".kiv")), "the new base's file")
        self.commande("Renommer")
        self.saisir_nom(BASE_RENOMMEE)
        self.attendre("return document.getElementById('entete_nomBase').textContent === %s"
                      % chaine_js(BASE_RENOMMEE + ".kiv"))
        self.sans_fenetre("rename")
        verifier(os.path.isfile(os.path.join(self.instance, "Bases", BASE_RENOMMEE + ".kiv"))
                 and not os.path.exists(os.path.join(self.instance, "Bases", NOUVELLE_BASE + ".kiv")),
                 "the renamed file: %r" % os.listdir(os.path.join(self.instance, "Bases")))
        self.capture("renommee")

    def etape_7_depot(self):
        """The server's own base, uploaded back under the kind the page offers for it, replaces the
        current base."""
        self.d.find_element("id", "pageDemarrage_base_upload_fichier").send_keys(self.base_serveur)
        self.attendre("var e = document.getElementById('pageDemarrage_base_upload_chemin');"
                      " return !!e && e.textContent !== ''")
        chemin = self.texte("pageDemarrage_base_upload_chemin")
        verifier(chemin.startswith("|TELECHARGEMENT|\\") and chemin.endswith("\\Tessaron.sco"), chemin)
        self.confirmer()
        self.fermer_information()
        self.attendre("return document.getElementById('entete_nomBase').textContent.indexOf('Tessaron') === 0")
        self.sans_fenetre("upload")
        # A second click while the first runs does nothing and says so.
        self.attendre("var e = document.querySelector(\"[data-commande='MettreEnService']\"); return !!e && !e.disabled")
        self.js("var e = document.querySelector(\"[data-commande='MettreEnService']\"); e.click(); e.click();")
        verifier(self.fermer_information() == "Une action est en cours : attendez qu'elle finisse. Ce clic n'a rien fait.",
                 "the second click")
        self.attendre_etat(True)
        self.sans_fenetre("in service after a second click")
        self.capture("depot")

    def etape_8_journal(self):
        """A day of the console's events journal, turned on from the log page, shown through its style
        sheet as a table."""
        self.n.ouvrir(self.racine + "/log.html?n=Console_Evenements&a=activer")
        for _ in range(3):
            self.statut("index.html", self.login + ":" + self.mot_de_passe)
        fin = time.monotonic() + 30
        jour = None
        while not jour:
            verifier(time.monotonic() < fin, "no day on the log page")
            self.n.ouvrir(self.racine + "/log.html?n=Console_Evenements")
            liens = self.js("return Array.prototype.map.call(document.querySelectorAll('a'), function (a) {"
                            " return a.href; }).filter(function (h) { return h.indexOf('&d=') >= 0; })")
            jour = liens[0] if liens else None
            if not jour:
                time.sleep(0.3)
        self.n.ouvrir(jour)
        self.attendre("return document.querySelectorAll('table tr').length > 1")
        lignes = self.js("return document.querySelectorAll('table tr').length")
        verifier(lignes > 3, "%d rows on the day's page" % lignes)
        verifier("index.html" in self.js("return document.body.innerText"), "the day lists the page's requests")
        self.capture("journal_du_jour")

    def etape_9_arret(self):
        self.ouvrir()
        self.etape_10_arret()

    def erreurs_navigateur(self):
        # The wrong password's 401 is the step's point.
        messages = self.n.messages()
        nouveaux, self.vus = messages[self.vus:], len(messages)
        # The log pages name no icon: the browser asks the site's own, which it has not.
        return [m["message"] for m in nouveaux if m.get("level") == "SEVERE" and not (
            self.etape in ("etape_2_mot_de_passe", "etape_3_connexion") and "status of 401" in m["message"]) and not (
            self.etape == "etape_8_journal" and "/favicon.ico " in m["message"])]

    def marcher(self):
        self.vus = 0
        for etape in (self.etape_1_adresse, self.etape_2_mot_de_passe, self.etape_3_connexion, self.etape_4_etat,
                      self.etape_5_sauvegarde, self.etape_6_creation_renommage, self.etape_7_depot,
                      self.etape_8_journal, self.etape_9_arret):
            self.etape = etape.__name__
            etape()
            erreurs = self.erreurs_navigateur()
            verifier(erreurs == [], "browser log: %r" % erreurs)
            print("ETAPE " + self.etape, flush=True)
        for c in self.captures:
            print(c, flush=True)


BASE_RENOMMEE = "Rentrée 2027"


def chaine_js(texte):
    return '"' + texte.replace("\\", "\\\\").replace('"', '\\"') + '"'


NOM_BASE_HOSTILE = '<img src=x onerror="window.__xss=2">Lycée & Co'
BASE_HOSTILE = NOM_BASE_HOSTILE + ".kiv"


def main():
    premiers_pas = len(sys.argv) == 5 and sys.argv[1] == "premiers-pas"
    if len(sys.argv) != 6 and not premiers_pas:
        echec("usage: console_navigateur.py PORT ARTEFACTS INSTANCE LOGIN NUMEROHEBERGEMENT\n"
              "       console_navigateur.py premiers-pas ADRESSE ARTEFACTS INSTANCE")
    try:
        m = PremiersPas(*sys.argv[2:5]) if premiers_pas else Marche(int(sys.argv[1]), sys.argv[2], sys.argv[3],
                                                                     sys.argv[4], sys.argv[5])
    except Exception as e:  # no browser or driver: one line, a failure
        echec(str(e).strip().splitlines()[0] if str(e).strip() else type(e).__name__)
    try:
        m.marcher()
    except Exception as e:
        try:
            m.d.save_screenshot(os.path.join(m.artefacts, "echec.png"))
        except Exception:
            pass
        traceback.print_exc(file=sys.stderr)
        echec("%s: %s" % (getattr(m, "etape", "start"), str(e).strip().splitlines()[0] if str(e).strip() else
                          type(e).__name__))
    finally:
        m.n.fermer()


if __name__ == "__main__":
    main()
