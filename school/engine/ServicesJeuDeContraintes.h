// The diagnostic and search services of the course constraint set: narrower
// questions answered with the set's own evaluation steps (options of a mode,
// the course pass, one resource's pass, the end of an evaluation). The
// diagnostics of every place for a course of a given length; whether a
// minimal course (one resource, one subject) could be created at a place;
// the places of the current course if a resource were added or replaced;
// which sites are impossible for a placed course; whether a resource is
// impossible for the current course. The current course is the current
// record of the base's course table.
//
// Every service leaves the set's evaluation closed (TerminerEvaluation) and
// frees what it made, also when a constraint raises. Caller's thread only,
// like the set; CoursMinimalCreable writes the base (a temporary course in a
// transaction always rolled back), so it runs where the caller may write.
#pragma once

#include <cstdint>

#include "foundation/noyau/Ensembles.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TDiagnostics;
class TTableauIndices;
class TValeursPlaces;

// The diagnostics that make a place impossible for a resource search.
const TypeDiagnostics& DiagnosticsDurs();
// The four site diagnostics.
const TypeDiagnostics& DiagnosticsSites();

// The course of that number evaluated as a simple course of ADuree over
// ADomaineDiagnostic * its potential weeks into AValeursPlaces (and the
// diagnostics objects given). ACousinsAIgnorer (may be none) is shared for
// the evaluation, never emptied. A single place below the grid limits the evaluation to it,
// unless the course is at least twice as long as ADuree.
void RemplirDiagnosticPlacesCoursNumero(
    TJeuDeContraintesCours& AJeu, const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
    const TypeDomaine& ADomaineDiagnostic, TValeursPlaces& AValeursPlaces, uint32_t ADuree,
    const IPtr<TTableauIndices>& ACousinsAIgnorer, const TypeDomaine& ADomaineCousinAIgnorer,
    uint32_t APlaceUnique, const TypeDiagnostics& ADiagnosticInactifs,
    TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
    const TypeNbOccurrencesSalles* ANbOccurrencesSallesNecessairesPrecalculees);

// Whether a course of ADuree with the resource (a group with its components)
// and the subject could stand at APlace: true when the diagnostics there,
// less the inactive ones, are at most wishes; they go to
// AResultatDiagnostiques (empty when the answer is false for want of a
// course). The temporary course and its relations live in a base
// transaction of kind 1 that is always rolled back. Raises when the base
// has no transactions or no local course service.
bool CoursMinimalCreable(TJeuDeContraintesCours& AJeu, const TypeDateEffet& ADateEffet,
                         TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                         uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
                         TypeGenrePeriode APeriodeCalendrier, const TypeDomaine& ADomaine,
                         const TypeDiagnostics& ADiagnosticInactifs,
                         TypeDiagnostics& AResultatDiagnostiques);

// The places of the current course over ADomaine if the resource (a group
// with its components) were added, replacing (AGenreRessourceRemplacee,
// ANumeroRessourceRemplacee) when that number is not 0. Only the
// initialisation level and the resource's own passes are applied.
void ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
    TJeuDeContraintesCours& AJeu, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
    TypeGenreRessource AGenreRessourceRemplacee, uint32_t ANumeroRessourceRemplacee,
    TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli);

// The sites of AListeSites the course cannot use: with
// AAvecRaisonStructurelle those outside its rooms' sites; for a placed
// course and unless APourSelectionSalle, those whose trial at its place
// shows a site diagnostic.
TypeEnsembleCardinal SitesImpossiblesPourCoursNumero(TJeuDeContraintesCours& AJeu,
                                                     uint32_t ANoCours, const TypeCours& ACours,
                                                     const TypeEnsembleCardinal& AListeSites,
                                                     bool AAvecRaisonStructurelle,
                                                     bool APourSelectionSalle,
                                                     const TypeDomaine& ADomaine);

// True when the resource cannot join the current course (replacing ARemplacee
// when not 0) over ADomaine; ADiagno gets the diagnostics that say why.
// Empty weeks to check answer true at once.
bool RessourcePotentielleDuGenreImpossiblePourCoursCourant(
    TJeuDeContraintesCours& AJeu, TypeGenreRessource AGenre, uint32_t ANumero,
    TypeGenreRessource AGenreRemplacee, uint32_t ARemplacee, const TypeDomaine& ADomaine,
    TypeDiagnostics& ADiagno);

}  // namespace tessaron
