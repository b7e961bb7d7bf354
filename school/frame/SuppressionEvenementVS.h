// What an event of a pupil's school life takes with it when it is deleted:
// the dossier elements that show it, the convocation events that name it,
// and the pupil documents attached to it (those it alone held go, the
// others lose their relation). Each cascade runs under OOT_AnnulerSiErreur:
// a failure fails the deletion. Called in the deleting operation's level.
#pragma once

#include <cstdint>

#include "school/model/life/Type_GenreConvocationVieScolaire.h"
#include "school/model/life/Type_GenreElementDossier.h"
#include "school/model/life/Type_GenreEvenementVS.h"

namespace tessaron {

class TBaseXiSco;

void SupprimerElementsDossierDeLEvenement(TBaseXiSco* ABase, TypeGenreElementDossier AGenre,
                                          uint32_t ANumero);
// As SupprimerElementsDossierDeLEvenement, then each dossier that held one of
// those elements and holds none any more is deleted too.
void SupprimerElementsEtDossiersVidesDeLEvenement(TBaseXiSco* ABase, TypeGenreElementDossier AGenre,
                                                  uint32_t ANumero);
void SupprimerConvocationsDeLEvenement(TBaseXiSco* ABase, TypeGenreConvocationVieScolaire AGenre,
                                       uint32_t ANumero);
void MettreAJourDocumentsDeLEvenement(TBaseXiSco* ABase, TypeGenreEvenementVS AGenre,
                                      uint32_t ANumero);

}  // namespace tessaron
