// The workbook queries: the date of an entry, the title of a lesson content
// with its progression folders, and whether a course's week may receive an
// entry (its lesson takes place for the workbook and no visa locks it).
// Reads the workbook, progression and course tables, the timetable queries
// and the configuration; changes nothing.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

class TParametresConfiguration;
class TRequetesCours;
class TRequetesEmploiDuTemps;
class TXiCahierDeTexte;
class TXiContenuDeCours;
class TXiCours;
class TXiDossierProgression;
class TXiRelationDossierProgression;
class TXiRelationDossierProgressionElement;
class TXiVisaCahierDeTexte;

// How much of its folders a content's title carries.
enum TypeOptionTitreContenu : uint8_t {
  tOTC_Titre,
  tOTC_SousDossierTitre,
  tOTC_DossierSousDossierTitre
};
TS_DECRIRE_ENUM(TypeOptionTitreContenu, tOTC_Titre, tOTC_SousDossierTitre,
                tOTC_DossierSousDossierTitre)

class TRequetesCahierDeTexte : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCahierDeTexte, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesCahierDeTexte(TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus,
                         TXiVisaCahierDeTexte* AVisas, TXiCours* ACours,
                         TXiRelationDossierProgressionElement* APlacements,
                         TXiDossierProgression* ADossiers, TXiRelationDossierProgression* AArbre,
                         TRequetesCours* ARequetesCours, TRequetesEmploiDuTemps* AEmploiDuTemps,
                         TParametresConfiguration* AConfiguration)
      : FCahiers(ACahiers),
        FContenus(AContenus),
        FVisas(AVisas),
        FCours(ACours),
        FPlacements(APlacements),
        FDossiers(ADossiers),
        FArbre(AArbre),
        FRequetesCours(ARequetesCours),
        FEmploiDuTemps(AEmploiDuTemps),
        FConfiguration(AConfiguration) {}

  // The day (no time) of the entry's course in the entry's first week; 0
  // when the entry or its course is missing or the course does not run
  // that week.
  TDateTime DateCahierDeTexte(uint32_t ACahier);
  // The content's title, after its folder's title (" : ") and, asked for,
  // its parent folder's (" - "); a folder without title adds nothing.
  // Empty for a content that is no record.
  UString TitreContenu(uint32_t AContenu, TypeOptionTitreContenu AOption);
  // The course is a workbook lesson that week (ASemainesAnnee: within the
  // year's weeks) and its entry of that week, if any, is not locked by a
  // visa under VerrouillerCDTVises.
  bool PeutRecevoirCahierDeTexte(uint32_t ACours, int32_t ASemaine, bool ASemainesAnnee);

 protected:
  ~TRequetesCahierDeTexte() override = default;

 private:
  TXiCahierDeTexte* FCahiers;
  TXiContenuDeCours* FContenus;
  TXiVisaCahierDeTexte* FVisas;
  TXiCours* FCours;
  TXiRelationDossierProgressionElement* FPlacements;
  TXiDossierProgression* FDossiers;
  TXiRelationDossierProgression* FArbre;
  TRequetesCours* FRequetesCours;
  TRequetesEmploiDuTemps* FEmploiDuTemps;
  TParametresConfiguration* FConfiguration;
};

}  // namespace tessaron
