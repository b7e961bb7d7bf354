// The questionnaire-run queries. A question is scored in named steps: its
// answer's state, the solution it designates, the solution's grade, then the
// comparison of its kind. Positions read from the answers are checked against
// the solution before any access.
#include "school/queries/grading/RequetesExecutionQCM.h"

#include <climits>
#include <cmath>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/settings/HorlogeModele.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

namespace {

// Empty text is refused before the parse, so an empty attribute or element counts as no integer
// and never as 0.
bool LireEntierTexte(UStringView ATexte, int32_t& AValeur) {
  return !ATexte.empty() && detail::LireEntier(ATexte, AValeur);
}

// The text and CDATA children of an element, joined.
UString TexteDe(const TNoeudXML& AElement) {
  UString r;
  for (TNoeudXML n = AElement.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
}

// Trimmed of blanks and control characters at both ends, every run of
// spaces inside reduced to one.
UString Normaliser(UStringView ATexte) {
  const UStringView LRogne = Rogner(ATexte);
  UString r;
  r.reserve(LRogne.size());
  for (char16_t c : LRogne)
    if (c != u' ' || r.empty() || r.back() != u' ') r.push_back(c);
  return r;
}

// Takes direct children only, in document order. The callers rely on that order: a question's file
// index and an answer's file position are ranks in the returned list, other elements not being
// counted.
std::vector<TNoeudXML> Enfants(const TNoeudXML& AElement, UStringView ANom) {
  std::vector<TNoeudXML> r;
  for (TNoeudXML n = AElement.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == ELEMENT_NODE && n.Nom() == ANom) r.push_back(n);
  return r;
}

// The elements of a stored document under its root ARacine; none when it
// does not read. ADocument keeps them alive.
std::vector<TNoeudXML> ElementsDocument(const TypeXMLCompresse& AXml, UStringView ARacine,
                                        TDocumentXML& ADocument) {
  // A document that fails to read gives an empty list. With no answers or no solutions, nothing
  // can be scored and the grade comes out as 0.
  try {
    ADocument = AXml.VersDocument();
  } catch (const Exception&) {
    return {};
  }
  const TNoeudXML LRacine = ADocument.DocumentElement();
  if (!LRacine || LRacine.Nom() != ARacine) return {};
  return Enfants(LRacine, u"question");
}

// The walk over a question's answer and its solution.
class TNotationQuestion {
 public:
  TNotationQuestion(const TNoeudXML& AReponse, const std::vector<TNoeudXML>& ASolutions,
                    uint8_t AMode)
      : FReponse(AReponse), FSolutions(ASolutions), FMode(AMode) {}

  // The three steps must run in this order, which the && chain keeps: the file index finds the
  // solution, and the solution holds the grade. False leaves ANote untouched. An answered question
  // without any answer text still returns true, with a score of 0 and its full grade in ANote.
  bool Noter(TypeScoreQuestionQCM& AScore, int32_t& ANote) {
    AScore = TypeScoreQuestionQCM{};
    if (!LireEtat() || !TrouverSolution() || !LireNoteSolution()) return false;
    ANote = FNote;
    FTextes = TextesReponse();
    if (!FTextes.empty()) AScore = ScoreSelonGenre();
    return true;
  }

 private:
  // Answered, with an integer file index.
  bool LireEtat() {
    int32_t LEtat = 0;
    return LireEntierTexte(FReponse.Attribut(u"idfichier"), FIndexFichier) &&
           LireEntierTexte(FReponse.Attribut(u"etat"), LEtat) && LEtat != 0;
  }
  bool TrouverSolution() {
    // The sign is tested before the cast, since a negative index turned into size_t would become a
    // huge one.
    if (FIndexFichier < 0 || size_t(FIndexFichier) >= FSolutions.size()) return false;
    FSolution = FSolutions[size_t(FIndexFichier)];
    // An empty name is read as a choice, as the kinds' look-up reads it.
    const UString LFormat = FSolution.Attribut(u"format");
    FGenre = LFormat.empty() ? GEQ_SingleChoice : GenreExerciceDeQuestionnaire(LFormat, u"");
    FValeurs = Enfants(FSolution, u"reponse");
    // A solution without answers has nothing to compare with, so it is refused, except for an
    // essay. The essay then scores 0 through the default case of ScoreSelonGenre while its grade
    // is still reported.
    return !FValeurs.empty() || FGenre == GEQ_Essay;
  }
  bool LireNoteSolution() {
    int32_t LNote = 0;
    if (!LireEntierTexte(FSolution.Attribut(u"grade"), LNote)) return false;
    // Only the low 16 bits are kept, so FNote stays within 0 to 65535. A grade of 65536 becomes 0,
    // and the question is then not scored.
    FNote = int32_t(uint16_t(LNote));
    return FNote != 0;
  }
  std::vector<UString> TextesReponse() const {
    std::vector<UString> r;
    for (const TNoeudXML& n : Enfants(FReponse, u"reponse")) r.push_back(TexteDe(n));
    return r;
  }

  TypeScoreQuestionQCM ScoreSelonGenre() const {
    switch (FGenre) {
      case GEQ_SingleChoice:
      case GEQ_MultiChoice:
        return ScoreChoix();
      case GEQ_ShortAnswer:
        return ScoreReponseSaisie();
      case GEQ_Matching:
      case GEQ_ClozeField:
      case GEQ_ClozeFixed:
      case GEQ_ClozeVariable:
        return ScoreParPosition();
      default:
        return {};
    }
  }

  // The integer value of the solution's answer at a file position; false
  // for a position that has none.
  bool ValeurSolution(int32_t APosition, int32_t& AValeur) const {
    if (APosition < 0 || size_t(APosition) >= FValeurs.size()) return false;
    return LireEntierTexte(FValeurs[size_t(APosition)].Attribut(u"value"), AValeur);
  }

  // Each answer text is a 1-based rank among the presented items, and the item gives the file
  // position whose value tells right from wrong. With items 3, 1, 2, LireItems yields 2, 0, 1, so
  // the text "1" designates the third answer of the solution. In penalty mode, a grade of 4 with
  // two right answers expected, both chosen along with one wrong, counts 2 - 1 = 1 and scores 4/2,
  // that is 2 points.
  TypeScoreQuestionQCM ScoreChoix() const {
    int32_t LAttendues = 0;
    for (const TNoeudXML& v : FValeurs) {
      int32_t LValeur = 0;
      if (LireEntierTexte(v.Attribut(u"value"), LValeur) && LValeur > 0) ++LAttendues;
    }
    std::vector<int32_t> LItems;
    // Without a right answer the denominator would be 0, so the question scores nothing. One
    // unreadable item also voids the whole question, as the ranks could no longer be trusted to
    // match.
    if (LAttendues == 0 || !TRequetesExecutionQCM::LireItems(FReponse, LItems)) return {};
    int32_t LCompte = 0;
    for (const UString& t : FTextes) {
      int32_t k = 0;
      // A text that is no integer, or out of the items, designates nothing.
      if (!LireEntierTexte(t, k) || k < 1 || size_t(k) > LItems.size()) continue;
      int32_t v = 0;
      // A position outside the solution, or a value that is no integer, is skipped without
      // penalty.
      if (!ValeurSolution(LItems[size_t(k) - 1], v)) continue;
      if (v > 0) {
        ++LCompte;
      } else if (FMode == KNotationPenalite) {
        --LCompte;
      } else if (v == 0) {
        // The loop must stop here: a right choice read later would raise the count again and undo
        // the cancelling. In the modes other than penalty, a negative value leaves the count as it
        // is.
        LCompte = 0;
        break;
      }
    }
    // In this mode a partial count is worth nothing: two right choices out of three expected give
    // 0.
    if (FMode == KNotationToutOuRien && LCompte != LAttendues) LCompte = 0;
    // Penalties can bring the count below zero. The question then scores 0, so it never takes
    // points from the others.
    if (LCompte <= 0) return {};
    return {int64_t(FNote) * LCompte, uint64_t(LAttendues)};
  }

  // Exactly one text is accepted, and matching any one of the solution's answers earns the full
  // grade. The comparison is case-sensitive, since only blanks are normalised.
  TypeScoreQuestionQCM ScoreReponseSaisie() const {
    if (FTextes.size() != 1) return {};
    const UString LReponse = Normaliser(FTextes.front());
    for (const TNoeudXML& v : FValeurs)
      if (Normaliser(v.Attribut(u"value")) == LReponse) return {FNote, 1};
    return {};
  }

  // The text at rank i is compared with the solution's answer at rank i. The denominator is the
  // number of expected answers, so missing texts count as wrong and extra ones are ignored. A
  // grade of 3 with two matches out of four scores 6/4, that is 1.5 points.
  TypeScoreQuestionQCM ScoreParPosition() const {
    int32_t LCompte = 0;
    for (size_t i = 0; i < FTextes.size() && i < FValeurs.size(); ++i)
      if (Normaliser(FValeurs[i].Attribut(u"value")) == Normaliser(FTextes[i])) ++LCompte;
    if (LCompte <= 0) return {};
    return {int64_t(FNote) * LCompte, uint64_t(FValeurs.size())};
  }

  // Both are references to the caller's objects, so a TNotationQuestion must not outlive the call
  // that supplied them.
  const TNoeudXML& FReponse;
  const std::vector<TNoeudXML>& FSolutions;
  uint8_t FMode;
  int32_t FIndexFichier = -1;
  TNoeudXML FSolution;
  TypeGenreExerciceDeQuestionnaire FGenre = GEQ_Inconnu;
  std::vector<TNoeudXML> FValeurs;
  int32_t FNote = 0;
  std::vector<UString> FTextes;
};

}  // namespace

TRequetesExecutionQCM::TRequetesExecutionQCM(TXiCahierDeTexte*, TXiDevoir*, TXiTravailAFaire*,
                                             TXiRelationCahierDeTexteElement*,
                                             TXiExecutionQCM* AExecutions, TXiQCM* AQCMs,
                                             TXiRelationExecutionQCMRepondant* ARepondants,
                                             TRequetesServiceNotation*, TRequetesCahierDeTexte*,
                                             TRequetesDevoir*)
    : FExecutions(AExecutions), FQCMs(AQCMs), FRepondants(ARepondants) {}

// On false, AItems still holds the items read before the faulty one, so the list is usable only
// when the result is true.
bool TRequetesExecutionQCM::LireItems(const TNoeudXML& AQuestion, std::vector<int32_t>& AItems) {
  AItems.clear();
  for (const TNoeudXML& i : Enfants(AQuestion, u"item")) {
    int32_t v = 0;
    if (!LireEntierTexte(TexteDe(i), v)) return false;
    // The smallest integer has no predecessor: a position that none is.
    AItems.push_back(v == INT32_MIN ? -1 : v - 1);
  }
  return true;
}

bool TRequetesExecutionQCM::QuestionPresentee(uint32_t ARepondant, int32_t APresente,
                                              std::vector<int32_t>& APositions,
                                              int32_t& AIndexFichier) {
  AIndexFichier = -1;
  APositions.clear();
  const TypeRelationExecutionQCMRepondant* r = FRepondants->TrouverArticle(ARepondant);
  if (!r) return false;
  TDocumentXML LDocument;
  // The index is compared as text, so the attribute must be written exactly as the number is
  // formatted here: "03" does not match 3.
  const UString LPresente = Format(u"%d", {APresente});
  for (const TNoeudXML& q : ElementsDocument(r->Reponses, u"reponses", LDocument)) {
    if (q.Attribut(u"idpresente") != LPresente) continue;
    int32_t LIndex = 0;
    if (!LireEntierTexte(q.Attribut(u"idfichier"), LIndex)) return false;
    AIndexFichier = LIndex;
    // AIndexFichier is already set at this point, so it can hold a valid index even when an item
    // makes the result false.
    return LireItems(q, APositions);
  }
  return false;
}

bool TRequetesExecutionQCM::NoterQuestion(const TNoeudXML& AReponse,
                                          const std::vector<TNoeudXML>& ASolutions, uint8_t AMode,
                                          TypeScoreQuestionQCM& AScore, int32_t& ANote) {
  return TNotationQuestion(AReponse, ASolutions, AMode).Noter(AScore, ANote);
}

// The fractions are summed first and truncated once at the end. Three questions worth 1/3 each
// therefore give exactly 1, encoded 256, where truncating each to 0.33 would give 0.99. A total of
// 12.5 is encoded 12 × 256 + 50 = 3122.
uint16_t TRequetesExecutionQCM::NoterDocuments(const std::vector<TNoeudXML>& AReponses,
                                               const std::vector<TNoeudXML>& ASolutions,
                                               uint8_t AMode) {
  int64_t LTotalNotes = 0;
  TSommeFractions LSomme;
  for (const TNoeudXML& q : AReponses) {
    TypeScoreQuestionQCM LScore;
    int32_t LNote = 0;
    // A question that is not scored adds neither to the sum nor to the total of grades, which
    // serves only to tell whether anything was scored.
    if (!NoterQuestion(q, ASolutions, AMode, LScore, LNote)) continue;
    LTotalNotes += LNote;
    LSomme.Ajouter(LScore.Numerateur, LScore.Denominateur);
  }
  if (LTotalNotes <= 0 || LSomme.EstVide()) return 0;
  const int64_t LEntier = LSomme.PartieEntiere(), LCentiemes = LSomme.Centiemes();
  // The note is at most the questionnaire's total of grades (100); a
  // hostile solutions document is held to the encoding's range.
  if (LEntier < 0 || LCentiemes < 0) return 0;
  // Without this cap, 256 × 256 would wrap to 0 in 16 bits. The capped value, 65379, also stays
  // distinct from KNoteQCMAbsente.
  if (LEntier > 255) return uint16_t(255 * 256 + 99);
  return uint16_t(LEntier * 256 + LCentiemes);
}

uint16_t TRequetesExecutionQCM::NoterRepondant(uint32_t ARepondant, uint8_t AMode) {
  const TypeRelationExecutionQCMRepondant* r = FRepondants->TrouverArticle(ARepondant);
  if (!r) return KNoteQCMAbsente;
  const TypeExecutionQCM* e = FExecutions->TrouverArticle(r->NumeroExecutionQCM);
  if (!e) return KNoteQCMAbsente;
  const TypeQCM* q = FQCMs->TrouverArticle(e->NumeroQCM);
  // A missing questionnaire gives 0, unlike a missing record or run, which gives KNoteQCMAbsente.
  if (!q) return 0;
  // Two documents are needed because both lists of elements are in use at once, and they must live
  // until NoterDocuments returns.
  TDocumentXML LSolutions, LReponses;
  return NoterDocuments(ElementsDocument(r->Reponses, u"reponses", LReponses),
                        ElementsDocument(q->Solutions, u"solutions", LSolutions), AMode);
}

bool TRequetesExecutionQCM::DureeMaxDepassee(uint32_t ARepondant) {
  const TypeRelationExecutionQCMRepondant* r = FRepondants->TrouverArticle(ARepondant);
  if (!r) return false;
  const TypeExecutionQCM* e = FExecutions->TrouverArticle(r->NumeroExecutionQCM);
  if (!e || !FQCMs->ArticleExiste(e->NumeroQCM) || e->DureeMaxQCM.ComparerAvec(0.0) <= 0)
    return false;
  // The duration is a fraction of a day, rounded to the nearest minute so that a stored 29.9999
  // minutes counts as 30. The comparison below is strict: a respondent exactly at the limit has
  // not exceeded it.
  const double LMinutes = std::floor(double(e->DureeMaxQCM) * KMinutesParJour + 0.5);
  return HeureCouranteModele() - r->DTDemarrage > LMinutes / KMinutesParJour;
}

bool TRequetesExecutionQCM::ARepondants(uint32_t AExecution) {
  return FRepondants->ARepondants(AExecution);
}

}  // namespace tessaron
