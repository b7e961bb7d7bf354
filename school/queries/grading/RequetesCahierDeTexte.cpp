/*
 * Answers three questions about workbook entries by number, reading a record first and giving a
 * neutral result (date 0, empty title) when it is missing, and leaving lesson dates and timetable
 * checks to the course and timetable queries.
 */
#include "school/queries/grading/RequetesCahierDeTexte.h"

#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"

namespace tessaron {

TDateTime TRequetesCahierDeTexte::DateCahierDeTexte(uint32_t ACahier) {
  const TypeCahierDeTexte* c = FCahiers->TrouverArticle(ACahier);
  // The entry may name a course that is no longer a record, so the course is checked before its
  // date is asked for.
  if (!c || c->NumeroCours == 0 || !FCours->ArticleExiste(c->NumeroCours)) return 0;
  return FRequetesCours->DateDeCoursDansSemaine(
      c->NumeroCours, int32_t(c->Domaine.PremiereSemaine()), false, false);
}

UString TRequetesCahierDeTexte::TitreContenu(uint32_t AContenu, TypeOptionTitreContenu AOption) {
  const TypeContenuDeCours* c = FContenus->TrouverArticle(AContenu);
  if (!c) return {};
  UString r = c->Titre;
  if (AOption == tOTC_Titre) return r;
  const uint32_t LDossier =
      FPlacements->GetNumeroDossierDeLElement(tGECDT_ContenuDeCours, AContenu);
  const TypeDossierProgression* d = FDossiers->TrouverArticle(LDossier);
  if (!d) return r;
  // The title grows leftwards: content "Thales" in folder "Geometry" under "Maths" gives "Maths -
  // Geometry : Thales".
  if (!d->Titre.empty()) r = d->Titre + u" : " + r;
  if (AOption != tOTC_DossierSousDossierTitre) return r;
  const TypeDossierProgression* p =
      FDossiers->TrouverArticle(FArbre->GetNumeroDossierPere(LDossier));
  if (p && !p->Titre.empty()) r = p->Titre + u" - " + r;
  return r;
}

bool TRequetesCahierDeTexte::PeutRecevoirCahierDeTexte(uint32_t ACours, int32_t ASemaine,
                                                       bool ASemainesAnnee) {
  if (!FEmploiDuTemps->EstSeanceDeCours(ACours, ASemaine, ASemainesAnnee,
                                        KUsageSeanceCahierDeTextes))
    return false;
  const uint32_t LCahier = FCahiers->ChercherCahierDeTexte(ACours, ASemaine);
  // A week without an entry is open; the visa is looked up only when the configuration locks
  // visaed entries.
  return LCahier == 0 || !FConfiguration->GetVerrouillerCDTVises() || !FVisas->EstVise(LCahier);
}

}  // namespace tessaron
