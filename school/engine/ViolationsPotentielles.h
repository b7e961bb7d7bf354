// Potential violations: what a relaxable constraint produces when a
// placement would exceed its threshold (TViolationPotentielle), with the
// process-wide registry of the class that stands for each diagnostic and
// the families' own ways of counting what one course contributes (master
// and slave courses, subject cumulations, weekly order, pedagogical
// weights, occupation peaks, half-day spread, shortened days, lunch
// services). The violation manager calls ContributionCoursCourant for each
// course taking part in a violation, with that course current in the course
// table. The registry is filled once at start-up (InitialiserClassesViolation
// then DeclarerClasseViolation, or DeclarerClassesViolationStandard) and read
// only afterwards. A violation object runs on the thread that holds its base.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/engine/TypesViolation.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"

namespace tessaron {

class TBaseXiSco;
class TViolationPotentielle;
struct TypeContrainteMatiereClasse;

// Builds a member of a violation class: the class reference of the registry.
using TClasseViolation = std::unique_ptr<TViolationPotentielle> (*)(
    TBaseXiSco* ABase, const TypePreViolation& APreViolation);

class TViolationPotentielle {
 public:
  // Copies the identity, the weeks and the two windows; the base is not owned.
  TViolationPotentielle(TBaseXiSco* ABase, const TypePreViolation& APreViolation);
  virtual ~TViolationPotentielle() = default;
  TViolationPotentielle(const TViolationPotentielle&) = delete;
  TViolationPotentielle& operator=(const TViolationPotentielle&) = delete;

  // --- Registry of the classes per diagnostic.
  // A member of the class registered for the pre-violation's diagnostic,
  // else a TViolationPotentielle; owned by the caller.
  static std::unique_ptr<TViolationPotentielle> InstancierViolation(
      TBaseXiSco* ABase, const TypePreViolation& APreViolation);
  static void DeclarerClasseViolation(const TypeDiagnostics& ADiagnostics,
                                      TClasseViolation AClasse);
  static void InitialiserClassesViolation();
  // The registered class, none when the diagnostic has none.
  static TClasseViolation ClasseViolation(TypeDiagnostic ADiagnostic);

  const TypeIdentiteViolation& Identite() const { return FIdentite; }
  const TypeDomaine& Domaine() const { return FDomaine; }
  void SetDomaine(const TypeDomaine& ADomaine) { FDomaine = ADomaine; }
  uint32_t DebutDP() const { return FDebutDP; }
  uint32_t DureeDP() const { return FDureeDP; }
  uint32_t DebutComplicite() const { return FDebutComplicite; }
  uint32_t DureeComplicite() const { return FDureeComplicite; }
  TBaseXiSco* Base() const { return FBase; }

  // The trace text of the violation.
  virtual UString FormatViolation() const;
  // What the current course of the course table contributes: weeks and
  // quantity. Unless the father is placed (PereEstDepose), AInfosPose's
  // PlaceTestee becomes the course's effective place. ANumeroMaitre is the
  // master course when the current course is a slave, else 0. Allocates
  // nothing once the violation has met its resource's links.
  virtual TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                             bool AEstCoursEvalue,
                                                             uint32_t& ANumeroMaitre);
  // The same identity, field by field.
  virtual bool EstFusionnableAvec(const TViolationPotentielle& AViolation) const;
  // The violation APreViolation would make merges with this one (a same
  // identity is a same class): asked before making it.
  virtual bool EstFusionnableAvec(const TypePreViolation& APreViolation) const;
  // Made again from APreViolation as its constructor makes it, its buffers
  // kept: the place values reuse the violations of an evaluation in the
  // next (the object must be of the class registered for its diagnostic).
  virtual void Reprendre(TBaseXiSco* ABase, const TypePreViolation& APreViolation);
  // The resources of the two identities are linked.
  bool ConcerneLaMemeRessourceQue(const TypeIdentiteViolation& AIdentite) const;

 protected:
  // A course takes part through the violation's resource and its groups;
  // with true, through the resource's contents and containers too.
  virtual bool ParContenusEtContenants() const { return false; }

  TBaseXiSco* FBase;
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaine;
  uint32_t FDebutDP;
  uint32_t FDureeDP;
  uint32_t FDebutComplicite;
  uint32_t FDureeComplicite;

 private:
  // The violation's resource and its linked resources, read once.
  std::vector<TypeGenreRessourceEtNumero> FRessourcesLiees;
  bool FRessourcesLieesLues = false;
};

// Master and slave courses (succession of subjects, sites).
class TViolationMaitreEsclave : public TViolationPotentielle {
 public:
  TViolationMaitreEsclave(TBaseXiSco* ABase, const TypePreViolation& APreViolation);
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
  // The same identity and the same two courses.
  bool EstFusionnableAvec(const TViolationPotentielle& AViolation) const override;
  bool EstFusionnableAvec(const TypePreViolation& APreViolation) const override;
  void Reprendre(TBaseXiSco* ABase, const TypePreViolation& APreViolation) override;
  uint32_t CoursMaitre() const { return FCoursMaitre; }
  uint32_t CoursEsclave() const { return FCoursEsclave; }

 protected:
  // The master is a cousin of the constraint that named it: a course of a
  // part of the class as well as of the class.
  bool ParContenusEtContenants() const override;

  uint32_t FCoursMaitre;
  uint32_t FCoursEsclave;
};

class TViolationSuccessionMatiere : public TViolationMaitreEsclave {
 public:
  using TViolationMaitreEsclave::TViolationMaitreEsclave;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationSite : public TViolationMaitreEsclave {
 public:
  using TViolationMaitreEsclave::TViolationMaitreEsclave;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

// Two subjects of a class's subject constraint counted together.
class TViolationCumulMatiere : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  // The base text, then " cmat %u (%u+%u)".
  UString FormatViolation() const override;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
  void Reprendre(TBaseXiSco* ABase, const TypePreViolation& APreViolation) override;
  const TypeDomaine& DomaineMat1() const { return FDomaineMat1; }
  const TypeDomaine& DomaineMat2() const { return FDomaineMat2; }

 protected:
  TypeDomaine FDomaineMat1;
  TypeDomaine FDomaineMat2;
};

class TViolationCumulMatiereSymetrique : public TViolationCumulMatiere {
 public:
  using TViolationCumulMatiere::TViolationCumulMatiere;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationIncompatibiliteMatieres : public TViolationCumulMatiereSymetrique {
 public:
  using TViolationCumulMatiereSymetrique::TViolationCumulMatiereSymetrique;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationSuccessionImposee : public TViolationCumulMatiereSymetrique {
 public:
  using TViolationCumulMatiereSymetrique::TViolationCumulMatiereSymetrique;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

// The weekly order of two subjects: an accomplice contributes only on the
// wrong side of the evaluated course.
class TViolationOrdreHebdo : public TViolationCumulMatiere {
 public:
  TViolationOrdreHebdo(TBaseXiSco* ABase, const TypePreViolation& APreViolation);
  void Reprendre(TBaseXiSco* ABase, const TypePreViolation& APreViolation) override;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                     bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
  uint32_t PlaceCoursEvalue() const { return FPlaceCoursEvalue; }

 private:
  bool FComplicesSontMat1;
  uint32_t FPlaceCoursEvalue = 0xFFFFFFFFu;
};

#define TS_VIOLATION_SIMPLE(NOM)                                                           \
  class NOM : public TViolationPotentielle {                                               \
   public:                                                                                 \
    using TViolationPotentielle::TViolationPotentielle;                                    \
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, \
                                                       bool AEstCoursEvalue,               \
                                                       uint32_t& ANumeroMaitre) override;  \
  };
TS_VIOLATION_SIMPLE(TViolationPoidsPedagogiques)
TS_VIOLATION_SIMPLE(TViolationPicOccurrences)
TS_VIOLATION_SIMPLE(TViolationRepartitionDemiJournees)
TS_VIOLATION_SIMPLE(TViolationJoursEcourtesGarantis)
TS_VIOLATION_SIMPLE(TViolationDemiPension)
#undef TS_VIOLATION_SIMPLE

// The class reference of a violation class by its name ("TViolationSite"),
// none for an unknown name.
TClasseViolation ClasseViolationNommee(UStringView ANom);
// The registry as the engine's start-up fills it: emptied, then the eleven
// classes with their diagnostics in their order.
void DeclarerClassesViolationStandard();

// --- Weeks of a course per subject of a subject constraint.
struct TypeDomainesMatieres {
  TypeDomaine Mat1;
  TypeDomaine Mat2;
};
// The course's subjects are its own and, for a son, its father's; each of
// the two subjects starts with ADomaineCours when it is one of them, then
// every relation of the course teaching it adds its weeks.
TypeDomainesMatieres DomainesMatieresDuCours(TBaseXiSco& ABase, uint32_t ACours,
                                             const TypeContrainteMatiereClasse& AContrainte,
                                             const TypeDomaine& ADomaineCours);
// The same for the tested course: its DomaineCours when the course itself is
// tested and that set is not empty, else its DomainePotentiel within the
// year's weeks of the tested frequency.
TypeDomainesMatieres DomainesMatieresCoursEvalue(TBaseXiSco& ABase, uint32_t ACours,
                                                 const TypeContrainteMatiereClasse& AContrainte,
                                                 const TypeInfosPoseViolation& AInfosPose);

}  // namespace tessaron
