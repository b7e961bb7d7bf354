// The complex-course service of a base, called by the clients
// (IServiceCoursComplexe): a course shared by several teachers and groups
// split into lessons (one son course per teacher and group, with its weeks,
// duration and place inside the father), the final group of a lesson, and
// the automatic partitions of a class.
//
// The lessons are a pure function of the distribution (CalculerSeances);
// every index and reference of the description is checked against its array
// before anything is written, and an inconsistent description raises
// ERepartitionCoursComplexe without a change. Each operation runs in a
// transaction of its own, rolled back on any failure. While the lessons are
// written the locked weeks of the base are emptied and the compaction of
// courses is suspended; both are put back on every exit. Partitions, class
// parts and groups are created through the structure services
// (IServicePartition, IServicePartieDeClasse, IServiceGroupe,
// IServiceGestionGroupe); the courses change through the course facade
// (IServiceCours). Rights: every operation modifies ("Base.Modifier").
// Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/engine/Type_InfoGenerationSeancesCoursComplexe.h"
#include "school/interfaces/timetable/ServiceSco_CoursComplexe.h"
#include "school/model/structure/Type_GenreGenerationAutomatiquePartie.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "service/base/ServiceNebrix.h"
#include "valeurs/EnsemblesRessources.h"

namespace tessaron {

class TBaseXiSco;
class TListeProxiesServicesInvocables;
class TNetBase;

// One lesson: indices into the teacher and group precisions, its weeks,
// its place from the start of the father and its duration, in places.
struct TypeSeance {
  int32_t IPrecProf = 0;
  int32_t IPrecGroupe = 0;
  TypeGenrePeriode Frequence = TypeGenrePeriode::SemaineAB;
  uint32_t PlaceRelative = 0;
  uint32_t Duree = 0;
  friend bool operator==(const TypeSeance&, const TypeSeance&) = default;
};

// The generation parameters with what the generation produced.
class TInfos_GenerateurSeances : public TInfoGenerationSeances {
 public:
  using TInfoGenerationSeances::TInfoGenerationSeances;

  // The parameters and the four results emptied.
  void Clear();
  // The weeks concerned, once known.
  void SetDomaine(const TypeDomaine& ADomaine) { FVal.FDomaine = ADomaine; }

  std::vector<TypeSeance> Seances;
  // The class parts created, in the order of the parts to create.
  std::vector<uint32_t> LstPartiesCreees;
  // The final group of each group precision (0: none), indexed like them.
  std::vector<uint32_t> LstGroupesUtilises;
  // The son course of each lesson, indexed like Seances.
  std::vector<uint32_t> LstCoursFils;
};

// The lessons of a distribution: AMode, the root's duration ADuree and
// period APeriode, the numbers of group precisions, teacher precisions and
// pupil resources. Quelconque gives none. Indices are not bounded here:
// SeancesCoherentes checks them against the arrays.
std::vector<TypeSeance> CalculerSeances(TypeModeRepartitionCours AMode, uint32_t ADuree,
                                        TypeGenrePeriode APeriode, int32_t ANbGroupes,
                                        int32_t ANbPrecisionsProf, int32_t ANbRessEleves);

// The rules of the mode over the root's duration and period and the
// precision counts: false for Quelconque (nothing to generate), true when
// the lessons may be generated; raises ERepartitionCoursComplexe with the
// mode's text otherwise, "Mode de répartition incohérent" for a mode out of
// range.
bool VerifierModeRepartition(TypeModeRepartitionCours AMode, uint32_t ADuree,
                             TypeGenrePeriode APeriode, int32_t ANbGroupes,
                             int32_t ANbPrecisionsProf);

// Every lesson's indices within the precisions, each lesson at least one
// place long and inside ADureePere, every pupil entry's Ref within its
// array (the pupil resources, or the parts to create), and every part to
// create in partition 0 with a partition created for its class.
bool SeancesCoherentes(const TInfoGenerationSeances& AInfos, std::span<const TypeSeance> ASeances,
                       uint32_t ADureePere);

class TServiceCoursComplexe : public TServiceNebrix, public virtual IServiceCoursComplexe {
 public:
  TS_CLASSE(TServiceCoursComplexe, TServiceNebrix)
  TS_INTERFACES(IServiceCoursComplexe)
  TServiceCoursComplexe(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                        TBaseXiSco* ABase);

  // False when the mode generates nothing or the split of the root is
  // refused (nothing changed); raises ERepartitionCoursComplexe for an
  // inconsistent description, before any write.
  bool CreerSeancesCours(const TypeDateEffet& ADateEffet, uint32_t ANoCoursRacine,
                         const TypeDomaine& ADomaine, const TypeModeRepartitionCours& AMode,
                         std::span<const TypeInfoPartition> ATabPartitionsACreer,
                         std::span<const TypeInfoPartie> ATabPartiesACreerMat,
                         std::span<const TypeInfoPartie> ATabPartiesACreerSaufMat,
                         const TypeRecNumerosRessourcesParGenre& ATabRessEleves,
                         std::span<const TypePrecisionProf> APrecisionsProf,
                         std::span<const TypePrecisionGroupe> APrecisionsGroupe,
                         std::vector<uint32_t>& ANumerosGroupesSeances,
                         std::vector<uint32_t>& ANumerosCoursFils, uint32_t& ACoursFrac) override;
  uint32_t ChercherGroupeFinalCours(const TypeDateEffet& ADateEffet, uint32_t ANoSeance,
                                    const UString& APrefixeRequis,
                                    uint32_t AMatiereCaracteristique) override;
  uint32_t CreerPartitionAutomatique(uint32_t ANumeroClasse,
                                     const TypeGenreGenerationAutomatiquePartie& AGenre) override;

  // The checks of the parameters in their order (precision counts, root,
  // mode, mode rules, indices and references); false for a mode that
  // generates nothing, raises ERepartitionCoursComplexe otherwise.
  bool VerifierGeneration(const TInfos_GenerateurSeances& AInfos);
  // A partition of the class under a unique name; a refused creation is
  // tried again under a new name, at most CRangMaxDesambiguisation times,
  // then its last failure is raised.
  uint32_t CreerPartitionNommee(const UString& ANom, uint32_t AClasse,
                                TypeGenreGenerationAutomatiquePartie AGenre, bool AGAEV);
  // A class part of the partition under a unique name, made the current
  // part.
  uint32_t CreerPartieNommee(const UString& APatron, uint32_t AClasse, uint32_t APartition,
                             TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur);

 protected:
  void DeclarerProxies() override;

 private:
  // ChercherGroupeFinalCours in the caller's transaction.
  uint32_t ChercherGroupeFinal(const TypeDateEffet& ADateEffet, uint32_t ANoSeance,
                               const UString& APrefixeRequis, uint32_t AMatiere);
  bool EstPere(uint32_t ACours) const;
  bool CreerSeances(const TypeDateEffet& ADateEffet, TInfos_GenerateurSeances& AInfos);
  // The steps of CreerSeancesCours and CreerSeances.
  TypeCours PreparerSeances(TInfos_GenerateurSeances& AInfos, const TypeDomaine& ADomaine,
                            TypeDomaine& ASemaines);
  void CreerPartitionsDeLaGeneration(TInfos_GenerateurSeances& AInfos);
  bool LibererRacine(const TypeDateEffet& ADateEffet, uint32_t ANoRacine, const TypeCours& ARacine,
                     const TypeDomaine& ASemaines);
  void CreerFilsDesSeances(const TypeDateEffet& ADateEffet, TInfos_GenerateurSeances& AInfos);
  bool ReplacerRacine(const TypeDateEffet& ADateEffet, uint32_t ANoRacine, const TypeCours& ARacine,
                      const TypeDomaine& ASemaines);
  // The steps of ChercherGroupeFinal.
  std::vector<uint32_t> GroupesDesComposantes(const std::vector<uint32_t>& AClasses,
                                              const std::vector<uint32_t>& AParties) const;
  uint32_t ChoisirGroupeFinal(std::vector<uint32_t> ACandidats, const UString& APrefixe) const;
  uint32_t CreerGroupeFinal(const TypeDateEffet& ADateEffet, uint32_t ANoSeance,
                            const TypeEnsemblesRessources& ARessources,
                            const std::vector<uint32_t>& AClasses,
                            const std::vector<uint32_t>& AParties, const UString& APrefixe,
                            uint32_t AMatiere);
  void CreerPartitionsEtParties(TInfos_GenerateurSeances& AInfos);
  void AffecterRessourcesSeance(const TypeDateEffet& ADateEffet, TInfos_GenerateurSeances& AInfos,
                                const TypeSeance& ASeance, uint32_t AFils);
  uint32_t MatiereCaracteristique(const TInfos_GenerateurSeances& AInfos,
                                  const TypeSeance& ASeance) const;
  void AnnulerFilsAbsents(uint32_t ARacine);
  void MettreAJourImpressions(const TInfos_GenerateurSeances& AInfos, uint32_t ARacine);
  // Every record number of the description names an existing record.
  bool ReferencesExistent(const TInfos_GenerateurSeances& AInfos) const;

  TBaseXiSco* FBase;
};

}  // namespace tessaron
