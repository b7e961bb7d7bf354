// Process-wide lists of the handlers that hear of changes to the tables of
// the users base (users, groups, assignments, data servers, secondary
// servers). Whoever changes one of these tables notifies the matching list
// after the change; the protocol objects subscribe when built and unsubscribe
// when destroyed.
//
// A list keeps its handlers in subscription order and may hold the same
// handler more than once; unsubscribing removes its first entry only. A
// notification calls the handlers of the list as it stands when it starts.
// Main thread only.
#pragma once

#include <cstdint>

#include "database/BaseXiUTI.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

using TypeNotifierChangementUtilisateurs = TPtrMethode<TypeGenreModifBU, uint32_t, TXiUtilisateur*>;
using TypeNotifierChangementGroupesUtilisateurs =
    TPtrMethode<TypeGenreModifBU, uint32_t, TXiGroupeUtilisateurs*>;
using TypeNotifierChangementAffectationsUtilisateurs =
    TPtrMethode<TypeGenreModifBU, uint32_t, TXiAffectationUtilisateur*>;
using TypeNotifierChangementServeursDonnees =
    TPtrMethode<TypeGenreModifBU, uint32_t, TXiServeurDonnees*>;
using TypeNotifierChangementServeursSecondaires =
    TPtrMethode<TypeGenreModifBU, uint32_t, TXiServeurSecondaire*>;

void AbonnerChangementUtilisateurs(const TypeNotifierChangementUtilisateurs& AHandler);
void DesabonnerChangementUtilisateurs(const TypeNotifierChangementUtilisateurs& AHandler);
void NotifierChangementUtilisateurs(TypeGenreModifBU aCommande, uint32_t aIdentUtil,
                                    TXiUtilisateur* aUtil);

void AbonnerChangementGroupesUtilisateurs(
    const TypeNotifierChangementGroupesUtilisateurs& AHandler);
void DesabonnerChangementGroupesUtilisateurs(
    const TypeNotifierChangementGroupesUtilisateurs& AHandler);
void NotifierChangementGroupesUtilisateurs(TypeGenreModifBU aCommande, uint32_t aIdentGroupe,
                                           TXiGroupeUtilisateurs* AGroupeUtilisateur);

void AbonnerChangementAffectationsUtilisateurs(
    const TypeNotifierChangementAffectationsUtilisateurs& AHandler);
void DesabonnerChangementAffectationsUtilisateurs(
    const TypeNotifierChangementAffectationsUtilisateurs& AHandler);
void NotifierChangementAffectationsUtilisateurs(TypeGenreModifBU aCommande,
                                                uint32_t aIdentAffectation,
                                                TXiAffectationUtilisateur* aAffectation);

void AbonnerChangementServeursDonnees(const TypeNotifierChangementServeursDonnees& AHandler);
void DesabonnerChangementServeursDonnees(const TypeNotifierChangementServeursDonnees& AHandler);
void NotifierChangementServeursDonnees(TypeGenreModifBU aCommande, uint32_t aIdentServeur,
                                       TXiServeurDonnees* aServeur);

void AbonnerChangementServeursSecondaires(
    const TypeNotifierChangementServeursSecondaires& AHandler);
void DesabonnerChangementServeursSecondaires(
    const TypeNotifierChangementServeursSecondaires& AHandler);
void NotifierChangementServeursSecondaires(TypeGenreModifBU aCommande, uint32_t aIdentServeur,
                                           TXiServeurSecondaire* aServeur);

}  // namespace tessaron
