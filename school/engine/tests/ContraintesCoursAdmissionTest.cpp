// The course-level, availability, break and distribution constraints as the
// course set's factory builds them (level, diagnostics), admitted into an
// ordinary set and into a substitutes' set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "school/engine/ContraintesCumulDemiJournee.h"
#include "school/engine/ContraintesDisponibiliteRessource.h"
#include "school/engine/ContraintesInitialisationCours.h"
#include "school/engine/ContraintesRecreationRepartition.h"
#include "school/engine/tests/JeuContraintesEssai.h"

namespace tessaron {
namespace contraintes_admission_test {

// Checks which constraints a set keeps or refuses, given the diagnostics it is told to eliminate.
// A table gives each constraint's level, a way to build it and the expected outcome for the two
// kinds of set. The test runs the table once per kind, building a new set and new constraint
// objects in each round over one shared base. A null return from the set's add call counts as a
// refusal. The last step checks that the substitutes flag given at construction reaches the one
// constraint here that takes it.
const TypeDiagnostics KDiagnosticsH{DiagMaximumHoraireRessourceJourneeAB,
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

// With this list the table expects four refusals: JoursFeries, AbsenceRessource,
// ChangementSemaineGAEV and ConseilDeClasse, whose single diagnostic is listed here. DiagAucun is
// not in it, so rows carrying only DiagAucun are expected to stay.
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
// DiagAucun acts here as a diagnostic like the others: listing it is what goes with the expected
// refusal of RegroupementCoursDePartie and RepartitionSemaine. DiagRepartitionQuinzaine does the
// same for RepartitionQuinzaineMemeMatiere.
const TypeDiagnostics KEliminesSubstitut{DiagAucun, DiagRepartitionQuinzaine};

// One row of the table. It holds a builder rather than a built object, because each row is added
// to two sets and each add hands over ownership of a new constraint.
struct Ligne {
  const char* Nom;
  TypeNiveauContrainte Niveau;
  std::function<std::unique_ptr<TContrainte>(TBaseXiSco*, bool)> Creer;  // (base, for substitutes)
  // Expected admission per kind of set; for example JoursFeries has false, true: refused in the
  // ordinary set, kept in the substitutes' one.
  bool DansOrdinaire, DansSubstitut;
};

// T appears only in the body, so callers must name it; the parameter's fixed type is what lets
// them pass a plain braced list of diagnostics. T needs a constructor taking the base and the
// diagnostics.
template <class T>
std::function<std::unique_ptr<TContrainte>(TBaseXiSco*, bool)> Avec(TypeDiagnostics ADiagnostics) {
  // The diagnostics are captured by value because the builder runs long after the argument of this
  // call is gone. The flag is ignored, so a constraint that depends on it needs its own lambda in
  // the table.
  return
      [ADiagnostics](TBaseXiSco* ABase, bool) { return std::make_unique<T>(ABase, ADiagnostics); };
}

TEST(AdmissionContraintesCours, JeuOrdinaireEtJeuSubstitut) {
  // No row mixes eliminated and kept diagnostics for either set, so the table does not settle what
  // happens to a constraint that is only partly eliminated. A new row needs both expectations
  // worked out against the two lists above.
  const Ligne lignes[] = {
      {"InitialisationInfosDJ", ncContrainteDInitialisation,
       Avec<TContrainteInitialisationInfosDJ>(KDiagnosticsH), true, true},
      {"InitialisationInfosDP", ncContrainteDInitialisation,
       Avec<TContrainteInitialisationInfosDP>(KDiagnosticsH), true, true},
      {"PeriodesClotureesCours", ncContrainteDeCours,
       Avec<TContraintePeriodesClotureesCours>({DiagChoixSemaineCours, DiagPeriodeCloturee}), true,
       true},
      {"IndisponibilitesEtVoeuxCours", ncContrainteDeCours,
       Avec<TContrainteIndisponibilitesEtVoeuxCours>({DiagVoeuCours, DiagIndisponibiliteSoupleCours,
                                                      DiagIndisponibiliteCours,
                                                      DiagChoixSemaineCours}),
       true, true},
      {"JoursFeries", ncContrainteDeCours, Avec<TContrainteJoursFeries>({DiagJourFerie}), false,
       true},
      {"IndisponibilitesEtVoeuxRessource", ncContrainteDeRessource,
       [](TBaseXiSco* ABase, bool APourSubstitut) -> std::unique_ptr<TContrainte> {
         // The type is spelled out because make_unique cannot deduce an argument from a bare
         // braced list.
         return std::make_unique<TContrainteIndisponibilitesEtVoeuxRessource>(
             ABase,
             TypeDiagnostics{DiagVoeuRessource, DiagIndisponibiliteSoupleClasse,
                             DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
                             DiagIndisponibiliteDureRessource, DiagIndisponibiliteEtablissement},
             APourSubstitut);
       },
       true, true},
      {"Recreation", ncContrainteDeRessource, Avec<TContrainteRecreation>({DiagRecreation}), true,
       true},
      {"RegroupementCoursDePartie", ncContrainteDeRessource,
       Avec<TContrainteRegroupementCoursDePartie>({DiagAucun}), true, false},
      {"RepartitionSemaine", ncContrainteDeRessource,
       Avec<TContrainteRepartitionSemaine>({DiagAucun}), true, false},
      {"AbsenceRessource", ncContrainteDeRessource,
       Avec<TContrainteAbsenceRessource>({DiagAbsenceRessource}), false, true},
      {"ChangementSemaineGAEV", ncContrainteDeRessource,
       Avec<TContrainteChangementSemaineGAEV>({DiagChangementSemaineGAEV}), false, true},
      {"ConseilDeClasse", ncContrainteDeRessource,
       Avec<TContrainteConseilDeClasse>({DiagPresenceConseil}), false, true},
      {"RepartitionQuinzaineMemeMatiere", ncContrainteDeCousin,
       Avec<TContrainteRepartitionQuinzaineMemeMatiere>({DiagRepartitionQuinzaine}), true, false},
      {"MaxHeureRessource Q", ncContrainteDeCousin,
       Avec<TContrainteMaxHeureRessource>(
           {DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
            DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ}),
       true, true},
      {"PoidsPedagogiques", ncContrainteDeCousin,
       Avec<TContraintePoidsPedagogiques>({DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                                           DiagPoidsPedagogiquesSoir,
                                           DiagPoidsPedagogiquesMatinOuSoir}),
       true, true},
  };
  // Declared outside the loop so that the base outlives both sets, which receive a pointer to it.
  essai::TJeuContraintesEssai e;
  for (const bool pourSubstitut : {false, true}) {
    // The same flag picks the eliminated diagnostics and configures the context; the two must
    // agree for the expectations to hold.
    TJeuDeContraintes jeu(e.B(), pourSubstitut ? KEliminesSubstitut : KEliminesOrdinaire,
                          std::make_unique<TContexteContraintesCours>(e.B(), pourSubstitut));
    for (const Ligne& l : lignes) {
      // The level comes from the row, not from the object, so a wrong level in the table would go
      // straight to the set.
      TContrainte* c = jeu.AjouterContrainte(l.Niveau, l.Creer(e.B(), pourSubstitut));
      // A non-fatal check, so one wrong row does not hide the others; the message names the row
      // and the kind of set.
      EXPECT_EQ(c != nullptr, pourSubstitut ? l.DansSubstitut : l.DansOrdinaire)
          << l.Nom << (pourSubstitut ? " (substituts)" : " (ordinaire)");
    }
    auto* indispo = jeu.GetContrainte<TContrainteIndisponibilitesEtVoeuxRessource>();
    // Fatal because the next line dereferences the pointer. A failure in the ordinary round also
    // ends the test before the substitutes' round.
    ASSERT_NE(indispo, nullptr);
    EXPECT_EQ(indispo->SaufPrioriteRemplacement(), pourSubstitut);
  }
}

}  // namespace contraintes_admission_test
}  // namespace tessaron
