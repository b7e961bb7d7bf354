#!/usr/bin/python3
"""The console's SOAP layer in headless Chromium, on the test assembly (its
program is the first argument: server/soap/tests/ConsoleNavigateurEssai.cpp).

index.html is opened with the super-user's credentials; then, in the page:
GetBases takes an array of categories, GetClientsConnectes answers an array
of records, GetInfosEtatServeur a record, NouvelleBase a typed fault whose
code and decoded detail reach the error handler, a post outside the console
an HTTP error; an answer with multi-references is read and a cyclic one
refused; images answer at their plain address. The browser log holds no
error. A missing browser, driver or selenium fails the test.
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "navigateur"))
import chrome  # noqa: E402

# Calls a wrapper's operation; the result or the error handler's argument.
APPEL = """
var fin = arguments[arguments.length - 1];
var args = arguments[0].slice(0);
args.push(function (r) { fin({succes: true, valeur: r}); });
args.push(function (e) { fin({succes: false, erreur: e}); });
try {
  window[arguments[1]][arguments[2]].apply(window[arguments[1]], args);
} catch (e) {
  fin({succes: false, exception: String(e)});
}
"""

# Dates cross the driver as texts of their parts (local time).
DATES = """
function jsonDates(v) {
  if (v instanceof Date) { return "Date " + v.getFullYear() + "-" + (v.getMonth() + 1) + "-" + v.getDate() + " "
                                  + v.getHours() + ":" + v.getMinutes(); }
  if (Array.isArray(v)) { return v.map(jsonDates); }
  if (v && typeof v === "object") { var o = {}; for (var k in v) { o[k] = jsonDates(v[k]); } return o; }
  return v;
}
"""


def verifier(condition, message):
    if not condition:
        raise AssertionError(message)


def appeler(n, wrapper, operation, *valeurs):
    script = DATES + APPEL.replace("fin({succes: true, valeur: r})", "fin({succes: true, valeur: jsonDates(r)})") \
        .replace("fin({succes: false, erreur: e})", "fin({succes: false, erreur: jsonDates(e)})")
    return n.asynchrone(script, list(valeurs), wrapper, operation)


def essais(n, racine):
    n.identifiants("admin", "sécret")
    n.ouvrir(racine + "/index.html")
    n.attendre("return document.readyState === 'complete' && typeof GCommunication === 'object'"
               " && typeof Description_ServicesWeb === 'object'")

    # Each port's wrapper has a method for every operation of the port's
    # description, and for nothing else.
    ecarts = n.executer("""
        var d = Description_WS.obtenir(), ecarts = [];
        [GWSGestionUtilisateurs, GWSGestionFichierBase, GWSHistoriqueAdministration, GWSParametresSecurite,
         GWSPublicationServeur, GWSEtatServeur, GWSArchivageSauvegarde, GWS_Administration_Serveur,
         GWSGestionFichierBaseSco].forEach(function (w) {
          var p = d.port(w.nomPort);
          var attendues = p ? Object.keys(p.binding.operations).sort().join() : "<absent>";
          if (w.operations.slice(0).sort().join() !== attendues) { ecarts.push(w.nomPort); }
        });
        return ecarts;""")
    verifier(ecarts == [], ecarts)

    # An array passed: the server answers the categories it received.
    r = appeler(n, "GWSGestionFichierBase", "GetBases", ["BASECOURANTE", "<Autres> & co"])
    verifier(r == {"succes": True, "valeur": '<Bases categories="BASECOURANTE,<Autres> & co">'
                                             '<Base nom="&lt;b&gt;Essai&lt;/b&gt;.kiv"/></Bases>'}, r)

    # An array of records read back, enumerations by name, dates as dates.
    r = appeler(n, "GWSEtatServeur", "GetClientsConnectes")
    verifier(r["succes"], r)
    clients = r["valeur"]
    verifier(len(clients) == 2, clients)
    verifier(clients[0]["IdentConnexion"] == 12 and clients[0]["Poste"] == "POSTE-<B>"
             and clients[0]["NomUtilisateur"] == "Dupont & fils" and clients[0]["Protocole"] == "GP_Tcp"
             and clients[0]["PortTcp"] == 49500 and clients[0]["ModeExclusif"] is False
             and clients[0]["HeureConnexion"] == "Date 2026-9-1 8:30", clients[0])
    verifier(clients[1]["IdentConnexion"] == 13 and clients[1]["Protocole"] == "GP_Udp"
             and clients[1]["ModeExclusif"] is True, clients[1])

    r = appeler(n, "GWSEtatServeur", "GetInfosEtatServeur")
    verifier(r["succes"] and r["valeur"]["Actif"] is True and r["valeur"]["BaseChargee"] is True
             and r["valeur"]["NomBaseChargee"] == '<img src=x onerror="window.GAttaque=1">École & Co.kiv', r)

    # A typed fault: its code, message, type and detail to the error handler.
    r = appeler(n, "GWSGestionFichierBase", "NouvelleBase",
                {"NomFichierChoisi": "essai.kiv", "ForcerEcrasementFichier": False})
    verifier(not r["succes"] and "erreur" in r, r)
    e = r["erreur"]
    verifier(e["genre"] == "FauteSOAP" and e["code"] == 1000 and e["type"] == "REFichierDejaExistantAvecDate"
             and e["message"] == "Fichier déjà existant", e)
    verifier(e["detail"]["Code"] == 1000 and e["detail"]["DateFichier"] == "Date 2025-6-30 18:45", e)
    # The same call forced succeeds (the record's Boolean went as written).
    r = appeler(n, "GWSGestionFichierBase", "NouvelleBase",
                {"NomFichierChoisi": "essai.kiv", "ForcerEcrasementFichier": True})
    verifier(r == {"succes": True, "valeur": None}, r)

    # An HTTP error: a post outside the console.
    r = n.asynchrone("""
        var fin = arguments[arguments.length - 1];
        var c = new Communication();
        c.racine = "/ailleurs/";
        c.appeler("EtatServeur", "GetInfosVersion", [], function () { fin("succes"); },
                  function (e) { fin(e); });""")
    verifier(r["genre"] == "HTTP" and r["code"] == 404, r)
    # An unknown operation never leaves the page.
    r = appeler(n, "GCommunication", "appeler", "EtatServeur", "Inconnue", [])
    verifier(not r["succes"] and r["erreur"]["genre"] == "Client"
             and "Inconnue" in r["erreur"]["message"], r)

    # The request as written: rpc element in the port's namespace, typed
    # array, quoted SOAPAction.
    requete = n.executer("""
        var a = new AppelMethodeDistante(Description_WS.obtenir(), "GestionFichierBase", "GetBases",
                                         [{nom: "ACategories", valeur: ["a<b"]}], Admin_Projet_Serialisateur.serialisateur());
        return a.requete("/r/");""")
    verifier(requete["url"] == "/r/GestionFichierBase", requete)
    verifier(requete["action"] == '"urn:MvSvcAdminServeurSco-PortGestionFichierBase#GetBases"', requete)
    verifier('<NS1:GetBases><ACategories xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="xsd:string[1]">'
             '<item xsi:type="xsd:string">a&lt;b</item></ACategories></NS1:GetBases>' in requete["xml"], requete)

    # Multi-references: items and a record's field given by href, a missing
    # and a cyclic reference refused.
    lire = """
        var a = new AppelMethodeDistante(Description_WS.obtenir(), "EtatServeur", "GetClientsConnectes", [],
                                         Admin_Projet_Serialisateur.serialisateur());
        try { return jsonDates(a.lireReponse(arguments[0])); } catch (e) { return "refus: " + e.message; }"""
    enveloppe = ('<?xml version="1.0"?><S:Envelope xmlns:S="http://schemas.xmlsoap.org/soap/envelope/"'
                 ' xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"'
                 ' xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:E="http://schemas.xmlsoap.org/soap/encoding/">'
                 '<S:Body><m:GetClientsConnectesResponse xmlns:m="urn:x"><return href="#t"/>'
                 '</m:GetClientsConnectesResponse>'
                 '<E:Array id="t" E:arrayType="xsd:anyType[2]"><item href="#c1"/><item href="#c1"/></E:Array>'
                 '<c id="c1"><IdentConnexion xsi:type="xsd:int">7</IdentConnexion><Poste href="#p"/></c>'
                 '<p id="p" xsi:type="xsd:string">P&amp;1</p>'
                 '</S:Body></S:Envelope>')
    r = n.executer(DATES + lire, enveloppe)
    verifier(isinstance(r, list) and len(r) == 2 and r[0]["IdentConnexion"] == 7 and r[0]["Poste"] == "P&1"
             and r[1]["Poste"] == "P&1", r)
    r = n.executer(DATES + lire, enveloppe.replace('href="#p"', 'href="#absent"'))
    verifier(r.startswith("refus: ") and "#absent" in r, r)
    r = n.executer(DATES + lire, enveloppe.replace('<Poste href="#p"/>', '<Poste href="#c1"/>'))
    verifier(r.startswith("refus: ") and "cycle" in r, r)

    # Images at their plain address, in no block.
    r = n.asynchrone("""
        var fin = arguments[arguments.length - 1];
        Promise.all(["images/pdf.gif", "images/Commande_GestionBases.png", "curseurs/CurseurClicDroit.CUR"]
            .map(function (u) { return fetch(u).then(function (x) { return x.status; }); }))
          .then(fin, function (e) { fin(String(e)); });""")
    verifier(r == [200, 200, 200], r)

    # Every declared picture decodes in the browser.
    console = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    images = []
    for declaration in ("CommunProduits", "Image"):
        racine_xml = ET.parse(os.path.join(console, "DeclarationAdministration", declaration + ".xml")).getroot()
        images += [n.text.replace("\\", "/") for n in racine_xml.iter("nom")
                   if n.text.lower().endswith((".png", ".gif"))]
    verifier(len(images) == 47, images)
    r = n.asynchrone("""
        var fin = arguments[arguments.length - 1];
        Promise.all(arguments[0].map(function (u) {
          return new Promise(function (ok) {
            var i = new Image();
            i.onload = function () { ok(i.naturalWidth > 0 && i.naturalHeight > 0 ? null : u); };
            i.onerror = function () { ok(u); };
            i.src = u;
          });
        })).then(function (r) { fin(r.filter(function (u) { return u !== null; })); });""", images)
    verifier(r == [], r)

    # Nothing above ran the served base's name as HTML.
    verifier(n.executer("return typeof window.GAttaque") == "undefined", "a served name ran as HTML")
    # The browser's own request for a favicon and the post outside the
    # console above are no errors of the page.
    erreurs = [m for m in n.erreurs() if "favicon.ico" not in m and "/ailleurs/EtatServeur" not in m]
    verifier(erreurs == [], erreurs)


def main():
    serveur = subprocess.Popen([sys.argv[1], "0"], stdout=subprocess.PIPE, text=True)
    try:
        ligne = serveur.stdout.readline().split()
        verifier(len(ligne) == 2 and ligne[0] == "ready", f"the test assembly did not start: {ligne}")
        racine = f"http://127.0.0.1:{ligne[1]}/kiv/administration/serveur"
        with chrome.Navigateur() as n:
            essais(n, racine)
    finally:
        serveur.kill()
        serveur.wait()
    print("console SOAP layer in Chromium: every check held")


if __name__ == "__main__":
    main()
