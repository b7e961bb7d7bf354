// The groups of the exports: every exported group gets an export name of at
// most 8 characters, unique in the association from group number to export
// name that the group table of the export reads.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "valeurs/Domaine.h"
#include "valeurs/ListesModele.h"

namespace tessaron {

class TBaseXiSco;
class TAssociationCardinalString;

// The course service refused to replace a group by the final group.
TS_DECLARER_EXCEPTION(EExecptionGenerationGroupe, Exception);

TS_RESOURCESTRING(RS_NomExportGroupeEpuise, u"Aucun nom d'export libre pour le groupe %s.");

// What the export name of one group must avoid. Each answers for a name in
// upper case.
struct TContraintesNomExportGroupe {
  // A national group of the establishment bears the name (without case),
  // other than a national group linked to the group that no group uses.
  std::function<bool(const UString&)> GroupeNationalPorteNom;
  // A national division of the establishment bears the name (without case).
  std::function<bool(const UString&)> DivisionNationalePorteNom;
  // Another group already has the name as its export name.
  std::function<bool(const UString&)> NomDejaDonne;
};

class TAuxImportExport : public TClasseNonInstanciable {
 public:
  // The export name of every group of the base, in table order, that has a
  // component and is used by an exported course, into AExportGroupes.
  static void PreparerLesGroupes(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissement,
                                 TAssociationCardinalString& AExportGroupes,
                                 bool AFiltreEtablissement);

  // The export name of a group named ANomGroupe (its timetable name):
  // ANomNational when not empty; otherwise the name in ASCII, trimmed, runs
  // of blanks made one, only letters, digits, blank, "-" and "_" kept, in
  // upper case, at most 8 characters, "_" put before it while a national
  // group bears it and "-" while a national division does, and suffix
  // letters (A to Z, then a second) added until no other group has it.
  // AIdentique: the name equals ANomGroupe in upper case (or is national).
  // Raises Exception naming the group when both letters passed Z.
  static UString NomExportGroupe(const UString& ANomGroupe, const UString& ANomNational,
                                 const TContraintesNomExportGroupe& AContraintes, bool& AIdentique);

  // A normal course of the group over the whole year, not kept out of the
  // national staff export, whose weighting is above 0.
  static bool LeGroupeNumeroEstUtiliseeDansUnCoursExportePourSTS(TBaseXiSco* ABaseXiSco,
                                                                 uint32_t ANumeroGroupe);

  // Splits each course of ACours whose week partition has more than one set,
  // from the last set to the first, through the engine's split (the
  // make-room updates suspended meanwhile): a refused or impossible split
  // puts the course in AEchecs and stops with it; the courses made go to
  // ACrees.
  static void FractionnerCoursParSemaines(TBaseXiSco* ABaseXiSco,
                                          const std::vector<uint32_t>& ACours, bool AAvecSalles,
                                          std::vector<uint32_t>& AEchecs,
                                          std::vector<uint32_t>& ACrees);

  // The week partition of course ACours: the sets of weeks over which its
  // resources (rooms only with AAvecSalles) are the same. A course without
  // a calendar: the full domain.
  static void PartitionSemainesCours(TBaseXiSco* ABaseXiSco, uint32_t ACours, bool AAvecSalles,
                                     TypeListeDomaine& APartition);
  // The same over the course's potential domain P, the year's Y and its
  // relations' domains, in their order.
  static std::vector<TypeDomaine> PartitionSemaines(const TypeDomaine& P, const TypeDomaine& Y,
                                                    const std::vector<TypeDomaine>& ARelations);
};

}  // namespace tessaron
