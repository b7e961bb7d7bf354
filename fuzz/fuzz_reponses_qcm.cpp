// Fuzz target: a respondent's answers document of outside scored against a
// questionnaire's solutions document, both from the input (split at its
// first zero byte), in the three scoring modes, with the presented
// questions' items read. A document may be refused with the system's
// exceptions; nothing may crash, leak or overrun.
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/queries/grading/RequetesExecutionQCM.h"

using namespace tessaron;

namespace {

std::vector<TNoeudXML> QuestionsFuzzReponses(TDocumentXML& ADocument, std::string_view AOctets) {
  std::vector<TNoeudXML> r;
  try {
    ADocument.ChargerOctets(AOctets);
  } catch (const Exception&) {
    return r;
  }
  const TNoeudXML LRacine = ADocument.DocumentElement();
  for (TNoeudXML n = LRacine ? LRacine.PremierFils() : TNoeudXML(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == ELEMENT_NODE) r.push_back(n);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LOctets(reinterpret_cast<const char*>(AOctets), ATaille);
  const size_t LZero = LOctets.find('\0');
  const std::string_view LSolutions = LOctets.substr(0, LZero);
  const std::string_view LReponses =
      LZero == std::string_view::npos ? std::string_view() : LOctets.substr(LZero + 1);
  TDocumentXML s, r;
  const std::vector<TNoeudXML> LQuestionsSolutions = QuestionsFuzzReponses(s, LSolutions);
  const std::vector<TNoeudXML> LQuestionsReponses = QuestionsFuzzReponses(r, LReponses);
  for (uint8_t LMode : {0, 1, 2})
    TRequetesExecutionQCM::NoterDocuments(LQuestionsReponses, LQuestionsSolutions, LMode);
  std::vector<int32_t> LItems;
  for (const TNoeudXML& q : LQuestionsReponses) TRequetesExecutionQCM::LireItems(q, LItems);
  return 0;
}
