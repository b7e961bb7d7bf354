#include "school/engine/FabriqueJeuDeContraintes.h"

#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContrainteDemiPension.h"
#include "school/engine/ContrainteSite.h"
#include "school/engine/ContraintesCumulDemiJournee.h"
#include "school/engine/ContraintesDemiJournees.h"
#include "school/engine/ContraintesDisponibiliteRessource.h"
#include "school/engine/ContraintesInitialisationCours.h"
#include "school/engine/ContraintesMatieres.h"
#include "school/engine/ContraintesNonSimultaneite.h"
#include "school/engine/ContraintesRecreationRepartition.h"
#include "school/engine/ContraintesRemplacement.h"
#include "school/engine/JeuDeContraintesCours.h"

namespace tessaron {

namespace {

const TypeDiagnostics KH{DiagMaximumHoraireRessourceJourneeAB,
                         DiagMaximumHoraireRessourceMatinAB,
                         DiagMaximumHoraireRessourceSoirAB,
                         DiagMaximumHoraireRessourceMatinOuSoirAB,
                         DiagMaximumHoraireRessourceJourneeQ,
                         DiagMaximumHoraireRessourceMatinQ,
                         DiagMaximumHoraireRessourceSoirQ,
                         DiagMaximumHoraireRessourceMatinOuSoirQ,
                         DiagMatieresIncompatiblesJournee,
                         DiagMatieresIncompatiblesMatin,
                         DiagMatieresIncompatiblesSoir,
                         DiagMatieresIncompatiblesMatinOuSoir,
                         DiagMatieresIncompatiblesDeuxJours,
                         DiagMaximumHoraireMatiereJourneeAB,
                         DiagMaximumHoraireMatiereMatinAB,
                         DiagMaximumHoraireMatiereSoirAB,
                         DiagMaximumHoraireMatiereMatinOuSoirAB,
                         DiagMaximumHoraireMatiereJourneeQ,
                         DiagMaximumHoraireMatiereMatinQ,
                         DiagMaximumHoraireMatiereSoirQ,
                         DiagMaximumHoraireMatiereMatinOuSoirQ,
                         DiagPoidsPedagogiquesJournee,
                         DiagPoidsPedagogiquesMatin,
                         DiagPoidsPedagogiquesSoir,
                         DiagPoidsPedagogiquesMatinOuSoir,
                         DiagDemiPensionPasDeService,
                         DiagDemiPensionMaximaDepasses};

const TypeDiagnostics KM{DiagSuccessionMatiere,
                         DiagMatieresIncompatiblesJournee,
                         DiagMatieresIncompatiblesMatin,
                         DiagMatieresIncompatiblesSoir,
                         DiagMatieresIncompatiblesMatinOuSoir,
                         DiagMatieresIncompatiblesDeuxJours,
                         DiagMaximumHoraireMatiereJourneeAB,
                         DiagMaximumHoraireMatiereMatinAB,
                         DiagMaximumHoraireMatiereSoirAB,
                         DiagMaximumHoraireMatiereMatinOuSoirAB,
                         DiagMaximumHoraireMatiereJourneeQ,
                         DiagMaximumHoraireMatiereMatinQ,
                         DiagMaximumHoraireMatiereSoirQ,
                         DiagMaximumHoraireMatiereMatinOuSoirQ,
                         DiagOrdreHebdo,
                         DiagEnchainementImposeJournee,
                         DiagEnchainementImposeDemiJournee};

const TypeDiagnostics KEliminesOrdinaire{DiagAbsenceRessource,
                                         DiagRemplacementHorsTrou,
                                         DiagRemplacementHorsJourneePresence,
                                         DiagRemplacementHorsDemiJourneePresence,
                                         DiagRemplacementHorsPriorite1,
                                         DiagRemplacementHorsPriorite2,
                                         DiagJourFerie,
                                         DiagPresenceConseil,
                                         DiagChangementSemaineGAEV,
                                         DiagRemplacementHorsMemeSitePresence};

const TypeDiagnostics KEliminesSubstitut{DiagAucun, DiagRepartitionQuinzaine};

constexpr TypeNiveauContrainte N0 = ncContrainteDInitialisation, N1 = ncContrainteDeCours,
                               N2 = ncContrainteDeRessource, N3 = ncContrainteDeCousin,
                               N4 = ncContrainteDeGroupeDeRessources;

// The creators of the classes built with the common constructor (base,
// diagnostics, diagnostic for violation), and of the two with their own.
template <class T>
std::unique_ptr<TContrainte> Creer(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation,
                                   bool /*APourSubstitut*/) {
  return std::make_unique<T>(ABase, ADiagnostics, ADiagnosticPourViolation);
}

std::unique_ptr<TContrainte> CreerInfosDP(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                          TypeDiagnostic, bool) {
  return std::make_unique<TContrainteInitialisationInfosDP>(ABase, ADiagnostics);
}

std::unique_ptr<TContrainte> CreerIndisponibilitesRessource(TBaseXiSco* ABase,
                                                            const TypeDiagnostics& ADiagnostics,
                                                            TypeDiagnostic ADiagnosticPourViolation,
                                                            bool APourSubstitut) {
  // A substitute's priority places protect its unavailabilities.
  return std::make_unique<TContrainteIndisponibilitesEtVoeuxRessource>(
      ABase, ADiagnostics, APourSubstitut, ADiagnosticPourViolation);
}

// The half-day cumulation classes with their twin flag.
template <class T, bool AJumelles>
std::unique_ptr<TContrainte> CreerCumul(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                        TypeDiagnostic ADiagnosticPourViolation, bool) {
  return std::make_unique<T>(ABase, ADiagnostics, ADiagnosticPourViolation, nullptr, AJumelles);
}

// One row per constraint, in the order of application. The creators of the
// classes not yet built are left empty.
const TypeLigneFabrique KLignes[] = {
    {N0, u"TContrainteInitialisationInfosDJ", &Creer<TContrainteInitialisationInfosDJ>, KH,
     DiagAucun},
    {N0, u"TContrainteInitialisationInfosDP", &CreerInfosDP, KH, DiagAucun},
    {N1,
     u"TContraintePeriodesClotureesCours",
     &Creer<TContraintePeriodesClotureesCours>,
     {DiagChoixSemaineCours, DiagPeriodeCloturee},
     DiagAucun},
    {N1,
     u"TContrainteIndisponibilitesEtVoeuxCours",
     &Creer<TContrainteIndisponibilitesEtVoeuxCours>,
     {DiagVoeuCours, DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours,
      DiagChoixSemaineCours},
     DiagAucun},
    {N1, u"TContrainteJoursFeries", &Creer<TContrainteJoursFeries>, {DiagJourFerie}, DiagAucun},
    {N2,
     u"TContrainteIndisponibilitesEtVoeuxRessource",
     &CreerIndisponibilitesRessource,
     {DiagVoeuRessource, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
      DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteDureRessource,
      DiagIndisponibiliteEtablissement},
     DiagAucun},
    {N2, u"TContrainteRecreation", &Creer<TContrainteRecreation>, {DiagRecreation}, DiagAucun},
    {N2,
     u"TContrainteRegroupementCoursDePartie",
     &Creer<TContrainteRegroupementCoursDePartie>,
     {DiagAucun},
     DiagAucun},
    {N2,
     u"TContrainteRepartitionSemaine",
     &Creer<TContrainteRepartitionSemaine>,
     {DiagAucun},
     DiagAucun},
    {N2,
     u"TContrainteAbsenceRessource",
     &Creer<TContrainteAbsenceRessource>,
     {DiagAbsenceRessource},
     DiagAucun},
    {N2,
     u"TContrainteChangementSemaineGAEV",
     &Creer<TContrainteChangementSemaineGAEV>,
     {DiagChangementSemaineGAEV},
     DiagAucun},
    {N2,
     u"TContrainteConseilDeClasse",
     &Creer<TContrainteConseilDeClasse>,
     {DiagPresenceConseil},
     DiagAucun},
    {N2,
     u"TContraintePrioriteRemplacementProf",
     &Creer<TContraintePrioriteRemplacementProf>,
     {DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2},
     DiagAucun},
    {N3,
     u"TContrainteNonSimultaneiteRessource",
     &Creer<TContrainteNonSimultaneiteRessource>,
     {DiagOccupe, DiagOccupeVerrouilleDure},
     DiagAucun},
    {N3,
     u"TContrainteNonSimultaneiteGroupeDeSalles",
     &Creer<TContrainteNonSimultaneiteGroupeDeSalles>,
     {DiagPicOccupation, DiagOccupe, DiagOccupeVerrouilleDure},
     DiagPicOccupation},
    {N3,
     u"TContrainteRepartitionQuinzaineMemeMatiere",
     &Creer<TContrainteRepartitionQuinzaineMemeMatiere>,
     {DiagRepartitionQuinzaine},
     DiagAucun},
    {N3, u"TContrainteDeDemiPension", &Creer<TContrainteDeDemiPension>, KH,
     DiagDemiPensionPasDeService},
    {N3,
     u"TContraintePlagesHorairesGaranties",
     &Creer<TContraintePlagesHorairesGaranties>,
     {DiagPlageHoraireGarantie},
     DiagPlageHoraireGarantie},
    {N3,
     u"TContrainteJoursEcourtesGarantis",
     &Creer<TContrainteJoursEcourtesGarantis>,
     {DiagJoursEcourtesGarantis},
     DiagJoursEcourtesGarantis},
    {N3,
     u"TContrainteMaxDemiJourneesTravaillees",
     &Creer<TContrainteMaxDemiJourneesTravaillees>,
     {DiagDemiJourneeTravaillee},
     DiagDemiJourneeTravaillee},
    {N3,
     u"TContrainteSite",
     &Creer<TContrainteSite>,
     {DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
      DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo,
      DiagRemplacementHorsMemeSitePresence},
     DiagSitesIncompatiblesHeureTransition},
    {N3,
     u"TContrainteMaxHeureRessource (Q)",
     &CreerCumul<TContrainteMaxHeureRessource, false>,
     {DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
      DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ},
     DiagMaximumHoraireRessourceJourneeAB},
    {N3,
     u"TContrainteMaxHeureRessource (AB)",
     &CreerCumul<TContrainteMaxHeureRessource, true>,
     {DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
      DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceMatinOuSoirAB},
     DiagMaximumHoraireRessourceJourneeAB},
    {N3, u"TContraintesMatieres", &Creer<TContraintesMatieres>, KM, DiagAucun},
    {N3,
     u"TContraintePoidsPedagogiques",
     &CreerCumul<TContraintePoidsPedagogiques, false>,
     {DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesSoir,
      DiagPoidsPedagogiquesMatinOuSoir},
     DiagPoidsPedagogiquesJournee},
    {N3,
     u"TContrainteRemplacementDansTrou",
     &Creer<TContrainteRemplacementDansTrou>,
     {DiagRemplacementHorsTrou},
     DiagAucun},
    {N3,
     u"TContrainteRemplacementOuDejaPresent",
     &Creer<TContrainteRemplacementOuDejaPresent>,
     {DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence},
     DiagAucun},
    {N4,
     u"TContrainteNonSimultaneiteGroupeDeSalles",
     &Creer<TContrainteNonSimultaneiteGroupeDeSalles>,
     {DiagPicOccupation, DiagOccupe, DiagOccupeVerrouilleDure},
     DiagPicOccupation},
};

}  // namespace

std::span<const TypeLigneFabrique> LignesFabriqueJeuDeContraintes() {
  return KLignes;
}
const TypeDiagnostics& DiagnosticsDemiJourneesEtDemiPension() {
  return KH;
}
const TypeDiagnostics& DiagnosticsMatieres() {
  return KM;
}
const TypeDiagnostics& DiagnosticsAEliminerJeuDeContraintes(bool APourSubstitut) {
  return APourSubstitut ? KEliminesSubstitut : KEliminesOrdinaire;
}

void RemplirJeuDeContraintesCours(TJeuDeContraintesCours& AJeu,
                                  std::span<const TypeLigneFabrique> ALignes, bool APourSubstitut,
                                  TCreateurContrainte ACreateurParDefaut) {
  // A twin maximum-hours instance right after the plain one of its level
  // takes the cumuls the plain one builds.
  TContrainteMaxHeureRessource* simple = nullptr;
  for (const TypeLigneFabrique& l : ALignes) {
    const TCreateurContrainte creer = l.Creer ? l.Creer : ACreateurParDefaut;
    if (!creer) continue;
    auto* mh = dynamic_cast<TContrainteMaxHeureRessource*>(AJeu.AjouterContrainte(
        l.Niveau, creer(AJeu.Base(), l.Diagnostics, l.DiagnosticPourViolation, APourSubstitut)));
    if (mh && mh->CumulerSemainesJumelles() && simple)
      TContrainteMaxHeureRessource::Partager(*simple, *mh);
    simple = mh && !mh->CumulerSemainesJumelles() ? mh : nullptr;
  }
}

std::unique_ptr<TJeuDeContraintesCours> CreerJeuDeContraintesCours(
    TBaseXiSco* ABase, TOptimisationsCoursPeres* AOptimPere, bool APourSubstitut) {
  auto contexte = std::make_unique<TContexteContraintesCours>(ABase, APourSubstitut);
  const TypeDiagnostics& elimines = DiagnosticsAEliminerJeuDeContraintes(APourSubstitut);
  std::unique_ptr<TJeuDeContraintesCours> jeu =
      APourSubstitut ? std::make_unique<TJeuDeContraintesSubstitut>(ABase, AOptimPere,
                                                                    std::move(contexte), elimines)
                     : std::make_unique<TJeuDeContraintesCours>(ABase, AOptimPere,
                                                                std::move(contexte), elimines);
  RemplirJeuDeContraintesCours(*jeu, KLignes, APourSubstitut);
  return jeu;
}

}  // namespace tessaron
