// The questionnaire document: reading and writing a stored questionnaire of
// 100 questions with 5 pictures (enciphered, as stored) beside a plain parse
// of the same bytes by the XML layer, the cost of the document alone; and
// the scoring of 35 respondents of a 40-question run from their compressed
// answers documents.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/noyau/Base64.h"
#include "foundation/systeme/ConversionImage.h"
#include "foundation/systeme/TypeXMLCompresse.h"
#include "school/queries/grading/RequetesExecutionQCM.h"
#include "school/teaching/DocumentQCM.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_questionnaire {
namespace {

UString Nombre(int64_t v) {
  return DepuisUtf8(std::to_string(v));
}

// Builds the document in memory, with no input file. The kind follows i % 3: 34 cloze questions
// (0, 3, ... 99) and 66 multiple-choice ones. The content depends on nothing but the loop indices,
// so each run measures the same document.
TDocumentXML Questionnaire() {
  TDocumentXML d;
  NouveauDocumentQCM(d, u"Banc", u"", u"");
  TImageRVB LImage{320, 240, std::vector<uint8_t>(320 * 240 * 3)};
  // The remainder stays within 0 to 250, so the cast to a byte loses nothing: i = 36 gives 252 %
  // 251 = 1.
  for (size_t i = 0; i < LImage.Pixels.size(); ++i) LImage.Pixels[i] = uint8_t(i * 7 % 251);
  const std::vector<uint8_t> LPng = EncoderPNG(LImage, 9);
  for (int i = 0; i < 100; ++i) {
    TQuestion q;
    q.FType = i % 3 == 0 ? GEQ_ClozeFixed : GEQ_MultiChoice;
    q.FNameID = u"Question " + Nombre(i);
    q.SetEnonceHTML(q.FType == GEQ_ClozeFixed
                        ? u"Le {1:MULTICHOICE:=chat~chien} et {1:MULTICHOICE:a~=b}"
                        : u"<p>Énoncé de la question " + Nombre(i) + u"</p>");
    // The kind is tested in the loop condition, so a cloze question gets no element: its answers
    // are inside its text. A multiple-choice one gets five, the first two of them right.
    for (int k = 0; q.FType == GEQ_MultiChoice && k < 5; ++k) {
      TElementQuestion e;
      e.FAnswer = u"Réponse " + Nombre(k);
      e.FBonneReponse = k < 2;
      q.AjouterTagElement(e);
    }
    // Questions 0, 20, 40, 60 and 80 carry the picture, encoded to PNG once above and turned into
    // Base64 text for each of them.
    if (i % 20 == 0) q.SetImageBase64(DepuisUtf8(EncoderBase64Lignes(LPng)));
    // Comes last, once the text, answers and picture are set on q.
    EcrireQuestionQCM(d.DocumentElement(), {}, q);
  }
  return d;
}

struct TDonnees {
  TDonnees() {
    const TDocumentXML d = Questionnaire();
    // Both forms come from one document, so the plain parse and the full reading work on the same
    // questions.
    Clair = SerialiserDocumentQCM(d, true, CCleChiffrementQCMParDefaut);
    Chiffre = SerialiserDocumentQCM(d, false, CCleChiffrementQCMParDefaut);
    std::u16string s = u"<solutions>";
    for (int i = 0; i < 40; ++i)
      s += u"<question id='" + Nombre(i) +
           u"' grade='2' format='multichoice'><reponse value='50'/>"
           u"<reponse value='50'/><reponse value='0'/><reponse value='0'/></question>";
    Solutions.ChargerTexte(s + u"</solutions>");
    for (int r = 0; r < 35; ++r) {
      std::u16string a = u"<reponses>";
      // Each respondent gets the 40 questions rotated by his rank: for r = 3, position 38 shows
      // question (38 + 3) % 40 = 1. The first answer also varies, from 1 to 4, while the item
      // order stays the same.
      for (int i = 0; i < 40; ++i)
        a += u"<question idpresente='" + Nombre(i) + u"' idfichier='" + Nombre((i + r) % 40) +
             u"' etat='1'><item>2</item><item>1</item><item>4</item><item>3</item><reponse>" +
             Nombre(1 + (i + r) % 4) + u"</reponse><reponse>2</reponse></question>";
      TDocumentXML LReponses;
      LReponses.ChargerTexte(a + u"</reponses>");
      TypeXMLCompresse x;
      x.DepuisDocument(LReponses);
      Reponses.push_back(std::move(x));
    }
  }
  std::vector<uint8_t> Clair, Chiffre;
  TDocumentXML Solutions;
  std::vector<TypeXMLCompresse> Reponses;
};

// Built at the first call and shared by the benchmarks, which call it before their timed loop so
// that the construction is not measured.
TDonnees& Donnees() {
  static TDonnees d;
  return d;
}

void BM_Questionnaire_Lecture(benchmark::State& AEtat) {
  const TDonnees& d = Donnees();
  for (auto _ : AEtat) {
    const TDocumentXML LDocument = LireDocumentQCM(d.Chiffre, CCleChiffrementQCMParDefaut);
    int32_t n = 0;
    for (const TNoeudXML& e : QuestionsDocumentQCM(LDocument)) {
      TQuestion q;
      LireQuestionQCM(e, n++, q);
      benchmark::DoNotOptimize(q.NombreElements());
    }
  }
  // Counts enciphered bytes, whereas the parse alone counts plain ones: compare the times per pass
  // rather than the byte rates.
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(d.Chiffre.size()));
}
BENCHMARK(BM_Questionnaire_Lecture)->Unit(benchmark::kMillisecond);

void BM_Questionnaire_Ecriture(benchmark::State& AEtat) {
  // Read once outside the loop: only the serialising and enciphering are timed.
  const TDocumentXML LDocument = LireDocumentQCM(Donnees().Chiffre, CCleChiffrementQCMParDefaut);
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(SerialiserDocumentQCM(LDocument, false, CCleChiffrementQCMParDefaut));
}
BENCHMARK(BM_Questionnaire_Ecriture)->Unit(benchmark::kMillisecond);

// The XML layer alone over the same plain bytes.
void BM_Questionnaire_AnalyseSeule(benchmark::State& AEtat) {
  const std::vector<uint8_t>& c = Donnees().Clair;
  for (auto _ : AEtat) {
    TDocumentXML d;
    d.ChargerOctets(std::string_view(reinterpret_cast<const char*>(c.data()), c.size()));
    benchmark::DoNotOptimize(d.DocumentElement().NombreFils());
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(c.size()));
}
BENCHMARK(BM_Questionnaire_AnalyseSeule)->Unit(benchmark::kMillisecond);

void BM_Questionnaire_NoterRepondants(benchmark::State& AEtat) {
  TDonnees& d = Donnees();
  // The solutions are gathered once, as they are common to all respondents; the document they come
  // from lives in the shared data.
  std::vector<TNoeudXML> LSolutions;
  for (TNoeudXML n = d.Solutions.DocumentElement().PremierFils(); n; n = n.FrereSuivant())
    LSolutions.push_back(n);
  for (auto _ : AEtat) {
    for (const TypeXMLCompresse& x : d.Reponses) {
      // Decompression and parsing are part of the time measured for each respondent.
      const TDocumentXML r = x.VersDocument();
      std::vector<TNoeudXML> LQuestions;
      for (TNoeudXML n = r.DocumentElement().PremierFils(); n; n = n.FrereSuivant())
        LQuestions.push_back(n);
      benchmark::DoNotOptimize(TRequetesExecutionQCM::NoterDocuments(LQuestions, LSolutions, 0));
    }
  }
  // The 35 must match the number of answers documents built in TDonnees, or the rate per
  // respondent is wrong.
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * 35);
}
BENCHMARK(BM_Questionnaire_NoterRepondants)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_questionnaire
}  // namespace tessaron
