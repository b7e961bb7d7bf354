// The course-resource service of a base, called by the clients
// (IServiceRessourceCoursDirect): the resources of courses taken away,
// replaced and added over weeks (ModifierRessources, run course by course
// by TAuxServiceRessourceCoursDirect), the weeks of one relation
// (SetDomaineRelationCoursRessource over ModifierDomaineRelation), the main
// teachers of the classes added, variable-membership groups told apart, a
// subject or the precisions of one relation, a prepared substitution
// checked and applied.
//
// A relation keeps a course's resource over weeks: taking weeks away never
// leaves a course without resource on weeks it may take place
// (VerifierMultipliciteRelation), a father's change follows on its sons
// (CorrigerRelationsDesFils) and a group's on its components. Refusals are
// TypeCodeRefus codes, per input position for the array operations; bad
// arguments raise and change nothing. Every method needs "Base.Modifier";
// cAussiDomaineCloture is the administrator's (ControlerArgumentsReserves).
// Remote calls go through the generic proxy of the course services; the
// operations open their own transactions. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"

namespace tessaron {

class TAuxServiceRessourceCoursDirect;
struct TypeSaisiePrecision;

// What VerifierMultipliciteRelation weighs.
struct TypeContexteMultiplicite {
  TypeOptionsModifRessource Options;
  int32_t NombreRemplacants = 0;
  TypeDomaine Ajoutees;  // weeks the relation gains
  TypeDomaine Enlevees;  // weeks it loses
};

// Whether the course ACours keeps a resource on the weeks the relation
// ARelation (one of the course's) loses: the course's relations over those
// weeks, the group's components and the class's groups read from the
// base's tables and indexes. A son's teacher relation may change only in a
// collective change, or by exactly one replacing teacher within the son's
// potential weeks.
bool VerifierMultipliciteRelation(TBaseXiSco* ABase, const TypeRelationCoursRessource& ARelation,
                                  uint32_t ANumeroRelation, const TypeCours& ACours,
                                  const TypeContexteMultiplicite& AContexte);

class TServiceRessourceCoursDirect : public TServiceAccesCoursDirect,
                                     public virtual IServiceRessourceCoursDirect {
 public:
  TS_CLASSE(TServiceRessourceCoursDirect, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceRessourceCoursDirect)
  TServiceRessourceCoursDirect(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                               TBaseXiSco* ABase);

  // Raises EReferenceInvalide for an absent relation, subject, alternation
  // or weighting.
  void ModifierPrecisionDeRelation(uint32_t ANumeroRelationCoursRessource,
                                   const TypePrecisionsRelation& APrecisions,
                                   uint32_t ANumeroMatiere, uint32_t ANumeroAlternance,
                                   uint32_t ANumeroPonderation, const UString& ANomGroupe) override;
  // Empty arrays: nothing changes, empty result. Otherwise every resource
  // must exist in the kind's table (EReferenceInvalide) before anything
  // changes; then each course in a transaction of its own, its refusals at
  // its input position.
  TypeRefusMultiple ModifierRessources(const TypeDateEffet& ADateEffet,
                                       std::span<const uint32_t> AListeCours,
                                       const TypeGenreRessource& AGenreRessources,
                                       const std::vector<uint32_t>& ARessourcesRemplacees,
                                       const std::vector<uint32_t>& ARessourcesRemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       const TypeOptionsModifRessource& AOptions) override;
  // Relations and rooms checked, then AppliquerSubstitution in a transaction:
  // False rolls back and raises EEtapeRefusee.
  void AppliquerSubstitutionRessources(const TypeDateEffet& ADateEffet,
                                       const TSubstitutionRessources*& ASubst) override;
  TypeRefus DifferencierGaev(const TypeDateEffet& ADateEffet, uint32_t ANoCours,
                             uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                             const UString& ANouveauNom, bool AGroupeCreeDansKIV) override;
  // One transaction for the whole call. Each course's codes at its input
  // position (absent courses reported nowhere); after a rollback every
  // course that reported nothing gets CODE_REFUS_TRANSACTION.
  TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet& ADateEffet,
                                           std::span<const uint32_t> ANosCours) override;
  TypeRefus SetDomaineRelationCoursRessource(
      const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
      const TypeGenreRessource& AGenreRessourcesRemplacantes,
      std::span<const uint32_t> ANumerosRessourcesRemplacantes,
      const TypeOptionsModifRessource& AOptions) override;
  // Raises EOperationNonApplicable "Ce prof n'est pas dans le cours
  // spécifié" when the course has no relation with the teacher.
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;

  // --- The core, for the operations of this unit and the auxiliary run.
  // Sets the weeks of relation ARelation to ADomaine (empty: deletes it),
  // with its sons and group components; the relations created on the way
  // are added to ACreees. CODE_REFUS_OK when done; no transaction of its
  // own (a refusal may leave writes behind: the caller rolls back). A
  // teacher relation deleted with replacing resources hands its precision
  // entries back in ASaisiesRendues (when given), for the replacing
  // teacher; without replacement they go with the relation.
  TypeCodeRefus ModifierDomaineRelation(
      const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaine& ADomaine,
      TypeGenreRessource AGenreRemplacants, std::span<const uint32_t> ARemplacants,
      TypeOptionsModifRessource AOptions, std::vector<uint32_t>& ACreees,
      std::vector<TypeSaisiePrecision>* ASaisiesRendues = nullptr);
  // The sons' relations with the father relation's resource (and, for a
  // class, with its parts) that meet its weeks, set to ADomaine.
  TypeCodeRefus CorrigerRelationsDesFils(const TypeDateEffet& ADateEffet,
                                         const TypeRelationCoursRessource& ARelation,
                                         const TypeDomaine& ADomaine,
                                         TypeGenreRessource AGenreRemplacants,
                                         std::span<const uint32_t> ARemplacants,
                                         TypeOptionsModifRessource AOptions,
                                         std::vector<uint32_t>& ACreees);

  // The substitution applied inside the caller's transaction; completed
  // with the substitution's applicator.
  virtual bool AppliquerSubstitution(const TypeDateEffet& ADateEffet,
                                     const TSubstitutionRessources& ASubst);

 protected:
  void DeclarerProxies() override;
  // The pupils of the course stay the same over its potential weeks: each
  // of its class, part and group relations holds them all.
  virtual bool ElevesConstants(uint32_t ACours, const TypeCours& ACoursLu);

 private:
  friend class TAuxServiceRessourceCoursDirect;
  // ModifierDomaineRelation's steps.
  class TModificationDomaineRelation;
  // Refusals of one course of AjouterProfsPrincipaux; raises
  // EOperationNonApplicable when an addition fails otherwise.
  TypeRefus AjouterProfsPrincipauxCours(const TypeDateEffet& ADateEffet, uint32_t ACours);
  TypeRefusMultiple ModifierRessourcesListe(
      const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
      TypeGenreRessource AGenre, std::span<const uint32_t> ARemplacees,
      std::span<const uint32_t> ARemplacantes, const TypeDomaine& ADomaine,
      TypeOptionsModifRessource AOptions, std::span<const uint32_t> ACoursIgnores = {});
  // The courses that DifferencierGaev changes, none when the course must
  // be refused (ARefus set).
  std::vector<uint32_t> CoursConcernesGaev(uint32_t ACours, uint32_t AGroupe, TypeRefus& ARefus);
};

}  // namespace tessaron
