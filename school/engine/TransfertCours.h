// The arrangements of a course carried onto another one after a substitute
// service moved, duplicated or split it (TInfosTransfertCours): week labels,
// memos, homework books, call registers and, for history courses during a
// split or a compaction, the substitution relations and the cancellations.
// AjouterInfos gathers from one or more sources, EffectuerTransfert applies
// to a target; both write through the base's services.
//
// AjouterInfos already changes the base (memos and books detached, relation
// weeks reduced, substitutes split) and nothing here undoes it: the caller
// runs the whole move inside one of its transactions (checked in debug
// builds). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "valeurs/Domaine.h"
#include "valeurs/VecteurSemaine.h"

namespace tessaron {

class TBaseXiSco;

// EnseignementRemplacement .. EnseignementHistorique: the statuses of the
// courses that stand in for normal ones.
bool EstStatutCommeSubstitut(TypeStatutCours AStatut);

class TInfosTransfertCours {
 public:
  // ACoursNormalForce, when not 0, is the normal course of every relation
  // rebuilt from the sources' normal courses.
  explicit TInfosTransfertCours(TBaseXiSco* ABase, uint32_t ACoursNormalForce = 0);
  TInfosTransfertCours(const TInfosTransfertCours&) = delete;
  TInfosTransfertCours& operator=(const TInfosTransfertCours&) = delete;

  // What ACoursSource has over ADomaineSource. With
  // AEnCoursFractionnementCompactage and a history source, also its
  // substitution relations (reduced in the base) and its cancellations;
  // AIgnorerCours is a substitute whose relation only loses the weeks.
  void AjouterInfos(uint32_t ACoursSource, const TypeDomaine& ADomaineSource,
                    bool AEnCoursFractionnementCompactage, uint32_t AIgnorerCours);
  // Applies what was gathered to ACoursCible over ADomaineCible.
  void EffectuerTransfert(uint32_t ACoursCible, const TypeDomaine& ADomaineCible);

  TypeStatutCours StatutSource() const { return FStatutSource; }
  const TVecteurSemaineCardinal& Etiquettes() const { return FEtiquettes; }
  const std::vector<UString>& LibellesMemos() const { return FLibellesMemos; }
  const std::vector<TypeDomaine>& DomainesMemos() const { return FDomainesMemos; }
  const std::vector<uint32_t>& CahiersDetaches() const { return FCahiersDetaches; }
  const TypeDomaine& DomaineAppel() const { return FDomaineAppel; }
  const TypeDomaine& DomaineAppelSaisieProf() const { return FDomaineAppelSaisieProf; }
  const std::vector<TypeRelationCoursSubstitut>& NormauxHistorises() const {
    return FNormauxHistorises;
  }
  const std::vector<TypeRelationCoursSubstitut>& Substituts() const { return FSubstituts; }
  const std::vector<TypeAnnulationCours>& Annulations() const { return FAnnulations; }
  uint32_t CoursNormalForce() const { return FCoursNormalForce; }

 private:
  // The labels of the weeks that have one, in increasing week order; no
  // call when none.
  void TransfererEtiquettes(uint32_t ACoursCible, const TypeDomaine& ADomaineCible);
  // The relation (ANormal, ASubstitut) gains AAjoute, created when absent.
  void RelierSubstitut(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& AAjoute);
  void GarderRelationsHistorique(uint32_t ASource, const TypeDomaine& ADomaine,
                                 uint32_t AIgnorerCours);

  TBaseXiSco* FBase;
  TypeStatutCours FStatutSource = TypeStatutCours::EnseignementNormal;
  TVecteurSemaineCardinal FEtiquettes;
  std::vector<UString> FLibellesMemos;
  std::vector<TypeDomaine> FDomainesMemos;
  std::vector<uint32_t> FCahiersDetaches;
  TypeDomaine FDomaineAppel;
  TypeDomaine FDomaineAppelSaisieProf;
  std::vector<TypeRelationCoursSubstitut> FNormauxHistorises;
  std::vector<TypeRelationCoursSubstitut> FSubstituts;
  std::vector<TypeAnnulationCours> FAnnulations;
  uint32_t FCoursNormalForce;
};

// Cancels ACours at APlaceEtDuree over the weeks in which one of its
// resources is absent, absence by absence in increasing number (substitute
// service, cause cacAbsence).
void AnnulerPourAbsences(TBaseXiSco* ABase, uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree);

}  // namespace tessaron
