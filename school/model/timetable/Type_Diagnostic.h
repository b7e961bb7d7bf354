// The description of the constraint engine's diagnostics (TypeDiagnostic,
// declared with the calculator's parameters), for the records that store one
// as a field. The enumeration has more values than one description list
// takes, so its entries are given in two lists.
#pragma once

#include "school/model/settings/ParametresCalculateur.h"

namespace tessaron {

// Builds the descriptor list that lets Boost.Describe enumerate TypeDiagnostic and find its names
// at compile time. Each entry macro brings its own leading comma, so the two lists run on as one
// sequence with nothing between them, and a new value can go at the end of either as long as that
// list stays within the preprocessor limit. Numeric values come from the enumeration itself, so
// the order here does not change what is stored. A misspelt name fails to compile, but a value
// left out compiles and is simply missing from the description. The block must stay in the
// enumeration's namespace, where argument-dependent lookup finds it.
BOOST_DESCRIBE_ENUM_BEGIN(TypeDiagnostic)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeDiagnostic, DiagAucun, DiagVoeuCours, DiagVoeuRessource,
    DiagRepartitionQuinzaine, DiagMaximumHoraireRessourceJourneeAB,
    DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB,
    DiagMaximumHoraireRessourceMatinOuSoirAB, DiagMaximumHoraireRessourceJourneeQ,
    DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ,
    DiagMaximumHoraireRessourceMatinOuSoirQ, DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee,
    DiagSuccessionMatiere, DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
    DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir,
    DiagMatieresIncompatiblesDeuxJours, DiagRecreation, DiagMaximumHoraireMatiereJourneeAB,
    DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
    DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereJourneeQ,
    DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ,
    DiagMaximumHoraireMatiereMatinOuSoirQ, DiagIndisponibiliteSoupleClasse,
    DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours,
    DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesSoir)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeDiagnostic, DiagPoidsPedagogiquesMatinOuSoir,
    DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
    DiagSitesIncompatiblesNbTransitionsJour, DiagDemiPensionPasDeService,
    DiagDemiPensionMaximaDepasses, DiagIndisponibiliteCours, DiagChoixSemaineCours,
    DiagIndisponibiliteDureRessource, DiagPicOccupation, DiagOccupeCoursPrioritaire, DiagOccupe,
    DiagOrdreHebdo, DiagOccupeVerrouilleDure, DiagProblemeSurSalle, DiagPeriodeCloturee,
    DiagIndisponibiliteEtablissement, DiagHorsGrille, DiagJoursEcourtesGarantis,
    DiagAbsenceRessource, DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
    DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1,
    DiagRemplacementHorsPriorite2, DiagJourFerie, DiagPresenceConseil,
    DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee, DiagChangementSemaineGAEV,
    DiagSitesIncompatiblesNbTransitionsHebdo, DiagRemplacementHorsMemeSitePresence,
    DiagConseilOccupeOO, DiagConseilOccupeOOVerrou, DiagConseilOccupeOF, DiagConseilOccupeFO,
    DiagConseilOccupeFF)
BOOST_DESCRIBE_ENUM_END(TypeDiagnostic)
inline const char16_t* NomTypeDecrit(TypeDiagnostic*) {
  // The pointer parameter only selects the overload for this type; it is unnamed and never read,
  // so a null TypeDiagnostic* is enough to call it. The result is a UTF-16 literal with static
  // storage, which the caller must not free.
  return u"TypeDiagnostic";
}

}  // namespace tessaron
