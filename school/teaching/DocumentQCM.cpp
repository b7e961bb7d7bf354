// The questionnaire document: stored form, safe reading, header and
// questions.
#include "school/teaching/DocumentQCM.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "database/ReglagesBase.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CvRegistry.h"
#include "school/teaching/TrousQCM.h"

namespace tessaron {

namespace documentqcm_detail {

// Serves both as the type attribute of the entry that holds the header and as the name of that
// entry's child element.
constexpr UStringView KCategorie = u"category";

UString Entier(int64_t v) {
  return DepuisUtf8(std::to_string(v));
}

// A real written with a point or a comma: sign, digits, decimals; nothing
// for any other text.
std::optional<double> LireReel(UStringView ATexte) {
  const UStringView t = Rogner(ATexte);
  size_t i = 0;
  bool LNegatif = false;
  // The index moves past either sign, but only a minus is remembered; it is applied at the very
  // end.
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) LNegatif = t[i++] == u'-';
  double v = 0;
  bool LChiffre = false;
  for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i, LChiffre = true)
    v = v * 10 + (t[i] - u'0');
  if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
    // f is the weight of the next decimal: "-3,5" gives 3, then 5 * 0.1, and returns -3.5.
    double f = 0.1;
    for (++i; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i, f /= 10, LChiffre = true)
      v += (t[i] - u'0') * f;
  }
  // One digit on either side of the separator is enough, so "5." and ".5" pass, while "-", "12
  // pts" and "1.5.2" fail. A run of digits long enough to overflow to infinity is refused too.
  if (!LChiffre || i != t.size() || !std::isfinite(v)) return std::nullopt;
  return LNegatif ? -v : v;
}

// Limits are tested before the cast because converting an out-of-range double to an integer is
// undefined. Inside them the decimals are dropped towards zero: 2.9 gives 2 and -2.9 gives -2. The
// value must not be NaN, which LireReel never returns.
int32_t Tronquer(double v) {
  constexpr double KMax = std::numeric_limits<int32_t>::max(),
                   KMin = std::numeric_limits<int32_t>::min();
  return v >= KMax ? int32_t(KMax) : v <= KMin ? int32_t(KMin) : int32_t(std::trunc(v));
}

std::optional<int32_t> LireEntierTexte(UStringView ATexte) {
  int32_t v = 0;
  if (ATexte.empty() || !detail::LireEntier(ATexte, v)) return std::nullopt;
  return v;
}

// Looks at direct children only, and returns an empty node, which tests as false, when none
// matches.
TNoeudXML PremierEnfant(const TNoeudXML& AElement, UStringView ANom) {
  for (TNoeudXML n = AElement.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == ELEMENT_NODE && n.Nom() == ANom) return n;
  return {};
}

// Direct children in document order; the ranks given to questions and answers rest on that order.
std::vector<TNoeudXML> Enfants(const TNoeudXML& AElement, UStringView ANom) {
  std::vector<TNoeudXML> r;
  for (TNoeudXML n = AElement.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == ELEMENT_NODE && n.Nom() == ANom) r.push_back(n);
  return r;
}

// Joins text and CDATA pieces alike, whereas LireTexte lets CDATA win over plain text. Text inside
// nested elements is not included.
UString TexteSimple(const TNoeudXML& AElement) {
  UString r;
  for (TNoeudXML n = AElement.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
}

// The first matching entry carries the header. The comparison is exact, with no trimming or change
// of case.
TNoeudXML QuestionCategorie(const TDocumentXML& ADocument) {
  const TNoeudXML LRacine = ADocument.DocumentElement();
  if (!LRacine) return {};
  for (const TNoeudXML& q : Enfants(LRacine, u"question"))
    if (q.Attribut(u"type") == KCategorie) return q;
  return {};
}

// Needed because the header is markup stored inside a CDATA section, where the outer document
// escapes nothing. A title such as "a </name> b" would otherwise end its own tag early. Each
// source character is handled once, so an ampersand produced here is not escaped again.
UString Echapper(UStringView ATexte) {
  UString r;
  for (char16_t c : ATexte) {
    switch (c) {
      case u'&':
        r += u"&amp;";
        break;
      case u'<':
        r += u"&lt;";
        break;
      case u'>':
        r += u"&gt;";
        break;
      case u'"':
        r += u"&quot;";
        break;
      default:
        r.push_back(c);
    }
  }
  return r;
}

// The document of bytes that must be a questionnaire document.
TDocumentXML Analyser(const std::vector<uint8_t>& AOctets) {
  TDocumentXML d;
  try {
    // Parsing errors are turned into EDocumentQCM, the one type LireDocumentQCM catches when it
    // falls back to the plain bytes.
    d.ChargerOctets(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  } catch (const EXMLDocError&) {
    throw EDocumentQCM(Charger(RS_QCMLectureContenu));
  }
  // A document type declaration is refused even when the document is well formed and its root is
  // right.
  for (TNoeudXML n = d.Document().PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == DOCUMENT_TYPE_NODE) throw EDocumentQCM(Charger(RS_QCMLectureContenu));
  const TNoeudXML LRacine = d.DocumentElement();
  if (!LRacine || LRacine.Nom() != u"quiz") throw EDocumentQCM(Charger(RS_QCMRacineQuiz));
  return d;
}

// Type and desc are trimmed and lowercased before the lookup. A question without a type counts as
// single choice here, and LireQuestionQCM then lets its "single" element decide.
TypeGenreExerciceDeQuestionnaire GenreLu(const TNoeudXML& AElement) {
  const UString LType = MinusculesAscii(Rogner(AElement.Attribut(u"type")));
  const UString LDesc = MinusculesAscii(Rogner(AElement.Attribut(u"desc")));
  if (LType.empty()) return GEQ_SingleChoice;
  return GenreExerciceDeQuestionnaire(LType, LDesc);
}

void LireReponses(const TNoeudXML& AElement, TQuestion& AQuestion) {
  for (const TNoeudXML& a : Enfants(AElement, u"answer")) {
    auto e = std::make_unique<TElementQuestion>();
    const UString LFraction = a.Attribut(u"fraction");
    const std::optional<double> LReel = LireReel(LFraction);
    // Any positive share marks a right answer: "100" and "33.3" do, while "0", "-25" and
    // unreadable text do not.
    e->FBonneReponse = LReel && *LReel > 0;
    // Read separately as a whole number, so an answer can be right and still have a stored
    // fraction of 0 when its text is not an integer.
    e->FFraction = LireEntierTexte(LFraction).value_or(0);
    e->FAnswer = LireTexte(a, u"text");
    e->FFeedback = LireTexte(a, u"feedback/text");
    AQuestion.AjouterTagElement(std::move(e));
  }
}

// The left side comes from the subquestion's own text and the right side from its nested answer,
// the layout EcrireReponsesSelonGenre produces.
void LireAssociations(const TNoeudXML& AElement, TQuestion& AQuestion) {
  for (const TNoeudXML& s : Enfants(AElement, u"subquestion")) {
    auto e = std::make_unique<TElementQuestion>();
    e->FAnswer = LireTexte(s, u"text");
    e->FAssociation = LireTexte(s, u"answer/text");
    AQuestion.AjouterTagElement(std::move(e));
  }
}

void AjouterReponse(TNoeudXML AQuestion, UStringView AFraction, const TElementQuestion& AElement,
                    bool AAvecRetour) {
  TNoeudXML a = AQuestion.CreerFils(ELEMENT_NODE, u"answer");
  a.SetAttribut(u"fraction", AFraction);
  AjouterTexteCDATA(a, AElement.FAnswer);
  if (AAvecRetour) AjouterTexteCDATA(a.CreerFils(ELEMENT_NODE, u"feedback"), AElement.FFeedback);
}

// Writing also normalises the question in memory: short answers all become right and essay
// elements are emptied, so the caller's object may differ afterwards. Genres that reach the
// default, the cloze ones among them, get no answer elements.
void EcrireReponsesSelonGenre(TNoeudXML q, TQuestion& AQuestion) {
  switch (AQuestion.FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice: {
      AjouterElementXml(q, u"single", AQuestion.FType == GEQ_SingleChoice ? u"true" : u"false");
      int32_t LBonnes = 0;
      for (const auto& e : AQuestion.Elements()) LBonnes += e->FBonneReponse ? 1 : 0;
      // The right answers share 100 by integer division: one gets 100, two get 50 each, three get
      // 33 each and total 99. With no right answer the division is skipped.
      const UString LFraction = Entier(LBonnes > 0 ? 100 / LBonnes : 0);
      for (const auto& e : AQuestion.Elements())
        AjouterReponse(q, e->FBonneReponse ? LFraction : u"0", *e, true);
      break;
    }
    case GEQ_ShortAnswer:
      for (const auto& e : AQuestion.Elements()) {
        // Every accepted wording of a short answer is worth full marks, so the flag is set to
        // agree with the written fraction.
        e->FBonneReponse = true;
        AjouterReponse(q, u"100", *e, true);
      }
      break;
    case GEQ_Matching:
      for (const auto& e : AQuestion.Elements()) {
        TNoeudXML s = q.CreerFils(ELEMENT_NODE, u"subquestion");
        AjouterTexteCDATA(s, e->FAnswer);
        AjouterTexteCDATA(s.CreerFils(ELEMENT_NODE, u"answer"), e->FAssociation);
      }
      AjouterElementXml(q, u"shuffleanswers", u"true");
      break;
    case GEQ_Essay:
      // An essay has nothing to compare with, so its elements are written as empty answers worth
      // 0, without feedback.
      for (const auto& e : AQuestion.Elements()) {
        e->FAnswer.clear();
        e->FFeedback.clear();
        e->FBonneReponse = false;
        AjouterReponse(q, u"0", *e, false);
      }
      break;
    default:
      break;
  }
}

}  // namespace documentqcm_detail

using namespace documentqcm_detail;

// Several genres share a name, so the name alone does not restore the genre: the "single" element
// separates single from multiple choice, and the "desc" attribute the fixed and variable cloze
// forms. A genre not listed gives an empty text.
UString NomTypeExerciceQCM(TypeGenreExerciceDeQuestionnaire AGenre) {
  switch (AGenre) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
      return u"multichoice";
    case GEQ_TrueFalse:
      return u"truefalse";
    case GEQ_NumericalAnswer:
      return u"numerical";
    case GEQ_ShortAnswer:
      return u"shortanswer";
    case GEQ_Matching:
      return u"matching";
    case GEQ_ClozeField:
    case GEQ_ClozeFixed:
    case GEQ_ClozeVariable:
      return u"cloze";
    case GEQ_Essay:
      return u"description";
    default:
      return {};
  }
}

// A non-empty value in the machine's registry wins; a missing or empty one leaves the default.
// Bytes ciphered under one key need that same key to be read back, so changing the value affects
// documents already stored.
UString CleChiffrementQCM() {
  try {
    TRegistry LRegistre(HKEY_LOCAL_MACHINE);
    if (LRegistre.OpenKeyReadOnly(CKeyReglagesBase) &&
        LRegistre.ValueExists(CReglageCleChiffrementQCM)) {
      UString LCle = LRegistre.ReadString(CReglageCleChiffrementQCM);
      if (!LCle.empty()) return LCle;
    }
  } catch (const Exception&) {
    // An unreadable key store leaves the default.
  }
  return CCleChiffrementQCMParDefaut;
}

// AFlux is replaced only on success; after a false return it still holds the original bytes.
bool DechiffrerFlux(std::vector<uint8_t>& AFlux, UStringView ACle) {
  // AES in CBC mode yields whole blocks of 16 bytes, so any other length cannot be ciphered
  // content.
  if (AFlux.empty() || AFlux.size() % 16 != 0) return false;
  std::vector<uint8_t> LClair(AFlux.size());
  size_t LTaille = 0;
  TChiffreurAES128 LChiffreur(ACle, CRYPT_MODE_CBC);
  if (!LChiffreur.TryDechiffrer(AFlux.data(), LClair.data(), AFlux.size(), LTaille)) return false;
  // The buffer was sized for the ciphered bytes; LTaille is the length actually deciphered.
  LClair.resize(LTaille);
  AFlux = std::move(LClair);
  return true;
}

// The text is turned into UTF-8 before any ciphering. In clear form the key is not used at all.
std::vector<uint8_t> SerialiserDocumentQCM(const TDocumentXML& ADocument, bool AEnClair,
                                           UStringView ACle) {
  const std::string LTexte = VersUtf8(ADocument.Xml());
  std::vector<uint8_t> r(LTexte.begin(), LTexte.end());
  if (AEnClair) return r;
  TChiffreurAES128 LChiffreur(ACle, CRYPT_MODE_CBC);
  return LChiffreur.Chiffrer(r);
}

TDocumentXML LireDocumentQCM(const std::vector<uint8_t>& AContenu, UStringView ACle) {
  if (AContenu.empty() || AContenu.size() > KTailleMaxContenuQCM)
    throw EDocumentQCM(Charger(RS_QCMLectureContenu));
  // Deciphering works on a copy because AContenu must stay intact for the plain reading below.
  std::vector<uint8_t> LDechiffre = AContenu;
  if (DechiffrerFlux(LDechiffre, ACle)) {
    // Plain bytes pass the padding check about once in 256: the deciphered
    // bytes count only when they read as a questionnaire document.
    try {
      return Analyser(LDechiffre);
    } catch (const EDocumentQCM&) {
    }
  }
  // Reached when deciphering fails or its result is not a questionnaire. The error the caller sees
  // then describes the plain reading, even if the real cause was a wrong key.
  return Analyser(AContenu);
}

// A path that cannot be evaluated and one that finds nothing both give an empty text, so callers
// cannot tell a missing element from an empty one.
UString LireTexte(const TNoeudXML& ANoeud, UStringView APath) {
  TNoeudXML e;
  try {
    e = SelectionnerNoeud(ANoeud, APath);
  } catch (const EXMLDocError&) {
    return {};
  }
  if (!e) return {};
  // CDATA takes precedence, so line breaks and indentation around a section are not taken for
  // content. Sections are joined because a text containing "]]>" cannot fit in a single one.
  UString LCData;
  bool LAvecCData = false;
  for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == CDATA_SECTION_NODE) {
      LCData += n.Valeur();
      LAvecCData = true;
    }
  if (LAvecCData) return LCData;
  // Without CDATA, only the first text node is returned.
  for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE) return n.Valeur();
  return {};
}

TNoeudXML AjouterTexteCDATA(const TNoeudXML& ANoeud, UStringView ATexte) {
  // A TNoeudXML is a handle on a node of the document, so adding through the const reference still
  // changes the document. Taking a const reference also lets callers pass the node that CreerFils
  // has just returned.
  TNoeudXML t = const_cast<TNoeudXML&>(ANoeud).CreerFils(ELEMENT_NODE, u"text");
  t.CreerFils(CDATA_SECTION_NODE, ATexte);
  return t;
}

// A plain text search for the first exact opening tag, without attributes, up to the next closing
// one. The content comes back as written, with entities still escaped: "<name>a &amp; b</name>"
// gives "a &amp; b". A missing tag on either side gives an empty text.
UString ExtraireBalise(UStringView ATexte, UStringView ATag) {
  const UString LOuvrante = u"<" + UString(ATag) + u">", LFermante = u"</" + UString(ATag) + u">";
  const size_t p = ATexte.find(LOuvrante);
  if (p == UStringView::npos) return {};
  const size_t d = p + LOuvrante.size();
  const size_t f = ATexte.find(LFermante, d);
  if (f == UStringView::npos) return {};
  return UString(ATexte.substr(d, f - d));
}

UString EnteteQCM(UStringView ATitre, TypeNumerotation ANumerotation, UStringView ANiveau,
                  UStringView AMatiere) {
  // A title of 255 characters is kept whole, while one of 256 is cut to 254. The cut comes before
  // escaping, so it cannot split an entity.
  const UStringView LTitre = ATitre.size() >= 256 ? ATitre.substr(0, 254) : ATitre;
  const char16_t* LNumerotation = ANumerotation == nABC     ? u"ABC"
                                  : ANumerotation == NRoman ? u"ROMAN"
                                                            : u"123";
  return u"<infos><name>" + Echapper(LTitre) + u"</name><answernumbering>" + LNumerotation +
         u"</answernumbering><niveau>" + UString(ANiveau) + u"</niveau><matiere>" +
         UString(AMatiere) + u"</matiere></infos>";
}

// Reads back the words EnteteQCM writes, case included; any other text means numbers.
TypeNumerotation NumerotationDeTexte(UStringView ATexte) {
  if (ATexte == u"ABC") return nABC;
  if (ATexte == u"ROMAN") return NRoman;
  return n123;
}

void NouveauDocumentQCM(TDocumentXML& ADocument, UStringView ATitre, UStringView ANiveau,
                        UStringView AMatiere) {
  // The root must exist before EcrireCategorie, which inserts into it without checking.
  ADocument.Nouveau(u"quiz");
  EcrireCategorie(ADocument, ATitre, n123, ANiveau, AMatiere);
}

void EcrireCategorie(TDocumentXML& ADocument, UStringView ATitre, TypeNumerotation ANumerotation,
                     UStringView ANiveau, UStringView AMatiere) {
  TNoeudXML LRacine = ADocument.DocumentElement();
  TNoeudXML q = QuestionCategorie(ADocument);
  if (!q) {
    // The entry goes before the root's first child and the comment before the entry, so the order
    // becomes comment, header, questions.
    q = LRacine.CreerFils(ELEMENT_NODE, u"question", LRacine.PremierFils());
    q.SetAttribut(u"type", KCategorie);
    LRacine.CreerFils(COMMENT_NODE, u"Titre du QCM", q);
  }
  TNoeudXML c = PremierEnfant(q, KCategorie);
  if (!c) c = q.CreerFils(ELEMENT_NODE, KCategorie);
  TNoeudXML t = PremierEnfant(c, u"text");
  if (!t) {
    // Here the category holds its text directly. That text node is removed so the old title does
    // not remain beside the new element, and the loop stops at once because n is no longer among
    // the children.
    for (TNoeudXML n = c.PremierFils(); n; n = n.FrereSuivant())
      if (n.TypeNoeud() == TEXT_NODE) {
        c.SupprimerFils(n);
        break;
      }
    t = c.CreerFils(ELEMENT_NODE, u"text");
  }
  const UString LEntete = EnteteQCM(ATitre, ANumerotation, ANiveau, AMatiere);
  // Reuses the first CDATA section if there is one. Otherwise a section is added, and LireTexte
  // will prefer it to any plain text already there.
  for (TNoeudXML n = t.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == CDATA_SECTION_NODE) {
      n.SetValeur(LEntete);
      return;
    }
  t.CreerFils(CDATA_SECTION_NODE, LEntete);
}

// Returns the whole header fragment; ExtraireBalise can then take out a single field. Without a
// category entry the result is empty.
UString LireEntete(const TDocumentXML& ADocument) {
  const TNoeudXML q = QuestionCategorie(ADocument);
  return q ? LireTexte(q, u"category/text") : UString();
}

// Header entries are left out, so index 0 is the first real question; SolutionsQCM relies on these
// positions for its ids.
std::vector<TNoeudXML> QuestionsDocumentQCM(const TDocumentXML& ADocument) {
  std::vector<TNoeudXML> r;
  const TNoeudXML LRacine = ADocument.DocumentElement();
  if (!LRacine) return r;
  for (const TNoeudXML& q : Enfants(LRacine, u"question"))
    if (q.Attribut(u"type") != KCategorie) r.push_back(q);
  return r;
}

// Follows the same rule as LireQuestionQCM, without loading the question: "2.5" gives 2, "0" stays
// 0, and a missing or unreadable grade gives 1. The two must stay in step.
int32_t NoteDocumentQCM(const TNoeudXML& AElement) {
  const TNoeudXML n = PremierEnfant(AElement, u"defaultgrade");
  const std::optional<double> v = n ? LireReel(TexteSimple(n)) : std::nullopt;
  return v ? Tronquer(*v) : 1;
}

void LireQuestionQCM(const TNoeudXML& AElement, int32_t ARang, TQuestion& AQuestion) {
  // Clearing first matters when the object is reused, since answers are appended further down.
  AQuestion.Clear();
  AQuestion.FRangFichier = ARang;
  AQuestion.FType = GenreLu(AElement);
  if (AQuestion.FType == GEQ_SingleChoice) {
    const TNoeudXML s = PremierEnfant(AElement, u"single");
    const UString LSingle = s ? MinusculesAscii(Rogner(TexteSimple(s))) : UString();
    // Only the first letter or digit counts: "true", " True " and "1" mean one answer. Anything
    // else, including a missing element, makes the question multiple choice.
    const bool LUnique = !LSingle.empty() && (LSingle[0] == u't' || LSingle[0] == u'1');
    AQuestion.FType = LUnique ? GEQ_SingleChoice : GEQ_MultiChoice;
  } else if (AQuestion.FType == GEQ_TrueFalse) {
    // True/false and numerical questions are folded into single choice and short answer, so they
    // are written back under those types and not their original ones.
    AQuestion.FType = GEQ_SingleChoice;
  } else if (AQuestion.FType == GEQ_NumericalAnswer) {
    AQuestion.FType = GEQ_ShortAnswer;
  }
  AQuestion.FNameID = LireTexte(AElement, u"name/text");
  AQuestion.SetEnonceHTML(LireTexte(AElement, u"questiontext/text"));
  const TNoeudXML LEditeur = PremierEnfant(AElement, u"editeur");
  const std::optional<int32_t> LIdent =
      LEditeur ? LireEntierTexte(TexteSimple(LEditeur)) : std::nullopt;
  // Zero stands for no identifier: negative, unreadable and missing values all end there, which
  // also keeps the unsigned conversion from wrapping.
  AQuestion.FIdentEditeur = LIdent && *LIdent > 0 ? uint32_t(*LIdent) : 0;
  const TNoeudXML LNote = PremierEnfant(AElement, u"defaultgrade");
  const std::optional<double> LReel = LNote ? LireReel(TexteSimple(LNote)) : std::nullopt;
  AQuestion.SetNote(LReel ? Tronquer(*LReel) : 1);
  if (const TNoeudXML i = PremierEnfant(AElement, u"image_base64"))
    AQuestion.SetImageBase64(LireTexte(i, u"text"));
  // Uses the adjusted genre. Cloze questions load no elements, because their answers are embedded
  // in the statement.
  switch (AQuestion.FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
    case GEQ_ShortAnswer:
    case GEQ_Essay:
      LireReponses(AElement, AQuestion);
      break;
    case GEQ_Matching:
      LireAssociations(AElement, AQuestion);
      break;
    default:
      break;
  }
}

TNoeudXML EcrireQuestionQCM(const TNoeudXML& ARacine, const TNoeudXML& AAvant,
                            TQuestion& AQuestion) {
  TNoeudXML LRacine = ARacine;
  // Without a following node the question is appended at the end. LRacine is a copy of the handle
  // and still adds to the caller's document.
  TNoeudXML q = AAvant ? LRacine.CreerFils(ELEMENT_NODE, u"question", AAvant)
                       : LRacine.CreerFils(ELEMENT_NODE, u"question");
  q.SetAttribut(u"type", NomTypeExerciceQCM(AQuestion.FType));
  if (AQuestion.FType == GEQ_ClozeFixed) q.SetAttribut(u"desc", u"fixed");
  if (AQuestion.FType == GEQ_ClozeVariable) q.SetAttribut(u"desc", u"variable");
  AjouterTexteCDATA(q.CreerFils(ELEMENT_NODE, u"name"), AQuestion.FNameID);
  TNoeudXML LEnonce = q.CreerFils(ELEMENT_NODE, u"questiontext");
  LEnonce.SetAttribut(u"format", u"plain_text");
  AjouterTexteCDATA(LEnonce, AQuestion.EnonceHTML());
  UString LImage;
  // The image element is left out when the question yields no image, and LireQuestionQCM then sets
  // none.
  if (AQuestion.GetPngBytesBase64(LImage))
    AjouterTexteCDATA(q.CreerFils(ELEMENT_NODE, u"image_base64"), LImage);
  AjouterElementXml(q, u"defaultgrade", Entier(AQuestion.Note()));
  AjouterElementXml(q, u"editeur", Entier(AQuestion.FIdentEditeur));
  // Comes after the common elements and may alter AQuestion's answers.
  EcrireReponsesSelonGenre(q, AQuestion);
  return q;
}

TDocumentXML SolutionsQCM(const TDocumentXML& ADocument, int32_t ANombre) {
  TDocumentXML s;
  TNoeudXML LRacine = s.Nouveau(u"solutions");
  const std::vector<TNoeudXML> LQuestions = QuestionsDocumentQCM(ADocument);
  for (int32_t i = 0; i < ANombre; ++i) {
    TNoeudXML q = LRacine.CreerFils(ELEMENT_NODE, u"question");
    q.SetAttribut(u"id", Entier(i));
    // ANombre fixes the number of entries, not the document. With 3 questions and ANombre 5, ids 3
    // and 4 carry nothing but their id; with ANombre 2 the third question is left out.
    if (size_t(i) >= LQuestions.size()) continue;
    TQuestion LQuestion;
    LireQuestionQCM(LQuestions[size_t(i)], i, LQuestion);
    q.SetAttribut(u"grade", Entier(LQuestion.Note()));
    // The genre is the one after reading, so a true/false question appears here as "multichoice".
    q.SetAttribut(u"format", NomTypeExerciceQCM(LQuestion.FType));
    auto Valeur = [&](UStringView v) {
      q.CreerFils(ELEMENT_NODE, u"reponse").SetAttribut(u"value", v);
    };
    switch (LQuestion.FType) {
      case GEQ_ClozeField:
      case GEQ_ClozeFixed:
      case GEQ_ClozeVariable:
        // The statement text is the source for cloze answers, one value for each answer found in
        // it.
        for (const UString& b : BonnesReponsesDesTrous(LQuestion.EnonceHTML())) Valeur(b);
        break;
      case GEQ_Essay:
        break;
      default:
        // Goes through all elements in order, wrong choices included, so a value's position
        // matches that of its answer in the question.
        for (const auto& e : LQuestion.Elements()) Valeur(LQuestion.GetValeurSolution(*e));
    }
  }
  return s;
}

}  // namespace tessaron
