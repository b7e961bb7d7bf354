// The substitute service of a base, called by the clients
// (IServiceSubstitutDirect). Built here: the weeks of a substitute changed
// or removed, the split of a substitute, its deletion, the compaction of
// equal substitutes into one record, and the lock on the upkeep of the
// cancellations made to make room; the creation and placing of substitutes
// and the making of room for them (ImplServiceSco_SubstitutPose.cpp):
// normal courses in the way cancelled with the cause cacPourFairePlace,
// substitutes in the way shortened, and those cancellations withdrawn again
// where nothing is in the way any more; the cancelling and restoring of a
// course (ImplServiceSco_SubstitutAnnulation.cpp) with the array operations
// of cancelling and restoring; the permanences, the weekly clean-ups and the
// courses kept during councils (ImplServiceSco_SubstitutPermanence.cpp); the
// changes of a substitute's resources, subject, duration or weighting, the
// replacement of an absent resource, the transfer of pupils or arrangements,
// swaps and exceptional courses (ImplServiceSco_SubstitutModification.cpp);
// the joint moves and the reports to another date
// (ImplServiceSco_SubstitutDeplacement.cpp).
//
// A substitute is a course of status EnseignementRemplacement to
// EnseignementHistorique linked to the normal courses it replaces by
// course-substitute relations. Each changing operation checks its
// arguments before anything is written, then runs in a transaction (nested
// ones merge into the caller's); a failure rolls it back. The compaction
// counter and the make-room lock are raised and lowered by scope guards,
// so that no exit leaves them raised.
//
// The make-room lock called by a client counts for the request's
// connection: a client lowers it by no more than it raised it, and the
// base's counter takes back the share of a connection that leaves. Calls
// from inside the server (the facade) count for nobody.
//
// Rights: modify; CompacterTousSubstituts, FairePlaceTousSubstituts and
// SupprimerCoursDeSubstitutionEtAnnulations administer; forcing through
// locked weeks is an administrator's (DroitsArgumentsCours.h), and so are
// rights precisions in a model that the reference course does not already
// carry. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/ListesModele.h"

namespace tessaron {

class TBaseXiSco;
class TIndexSubstitutsSansNormal;

// EnseignementRemplacement .. EnseignementHistorique.
bool StatutSubstitut(TypeStatutCours AStatut);
// The substitute has a normal course and lies, by weeks and by hours,
// within none of its normal courses.
bool SubstitutDeplace(TBaseXiSco* ABase, uint32_t ASubstitut);

// The resources of a course as the compaction compares them: the sorted
// numbers of each kind, and the (teacher, subject) pairs in the order of
// the course's relations.
struct TRessourcesCompactage {
  std::vector<uint32_t> ParGenre[KNombreGenresRessource];
  std::vector<std::pair<uint32_t, uint32_t>> MatieresProfs;
  friend bool operator==(const TRessourcesCompactage&, const TRessourcesCompactage&) = default;
  // Of every relation for a substitute, of those meeting its weeks for
  // another course.
  static TRessourcesCompactage DuCours(TBaseXiSco* ABase, uint32_t ACours,
                                       const TypeCours& ARecord);
  uint64_t Hachage() const;
};

// A piece of a course: its first place and its length.
struct TPieceCours {
  uint32_t Place = 0;
  uint32_t Duree = 0;
  friend bool operator==(const TPieceCours&, const TPieceCours&) = default;
};
// The parts of [APlace, APlace + ADuree) outside the absence's places
// [ADebut, AFin]: the part before, then the part after; none when they do
// not meet.
std::vector<TPieceCours> PartiesHorsAbsence(uint32_t APlace, uint32_t ADuree, uint32_t ADebut,
                                            uint32_t AFin);
// The part of [APlace, APlace + ADuree) within [ADebut, AFin]; Duree 0 when
// none.
TPieceCours PartiePendantAbsence(uint32_t APlace, uint32_t ADuree, uint32_t ADebut, uint32_t AFin);

// A relation of ACours to the resource over ADomaine, with the table's
// defaults and the empty alternation: what a substitute's local copy is
// given.
TypeRelationCoursRessource NouvelleRelationCours(TBaseXiSco* ABase, uint32_t ACours,
                                                 TypeGenreRessource AGenre, uint32_t ARessource,
                                                 const TypeDomaine& ADomaine);

// A local course of the facade (PoserSubstitutTmp's) released on every
// exit; Liberer releases it at once, a failure reaching the caller.
class TSubstitutTmpLibere {
 public:
  TSubstitutTmpLibere(IPtr<IServiceSubstitut> AFacade, uint32_t ALocal);
  ~TSubstitutTmpLibere();
  TSubstitutTmpLibere(const TSubstitutTmpLibere&) = delete;
  TSubstitutTmpLibere& operator=(const TSubstitutTmpLibere&) = delete;
  void Liberer();

 private:
  IPtr<IServiceSubstitut> FFacade;
  uint32_t FLocal;
};

class TServiceSubstitutDirect : public TServiceAccesCoursDirect,
                                public TNonApplicable_IServiceSubstitutDirect {
 public:
  TS_CLASSE(TServiceSubstitutDirect, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceSubstitutDirect)
  TServiceSubstitutDirect(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                          TBaseXiSco* ABase);

  // Refuses a course that is no substitute, and no weeks.
  void ModifierDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine) override;
  // The weeks actually removed; every week removed deletes the substitute
  // and answers none.
  TypeDomaine EnleverDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                      uint32_t ADeposePar,
                                      const TypeForcageSubstitut& AForcer) override;
  // The new substitute that holds ADomaineInchange (0 when its creation
  // gave none); the substitute keeps its number and the other weeks.
  uint32_t FractionnerSubstitutNumero(uint32_t ANoSubstitut, const TypeDomaine& ADomaineInchange,
                                      uint32_t ACoursNormalPartieFractionnee) override;
  void CompacterSubstitut(uint32_t ANoSubstitut) override;
  void CompacterTousSubstituts(bool ASeulementLiesANormaux) override;
  void VerrouillerMajAnnulationsPourFairePlace() override;
  void DeverrouillerMajAnnulationsPourFairePlace() override;
  // Deferred to the release of the make-room lock while it is raised.
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override;

  // --- Creating and placing substitutes, making room.
  // The new substitute of ANoCoursNormal at APlace over ADomaineSubstitue,
  // replacing it over ADomaineAnnule; room made first (cForcerNon) or after.
  uint32_t CreerSubstitutPlace(uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule,
                               const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                               uint32_t ADuree, const TypeForcageSubstitut& AForcer,
                               const TypeDomaine& AReannulationImmediate,
                               const TypeRoleSubstitut& ARole,
                               bool AEnleverRessourcesGenantes) override;
  // Raises EErreurPoseSubstitutFairePlace when room cannot be made; the
  // cousins are restored and the transaction rolled back.
  void FairePlaceSubstitut(uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine, uint32_t APlace,
                           uint32_t ADuree, const TypeForcageSubstitut& AForcer,
                           uint32_t ACousinGenantNormal, const TypeDomaine& ADomaineGenantNormal,
                           bool APourCoursBidon, bool APourHistorique) override;
  // Room for one resource: only substitutes are moved out of the way.
  void FairePlaceRessource(const TypeGenreRessource& AGenre, uint32_t ANoRessource,
                           const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                           uint32_t ANoCoursGenantNormal,
                           const TypeForcageSubstitut& AForcer) override;
  // Every substitute over ADomaine gets its room, forcing locked weeks; a
  // refusal leaves that one and goes on.
  void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) override;
  // The substitute made from the models, placed at APlace; 0 when its
  // creation failed (nothing of the making of room stays then).
  uint32_t PoserModeleSubstitutTmp(
      const TypeModeleSubstitutTmp& AModeleSubstitut, const TypeRecModelesRCRTmp& AModeleRCRs,
      const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour, uint32_t& ANoCoursRef,
      uint32_t APlace, const TypeDomaine& ADomaineRemplace, bool AAutoriserEnleverDerniereRessource,
      const TypeForcageSubstitut& AForcer, const TypeDomaine& AReannulationImmediate) override;

  // --- Cancelling and restoring (ImplServiceSco_SubstitutAnnulation.cpp).
  // A normal or historical course gets a cancellation over the weeks not
  // yet cancelled by that cause and number (ADomaineAnnule); a substitute
  // loses the weeks (ADomaineAnnule empty). Locked weeks are left unless
  // forced (an administrator's). With automatic substitutes for an
  // absence, the parts outside the absence and, when the course stays
  // viable, the course without the absent resources during it are placed;
  // a refusal of one piece is traced and leaves the cancellation.
  void AnnulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                    const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                    uint32_t ANumeroCauseAnnulation, const TypeOptionsAnnulationCours& AOptions,
                    TypeDomaine& ADomaineAnnule, std::vector<uint32_t>& ASubstitutsCrees) override;
  // False when room could not be made for the restored course (it stays
  // restored, in conflict).
  bool DesannulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                       const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                       uint32_t ANumeroCauseAnnulation,
                       bool ASupprimerSubstitutsStandardSiAbsence) override;
  // Each item of a cancelling or restoring array (AnnulerOuSupprimer,
  // ...Seances), in one transaction: a service's refusal goes to the result
  // and, unless the course was deleted by the operation itself, to AEchecs;
  // under OOT_AnnulerSiErreur every item goes to AEchecs and the refusal to
  // the caller, nothing written. Other faults pass at once.
  IPtr<IResultat> CadreSeances(const TypeCardinalDomaineDynArray& AItems,
                               TypeCardinalDomaineDynArray& AEchecs,
                               TypeOptionOperationTableau AOption,
                               const std::function<void(const TypeCardinalDomaine&)>& AOperation);
  // What an item of an array came to: done (counted; with a number other
  // than KSans, a creation's result, 0 meaning nothing created and a
  // failure), left out, or absent (among the cancelled; AbsentEchec also a
  // failure).
  enum class TIssueItem { Fait, Ignore, Absent, AbsentEchec };
  // The operation of one item; ANumero starts at KSans.
  using TOperationItem = std::function<TIssueItem(const TypeCardinalDomaine&, uint32_t& ANumero)>;
  // The frame of every array operation: one transaction and one result for
  // the array; AResultats receives each done item with its number (its own
  // when none), and each failed one. A service's refusal goes to the result
  // and, unless the course was deleted by the operation itself, to both
  // arrays; under OOT_AnnulerSiErreur both arrays get every item and the
  // refusal passes, nothing written. Other faults pass at once.
  IPtr<IResultat> CadreTableau(const TypeCardinalDomaineDynArray& AItems,
                               TypeCardinalDomaineDynArray* AResultats,
                               TypeCardinalDomaineDynArray* AEchecs,
                               TypeOptionOperationTableau AOption,
                               const TOperationItem& AOperation);
  // Counts no success.
  IPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours,
                                     const TypeDomaine& ADomaine,
                                     const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                     uint32_t ANumeroCauseAnnulation,
                                     const TypeOptionOperationTableau& AOption) override;
  // Courses neither normal nor historical, and absent ones, are skipped.
  IPtr<IResultat> DesannulerListeCours(std::span<const uint32_t> ANumerosCours,
                                       const TypeDomaine& ADomaine,
                                       const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                       uint32_t ANumeroCauseAnnulation,
                                       const TypeOptionOperationTableau& AOption) override;
  // An absent course counts among the cancelled, a course of another status
  // too and fails.
  IPtr<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         const TypeOptionOperationTableau& AOption) override;

  // --- Permanences and clean-ups (ImplServiceSco_SubstitutPermanence.cpp).
  // A permanence of each normal or historical course at its place over the
  // item's weeks.
  IPtr<IResultat> MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                            TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                            TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                            const TypeOptionOperationTableau& AOption) override;
  // The substitute's weeks within ADomaine become a permanence (or a
  // replacement again); its other weeks are split off first. Nothing when
  // it has no week in ADomaine.
  void PermanenceSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                           bool ADomaineAAjouter) override;
  IPtr<IResultat> PermanenceSubstitutSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                             bool ADomaineAAjouter,
                                             TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                             const TypeOptionOperationTableau& AOption) override;
  // Substitutes lose their weeks (locked ones too), cancellations are
  // restored with the removal of their automatic substitutes (a make-room
  // one is withdrawn where nothing is in the way any more); room not made
  // leaves a course in conflict. An administrator's.
  void SupprimerCoursDeSubstitutionEtAnnulations(
      std::span<const TypeCardinalDomaine> ACoursEtDomaines,
      std::span<const TypeCardinalDomaine> AAnnulationsEtDomaines) override;
  // The substitutes, memos and cancellations of a course (and of its sons
  // for the cancellations) over ADomaineConcerne, less what is kept;
  // historical substitutes and cancellations always stay.
  void SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                       bool AConserverLesMemos,
                                       bool AConserverAnnulationsPourFairePlace,
                                       bool AConserverSubstituts,
                                       const TypeDomaine& ADomaineConcerne) override;

  // Week by week of ADomaine, the course cancelled by the councils of
  // ASessions (and by nothing else) is kept on each run of at least
  // ADureeMin places that those councils leave free; each piece is linked
  // to the councils. The pieces made.
  std::vector<uint32_t> CreerMaintienDeCoursAnnuleParConseil(uint32_t ANumeroCours,
                                                             const TypeDomaine& ADomaine,
                                                             std::span<const uint32_t> ASessions,
                                                             uint32_t ADureeMin) override;

  // A normal or historical course cancelled over ADomaine (less the weeks
  // whose day of its place is not worked), a substitute losing ADomaine;
  // refuses an absent course, a council and a cancelled substitute.
  void AnnulerOuSupprimerUn(uint32_t ACours, const TypeDomaine& ADomaine,
                            TypeCauseAnnulationCours ACause, uint32_t ANumeroCause);
  IPtr<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                            const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                            uint32_t ANumeroCauseAnnulation,
                                            TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                            const TypeOptionOperationTableau& AOption) override;

  // --- Changing substitutes (ImplServiceSco_SubstitutModification.cpp).
  // A copy of the course with one resource replaced (or rooms changed, or
  // only another place or duration) placed over ADomaineRemplacant at
  // APlace, replacing the course over ADomaineRemplace; identical
  // neighbouring substitutes merge into it. 0 when the creation failed
  // (nothing written then).
  uint32_t ModifierRessourceSubstitut(uint32_t ANoCoursModele,
                                      const TypeGenreRessource& AGenreRessource,
                                      uint32_t ANumeroRessourceRemplacee,
                                      uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles,
                                      uint32_t ANoSalleRemplacante,
                                      const TypeDomaine& ADomaineRemplace,
                                      const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
                                      uint32_t ADuree, const TypeForcageSubstitut& AForcer,
                                      const TypeOptionsModifRessourceSubstitut& AOptions) override;
  IPtr<IResultat> ModifierDureeSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                       uint32_t ADuree,
                                       TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                       TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                       const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> SupprimerRessourceSubstitutSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines,
      const TypeGenreRessource& AGenreRessource, uint32_t ANumeroRessource,
      const TypeForcageSubstitut& AForcer, TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
      const TypeOptionOperationTableau& AOption) override;
  // A substitute changed in place (its other weeks split off first), a
  // normal or historical course through a new substitute at its place.
  void ModifierMatiereSubstitut(uint32_t ANoCoursModele, uint32_t AMatiere, uint32_t APourProf,
                                const TypeDomaine& ADomaine, uint32_t& ACoursResultat) override;
  IPtr<IResultat> ModifierMatiereSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         uint32_t AMatiere, uint32_t APourProf,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         const TypeOptionOperationTableau& AOption) override;
  void ModifierPonderationSubstitut(uint32_t ANoSubstitut, uint32_t APonderation,
                                    const TypeDomaine& ADomaine) override;
  // The replacement of an absent resource. A refusal of the placing under
  // cRemplacerJusteForcerRemplacantsDeRemplacants, caused by exactly one
  // ordinary substitute of the same course, is retried with
  // cRemplacerForcerEtTrouer after everything of the first attempt was
  // rolled back.
  uint32_t RemplacerRessource(uint32_t ANoCours, const TypeGenreRessource& AGenreRessource,
                              uint32_t ANoRemplace,
                              const TypeGenreAnnulationRemplacementProfesseur& ATypeAnnulation,
                              uint32_t ANoRemplacant, uint32_t ANoAbsence,
                              const TypeDomaine& ADomaineInitial,
                              const TypePlaceEtDuree& AZonePossible,
                              const TypeOptionForcageRemplacement& AOptionForcage) override;
  uint32_t TransfererElevesVersCours(uint32_t ANoSource, uint32_t ANoCible,
                                     const TypeDomaine& ADomaineSource,
                                     const TypeDomaine& ADomaineCible, bool ARemplacerSalles,
                                     uint32_t ANoSalleRemplacante,
                                     const TypeForcageSubstitut& AForcer) override;
  void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                          bool ACibleSansSalles, const TypeDomaine& ADomainePermutation,
                          uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) override;
  void TransfererAmenagementsCours(uint32_t ADepuisCours, uint32_t AVersCours,
                                   const TypeDomaine& ADomaine,
                                   const TypeTransfertAmenagements& AModeTransfert) override;
  void TransformerCoursDeSubstitutionEnExceptionnels(
      std::span<const TypeCardinalDomaine> ACoursEtDomaines) override;
  // ModifierRessourceSubstitut without the rights check of the forcing.
  uint32_t ModifierRessource(uint32_t ANoCoursModele, TypeGenreRessource AGenreRessource,
                             uint32_t ANumeroRessourceRemplacee,
                             uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles,
                             uint32_t ANoSalleRemplacante, const TypeDomaine& ADomaineRemplace,
                             const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
                             uint32_t ADuree, TypeForcageSubstitut AForcer,
                             const TypeOptionsModifRessourceSubstitut& AOptions);
  // Whether ARessource is absent where the local course T meets an
  // absence at APlace; the absent resources of the other absences are
  // taken off T over their weeks.
  bool RemplacantAbsent(uint32_t T, uint32_t APlace, uint32_t ARessource,
                        TypeGenreRessource AGenre);
  // The substitute S cut around the zone: its parts before and after
  // become new substitutes over the zone's weeks, which S loses. Virtual
  // so that a test may make it fail.
  virtual void DegagerSubstitutDeZone(uint32_t S, const TypePlaceEtDuree& AZone);
  // --- Moving courses together and reports (ImplServiceSco_SubstitutDeplacement.cpp).
  // All or nothing: a shift that takes a placed course off the grid or over
  // its day's end raises EEtapeRefusee; the courses that cannot be placed
  // raise one EErreurDeplacerSolidairementPoseSubstituts with every
  // blocking condition and course in the way. The result follows the
  // processing order (by effective place, earliest first for a shift above
  // 0), 0 for an unplaced course.
  std::vector<uint32_t> DeplacerCoursSolidairement(
      std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t ADeltaPlace, bool AGarderPotentielsAnnules, const TypeForcageSubstitut& AForcer,
      bool ADupliquerCours) override;
  // One code: refused shifts and GAEV courses change nothing; any failure
  // but EErreurDeplacerSolidairementPoseSubstituts (which goes on) answers
  // CODE_REFUS_ANORMAL, rolled back (a missing predefined tag included).
  TypeRefus ReporterDesCours(std::span<const uint32_t> ARessources,
                             const TypeGenreRessource& AGenreRessource,
                             std::span<const uint32_t> APlacesSelections,
                             const TypeReportGAEV& ATypeReportGAEV, TDateTime ADateAnnulation,
                             TDateTime ADateReport, int32_t ADeltaReport, bool AAnnulerTousLesCours,
                             const TypeForcageSubstitut& AForcer, bool ADupliquerCours) override;
  // Never raises but for bad arguments; CODE_REFUS_COURS_INEXISTANT at 0
  // with nothing changed when no report is found.
  TypeRefusMultiple AnnulerReportEntreDeuxDates(std::span<const uint32_t> ARessources,
                                                const TypeGenreRessource& AGenreRessource,
                                                TDateTime ADateSourceReporte,
                                                TDateTime ADateCibleReport,
                                                bool AConserverLesAnnulations) override;
  // DeplacerCoursSolidairement without the argument checks, the shift on
  // 64 bits.
  std::vector<uint32_t> DeplacerSolidairement(
      std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int64_t ADeltaPlace, bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer,
      bool ADupliquerCours);

  // --- The same without the rights checks (the server's own work).
  void FairePlace(uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine, uint32_t APlace,
                  uint32_t ADuree, TypeForcageSubstitut AForcer, uint32_t ACousinGenantNormal,
                  const TypeDomaine& ADomaineGenantNormal, bool APourCoursBidon,
                  bool APourHistorique);
  // The common core of the making of room: AVenant at APlace over
  // ADomaine, the cousins ACousins (course, weeks) not counted in the way
  // on their weeks; APourCoursBidon a dummy course (every normal course in
  // the way refuses), APourHistorique a historical course being created.
  // Virtual so that a test may watch the course room is made for.
  virtual void FairePlaceAvecCousins(uint32_t AVenant, const TypeDomaine& ADomaine, uint32_t APlace,
                                     uint32_t ADuree, TypeForcageSubstitut AForcer,
                                     const std::vector<TypeCardinalDomaine>& ACousins,
                                     bool APourCoursBidon, bool APourHistorique);
  uint32_t PoserModele(const TypeModeleSubstitutTmp& AModeleSubstitut,
                       const TypeRecModelesRCRTmp& AModeleRCRs,
                       const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour,
                       uint32_t& ANoCoursRef, uint32_t APlace, const TypeDomaine& ADomaineRemplace,
                       bool AAutoriserEnleverDerniereRessource, TypeForcageSubstitut AForcer,
                       const TypeDomaine& AReannulationImmediate);
  // A local course from the models (released by the caller); raises, with
  // nothing left, for an unknown number.
  uint32_t CreerTmpDepuisModele(const TypeModeleSubstitutTmp& AModele,
                                const TypeRecModelesRCRTmp& AModeleRCRs);
  // Places the local course ALocal: a new record, ALocal itself unchanged.
  uint32_t PoserSubstitutLocal(uint32_t ALocal, uint32_t& ANoCoursRef,
                               const TypeDomaine& ADomaineRemplace, uint32_t APlace,
                               bool AAutoriserEnleverDerniereRessource,
                               TypeForcageSubstitut AForcer,
                               const TypeDomaine& AReannulationImmediate);
  // The facade's PoserSubstitutTmp: the models built from the local course
  // ALocal, with the traces of channel tcPoserCoursCourant.
  uint32_t PoserSubstitutTmpDepuisLocal(uint32_t ALocal, uint32_t& ANoCoursRef,
                                        const TypeDomaine& ADomaineRemplace, uint32_t APlace,
                                        bool AAutoriserEnleverDerniereRessource,
                                        TypeForcageSubstitut AForcer,
                                        const TypeDomaine& AReannulationImmediate);
  // The resources in the way of a copy of ACours at APlace, by kind: the
  // courses in the way's, their classes' linked ones, and the absent ones.
  TypeEnsemblesRessources RessourcesGenantes(const TypeDomaine& ADomaineAnnule,
                                             const TypeDomaine& ADomaineSubstitue, uint32_t ACours,
                                             uint32_t ADuree, uint32_t APlace);
  // The overlap questions the withdrawal of make-room cancellations asked
  // since the service was made: one per (course, week) and call.
  uint64_t QuestionsMajAnnulations() const { return FQuestionsMajAnnulations; }

  // --- For the other substitute operations and the facade.
  // The make-room lock changed by ASens (+1, -1) for AConnexion (0: nobody);
  // a release to zero runs the deferred update.
  void ChangerVerrouMajAnnulations(int32_t ASens, uint32_t AConnexion);
  // EnleverDomaineSubstitut without the rights check of the forcing.
  TypeDomaine EnleverDomaine(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                             uint32_t ADeposePar, TypeForcageSubstitut AForcer);
  void SupprimerSubstitut(uint32_t ASubstitut, uint32_t ADeposePar, bool APourCompactage);
  // The union of its relations' weeks is empty or its DomaineCours.
  bool SubstitutComplet(uint32_t ASubstitut, const TypeCours& ACours) const;
  // B may merge into A: subject, effective place (or APlace), duration (or
  // ADuree), status, B complete, weighting, co-teaching, resources and
  // teachers' subjects (ARessourcesA, those of A). KSans: A's own.
  bool SubstitutsCompactables(const TypeCours& AA, const TRessourcesCompactage& ARessourcesA,
                              uint32_t AB, const TypeCours& ARecordB, uint32_t APlace = KSans,
                              uint32_t ADuree = KSans) const;
  // The rights precisions of ASource copied onto ACible; with ALocal
  // written straight into their table (a local course). The numbers made.
  std::vector<uint32_t> CopierPrecisionsDroit(uint32_t ASource, uint32_t ACible, bool ALocal);
  // ADomaine less the base's locked weeks.
  TypeDomaine DomaineNonVerrouille(const TypeDomaine& ADomaine) const;

  static constexpr uint32_t KSans = 0xFFFFFFFFu;

 protected:
  void DeclarerProxies() override;
  // The withdrawal of the cancellations made to make room that are no
  // longer needed over ADomaine, the lock being down: each week of a
  // cancelled course is kept only while a simple course is in its way.
  virtual void RetirerAnnulationsPourFairePlace(const TypeDomaine& ADomaine);

 private:
  // The long operations, each a class of named steps in its unit.
  class TAnnulationCours;
  class TAnnulationReport;
  class TCreationSubstitut;
  class TDeplacementSolidaire;
  class TFairePlace;
  class TMaintienConseil;
  class TModificationRessource;
  class TRemplacementRessource;
  class TReportCours;
  class TSubstitutsAbsence;
  class TTransfertAmenagements;

  void CompacterAvecIndex(uint32_t ANoSubstitut, TIndexSubstitutsSansNormal* AIndex);
  // The relations' weeks of ASubstitut all set to ADomaine.
  void PoserDomaineRelations(uint32_t ASubstitut, const TypeDomaine& ADomaine);
  void EnleverSubstitutsDuCours(uint32_t ACours, const TypeDomaine& ADomaine);
  uint32_t PlacesParSemaine() const;
  // "Droits insuffisants" for a precision the reference course lacks,
  // unless the request administers.
  void ControlerPrecisionsModele(const TypeRecModelePrecisionsDroitsTmp& APrecisions,
                                 uint32_t ANoCoursRef);

  uint64_t FQuestionsMajAnnulations = 0;
};

// The make-room lock raised for nobody until Liberer, or the end of the
// object's life when an exception leaves the scope (the deferred update's
// own failure is then dropped for the exception in flight).
class TVerrouMajAnnulations {
 public:
  explicit TVerrouMajAnnulations(TServiceSubstitutDirect* AService) : FService(AService) {
    FService->ChangerVerrouMajAnnulations(+1, 0);
  }
  ~TVerrouMajAnnulations();
  TVerrouMajAnnulations(const TVerrouMajAnnulations&) = delete;
  TVerrouMajAnnulations& operator=(const TVerrouMajAnnulations&) = delete;
  // Lowers the lock; a release to zero runs the deferred update, whose
  // failure goes to the caller.
  void Liberer();

 private:
  TServiceSubstitutDirect* FService;
};

}  // namespace tessaron
