// The course service of a base, called by the clients
// (IServiceCoursDirect), and its correction path for the base correctors
// (IServiceCorrectionCoursDirect). Built here: the changes of existing
// courses, over weeks (AppliquerModification: the course is first split on
// the whole periods the weeks meet, then historised and changed, its sons
// with it) or whole; the locks of placed courses; the call register; the
// calendars; the split of a course (Fractionner); the compaction lock and
// the compaction of courses. Creation, duplication, deletion and the other
// reshapings raise EOperationNonApplicable here.
//
// Each remote call runs in a transaction of its own, rolled back when
// anything raises; the operations themselves open none unless said. The
// writes go through the low-level writer (TServiceAccesCoursDirect). Main
// thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"

namespace tessaron {

class TCompactageCours;
struct TypeOperationModification;

class TServiceCoursDirect : public TServiceAccesCoursDirect,
                            public TNonApplicable_IServiceCoursDirect,
                            public virtual IServiceCorrectionCoursDirect {
 public:
  TS_CLASSE(TServiceCoursDirect, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceCoursDirect, IServiceCorrectionCoursDirect)
  TServiceCoursDirect(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                      TBaseXiSco* ABase);

  // The resource table of each value of TypeGenreResource, by value; empty
  // when the base associates none.
  std::vector<TXiClientServeur_*> TablesDuGenreRessource() const;

  // --- Changes over weeks.
  TypeRefusMultiple ModifierCoEnseignement(std::span<const uint32_t> AListeCours,
                                           const TypeDomaineHebdomadaire& ADomaine,
                                           bool AValeur) override;
  TypeRefusMultiple ModifierCoEnseignementAvecHistorisation(const TypeDateEffet& ADateEffet,
                                                            std::span<const uint32_t> AListeCours,
                                                            const TypeDomaineHebdomadaire& ADomaine,
                                                            bool AValeur) override;
  TypeRefusMultiple ModifierAvecInterClasse(const TypeDateEffet& ADateEffet,
                                            std::span<const uint32_t> AListeCours,
                                            const TypeDomaineHebdomadaire& ADomaine,
                                            bool AValeur) override;
  TypeRefusMultiple ModifierSite(const TypeDateEffet& ADateEffet,
                                 std::span<const uint32_t> AListeCours,
                                 const TypeDomaineHebdomadaire& ADomaine, uint32_t ASite) override;
  TypeRefusMultiple ModifierPonderation(std::span<const uint32_t> AListeCours,
                                        const TypeDomaineHebdomadaire& ADomaine,
                                        uint32_t APonderation) override;
  TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       uint32_t AAlternance) override;
  TypeRefusMultiple ModifierModalite(std::span<const uint32_t> AListeCours,
                                     const TypeDomaineHebdomadaire& ADomaine,
                                     uint32_t AModalite) override;
  TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> AListeCours,
                                    const TypeDomaineHebdomadaire& ADomaine,
                                    uint32_t ALibelle) override;
  TypeRefusMultiple ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                 const TypeStatutExportationSTSWEB& AValeur,
                                                 const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple ModifierChoixSemaine(std::span<const uint32_t> AListeCours,
                                         const TypeChoixSemaine& AValeur,
                                         const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                             const TypeDomaineHebdomadaire& ADomaine,
                                             const TypeVerrou& AVerrou) override;

  // --- Changes of whole courses.
  TypeRefusMultiple ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                const TypeModeRepartition& AMode) override;
  // Each course (with its sons) in a transaction of its own.
  TypeRefusMultiple ModifierStatutExportationMalVero(
      std::span<const uint32_t> AListeCours,
      const TypeStatusExportationMalVero& AStatutExport) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                               const TypeImpsMonoBloc& AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                   const TypeImpSeancesProfs& AMode) override;
  TypeRefusMultiple ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                       uint32_t ACalendrier) override;
  TypeRefusMultiple ModifierMatiere(const TypeDateEffet& ADateEffet,
                                    std::span<const uint32_t> AListeCours, uint32_t AMatiere,
                                    const TypeModaliteDElection& AModaliteDElection) override;
  TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListeCours,
                                   const TypeVerrou& AVerrou) override;
  TypeRefusMultiple SetVerrouJaune(std::span<const uint32_t> AListeCours, bool AVal) override;
  TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                        const TypeRaisonEchec& ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                             bool AFractionnable) override;
  // ACalendrierInitial KTousCalendriers: every normal course.
  TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial,
                                        uint32_t ACalendrierRemplacant) override;

  // --- Call register. A week outside 1..52 raises EArgumentInvalide.
  void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                       bool ASaisieProfesseur) override;
  void AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                    const TypeDomaine& ADomaineAppelSaisieProf) override;

  // --- Split: the course keeps ADomaine less its calendar's closed weeks
  // (and, when there are some, the weeks outside the school year); a normal
  // course must be split on whole periods ("Le domaine de fractionnement est
  // incomplet.", EArgumentInvalide). In a transaction of its own: a refused
  // split rolls back and gives 0.
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                        const TypeModeAuto& AModeAutomatique, uint32_t& ANumeroCree) override;

  // --- Compaction. ASens in {-1, 0, +1} (else EArgumentInvalide) moves the
  // base's compaction counter on behalf of the request's connection
  // (AIdentifiantConnexionVuDuServeur is ignored); at 0 the chosen courses
  // are compacted: [0] every normal course with a piece beside it, [0, 0]
  // the same and every substitute, otherwise the roots of the given ones.
  void VerrouillerCompactage(int32_t ASens, std::span<const uint32_t> ACours,
                             int32_t AIdentifiantConnexionVuDuServeur) override;
  void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;
  // In a transaction of its own.
  bool ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) override;

  // --- IServiceCorrectionCoursDirect: the writer, each call in a transaction.
  uint32_t DoCreerCours_Corr(TypeCours& AContenuCours) override;
  void DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
  void DoSupprimerCours_Corr(uint32_t ANumeroCours) override;
  uint32_t DoCreerRelationCoursRessource_Corr(
      TypeRelationCoursRessource& AContenuRelation) override;
  void DoModifierRelationCoursRessource_Corr(uint32_t ANumeroRelation,
                                             TypeRelationCoursRessource& AContenuRelation) override;
  void DoSupprimerRelationCoursRessource_Corr(uint32_t ANumeroRelation) override;

  // RemplacerCalendrier's "every calendar".
  static constexpr uint32_t KTousCalendriers = 0xFFFFFFFFu;

  // --- Creation and duplication.
  // Counts and lengths asked by a client are bounded (CoursParAppelMax) and
  // checked before anything is created (EArgumentInvalide). Each call runs
  // in a transaction of its own (Dupliquer: one per model, a refused model
  // giving 0).
  std::vector<uint32_t> CreerCoursSimples(
      int32_t ANombreCours, const TypeGenrePeriode& AQuinzainesPotentielles,
      const TypeDomaine& ADomainePotentiel, int32_t ADuree, uint32_t AMatiere,
      std::span<const uint32_t> ANumerosRessources, const TypeGenreRessource& AGenreRessources,
      uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
      std::span<const uint32_t> ASousFamilles) override;
  std::vector<uint32_t> CreerCoursSimplesAvecPPs(uint32_t AMatiere, int32_t ADuree,
                                                 const TypeDomaine& ADomaine,
                                                 std::span<const uint32_t> AClasses,
                                                 uint32_t ACalendrier) override;
  std::vector<uint32_t> CreerCoursImportCoenseignement(
      int32_t ADureeAGenerer, uint32_t AMatiereGenerique, std::span<const uint32_t> AClasses,
      std::span<const uint32_t> AProfs, std::span<const uint32_t> AMatieresPrecisees,
      uint32_t AModalite, const UString& ANomGroupeGEP) override;
  std::vector<uint32_t> CreerCoursImportNonCoenseignement(
      uint32_t AMatiere, std::span<const uint32_t> AClasses, std::span<const uint32_t> AProfs,
      std::span<const int32_t> ADurees, uint32_t AModalite, const UString& ANomGroupeGEP) override;
  // The son's number. The father's history is written inside the son's
  // transaction: a refused creation leaves none.
  uint32_t CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                     const TypeGenrePeriode& AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                     uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) override;
  std::vector<uint32_t> Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                  uint32_t ACoursPereDuplicata,
                                  const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                  int32_t ADuree, const TypeModeDuplicationCours& AMode) override;
  // A duration cut into course lengths of at most a day's places; raises
  // EArgumentInvalide for a negative duration or more lengths than
  // CoursParAppelMax.
  std::vector<uint32_t> DecouperDuree(int32_t ADuree) const;
  // The group name of the course's only resource relation cleared when the
  // GEP group name of the course is empty or another.
  void AccorderNomGroupeGEP(uint32_t ACours);
  // The most courses (or course lengths) one creation call may make:
  // "CoursParAppelMax" of "ParametresCoursServeur" in the settings file,
  // KCoursParAppelMaxDefaut without one.
  uint32_t CoursParAppelMax() const;
  void SetCoursParAppelMax(uint32_t AMaximum) { FCoursParAppelMax = AMaximum; }
  static constexpr uint32_t KCoursParAppelMaxDefaut = 1000;

 private:
  // 0 until read from the settings.
  mutable uint32_t FCoursParAppelMax = 0;
  uint32_t DupliquerModele(uint32_t AModele, uint32_t& ACoursPere, const TypeDomaine& ADomaine,
                           int32_t ADuree, TypeModeDuplicationCours AMode);
  // The steps of DupliquerModele.
  TypeDomaine SemainesDuplicata(uint32_t AModele, const TypeCours& M, const TypeDomaine& D,
                                TypeModeDuplicationCours AMode);
  TypeCours RecordDuplicata(const TypeCours& M, const TypeDomaine& W, int32_t ADuree,
                            TypeModeDuplicationCours AMode, uint32_t ACoursPere,
                            bool& AAlternance) const;
  void CopierRelationsDuplicata(uint32_t AModele, uint32_t ADuplicata, const TypeDomaine& W,
                                TypeModeDuplicationCours AMode);
  void CopierServicesGEPDuplicata(uint32_t AModele, uint32_t ADuplicata);
  // The steps of CreerCoursSimples.
  void ControlerCreationSimple(int32_t ANombreCours, TypeGenrePeriode AQuinzaines,
                               const TypeDomaine& ADomainePotentiel, int32_t ADuree,
                               std::span<const uint32_t> ANumerosRessources,
                               bool AAutoriserCreationVide) const;
  uint32_t CalendrierDeCreation(uint32_t ACalendrier, TypeGenreRessource AGenre,
                                std::span<const uint32_t> ANumerosRessources) const;
  TypeCours ModeleCoursSimple(TypeGenrePeriode AQuinzaines, const TypeDomaine& ADomainePotentiel,
                              int32_t ADuree, uint32_t AMatiere, uint32_t ACalendrier) const;
  void CalculerAlternancesCreees(const std::vector<uint32_t>& ACours);
  void CreerRelationsCreees(const std::vector<uint32_t>& ACours, TypeGenreRessource AGenre,
                            std::span<const uint32_t> ARessources, const TypeDomaine& ADomaine);
  void AjouterRessourcesCreees(const std::vector<uint32_t>& ACours, TypeGenreRessource AGenre,
                               std::span<const uint32_t> ARessources, const TypeDomaine& ADomaine);
  // What a duplicate takes of its model beside the record and relations:
  // the precision entries of a copied relation, the availabilities and
  // family relations, the memos over the duplicate's weeks.
  void CopierSaisiesPrecision(uint32_t ARelationModele, uint32_t ARelation);
  void CopierAnnexesDuplicata(uint32_t AModele, uint32_t ADuplicata);
  void CopierMemosDuplicata(uint32_t AModele, uint32_t ADuplicata, const TypeDomaine& W);

 protected:
  void DeclarerProxies() override;

 private:
  friend struct TypeOperationModification;
  // The family of changes over weeks, driven by one row of the table.
  TypeRefusMultiple AppliquerModification(const TypeOperationModification& AOperation,
                                          const TypeDateEffet& ADateEffet,
                                          std::span<const uint32_t> AListeCours,
                                          const TypeDomaine& ADomaine, uint32_t AValeur);
  // The courses of the list that exist, each with its sons when a father;
  // ARefuse(course) gives the refusal of one (CODE_REFUS_OK: kept).
  template <class F>
  std::vector<uint32_t> CollecterAvecFils(std::span<const uint32_t> AListeCours,
                                          TypeRefusMultiple& ARefus, F&& ARefuse);
  void EcrireCours(uint32_t ANumero, TypeCours& ACours) { DoModifierCours(ANumero, ACours); }
  TCompactageCours Compactage();
  // The compaction of the courses chosen, the counter raised meanwhile.
  void Compacter(const std::vector<uint32_t>& ACours, bool ATousSubstituts);

  // --- Deletion and reshaping.
 public:
  // Each course in a nested transaction of its own: a refused course (its
  // depose or one of its sons) keeps everything it had. The reserved option
  // cSupprimerAussiSurDomaineCloture is checked first.
  TypeRefusMultiple Supprimer(const TypeDateEffet& ADateEffet,
                              std::span<const uint32_t> AListeCours,
                              const TypeOptionsSuppressionCours& AOptions) override;
  // Each course split on ADomaine, the piece on ADomaine then deleted.
  TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                        std::span<const uint32_t> AListeCours,
                                        const TypeDomaine& ADomaine) override;
  std::vector<uint32_t> FractionnerPlusieursCours(std::span<const uint32_t> ATableauCours,
                                                  uint32_t ANumeroPeriodeFraction) override;
  // Refused ("Cours non permutable") before any change when two sons share
  // the teacher that orders them.
  std::vector<uint32_t> DupliquerPermuter(uint32_t ACours,
                                          const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                       std::vector<uint32_t>& ACoursSimplesFinaux) override;
  void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                  const TypeDomaine& AAncienDomaine1,
                                                  const TypeDomaine& ANouveauDomaine1,
                                                  const TypeDomaine& AAncienDomaine2,
                                                  const TypeDomaine& ANouveauDomaine2,
                                                  bool AForcerSuppressionSubstituts) override;
  // ADomaine without the old weeks of both periods, plus each whole new
  // period whose old weeks it met; weeks 1 to 52 when the result is
  // AAnneeScolaire.
  static TypeDomaine RemapperDomaine(const TypeDomaine& ADomaine, const TypeDomaine& AAncien1,
                                     const TypeDomaine& ANouveau1, const TypeDomaine& AAncien2,
                                     const TypeDomaine& ANouveau2,
                                     const TypeDomaine& AAnneeScolaire);

 private:
  // Supprimer without the check of the reserved options.
  TypeRefusMultiple SupprimerListe(const TypeDateEffet& ADateEffet,
                                   std::span<const uint32_t> AListeCours,
                                   const TypeOptionsSuppressionCours& AOptions);
  // One course at AIndice, in the caller's nested transaction; false when
  // refused (its refusals added to ARefus). ASalles: the shared rooms met.
  bool SupprimerUnCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                        const TypeOptionsSuppressionCours& AOptions, int32_t AIndice,
                        TypeRefusMultiple& ARefus, std::vector<uint32_t>& ASalles);
  // The steps of the period change: placed courses left without a week of
  // their period deposed, each course's weeks and relations remapped, then
  // the cancellations, substitutes and absences over the weeks that move.
  struct TypeRemappagePeriodes;
  void DeposerCoursHorsPeriodes(const std::vector<uint32_t>& ACours,
                                const TypeRemappagePeriodes& ARemapper);
  void RemapperCoursDePeriode(uint32_t ACours, const TypeDomaine& AAnciennes,
                              const TypeRemappagePeriodes& ARemapper);
  void MajAmenagementsSurModificationPeriode(const std::vector<uint32_t>& ACours,
                                             const TypeDomaine& ADeplacees,
                                             bool AForcerSuppressionSubstituts);
};

}  // namespace tessaron
