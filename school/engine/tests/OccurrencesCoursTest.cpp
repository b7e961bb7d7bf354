// The course's other occurrences (same identifier, same calendar) pull it
// towards their places by half the grouping weight.
#include <gtest/gtest.h>

#include "school/engine/ContraintesInitialisationCours.h"
#include "school/engine/tests/JeuContraintesEssai.h"

namespace tessaron {
namespace occurrences_cours_test {

using essai::Semaines;

TEST(OccurrencesCours, MemeIdentifiantEtMemeCalendrierSeulement) {
  // The half is rounded towards zero: 7 gives 3, -7 gives -3 rather than -4, and 1 gives 0, so a
  // weight of one has no effect.
  struct Cas {
    const char* Nom;
    int32_t Regroupement;
    int32_t Attraction;  // at the place of the occurrence of the same calendar
  };
  const Cas cas[] = {
      {"poids impair", 7, 3},
      {"poids negatif, tronque vers zero", -7, -3},
      {"poids de un: rien", 1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    essai::TJeuContraintesEssai e;
    e.B()->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::Regroupement, c.Regroupement);
    const uint32_t calendrier = e.Base.Calendrier(), autreCalendrier = e.Base.Calendrier();
    e.Ajouter<TContrainteIndisponibilitesEtVoeuxCours>(ncContrainteDeCours,
                                                       TypeDiagnostics{DiagVoeuCours});
    const uint32_t evalue = e.Cours(1);
    // The evaluated course shares its identifier with both occurrences below, leaving the calendar
    // to tell them apart.
    e.Modifier(evalue, [&](TypeCours& k) {
      k.IdentifiantCours = 55;
      k.NumeroCalendrier = calendrier;
    });
    struct Occurrence {
      uint32_t Place;
      uint32_t Calendrier;
    };
    // Both occurrences are placed, on different places, so each one's effect can be read
    // separately in the same evaluation.
    for (const Occurrence& o : {Occurrence{12, calendrier}, Occurrence{17, autreCalendrier}}) {
      const uint32_t n = e.Cours(1);
      e.Modifier(n, [&](TypeCours& k) {
        k.IdentifiantCours = 55;
        k.NumeroCalendrier = o.Calendrier;
        k.Place = o.Place;
        k.Etat = TypeEtatCours::Pose;
      });
    }
    // The grouping weight and the occurrences are already set here. Evaluer selects the course and
    // week, then Appliquer runs the constraint whose values are read below.
    e.Evaluer(evalue, Semaines({1}));
    e.Appliquer(ncContrainteDeCours);
    // Place 30 holds no occurrence. Subtracting its value removes whatever the constraint gives to
    // places in general and leaves only the attraction.
    const int32_t neutre = e.VP->GetValeur(1, 30);
    EXPECT_EQ(e.VP->GetValeur(1, 12) - neutre, c.Attraction);
    EXPECT_EQ(e.VP->GetValeur(1, 17) - neutre, 0) << "another calendar";
  }
}

}  // namespace occurrences_cours_test
}  // namespace tessaron
