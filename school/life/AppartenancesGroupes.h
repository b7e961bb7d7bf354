// A pupil's memberships of groups, through the group's part in each of his
// classes: the addition over intervals (the part found, chosen among
// several, or created as a generated part), its simulation in a
// transaction always rolled back, and the removal from every part
// component. Called by TServiceGestionRessourcesDeleve. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleveTypes.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

class TBaseXiSco;

struct TOptionsAjoutGroupe {
  bool AutoriserCreationParties = false;
  bool SubstitutsNonBloquants = false;
  bool AccepterAjoutPartielPourPresenceClasse = false;
  bool ForcerSuppressionNotes = false;
  // Everything in kind-1 transactions rolled back: the outputs alone.
  bool Simulation = false;
};

struct TAjoutGroupe {
  bool PartieCreee = false;
  TypeCausesRefusAjoutEleveGroupe Causes{};
  std::vector<uint32_t> PartiesBloquantes;
  std::vector<uint32_t> PartiesSubstituts;
  TIntervalDatetimeDynArray DatesAjoutees;  // normalised
};

// Raises EErreurDatesIncoherentes "Ajout dans un groupe sur un interval
// vide" when no interval is coherent with the pupil's presence; out of
// simulation, EResultat ("Modification impossible") with everything undone
// when the addition covers less than asked and the causes do not allow it
// (AResultat then holds the causes, its dates cleared).
void AjouterEleveAuGroupeSurIntervalles(TBaseXiSco* ABase, uint32_t AGroupe, uint32_t AEleve,
                                        const TIntervalDatetimeDynArray& AIntervalles,
                                        const TOptionsAjoutGroupe& AOptions,
                                        TAjoutGroupe& AResultat);

// The pupil out of each part component of the group over the dates (from
// the day after his last note in the group with AApresDerniereNote).
// Raises EResultat ("Modification impossible"), everything undone, when a
// class component keeps him or a part removal fails.
void EnleverEleveDuGroupe(TBaseXiSco* ABase, uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                          TDateTime AFin, bool AApresDerniereNote, bool AForcerSuppressionNotes);

// The first free name for a new partition of the class (12 characters) or
// part of the partition (16), made from ANom: ANom cut, or cut shorter with
// "_" and two digits when taken.
UString NomLibrePartition(TBaseXiSco* ABase, uint32_t AClasse, const UString& ANom);
UString NomLibrePartieDeClasse(TBaseXiSco* ABase, uint32_t APartition, const UString& ANom);

}  // namespace tessaron
