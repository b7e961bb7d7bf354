// The shuffled sets of questions shown to a respondent: the random source
// (the platform's linear congruential sequence, one per base and injected so
// that tests seed it; it protects nothing), permutations, the preparation of
// a question for display, the draw of a set, the re-creation of a question as
// it was presented, a random plausible answer, and the two display forms of a
// statement (tagged with the right answers marked, and printed with empty
// blanks). The tagged form's markers are Ouvrir/Fermer below; the statement's
// HTML is kept as it is. Main thread, like the model.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/teaching/Questionnaire.h"

namespace tessaron {

class IAleatoireQCM {
 public:
  virtual ~IAleatoireQCM() = default;
  // A value in [0, n); 0 for n 0.
  virtual uint32_t Tirer(uint32_t n) = 0;
};

// seed := seed × 134775813 + 1 (mod 2^32); a draw is (seed × n) >> 32.
class TAleatoireQCM : public IAleatoireQCM {
 public:
  explicit TAleatoireQCM(uint32_t AGraine) : FGraine(AGraine) {}
  uint32_t Tirer(uint32_t n) override;
  uint32_t Graine() const { return FGraine; }

 private:
  uint32_t FGraine;
};

// The source of a model given none: seeded once from the steady clock.
IAleatoireQCM& AleatoireQCMParDefaut();

// Every index of 0..n-1 once, in drawn order.
std::vector<int32_t> PermutationAleatoire(IAleatoireQCM& AAleatoire, int32_t n);

// The width of a text on the printing surface.
class IMesureTexte {
 public:
  virtual ~IMesureTexte() = default;
  virtual double Largeur(UStringView ATexte) = 0;
};

// Tagged-text markers: bold (B) and the colours C and R with their value.
UString OuvrirBalise(char16_t ALettre, int32_t AValeur = -1);
UString FermerBalise(char16_t ALettre);
inline constexpr int32_t KCouleurBonne = 32768;
inline constexpr int32_t KCouleurFausse = 255;

// Reorders the answers for display. A choice question takes APermutation
// (empty: a fresh draw), which must hold every answer index once (else
// false, unchanged); a matching question redistributes its right-hand items
// by a fresh draw; a cloze question is rebuilt with one answer per blank,
// its choices shuffled.
bool PreparePermutation(TQuestion& AQuestion, IAleatoireQCM& AAleatoire,
                        const std::vector<int32_t>& APermutation = {});
// The question prepared for one respondent: answers ordered, blanks turned
// into "{#}". False for a free-answer cloze without any right answer, or an
// order that is no permutation of its answers.
bool MelangerQuestion(TQuestion& AQuestion, IAleatoireQCM& AAleatoire,
                      const std::vector<int32_t>& APermutation);
// For a pupil's printed copy: choices shuffled only when asked; matching and
// cloze always.
void PrepareImpressionEleve(TQuestion& AQuestion, IAleatoireQCM& AAleatoire,
                            bool AMelangerReponses);

// The tagged statement with the right answers marked; empty for an unknown
// kind.
UString CalculerEnonceBalise(const TQuestion& AQuestion);
// The statement for printing, blanks left empty (the question prepared by
// PrepareImpressionEleve).
UString GetEnonceImprime(const TQuestion& AQuestion, IMesureTexte& AMesure);

// A drawn set: the presented questions and, in the same order, the
// questions as read. Empty when the questionnaire has no question or fewer
// than ASoumises.
void GenererBrassage(TQuestionnaire& AQuestionnaire, int32_t ATotal, int32_t ASoumises,
                     bool AMelangerReponses, bool AMelangerQuestions, TArrayQuestions& APresentees,
                     TArrayQuestions& AOriginales);
TArrayQuestions GenererUnBrassageDuQCM(TQuestionnaire& AQuestionnaire, uint32_t ANumeroQCM,
                                       TArrayQuestions& AOriginales);
TArrayQuestions GenererUnBrassageDeLExecutionQCM(TQuestionnaire& AQuestionnaire,
                                                 uint32_t ANumeroExeQCM,
                                                 TArrayQuestions& AOriginales);
// Question AIndiceQuestion as presented to the respondent: its recorded
// order for a choice question, a new draw for matching and cloze. False
// when the respondent has no such entry, its file index is not a question of
// the questionnaire, or its order does not fit the question.
bool GetQuestionRepondantParIndice(TQuestionnaire& AQuestionnaire,
                                   uint32_t ANumeroRelationRepondant, int32_t AIndiceQuestion,
                                   TQuestion& AQuestion, TQuestion& AOriginale);
// A random plausible answer to question AIndiceQuestion, as the answers
// document holds it; empty for a question without answers of its own.
std::vector<UString> GenererUneReponsePossible(TQuestionnaire& AQuestionnaire,
                                               int32_t AIndiceQuestion);

}  // namespace tessaron
