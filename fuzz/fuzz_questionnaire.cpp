// Fuzz target: a questionnaire's stored content of outside, plain or
// enciphered with the stored contents' key, read as the model reads it:
// every question read, written back into a new document, the solutions
// built, the shuffled forms and the cloze readings of each statement; and
// the same bytes loaded as a question's picture. A content may be refused
// with the system's exceptions; nothing may crash, leak or overrun.
#include <cstdint>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/MelangeQuestionnaire.h"
#include "school/teaching/TrousQCM.h"

using namespace tessaron;

namespace {

void LireQuestionsFuzzQCM(const TDocumentXML& ADocument) {
  TDocumentXML LCopie;
  NouveauDocumentQCM(LCopie, LireEntete(ADocument), u"", u"");
  TAleatoireQCM LAleatoire(1);
  int32_t LRang = 0;
  for (const TNoeudXML& n : QuestionsDocumentQCM(ADocument)) {
    if (LRang >= 200) break;
    TQuestion q;
    LireQuestionQCM(n, LRang++, q);
    UString LMessage;
    q.ValidationQuestion(LMessage);
    q.EnonceBalise();
    BonnesReponsesDesTrous(q.EnonceHTML());
    EcrireQuestionQCM(LCopie.DocumentElement(), {}, q);
    TQuestion LPresentee;
    LPresentee.Assign(q);
    MelangerQuestion(LPresentee, LAleatoire, {});
  }
  SolutionsQCM(ADocument, LRang + 1);
  SerialiserDocumentQCM(LCopie, false, CCleChiffrementQCMParDefaut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> LOctets(AOctets, AOctets + ATaille);
  try {
    LireQuestionsFuzzQCM(LireDocumentQCM(LOctets, CCleChiffrementQCMParDefaut));
  } catch (const Exception&) {
  }
  TQuestion LImage;
  UString LMessage;
  LImage.ChargerImageOctets(LOctets, u".png", LMessage);
  LImage.ChargerImageOctets(LOctets, u".jpg", LMessage);
  LImage.ChargerImageOctets(LOctets, u".gif", LMessage);
  LImage.ChargerImageOctets(LOctets, u".bmp", LMessage);
  return 0;
}
