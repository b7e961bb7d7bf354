// The console pages' logic without a browser: every declared script is run
// in declaration order, in strict mode, in one context with a minimal page
// (a load-order fault or a top-level error fails here), then the pure parts
// are checked: the translations object, the HTML encoding of every server
// or user text that the pages compose, the password bounds, the upload
// answer and what an upload leads to, the grid's first day.
// Usage: node pages_console.js <web/console> <folder of the files the build writes>.
"use strict";

const assert = require("assert");
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const racine = process.argv[2] || path.join(__dirname, "..");
// The build's folder first, as the packer searches them.
const dossiers = [process.argv[3], path.join(racine, "fichiers")].filter(Boolean);

// A declared name ("script\X\y.js") to its file, folders matched without case.
function resoudreDans(aDossier, aNom) {
  let courant = aDossier;
  for (const partie of aNom.split("\\")) {
    const trouve = fs.existsSync(courant) &&
      fs.readdirSync(courant).find((n) => n.toLowerCase() === partie.toLowerCase());
    if (!trouve) return null;
    courant = path.join(courant, trouve);
  }
  return courant;
}

function resoudre(aNom) {
  for (const dossier of dossiers) {
    const r = resoudreDans(dossier, aNom);
    if (r) return r;
  }
  assert.fail("declared file missing: " + aNom);
}

function scriptsDeclares() {
  const r = [];
  for (const declaration of ["Librairie", "CommunProduits", "Nebrix", "Produit"]) {
    const xml = fs.readFileSync(path.join(racine, "DeclarationAdministration", declaration + ".xml"), "utf8");
    for (const m of xml.matchAll(/<nom[^>]*>([^<]+\.js)<\/nom>/g)) r.push(m[1]);
  }
  return r;
}

// The few browser objects the scripts touch while loading and composing.
function contexte() {
  const document = {
    title: "Console d'Administration du serveur",
    getElementById: () => null,
    documentElement: {style: {setProperty() {}}},
  };
  const c = {document, console};
  c.window = c;
  return vm.createContext(c);
}

const cas = [];
function test(aNom, aFonction) {
  cas.push([aNom, aFonction]);
}

const noms = scriptsDeclares();
const ctx = contexte();
test("the declared scripts load in order in strict mode", () => {
  // Librairie 44, CommunProduits 99, Nebrix 9, Produit 2.
  assert.strictEqual(noms.length, 154);
  const source = noms.map((n) => fs.readFileSync(resoudre(n), "latin1")).join("\n;\n");
  vm.runInContext('"use strict";\n' + source, ctx, {filename: "Administration.js"});
  // Global declarations of a strict script stay global.
  vm.runInContext(source, ctx);
  for (const objet of ["GTraductions", "GChaine", "Main", "Page", "GInterfaceConsole", "GMessage"]) {
    assert.ok(vm.runInContext("typeof " + objet, ctx) !== "undefined", objet);
  }
});

const js = (aCode) => vm.runInContext(aCode, ctx);

test("translations: dotted keys nest, repeated keys gather, empty texts keep a blank", () => {
  js(`GTraductions = new ObjetTraduction();
      ["Démarrer", "Sauvegardes", "Suivi des connexions", "Autres bases", "Historique", "Sécurité"]
        .forEach(function (t) { GTraductions.add("onglets.onglets", t); });
      GTraductions.add("principal.fermer", "Fermer");
      GTraductions.add("GenerationPDF.KIV.Aucune", "Aucune");
      GTraductions.add("vide.texte", "");
      GTraductions.add("principal.fermer.sous", "perdu");
      GTraductions.add("liste.numerotationPage", "Page #1 / #2");`);
  const table = [
    ["GTraductions.get('onglets.onglets').length", 6],
    ["GTraductions.get('onglets.onglets')[5]", "Sécurité"],
    ["GTraductions.getTexte('onglets.onglets', 3)", "Autres bases"],
    ["GTraductions.get('principal.fermer')", "Fermer"],
    ["GTraductions.get('GenerationPDF').KIV.Aucune", "Aucune"],
    ["GTraductions.get('vide.texte')", " "],
    ["GTraductions.get('inconnu.cle')", ""],
    ["GTraductions.getTexte('principal')", ""],
    ["GTraductions.format('liste.numerotationPage', 2, 9)", "Page 2 / 9"],
  ];
  for (const [expression, attendu] of table) assert.deepStrictEqual(js(expression), attendu, expression);
});

test("GChaine.toHtml encodes the five characters and nothing else", () => {
  const table = [
    [`<b a="1">'x' & y</b>`, "&lt;b a=&quot;1&quot;&gt;&#39;x&#39; &amp; y&lt;/b&gt;"],
    ["&amp;", "&amp;amp;"],
    ["é \\ / `", "é \\ / `"],
    [null, ""],
  ];
  for (const [texte, attendu] of table) assert.strictEqual(ctx.GChaine.toHtml(texte), attendu);
  assert.strictEqual(ctx.GChaine.traductionVersHtml("a<br>b\n<script>"), "a<br/>b<br/>&lt;script&gt;");
});

test("a server path's file name keeps everything after the last backslash", () => {
  const table = [
    ["|TELECHARGEMENT|\\01_12_2026 09_00\\<b>ecole</b>.sco", "<b>ecole</b>.sco"],
    ["|BASECOURANTE|\\Lycee.sco", "Lycee.sco"],
    ["Lycee.sco", "Lycee.sco"],
    ["", ""],
  ];
  for (const [chemin, nom] of table) assert.strictEqual(ctx.GChaine.nomFichier(chemin), nom, chemin);
});

const hostile = `<img src=x onerror="alert(1)">'"`;
const sansBalise = (aHtml) => !aHtml.includes("<img src=x") && !aHtml.includes('onerror="alert');

test("server and user texts reach the pages' HTML encoded", () => {
  ctx.hostile = hostile;
  const compositions = [
    // The header with a hostile base name.
    `var e = new InterfaceEnteteConsoleAdministration("entete", null, null);
     e.infos = ObjetInfoBaseChargee.depuisResultat({Actif: true, BaseChargee: true,
       NomBaseChargee: "|BASECOURANTE|\\\\" + hostile, ModeExclusif: false});
     e.composeHtml()`,
    // A listed base and its card.
    `var b = new ObjetBase("|TELECHARGEMENT|\\\\x\\\\" + hostile, EGenreRepertoireDeBase.Telechargement);
     b.dateCreation = hostile;
     InterfaceBase.composeLigne(b, 0, null).map(function (c) { return new ObjetTableau().composeCellule(c); }).join("")`,
    `var c = new CarteIdentiteBase(); c.estLue = true; c.dateEcriture = hostile;
     ObjetBaseCouranteDetail.composeCarte(hostile, c)`,
    // A journal event.
    `var h = new InterfaceAffichagePageHistorique(null, null, null);
     h.journal = {precedent: false, suivant: false, evenements: [{date: hostile, statut: 2, message: hostile}]};
     h.composeContenu()`,
    // A connected client.
    `var s = new InterfaceAffichagePageSuiviConnexions(null, null, null);
     s.clients = [{Poste: hostile, NomUtilisateur: hostile, StrBaseDemandee: hostile, StrVersion: hostile,
       HeureConnexion: hostile, Statut: hostile, Genre: hostile}];
     s.composeContenu()`,
    // A message window's text and an attribute value.
    `GComposeHtml.balise("div", {title: hostile}, GChaine.traductionVersHtml(hostile))`,
  ];
  for (const code of compositions) {
    const html = js(code);
    assert.ok(html.includes("&lt;img src=x onerror=&quot;alert(1)&quot;&gt;"), code + "\n" + html);
    assert.ok(sansBalise(html), html);
  }
});

test("the super-user's password window takes 8 to 32 characters, twice the same", () => {
  const table = [
    ["1234567", "1234567", "fenetreSaisieMdpSPR.messageSaisieIncorrecte"],
    ["12345678", "12345678", ""],
    ["x".repeat(32), "x".repeat(32), ""],
    ["x".repeat(33), "x".repeat(33), "fenetreSaisieMdpSPR.messageSaisieIncorrecte"],
    ["", "", "fenetreSaisieMdpSPR.messageSaisieIncorrecte"],
    ["12345678", "12345679", "fenetreSaisieMdpSPR.messageMdpDifferents"],
  ];
  for (const [mdp, confirmation, attendu] of table) {
    assert.strictEqual(ctx.ObjetFenetre_SaisieMdpSPR.verifier(mdp, confirmation), attendu, mdp);
  }
});

test("the upload answer: 1| is the stored path, 0| the failure, anything else a failure", () => {
  js(`GTraductions.add("upload.formatReponseIncorrect", "Le transfert de la base a échoué.");`);
  const table = [
    ["1||TELECHARGEMENT|\\01_12_2026 09_00\\ecole.sco", true, "|TELECHARGEMENT|\\01_12_2026 09_00\\ecole.sco", ""],
    ["1|chemin\r\n", true, "chemin", ""],
    ["0|Le fichier n'est pas une base", false, "", "Le fichier n'est pas une base"],
    ["1chemin", false, "", "Le transfert de la base a échoué."],
    ["2|x", false, "", "Le transfert de la base a échoué."],
    ["", false, "", "Le transfert de la base a échoué."],
  ];
  for (const [texte, succes, chemin, message] of table) {
    const r = ctx.ObjetInputFile.lireReponse(texte);
    assert.deepStrictEqual([r.succes, r.chemin, r.message], [succes, chemin, message], texte);
  }
});

test("an uploaded hosting file replaces the current base once confirmed; it is never opened as a file", () => {
  // The calls, confirmations and messages the upload leads to, every call answered.
  js(`var LAvant = {c: GCommunication, m: GMessage, i: GInterfaceConsole};
      var LSuite = [];
      GCommunication = {appeler: function (aPort, aOperation, aParametres, aSurSucces) {
        LSuite.push(aOperation === "RemplacerBaseCourante" ? aOperation + " " + aParametres[0].valeur + " > " +
          aParametres[1].valeur : aOperation);
        aSurSucces(null);
      }};
      GMessage = {confirmation: function (aTitre, aMessage, aSurOui) { LSuite.push("confirmation " + aTitre); aSurOui(); },
        information: function () { LSuite.push("information"); }, erreur: function () { LSuite.push("erreur"); }};
      GInterfaceConsole = {entete: {getInfos: function () {
        return ObjetInfoBaseChargee.depuisResultat({Actif: false, BaseChargee: true, NomBaseChargee: "|BASECOURANTE|\\\\A.kiv"});
      }}};`);
  try {
    js(`new ObjetUploadBase("u", null, null).surUpload(EGenreEvenementFenetreUpload.Succes,
          {chemin: "|TELECHARGEMENT|\\\\d\\\\L.hqrv", nom: "L.hqrv"})`);
    // The journal and the state read again on the way are left out.
    const suite = [...js("LSuite")].filter((s) => !/^(AjouterEvenement|GetJournal|GetInfosEtatServeur|GetBases)$/.test(s));
    assert.deepStrictEqual(suite, ["confirmation L.hqrv",
      "RemplacerBaseCourante |BASECOURANTE|\\A.kiv > |TELECHARGEMENT|\\d\\L.hqrv", "information"]);
  } finally {
    js("GCommunication = LAvant.c; GMessage = LAvant.m; GInterfaceConsole = LAvant.i;");
  }
});

test("dates read from the documents' texts and from the SOAP layer's Date", () => {
  const table = [
    ["'2026-12-17T10:05:09'", "17/12/2026 10:05"],
    ["new Date(2026, 11, 17, 10, 5)", "17/12/2026 10:05"],
    ["'2026-12-17'", "17/12/2026 00:00"],
    ["'pas une date'", "pas une date"],
    ["new Date(NaN)", ""],
    ["null", ""],
  ];
  for (const [valeur, attendu] of table) assert.strictEqual(js(`GDate.formaterTexte(${valeur}, true)`), attendu, valeur);
});

test("the grid's first day: Monday first on screen, 1 Sunday to 7 Saturday on the wire", () => {
  const G = ctx.ObjetFenetre_ParamGrilleHoraireSco;
  for (let i = 0; i < 7; i++) assert.strictEqual(G.depuisPremierJour(G.versPremierJour(i)), i);
  assert.strictEqual(G.versPremierJour(0), 2);
  assert.strictEqual(G.versPremierJour(6), 1);
  const grille = G.normaliser({PremierJourSemaine: 1, JoursOuvres: [true, true, true, true, true, true, false]});
  assert.strictEqual(G.verifier(grille), "fenetreParamGrilleHoraire.msgControle1erJour");
  grille.JoursOuvres[6] = true;
  assert.strictEqual(G.verifier(grille), "");
});

test("Main.start reads its parameters as the page writes them, or as two values", () => {
  const table = [
    ["{modeOptimise: true, profilConnexion: \"');alert(1);//\"}", undefined, true, "');alert(1);//"],
    ["{}", undefined, false, ""],
    ["true", "'p'", true, "p"],
    ["{profilConnexion: 3}", undefined, false, ""],
  ];
  for (const [premier, second, mode, profil] of table) {
    const r = js(`new Main().lireParametres(${premier}, ${second})`);
    assert.deepStrictEqual([r.modeOptimise, r.profilConnexion], [mode, profil], premier);
  }
  assert.strictEqual(js(`Page.ongletInitial("');alert(1);//")`), 0);
  assert.strictEqual(js(`Page.ongletInitial("4")`), 4);
});

let echecs = 0;
for (const [nom, fonction] of cas) {
  try {
    fonction();
    console.log("ok   " + nom);
  } catch (e) {
    echecs++;
    console.log("FAIL " + nom + "\n" + (e && e.stack ? e.stack : e));
  }
}
process.exit(echecs === 0 ? 0 : 1);
