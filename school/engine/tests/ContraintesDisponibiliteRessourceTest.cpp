/*
 * Checks which places and weeks a resource loses, and which places gain or lose value, when the
 * constraints on availabilities, absences, GAEV parts and class councils are applied. A test
 * stores its records or grid settings, adds the constraint under test with its diagnostics, calls
 * E.Evaluer for a course and a set of weeks, then E.AppliquerRessource for one resource, and reads
 * back places, weeks, values or diagnostics. That order matters: Evaluer opens a new evaluation
 * and AppliquerRessource fills it. Tests with several cases share one fixture, so each case counts
 * on its own Evaluer call to drop the results of the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/engine/ContraintesDisponibiliteRessource.h"
#include "school/engine/tests/JeuContraintesEssai.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/ConseilsDeRessource.h"

namespace tessaron {
namespace contraintes_disponibilite_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;

// The literal expectations below, such as "xxxx...." for one day, need this to be 8. The strings
// built from ppj would follow another value, the literal ones would not.
constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;

// One set serves all the TContrainteIndisponibilitesEtVoeuxRessource built below. As it holds the
// soft diagnostics of classes, teachers and rooms together, a test that expects a single one of
// them also proves that the constraint chose by the owner of the record.
const TypeDiagnostics KDiagnosticsIndispo{DiagVoeuRessource,
                                          DiagIndisponibiliteSoupleClasse,
                                          DiagIndisponibiliteSoupleProf,
                                          DiagIndisponibiliteSoupleSalle,
                                          DiagIndisponibiliteDureRessource,
                                          DiagIndisponibiliteEtablissement};

// Googletest builds a new fixture for each test, so records stored by one test do not reach
// another. Within a test they stay for all its cases.
class Disponibilites : public ::testing::Test {
 protected:
  // Both bounds are included: 10, 11 covers two places and 10, 10 covers one. ADomaine holds the
  // weeks in which the record counts.
  void Disponibilite(TypeGenreArticleDispo AArticle, uint32_t ANumero,
                     TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                     const TypeDomaine& ADomaine) {
    TypeDisponibilite d;
    // The defaults come first because they would otherwise overwrite the fields set below; what is
    // not set here keeps its default.
    E.B()->XiDisponibilite()->ValeursParDefaut(d);
    d.GenreArticle = AArticle;
    d.NumeroArticle = ANumero;
    d.PlaceDebut = ADebut;
    d.PlaceFin = AFin;
    d.GenreDisponibilite = AGenre;
    d.DomaineDisponibilite = ADomaine;
    E.B()->XiDisponibilite()->CreerArticle(d);
  }
  // A place's value has a base part these tests do not fix, so the value at place 30 of the same
  // week is subtracted. This holds as long as no record of the test touches a course starting at
  // place 30.
  int32_t Valeur(int32_t ASemaine, uint32_t APlace) const {
    return E.VP->GetValeur(ASemaine, APlace) - E.VP->GetValeur(ASemaine, 30);
  }

  essai::TJeuContraintesEssai E;
};

// A priority record lifts both hard and soft unavailability in its own weeks, but only when the
// constraint is built with SaufPriorite set. Without it the priorities change nothing and both
// places stay forbidden in all three weeks.
TEST_F(Disponibilites, PlacesPrioritairesProtegentLeSubstitut) {
  const uint32_t prof = E.Base.Professeur();
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, prof, GD_IndisponibiliteDure, 10, 10,
                Annee());
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, prof, GD_IndisponibiliteSouple, 11, 11,
                Annee());
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, prof, GD_Priorite1, 10, 11, Semaines({2}));
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, prof, GD_Priorite2, 11, 11, Semaines({3}));
  struct Cas {
    bool SaufPriorite;
    TypeDomaine A10, A11;
  };
  // With the flag set, place 10 has a priority in week 2, which leaves weeks 1 and 3 forbidden.
  // Place 11 has one in week 2 and another of the second kind in week 3, which leaves week 1.
  const Cas cas[] = {
      {false, Semaines({1, 2, 3}), Semaines({1, 2, 3})},
      {true, Semaines({1, 3}), Semaines({1})},
  };
  for (const Cas& c : cas) {
    auto* contrainte = E.Ajouter<TContrainteIndisponibilitesEtVoeuxRessource>(
        ncContrainteDeRessource, KDiagnosticsIndispo, c.SaufPriorite);
    E.Evaluer(E.Cours(1), Semaines({1, 2, 3}));
    E.AppliquerRessource(G::Professeur, prof);
    EXPECT_EQ(E.Interdites(10, 11, Semaines({1, 2, 3})), (std::vector<TypeDomaine>{c.A10, c.A11}))
        << c.SaufPriorite;
    // The weeks of both priority kinds are joined: week 2 from GD_Priorite1 and week 3 from
    // GD_Priorite2. Without the flag the constraint reports no priority week at all.
    EXPECT_EQ(contrainte->SemainesPrioritaires(11),
              c.SaufPriorite ? Semaines({2, 3}) : TypeDomaine());
    // The next case adds its own constraint with the other flag. If this one stayed, its wider ban
    // would still apply and hide the effect of the priorities.
    E.Jeu->SupprimerContrainte(contrainte);
  }
}

// The record that applies may belong to another article than the resource: a part is held by its
// class's record, and a room in a group by the group's. The diagnostic follows the kind of that
// owner, so a part reports the class one.
TEST_F(Disponibilites, ProprietaireEtDiagnosticSoupleSelonLeGenre) {
  const uint32_t prof = E.Base.Professeur(), classe = E.Base.Classe(),
                 partie = E.Base.Partie(classe);
  const uint32_t salle = E.Base.Salle(), groupe = E.Base.Salle();
  E.Base.MembreSalle(groupe, salle);
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, prof, GD_IndisponibiliteSouple, 3, 3,
                Annee());
  Disponibilite(TypeGenreArticleDispo::GA_Classe, classe, GD_IndisponibiliteSouple, 4, 4, Annee());
  Disponibilite(TypeGenreArticleDispo::GA_Salle, groupe, GD_IndisponibiliteSouple, 5, 5, Annee());
  // The member room's own record at place 6 is there to be ignored: the room's case expects place
  // 6 to stay free.
  Disponibilite(TypeGenreArticleDispo::GA_Salle, salle, GD_IndisponibiliteSouple, 6, 6, Annee());
  struct Cas {
    G Genre;
    uint32_t Numero;
    uint32_t Place;  // the record that applies
    TypeDiagnostic Souple;
  };
  const Cas cas[] = {
      {G::Professeur, prof, 3, DiagIndisponibiliteSoupleProf},
      {G::Classe, classe, 4, DiagIndisponibiliteSoupleClasse},
      {G::PartieDivision, partie, 4, DiagIndisponibiliteSoupleClasse},  // its class's
      {G::Salle, salle, 5, DiagIndisponibiliteSoupleSalle},             // its group's, not its own
  };
  E.Ajouter<TContrainteIndisponibilitesEtVoeuxRessource>(ncContrainteDeRessource,
                                                         KDiagnosticsIndispo, false);
  const uint32_t cours = E.Cours(1);
  for (const Cas& c : cas) {
    E.Evaluer(cours, Semaines({1}));
    E.AppliquerRessource(c.Genre, c.Numero);
    // The string covers places 3 to 6, one per record, so a record applied to the wrong resource
    // shows up too. For the room, place 5 gives index 2 and "..x.".
    EXPECT_EQ(E.Jour(1, 3, 6), std::string(4, '.').replace(c.Place - 3, 1, "x")) << int(c.Genre);
    EXPECT_EQ(E.VP->DiagnosticsALaPlace(c.Place, Semaines({1})), TypeDiagnostics{c.Souple})
        << int(c.Genre);
  }
}

// When its diagnostic is inactive, a soft unavailability no longer forbids the place but costs 10
// points. That cost is dropped when a single place is evaluated, while a wish keeps its weight of
// 4 in both modes.
TEST_F(Disponibilites, SoupleInactiveCouteDixSaufPlaceUnique) {
  const uint32_t prof = E.Base.Professeur();
  E.B()->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::VoeuRessource, 4);
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, prof, GD_IndisponibiliteSouple, 10, 10,
                Annee());
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, prof, GD_Voeu, 12, 12, Annee());
  E.Ajouter<TContrainteIndisponibilitesEtVoeuxRessource>(ncContrainteDeRessource,
                                                         KDiagnosticsIndispo, false);
  E.Contexte->SetDiagnosticsInactifs({DiagIndisponibiliteSoupleProf});
  struct Cas {
    const char* Nom;
    TypeOptionsEvaluation Options;
    int32_t Indispo, Voeu;
  };
  const Cas cas[] = {
      {"toute la grille", {}, -10, 4},
      {"place unique", {oeAvecPlaceUnique}, 0, 4},
  };
  const uint32_t cours = E.Cours(2);
  for (const Cas& c : cas) {
    // The last argument is the single place to evaluate. It is passed in both cases, but the
    // option in c.Options decides whether it counts.
    E.Evaluer(cours, Semaines({1}), c.Options, 10);
    E.AppliquerRessource(G::Professeur, prof);
    // A course of two places: the starts 9 and 10 cover place 10.
    EXPECT_EQ(Valeur(1, 9), c.Indispo) << c.Nom;
    EXPECT_EQ(Valeur(1, 10), c.Indispo) << c.Nom;
    EXPECT_EQ(Valeur(1, 12), c.Voeu) << c.Nom;
    EXPECT_TRUE(E.VP->Possible(1, 10)) << c.Nom;
  }
  // The hard diagnostic off: nothing at all.
  E.Contexte->SetDiagnosticsInactifs(
      {DiagIndisponibiliteSoupleProf, DiagIndisponibiliteDureRessource});
  // With the hard diagnostic inactive as well, the soft cost and also the wish at place 12
  // disappear, so both differences from the reference place are 0.
  E.Evaluer(cours, Semaines({1}));
  E.AppliquerRessource(G::Professeur, prof);
  EXPECT_EQ(Valeur(1, 10), 0);
  EXPECT_EQ(Valeur(1, 12), 0);
}

TEST_F(Disponibilites, DemiJourneesLibresDeLEtablissement) {
  // Lunch at places 4..5: the morning is 0..3, the afternoon 6..7.
  struct Cas {
    const char* Nom;
    bool Matin, Soir;
    uint32_t Duree;
    std::string Jour1;  // places of day 1; the other days free but for the off-grid starts
  };
  // A start is forbidden as soon as the course would touch the free half-day. With two places and
  // a free afternoon, start 5 covers 5 and 6 and is lost, while start 7 runs off the day. With
  // both halves free, start 4 is lost too, although it covers the lunch places alone.
  const Cas cas[] = {
      {"matin libre, une place", true, false, 1, "xxxx...."},
      {"matin libre, deux places", true, false, 2, "xxxx...x"},
      {"apres-midi libre, une place", false, true, 1, "......xx"},
      {"apres-midi libre, deux places", false, true, 2, ".....xxx"},
      {"journee libre, deux places", true, true, 2, "xxxxxxxx"},
  };
  const uint32_t prof = E.Base.Professeur();
  E.Ajouter<TContrainteIndisponibilitesEtVoeuxRessource>(ncContrainteDeRessource,
                                                         KDiagnosticsIndispo, false);
  for (const Cas& c : cas) {
    auto* g = E.B()->ParametresGrille();
    // The first argument is the half-day, 0 for the morning and 1 for the afternoon, and the
    // second is the day. Both are written in each case, so a true left by the case before is
    // cleared.
    g->SetJoursLibres(0, 1, c.Matin);
    g->SetJoursLibres(1, 1, c.Soir);
    E.Evaluer(E.Cours(c.Duree), Semaines({1}));
    E.AppliquerRessource(G::Professeur, prof);
    EXPECT_EQ(E.Jour(1, ppj, 2 * ppj - 1), c.Jour1) << c.Nom;
    // Days 0 and 2 show that the closure does not spill over. Their one forbidden start is the
    // last place, and only for two places, where the course would run past the day.
    EXPECT_EQ(E.Jour(1, 0, ppj - 1), c.Duree == 1 ? "........" : ".......x") << c.Nom;
    EXPECT_EQ(E.Jour(1, 2 * ppj, 3 * ppj - 1), c.Duree == 1 ? "........" : ".......x") << c.Nom;
    EXPECT_EQ(E.VP->DiagnosticsALaPlace(ppj + 6, Semaines({1}))
                  .Contient(DiagIndisponibiliteEtablissement),
              c.Soir)
        << c.Nom;
  }
}

// --- Absences.

TEST_F(Disponibilites, AbsenceSurPlusieursSemaines) {
  // Absences are stored as absolute places over the year, so one record can cross weeks. The
  // constraint must cut it into a tail of the first week, whole weeks between and a head of the
  // last week.
  const uint32_t prof = E.Base.Professeur();
  const TRequetesPlaces& places = *E.B()->RequetesPlaces();
  TypeMotifAbsenceRessource motif;
  E.B()->XiMotifAbsenceRessource()->ValeursParDefaut(motif);
  motif.Libelle = u"Stage";
  const uint32_t numeroMotif = E.B()->XiMotifAbsenceRessource()->CreerArticle(motif);
  auto absence = [&](uint32_t APlaceDebut, int32_t ASemaineDebut, uint32_t APlaceFin,
                     int32_t ASemaineFin) {
    TypeAbsenceRessource a;
    E.B()->XiAbsenceRessource()->ValeursParDefaut(a);
    a.GenreRessource = G::Professeur;
    a.NumeroRessource = prof;
    a.NumeroMotif = numeroMotif;
    // The week is folded into the place here, so the cases below can be written as a place in the
    // week and a week number. The end place is part of the absence.
    a.PlaceDebut = uint32_t(places.PlaceAbsolueDeSemaine(APlaceDebut, ASemaineDebut));
    a.PlaceFin = uint32_t(places.PlaceAbsolueDeSemaine(APlaceFin, ASemaineFin));
    E.B()->XiAbsenceRessource()->CreerArticle(a);
  };
  absence(3 * ppj + 2, 2, ppj + 1, 5);  // Thursday of week 2 to Tuesday of week 5
  absence(10, 7, 12, 7);                // within week 7
  E.Ajouter<TContrainteAbsenceRessource>(ncContrainteDeRessource,
                                         TypeDiagnostics{DiagAbsenceRessource});
  E.Evaluer(E.Cours(1), Semaines({3}));  // the absences reach outside the evaluated weeks
  E.AppliquerRessource(G::Professeur, prof);
  const std::string libre(5 * ppj, '.'), tout(5 * ppj, 'x');
  EXPECT_EQ(E.Jour(1, 0, 5 * ppj - 1), libre);
  // The absence starts at place 26 of week 2: 26 free places, then 14 taken up to place 39.
  EXPECT_EQ(E.Jour(2, 0, 5 * ppj - 1),
            std::string(3 * ppj + 2, '.') + std::string(2 * ppj - 2, 'x'));
  EXPECT_EQ(E.Jour(3, 0, 5 * ppj - 1), tout);
  EXPECT_EQ(E.Jour(4, 0, 5 * ppj - 1), tout);
  // The end, place 9 of week 5, is included, which makes ten taken places and 30 free ones.
  EXPECT_EQ(E.Jour(5, 0, 5 * ppj - 1), std::string(ppj + 2, 'x') + std::string(4 * ppj - 2, '.'));
  EXPECT_EQ(E.Jour(7, 8, 14), "..xxx..");
  EXPECT_EQ(E.VP->DiagnosticsALaPlace(20, Semaines({3})), TypeDiagnostics{DiagAbsenceRessource});
}

// --- GAEV parts and class councils.

TEST_F(Disponibilites, PartieGaevResteDansLesSemainesDuCours) {
  // A GAEV part may not leave the weeks of the course it is evaluated with. An ordinary part of
  // the same class is the control and loses nothing.
  const uint32_t classe = E.Base.Classe();
  const uint32_t gaev = E.Base.Partie(classe), ordinaire = E.Base.Partie(classe);
  TypePartition p;
  E.B()->XiPartition()->ValeursParDefaut(p);
  p.Nom = u"GAEV";
  p.NumeroClasse = classe;
  p.Gaev = true;
  const uint32_t partition = E.B()->XiPartition()->CreerArticle(p);
  // The whole record is read, changed and written back, so its other fields are kept. The part
  // becomes GAEV through the partition it points to, not through a field of its own.
  TypePartieDeClasse r = E.B()->XiPartieDeClasse()->Article(gaev);
  r.NumeroPartition = partition;
  E.B()->XiPartieDeClasse()->Modifier(gaev, r);
  ASSERT_TRUE(E.B()->XiPartieDeClasse()->EstPartieGaev(gaev));

  const uint32_t cours = E.Cours(1, Semaines({1, 2}));
  E.Ajouter<TContrainteChangementSemaineGAEV>(ncContrainteDeRessource,
                                              TypeDiagnostics{DiagChangementSemaineGAEV});
  struct Cas {
    const char* Nom;
    uint32_t Partie;
    TypeDomaine CousinsAIgnorer;
    TypeDomaine Interdites;
  };
  // The course is in weeks 1 and 2 and the evaluation covers 1 to 4, so 3 and 4 are forbidden.
  // Ignoring cousins in week 3 adds that week to the allowed ones and leaves 4.
  const Cas cas[] = {
      {"partie GAEV", gaev, {}, Semaines({3, 4})},
      {"plus les semaines des cousins ignores", gaev, Semaines({3}), Semaines({4})},
      {"partie ordinaire", ordinaire, {}, {}},
  };
  for (const Cas& c : cas) {
    E.Evaluer(cours, Semaines({1, 2, 3, 4}));
    // This must be set before the resource is applied, and is written in each case, so week 3 of
    // the second case does not carry over to the third.
    E.Contexte->DomaineCousinAIgnorer = c.CousinsAIgnorer;
    E.AppliquerRessource(G::PartieDivision, c.Partie);
    EXPECT_EQ(E.Interdites(17, 17, Semaines({1, 2, 3, 4})), std::vector<TypeDomaine>{c.Interdites})
        << c.Nom;
  }
}

// Answers with place 11 for any resource and any weeks, and keeps the kinds it was asked about, so
// the test sees which resources lead to a question at all.
class TConseilsEssai : public ISourceConseils {
 public:
  void PlacesDeConseils(TypeGenreRessource AGenre, uint32_t, const TypeDomaine&,
                        TypeEnsemblePlaces& APlaces) override {
    Genres.push_back(AGenre);
    APlaces.Inclure(11);
  }
  std::vector<TypeGenreRessource> Genres;
};

// A resource of another kind than teacher or room must not even be looked up. The number 1 passed
// for each resource needs no article behind it, since the source ignores it.
TEST_F(Disponibilites, ConseilNeContraintQueProfesseursEtSalles) {
  TConseilsEssai conseils;
  auto* c = E.Ajouter<TContrainteConseilDeClasse>(ncContrainteDeRessource,
                                                  TypeDiagnostics{DiagPresenceConseil});
  c->SetSourceConseils(&conseils);
  const uint32_t cours = E.Cours(2);
  struct Cas {
    G Genre;
    bool Contraint;
  };
  const Cas cas[] = {{G::Professeur, true},
                     {G::Salle, true},
                     {G::Classe, false},
                     {G::PartieDivision, false},
                     {G::Groupe, false}};
  for (const Cas& x : cas) {
    E.Evaluer(cours, Semaines({1, 2}));
    E.AppliquerRessource(x.Genre, 1);
    // The string covers places 8 to 13. The council is at place 11 and the course takes two
    // places, so starts 10 and 11 are forbidden.
    EXPECT_EQ(E.Jour(2, 8, 13), x.Contraint ? "..xx.." : "......") << int(x.Genre);
  }
  // One question per constrained resource, in the order of the cases, and none for the class, the
  // part or the group.
  EXPECT_EQ(conseils.Genres, (std::vector<G>{G::Professeur, G::Salle}));
}

// Without a source the councils are the base's council courses: placed
// courses of status ConseilDeClasse holding the resource in evaluated weeks.
TEST_F(Disponibilites, ConseilsDeLaBase) {
  const uint32_t prof = E.Base.Professeur(), autreProf = E.Base.Professeur(),
                 salle = E.Base.Salle();
  // The two last arguments default to a council that counts, so each call below that gives another
  // state or status breaks just that one condition.
  auto conseil = [&](G AGenre, uint32_t ANumero, uint32_t APlace, uint32_t ADuree,
                     const TypeDomaine& ASemaines, TypeEtatCours AEtat = TypeEtatCours::Pose,
                     TypeStatutCours AStatut = TypeStatutCours::ConseilDeClasse) {
    const uint32_t n = E.Cours(ADuree, ASemaines);
    E.Modifier(n, [&](TypeCours& c) {
      c.Place = APlace;
      c.Etat = AEtat;
      c.StatutCours = AStatut;
    });
    E.Base.Ressource(n, AGenre, ANumero, ASemaines);
    return n;
  };
  conseil(G::Professeur, prof, ppj + 2, 2, Semaines({2}));  // Tuesday 2..3, week 2
  conseil(G::Professeur, prof, 2 * ppj + 1, 1, Semaines({2}), TypeEtatCours::APoser);  // not placed
  conseil(G::Professeur, prof, 3 * ppj + 1, 1, Semaines({5}));  // outside the weeks
  conseil(G::Professeur, prof, 4 * ppj + 1, 1, Semaines({2}), TypeEtatCours::Pose,
          TypeStatutCours::EnseignementNormal);  // an ordinary course
  conseil(G::Professeur, autreProf, 6, 1, Semaines({2}));
  conseil(G::Salle, salle, 7, 1, Semaines({1}));
  // This council is itself evaluated further down. Seen from another course it forbids place 3;
  // seen from itself it must not, or it could never keep its own place.
  const uint32_t luiMeme = conseil(G::Professeur, autreProf, 3, 1, Semaines({2}));
  E.Ajouter<TContrainteConseilDeClasse>(ncContrainteDeRessource,
                                        TypeDiagnostics{DiagPresenceConseil});
  const TypeDomaine semaines = Semaines({1, 2});
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    G Genre;
    uint32_t Numero;
    std::vector<uint32_t> Places;  // forbidden in both evaluated weeks
  };
  const uint32_t cours = E.Cours(1);
  const Cas cas[] = {
      {"professeur", cours, G::Professeur, prof, {ppj + 2, ppj + 3}},
      {"autre professeur", cours, G::Professeur, autreProf, {3, 6}},
      {"le conseil evalue ne se gene pas", luiMeme, G::Professeur, autreProf, {6}},
      {"salle", cours, G::Salle, salle, {7}},
      {"classe", cours, G::Classe, E.Base.Classe(), {}},
  };
  for (const Cas& c : cas) {
    E.Evaluer(c.Cours, semaines);
    E.AppliquerRessource(c.Genre, c.Numero);
    std::vector<uint32_t> interdites;
    for (uint32_t q = 0; q < 5 * ppj; ++q) {
      const TypeDomaine d = E.VP->DomaineImpossible(q) * semaines;
      if (d.EstVide()) continue;
      interdites.push_back(q);
      // The councils kept take place in one week, yet they forbid their places in all the
      // evaluated weeks: the teacher's council of week 2 also blocks week 1.
      EXPECT_EQ(d, semaines) << c.Nom << " " << q;
      EXPECT_EQ(E.VP->DiagnosticsALaPlace(q, semaines), TypeDiagnostics{DiagPresenceConseil})
          << c.Nom << " " << q;
    }
    EXPECT_EQ(interdites, c.Places) << c.Nom;
  }
  // The query at one place-and-duration record.
  struct Requete {
    uint32_t Place, Duree;
    TypeDomaine Semaines;
    bool Implique;
  };
  // Unlike the constraint, the query respects the week of the council. The teacher's council
  // covers places 10 and 11 of week 2: 8 to 10 meets it, 12 to 13 does not, place 11 in week 1
  // does not, and place 17 holds the council that is not placed.
  for (const Requete& r :
       {Requete{ppj + 3, 1, Semaines({2}), true}, Requete{ppj, 3, Semaines({1, 2}), true},
        Requete{ppj + 3, 1, Semaines({1}), false}, Requete{ppj + 4, 2, Semaines({2}), false},
        Requete{2 * ppj + 1, 1, Semaines({2}), false}})
    EXPECT_EQ(ConseilImpliqueRessource(
                  *E.B()->XiRelationCoursRessource(), *E.B()->XiCours(),
                  PlaceEtDuree(r.Place, r.Duree, TypeGenrePeriode::SemaineAB, r.Semaines),
                  G::Professeur, prof),
              r.Implique)
        << r.Place << " " << r.Duree;
}

}  // namespace contraintes_disponibilite_test
}  // namespace tessaron
