// The questionnaire-run queries: the presented form of a question, the
// scoring of a respondent's answers document against the questionnaire's
// solutions document, and whether a respondent ran past the run's maximum
// duration. Answers documents come from clients: every count and position
// read from one is checked against the solutions before it is used, and a
// document that does not read scores nothing. Read only; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/queries/grading/SommeFractions.h"

namespace tessaron {

class TRequetesCahierDeTexte;
class TRequetesDevoir;
class TRequetesServiceNotation;
class TXiCahierDeTexte;
class TXiDevoir;
class TXiExecutionQCM;
class TXiQCM;
class TXiRelationCahierDeTexteElement;
class TXiRelationExecutionQCMRepondant;
class TXiTravailAFaire;

// The grade of no grade.
inline constexpr uint16_t KNoteQCMAbsente = 0xFFFF;

// The scoring modes: all or nothing, a penalty of one per wrong choice;
// any other value gives partial credit, a wrong choice cancelling the
// question.
inline constexpr uint8_t KNotationToutOuRien = 0;
inline constexpr uint8_t KNotationPenalite = 1;

// One question's score: points over a denominator.
struct TypeScoreQuestionQCM {
  int64_t Numerateur = 0;
  uint64_t Denominateur = 1;
};

class TRequetesExecutionQCM : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesExecutionQCM, TRequetesXi)
  // The workbook and assessment objects are kept, not read.
  TRequetesExecutionQCM(TXiCahierDeTexte* ACahiers, TXiDevoir* ADevoirs, TXiTravailAFaire* ATravaux,
                        TXiRelationCahierDeTexteElement* ARelationsCDT,
                        TXiExecutionQCM* AExecutions, TXiQCM* AQCMs,
                        TXiRelationExecutionQCMRepondant* ARepondants,
                        TRequetesServiceNotation* AServices, TRequetesCahierDeTexte* ARequetesCDT,
                        TRequetesDevoir* ARequetesDevoir);

  // The presented question APresente of the respondent's record: its index
  // in the questionnaire document (-1 when unknown) and its answers' file
  // positions in presented order. False when the record, the question or
  // one of its items is missing or not an integer.
  bool QuestionPresentee(uint32_t ARepondant, int32_t APresente, std::vector<int32_t>& APositions,
                         int32_t& AIndexFichier);
  // The respondent's grade (integer part × 256 + hundredths, both truncated
  // from the exact sum); KNoteQCMAbsente when the record or its run is
  // missing, 0 when nothing scored.
  uint16_t NoterRepondant(uint32_t ARepondant, uint8_t AMode);
  // Whether the time since the respondent started exceeds the run's maximum
  // duration (in whole minutes); false without a limit or a record.
  bool DureeMaxDepassee(uint32_t ARepondant);
  // The run is no exercise of lesson content and has a respondent.
  bool ARepondants(uint32_t AExecution);

  // One answered question against the solutions' questions: whether it was
  // scored, its score and its grade.
  static bool NoterQuestion(const TNoeudXML& AReponse, const std::vector<TNoeudXML>& ASolutions,
                            uint8_t AMode, TypeScoreQuestionQCM& AScore, int32_t& ANote);
  // The grade of answers against solutions, as NoterRepondant gives it.
  static uint16_t NoterDocuments(const std::vector<TNoeudXML>& AReponses,
                                 const std::vector<TNoeudXML>& ASolutions, uint8_t AMode);
  // The item texts of an answered question, each minus 1; false when one is
  // not an integer.
  static bool LireItems(const TNoeudXML& AQuestion, std::vector<int32_t>& AItems);

 protected:
  ~TRequetesExecutionQCM() override = default;

 private:
  TXiExecutionQCM* FExecutions;
  TXiQCM* FQCMs;
  TXiRelationExecutionQCMRepondant* FRepondants;
};

}  // namespace tessaron
