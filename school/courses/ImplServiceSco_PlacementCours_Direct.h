// The placement service of a base, called by the clients
// (IServicePlacementCoursDirect): courses placed in the weekly grid and
// taken off it, son courses posed inside their father, the potential weeks
// of courses changed, and the violations of the base switched and updated.
// The pose itself is TPoseCours's.
//
// Placer and Deposer run in a transaction of their own; ModifierDomaine in
// an outer one and one inner transaction per course; PoserFils in a nested
// level of the caller's. Argument errors raise before anything is written
// and leave the base unchanged; the refusals of the array operations are
// reported at the position of each course in the input list. Rights: every
// operation modifies ("Base.Modifier"), ActiverViolations administers; the
// reserved depose option and domain modes are an administrator's
// (DroitsArgumentsCours.h). Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/courses/PoseCours.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;
class TListeProxiesServicesInvocables;
class TNetBase;

class TServicePlacementCoursDirect : public TServiceNebrix,
                                     public virtual IServicePlacementCoursDirect {
 public:
  TS_CLASSE(TServicePlacementCoursDirect, TServiceNebrix)
  TS_INTERFACES(IServicePlacementCoursDirect)
  TServicePlacementCoursDirect(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                               TBaseXiSco* ABase);

  // Raises EReferenceInvalide for an absent course, EArgumentInvalide for a
  // son, a depose asked as a placement, a real place in SemaineQ or a place,
  // duration, period or option out of range.
  TypeObstaclesSuperposition Placer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    uint32_t APlace, const TypeGenrePeriode& AQuinzaine,
                                    uint32_t ADuree, const TypeDomaine& ADomaine,
                                    const TypeDomaine& ADomaineSubstitutsProteges,
                                    const TypeOptionsPlacementCours& AOptionsPlacement,
                                    std::vector<uint32_t>& ACousinsGenants, uint32_t& AFractionne,
                                    TypeRefus& ARefus) override;
  TypeObstaclesSuperposition PoserFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils,
                                       uint32_t APlaceRelative, const TypeGenrePeriode& AQuinzaine,
                                       uint32_t ADuree, const TypeDomaine& ADomaine,
                                       const TypeOptionsPlacementCours& AOptions,
                                       std::vector<uint32_t>& ACousinsGenants) override;
  TypeRefusMultiple Deposer(const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
                            const TypeDomaine& ADomaine,
                            const TypeDomaine& ADomaineSubstitutsProteges,
                            const TypeOptionsDeposeCours& AOptionsDepose) override;
  // Added and removed weeks that meet raise before anything is done; each
  // refusal is reported at the course's position in AListeCours, an absent
  // course with CODE_REFUS_COURS_INEXISTANT.
  TypeRefusMultiple ModifierDomaine(const TypeDateEffet& ADateEffet,
                                    std::span<const uint32_t> AListeCours,
                                    const TypeDomaine& ADomainePotentielAjoute,
                                    const TypeDomaine& ADomainePotentielEnleve,
                                    uint32_t ACalendrier,
                                    const TypeModeModifDomaine& AMode) override;
  void ActiverViolations(const TypeOptionViolation& AAction) override;
  // AAnciennePlaceVraie KSansAnciennePlace: none.
  void MettreAJourViolations(std::span<const uint32_t> ACours, const TypeDomaine& ADomaineModifie,
                             uint32_t AAnciennePlaceVraie,
                             const TypeModeAuto& AModeAutomatique) override;

  // The wire's "no old place" of MettreAJourViolations.
  static constexpr uint32_t KSansAnciennePlace = 0xFFFFFFFFu;

  // The check of a change of potential weeks: CODE_REFUS_OK with the new
  // potential weeks and the weeks to pose again, or the refusal.
  TypeCodeRefus VerifierModifDomaine(uint32_t ACours, const TypeDomaine& AAjoute,
                                     const TypeDomaine& AEnleve, TypeModeModifDomaine AMode,
                                     uint32_t ACalendrier, TypeDomaine& ANouveauPotentiel,
                                     TypeDomaine& ADomaineAPoser);
  TypeCodeRefus AppliquerModifDomaine(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                      const TypeDomaine& ADomaineAPoser,
                                      const TypeDomaine& ANouveauPotentiel,
                                      TypeModeModifDomaine AMode, uint32_t ACalendrier,
                                      const TypeDomaine& AAjoute, const TypeDomaine& AEnleve);

  TPoseCours& Pose() { return FPose; }

 protected:
  void DeclarerProxies() override;

 private:
  // After a pose: a father printed as one block whose sons no longer all
  // have its duration and period loses the grouping.
  void CorrigerRegroupement(uint32_t APere);
  // The steps of Placer.
  void ControlerArgumentsPlacer(const TypeCours& ACours, uint32_t APlace,
                                TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                const TypeDomaine& ADomaine,
                                const TypeDomaine& ADomaineSubstitutsProteges,
                                const TypeOptionsPlacementCours& AOptions) const;
  void ControlerSensPlacement(bool AEtaitPlace, uint32_t APlace, TypeGenrePeriode AQuinzaine) const;
  bool DateEffetDuDeplacement(uint32_t ACours, uint32_t APlace, const TypeDateEffet& ADateEffet,
                              TypeDateEffet& ADate);
  TypeObstaclesSuperposition ObstaclesAvantPlacement(uint32_t ACours, const TypeCours& ARecord,
                                                     uint32_t ADuree, TypeGenrePeriode AQuinzaine,
                                                     const TypeDomaine& ATravail) const;
  void LimiterFilsVolatiles(uint32_t ACours);
  void SuivreAlternance(uint32_t ACours);
  TypeDomaine DomaineFrequence(TypeGenrePeriode APeriode) const;
  // The steps of Deposer.
  TypeRefus DeposerCoursDeLaListe(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                  const TypeDomaine& ADomaine, const TypeDomaine& AProteges,
                                  const TypeOptionsDeposeCours& AOptions);
  TypeCodeRefus RefusAvantDepose(uint32_t ACours, const TypeCours& ARecord,
                                 const TypeDomaine& ADomaine,
                                 const TypeOptionsDeposeCours& AOptions, bool& ARien);
  // The steps of ModifierDomaine and of its check.
  TypeCodeRefus ModifierDomaineCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                     const TypeDomaine& AAjoute, const TypeDomaine& AEnleve,
                                     TypeModeModifDomaine AMode, uint32_t ACalendrier,
                                     bool& ASupprimer);
  void SupprimerCoursSansSemaine(const TypeDateEffet& ADateEffet,
                                 const std::vector<uint32_t>& ACours,
                                 const std::vector<int32_t>& APositions, TypeModeModifDomaine AMode,
                                 TypeRefusMultiple& AResultat);
  bool FrerePartageRessource(uint32_t AFils) const;
  TypeCodeRefus VerifierPlaceModifDomaine(uint32_t ACours, const TypeCours& ARecord,
                                          const TypeDomaine& ADomaineAPoser) const;
  // The steps of AppliquerModifDomaine: the course as it was before the
  // change, and the weeks whose arrangements stay.
  struct TypeModifDomaineCours {
    uint32_t Place = 0;
    TypeEtatCours Etat = TypeEtatCours::APoser;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
    TypeStatutCours Statut = TypeStatutCours::EnseignementNormal;
    // The import and split modes, which keep every arrangement.
    bool ModeSpecial = false;
    TypeDomaine Proteges;
  };
  void EcrirePotentiels(const std::vector<uint32_t>& ACours, const TypeDomaine& ANouveauPotentiel,
                        uint32_t ACalendrier);
  TypeCodeRefus AjusterRelations(const TypeDateEffet& ADateEffet,
                                 const std::vector<uint32_t>& ACours, const TypeDomaine& AAjoute,
                                 const TypeDomaine& ASortantes, TypeModeModifDomaine AMode);
  void CorrigerAlternance(uint32_t ACours);
  void EnleverAmenagements(uint32_t ACours, const TypeDomaine& AEnleve, bool AModeSpecial);
  TypeCodeRefus ReposerModifDomaine(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    const TypeDomaine& ADomaineAPoser,
                                    const TypeModifDomaineCours& AModif);
  void EcrireCours(uint32_t ACours, TypeCours& ARecord);
  TypeRefus DeposerUnCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                           const TypeDomaine& ADomaine, const TypeDomaine& AProteges,
                           const TypeOptionsDeposeCours& AOptions);

  TBaseXiSco* FBase;
  TPoseCours FPose;
};

}  // namespace tessaron
