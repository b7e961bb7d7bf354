// Precisions of complex courses: which teacher leads which group of a
// course shared by several teachers, which resources belong to one group
// alone, which classes a group shares with others through a new partition
// and which it halves. TPrecisionsCoursComplexe loads them from the
// precision table (TXiSaisiePrecision) into precision groups
// (TGroupeDePrecision), fills them with defaults when there are none,
// analyses whether the course can be distributed, lets a caller change them
// relation by relation, resolves the classes to share or halve into class
// parts to generate, and writes them back through the precision service.
//
// Every resource is designated by its course-resource relation; a relation
// "belongs" when it is one of the course's. The object lives for one
// operation, on the base's thread, inside the caller's transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/settings/DateEffet.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// A failure of the precisions of a complex course (damaged stored
// precisions included).
class ExceptionPrecisions : public Exception {
 public:
  using Exception::Exception;
};

// A class part to generate. MatiereLiee is a subject (0: none) or a halving
// code: -1 first half, -2 second half, -3 girls, -4 boys.
struct TypePartieGeneree {
  UString PrefixePartie;
  uint32_t ClasseMere = 0;
  uint32_t Partition = 0;  // 0: the partition to generate
  int64_t MatiereLiee = 0;
  uint32_t NumeroCree = 0;  // 0 until created
};

enum TypeOperationPrecisionExclusive : uint8_t {
  pSupprimer,
  pAjouterExclusive,
  pAjouterSansRendreCoherent,
  pOldPrecSaufSalle
};

// The findings of an analysis of a distribution, one bit each (0 to 7).
enum TypeRepartissabilite : uint8_t {
  rRessourceSansProf,
  rRessourcePlusieursProfs,
  rClasseDedoubleePlusDeDeuxFois,
  rDedoublementsDifferentsDansMemeGroupe,
  rRessourceMalDivisee,
  rRessourceSurDomainePartiel,
  rIncompatibiliteGAEV,
  rNonInitialise
};
using TypeRepartissabilites = uint8_t;
constexpr TypeRepartissabilites BitRepartissabilite(TypeRepartissabilite A) {
  return static_cast<TypeRepartissabilites>(1u << A);
}
constexpr bool ContientRepartissabilite(TypeRepartissabilites AEnsemble, TypeRepartissabilite A) {
  return (AEnsemble & BitRepartissabilite(A)) != 0;
}

// Trace texts: the mode's name ("bug?" out of range); the names of the
// flags present that have one, each followed by a blank but the last.
UString StrModeRepartition(TypeModeRepartitionCours AMode);
UString StrRepartissabilites(TypeRepartissabilites ARep);

// The load of stored precisions with its fallback. ACharger reads the stored
// precisions; only the failures of damaged precisions (ExceptionPrecisions,
// a missing article) make ADefauts replace the load, and, when the course
// had stored precisions, ATracer gets a line naming the course and the
// cause. Without stored precisions the defaults are applied silently. Any
// other exception reaches the caller, so that nothing stored is replaced
// by defaults nobody asked for. True when the defaults were applied.
bool ChargerOuDefauts(uint32_t ACours, bool AAvaitPrecisions, const std::function<void()>& ACharger,
                      const std::function<void()>& ADefauts,
                      const std::function<void(const UString&)>& ATracer);

class TBaseXiSco;
class TPrecisionsCoursComplexe;

// Class relation to its resolution: at least 1 an existing class part; a
// negative v the generated part at index -1 - v.
using TypeSolutionClasses = std::map<uint32_t, int64_t>;
// Teacher relation to a non-zero mark for a secondary teacher; -1 a
// secondary teacher that may still be made exclusive.
using TypeProfsSecondaires = std::map<uint32_t, int64_t>;

// One group of the distribution. Its sets hold relations of the course.
class TGroupeDePrecision {
 public:
  explicit TGroupeDePrecision(TPrecisionsCoursComplexe* APrecisionsMeres);

  // Empties the three sets and the solution.
  void Vider();
  // Empties the solution (resolutions, generated parts, reused group).
  void ViderSolution();
  // An existing part as resolution of a class to share (to halve).
  void DejaResolueEnPartitionPartage(uint32_t ARClasseAPartager, uint32_t APartieChoisie);
  void DejaResolueEnPartitionDedoublement(uint32_t ARClasseADedoubler, uint32_t APartieChoisie);
  // Every class to share and to halve has a resolution.
  bool EstResolu() const;
  // 0 for the modes Quinzaines to StdPermutable; otherwise the subject of
  // the primary teacher, 0 when another distributed group has it too.
  uint32_t MatiereCaracteristique(TypeModeRepartitionCours APourMode) const;
  // A part to generate in the partition to generate for the class (its
  // pattern from the naming of class parts); AMatiereLiee is a subject, 0,
  // or a halving code (-1 to -4, which resolve a class to halve).
  void ResoudreEnNouvellePartition(uint32_t ARClasse, int64_t AMatiereLiee, bool AUtiliserLibelle);
  // The same in an existing partition, for a class to share.
  void ResoudreEnCompletantPartitionExistante(uint32_t ARClasseAPartager, uint32_t APartition,
                                              int64_t AMatiereLiee);
  // Reuses the existing group named FNomGroupePrecise when its components
  // are exactly what this group holds, recording their parts as
  // resolutions; otherwise the solution is emptied.
  void AnalyserCompatibiliteGroupePrecise();
  // One text per class to share (to halve), in relation order:
  // "class<partition>part", "class<<partition to generate>>pattern", or
  // "class<?>?" when unresolved.
  std::vector<UString> StrSolution(bool APourDedoublement) const;
  // Both solutions have exactly as many entries as the arrays and every
  // text given is among StrSolution's (case ignored).
  bool VerifierSolution(std::span<const UString> ASolutionPartage,
                        std::span<const UString> ASolutionDedoublement) const;

  TBaseXiSco* FBAseXi;
  TPrecisionsCoursComplexe* FPrecisionsMeres;
  std::set<uint32_t> FRRessourcesExclusives;
  std::set<uint32_t> FRClassesAPartager;
  std::set<uint32_t> FRClassesADedoubler;
  UString FNomGroupePrecise;
  uint32_t FRProfPrimaire = 0;
  UString FNomGroupeGenere;
  uint32_t FGroupeReutilise = 0;
  std::vector<TypePartieGeneree> FPartiesGenerees;
  TypeSolutionClasses FSolutionPartage;
  TypeSolutionClasses FSolutionDedoublement;

 private:
  void Resoudre(uint32_t ARClasse, uint32_t APartition, int64_t AMatiereLiee,
                UStringView ATexteLibre, bool AUtiliserLibelle, bool APartage);
  UString TexteSolution(uint32_t ARClasse, const TypeSolutionClasses& ASolution) const;
};

// Where the traces go: Active tells whether the calculator's trace channel
// of the distributions is on (the analysis line of a load is written only
// then); Ecrire receives each line. A fallback of stored precisions to the
// defaults is always written. Either may be empty.
struct TTracePrecisions {
  std::function<bool()> Active;
  std::function<void(const UString&)> Ecrire;
};

class TPrecisionsCoursComplexe {
 public:
  // The groups of ACoursARepartir: one per primary teacher of the course's
  // relations on ADomaine (two sharing the teacher when there is one),
  // ordered by the teachers' names; every other relation a ghost but the
  // classes and parts present only as components of a group.
  // ARProfsSecondaires may be absent; it is owned.
  TPrecisionsCoursComplexe(TBaseXiSco* ABAseXi,
                           std::unique_ptr<TypeProfsSecondaires> ARProfsSecondaires,
                           const TypeDomaine& ADomaine, const TypeDateEffet& ADateEffet,
                           uint32_t ACoursARepartir);
  TPrecisionsCoursComplexe(const TPrecisionsCoursComplexe&) = delete;
  TPrecisionsCoursComplexe& operator=(const TPrecisionsCoursComplexe&) = delete;

  // Only the first group is distributed with one primary teacher in the
  // standard mode.
  void AdapterPourMode(TypeModeRepartitionCours AMode);
  int32_t NbGroupesARepartir() const;
  int32_t NbTotalGroupesDePrecision() const { return int32_t(FGroupesDePrecisions.size()); }
  int32_t NbProfsPrimaires() const { return int32_t(FMatiereParRProf.size()); }
  // -1 when no group has that primary teacher.
  int32_t IndiceGroupeDeRProf(uint32_t ARProf) const;
  uint32_t MatiereDuGroupe(int32_t AIndice) const;
  // Raises Exception for an index out of range.
  TGroupeDePrecision& GetGroupeDePrecision(int32_t AIndice);
  const TGroupeDePrecision& GetGroupeDePrecision(int32_t AIndice) const;
  void DefinirMatiereDeRProf(uint32_t ARProf, uint32_t AMatiere) {
    FMatiereParRProf[ARProf] = AMatiere;
  }

  void AffecterPrecisionsParDefaut();
  // Each group, class and class part of the course to one group, in turn.
  void AffecterPrecisionsQuinzainesClasses();
  TypeRepartissabilites AnalyserRepartissabilite();

  void EnleverToutesPrecisions(uint32_t ARRessource);
  void EnleverToutesPrecisionsPartiesLieesSaufPourGroupe(
      uint32_t ARRessource, int32_t AIndiceGroupePrecisionANePasModifier);
  void EnleverRRessourcesExclusivesSauf(int32_t AIndice, const std::set<uint32_t>& AAGarder);
  void EnleverRClassesAPartagerSauf(int32_t AIndice, const std::set<uint32_t>& AAGarder);
  void EnleverRClassesADedoublerSauf(int32_t AIndice, const std::set<uint32_t>& AAGarder);
  void EnleverRSallesDeRProfSauf(uint32_t ARProfPrimaire, const std::set<uint32_t>& AAGarder);
  std::set<uint32_t> ChercherRClassesAPartagerNonResolues() const;
  std::set<uint32_t> ChercherRClassesADedoublerNonResolues() const;
  std::set<uint32_t> ChercherRClassesAPartagerPartiellementResolues() const;
  std::set<uint32_t> ChercherRClassesADedoublerPartiellementResolues() const;

  // The Preciser operations do nothing for a relation that does not belong
  // and raise ExceptionPrecisions for a class or class part present only
  // as a component of a group.
  void PreciserRClasseAPartager(uint32_t ARClasse,
                                std::span<const int32_t> AIndicesGroupesPrecision);
  void PreciserRClasseAPartager(uint32_t ARClasse, int32_t AIndiceGroupePrecision, bool AYEst);
  void PreciserRClasseADedoubler(uint32_t ARClasse,
                                 std::span<const int32_t> AIndicesGroupesPrecision);
  void PreciserRClasseADedoubler(uint32_t ARClasse, int32_t AIndiceGroupePrecision, bool AYEst);
  void PreciserNomGroupe(int32_t AIndiceGroupePrecision, const UString& ANom);
  void ImposerGroupesVariables(bool AGroupeVariable) { FAvecGroupesVariables = AGroupeVariable; }
  void PreciserRRessource(uint32_t ARRessource, int32_t AIndiceGroupePrecision,
                          TypeOperationPrecisionExclusive AOp);
  void PreciserRProfDeRSalle(uint32_t ARSalle, uint32_t ARProf);

  void ResetSolution();
  void RendreExclusivesLesClassesMonoPartagees();
  // One teacher relation per group exactly, else ExceptionPrecisions.
  void DefinirPermutation(std::span<const uint32_t> ARelationsProfs);
  void CreerPartitionPartage(uint32_t ARClasse, TypeModeRepartitionCours AMode);
  void CreerPartitionDedoublement(uint32_t ARClasse);
  // 0 when none, or for a halving.
  uint32_t GetPartitionImposeePartage(uint32_t ARClasse) const;
  // -1 or -2 when imposed so; otherwise 0 with A0PourAbsence, else -1.
  int64_t GetPartitionImposeeDedoublement(uint32_t ARClasse, bool A0PourAbsence) const;
  void SetPartitionImposeeDeClasse(uint32_t AClasse, int64_t APartition);

  // The stored precisions of the course. Damaged ones (ExceptionPrecisions
  // or a missing article) and a course without any give the defaults; a
  // fallback of stored precisions is traced. Any other failure reaches the
  // caller. True when the defaults were applied.
  bool ChargerPrecisions(bool AAvecGroupesVariables);
  // Writes the precisions of the groups (with APrecisionsParDefaut, deletes
  // every stored one instead); a stored precision equal to the one written
  // is left alone, so saving twice writes nothing the second time. AGAEV
  // receives the course's GAEV flag, or FAvecGroupesVariables when
  // precisions are written. Raises "Service non recensé" when something is
  // to be written and the precision service is absent.
  void SauvegarderPrecisions(bool APrecisionsParDefaut, bool& AGAEV);

  std::vector<uint32_t> GetRelations(TypeGenreRessource AGenre, uint32_t ANumero) const;
  // The lines of the groups (and of the partitions to generate with
  // ATracerSolution), each also written to the trace.
  std::vector<UString> Tracer(const UString& ATitre, bool ATracerSolution);
  // The class part relations of the course of each class part relation
  // given that are linked to its part at the date, in order, duplicates kept.
  static std::vector<uint32_t> RelationsCoursRessourcesLiees(TBaseXiSco* ABaseXiSco,
                                                             const TypeDateEffet& ADateEffet,
                                                             std::span<const uint32_t> ARelations);

  void SetTrace(TTracePrecisions ATrace) { FTrace = std::move(ATrace); }

  TBaseXiSco* BaseXi() const { return FBAseXi; }
  uint32_t CoursARepartir() const { return FCoursARepartir; }
  bool GroupeUnique() const { return FGroupeUnique; }
  bool AvecGroupesVariables() const { return FAvecGroupesVariables; }
  const std::set<uint32_t>& RRessourcesFantomes() const { return FRRessourcesFantomes; }
  const std::map<uint32_t, uint32_t>& MatiereParRProf() const { return FMatiereParRProf; }
  const std::map<uint32_t, uint32_t>& RProfParRSalle() const { return FRProfParRSalle; }
  const std::map<uint32_t, UString>& PartitionsAGenerer() const { return FPartitionsAGenerer; }
  const std::map<uint32_t, int64_t>& PartitionsImposees() const { return FPartitionsImposees; }

  // The relation's class (a class part's class); 0 when absent.
  uint32_t ClasseDeRelation(uint32_t ARelation) const;
  // No subject: 0 or the reserved empty subject.
  bool EstSansMatiere(uint32_t AMatiere) const;

 private:
  // The step of SauvegarderPrecisions that writes the primary teacher
  // relations.
  void SauvegarderRelationsPrimaires();
  bool Appartient(uint32_t ARelation) const;
  // Belongs; raises for a component present only through a group.
  bool VerifierPreciser(uint32_t ARelation) const;
  bool EstComposanteSeulement(uint32_t ARelation) const {
    return FRComposantesDeGroupes.count(ARelation) != 0;
  }
  bool EstSecondaire(uint32_t ARProf) const;
  void ReexaminerFantome(uint32_t ARelation);
  void Fantome(uint32_t ARelation) { FRRessourcesFantomes.insert(ARelation); }
  void NonFantome(uint32_t ARelation) { FRRessourcesFantomes.erase(ARelation); }
  void EffacerPourDefauts();
  uint32_t MatiereParDefautDeRProf(uint32_t ARProf) const;
  void ChargerStockees(const std::vector<uint32_t>& APrecisions);
  void Trace(const UString& ALigne) const;
  std::vector<int32_t> IndicesRepartis(const std::set<uint32_t> TGroupeDePrecision::*AEnsemble,
                                       uint32_t ARClasse) const;

  TBaseXiSco* FBAseXi;
  TypeDateEffet FDateEffet;
  uint32_t FCoursARepartir;
  std::vector<std::unique_ptr<TGroupeDePrecision>> FGroupesDePrecisions;
  bool FGroupeUnique = false;
  std::set<uint32_t> FRRessourcesFantomes;
  std::unique_ptr<TypeProfsSecondaires> FRProfsSecondaires;
  std::map<uint32_t, uint32_t> FMatiereParRProf;
  std::map<uint32_t, uint32_t> FRProfParRSalle;
  TypeDomaine FDomaine;
  std::map<uint32_t, UString> FPartitionsAGenerer;
  std::map<uint32_t, int64_t> FPartitionsImposees;
  bool FAvecGroupesVariables = false;
  // The class and class part relations present only as components of a
  // group of the course.
  std::set<uint32_t> FRComposantesDeGroupes;
  TTracePrecisions FTrace;
};

}  // namespace tessaron
