// The steps every membership change of one pupil is made of, shared by the
// class, part and group operations of TServiceGestionRessourcesDeleve: the
// pupil's dates of presence, his rows read in date order, the steps of a
// plan written through the membership table's service, the merge of
// touching rows, the notes and evaluations in the way, the marks of his
// timetable, the deletion of a generated part left empty. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/life/ReglesAppartenances.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

class TBaseXiSco;

class TAppartenancesEleve {
 public:
  // AForcerNotes: notes and evaluations in the way are deleted, not refused.
  TAppartenancesEleve(TBaseXiSco* ABase, uint32_t AEleve, bool AForcerNotes)
      : B(ABase), Eleve(AEleve), ForcerNotes(AForcerNotes) {}

  TJour PremierJourAnnee() const;
  TJour DernierJourAnnee() const;
  // NormaliserDatesPresence with the year and the pupil's presence.
  void NormaliserDates(bool ASansClasse, TJour& ADebut, TJour& AFin) const;
  // The pupil's rows of (AGenre, ARessource) meeting the days, in date order.
  std::vector<TLigneAppartenance> Lignes(TypeGenreRessource AGenre, uint32_t ARessource,
                                         TJour ADebut, TJour AFin) const;
  // Every row of the pupil of AGenre meeting the days, in date order.
  std::vector<TLigneAppartenance> LignesDuGenre(TypeGenreRessource AGenre, TJour ADebut,
                                                TJour AFin) const;
  // The last day from ADebut to AFin with a mark or an evaluation of the
  // pupil that is not absent, in any of the resources; SansDebut when none.
  TJour DerniereNoteOuEvaluation(TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
                                 TJour ADebut, TJour AFin) const;
  // Each mark and evaluation in the resource over the days: refused
  // (EOperationNonApplicable) unless absent or forced, then deleted.
  void ControlerEtSupprimerNotes(TypeGenreRessource AGenre, uint32_t ARessource, TJour ADebut,
                                 TJour AFin) const;
  void Appliquer(TypeGenreRessource AGenre, const std::vector<TEtapeAppartenance>& AEtapes) const;
  // The rows of (AGenre, ARessource) meeting the days or touching them by
  // one day, merged where they touch.
  void FusionnerAppartenancesContigues(TypeGenreRessource AGenre, uint32_t ARessource, TJour ADebut,
                                       TJour AFin) const;
  // The pupil's timetable marked changed over the days within the year
  // (only as taken into account for a variable-membership change).
  void MarquerEmploiDuTempsEleveModifie(bool AGAEV, TJour ADebut, TJour AFin) const;
  // The internships after a change over AIntervalles of the pupil's
  // memberships of AGenre, AQuittees the resources left: with AJointe (a
  // resource of AGenre), the sessions of the internships met are related to
  // it. With none, an internship whose session the pupil no longer follows
  // through a group or a class of the year goes to his class of the year,
  // or is deleted (failures skipped).
  void MettreAJourStagesApresChangement(TypeGenreRessource AGenre,
                                        const std::vector<TypeIntervalDateTime>& AIntervalles,
                                        std::span<const uint32_t> AQuittees,
                                        uint32_t AJointe) const;
  // The report book. The pupil's correspondences and report-book
  // evaluations deleted (failures skipped).
  void SupprimerDonneesLivretScolaire() const;
  // The correspondences whose grading service no longer has the pupil over
  // the school year deleted.
  void PurgerCorrespondancesLivretHorsService() const;
  // After a move from class AAncienne (or 0) to ANouvelle: the data of
  // another course of study deleted, then the correspondences of the new
  // class's course of study made.
  void CreerCorrespondancesLivretSuiteChangementClasse(uint32_t ANouvelle,
                                                       uint32_t AAncienne) const;
  // The correspondences whose grading service belongs to one of the groups.
  void SupprimerCorrespondancesLivretDeGroupes(std::span<const uint32_t> AGroupes) const;
  // True when the part, generated for the school-life product, had no
  // pupil at any date and was deleted.
  bool SupprimerPartieMalveroVide(uint32_t APartie) const;
  // The change code for the timetable-change extension, when present.
  static void NotifierChangement(uint8_t ACode);

  TBaseXiSco* const B;
  const uint32_t Eleve;
  const bool ForcerNotes;
};

// The days from ADebut to AFin that no interval covers, as intervals.
std::vector<TypeIntervalDateTime> JoursNonCouverts(
    TJour ADebut, TJour AFin, const std::vector<TypeIntervalDateTime>& ACouverts);

}  // namespace tessaron
