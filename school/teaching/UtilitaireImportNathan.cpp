/*
 * Turns an XML document of exercises into questions, as a tree, a flat list or quizzes written to
 * the base. LireExercices drives all three: it checks the namespaces, has the vocabulary tree
 * built, then reads the exercises one by one and hands each finished question, with its notion, to
 * a callback. Statement, answers, fractions and feedback are read in that order, as later steps
 * use what earlier ones stored in the question. A reader that returns false costs one exercise,
 * counted as ignored, while an EDocumentQCM ends the whole import. Counts and text sizes are
 * bounded during the reading.
 */
#include "school/teaching/UtilitaireImportNathan.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/teaching/DocumentQCM.h"

namespace tessaron {

namespace import_nathan {

// Below this depth a node's text is not read (a file may nest deeper than
// the stack would hold).
constexpr int KProfondeurMaxTexte = 64;

constexpr UStringView KTrouSaisie = u"exo:trouSaisie";
constexpr UStringView KTrouValPredef = u"exo:trouValPredef";

struct TGenreExercice {
  UStringView Nom;
  TypeGenreExerciceDeQuestionnaire Genre;
};
// The kind listed here picks the reader. The question's own kind can still change afterwards:
// "exo:QCMU" may become a single choice and "exo:TTRS" a GEQ_ClozeField.
constexpr TGenreExercice KGenresExercice[] = {{u"exo:TTRS", GEQ_ShortAnswer},
                                              {u"exo:QCMU", GEQ_MultiChoice},
                                              {u"exo:REL", GEQ_Matching},
                                              {u"exo:TTRLGD", GEQ_ClozeVariable}};

struct TStyle {
  UStringView Attribut, Ouvrante, Fermante;
  bool Couleur;
};
// The order sets the nesting: TexteStyle puts each later style outside the earlier ones. "%s"
// receives the colour.
constexpr TStyle KStyles[] = {
    {u"b", u"<strong>", u"</strong>", false},
    {u"i", u"<em>", u"</em>", false},
    {u"u", u"<span style=\"text-decoration: underline;\">", u"</span>", false},
    {u"sub", u"<sub>", u"</sub>", false},
    {u"sup", u"<sup>", u"</sup>", false},
    {u"colorRGB", u"<span style=\"color: #%s;\">", u"</span>", true},
    {u"bgcolorRGB", u"<span style=\"background-color: #%s;\">", u"</span>", true}};

// A text node of white space only: the reading drops it, as a document
// without insignificant white space would not hold it.
bool EstBlanc(const TNoeudXML& n) {
  if (n.TypeNoeud() != TEXT_NODE) return false;
  for (char16_t c : n.Valeur())
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
  return true;
}

// The children that the reading sees.
std::vector<TNoeudXML> Fils(const TNoeudXML& n) {
  std::vector<TNoeudXML> r;
  for (TNoeudXML c = n.PremierFils(); c; c = c.FrereSuivant())
    if (!EstBlanc(c)) r.push_back(c);
  return r;
}

bool EstElement(const TNoeudXML& n, UStringView ANom) {
  return n.TypeNoeud() == ELEMENT_NODE && n.Nom() == ANom;
}

// The element children of that name, in order.
std::vector<TNoeudXML> FilsNommes(const TNoeudXML& n, UStringView ANom) {
  std::vector<TNoeudXML> r;
  for (TNoeudXML c = n.PremierFils(); c; c = c.FrereSuivant())
    if (EstElement(c, ANom)) r.push_back(c);
  return r;
}

TNoeudXML PremierFilsNomme(const TNoeudXML& n, UStringView ANom) {
  for (TNoeudXML c = n.PremierFils(); c; c = c.FrereSuivant())
    if (EstElement(c, ANom)) return c;
  return {};
}

// The value of the first text child; empty when none.
UString PremierTexte(const TNoeudXML& n) {
  // Only direct text children count; text inside a nested element is not seen here, unlike in
  // ExtraireTexte.
  for (TNoeudXML c = n.PremierFils(); c; c = c.FrereSuivant())
    if (c.TypeNoeud() == TEXT_NODE && !EstBlanc(c)) return c.Valeur();
  return {};
}

// Trimmed, every run of spaces reduced to one.
UString NormaliserEspaces(UStringView s) {
  size_t a = 0, b = s.size();
  while (a < b && s[a] <= u' ') ++a;
  while (b > a && s[b - 1] <= u' ') --b;
  // Only runs of the space character shrink. A tab or line break between two words is kept, though
  // both are trimmed at the ends.
  UString r;
  for (size_t i = a; i < b; ++i)
    if (s[i] != u' ' || r.empty() || r.back() != u' ') r.push_back(s[i]);
  return r;
}

// Text that would open, close or split a blank of the cloze syntax.
bool CasseLaSyntaxeDesTrous(UStringView s) {
  // The values tested here are pasted into a blank between its weight and "#}". One of these
  // characters would end the blank or the answer early when the statement is read back.
  return s.find_first_of(u"{}~#") != UStringView::npos;
}

// A colour as hexadecimal text.
bool EstCouleur(UStringView s) {
  if (s.size() < 3 || s.size() > 8) return false;
  for (char16_t c : s)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
      return false;
  return true;
}

// Joins the text of the whole subtree in document order, with a space for a childless "br". Each
// level passes its result through SimplifierHTMLQCM, so inner text goes through it once per
// enclosing level. The starting node has depth 0; a subtree deeper than KProfondeurMaxTexte
// contributes nothing, and the rest is still read.
UString ExtraireTexte(const TNoeudXML& n, int AProfondeur = 0) {
  UString r;
  if (AProfondeur > KProfondeurMaxTexte) return r;
  if (n.PremierFils()) {
    for (TNoeudXML c = n.PremierFils(); c; c = c.FrereSuivant()) {
      if (EstBlanc(c)) continue;
      if (c.TypeNoeud() == ELEMENT_NODE)
        r += ExtraireTexte(c, AProfondeur + 1);
      else if (c.TypeNoeud() == TEXT_NODE)
        r += c.Valeur();
    }
  } else if (EstElement(n, u"br")) {
    r = u" ";
  } else if (n.TypeNoeud() == TEXT_NODE) {
    r = n.Valeur();
  }
  return SimplifierHTMLQCM(r);
}

// False for a null node or one without text. ATexte is empty in both cases, so a caller may ignore
// the result and use ATexte as it is, as LireRetours does.
bool TexteDeNoeud(const TNoeudXML& n, UString& ATexte) {
  ATexte.clear();
  if (!n) return false;
  ATexte = ExtraireTexte(n);
  return !ATexte.empty();
}

UString TexteStyle(const TNoeudXML& ASpan) {
  UString LPrefixe, LSuffixe;
  for (const TStyle& s : KStyles) {
    const UString v = ASpan.Attribut(s.Attribut);
    if (v.empty()) continue;
    if (s.Couleur) {
      // A colour goes into the markup only as hexadecimal digits.
      if (!EstCouleur(v)) continue;
      LPrefixe = Format(s.Ouvrante, {v}) + LPrefixe;
    } else {
      LPrefixe = UString(s.Ouvrante) + LPrefixe;
    }
    // Prefixes go in front and suffixes behind, so the tags close in the reverse order of opening:
    // with b and i, the em element encloses the strong one.
    LSuffixe += s.Fermante;
  }
  return LPrefixe + ExtraireTexte(ASpan) + LSuffixe;
}

UString LireConsigne(const TNoeudXML& AConsigne) {
  UString r;
  bool LPremierP = true;
  for (const TNoeudXML& c : Fils(AConsigne)) {
    if (EstElement(c, u"p")) {
      if (!LPremierP) r += u"<br />";
      LPremierP = false;
      r += PremierTexte(c);
      for (const TNoeudXML& s : FilsNommes(c, u"span")) r += TexteStyle(s);
    } else if (EstElement(c, u"br")) {
      r += u"<br />";
    } else if (EstElement(c, u"span")) {
      r += TexteStyle(c);
    }
  }
  return r;
}

// The folder of an absolute file path, with its separator; empty otherwise.
UString DossierDuFichier(UStringView AFichier) {
  // "/a/b.xml" gives "/a/". A relative path gives an empty folder, and ChargerImageExercice then
  // loads no picture.
  if (AFichier.empty() || AFichier[0] != u'/') return {};
  const size_t p = AFichier.find_last_of(u'/');
  return UString(AFichier.substr(0, p + 1));
}

// The picture at ASrc below ADossier; left out when the name leaves the
// folder or names no regular file. One that does not decode refuses the file.
void ChargerImageExercice(TQuestion& AQuestion, const UString& ADossier, const UString& ASrc) {
  if (ADossier.empty()) return;
  UString LChemin;
  try {
    LChemin = TPath::CheminVerifie(ADossier, ASrc);
  } catch (const ECheminRefuse&) {
    return;
  }
  struct stat e {};
  // A missing file, a directory or a pipe is passed over before ChargerImage is called; the
  // exercise stays, without its picture.
  if (SystemeFichiers().EtatChemin(VersUtf8(LChemin), &e) != 0 || !S_ISREG(e.st_mode)) return;
  UString LMessage;
  AQuestion.ChargerImage(LChemin, LMessage);
  // ChargerImage reports through LMessage. Only the unreadable-picture message is acted on, and
  // the exception refuses the whole document, not just this exercise.
  if (LMessage == Charger(RS_QCMImageIllisible))
    throw EDocumentQCM(Format(RS_NathanImageIllisible, {ASrc}));
}

// A missing or empty statement refuses the exercise, and so does an "imgBloc" without "src". A
// picture whose file cannot be found does not.
bool LireEnonce(TQuestion& q, const TNoeudXML& AExercice, const UString& ADossier) {
  const TNoeudXML LConsigne = PremierFilsNomme(AExercice, u"exo:consigne");
  if (!LConsigne) return false;
  const UString LTexte = LireConsigne(LConsigne);
  if (LTexte.empty()) return false;
  q.SetEnonceHTML(LTexte);
  if (const TNoeudXML LImage = PremierFilsNomme(AExercice, u"imgBloc")) {
    const UString LSrc = LImage.Attribut(u"src");
    if (LSrc.empty()) return false;
    ChargerImageExercice(q, ADossier, LSrc);
  }
  return true;
}

// False, nothing added, past the bounds of an exercise's answers.
[[nodiscard]] bool AjouterReponse(TQuestion& q, const UString& ATexte, bool ABonne,
                                  const UString& AAssociation = {}) {
  if (q.NombreElements() >= KElementsMaxExercice) return false;
  // The sizes already held are summed afresh for each new answer; the cap on the number of
  // elements just above keeps this loop short. A total equal to the bound is still accepted.
  size_t LTaille = ATexte.size() + AAssociation.size();
  for (const auto& x : q.Elements()) LTaille += x->FAnswer.size() + x->FAssociation.size();
  if (LTaille > KTailleMaxEnonceExercice) return false;
  TElementQuestion e;
  e.FAnswer = ATexte;
  e.FBonneReponse = ABonne;
  e.FAssociation = AAssociation;
  q.AjouterTagElement(e);
  return true;
}

// The statement followed by the lines, as the blank kinds show it; false
// when that would pass the bound.
bool EnonceAvecLignes(TQuestion& q, const UString& ALignes) {
  // The bound covers the statement plus the lines; the few wrapping tags come on top of it.
  if (q.EnonceHTML().size() + ALignes.size() > KTailleMaxEnonceExercice) return false;
  q.SetEnonceHTML(u"<div>" + q.EnonceHTML() + u"<br /><br />" + ALignes + u"</div>");
  return true;
}

bool LireChoix(TQuestion& q, const TNoeudXML& AExercice) {
  for (const TNoeudXML& i : SelectionnerNoeuds(AExercice, u"exo:listItemQCMU/exo:itemQCMU")) {
    const UString v = i.Attribut(u"valCorrige");
    UString t;
    // An item without "valCorrige" or without text is skipped and the others still count; only
    // reaching the bounds refuses the exercise. A value other than "1" makes a wrong answer.
    if (v.empty() || !TexteDeNoeud(i, t)) continue;
    if (!AjouterReponse(q, t, v == u"1")) return false;
  }
  return q.NombreElements() > 0;
}

// Writes each blank into the text as an embedded answer, so that one statement can hold several. A
// blank takes a single answer here, so its values must agree once their spaces are normalised:
// "Paris" and " Paris " pass, "Paris" and "Lyon" refuse the exercise.
bool LireSaisieATrous(TQuestion& q, const std::vector<TNoeudXML>& ALignes) {
  UString LTexte;
  size_t LTrous = 0;
  for (size_t l = 0; l < ALignes.size(); ++l) {
    bool LApresTrou = false;
    for (const TNoeudXML& c : Fils(ALignes[l])) {
      if (c.TypeNoeud() == TEXT_NODE) {
        LTexte += c.Valeur();
        LApresTrou = false;
      } else if (!EstElement(c, KTrouSaisie)) {
        LApresTrou = false;
      } else {
        if (++LTrous > KElementsMaxExercice) return false;
        UString LValeur;
        for (const TNoeudXML& g : Fils(c)) {
          const UString v = NormaliserEspaces(PremierTexte(g));
          if (LValeur.empty())
            LValeur = v;
          else if (v != LValeur)
            return false;
        }
        if (LValeur.empty() || CasseLaSyntaxeDesTrous(LValeur)) return false;
        // Keeps two adjacent blanks apart, since Fils has dropped any node of white space that
        // stood between them.
        if (LApresTrou) LTexte += u" ";
        // For "Paris" this gives "{:SHORTANSWER:%100%Paris#}".
        LTexte += u"{:SHORTANSWER:%100%" + LValeur + u"#}";
        LApresTrou = true;
      }
    }
    if (l + 1 < ALignes.size()) LTexte += u"<br />";
  }
  return !LTexte.empty() && EnonceAvecLignes(q, LTexte);
}

// ALongueur × 1.5 rounded to the nearest, halves to the even.
size_t LongueurSoulignee(size_t ALongueur) {
  // Integers only: a length of 3 gives 9, halved to 4.5, and the even 4 is kept; 5 gives 15,
  // halved to 7.5, and the odd 7 goes up to 8.
  const size_t LDemi = ALongueur * 3;
  size_t r = LDemi / 2;
  if (LDemi % 2 != 0 && r % 2 != 0) ++r;
  return r;
}

// Starts as if there were one blank: its values become the right answers and the lines go into the
// statement. In each line the blank is read before the text, because the underscores depend on the
// longest answer. A second blank, on the same line or a later one, abandons this reading, and
// LireSaisieATrous starts again from the same lines.
bool LireSaisie(TQuestion& q, const TNoeudXML& AExercice) {
  const std::vector<TNoeudXML> LLignes =
      SelectionnerNoeuds(AExercice, u"exo:listItemTTRS/exo:itemTTRS");
  bool LPremierTrou = true, LTrouVu = false, LPlusieurs = false;
  UString LTexte;
  size_t LPlusLongue = 0;
  for (size_t l = 0; l < LLignes.size() && !LPlusieurs; ++l) {
    const std::vector<TNoeudXML> LFils = Fils(LLignes[l]);
    for (const TNoeudXML& c : LFils) {
      if (!EstElement(c, KTrouSaisie)) continue;
      if (!LPremierTrou) {
        LPlusieurs = true;
        break;
      }
      LPremierTrou = false;
      for (const TNoeudXML& g : Fils(c)) {
        const UString v = NormaliserEspaces(PremierTexte(g));
        // An empty value refuses the exercise. A repeated one is only skipped, so it does not
        // lower the shares that CalculerFractions gives out.
        if (v.empty()) return false;
        bool LDejaLa = false;
        for (const auto& e : q.Elements()) LDejaLa = LDejaLa || e->FAnswer == v;
        if (LDejaLa) continue;
        if (!AjouterReponse(q, v, true)) return false;
        LPlusLongue = std::max(LPlusLongue, v.size());
      }
    }
    if (LPlusieurs) break;
    for (size_t i = 0; i < LFils.size(); ++i) {
      const TNoeudXML& c = LFils[i];
      if (c.TypeNoeud() == TEXT_NODE) {
        LTexte += c.Valeur();
      } else if (EstElement(c, KTrouSaisie)) {
        LTrouVu = true;
        if (q.NombreElements() == 0) return false;
        // A blank that ends its line gets no underscores. Otherwise the longest answer sets their
        // number: answers of 4 and 6 characters give 9.
        if (i + 1 < LFils.size())
          LTexte = LTexte + u" " + UString(LongueurSoulignee(LPlusLongue), u'_') + u" ";
      }
    }
    if (l + 1 < LLignes.size()) LTexte += u"<br />";
  }
  if (LPlusieurs) {
    // The answers gathered so far belong to the first blank only. They have to go, as a cloze
    // question carries its answers in its text.
    q.FreeElements();
    if (!LireSaisieATrous(q, LLignes)) return false;
    q.FType = GEQ_ClozeField;
    return true;
  }
  if (!LTexte.empty() && !EnonceAvecLignes(q, LTexte)) return false;
  return q.NombreElements() > 0 && LTrouVu;
}

// Each item of the first list names ids of the second in "valsCorrige", separated by white space:
// "r1 r3" makes two answers with the same left text, each associated with one right text. An id
// that is unknown, or whose item has no text, is passed over.
bool LireRelations(TQuestion& q, const TNoeudXML& AExercice) {
  const std::vector<TNoeudXML> LListes = FilsNommes(AExercice, u"exo:listItemREL");
  if (LListes.size() != 2) return false;
  // The second list's items by id, the first of each.
  std::map<UString, TNoeudXML> LDroite;
  for (const TNoeudXML& d : FilsNommes(LListes[1], u"exo:itemREL"))
    LDroite.emplace(d.Attribut(u"id"), d);
  for (const TNoeudXML& i : FilsNommes(LListes[0], u"exo:itemREL")) {
    const UString LValeurs = i.Attribut(u"valsCorrige");
    UString LGauche;
    if (NormaliserEspaces(LValeurs).empty() || !TexteDeNoeud(i, LGauche)) continue;
    size_t p = 0;
    while (p < LValeurs.size()) {
      while (p < LValeurs.size() && LValeurs[p] <= u' ') ++p;
      size_t f = p;
      while (f < LValeurs.size() && LValeurs[f] > u' ') ++f;
      if (f == p) break;
      const UString LId = LValeurs.substr(p, f - p);
      p = f;
      const auto d = LDroite.find(LId);
      UString LTexte;
      if (d != LDroite.end() && TexteDeNoeud(d->second, LTexte) &&
          !AjouterReponse(q, LGauche, false, LTexte))
        return false;
    }
  }
  return q.NombreElements() > 0;
}

// A list of predefined values: (id, text) in file order.
using TListeValeurs = std::vector<std::pair<UString, UString>>;

// Works in two passes: the predefined lists go into a map by id, then each blank of the lines
// looks up its list and its right value there. A repeated list or value id would make that lookup
// ambiguous, so it throws and ends the import; the other refusals return false and cost only this
// exercise.
bool LireListesDeroulantes(TQuestion& q, const TNoeudXML& AExercice) {
  std::map<UString, TListeValeurs> LListes;
  size_t LValeurs = 0, LTailleValeurs = 0, LTrous = 0;
  for (const TNoeudXML& l : FilsNommes(AExercice, u"exo:listValPredef")) {
    const UString LId = l.Attribut(u"id");
    if (LId.empty()) return false;
    if (LListes.contains(LId)) throw EDocumentQCM(Format(RS_NathanListeEnDouble, {LId}));
    TListeValeurs& LListe = LListes[LId];
    for (const TNoeudXML& v : Fils(l)) {
      const UString t = PremierTexte(v);
      if (t.empty() || CasseLaSyntaxeDesTrous(t)) return false;
      // This counter and the size below run over all the lists of the exercise together, not list
      // by list.
      if (++LValeurs > KElementsMaxExercice) return false;
      LTailleValeurs += t.size();
      if (LTailleValeurs > KTailleMaxEnonceExercice) return false;
      const UString LIdValeur = v.Attribut(u"id");
      for (const auto& x : LListe)
        if (x.first == LIdValeur)
          throw EDocumentQCM(Format(RS_NathanValeurEnDouble, {LId, LIdValeur}));
      LListe.emplace_back(LIdValeur, t);
    }
  }
  const std::vector<TNoeudXML> LLignes =
      SelectionnerNoeuds(AExercice, u"exo:listItemTTRLGD/exo:itemTTRLGD");
  if (LLignes.empty()) return false;
  UString LTexte;
  for (size_t n = 0; n < LLignes.size(); ++n) {
    bool LApresTrou = false;
    for (const TNoeudXML& c : Fils(LLignes[n])) {
      if (c.TypeNoeud() == TEXT_NODE) {
        LTexte += c.Valeur();
        LApresTrou = false;
      } else if (!EstElement(c, KTrouValPredef)) {
        LApresTrou = false;
      } else {
        if (++LTrous > KElementsMaxExercice) return false;
        UString LTrou;
        const auto l = LListes.find(c.Attribut(u"listValPredef"));
        if (l != LListes.end()) {
          const UString LBonne = c.Attribut(u"valsCorrige");
          const auto b = std::find_if(l->second.begin(), l->second.end(),
                                      [&](const auto& x) { return x.first == LBonne; });
          if (b != l->second.end()) {
            UString LAutres;
            // Compares texts, not ids: a value with the same text as the right one is left out, so
            // the right text is not offered as a wrong choice too.
            for (const auto& x : l->second)
              if (x.second != b->second) LAutres += u"~%0%" + x.second + u"#";
            // With "chat" right and "chien" as the other value, the blank is
            // "{:MULTICHOICE:%100%chat#~%0%chien#}".
            LTrou = u"{:MULTICHOICE:%100%" + b->second + u"#" + LAutres + u"}";
          }
        }
        if (LApresTrou) LTexte += u" ";
        LTexte += LTrou;
        LApresTrou = true;
        // Tested at each blank and not just at the end, because each blank copies its whole list:
        // many blanks over one long list grow far faster than the file.
        if (LTexte.size() > KTailleMaxEnonceExercice) return false;
      }
    }
    if (n + 1 < LLignes.size()) LTexte += u"<br />";
  }
  return !LTexte.empty() && EnonceAvecLignes(q, LTexte);
}

bool LireSelonGenre(TQuestion& q, const TNoeudXML& AExercice,
                    TypeGenreExerciceDeQuestionnaire ALu) {
  switch (ALu) {
    case GEQ_MultiChoice:
      return LireChoix(q, AExercice);
    case GEQ_ShortAnswer:
      return LireSaisie(q, AExercice);
    case GEQ_Matching:
      return LireRelations(q, AExercice);
    case GEQ_ClozeVariable:
      return LireListesDeroulantes(q, AExercice);
    default:
      return false;
  }
}

// Shares 100 among the right answers in whole numbers: two get 50 each, three get 33 each.
// Matching pairs are all stored as not right and cloze weights stand in the text, so these kinds
// leave before the test that refuses a question without a right answer.
bool CalculerFractions(TQuestion& q) {
  if (q.FType == GEQ_Matching || q.FType == GEQ_ClozeField || q.FType == GEQ_ClozeVariable)
    return true;
  int32_t n = 0;
  for (const auto& e : q.Elements()) n += e->FBonneReponse ? 1 : 0;
  if (n == 0) return false;
  for (auto& e : q.Elements()) e->FFraction = e->FBonneReponse ? 100 / n : 0;
  return true;
}

// The first "exo:msgParcours" child whose attribute has that value.
TNoeudXML Message(const TNoeudXML& AExercice, UStringView AAttribut, UStringView AValeur) {
  for (const TNoeudXML& m : FilsNommes(AExercice, u"exo:msgParcours"))
    if (m.AAttribut(AAttribut) && m.Attribut(AAttribut) == AValeur) return m;
  return {};
}

// Gives right answers the success message and the others an error message: the one for the last
// permitted attempt or, failing that, the general one. Without a positive whole number in
// "nbEssaisMax", the feedback is left untouched. A single choice is handled, because its FType has
// already been changed.
void LireRetours(TQuestion& q, const TNoeudXML& AExercice) {
  if (q.FType == GEQ_MultiChoice) return;
  const TNoeudXML LEvaluation = PremierFilsNomme(AExercice, u"exo:evaluation");
  if (!LEvaluation) return;
  const UString LTexte = LEvaluation.Attribut(u"nbEssaisMax");
  // At most nine digits, so the largest value, 999999999, fits in int32_t without overflow in the
  // loop below.
  if (LTexte.empty() || LTexte.size() > 9) return;
  int32_t LEssais = 0;
  for (char16_t c : LTexte) {
    if (c < u'0' || c > u'9') return;
    LEssais = LEssais * 10 + (c - u'0');
  }
  if (LEssais <= 0) return;
  UString LSucces, LErreur;
  TexteDeNoeud(Message(AExercice, u"type", u"succes"), LSucces);
  // The number is written out again from LEssais, so "03" looks for the message of attempt "3".
  TNoeudXML e = Message(AExercice, u"niemeEssai", U(std::to_string(LEssais)));
  if (!e) e = Message(AExercice, u"type", u"erreur");
  TexteDeNoeud(e, LErreur);
  for (auto& x : q.Elements()) x->FFeedback = x->FBonneReponse ? LSucces : LErreur;
}

// Reads subjects, then domains, then notions. Domains and notions are hung under a parent found by
// id in the level above, so the order of the three loops matters. One whose parent is not found is
// dropped, and LireExercices then ignores the exercises that name it.
std::unique_ptr<TGroupementsNathan> ChargerVocabulaire(const TNoeudXML& ARacine, UString& ANiveau) {
  auto r = std::make_unique<TGroupementsNathan>();
  size_t LNombre = 0;
  const auto Ajouter = [&](TGroupementsNathan& AListe, const TNoeudXML& n, const UString& ADesc,
                           TGroupementNathan* AParent, TypeGroupementNathan AType) {
    if (LNombre >= KGroupementsMaxExercices) return;
    // AddGpt may add nothing, for an empty id or text or an id already in the list, so the limit
    // counts the real growth of the list and not the calls.
    const size_t LAvant = AListe.Count();
    AListe.AddGpt(n.Attribut(u"id"), ADesc, AParent, AType);
    LNombre += AListe.Count() - LAvant;
  };
  for (const TNoeudXML& m : SelectionnerNoeuds(ARacine, u"voc:matieres/voc:matiere"))
    Ajouter(*r, m, ExtraireTexte(m), nullptr, gnMatiere);
  for (const TNoeudXML& d : SelectionnerNoeuds(ARacine, u"voc:domaines/voc:domaine"))
    if (TGroupementNathan* p = r->RecurseGroupementById(d.Attribut(u"matieres"), gnMatiere))
      Ajouter(p->Childs, d, ExtraireTexte(d), p, gnDomaine);
  for (const TNoeudXML& n : SelectionnerNoeuds(ARacine, u"voc:notions/voc:notion")) {
    const TNoeudXML t = PremierFilsNomme(n, u"voc:notionTitre");
    if (!t) continue;
    if (TGroupementNathan* p = r->RecurseGroupementById(n.Attribut(u"domaines"), gnDomaine))
      Ajouter(p->Childs, n, ExtraireTexte(t), p, gnNotion);
  }
  ANiveau = PremierTexte(SelectionnerNoeud(ARacine, u"voc:niveauxScol/voc:niveauScol2"));
  return r;
}

// The path of a URI (after its scheme and authority), without query or
// fragment; empty when it has none.
UStringView CheminURI(UStringView AURI) {
  const size_t s = AURI.find(u"://");
  if (s == UStringView::npos) return {};
  const size_t p = AURI.find(u'/', s + 3);
  if (p == UStringView::npos) return {};
  UStringView r = AURI.substr(p);
  // Without "?" or "#" the search gives npos and the whole path is kept; "/a/dtd/exo?v=1" gives
  // "/a/dtd/exo".
  return r.substr(0, r.find_first_of(u"?#"));
}

// The group's questions in tree order.
void QuestionsDuGroupe(TGroupementNathan& g, std::vector<TQuestion*>& AQuestions) {
  for (auto& q : g.Questions) AQuestions.push_back(q.get());
  for (size_t i = 0; i < g.Childs.Count(); ++i) QuestionsDuGroupe(g.Childs[i], AQuestions);
}

// The groups of the level wanted, in tree order.
void Groupes(TGroupementsNathan& AListe, TypeGroupementNathan AType,
             std::vector<TGroupementNathan*>& AGroupes) {
  for (size_t i = 0; i < AListe.Count(); ++i) {
    // The search does not go below a group of the wanted level. QuestionsDuGroupe gathers what
    // lies under it, so a question is reached through one group only.
    if (AListe[i].TypeGpt == AType)
      AGroupes.push_back(&AListe[i]);
    else
      Groupes(AListe[i].Childs, AType, AGroupes);
  }
}

}  // namespace import_nathan

TGroupementsNathan::TGroupementsNathan() = default;
TGroupementsNathan::~TGroupementsNathan() = default;

TGroupementNathan* TGroupementsNathan::GroupementById(UStringView AId) const {
  for (const auto& g : FItems)
    if (g->Id == AId) return g.get();
  return nullptr;
}

// Relies on each list holding a single level, as ChargerVocabulaire fills them. An item of the
// wanted level has the search made in its own list; an item of a higher level passes it on to its
// children. When the same id stands under two parents, the first in tree order wins.
TGroupementNathan* TGroupementsNathan::RecurseGroupementById(UStringView AId,
                                                             TypeGroupementNathan AType) const {
  for (const auto& g : FItems) {
    TGroupementNathan* r =
        g->TypeGpt == AType ? GroupementById(AId) : g->Childs.RecurseGroupementById(AId, AType);
    if (r) return r;
  }
  return nullptr;
}

// Ids are unique within one list, not across the tree. On a repeat the existing group comes back
// with its first description. Groups are held by pointer, so the addresses kept in Parent and by
// callers stay valid while FItems grows.
TGroupementNathan* TGroupementsNathan::AddGpt(UStringView AId, UStringView ADesc,
                                              TGroupementNathan* AParent,
                                              TypeGroupementNathan AType) {
  if (AId.empty() || ADesc.empty()) return nullptr;
  if (TGroupementNathan* g = GroupementById(AId)) return g;
  auto g = std::make_unique<TGroupementNathan>();
  g->Id = UString(AId);
  g->Desc = UString(ADesc);
  g->Parent = AParent;
  g->TypeGpt = AType;
  FItems.push_back(std::move(g));
  return FItems.back().get();
}

// Only the end of each declared namespace's path is compared, so the host, the leading folders and
// any query may differ. The root element's name must match exactly.
bool TUtilitaireImportNathan::EspacesDeNomsValides(const TDocumentXML& ADocument) {
  const TNoeudXML r = ADocument.DocumentElement();
  if (!r || r.Nom() != u"bdExoInteract") return false;
  const auto Termine = [](UStringView c, UStringView f) {
    return c.size() >= f.size() && c.substr(c.size() - f.size()) == f;
  };
  return Termine(import_nathan::CheminURI(r.Attribut(u"xmlns:exo")), u"/dtd/exo") &&
         Termine(import_nathan::CheminURI(r.Attribut(u"xmlns:voc")), u"/dtd/voc");
}

namespace import_nathan {

// The reading of the vocabulary and the exercises; each question read goes
// to APrendre with its notion.
std::unique_ptr<TGroupementsNathan> LireExercices(
    const TDocumentXML* ADocument, UStringView AFichier, UString& ANiveau,
    TComptesImportQCM& AComptes,
    const std::function<void(TGroupementNathan&, std::unique_ptr<TQuestion>)>& APrendre) {
  // Counts and level are reset before the first way out, so nothing from an earlier import remains
  // when null is returned or an exception is thrown.
  AComptes = TComptesImportQCM();
  ANiveau.clear();
  if (!ADocument || !ADocument->DocumentElement()) return nullptr;
  if (!TUtilitaireImportNathan::EspacesDeNomsValides(*ADocument))
    throw EDocumentQCM(Charger(RS_NathanEspacesDeNoms));
  const TNoeudXML LRacine = ADocument->DocumentElement();
  std::unique_ptr<TGroupementsNathan> r = ChargerVocabulaire(LRacine, ANiveau);
  const UString LDossier = DossierDuFichier(AFichier);
  size_t LTextes = 0;
  for (TNoeudXML x = LRacine.PremierFils(); x; x = x.FrereSuivant()) {
    if (x.TypeNoeud() != ELEMENT_NODE) continue;
    const UString LNom = x.Nom();
    // Any element with "exo" in its name counts as found. One that is not in KGenresExercice is
    // then counted as ignored too, which keeps found minus ignored equal to the questions handed
    // on.
    if (LNom.find(u"exo") == UString::npos) continue;
    ++AComptes.Trouvees;
    // Past the limit the loop goes on only to count, so that the totals still cover the whole
    // file.
    if (size_t(AComptes.Trouvees) > KQuestionsMaxImportQCM) {
      ++AComptes.Ignorees;
      continue;
    }
    TGroupementNathan* LNotion = r->RecurseGroupementById(x.Attribut(u"notions"), gnNotion);
    const auto LGenre = std::find_if(std::begin(KGenresExercice), std::end(KGenresExercice),
                                     [&](const TGenreExercice& g) { return g.Nom == LNom; });
    if (!LNotion || LGenre == std::end(KGenresExercice)) {
      ++AComptes.Ignorees;
      continue;
    }
    auto q = std::make_unique<TQuestion>();
    q->FType = LGenre->Genre;
    q->FNameID = (LNotion->Parent ? LNotion->Parent->Desc : UString()) + u" - " + LNotion->Desc;
    if (!LireEnonce(*q, x, LDossier)) {
      ++AComptes.Ignorees;
      continue;
    }
    // Counted under the table's kind and before the answers are read, so an exercise ignored
    // further down stays in ParType.
    ++AComptes.ParType[LGenre->Genre];
    if (LGenre->Genre == GEQ_MultiChoice) {
      const UString LType = x.Attribut(u"type");
      if (LType == u"qcu") {
        q->FType = GEQ_SingleChoice;
      } else if (LType != u"qcm") {
        ++AComptes.Ignorees;
        continue;
      }
    }
    // Takes the table's kind and not q->FType, since LireSelonGenre has no case for the single
    // choice set just above. CalculerFractions must come second: it looks at FType, which
    // LireSaisie may have changed, and at the answers just read.
    if (!LireSelonGenre(*q, x, LGenre->Genre) || !CalculerFractions(*q)) {
      ++AComptes.Ignorees;
      continue;
    }
    LireRetours(*q, x);
    size_t LTaille = q->EnonceHTML().size();
    for (const auto& e : q->Elements())
      LTaille += e->FAnswer.size() + e->FAssociation.size() + e->FFeedback.size();
    // LTextes grows only by sizes accepted here, so it never passes the limit and the subtraction
    // cannot wrap. An exercise that is too large is ignored, but a smaller one after it may still
    // fit.
    if (LTaille > KTailleMaxTextesExercices - LTextes) {
      ++AComptes.Ignorees;
      continue;
    }
    LTextes += LTaille;
    APrendre(*LNotion, std::move(q));
  }
  return r;
}

}  // namespace import_nathan

std::unique_ptr<TGroupementsNathan> TUtilitaireImportNathan::ImportNathanTree(
    const TDocumentXML* ADocument, UStringView AFichier, UString& ANiveau,
    TComptesImportQCM& AComptes) {
  // Each question is stored under its notion, so the returned tree owns them all.
  // AComptes.Converties is not computed here; ImporterNathan does that itself.
  return import_nathan::LireExercices(ADocument, AFichier, ANiveau, AComptes,
                                      [](TGroupementNathan& n, std::unique_ptr<TQuestion> q) {
                                        n.Questions.push_back(std::move(q));
                                      });
}

// Gathers the questions in file order in one flat array. The tree serves only for the label, the
// subjects' descriptions joined by ", ", and is destroyed on return.
TArrayQuestions TUtilitaireImportNathan::ImportNathan(const TDocumentXML* ADocument,
                                                      UStringView AFichier, UString& ALibelle,
                                                      UString& ANiveau,
                                                      TComptesImportQCM& AComptes) {
  ALibelle.clear();
  TArrayQuestions r;
  const std::unique_ptr<TGroupementsNathan> LArbre =
      import_nathan::LireExercices(ADocument, AFichier, ANiveau, AComptes,
                                   [&](TGroupementNathan&, std::unique_ptr<TQuestion> q) {
                                     // The rank is the index among the questions kept, from 0;
                                     // ignored exercises take no rank. It must be read before the
                                     // push, which changes the size.
                                     q->FRangFichier = int32_t(r.size());
                                     r.push_back(std::move(q));
                                   });
  if (LArbre)
    for (size_t i = 0; i < LArbre->Count(); ++i)
      ALibelle += (i > 0 ? u", " : u"") + (*LArbre)[i].Desc;
  AComptes.Converties = AComptes.Trouvees - AComptes.Ignorees;
  return r;
}

// Writes one quiz for each group of the level AParGroupe, with the questions of the group and of
// everything below it, and returns the sum of what Ajouter and Terminer give back. Without a
// document root it returns 0.
int32_t ImporterNathan(TBaseXiSco* B, const TDocumentXML& ADocument, UStringView AFichier,
                       TypeGroupementNathan AParGroupe, TypeGenreProprietaireQuestionnaire AGenre,
                       uint32_t AProprietaire, uint32_t AIdentEditeur, TComptesImportQCM& AComptes,
                       UStringView ANomFichierInstall) {
  // Found minus ignored on every way out.
  struct TFin {
    // Being declared first, LFin is destroyed after the quizzes, also when an exception unwinds.
    // The quizzes receive the same AComptes, so what they may change there is included.
    TComptesImportQCM& c;
    ~TFin() { c.Converties = c.Trouvees - c.Ignorees; }
  } LFin{AComptes};
  UString LNiveau;
  // LGroupes and LQuestions hold plain pointers into this tree, so it has to live until the last
  // quiz is finished.
  const std::unique_ptr<TGroupementsNathan> LArbre =
      TUtilitaireImportNathan::ImportNathanTree(&ADocument, AFichier, LNiveau, AComptes);
  if (!LArbre) return 0;
  uint32_t LIdent = AIdentEditeur;
  // An AIdentEditeur of 0 stands for no publisher given: the base is searched for
  // KNomEditeurExercices, and LIdent stays 0 when it has none.
  if (LIdent == 0)
    if (const uint32_t e = B->XiQCMEditeur()->ChercherEditeur(KNomEditeurExercices))
      LIdent = B->XiQCMEditeur()->GetIdent(e);
  std::vector<TGroupementNathan*> LGroupes;
  import_nathan::Groupes(*LArbre, AParGroupe, LGroupes);
  int32_t r = 0;
  for (TGroupementNathan* g : LGroupes) {
    // Climbs to the top of the tree, so the quiz gets its subject whatever level AParGroupe asks
    // for; a subject is its own top.
    const TGroupementNathan* LMatiere = g;
    while (LMatiere->Parent) LMatiere = LMatiere->Parent;
    const UString LTitre =
        g->TypeGpt == gnNotion && g->Parent ? g->Parent->Desc + u" - " + g->Desc : g->Desc;
    TQuizImportes LQuiz(B, AGenre, AProprietaire, ANomFichierInstall, AComptes);
    LQuiz.Nouveau(LTitre, LNiveau, LMatiere->Desc);
    std::vector<TQuestion*> LQuestions;
    import_nathan::QuestionsDuGroupe(*g, LQuestions);
    for (TQuestion* q : LQuestions) {
      // The publisher is set before Ajouter, which receives the question itself.
      q->FIdentEditeur = LIdent;
      r += LQuiz.Ajouter(*q, q->Note());
    }
    r += LQuiz.Terminer(0);
  }
  return r;
}

}  // namespace tessaron
