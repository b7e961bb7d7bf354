// The shuffled sets of questions, the re-created question, a plausible
// answer and the display forms of statements.
#include "school/teaching/MelangeQuestionnaire.h"

#include <cmath>
#include <string>

#include "foundation/systeme/Horloge.h"
#include "school/queries/grading/RequetesExecutionQCM.h"
#include "school/teaching/TrousQCM.h"

namespace tessaron {

namespace melangequestionnaire_detail {

UString TexteEntierMelange(int64_t v) {
  return DepuisUtf8(std::to_string(v));
}

// The source set in the questionnaire's context comes first; the shared default serves only when
// there is none.
IAleatoireQCM& Source(TQuestionnaire& AQuestionnaire) {
  IAleatoireQCM* a = AQuestionnaire.Contexte().Aleatoire;
  return a ? *a : AleatoireQCMParDefaut();
}

bool EstChoix(TypeGenreExerciceDeQuestionnaire AGenre) {
  return AGenre == GEQ_SingleChoice || AGenre == GEQ_MultiChoice;
}

bool EstTrous(TypeGenreExerciceDeQuestionnaire AGenre) {
  return AGenre == GEQ_ClozeField || AGenre == GEQ_ClozeFixed || AGenre == GEQ_ClozeVariable;
}

// The right size, no index out of range and none repeated together prove that each index appears
// once. With n = 3, {0, 2, 2} is refused at the second 2. PreparePermutation relies on this: a
// repeated index would move the same answer twice and leave a null one in the list.
bool EstPermutation(const std::vector<int32_t>& APermutation, size_t n) {
  if (APermutation.size() != n) return false;
  std::vector<bool> LVus(n, false);
  for (int32_t i : APermutation) {
    if (i < 0 || size_t(i) >= n || LVus[size_t(i)]) return false;
    LVus[size_t(i)] = true;
  }
  return true;
}

// Only the first occurrence is replaced, and a text without it stays as it is.
void RemplacerPremier(UString& ATexte, UStringView ACherche, UStringView APar) {
  const size_t p = ATexte.find(ACherche);
  if (p != UString::npos) ATexte.replace(p, ACherche.size(), APar);
}

// Bold and colour R 0 around the choices separated by " | ", each framed by
// AColorier's colour when it gives one.
template <class F>
UString ListeBalisee(const std::vector<UString>& AChoix, F AColorier) {
  // For the choices a and b with a colorier that returns them unchanged, the result is "<B><R=0>
  // a | b  </B></R>".
  UString r = OuvrirBalise(u'B') + OuvrirBalise(u'R', 0) + u"  ";
  for (size_t i = 0; i < AChoix.size(); ++i) {
    if (i > 0) r += u" | ";
    r += AColorier(AChoix[i]);
  }
  return r + u"  " + FermerBalise(u'B') + FermerBalise(u'R');
}

}  // namespace melangequestionnaire_detail

using namespace melangequestionnaire_detail;

uint32_t TAleatoireQCM::Tirer(uint32_t n) {
  // The unsigned product wraps modulo 2^32, which the sequence depends on. The draw then needs 64
  // bits, or its own product would wrap too. From seed 1 the new seed is 134775814, and Tirer(100)
  // gives 13477581400 >> 32 = 3. As the seed stays below 2^32, the result stays below n.
  FGraine = FGraine * 134775813u + 1u;
  return uint32_t((uint64_t(FGraine) * n) >> 32);
}

IAleatoireQCM& AleatoireQCMParDefaut() {
  // Built at the first call and shared by later callers, so each draw made through it moves the
  // sequence on for the others.
  static TAleatoireQCM LSource(
      uint32_t(uint64_t(HorlogeCourante().Maintenant().count()) & 0xFFFFFFFFu));
  return LSource;
}

// Draws a place among the indices left, then removes it, so none comes twice. For n = 3 and draws
// 1, 1, 0, the list {0, 1, 2} gives 1, then 2, then 0. The source is called n times, the last one
// with a single index left, and a given seed's results depend on that count. An n of 0 or less
// gives an empty list.
std::vector<int32_t> PermutationAleatoire(IAleatoireQCM& AAleatoire, int32_t n) {
  std::vector<int32_t> LReste, r;
  for (int32_t i = 0; i < n; ++i) LReste.push_back(i);
  while (!LReste.empty()) {
    const size_t k = AAleatoire.Tirer(uint32_t(LReste.size()));
    r.push_back(LReste[k]);
    LReste.erase(LReste.begin() + std::ptrdiff_t(k));
  }
  return r;
}

// A negative value means none: u'B' alone gives "<B>", while u'R' with 0 gives "<R=0>".
UString OuvrirBalise(char16_t ALettre, int32_t AValeur) {
  UString r = u"<" + UString(1, ALettre);
  if (AValeur >= 0) r += u"=" + TexteEntierMelange(AValeur);
  return r + u">";
}

UString FermerBalise(char16_t ALettre) {
  return u"</" + UString(1, ALettre) + u">";
}

bool PreparePermutation(TQuestion& AQuestion, IAleatoireQCM& AAleatoire,
                        const std::vector<int32_t>& APermutation) {
  auto& LElements = AQuestion.Elements();
  const int32_t n = int32_t(LElements.size());
  if (EstChoix(AQuestion.FType)) {
    const std::vector<int32_t> p =
        APermutation.empty() ? PermutationAleatoire(AAleatoire, n) : APermutation;
    // Must come before the moves below: once they start, the question's answers can no longer be
    // left unchanged on a refusal.
    if (!EstPermutation(p, size_t(n))) return false;
    std::vector<std::unique_ptr<TElementQuestion>> LOrdre;
    // p[i] is the old index of the answer now shown at place i: with p = {2, 0, 1}, the third
    // answer comes first.
    for (int32_t i : p) LOrdre.push_back(std::move(LElements[size_t(i)]));
    LElements = std::move(LOrdre);
  } else if (AQuestion.FType == GEQ_Matching) {
    const std::vector<int32_t> p = PermutationAleatoire(AAleatoire, n);
    // The right-hand items are all copied before any is written back, since writing in place would
    // overwrite some not yet moved. The left-hand sides keep their places: A, B, C with p = {2, 0,
    // 1} become C, A, B.
    std::vector<UString> LDroites;
    for (int32_t i : p) LDroites.push_back(LElements[size_t(i)]->FAssociation);
    for (int32_t i = 0; i < n; ++i) LElements[size_t(i)]->FAssociation = LDroites[size_t(i)];
  } else if (EstTrous(AQuestion.FType)) {
    // The blanks' choices come from the statement and not from the existing elements, so the
    // statement must still hold its original blanks when this runs.
    AQuestion.FreeElements();
    for (const std::vector<UString>& LChoix : ChoixDesTrous(AQuestion.EnonceHTML())) {
      TElementQuestion* e = AQuestion.AjouterTagElement(TElementQuestion());
      for (int32_t i : PermutationAleatoire(AAleatoire, int32_t(LChoix.size())))
        e->FClozeList.push_back(LChoix[size_t(i)]);
    }
  }
  return true;
}

bool MelangerQuestion(TQuestion& AQuestion, IAleatoireQCM& AAleatoire,
                      const std::vector<int32_t>& APermutation) {
  switch (AQuestion.FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
      return PreparePermutation(AQuestion, AAleatoire, APermutation);
    case GEQ_Matching:
      return PreparePermutation(AQuestion, AAleatoire);
    case GEQ_ClozeField:
      // Tested before the statement is rewritten, so a refused question keeps its blanks.
      if (BonnesReponsesDesTrous(AQuestion.EnonceHTML()).empty()) return false;
      AQuestion.SetEnonceHTML(RemplacerTrous(AQuestion.EnonceHTML(), u"{#}"));
      return true;
    case GEQ_ClozeFixed:
    case GEQ_ClozeVariable:
      // The order matters: the choices are read from the blanks that the next line replaces with
      // "{#}". The result can be dropped because the cloze branch does not fail.
      PreparePermutation(AQuestion, AAleatoire);
      AQuestion.SetEnonceHTML(RemplacerTrous(AQuestion.EnonceHTML(), u"{#}"));
      return true;
    default:
      return true;
  }
}

// Unlike MelangerQuestion, this leaves the statement's blanks in place, because GetEnonceImprime
// looks for them afterwards to put the printed form there.
void PrepareImpressionEleve(TQuestion& AQuestion, IAleatoireQCM& AAleatoire,
                            bool AMelangerReponses) {
  if (EstChoix(AQuestion.FType)) {
    if (AMelangerReponses) PreparePermutation(AQuestion, AAleatoire);
  } else if (AQuestion.FType == GEQ_Matching || EstTrous(AQuestion.FType)) {
    PreparePermutation(AQuestion, AAleatoire);
  }
}

UString CalculerEnonceBalise(const TQuestion& AQuestion) {
  const UString& LEnonce = AQuestion.EnonceHTML();
  switch (AQuestion.FType) {
    case GEQ_Inconnu:
      return {};
    case GEQ_ClozeField:
    case GEQ_ClozeFixed:
      return RemplacerTrous(LEnonce, OuvrirBalise(u'B') + OuvrirBalise(u'C', KCouleurBonne) +
                                         OuvrirBalise(u'R', KCouleurBonne) + u"  %s  " +
                                         FermerBalise(u'B') + FermerBalise(u'C') +
                                         FermerBalise(u'R'));
    case GEQ_ClozeVariable: {
      const std::vector<std::vector<UString>> LChoix = ChoixDesTrous(LEnonce);
      const std::vector<UString> LBonnes = BonnesReponsesDesTrous(LEnonce);
      // The lists are matched by index below, LBonnes[i] being the right answer of blank i. When
      // the counts differ, the statement is returned unmarked rather than read past the end.
      if (LChoix.size() != LBonnes.size()) return LEnonce;
      // Works in two passes: each blank first becomes a numbered marker, then marker i + 1 gives
      // way to the coloured list of choice set i.
      UString r = RemplacerTrous(LEnonce, u" ¤%d¤ ");
      for (size_t i = 0; i < LChoix.size(); ++i)
        RemplacerPremier(
            r, MarqueurTrou(int(i + 1)), ListeBalisee(LChoix[i], [&](const UString& c) {
              // A choice is right when its text equals the right answer's, so two choices with
              // that same text would both take the right colour.
              return OuvrirBalise(u'C', c == LBonnes[i] ? KCouleurBonne : KCouleurFausse) + c +
                     FermerBalise(u'C');
            }));
      return r;
    }
    default:
      return LEnonce;
  }
}

const UString& TQuestion::EnonceBalise() {
  // Computed at the first call, then kept. An empty result is not told apart from one not yet
  // computed, so an empty statement is worked out again at each call.
  if (FEnonceBalise.empty() && FType != GEQ_Inconnu) FEnonceBalise = CalculerEnonceBalise(*this);
  return FEnonceBalise;
}

// Cloze questions must have been prepared first: the choices and their widths come from the
// elements that PreparePermutation builds, in their shuffled order, and not from the statement.
UString GetEnonceImprime(const TQuestion& AQuestion, IMesureTexte& AMesure) {
  if (!EstTrous(AQuestion.FType)) return CalculerEnonceBalise(AQuestion);
  if (AQuestion.FType == GEQ_ClozeVariable) {
    UString r = RemplacerTrous(AQuestion.EnonceHTML(), u" ¤%d¤ ");
    int LNumero = 0;
    for (const auto& e : AQuestion.Elements()) {
      // Counted before the empty test, so that an element without choices still uses up its number
      // and the later lists go to their own markers.
      ++LNumero;
      if (e->FClozeList.empty()) continue;
      RemplacerPremier(r, MarqueurTrou(LNumero),
                       ListeBalisee(e->FClozeList, [](const UString& c) { return c; }));
    }
    return r;
  }
  double LPlusLarge = 0;
  for (const auto& e : AQuestion.Elements())
    for (const UString& c : e->FClozeList) LPlusLarge = std::max(LPlusLarge, AMesure.Largeur(c));
  const double LSouligne = AMesure.Largeur(u"_");
  // The blank is sized from the widest choice of the whole question, so its length does not hint
  // at one answer. With a widest choice of 42 and an underscore of 10, 1.5 × 42 / 10 = 6.3 rounds
  // to 6, giving 12 spaces. An underscore of zero width would divide by zero, hence the test.
  const long LEspaces = LSouligne > 0 ? 2 * std::lround(1.5 * LPlusLarge / LSouligne) : 0;
  const UString LBlanc =
      OuvrirBalise(u'R', 0) + UString(size_t(std::max(0L, LEspaces)), u' ') + FermerBalise(u'R');
  return RemplacerTrous(AQuestion.EnonceHTML(), LBlanc);
}

void GenererBrassage(TQuestionnaire& AQuestionnaire, int32_t ATotal, int32_t ASoumises,
                     bool AMelangerReponses, bool AMelangerQuestions, TArrayQuestions& APresentees,
                     TArrayQuestions& AOriginales) {
  APresentees.clear();
  AOriginales.clear();
  // No submitted count (0) means the whole questionnaire. Asking for more questions than there are
  // gives two empty sets, not a shorter draw.
  if (ATotal <= 0 || ATotal < ASoumises) return;
  IAleatoireQCM& LAleatoire = Source(AQuestionnaire);
  std::vector<int32_t> LOrdre;
  if (AMelangerQuestions || ASoumises > 0) {
    LOrdre = PermutationAleatoire(LAleatoire, ATotal);
    // Cutting a full permutation gives a random subset without repeats: for 4 out of 10, all ten
    // indices are drawn and the first four kept. A positive count therefore draws the order even
    // when AMelangerQuestions is false.
    if (ASoumises > 0) LOrdre.resize(size_t(ASoumises));
  } else {
    for (int32_t i = 0; i < ATotal; ++i) LOrdre.push_back(i);
  }
  for (int32_t i : LOrdre) {
    auto LLue = std::make_unique<TQuestion>();
    // An index that does not read is skipped in both lists, so they stay aligned but may hold
    // fewer questions than asked.
    if (!AQuestionnaire.GetObjetQuestionParIndice(i, *LLue)) continue;
    auto LCopie = std::make_unique<TQuestion>();
    LCopie->Assign(*LLue);
    // Matching and cloze questions are prepared even when answers are not to be shuffled. For them
    // the order drawn here goes unused, as PreparePermutation draws its own, but it still advances
    // the source: removing it would change the sets a given seed produces.
    if (LCopie->FType == GEQ_Matching || EstTrous(LCopie->FType) || AMelangerReponses)
      MelangerQuestion(*LCopie, LAleatoire,
                       PermutationAleatoire(LAleatoire, int32_t(LCopie->NombreElements())));
    APresentees.push_back(std::move(LCopie));
    AOriginales.push_back(std::move(LLue));
  }
}

TArrayQuestions GenererUnBrassageDuQCM(TQuestionnaire& AQuestionnaire, uint32_t ANumeroQCM,
                                       TArrayQuestions& AOriginales) {
  TArrayQuestions r;
  AOriginales.clear();
  // 0 keeps the quiz already assigned to the questionnaire.
  if (ANumeroQCM != 0) AQuestionnaire.AssignerQCM(ANumeroQCM);
  const TypeQCM* q = AQuestionnaire.Contexte().QCMs->TrouverArticle(AQuestionnaire.NumeroQCM());
  if (!q) return r;
  GenererBrassage(AQuestionnaire, q->NombreQuestionsTotal, q->NombreQuestionsSoumises,
                  q->MelangerLesReponses, q->MelangerLesQuestions, r, AOriginales);
  return r;
}

TArrayQuestions GenererUnBrassageDeLExecutionQCM(TQuestionnaire& AQuestionnaire,
                                                 uint32_t ANumeroExeQCM,
                                                 TArrayQuestions& AOriginales) {
  TArrayQuestions r;
  AOriginales.clear();
  if (ANumeroExeQCM != 0) AQuestionnaire.AssignerInstanciationQCM(ANumeroExeQCM);
  const TContexteQuestionnaire& c = AQuestionnaire.Contexte();
  const TypeExecutionQCM* e =
      c.Executions ? c.Executions->TrouverArticle(AQuestionnaire.NumeroExecutionQCM()) : nullptr;
  if (!e) return r;
  // The question total comes from the quiz, while the submitted count and both shuffle settings
  // come from the execution, whose values may differ from the quiz's own.
  GenererBrassage(AQuestionnaire, c.QCMs->NombreQuestions(e->NumeroQCM), e->NombreQuestionsSoumises,
                  e->MelangerLesReponses, e->MelangerLesQuestions, r, AOriginales);
  return r;
}

bool GetQuestionRepondantParIndice(TQuestionnaire& AQuestionnaire,
                                   uint32_t ANumeroRelationRepondant, int32_t AIndiceQuestion,
                                   TQuestion& AQuestion, TQuestion& AOriginale) {
  TRequetesExecutionQCM* LRequetes = AQuestionnaire.Contexte().RequetesExecution;
  if (!LRequetes) return false;
  std::vector<int32_t> LPositions;
  int32_t LIndexFichier = -1;
  if (!LRequetes->QuestionPresentee(ANumeroRelationRepondant, AIndiceQuestion, LPositions,
                                    LIndexFichier))
    return false;
  if (!AQuestionnaire.GetObjetQuestionParIndice(LIndexFichier, AQuestion)) return false;
  AOriginale.Assign(AQuestion);
  // Checked here because the result of MelangerQuestion is not looked at below. On this refusal
  // both output questions have already been filled. An empty recorded order is let through, and a
  // choice question then gets a fresh draw.
  if (EstChoix(AQuestion.FType) && !LPositions.empty() &&
      !EstPermutation(LPositions, AQuestion.NombreElements()))
    return false;
  MelangerQuestion(AQuestion, Source(AQuestionnaire), LPositions);
  return true;
}

std::vector<UString> GenererUneReponsePossible(TQuestionnaire& AQuestionnaire,
                                               int32_t AIndiceQuestion) {
  TQuestion q;
  if (!AQuestionnaire.GetObjetQuestionParIndice(AIndiceQuestion, q) || q.NombreElements() == 0)
    return {};
  IAleatoireQCM& LAleatoire = Source(AQuestionnaire);
  const uint32_t n = uint32_t(q.NombreElements());
  std::vector<UString> r;
  switch (q.FType) {
    case GEQ_SingleChoice:
      // Answers are numbered from 1 in the order of the question as read, not as shuffled for a
      // respondent.
      r.push_back(TexteEntierMelange(LAleatoire.Tirer(n) + 1));
      break;
    case GEQ_MultiChoice: {
      // One time in n the answer is left empty, as if nothing had been ticked. Otherwise as many
      // places are ticked as there are right answers: with 4 answers, 2 of them right, and p = {2,
      // 0, 3, 1}, the result is "3" and "1", in drawn order.
      if (LAleatoire.Tirer(n) == 0) break;
      size_t LBonnes = 0;
      for (const auto& e : q.Elements()) LBonnes += e->FBonneReponse ? 1 : 0;
      const std::vector<int32_t> p = PermutationAleatoire(LAleatoire, int32_t(n));
      for (size_t i = 0; i < LBonnes && i < p.size(); ++i)
        r.push_back(TexteEntierMelange(p[i] + 1));
      break;
    }
    case GEQ_ShortAnswer:
      r.push_back(q.Element(LAleatoire.Tirer(n)).FAnswer);
      break;
    case GEQ_Matching:
      // Every right-hand item is given once, in random order, so the answer is complete but right
      // only by chance.
      for (int32_t i : PermutationAleatoire(LAleatoire, int32_t(n)))
        r.push_back(q.Element(size_t(i)).FAssociation);
      break;
    default:
      break;
  }
  return r;
}

}  // namespace tessaron
