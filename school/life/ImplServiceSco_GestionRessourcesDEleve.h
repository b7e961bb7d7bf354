// The service that moves a pupil in and out of classes over dates
// (IServiceGestionRessourcesDeleve, "Base.Modifier"), and its in-process
// analyses (IServiceIntegriteRessourcesDEleve, local only). Every row goes
// through the membership table's service. A dated change clips its dates
// to the school year and the pupil's presence, rewrites the pupil's class
// rows over them, merges the touching rows of the class joined, ends the
// pupil's part rows outside his class rows, marks his timetable as changed
// and ends his delegate status when his class for the year changes. Notes
// and evaluations in a class left refuse the change unless forced (then
// deleted) or, with a partial addition, keep the pupil in the class up to
// the last one. Each operation runs in a transaction of its own, inside
// the substitutes' cancellation lock, both given back on every exit. The
// part operations are those of AppartenancesParties.h, the group ones of
// AppartenancesGroupes.h.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/life/ReglesAppartenances.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TServiceGestionRessourcesDeleve : public TServiceNebrix,
                                        public TNonApplicable_IServiceGestionRessourcesDeleve,
                                        public TNonApplicable_IServiceIntegriteRessourcesDEleve {
 public:
  TS_CLASSE(TServiceGestionRessourcesDeleve, TServiceNebrix)
  TS_INTERFACES(IServiceGestionRessourcesDeleve, IServiceIntegriteRessourcesDEleve)
  TServiceGestionRessourcesDeleve(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                  TBaseXiSco* ABase);

  // Raises EExceptionArticleInexistant for no pupil or a class number that
  // is no class, EErreurDatesIncoherentes, EOperationNonApplicable for a
  // partial change refused or a note in the way; nothing stays written.
  void AffecterLEleveALaClasseEntreLesDates(
      uint32_t ANumeroEleve, uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin,
      bool AAccepterAjoutPartiel, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
      std::vector<TypeIntervalDateTime>& ADatesAjoutees) override;
  IPtr<IResultat> AffecterTableauDElevesALaClasseEntreLesDates(
      std::span<const uint32_t> ATableauEleves, uint32_t ANumeroClasse, TDateTime ADateDebut,
      TDateTime ADateFin, bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
      bool AForcerSuppressionNotes, const TypeOptionOperationTableau& AOption) override;
  // Week by week; with AAccepterAjoutPartiel a week that fails is left as
  // it was, otherwise it undoes everything.
  void AffecterLEleveALaClasseSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                           const TypeDomaine& ADomaine, bool AAccepterAjoutPartiel,
                                           bool AGestionEleveDelegue,
                                           bool AForcerSuppressionNotes) override;
  void EnleverLEleveDeSesClassesEntreLesDates(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                              TDateTime ADateFin, bool AGestionEleveDelegue,
                                              bool AForcerSuppressionNotes) override;
  void EnleverLEleveDeSesClassesSurLeDomaine(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                             bool AGestionEleveDelegue,
                                             bool AForcerSuppressionNotes) override;

  // Class parts. The pupil joins the part over his days in its class;
  // refusals (no class, wrong class, parts in the way, notes) change nothing.
  void AffecterLEleveALaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                            TDateTime ADateDebut, TDateTime ADateFin,
                                            bool AAccepterAjoutPartielPourPresenceClasse,
                                            bool AAffecterEleveSiSansClasse,
                                            bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
                                            bool ASubstitutsNonBloquants) override;
  IPtr<IResultat> AffecterLEleveAuxPartiesEntreLesDates(
      uint32_t ANumeroEleve, std::span<const uint32_t> ATableauParties, TDateTime ADateDebut,
      TDateTime ADateFin, bool AAccepterAjoutPartielPourPresenceClasse,
      bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
      bool ASubstitutsNonBloquants, const TypeOptionOperationTableau& AOption) override;
  // Week by week; with AAccepterAjoutPartielPourPresenceClasse a week
  // without the class (or in another) is left as it was.
  void AffecterLEleveALaPartieSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                           const TypeDomaine& ADomaine,
                                           bool AAccepterAjoutPartielPourPresenceClasse,
                                           bool AAffecterEleveSiSansClasse,
                                           bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
                                           bool ASubstitutsNonBloquants) override;
  void EnleverLEleveDeLaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                            TDateTime ADateDebut, TDateTime ADateFin,
                                            bool AEnleverAPartirDerniereNote,
                                            bool AForcerSuppressionNotes) override;
  void EnleverLEleveDeLaPartieSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                           const TypeDomaine& ADomaine,
                                           bool AEnleverAPartirDerniereNote,
                                           bool AForcerSuppressionNotes) override;
  // Each pupil of the part over the dates taken out; the result over the pupils.
  IPtr<IResultat> ViderLaPartieEntreLesDates(uint32_t ANumeroPartieDeClasse, TDateTime ADateDebut,
                                             TDateTime ADateFin, bool AForcerSuppressionNotes,
                                             const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> EnleverTableauDElevesDeLaPartieSurLeDomaine(
      std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie, const TypeDomaine& ADomaine,
      bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
      const TypeOptionOperationTableau& AOption) override;
  // Each pupil out of each of his parts; a pupil with a part that failed
  // is failed, carrying the parts' result.
  IPtr<IResultat> EnleverLesElevesDesPartiesEntreLesDates(
      const TypePartiesDEleveDynArray& APartiesEleves, TDateTime ADateDebut, TDateTime ADateFin,
      bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
      const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> ViderTableauPartiesEntreLesDates(
      std::span<const uint32_t> ATableauParties, TDateTime ADateDebut, TDateTime ADateFin,
      bool AForcerSuppressionNotes, const TypeOptionOperationTableau& AOption) override;
  // Each run of consecutive weeks of the domain in turn.
  IPtr<IResultat> ViderLaPartieSurLeDomaine(uint32_t ANumeroPartieDeClasse,
                                            const TypeDomaine& ADomaine,
                                            bool AForcerSuppressionNotes,
                                            const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> ViderTableauPartiesSurLeDomaine(
      std::span<const uint32_t> ATableauParties, const TypeDomaine& ADomaine,
      bool AForcerSuppressionNotes, const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> EnleverTableauDElevesDuGroupeSurLeDomaine(
      std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
      bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
      const TypeOptionOperationTableau& AOption) override;
  void ChangerLEleveDePartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartieAvant,
                                          uint32_t ANumeroPartieApres, TDateTime ADateDebut,
                                          TDateTime ADateFin, bool AForcerSuppressionNotes,
                                          bool ASubstitutsNonBloquants) override;
  // The pupils of a course given to variable-membership parts: those to
  // remove leave the course's parts they are in over the weeks, those to
  // add join the course's parts of their classes.
  void ModifierLesElevesDuCoursGAEVSurLeDomaine(uint32_t ANumeroCours,
                                                const TypeDomaine& ADomaineModification,
                                                std::span<const uint32_t> AElevesAEnlever,
                                                std::span<const uint32_t> AElevesAAjouter,
                                                bool AForcerSuppressionNotes) override;
  // Administration only: every membership row moved by ADecalage days in
  // one transaction (all or nothing).
  void TraiterLesRessourcesDesElevesPourFabricationBaseExempleMv(TDateTime ADecalage,
                                                                 TDateTime AAncienneDerniereDate,
                                                                 TDateTime ADerniereDate) override;

  // Groups, through the group's part in each of the pupil's classes (made
  // when allowed); a change that covers less than asked raises EResultat
  // ("Modification impossible") with everything undone.
  void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                           TDateTime ADateEntree, TDateTime ADateSortie,
                                           bool AAccepterAjoutPartielPourPresenceClasse,
                                           bool AAutoriserCreationParties,
                                           bool AForcerSuppressionNotes,
                                           bool ASubstitutsNonBloquants) override;
  IPtr<IResultat> AffecterTableauDElevesAuGroupeEntreLesDates(
      std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateEntree,
      TDateTime ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse,
      bool AAutoriserCreationParties, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
      TypeCausesRefusAjoutEleveGroupe& ACausesRefus,
      const TypeOptionOperationTableau& AOption) override;
  void AffecterLEleveAuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                          const TypeDomaine& ADomaine,
                                          bool AAccepterAjoutPartielPourPresenceClasse,
                                          bool AAutoriserCreationParties,
                                          bool AForcerSuppressionNotes,
                                          bool ASubstitutsNonBloquants) override;
  IPtr<IResultat> AffecterLEleveAuxGroupesEntreLesDates(
      uint32_t ANumeroEleve, std::span<const uint32_t> ATableauGroupes, TDateTime ADateEntree,
      TDateTime ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse,
      bool AAutoriserCreationPartiesNonGAEV, bool AForcerSuppressionNotes,
      bool ASubstitutsNonBloquants, const TypeOptionOperationTableau& AOption) override;
  void EnleverLEleveDuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                          TDateTime ADateDebut, TDateTime ADateFin,
                                          bool AEnleverAPartirDerniereNote,
                                          bool AForcerSuppressionNotes) override;
  IPtr<IResultat> EnleverTableauDElevesDuGroupeEntreLesDates(
      std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateDebut,
      TDateTime ADateFin, bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
      const TypeOptionOperationTableau& AOption) override;
  void EnleverLEleveDuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                         const TypeDomaine& ADomaine,
                                         bool AEnleverAPartirDerniereNote,
                                         bool AForcerSuppressionNotes) override;

  // Out of the old group's parts, into the new group (0: none); refused
  // (EResultat) while the pupil's class is a component of the old group.
  void ChangerLEleveDeGroupeEntreLesDates(
      uint32_t ANumeroEleve, uint32_t ANumeroGroupeAvant, uint32_t ANumeroGroupeApres,
      TDateTime ADateDebut, TDateTime ADateFin, bool AAccepterAjoutPartielPourPresenceClasse,
      bool AAutoriserCreationParties, bool AChangerAPartirDerniereNote,
      bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) override;
  // The class over the dates, then at the same dates the groups or parts
  // (AGenreRessources); the pupil's other parts are left unless kept. A
  // generated part emptied by the class change stays until the end.
  void AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
      uint32_t ANumeroEleve, uint32_t ANumeroClasse, const TypeGenreRessource& AGenreRessources,
      std::span<const uint32_t> ATableauRessources, TDateTime ADateDebut, TDateTime ADateFin,
      bool AAccepterAjoutClassePartiel, bool AAutoriserCreationPartiesNonGAEV,
      bool AAjoutGroupesPossibles, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
      bool ASubstitutsNonBloquants, bool AConserverGroupesGAEVSiPasChangementClasse,
      std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
      std::vector<TypeIntervalDateTime>& ADatesAjoutees) override;
  // The same over each interval; ADatesAjoutees: those of the last interval.
  void AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
      uint32_t ANumeroEleve, uint32_t ANumeroClasse, const TypeGenreRessource& AGenreRessources,
      std::span<const uint32_t> ATableauRessources,
      const std::vector<TypeIntervalDateTime>& ATableauIntervalles,
      bool AAccepterAjoutClassePartiel, bool AAutoriserCreationPartiesNonGAEV,
      bool AAjoutGroupesPossibles, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
      bool ASubstitutsNonBloquants, bool AConserverGroupesGAEVSiPasChangementClasse,
      std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
      std::vector<TypeIntervalDateTime>& ADatesAjoutees) override;

  // In process: what a group addition would do, the base, the lock and the
  // violations switch left as they were.
  void SimulerAjoutEleveAuGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                 std::span<const TypeIntervalDateTime> AIntervalles,
                                 bool AAutoriserCreationParties, bool ASubstitutsNonBloquants,
                                 bool AForcerSuppressionNotes, bool& APartieCreee,
                                 TypeCausesRefusAjoutEleveGroupe& ACausesRefus,
                                 std::vector<uint32_t>& APartiesBloquantes,
                                 std::vector<uint32_t>& APartiesSubstituts,
                                 std::vector<TypeIntervalDateTime>& ADatesAjoutees) override;

  // In process: what a part addition would meet, the base left as it was.
  void AnalyserAjoutEleveDansPartie(
      uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
      bool AAccepterAjoutPartielPourPresenceClasse, bool& ADatesIncoherentes, bool& ASansClasse,
      bool& AMauvaiseClasse, std::vector<uint32_t>& APartiesBloquantes,
      std::vector<uint32_t>& APartiesSubstituts,
      std::vector<TypeIntervalDateTime>& AIntervallesBloquants,
      std::vector<TypeIntervalDateTime>& AIntervallesSubstituts,
      TDateTime& ADateDerniereNoteBloquantes, TDateTime& ADateDerniereNoteSubstituts,
      bool& ADatesModifiees, bool& APresencePartielleClasse) override;

 protected:
  void DeclarerProxies() override;

 private:
  struct TChangementClasse;
  TBaseXiSco* FBase;
};

}  // namespace tessaron
