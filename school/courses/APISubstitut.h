// The substitute facade of a base (IServiceSubstitut), for code inside the
// server: most operations forward to the direct substitute service, found at
// each call, inside a block of the publisher's API events ("blocked": the
// block is lifted on every exit, also when the call raises); "validated"
// operations first refuse a course that is absent or a father ("Le cours
// est invalide"). The facade's own operations: the temporary (local)
// courses from which substitutes are built (negative numbers, never
// journalled; whatever makes one releases it, also on failure), the
// transfer of course-resource relations, the normal course and weeks a
// placement replaces, the locked weeks, the replacing teachers of a course
// and a teacher's subject in a substitute, the placing of a local
// substitute (PoserSubstitutTmp) and the trial of its place
// (SubstitutTmpEstPlacable, always rolled back), the moves by day, the
// complementary substitute of a week, the evaluation of a substitute by the
// base's substitute constraint set, the lunch-service fill, the permanence
// of a course and the removal of substitutes and cancellations between two
// dates.
//
// The make-room lock taken through the facade counts for nobody. The proxy
// is local-only: no client reaches it. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TAPISubstitut : public TServiceNebrix, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TAPISubstitut, TServiceNebrix)
  TS_INTERFACES(IServiceSubstitut)
  // AConnexion: kept, never read (the base's facade is made with 0).
  TAPISubstitut(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase,
                int32_t AConnexion = 0);

  // --- Forwarded.
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override;
  void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) override;
  void VerrouillerMajAnnulationsPourFairePlace() override;
  void DeverrouillerMajAnnulationsPourFairePlace() override;
  void AnnulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                    const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                    uint32_t ANumeroCauseAnnulation,
                    const TypeOptionsAnnulationCours& AOptions) override;
  bool DesannulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                       const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                       uint32_t ANumeroCauseAnnulation,
                       bool ASupprimerSubstitutsStandardSiAbsence) override;
  IPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours,
                                     const TypeDomaine& ADomaine,
                                     const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                     uint32_t ANumeroCauseAnnulation,
                                     const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                            const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                            uint32_t ANumeroCauseAnnulation,
                                            TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                            const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> DesannulerListeCours(std::span<const uint32_t> ANumerosCours,
                                       const TypeDomaine& ADomaine,
                                       const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                       uint32_t ANumeroCauseAnnulation,
                                       const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         const TypeOptionOperationTableau& AOption) override;
  uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, const TypeDomaine& ADomaineAnnule,
                               const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                               uint32_t ADuree, const TypeForcageSubstitut& AForcer,
                               const TypeRoleSubstitut& ARole,
                               bool AEnleverRessourcesGenantes) override;
  uint32_t PlacerSubstitut(uint32_t ACoursModele, const TypeDomaine& ADomaineRemplace,
                           const TypeDomaine& ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
                           const TypeForcageSubstitut& AForcer) override;
  void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                          bool ACibleSansSalles, const TypeDomaine& ADomainePermutation,
                          uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) override;
  uint32_t ModifierRessourceSubstitut(uint32_t ACoursModele,
                                      const TypeGenreRessource& AGenreRessource,
                                      uint32_t ANumeroRessourceRemplacee,
                                      uint32_t ANumeroRessourceRemplacante,
                                      uint32_t ASalleRemplacante,
                                      const TypeDomaine& ADomaineRemplace,
                                      const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
                                      uint32_t ADuree, const TypeForcageSubstitut& AForcer,
                                      const TypeOptionsModifRessourceSubstitut& AOptions) override;
  bool ModifierDureeSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t ADuree,
                            TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                            TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                            const TypeOptionOperationTableau& AOption) override;
  bool SupprimerRessourceSubstitutSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                          const TypeGenreRessource& AGenreRessource,
                                          uint32_t ANumeroRessource,
                                          const TypeForcageSubstitut& AForcer,
                                          TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                          TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                          const TypeOptionOperationTableau& AOption) override;
  uint32_t ModifierMatiere(uint32_t ACoursModele, uint32_t AMatiere, uint32_t APourProf,
                           const TypeDomaine& ADomaine) override;
  bool ModifierMatiereSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                              uint32_t AMatiere, uint32_t APourProf,
                              TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                              TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                              const TypeOptionOperationTableau& AOption) override;
  void FairePlaceRessource(const TypeGenreRessource& AGenre, uint32_t ANoRessource,
                           const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                           uint32_t ANoCoursGenantNormal,
                           const TypeForcageSubstitut& AForcer) override;
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                             uint32_t ADeposePar) override;
  bool MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                 TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                 TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                 const TypeOptionOperationTableau& AOption) override;
  void EnleverPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) override;
  bool EnleverPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                const TypeOptionOperationTableau& AOption) override;
  void MettreSubstitutEnPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) override;
  bool MettreSubstitutEnPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                          TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                          const TypeOptionOperationTableau& AOption) override;
  void ModifierPonderationSubstitut(uint32_t ANoSubstitut, uint32_t APonderation,
                                    const TypeDomaine& ADomaine) override;
  void SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                       bool AConserverLesMemos,
                                       bool AConserverAnnulationsPourFairePlace,
                                       bool AConserverSubstituts,
                                       const TypeDomaine& ADomaineConcerne) override;
  uint32_t TransfererElevesVersCours(uint32_t ACoursSource, uint32_t ACoursCible,
                                     const TypeDomaine& ADomaineSource,
                                     const TypeDomaine& ADomaineCible, uint32_t ASalleRemplacante,
                                     const TypeForcageSubstitut& AForcer) override;
  std::vector<uint32_t> DeplacerCoursSolidairement(
      std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t ADeltaPlace, bool AGarderPotentielsAnnules, const TypeForcageSubstitut& AForcer,
      bool ADupliquerCours) override;
  TypeRefus ReporterDesCours(std::span<const uint32_t> ARessources,
                             const TypeGenreRessource& AGenreRessource,
                             std::span<const uint32_t> APlacesSelections,
                             const TypeReportGAEV& ATypeReportGAEV, TDateTime ADateAnnulation,
                             TDateTime ADateReport, int32_t ADeltaReport, bool AAnnulerCoursCibles,
                             const TypeForcageSubstitut& AForcer, bool ADupliquerCours) override;
  // The courses of AListeCours moved to day AJourCible, APartirDePlace
  // places further within the day; EOperationNonApplicable "Les cours ne
  // sont pas tous du même jour initial" when the placed ones start on
  // different days (unplaced ones do not count).
  std::vector<uint32_t> DeplacerCoursSolidairementSurJourAHeure(
      std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t AJourCible, int32_t APartirDePlace, bool AGarderPotentielsAnnules,
      const TypeForcageSubstitut& AForcer, bool ADupliquerCours) override;
  std::vector<uint32_t> DeplacerCoursSolidairementSurJour(
      std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t AJourCible, bool AGarderPotentielsAnnules, const TypeForcageSubstitut& AForcer,
      bool ADupliquerCours) override;
  TypeRefusMultiple AnnulerReportEntreDeuxDates(std::span<const uint32_t> ARessources,
                                                const TypeGenreRessource& AGenreRessource,
                                                TDateTime ADateSourceReporte,
                                                TDateTime ADateCibleReport,
                                                bool AConserverLesAnnulations) override;
  void SupprimerCoursDeSubstitutionEtAnnulations(
      const TAssociationCardinalDomaine*& ACoursEtDomaines,
      const TAssociationCardinalDomaine*& AAnnulationsEtDomaines) override;
  void TransformerCoursDeSubstitutionEnExceptionnels(
      const TAssociationCardinalDomaine*& ACoursEtDomaines) override;
  uint32_t RemplacerRessource(uint32_t ANoCours, const TypeGenreRessource& AGenreRessource,
                              uint32_t ANoRemplace,
                              const TypeGenreAnnulationRemplacementProfesseur& ATypeAnnulation,
                              uint32_t ANoRemplacant, uint32_t ANoAbsence,
                              const TypeDomaine& ADomaineInitial,
                              const TypePlaceEtDuree& AZonePossible,
                              const TypeOptionForcageRemplacement& AOptionForcage) override;

  // --- Own: permanence and clean-up between dates.
  // A permanence of ACours (forced through locked weeks for a substitute);
  // 0 when a service refuses it.
  uint32_t MettreEnPermanence(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace,
                              uint32_t ADuree) override;
  // The substitutes between the dates (with those replacing a course then)
  // lose those weeks and the cancellations of AFiltreAnnulation are
  // restored over them.
  void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
      TDateTime ADateMin, TDateTime ADateMax,
      const TypeCausesAnnulationCours& AFiltreAnnulation) override;

  // --- Own.
  // Refuses empty potential weeks ("Création cours sans domaine ").
  uint32_t CreerSubstitutTmp(uint32_t ACoursModele, const TypeDomaine& ADomaineModele,
                             const TypeDomaine& ADomainePotentiel, uint32_t ADuree) override;
  // A failed write of the precision is traced ("Substituts"), the local
  // course kept.
  uint32_t CreerSubstitutTmpAvecDroitSuppression(uint32_t ACoursModele,
                                                 const TypeDomaine& ADomaineModele,
                                                 const TypeDomaine& ADomainePotentiel,
                                                 uint32_t ADuree,
                                                 const TypePrecisionDroitPour& ADroitPour) override;
  // Its rights precisions, relations and the course itself.
  void LibererSubstitutTmp(uint32_t ASubstitut) override;
  bool EnleverDomaineSubstitutSaufVerrouille(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                             uint32_t ADeposePar) override;
  // The substitutes that AjouterRemplacantsPourCours (simple replacements
  // only) records, lying within the course's hours; ascending.
  std::vector<uint32_t> RemplacantsSurPlacePourCours(uint32_t ANoCoursInitial,
                                                     const TypeDomaine& ADomaine) override;
  // AListeRemplacants and AListeMatieres are the engine's index tables
  // (TTableauIndices), filled sorted without duplicates; each output may be
  // absent.
  void AjouterRemplacantsPourCours(
      uint32_t ACoursNormal, const TypeDomaine& ADomaine,
      const TypeDeterminationRemplacement& ADeterminationRemplacement,
      const TMultiAssociationCardinalCardinal*& ASubstitutsParRemplacant,
      const TObjetInterfacable*& AListeRemplacants,
      const TObjetInterfacable*& AListeMatieres) override;
  uint32_t GetMatierePourSubstitut(uint32_t AProf, uint32_t ASubstitut) override;
  void TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible,
                                         const TypeDomaine& ADomaineDepart,
                                         const TypeDomaine& ADomaineCible,
                                         bool ACibleEstLocalTmp) override;
  void TransfererRelationsCoursRessourceSauf(
      uint32_t ANoSource, uint32_t ANoCible, const TypeDomaine& ADomaineDepart,
      const TypeDomaine& ADomaineCible, const TypeTableauNumerosRessourcesParGenre& ASaufRessources,
      bool ACibleEstLocalTmp) override;
  // Raises EErreurPoseSubstitut "Cours réf inexistant: " and the number for
  // an absent ACoursRef.
  void RemplacementCoursRefEnAnnulationCoursNormal(uint32_t ACoursRef,
                                                   const TypeDomaine& ADomaineRemplacement,
                                                   uint32_t& ACoursNormal,
                                                   TypeDomaine& ADomaineAnnulation) override;
  TypeDomaine DomaineNonVerrouille(const TypeDomaine& ADomaine) override;
  // The longest run of the course's places that its substitutes leave free
  // on ASemaine (the first of equal runs; the whole course when none is
  // free, as when all are) made a substitute. Only the first 256 places of
  // the course are tracked.
  uint32_t CreerSubstitutComplementaire(uint32_t ACoursInitial, int32_t ASemaine,
                                        const TypeForcageSubstitut& AForcer) override;
  // The base's substitute constraint set over ADomaineEvaluation; with
  // ADureeEvaluee a local copy of that length is evaluated and released.
  // The six replacement diagnostics are never applied.
  void EvaluerSubstitut(uint32_t ANumeroCours, const TypeModeEvaluationCours& AModeEvaluation,
                        const TObjetInterfacable*& AValPlaces,
                        const TObjetInterfacable*& AAvecDiagnostic,
                        const TObjetInterfacable*& AAvecDiagAssoupli,
                        const TypeDiagnosticsInactifs& ADiagnosticsInactifs, uint32_t ADureeEvaluee,
                        const TypeDomaine& ADomaineSubstitution,
                        const TypeDomaine& ADomaineEvaluation) override;
  void EvaluerSubstitut(uint32_t ANumeroCours, const TypeModeEvaluationCours& AModeEvaluation,
                        const TObjetInterfacable*& AValPlaces,
                        const TObjetInterfacable*& AAvecDiagnostic,
                        const TObjetInterfacable*& AAvecDiagAssoupli,
                        const TypeDiagnosticsInactifs& ADiagnosticsInactifs, uint32_t ADureeEvaluee,
                        const TypeDomaine& ADomaine) override;
  // Per lunch service, week and day: the classes left exactly that one
  // active service by their courses (all zeros unless the lunch break and
  // its distribution are managed). The current records of the course and
  // relation tables are restored.
  TypeTableauRemplissage GetRemplissageServices(const TypeDomaine& ADomaine,
                                                uint32_t AIgnorantCours) override;
  // The local substitute placed as a new course (the local course stays);
  // 0 when its creation failed.
  uint32_t PoserSubstitutTmp(uint32_t ANumeroSubstitut, uint32_t& ANoCoursRef,
                             const TypeDomaine& ADomaineRemplace, uint32_t APlace,
                             bool AAutoriserEnleverDerniereRessource,
                             const TypeForcageSubstitut& AForcer,
                             const TypeDomaine& AReannulationImmediate) override;
  // Whether room could be made for the local substitute at APlace; the
  // base is left as it was. Raises for a course that is no local substitute.
  bool SubstitutTmpEstPlacable(uint32_t ASubstitut, uint32_t APlace, uint32_t ACoursGenantAccepte,
                               const TypeDomaine& ADomaineOuCoursGenantAccepte) override;

  // The direct room pair of the facade's room argument: 0 keeps the rooms,
  // KSansSalle removes them, any other number replaces them by that room.
  static void PaireSalle(uint32_t ASalle, bool& ARemplacerSalles, uint32_t& ASalleDirecte);
  static constexpr uint32_t KSansSalle = 0xFFFFFFFFu;
  int32_t Connexion() const { return FConnexion; }

 protected:
  void DeclarerProxies() override;

 private:
  // AAppel(the base's direct substitute service), the base's API events
  // blocked around it; its result.
  template <class F>
  auto Transmettre(F&& AAppel);
  void Valider(uint32_t ACours) const;
  // It has a normal course and lies, by weeks and by hours, within none.
  bool EstSubstitutDeplace(uint32_t ASubstitut) const;

  TBaseXiSco* FBase;
  int32_t FConnexion;
};

}  // namespace tessaron
