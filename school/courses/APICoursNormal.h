// The course facade of a base (IServiceCours), for code inside the server:
// each operation forwards to a direct course service (courses, placement,
// resources, kinship), found at each call, and wraps it in the base's API
// events. Before the call the publisher's API is blocked and each course of
// the call is announced ("API", "APICoursNormal", operation, number) while
// the event the lower layers would send for it is deactivated; after it,
// also when it raises, exactly those events are reactivated, the API
// unblocked and each course announced again (a course gone announces
// "ApresSuppression"). The current records of the course and relation
// tables are saved and restored around each announcement. Resource events
// ("API", "RESSOURCE", kind) name the resources whose timetables change.
// While a transaction is open on the base nothing is announced or blocked.
// The proxy is local-only: no client reaches it. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

// Declared without its header because this file only holds and passes a pointer to it; code that
// calls into the base needs the full definition.
class TBaseXiSco;

// A duplication that should have made one course made several; the numbers
// made are in ListeCours.
class ETropCoursCrees : public EExceptionSerialisable {
 public:
  // Being a serialisable exception with its own class declaration, it carries the course numbers
  // along with the message, so a handler can still act on the courses already made.
  TS_CLASSE_EXCEPTION(ETropCoursCrees, EExceptionSerialisable)
  explicit ETropCoursCrees(UString AMessage = {}) : EExceptionSerialisable(std::move(AMessage)) {}
  // The list is taken by value and moved into the field, so a caller that is done with its vector
  // can move it in and avoid a copy.
  ETropCoursCrees(std::vector<uint32_t> AListeCours, UString AMessage)
      : EExceptionSerialisable(std::move(AMessage)), FListeCours(std::move(AListeCours)) {}
  // Returns a reference into the exception object. A handler that needs the numbers after its
  // catch block ends has to copy the vector.
  const std::vector<uint32_t>& ListeCours() const { return FListeCours; }
  // The message, the count (Integer), then each number (Cardinal).
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Has to read exactly what Serialiser writes, in the same order. For courses 12, 15 and 18 that
  // is the message, then 3, then 12, 15, 18. The count is signed and the numbers unsigned, so
  // changing one type or the order on one side alone breaks the exchange.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  // Stays empty when the exception is built from a message alone, so an empty list does not mean
  // that no course was made.
  std::vector<uint32_t> FListeCours;
};

// IServiceCours is a virtual base, so an object that reaches it by several paths holds it once.
// The price is that static_cast cannot go from IServiceCours down to this class; dynamic_cast is
// needed.
class TAPICoursNormal : public TServiceNebrix, public virtual IServiceCours {
 public:
  TS_CLASSE(TAPICoursNormal, TServiceNebrix)
  TS_INTERFACES(IServiceCours)
  // AConnexion: the connection the compaction locks are taken for (0 for
  // the base's own facade).
  TAPICoursNormal(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase,
                  int32_t AConnexion = 0);

  // --- Creation.
  std::vector<uint32_t> CreerCoursSimples(
      int32_t ANombreCours, const TypeGenrePeriode& AQuinzainesPotentielles,
      const TypeDomaine& ADomainePotentiel, int32_t ADuree, uint32_t AMatiere,
      std::span<const uint32_t> ANumerosRessources, const TypeGenreRessource& AGenreRessources,
      uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
      std::span<const uint32_t> ASousFamilles) override;
  // Has the same parameters and result as CreerCoursSimples, so calling one in place of the other
  // compiles without a warning. Only the name tells them apart.
  std::vector<uint32_t> CreerCoursSimplesParRessource(
      int32_t ANombreCours, const TypeGenrePeriode& AQuinzainesPotentielles,
      const TypeDomaine& ADomainePotentiel, int32_t ADuree, uint32_t AMatiere,
      std::span<const uint32_t> ANumerosRessources, const TypeGenreRessource& AGenreRessources,
      uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
      std::span<const uint32_t> ASousFamilles) override;
  // Takes neither a number of courses nor a list of resources other than the classes, so the
  // caller learns how many courses exist from the returned vector.
  std::vector<uint32_t> CreerCoursSimplesAvecPPs(uint32_t AMatiere, int32_t ADuree,
                                                 const TypeDomaine& ADomaine,
                                                 std::span<const uint32_t> AClasses,
                                                 uint32_t ACalendrier) override;
  // The parameters of CreerCoursSimples without the count: one course is asked for and its number
  // comes back directly, not in a vector.
  uint32_t CreerCoursSimple(const TypeGenrePeriode& AQuinzainesPotentielles,
                            const TypeDomaine& ADomainePotentiel, int32_t ADuree, uint32_t AMatiere,
                            std::span<const uint32_t> ANumerosRessources,
                            const TypeGenreRessource& AGenreRessources, uint32_t ACalendrier,
                            bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
                            std::span<const uint32_t> ASousFamilles) override;
  // Raises ETropCoursCrees when the duplication made more than one course.
  uint32_t DupliquerUnique(uint32_t ACours,
                           const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                           bool ASansLesSalles, int32_t ADuree) override;
  // Returns one flat list for all the models. The type does not say which model a number comes
  // from, so a caller that needs the pairing is better off duplicating one course at a time.
  // Unlike DupliquerUnique, it takes no duration.
  std::vector<uint32_t> Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                  const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                  bool ASansLesSalles) override;
  // Offers no choice about the rooms and no duration, unlike DupliquerUnique, and its result is a
  // single number.
  uint32_t DupliquerCoursEnSimple(
      uint32_t ACours, const TypeDomaineHebdomadaire& ADomainePotentielDuplicata) override;
  // The place is given relative to the parent, not as a place in the week, and the returned number
  // is the child's. Most arguments are plain uint32_t, so place, duration, subject, alternation
  // and weighting can be swapped without the compiler noticing.
  uint32_t CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                     const TypeGenrePeriode& AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                     uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) override;
  // The child alone is named; its parent and relative place are not passed and so have to come
  // from the existing child.
  uint32_t DupliquerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils) override;
  // Classes, teachers and precise subjects are three spans of the same type in a row. Exchanging
  // two of them compiles and gives wrong courses, so check their order at each call.
  std::vector<uint32_t> CreerCoursImportCoenseignement(
      int32_t ADureeAGenerer, uint32_t AMatiereGenerique, std::span<const uint32_t> AClasses,
      std::span<const uint32_t> AProfs, std::span<const uint32_t> AMatieresPrecisees,
      uint32_t AModalite, const UString& ANomGroupeGEP) override;
  // Here the durations are a list of signed values, one span among unsigned ones, whereas the
  // co-teaching import takes a single duration to generate. The subject is also a single one, with
  // no list of precise subjects.
  std::vector<uint32_t> CreerCoursImportNonCoenseignement(
      uint32_t AMatiere, std::span<const uint32_t> AClasses, std::span<const uint32_t> AProfs,
      std::span<const int32_t> ADurees, uint32_t AModalite, const UString& ANomGroupeGEP) override;

  // --- Deletion: compaction suspended and the substitutes' cancellation
  // updates locked meanwhile; resource events taken before.
  TypeRefusMultiple Supprimer(const TypeDateEffet& ADateEffet,
                              std::span<const uint32_t> AListeCours,
                              const TypeOptionsSuppressionCours& AOptions) override;
  // Once the deletion succeeds the course is gone, so its second announcement is
  // "ApresSuppression" and a listener must not look the number up. If the deletion is refused, the
  // course still exists and gets the ordinary announcement.
  TypeRefus SupprimerCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                           const TypeOptionsSuppressionCours& AOptions) override;
  // Limited to a domain, so a course may outlive the call. Which of the two closing announcements
  // it gets depends on whether it still exists afterwards, not on the operation's name.
  TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                        std::span<const uint32_t> AListeCours,
                                        const TypeDomaine& ADomaine) override;

  // --- Modifications.
  TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> AListeCours,
                                    const TypeDomaineHebdomadaire& ADomaine,
                                    uint32_t ALibelle) override;
  // Takes a date of effect, which the label, weighting and alternation changes do not.
  TypeRefusMultiple ModifierSite(const TypeDateEffet& ADateEffet,
                                 std::span<const uint32_t> AListeCours,
                                 const TypeDomaineHebdomadaire& ADomaine, uint32_t ASite) override;
  // A list operation gives back a TypeRefusMultiple, so one call can report on several courses.
  // The form ending in Cours gives a single TypeRefus for its one course.
  TypeRefusMultiple ModifierPonderation(std::span<const uint32_t> AListeCours,
                                        const TypeDomaineHebdomadaire& ADomaine,
                                        uint32_t APonderation) override;
  TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       uint32_t AAlternance) override;
  TypeRefusMultiple ModifierModalite(std::span<const uint32_t> AListeCours,
                                     const TypeDomaineHebdomadaire& ADomaine,
                                     uint32_t AModalite) override;
  TypeRefusMultiple ModifierCoEnseignement(std::span<const uint32_t> AListeCours,
                                           const TypeDomaineHebdomadaire& ADomaine,
                                           bool AValeur) override;
  // Same change as ModifierCoEnseignement with a date of effect added. The two are separate names,
  // so forgetting the date means calling the other operation, not getting a default date.
  TypeRefusMultiple ModifierCoEnseignementAvecHistorisation(const TypeDateEffet& ADateEffet,
                                                            std::span<const uint32_t> AListeCours,
                                                            const TypeDomaineHebdomadaire& ADomaine,
                                                            bool AValeur) override;
  TypeRefusMultiple ModifierAvecInterClasse(std::span<const uint32_t> AListeCours,
                                            const TypeDomaineHebdomadaire& ADomaine,
                                            bool AValeur) override;
  // No weekly domain is passed: the mode is set for the course as a whole, as are the calendar and
  // the printing modes below.
  TypeRefusMultiple ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                const TypeModeRepartition& AMode) override;
  TypeRefusMultiple ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                       uint32_t ACalendrier) override;
  TypeRefusMultiple ModifierStatutExportationMalVero(
      std::span<const uint32_t> AListeCours,
      const TypeStatusExportationMalVero& AStatutExport) override;
  // The value comes before the domain here, the reverse of ModifierVerrouSurDomaine and of most
  // changes above.
  TypeRefusMultiple ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                 const TypeStatutExportationSTSWEB& AValeur,
                                                 const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                               const TypeImpsMonoBloc& AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                   const TypeImpSeancesProfs& AMode) override;
  TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                        const TypeRaisonEchec& ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                             bool AFractionnable) override;
  // Dated but without a domain, so the change cannot be limited to some weeks through this call.
  TypeRefusMultiple ModifierMatiere(const TypeDateEffet& ADateEffet,
                                    std::span<const uint32_t> AListeCours, uint32_t AMatiere,
                                    const TypeModaliteDElection& AModaliteDElection) override;
  TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListeCours,
                                   const TypeVerrou& AVerrou) override;
  // ModifierVerrou restricted to a weekly domain; use that one when the whole course is meant.
  TypeRefusMultiple ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                             const TypeDomaineHebdomadaire& ADomaine,
                                             const TypeVerrou& AVerrou) override;
  // A yes/no flag set apart from TypeVerrou, so changing the lock with ModifierVerrou is a
  // separate call from this one.
  TypeRefusMultiple SetVerrouJaune(std::span<const uint32_t> AListeCours, bool AVal) override;
  // Exists for one course only; there is no list form. The value again precedes the domain.
  TypeRefus ModifierChoixSemaineCours(uint32_t ACours, const TypeChoixSemaine& AValeur,
                                      const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefus AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
  TypeRefus ModifierPonderationCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                     uint32_t APonderation) override;
  TypeRefus ModifierAlternanceCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                    uint32_t AAlternance) override;
  TypeRefus ModifierCoEnseignementCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                        bool AValeur) override;
  // The date comes first, before the course number, as in the other dated operations.
  TypeRefus ModifierCoEnseignementAvecHistorisationCours(const TypeDateEffet& ADateEffet,
                                                         uint32_t ACours,
                                                         const TypeDomaineHebdomadaire& ADomaine,
                                                         bool AValeur) override;
  TypeRefus ModifierModeRepartitionReelCours(uint32_t ACours,
                                             const TypeModeRepartition& AMode) override;
  TypeRefus ModifierMatiereCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                 uint32_t AMatiere,
                                 const TypeModaliteDElection& AModaliteDElection) override;
  TypeRefus ModifierVerrouCours(uint32_t ACours, const TypeVerrou& AVerrou) override;
  TypeRefus ModifierVerrouSurDomaineCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                          const TypeVerrou& AVerrou) override;
  TypeRefus SetVerrouJauneCours(uint32_t ACours, bool AVal) override;
  TypeRefus ModifierRaisonEchecCours(uint32_t ACours, const TypeRaisonEchec& ARaison) override;
  TypeRefus ModifierFractionnabiliteCours(uint32_t ACours, bool AFractionnable) override;
  // The domains come as two old/new pairs in the order old 1, new 1, old 2, new 2. All four have
  // the same type, so a wrong order compiles. Only a calendar is named, so the courses to announce
  // have to be looked up from it, and no refusal is returned.
  void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                  const TypeDomaine& AAncienDomaine1,
                                                  const TypeDomaine& ANouveauDomaine1,
                                                  const TypeDomaine& AAncienDomaine2,
                                                  const TypeDomaine& ANouveauDomaine2,
                                                  bool AForcerSuppressionSubstituts) override;
  // Each course in a transaction of its own: a course that fails is rolled
  // back whole and traced ("Cours"), the others go on.
  void MajAlternancesAutomatiquesCalendrier(const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                            bool ASeulementAutomatiques) override;
  // Both calendars are plain numbers: the first is the one being replaced, the second takes its
  // place. Swapping them compiles and does the opposite replacement.
  TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial,
                                        uint32_t ACalendrierRemplacant) override;
  // Two results come back: the refusals as the return value, and the numbers of the resulting
  // simple courses through ACoursSimplesFinaux.
  TypeRefusMultiple CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                       std::vector<uint32_t>& ACoursSimplesFinaux) override;
  TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet& ADateEffet,
                                        std::span<const uint32_t> AListeCoursPeres,
                                        bool AAutoriserDepose,
                                        const TypeDomaine& ADomaine) override;
  TypeRefus CoursPereEnSimples(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                               bool AAutoriserDepose, const TypeDomaine& ADomaine) override;
  std::vector<uint32_t> DupliquerPermuter(uint32_t ACours,
                                          const TypeDomaineHebdomadaire& ADomaine) override;

  // --- Splits: nothing is done (no refusal, 0) when no course needs one.
  bool FractionnementNecessaire(std::span<const uint32_t> AListeCours,
                                const TypeDomaineHebdomadaire& ADomaine) override;
  // The absence of a refusal does not prove that a course was made. For a course 40 that needs no
  // split, the call returns no refusal and sets ANumeroCree to 0, so test that number before using
  // it.
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                        const TypeModeAuto& AModeAutomatique, uint32_t& ANumeroCree) override;
  // Bounded by a period number where Fractionner takes a weekly domain. It returns course numbers
  // and has no way to return a refusal.
  std::vector<uint32_t> FractionnerSurPeriode(std::span<const uint32_t> AListeCours,
                                              uint32_t ANumeroPeriode) override;

  // --- Compaction.
  void SuspendreCompactage() override;
  // Ends a suspension for the listed courses, whereas ReprendreCompactage takes no list. A caller
  // of SuspendreCompactage has to resume on its error paths too, or compaction stays suspended.
  void ReprendreCompactageCours(std::span<const uint32_t> AListeCours) override;
  void ReprendreCompactage() override;
  void DemanderCompactage(std::span<const uint32_t> AListeCours) override;
  void CompacterTout(bool ACoursSeulement) override;
  void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;
  // The two courses are named explicitly and the answer is only true or false; a failure gives no
  // refusal to show.
  bool ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) override;

  // --- Placement. Placer turns an EOperationNonApplicable of the placement
  // into the refusal [CODE_REFUS_PARTIEL].
  TypeResultatPlacement Placer(const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t APlace,
                               const TypeGenrePeriode& AQuinzaine, uint32_t ADuree,
                               const TypeDomaine& ADomaine,
                               const TypeOptionsPlacementCours& AOptionsPlacement) override;
  // Place and duration travel together in one value, and neither a fortnight nor a domain can be
  // given, unlike Placer.
  TypeResultatPlacement PlacerSurPlace(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                       const TypePlaceEtDuree& APlaceEtDuree,
                                       const TypeOptionsPlacementCours& AOptionsPlacement) override;
  // Answers with obstacles instead of a refusal, and fills ACousinsGenants as a second result, so
  // a caller should look at both.
  TypeObstaclesSuperposition PoserFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils,
                                       uint32_t APlaceRelative, const TypeGenrePeriode& AQuinzaine,
                                       uint32_t ADuree, const TypeDomaine& ADomaine,
                                       const TypeOptionsPlacementCours& AOptions,
                                       std::vector<uint32_t>& ACousinsGenants) override;
  // Unplaces courses over a domain without deleting them; Supprimer is the operation that removes
  // them.
  TypeRefusMultiple Deposer(const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
                            const TypeDomaine& ADomaine,
                            const TypeOptionsDeposeCours& AOptionsDepose) override;
  TypeRefus DeposerCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                         const TypeDomaine& ADomaine,
                         const TypeOptionsDeposeCours& AOptionsDepose) override;
  TypeRefusMultiple ModifierDomaine(const TypeDateEffet& ADateEffet,
                                    std::span<const uint32_t> AListeCours,
                                    const TypeDomaine& ADomainePotentielAjoute,
                                    const TypeDomaine& ADomainePotentielEnleve,
                                    uint32_t ACalendrier,
                                    const TypeModeModifDomaine& AMode) override;
  // Takes the whole new potential domain, where ModifierDomaine takes what to add and what to
  // remove. Going from weeks 1-10 to 3-12, the list form gets 11-12 as added and 1-2 as removed,
  // while this one gets 3-12. Passing a difference here would shrink the domain to that
  // difference. It also takes no date of effect.
  TypeRefus ModifierDomaineCours(uint32_t ACours, const TypeDomaine& ANouveauDomainePotentiel,
                                 uint32_t ACalendrier, const TypeModeModifDomaine& AMode) override;
  void ActiverViolations(const TypeOptionViolation& AAction) override;
  // The former place is an argument because a course that has moved no longer holds it. One place
  // serves the whole list, so courses that came from different places need separate calls.
  void MettreAJourViolations(std::span<const uint32_t> ACours, const TypeDomaine& ADomaineModifie,
                             uint32_t AAnciennePlaceVraie,
                             const TypeModeAuto& AModeAutomatique) override;

  // --- Resources.
  TypeRefusMultiple ModifierRessources(const TypeDateEffet& ADateEffet,
                                       std::span<const uint32_t> AListeCours,
                                       const TypeGenreRessource& AGenreRessources,
                                       const std::vector<uint32_t>& ARessourcesRemplacees,
                                       const std::vector<uint32_t>& ARessourcesRemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       const TypeOptionsModifRessource& AOptions) override;
  // One resource replaced by one other, where the list form takes two vectors. Both numbers have
  // the same type, and the replaced one comes first.
  TypeRefus ModifierRessourceCours(uint32_t ACours, const TypeGenreRessource& AGenreRessources,
                                   uint32_t ARessourceRemplacee, uint32_t ARessourceRemplacante,
                                   const TypeDomaineHebdomadaire& ADomaine,
                                   const TypeOptionsModifRessource& AOptions) override;
  // ASubst is a reference to a pointer to a constant object: the call may change the caller's
  // pointer but not the object through it. Pass a real variable, and read it again after the call
  // instead of relying on an earlier copy.
  void AppliquerSubstitutionRessources(const TypeDateEffet& ADateEffet,
                                       const TSubstitutionRessources*& ASubst) override;
  // Identifies a course-resource relation, not a course. Both are uint32_t, so passing a course
  // number compiles and would act on an unrelated relation. The course to announce has to be found
  // from the relation.
  TypeRefus SetDomaineRelationCoursRessource(
      const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
      const TypeGenreRessource& AGenreRessourcesRemplacantes,
      std::span<const uint32_t> ANumerosRessourcesRemplacantes,
      const TypeOptionsModifRessource& AOptions) override;
  // Three plain numbers in the order course, teacher, subject. Nothing is returned, so a refusal
  // cannot be reported this way.
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;
  // Works on a single week, while AjouterAppel takes whole domains, with the weeks entered by the
  // teacher in a second one.
  void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                       bool ASaisieProfesseur) override;
  void AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                    const TypeDomaine& ADomaineAppelSaisieProf) override;
  // ANoGroupeRemplacant is passed by non-const reference, so the caller must give a variable and
  // can read the replacement group from it beside the returned refusal.
  TypeRefus DifferencierGaev(const TypeDateEffet& ADateEffet, uint32_t ANoCours,
                             uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                             const UString& ANouveauNom, bool AGroupeCreeDansKIV) override;
  TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet& ADateEffet,
                                           std::span<const uint32_t> ANosCours) override;

  // A test course at the course's place carrying the resource alone, its
  // cancellations copied, analysed in a transaction always rolled back.
  TypeObstaclesSuperposition AnalyserAjoutRessource(
      const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeGenreRessource& AGenre,
      uint32_t ARessource, const TypeDomaine& ADomaine, uint32_t AOptions) override;

  // In a transaction always rolled back: cacPourFairePlace among the causes
  // raises EArgumentInvalide.
  void DomaineAnnulationSurPlace(uint32_t ACours, const TypePlaceEtDuree& APlace,
                                 TypeDomaine& ADomaine,
                                 const TypeCausesAnnulationCours& ACauses) override;

  // The resources of the courses' relations over ADomaine announced, kind
  // by kind; nothing while a transaction is open.
  void NotifierRessources(std::span<const uint32_t> ACours, const TypeDomaine& ADomaine);
  // Takes resource numbers of the one kind given, whereas NotifierRessources takes course numbers
  // and works the resources out from their relations. The spans have the same type, so mixing them
  // compiles and announces the wrong timetables. When relations are about to disappear, as in a
  // deletion, the resources must be collected first.
  void NotifierRessourcesDuGenre(TypeGenreRessource AGenre, std::span<const uint32_t> ARessources);

  // The second part of the course announcements. Listeners match on this text, so changing it cuts
  // them off without any compile error.
  static constexpr const char16_t* KObjetApi = u"APICoursNormal";

 protected:
  // The facade must remain reachable only from inside the server, so what is declared here may not
  // open it to clients.
  void DeclarerProxies() override;

 private:
  // A plain pointer: the base has to outlive the facade, because the direct services are looked up
  // at each call and not kept.
  TBaseXiSco* FBase;
  // Compaction locks belong to this connection, so resume a suspension through a facade built with
  // the same value. 0 stands for the base's own facade.
  int32_t FConnexion;
};

}  // namespace tessaron
