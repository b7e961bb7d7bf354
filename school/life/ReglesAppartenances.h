// The rules of a pupil's memberships over dates as pure functions over days
// and rows: the dates of presence an operation works on, the rewriting of a
// pupil's class rows over a period into the steps that write it, and the
// merge of touching rows of one resource. TServiceGestionRessourcesDeleve
// reads the rows, runs these and hands the steps to the membership table's
// service; nothing here touches a base.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "school/life/JourAppartenance.h"

namespace tessaron {

// What clips the dates of an addition: the school year and the pupil's
// presence in the establishment (SansDebut: no entry or exit date).
struct TBornesPresence {
  TJour PremiereDate;
  TJour DerniereDate;
  TJour EntreeEtablissement;
  TJour SortieEtablissement;
};

// The dates an operation works on. A removal (ASansClasse) that reaches the
// first or the last day of the year is widened to SansDebut or SansFin; an
// addition is clipped to the year and to the pupil's presence. Raises
// EErreurDatesIncoherentes when the first date ends up after the last.
void NormaliserDatesPresence(const TBornesPresence& ABornes, bool ASansClasse, TJour& ADebut,
                             TJour& AFin);

// A membership row of one pupil.
struct TLigneAppartenance {
  uint32_t Numero = 0;
  uint32_t Ressource = 0;
  TJour Debut;
  TJour Fin;
  friend bool operator==(const TLigneAppartenance&, const TLigneAppartenance&) = default;
};

enum class TypeEtapeAppartenance : uint8_t {
  Creer,          // a row (Ressource, Debut, Fin)
  Modifier,       // row Numero now (Ressource, Debut, Fin)
  ModifierDebut,  // row Numero now starts on Debut
  Detruire,       // row Numero
  ControlerNotes  // the notes of Ressource from Debut to Fin checked (and deleted when forced)
};

struct TEtapeAppartenance {
  TypeEtapeAppartenance Genre = TypeEtapeAppartenance::Creer;
  uint32_t Numero = 0;
  uint32_t Ressource = 0;
  TJour Debut;
  TJour Fin;
  friend bool operator==(const TEtapeAppartenance&, const TEtapeAppartenance&) = default;
};

// The last day from ADebut to AFin on which the pupil has a note or an
// evaluation that counts in class ARessource; SansDebut when none.
using TDerniereNoteDansClasse = std::function<TJour(uint32_t ARessource, TJour ADebut, TJour AFin)>;

// The steps that put the pupil in class AClasse (0: in no class) from
// ADebut to AFin, given the pupil's class rows that meet the period, in date
// order. A class left keeps the pupil up to his last note in it when
// APartiel, else the note's check stands in the way. A row cut at a bound of
// the period keeps its other piece in its class. The touching rows of
// AClasse are not merged here (PlanFusionContigues).
std::vector<TEtapeAppartenance> PlanReecritureClasse(const std::vector<TLigneAppartenance>& ALignes,
                                                     uint32_t AClasse, TJour ADebut, TJour AFin,
                                                     bool APartiel,
                                                     const TDerniereNoteDansClasse& ADerniereNote);

// The steps that merge the touching rows (one ending on day d, the next
// starting on d + 1) of one resource, given in date order: each pair
// becomes its second row, started on the first's first day.
std::vector<TEtapeAppartenance> PlanFusionContigues(std::vector<TLigneAppartenance> ALignes);

// The rows after the steps (the checks of notes changing nothing); a
// creation's number is the next above every number seen. For the tests and
// the simulations that plan several steps ahead.
std::vector<TLigneAppartenance> AppliquerEtapes(std::vector<TLigneAppartenance> ALignes,
                                                const std::vector<TEtapeAppartenance>& AEtapes);

}  // namespace tessaron
