// The steps that the group services share when a group's composition
// changes: the addition of a component (class or class part) with its
// refusals, whether a dated change must keep the old group for its grading
// history, the duplicate that keeps it, and the free names of new class
// parts and partitions. They run inside the caller's transaction and
// refuse with the group component exceptions (ExceptionsServicesSco.h).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/settings/DateEffet.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;

struct TOptionsAjoutComposante {
  // Substitutes in the way may be cancelled or deleted.
  bool AutoriserSuppressionSubstituts = false;
  bool MiseAJourServices = false;
  // Everything checked and carried into the courses, the relation not
  // written: for a caller's simulation, which rolls it all back. An
  // overlap with substitutes refuses only once every course was seen.
  bool Test = false;
  // The component made a resource of the group's courses as it is, then
  // its overlaps checked.
  bool Direct = false;
  // The group's courses left alone.
  bool SansCours = false;
};

// The component joins the group; the group that holds it. ALiees: the
// resources linked to the component at ADateEffetLiens (itself left out),
// filled whatever the outcome. In the group's normal courses each
// addition is analysed by the course facade first (overlaps with normal
// or history courses refuse with EErreurGroupeComposanteCoursNormaux,
// with substitutes as the deletion switch says) and made by the course
// resource service; history courses and substitutes follow, and the
// locked weeks are cleared meanwhile.
uint32_t AjoutComposante(TBaseXiSco* ABase, const TypeDateEffet& ADateEffetAjout,
                         const TypeDateEffet& ADateEffetLiens, uint32_t AGroupe,
                         uint32_t AComposante, TypeGenreRessource AGenre,
                         const TOptionsAjoutComposante& AOptions,
                         std::vector<TypeGenreRessourceEtNumero>& ALiees);

// Whether a change at the date of effect must keep the group for its
// grading history: a pupil marked while in a resource that leaves, unless
// also in a class part of the group that stays. Inactive: never.
bool DuplicationNecessaire(TBaseXiSco* ABase, uint32_t AGroupe, const TypeDateEffet& ADateEffet,
                           bool AActif, const std::vector<TypeGenreRessourceEtNumero>& AQuittent,
                           const std::vector<TypeGenreRessourceEtNumero>& AGardent);

// The old group's name: ANom, "_" and the day as dd/mm/yyyy, then "_1",
// "_2" ... while AEstPris says the name is used.
UString NomGroupeHistorique(UStringView ANom, TDateTime ADate,
                            const std::function<bool(const UString&)>& AEstPris);

// The old group renamed with today's date (the model's clock), a new group
// made on its record with its former names; with ACopierComposantes its
// components, with ADeplacerNotation its grading services and evaluations;
// the correspondences of the old group's Ident take the new one's. 0 for an
// absent group.
uint32_t DupliquerGroupePourHistorique(TBaseXiSco* ABase, uint32_t AGroupe, bool ACopierComposantes,
                                       bool ADeplacerNotation);

// A class-part name free in the partition: ANom, else its numbered forms
// after ANumeroDepart (16 characters, two digits).
UString NomPartieLibre(TBaseXiSco* ABase, uint32_t APartition, UStringView ANom,
                       uint32_t ANumeroDepart);
// A partition name free in the class (12 characters), ACompteur advanced to
// the number taken.
UString NomPartitionLibre(TBaseXiSco* ABase, uint32_t AClasse, UStringView ANom,
                          uint32_t& ACompteur);

}  // namespace tessaron
