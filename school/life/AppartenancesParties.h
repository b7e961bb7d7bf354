// A pupil's memberships of class parts: the analysis of an addition (in a
// simulation always rolled back), the addition with its checks, the removal,
// and the shift of every membership row when a base is moved to another
// year. Called by TServiceGestionRessourcesDeleve and by the class change
// (the parts of a class left). Each change runs in a transaction of its own
// inside the substitutes' cancellation lock. The parts service's link test
// is not served: two non-GAEV parts of one partition exclude each other,
// any other pair is compatible. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

class TBaseXiSco;

struct TAnalyseAjoutPartie {
  bool DatesIncoherentes = false;
  bool SansClasse = false;
  bool MauvaiseClasse = false;
  std::vector<uint32_t> PartiesBloquantes;
  std::vector<uint32_t> PartiesSubstituts;
  TIntervalDatetimeDynArray IntervallesBloquants;
  TIntervalDatetimeDynArray IntervallesSubstituts;
  TDateTime DateDerniereNoteBloquantes;  // 0: none
  TDateTime DateDerniereNoteSubstituts;
  bool DatesModifiees = false;
  bool PresencePartielleClasse = false;
};

// What adding pupil AEleve to APartie over the dates would meet; the base is
// left as it was, also when a check raises. Raises EExceptionArticleInexistant
// for no pupil or no part.
TAnalyseAjoutPartie AnalyserAjoutEleveDansPartie(TBaseXiSco* ABase, uint32_t AEleve,
                                                 uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                                 bool AAccepterAjoutPartiel);

struct TOptionsAjoutPartie {
  bool AccepterAjoutPartielPourPresenceClasse = false;
  bool AffecterEleveSiSansClasse = false;
  bool AnalyseToujours = true;
  bool GestionEleveDelegue = false;
  bool ForcerSuppressionNotes = false;
  bool SubstitutsNonBloquants = false;
};

// The pupil in the part over his days in the part's class within the dates;
// the sibling options of a GAEV part left first. Raises EErreurSansClasse,
// EErreurClasse, EErreurCoursAnnulablesBloquants, EErreurNote,
// EErreurDatesIncoherentes with nothing changed.
void AjouterEleveDansPartie(TBaseXiSco* ABase, uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                            TDateTime AFin, const TOptionsAjoutPartie& AOptions);

// The pupil out of the part over the dates (from the day after his last
// note in it with AApresDerniereNote); with AViderParties a generated part
// left without pupils is deleted. The notes in the part's groups stand in
// the way, those of AGroupesNonControles excepted.
void RetirerEleveDePartie(TBaseXiSco* ABase, uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                          TDateTime AFin, bool AApresDerniereNote, bool AForcerSuppressionNotes,
                          bool AViderParties,
                          const std::vector<uint32_t>& AGroupesNonControles = {});

// Every membership row moved by ADecalage days, its end clipped to
// ADerniereDate (a row that ended on AAncienneDerniereDate ends on it), a
// start without beginning and an open end kept; a row left ending before
// it starts goes.
// All or nothing, in one transaction; then the generated parts left empty go.
void DecalerAppartenancesPourBaseExemple(TBaseXiSco* ABase, TDateTime ADecalage,
                                         TDateTime AAncienneDerniereDate, TDateTime ADerniereDate);

}  // namespace tessaron
