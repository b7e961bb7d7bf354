// The minifier: exact outputs as a table of texts and options, the trace,
// node's check of a sample of our scripts minified with every option, and
// random token soups that must never fail, loop or change a token.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/TraceSimple.h"
#include "web/OffuscateurJavascript.h"

namespace tessaron {
namespace test_offuscateur_js {
namespace {

const TypeOptionsOffuscation Aucune{};
const TypeOptionsOffuscation Inutiles{TOO_SupprimerCaracteresInutile};
const TypeOptionsOffuscation Commentaires{TOO_SupprimerCommentaires};
const TypeOptionsOffuscation Asserts{TOO_SupprimerAssert};
const TypeOptionsOffuscation Zones{TOO_SupprimerZoneDEBUG};
const TypeOptionsOffuscation Toutes{TOO_SupprimerCommentaires, TOO_SupprimerCaracteresInutile,
                                    TOO_SupprimerAssert, TOO_SupprimerZoneDEBUG};

struct CasOffuscation {
  const char16_t* Texte;
  TypeOptionsOffuscation Options;
  std::u16string Attendu;
  TypeLangageOffuscation Langage = TLO_Javascript;
  int32_t Max = 0;
};

UString Offusquer(const CasOffuscation& c) {
  TOffuscateurJavascript o(c.Langage, nullptr);
  return o.OffuscerChaine(c.Texte, u"essai.js", c.Options, c.Max);
}

TEST(OffuscateurJavascript, SortiesExactes) {
  const CasOffuscation Cas[] = {
      // Whitespace rules.
      {u"if (a) {b = c;} else {d();}", Inutiles, u"if(a){b=c;} else{d();}"},
      {u"var x = 1", Inutiles, u"var x=1"},
      {u"  var   x\t=  [1 ,  2] ;", Inutiles, u"var x=[1 ,2] ;"},
      {u"a = 1\nb = 2;\n", Inutiles, u"a=1\r\nb=2;"},
      {u"f(a,\n  'b'\n  + \"c\")", Inutiles, u"f(a,'b'+\"c\")"},
      {u"x = y\n  !== z", Inutiles, u"x=y!==z"},
      {u"a = {\n  b:\n  1\n}", Inutiles, u"a={b:1}"},
      {u"x = 1 // un\n  y = 2", Inutiles, u"x=1// un\r\ny=2"},
      {u"x = [1]\n[0]", Inutiles, u"x=[1]\r\n[0]"},
      {u"a = /x+/g ;", Inutiles, u"a=/x+/g ;"},
      // Tokens never run together into another one.
      {u"a - -b; c + +d; e + ++f; g - --h", Inutiles, u"a- -b;c+ +d;e+ ++f;g- --h"},
      {u"a++ + b", Inutiles, u"a++ +b"},
      // Without the option nothing moves, VIDE tokens included.
      {u"a  = 1;  \r\n\r\n  b", Aucune, u"a  = 1;  \r\n\r\n  b"},
      // Comments.
      {u"a = 1; /* x */ b = 2; // y\nc", Commentaires, u"a = 1; b = 2;\r\nc"},
      {u"p { background: url(//x/a.png) }\nq {}", Commentaires, u"p { background: url(\r\nq {}",
       TLO_Css},
      // Style sheets only lose comments and get long lines cut.
      {u"p {  color :  red ;  }", Toutes, u"p {  color :  red ;  }", TLO_Css},
      // Calls of assert.
      {u"y();assert(a, f(b));x();", Asserts, u"y();;x();"},
      {u"assert(a, f(b));x();", Asserts, u";x();"},
      {u"a=1\nassert(x)\nb=2", Asserts, u"a=1\r\n ;\r\nb=2"},
      {u"assert(a);assert(b);c()", Asserts, u";;c()"},
      {u"x.assert(y); function assert(v) {}", Asserts, u"x.assert(y); function assert(v) {}"},
      {u"assert (a)", Asserts, u""},
      {u"assert(a, ')'); b", Asserts, u"; b"},
      {u"assert(a(; b", Asserts, u"assert(a(; b"},
      {u"var assert", Asserts, u"var assert"},
      {u"y();\nassert(a);\nx();", Toutes, u"y();;x();"},
      // Debug zones.
      {u"a();/*[IF DEBUG]*/b();\n/*[ENDIF DEBUG]*/c();", Zones, u"a();c();"},
      {u"a();/*[IF DEBUG]*/b();/*[ENDIF DEBUG]*//*[IF DEBUG]*/d();/*[ENDIF DEBUG]*/c();", Zones,
       u"a();c();"},
      {u"a();/*[IFDEBUG]*/b();/*[ENDIFDEBUG]*/", Zones, u"a();/*[IFDEBUG]*/b();/*[ENDIFDEBUG]*/"},
      {u"a();/*[IF DEBUG]*/b();", Zones, u"a();"},
      {u"a();/*[IF DEBUG]*/b();/*[ENDIF DEBUG]*/", Aucune,
       u"a();/*[IF DEBUG]*/b();/*[ENDIF DEBUG]*/"},
      // Long lines: cut after the last ";" before the limit, never inside a statement.
      {u"a=1;b=2;c=3;d=4;e=5;f=6;g=7;", Aucune, u"a=1;b=2;c=3;d=4;e=5;\r\nf=6;g=7;", TLO_Javascript,
       20},
      {u"x=aaaaaaaaaa+bbbbbbbbbb+cccccccccc;", Aucune, u"x=aaaaaaaaaa+bbbbbbbbbb+cccccccccc;",
       TLO_Javascript, 20},
      {u"p{a:1;b:2;c:3}", Aucune, u"p{a:1;\r\nb:2;c:3}", TLO_Css, 8},
  };
  for (const CasOffuscation& c : Cas)
    EXPECT_EQ(VersUtf8(Offusquer(c)), VersUtf8(c.Attendu)) << VersUtf8(c.Texte);
}

TEST(OffuscateurJavascript, LigneDeQuatreVingts) {
  UString LTexte;
  for (int i = 0; i < 12; ++i) LTexte += u"v" + U(std::to_string(i)) + u"=f(1,2);";
  TOffuscateurJavascript o(TLO_Javascript, nullptr);
  UString r = o.OffuscerChaine(LTexte, u"x.js", Toutes, 80);
  size_t LDebut = 0;
  int LLignes = 0;
  for (size_t LFin; (LFin = r.find(u"\r\n", LDebut)) != UString::npos || LDebut <= r.size();
       LDebut = LFin + 2) {
    if (LFin == UString::npos) LFin = r.size();
    UStringView LLigne = UStringView(r).substr(LDebut, LFin - LDebut);
    EXPECT_LE(LLigne.size(), 80u);
    EXPECT_TRUE(LLigne.ends_with(u";")) << VersUtf8(LLigne);
    ++LLignes;
  }
  EXPECT_EQ(LLignes, 2);
}

class OffuscateurJavascriptFichiers : public essai::DossierEssai {};

TEST_F(OffuscateurJavascriptFichiers, TraceEtFlux) {
  TTraceSimple LTrace(u"OffuscationEssai", CheminU("trace.log"), false, 1, false);
  LTrace.Activer(1);
  TOffuscateurJavascript o(TLO_Javascript, &LTrace);
  std::string LEntree =
      "\xEF\xBB\xBF"
      "var  \xC3\xA9 = 1;\nassert(a(;";
  TMemoryStream f(std::vector<uint8_t>(LEntree.begin(), LEntree.end()));
  auto r = o.OffuscerStream(u"script\\a.js", f, Toutes, 0);
  std::string LSortie(r->Octets().begin(), r->Octets().end());
  EXPECT_EQ(LSortie,
            "\xEF\xBB\xBF"
            "var \xC3\xA9=1;assert(a(;");
  std::string LLignes = Lire("trace.log");
  EXPECT_NE(LLignes.find("Erreur assert : script\\a.js ligne 1 colonne 7"), std::string::npos)
      << LLignes;
  EXPECT_NE(LLignes.find("Offuscation script\\a.js 22->18"), std::string::npos) << LLignes;
}

// A sample written as our console's scripts are, minified with every option
// and a line limit, must still be a valid script.
constexpr const char16_t* KEchantillonScripts =
    uR"js(/* Bibliothèque d'objets */
'use strict';
var ObjetChaine = {
  // Échappe un texte pour le HTML
  versHtml: function (aTexte) {
    assert(typeof aTexte === 'string', "texte attendu");
    var lResultat = aTexte.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    return lResultat + ' ' + "l'élève";
  },
  estVide: function (a) { return a === null || a === undefined || a.length === 0; }
};
function Compteur(aDepart) {
  this.valeur = aDepart || 0;
  this.pas = - -1;
}
Compteur.prototype.avancer = function () {
  this.valeur += this.pas;
  if (this.valeur > 10) {
    this.valeur = 0;
  } else if (this.valeur < -10) {
    this.valeur = 0;
  } else {
    this.valeur++;
  }
  return this.valeur;
};
/*[IF DEBUG]*/
Compteur.prototype.trace = function () { console.log('valeur ' + this.valeur); };
/*[ENDIF DEBUG]*/
var lListe = [1, 2, 3].map(function (x) { return x * 2; });
for (var i = 0; i < lListe.length; i++) { lListe[i] = i % 2 ? -lListe[i] : +lListe[i]; }
var lExp = new RegExp("\\d+", 'g');
var lMasque = 0xFF & 1.5e3;
switch (lMasque) {
  case 1: lListe.push(1); break;
  default: lListe.push(2);
}
try { JSON.parse('{"a":1}'); } catch (e) { assert(false); }
var o = { a: 1, 'b': [2, 3], c: { d: "x\"y" } };
)js";

TEST_F(OffuscateurJavascriptFichiers, EchantillonValideSelonNode) {
  ASSERT_EQ(std::system("node --version > /dev/null 2>&1"), 0)
      << "node is needed (scripts/install-deps.sh)";
  struct CasNode {
    TypeOptionsOffuscation Options;
    int32_t Max;
  };
  const CasNode Cas[] = {{Toutes, 80}, {Toutes, 0}, {Inutiles, 0}, {Aucune, 40}};
  int n = 0;
  for (const CasNode& c : Cas) {
    TOffuscateurJavascript o(TLO_Javascript, nullptr);
    UString r = o.OffuscerChaine(KEchantillonScripts, u"echantillon.js", c.Options, c.Max);
    std::string LNom = "min" + std::to_string(n++) + ".js";
    Ecrire(LNom, VersUtf8(r));
    EXPECT_EQ(std::system(("node --check " + Chemin(LNom) + " 2>&1").c_str()), 0) << VersUtf8(r);
  }
  // The whole sample really shrank.
  TOffuscateurJavascript o(TLO_Javascript, nullptr);
  EXPECT_LT(o.OffuscerChaine(KEchantillonScripts, u"e.js", Toutes, 0).size() * 10,
            UStringView(KEchantillonScripts).size() * 7);
}

// Random soups of our tokens, truncated anywhere.
std::vector<std::u16string> TokensTexte(UStringView ATexte) {
  TParseurCodeJs p;
  p.SetChaine(ATexte);
  std::vector<std::u16string> r;
  while (p.Avancer())
    if (p.GenreToken() != TypeGenreTokenJs::VIDE) r.push_back(p.Token());
  return r;
}

TEST(OffuscateurJavascript, SoupesAleatoires) {
  static const char16_t* const KMorceaux[] = {u"a",
                                              u"élève",
                                              u"$",
                                              u"#",
                                              u"1",
                                              u"0x1F",
                                              u"1.5e-3",
                                              u"1..2",
                                              u"'s'",
                                              u"\"d\\\"q\"",
                                              u"'x\\\\'",
                                              u"'",
                                              u"\"",
                                              u"/*",
                                              u"*/",
                                              u"//c",
                                              u"/x/g",
                                              u"/",
                                              u"=",
                                              u"(",
                                              u")",
                                              u"{",
                                              u"}",
                                              u"[",
                                              u"]",
                                              u";",
                                              u",",
                                              u".",
                                              u":",
                                              u"?",
                                              u"+",
                                              u"-",
                                              u"++",
                                              u"--",
                                              u"!",
                                              u"!==",
                                              u"===",
                                              u">>>",
                                              u"<",
                                              u">",
                                              u"*",
                                              u"%",
                                              u"&",
                                              u"|",
                                              u"^",
                                              u"\\",
                                              u"else",
                                              u"assert",
                                              u"function",
                                              u"/*[IF DEBUG]*/",
                                              u"/*[ENDIF DEBUG]*/",
                                              u"\t",
                                              u"é"};
  static const char16_t* const KJoints[] = {u" ", u"", u"\n", u"\r\n", u"  "};
  std::mt19937 LAlea(193);
  for (int essai = 0; essai < 400; ++essai) {
    UString LTexte;
    int LNombre = 1 + int(LAlea() % 60);
    for (int i = 0; i < LNombre; ++i) {
      LTexte += KMorceaux[LAlea() % std::size(KMorceaux)];
      LTexte += KJoints[LAlea() % std::size(KJoints)];
    }
    UString LTronque = LTexte.substr(0, LAlea() % (LTexte.size() + 1));
    for (const UString& t : {LTexte, LTronque}) {
      // Every option: terminates and never grows much (";" after a removed assert).
      TOffuscateurJavascript o(TLO_Javascript, nullptr);
      UString r = o.OffuscerChaine(t, u"soupe.js", Toutes, 1 + int(LAlea() % 60));
      EXPECT_LE(r.size(), 3 * t.size() + 2) << VersUtf8(t);
      // Without options: the text itself, line breaks as CR LF, up to an unclosed last token.
      TCvStringList l;
      l.LoadFromString(t);
      UString LNormal = l.SaveToString();
      UString r0 = o.OffuscerChaine(t, u"soupe.js", Aucune, 0);
      EXPECT_EQ(LNormal.substr(0, r0.size()), r0) << VersUtf8(t);
    }
  }
}

TEST(OffuscateurJavascript, ReductionGardeLesJetons) {
  // Soups of valid-looking statements without blanks at line ends: reducing
  // whitespace and cutting lines never changes a token.
  static const char16_t* const KMorceaux[] = {
      u"a", u"b1", u"1",  u"0x1F", u"2.5",  u"'s'",    u"\"d\"", u"/*c*/", u"=", u"(",
      u")", u"{",  u"}",  u"[",    u"]",    u";",      u",",     u".",     u":", u"?",
      u"+", u"-",  u"++", u"--",   u"!",    u"!==",    u"===",   u"<",     u">", u"*",
      u"%", u"&",  u"&&", u"/",    u"else", u"return", u"/re/"};
  static const char16_t* const KJoints[] = {u" ", u"", u"\n", u"  "};
  std::mt19937 LAlea(124);
  for (int essai = 0; essai < 400; ++essai) {
    UString LTexte;
    int LNombre = 1 + int(LAlea() % 50);
    for (int i = 0; i < LNombre; ++i) {
      if (i > 0) LTexte += KJoints[LAlea() % std::size(KJoints)];
      LTexte += KMorceaux[LAlea() % std::size(KMorceaux)];
    }
    TOffuscateurJavascript o(TLO_Javascript, nullptr);
    UString r = o.OffuscerChaine(LTexte, u"soupe.js", Inutiles, int(LAlea() % 40));
    EXPECT_EQ(TokensTexte(r), TokensTexte(LTexte)) << VersUtf8(LTexte) << "\n -> " << VersUtf8(r);
  }
}

TEST(Sections, ListeChainee) {
  TSections s(u"x");
  auto Nouvelle = [](const char16_t* t) {
    auto* x = new TSection;
    x->Token = t;
    return x;
  };
  TSection* a = s.Ajouter(Nouvelle(u"a"));
  TSection* b = s.Ajouter(Nouvelle(u"b"));
  TSection* c = s.Ajouter(Nouvelle(u"c"));
  EXPECT_EQ(s.Ajouter(nullptr), nullptr);
  EXPECT_EQ(s.GetSuivant(nullptr), a);
  EXPECT_EQ(s.GetPrecedent(nullptr), nullptr);
  EXPECT_EQ(s.Supprimer(b), a);
  EXPECT_EQ(s.GetSuivant(a), c);
  EXPECT_EQ(s.Supprimer(a), nullptr);
  EXPECT_EQ(s.GetPremier(), c);
  s.Ajouter(Nouvelle(u"d"));
  TSection* LChaine = s.ExtraireAPartirDeSection(c);
  EXPECT_EQ(s.GetPremier(), nullptr);
  EXPECT_EQ(s.GetDernier(), nullptr);
  s.Ajouter(Nouvelle(u"e"));
  s.Ajouter(LChaine);
  EXPECT_EQ(s.GetDernier()->Token, u"d");
  EXPECT_EQ(s.GetPrecedent(c)->Token, u"e");
}

}  // namespace
}  // namespace test_offuscateur_js
}  // namespace tessaron
