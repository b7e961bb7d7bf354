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
TS_RESOURCESTRING(RS_EchecRemplacementGroupe,
                  u"Echec au remplacement du groupe ( code refus : %s, on continue, comme avant, "
                  u"tant qu'il n'y a pas de service invocable...");

// The bits of GenererGroupesCours's mode.
inline constexpr uint8_t KGenerationTousStatuts = 1;    // every teaching status, not only normal
inline constexpr uint8_t KGenerationEtablissement = 2;  // only courses of the establishment

// The trace of the group preparation: a step rolled back (its number and
// the number of courses it was given, never a name), a refused group.
inline constexpr const char16_t* KTracePreparationGroupes = u"PreparationGroupes";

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
  // The steps before the export names, each in a transaction of its own
  // (the current one's child) that is rolled back whole when the step
  // fails, the failure journalled and the next step run: 1 the courses
  // that are not sons split by weeks (without rooms), 2 final groups for
  // the normal sons not co-taught, 3 final groups for every course (mode 2
  // with the filter, 0 without), 4 the national correspondences of the
  // establishment (every base establishment without the filter). With the
  // filter, only the establishment's courses are split. Never raises.
  static void PreTraitementExportationSTSWEB_(TBaseXiSco* ABaseXiSco, bool AUniquementPourGroupe,
                                              uint32_t ANumeroEtablissement,
                                              bool AFiltreEtablissement);

  // PreTraitementExportationSTSWEB_ (for the groups only), then the export
  // name of every group of the base, in table order, that has a component
  // and is used by an exported course (of the establishment with the
  // filter), into AExportGroupes; TerminerPreparationGroupes in all cases.
  // Raises only when a group's export names are exhausted.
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
  // With AFiltreEtablissement the group must also belong to
  // ANumeroEtablissement.
  static bool LeGroupeNumeroEstUtiliseeDansUnCoursExportePourSTS(TBaseXiSco* ABaseXiSco,
                                                                 uint32_t ANumeroGroupe,
                                                                 uint32_t ANumeroEtablissement = 0,
                                                                 bool AFiltreEtablissement = false);

  // Gives each course of ACours that qualifies (not a father nor a council;
  // normal unless AMode has KGenerationTousStatuts; not already carried by
  // one group alone over ADomaine; with a class or class part over it; of
  // AEtablissement with KGenerationEtablissement; co-teachable when
  // APlusieursProfesseurs and taught by several) and needs one the final
  // group of the complex-course service: its groups over the course's weeks
  // within ADomaine replaced by it through the course service, then the
  // group put in (course service, history service or substitute service by
  // the course's status). A refusal leaves that course alone. The final
  // groups go to AGroupes. Make-room updates and locked weeks suspended
  // meanwhile, given back on every exit.
  static void GenererGroupesCours(TBaseXiSco* ABaseXiSco, const std::vector<uint32_t>& ACours,
                                  bool APlusieursProfesseurs, uint8_t AMode,
                                  uint32_t AEtablissement, const TypeDomaine& ADomaine,
                                  std::vector<uint32_t>& AGroupes);

  // Ends the preparation: the course service's batch of changes that the
  // splitting began ended and its pending changes applied, the make-room
  // updates locked meanwhile and unlocked in all cases.
  static void TerminerPreparationGroupes(TBaseXiSco* ABaseXiSco);

  // Splits each course of ACours whose week partition has more than one set,
  // from the last set to the first, through the course service's split
  // (the engine's when no course service is registered), the service told
  // first that a batch of changes begins (TerminerPreparationGroupes ends
  // it) and the make-room updates suspended meanwhile: a refused or
  // impossible split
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

 private:
  // The export names of PreparerLesGroupes, once the courses are prepared.
  static void NommerGroupes(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissement,
                            TAssociationCardinalString& AExportGroupes, bool AFiltreEtablissement);
};

}  // namespace tessaron
