// The import of quiz files from outside: a publisher's exercise base of 150
// exercises (the four kinds in turn) and a Moodle quiz of 100 questions,
// each loaded under the import's checks and read into questions, beside a
// plain pugixml parse of the same bytes: the import's own cost is the ratio
// of the two in one run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "school/teaching/DocumentQCM.h"
#include "school/teaching/ImportQCM.h"
#include "school/teaching/UtilitaireImportNathan.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_import_qcm {
namespace {

std::string Exercices() {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<bdExoInteract "
      "xmlns:exo=\"http://editions-exemple.test/dtd/exo\" "
      "xmlns:voc=\"http://editions-exemple.test/dtd/voc\">"
      "<voc:matieres><voc:matiere id=\"M1\">Mathématiques</voc:matiere></voc:matieres>"
      "<voc:domaines><voc:domaine matieres=\"M1\" id=\"D1\">Fractions</voc:domaine>"
      "</voc:domaines><voc:notions>";
  for (int n = 0; n < 10; ++n)
    s += "<voc:notion domaines=\"D1\" id=\"N" + std::to_string(n) + "\"><voc:notionTitre>Notion " +
         std::to_string(n) + "</voc:notionTitre></voc:notion>";
  s += "</voc:notions><voc:niveauxScol><voc:niveauScol2>Cinquième</voc:niveauScol2>"
       "</voc:niveauxScol>";
  const std::string LConsigne =
      "<exo:consigne><p>Lis bien <span b=\"1\" colorRGB=\"FF0000\">l'énoncé</span></p><br/>"
      "<p>puis réponds.</p></exo:consigne><exo:evaluation nbEssaisMax=\"2\"/>"
      "<exo:msgParcours type=\"succes\">Bravo</exo:msgParcours>"
      "<exo:msgParcours type=\"erreur\">Non</exo:msgParcours>";
  for (int i = 0; i < 150; ++i) {
    const std::string n = "notions=\"N" + std::to_string(i % 10) + "\"";
    switch (i % 4) {
      case 0:
        s += "<exo:QCMU " + n + " type=\"qcu\">" + LConsigne + "<exo:listItemQCMU>";
        for (int k = 0; k < 4; ++k)
          s += "<exo:itemQCMU valCorrige=\"" + std::string(k == 0 ? "1" : "0") + "\">Réponse " +
               std::to_string(k) + "</exo:itemQCMU>";
        s += "</exo:listItemQCMU></exo:QCMU>";
        break;
      case 1:
        s += "<exo:TTRS " + n + ">" + LConsigne +
             "<exo:listItemTTRS><exo:itemTTRS>Un<exo:trouSaisie><exo:rep>demi</exo:rep>"
             "<exo:rep>1/2</exo:rep></exo:trouSaisie>vaut deux quarts.</exo:itemTTRS>"
             "</exo:listItemTTRS></exo:TTRS>";
        break;
      case 2:
        s += "<exo:REL " + n + ">" + LConsigne + "<exo:listItemREL>";
        for (int k = 0; k < 4; ++k)
          s += "<exo:itemREL id=\"g" + std::to_string(k) + "\" valsCorrige=\"d" +
               std::to_string(k) + "\">" + std::to_string(k) + "/2</exo:itemREL>";
        s += "</exo:listItemREL><exo:listItemREL>";
        for (int k = 0; k < 4; ++k)
          s += "<exo:itemREL id=\"d" + std::to_string(k) + "\">" + std::to_string(2 * k) +
               "/4</exo:itemREL>";
        s += "</exo:listItemREL></exo:REL>";
        break;
      default:
        s += "<exo:TTRLGD " + n + ">" + LConsigne +
             "<exo:listValPredef id=\"L\"><exo:valPredef id=\"a\">plus grand</exo:valPredef>"
             "<exo:valPredef id=\"b\">plus petit</exo:valPredef><exo:valPredef id=\"c\">égal"
             "</exo:valPredef></exo:listValPredef><exo:listItemTTRLGD><exo:itemTTRLGD>1/2 est"
             "<exo:trouValPredef listValPredef=\"L\" valsCorrige=\"a\"/>que 1/3</exo:itemTTRLGD>"
             "<exo:itemTTRLGD>1/4 est<exo:trouValPredef listValPredef=\"L\" valsCorrige=\"b\"/>"
             "que 1/3</exo:itemTTRLGD></exo:listItemTTRLGD></exo:TTRLGD>";
    }
  }
  return s + "</bdExoInteract>\n";
}

std::string Moodle() {
  TDocumentXML d;
  NouveauDocumentQCM(d, u"Banc", u"", u"");
  for (int i = 0; i < 100; ++i) {
    TQuestion q;
    q.FType = i % 3 == 0 ? GEQ_ClozeFixed : GEQ_MultiChoice;
    q.FNameID = u"Question " + DepuisUtf8(std::to_string(i));
    q.SetEnonceHTML(q.FType == GEQ_ClozeFixed
                        ? u"Le {1:MULTICHOICE:=chat~chien} et {1:MULTICHOICE:a~=b}"
                        : u"<p>Énoncé de la <b>question</b> " + DepuisUtf8(std::to_string(i)) +
                              u"</p>");
    for (int k = 0; q.FType == GEQ_MultiChoice && k < 5; ++k) {
      TElementQuestion e;
      e.FAnswer = u"Réponse " + DepuisUtf8(std::to_string(k));
      e.FBonneReponse = k < 2;
      e.FFeedback = u"<i>Retour</i> &amp; suite";
      q.AjouterTagElement(e);
    }
    EcrireQuestionQCM(d.DocumentElement(), {}, q);
  }
  return VersUtf8(d.Xml());
}

// 0: the exercise base, 1: the Moodle quiz.
const std::vector<uint8_t>& Fichier(int64_t AQuel) {
  static const std::string e = Exercices(), m = Moodle();
  static const std::vector<uint8_t> f[] = {{e.begin(), e.end()}, {m.begin(), m.end()}};
  return f[AQuel];
}

void BM_ImportQCM_Lecture(benchmark::State& AEtat) {
  const std::vector<uint8_t>& f = Fichier(AEtat.range(0));
  for (auto _ : AEtat) {
    TDocumentXML d;
    if (!ChargerDocumentImportQCM(f, CCleChiffrementQCMParDefaut, d)) AEtat.SkipWithError("load");
    UString t, n, m;
    TComptesImportQCM c;
    if (AEtat.range(0) == 0) {
      const auto a = TUtilitaireImportNathan::ImportNathanTree(&d, {}, n, c);
      benchmark::DoNotOptimize(a->Count());
    } else {
      benchmark::DoNotOptimize(LireQuestionsMoodle(d, u"banc.xml", t, n, m, c).size());
    }
    if (c.Trouvees - c.Ignorees != (AEtat.range(0) == 0 ? 150 : 100))
      AEtat.SkipWithError("questions");
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(f.size()));
}
BENCHMARK(BM_ImportQCM_Lecture)->ArgName("moodle")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline: pugixml alone over the same bytes.
void BM_ImportQCM_AnalysePugixml(benchmark::State& AEtat) {
  const std::vector<uint8_t>& f = Fichier(AEtat.range(0));
  for (auto _ : AEtat) {
    pugi::xml_document d;
    benchmark::DoNotOptimize(d.load_buffer(f.data(), f.size()).status);
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(f.size()));
}
BENCHMARK(BM_ImportQCM_AnalysePugixml)
    ->ArgName("moodle")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_import_qcm
}  // namespace tessaron
