/*
 * Drops from a quiz the questions that carry a publisher identifier and writes the rest as plain
 * Moodle XML. ExporterQCM loads the quiz through the model's selection, edits a reparsed copy of
 * its document and serialises that copy. ExporterQCMDansDossier settles title, folder and path
 * first, then calls it and hands the bytes to RemplacerFichier.
 */
#include "school/teaching/ExportQCM.h"

#include <string>
#include <string_view>

#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/structure/DestinationsExport.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/Questionnaire.h"

namespace tessaron {

UString NomFichierExportQCM(UStringView ATitre) {
  UString r(ATitre);
  for (char16_t& c : r)
    if (UStringView(u"\"*/:<>?\\|").find(c) != UStringView::npos) c = u' ';
  return r + u".xml";
}

bool ExporterQCM(TQuestionnaire& AModele, uint32_t ANumeroQCM, std::vector<uint8_t>& AFlux,
                 int32_t& AFiltered) {
  AFiltered = 0;
  AModele.AssignerQCM(0);
  if (!ANumeroQCM || !AModele.AssignerQCM(ANumeroQCM) || !AModele.ChargerDocument() ||
      !AModele.DOMDocument()) {
    AModele.AssignerQCM(0);
    return false;
  }
  // A copy: the model's document stays as stored.
  TDocumentXML d;
  d.ChargerTexte(AModele.DOMDocument()->Xml());
  AModele.AssignerQCM(0);
  const std::vector<TNoeudXML> LQuestions = QuestionsDocumentQCM(d);
  // The list was taken before any removal, so i stays the question's position among the stored
  // questions whatever has already been dropped.
  for (size_t i = LQuestions.size(); i-- > 0;) {
    TQuestion q;
    LireQuestionQCM(LQuestions[i], int32_t(i), q);
    if (q.FIdentEditeur == 0) continue;
    LQuestions[i].Parent().SupprimerFils(LQuestions[i]);
    ++AFiltered;
  }
  AFlux = SerialiserDocumentQCM(d, true, u"");
  return true;
}

bool ExporterQCMDansDossier(TQuestionnaire& AModele, uint32_t ANumeroQCM, UStringView ADossier,
                            int32_t& AFiltered) {
  AFiltered = 0;
  const TXiQCM* t = AModele.Contexte().QCMs;
  const UString LTitre = t ? t->GetLibelle(ANumeroQCM) : UString();
  const UString LDossier = DossierExportVerifie(ADossier);
  if (LTitre.empty() || LDossier.empty() || !TDirectory::Exists(LDossier)) return false;
  std::string LChemin;
  // Only a refused path turns into false here; what DossierExportVerifie raises above goes on to
  // the caller.
  try {
    LChemin = TPath::VersNatif(TPath::CheminVerifie(LDossier, NomFichierExportQCM(LTitre)));
  } catch (const ECheminRefuse&) {
    return false;
  }
  std::vector<uint8_t> LOctets;
  int32_t LFiltrees = 0;
  if (!ExporterQCM(AModele, ANumeroQCM, LOctets, LFiltrees)) return false;
  // Set once the export has succeeded, so a failed load reports 0, while a failed write below
  // still leaves the count filled.
  AFiltered = LFiltrees;
  return RemplacerFichier(
             LChemin, 0600,
             std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size())) == 0;
}

}  // namespace tessaron
