/*
 * Checks the set of threshold relaxations built for a school base: its make-up and look-ups, what
 * activation writes to the calculator settings, and the arithmetic each family does. A test
 * describes a violation by an identity (resource, diagnostic, time range, perhaps a subject
 * constraint) and a quantity, and asks a member for the delta from the normal threshold. That
 * delta is then compared with the plus threshold, or with what was accepted week by week in a
 * forced violation. Members are fetched by position, so the order fixed by the first test is what
 * the other tests rely on. Thresholds and active flags written through a member are read back from
 * the base's settings.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "school/engine/Assouplissements.h"
#include "school/engine/tests/ViolationsEssai.h"
#include "school/model/settings/ParametresCalculateur.h"

namespace tessaron {
namespace assouplissements_test {

using essai::Semaines;
using G = TypeGenreRessource;

// AContrainte stays 0 for violations that do not come from a subject constraint; the subject test
// passes the number of a constraint it has created.
TypeIdentiteViolation Identite(G AGenre, uint32_t ANumero, TypeDiagnostic ADiagnostic,
                               TypePlageViolation APlage, uint32_t AContrainte = 0) {
  TypeIdentiteViolation i;
  i.FGenreRessource = AGenre;
  i.FNumeroRessource = ANumero;
  i.FDiagnostic = ADiagnostic;
  i.FPlage = APlage;
  i.FNumeroContrainteMatiere = AContrainte;
  return i;
}

// A quantity made of places alone, for the limits counted in places. The half-day and free-day
// tests fill a quantity with SetDemiJour instead.
TypeQuantiteViolation Places(int32_t APlaces) {
  TypeQuantiteViolation q;
  q.SetPlaces(APlaces);
  return q;
}

// googletest builds a new fixture for each test, so settings and thresholds changed by one test do
// not reach the next.
class Assouplissements : public ::testing::Test {
 protected:
  // Gives direct access to the settings, to check what a relaxation really wrote without going
  // through its own getters.
  TParametresCalculateur& P() { return *B.B()->ParametresCalculateur(); }
  // Must stay declared before Jeu: members are initialised in declaration order and destroyed in
  // reverse, so the base exists when the set is created from it and outlives that set.
  essai::TBaseViolationsEssai B;
  std::unique_ptr<TJeuDAssouplissements> Jeu = CreerAssouplissementsBase(B.B());
};

// Pins each position to a class, genre, diagnostic and set of resource genres. A member inserted
// or moved here also shifts the indexes used in the tests below.
TEST_F(Assouplissements, LesDouzeMembresDUneBaseDansLeurOrdre) {
  struct Cas {
    std::type_index classe;
    TypeGenreAssouplissement genre;
    TypeDiagnostic diagnostic;
    TypeGenresRessource genres;
  };
  // Relaxations for classes also cover the parts of a division, which is why both genres go
  // together in each class row.
  const TypeGenresRessource prof{G::Professeur}, classes{G::Classe, G::PartieDivision};
  const Cas cas[] = {
      {typeid(TAssouplissementMaxHoraireRessource), aspMaxHoraireProf,
       DiagMaximumHoraireRessourceJourneeAB, prof},
      {typeid(TAssouplissementMaxHoraireRessource), aspMaxHoraireClasse,
       DiagMaximumHoraireRessourceJourneeAB, classes},
      {typeid(TAssouplissementPLG), aspPlageLibreGarantie, DiagPlageHoraireGarantie, prof},
      {typeid(TAssouplissementDJT), aspDemiJourneesTravailleesProf, DiagDemiJourneeTravaillee,
       prof},
      {typeid(TAssouplissementDJT), aspDemiJourneesTravailleesClasse, DiagDemiJourneeTravaillee,
       classes},
      {typeid(TAssouplissementMatieres), aspSuccessionMatiere, DiagSuccessionMatiere, classes},
      {typeid(TAssouplissementMatieres), aspMatieresIncompatiblesJournees,
       DiagMatieresIncompatiblesJournee, classes},
      {typeid(TAssouplissementMatieres), aspMaxHoraireMatiereAB, DiagMaximumHoraireMatiereJourneeAB,
       classes},
      {typeid(TAssouplissementPoidsPedagogiques), aspPoidsPedagogiqueJournee,
       DiagPoidsPedagogiquesJournee, classes},
      {typeid(TAssouplissementJEG), aspJoursEcourtesGarantisProf, DiagJoursEcourtesGarantis, prof},
      {typeid(TAssouplissementJEG), aspJoursEcourtesGarantisClasse, DiagJoursEcourtesGarantis,
       classes},
  };
  ASSERT_EQ(Jeu->Count(), 12);
  // Only the eleven ordinary members are in the table; the twelfth, at index 11, is a
  // pseudo-relaxation and is checked on its own below.
  for (int32_t i = 0; i < 11; ++i) {
    // Taken as a reference to the base type so that typeid yields the dynamic class of the member.
    const TAssouplissement& a = *Jeu->Element(i);
    EXPECT_EQ(std::type_index(typeid(a)), cas[i].classe) << i;
    EXPECT_EQ(a.Genre(), cas[i].genre) << i;
    EXPECT_EQ(a.Diagnostic(), cas[i].diagnostic) << i;
    EXPECT_EQ(a.GenresRessource(), cas[i].genres) << i;
    EXPECT_EQ(a.Domaine(), essai::Annee()) << i;
  }
  const TAssouplissement& pic = *Jeu->Element(11);
  EXPECT_EQ(std::type_index(typeid(pic)),
            std::type_index(typeid(TPseudoAssouplissementPicOccupation)));
  EXPECT_EQ(pic.GenresRessource(), TypeGenresRessource{G::Salle});
  // The index of the first pseudo-relaxation, which is also the number of ordinary members before
  // it.
  EXPECT_EQ(Jeu->PremierPseudo(), 11);
  EXPECT_TRUE(Jeu->JeuActif);
  // An index one past the end or below zero gives null rather than throwing.
  EXPECT_EQ(Jeu->Element(12), nullptr);
  EXPECT_EQ(Jeu->Element(-1), nullptr);
}

TEST_F(Assouplissements, ElementParDiagnosticGenreEtDomaine) {
  const TypeDomaine tout = essai::Annee();
  EXPECT_EQ(Jeu->Element(DiagMaximumHoraireRessourceJourneeAB, G::Professeur, tout),
            Jeu->Element(0));
  EXPECT_EQ(Jeu->Element(DiagMaximumHoraireRessourceJourneeAB, G::PartieDivision, tout),
            Jeu->Element(1));
  EXPECT_EQ(Jeu->Element(DiagMaximumHoraireRessourceJourneeAB, G::Salle, tout), nullptr);
  // The lookup is exact: a family records under its first diagnostic.
  EXPECT_EQ(Jeu->Element(DiagMaximumHoraireRessourceMatinAB, G::Professeur, tout), nullptr);
  // The diagnostic and the genre match the last member, but an empty domain shares no week with
  // it, so nothing is found.
  EXPECT_EQ(Jeu->Element(DiagPicOccupation, G::Salle, TypeDomaine()), nullptr);

  // Two members of the same family: the first whose weeks meet wins.
  std::vector<std::unique_ptr<TAssouplissement>> t;
  t.push_back(std::make_unique<TAssouplissementMaxHoraireRessource>(
      B.B(), aspMaxHoraireProf, DiagMaximumHoraireRessourceJourneeAB,
      TypeGenresRessource{G::Professeur}, Semaines({1, 2})));
  // Same diagnostic and resource genre as the first member, so only the weeks can tell the two
  // apart. Week 2 belongs to both.
  t.push_back(std::make_unique<TAssouplissementMaxHoraireRessource>(
      B.B(), aspMaxHoraireClasse, DiagMaximumHoraireRessourceJourneeAB,
      TypeGenresRessource{G::Professeur}, Semaines({2, 3})));
  TJeuDAssouplissements j(std::move(t));
  // Week 2 is in both domains, so the order of the set decides and index 0 is returned.
  EXPECT_EQ(j.Element(DiagMaximumHoraireRessourceJourneeAB, G::Professeur, Semaines({2})),
            j.Element(0));
  // Week 3 belongs to the second member alone. One common week is enough: week 9, which neither
  // covers, does not prevent the match.
  EXPECT_EQ(j.Element(DiagMaximumHoraireRessourceJourneeAB, G::Professeur, Semaines({3, 9})),
            j.Element(1));
  EXPECT_EQ(j.Element(DiagMaximumHoraireRessourceJourneeAB, G::Professeur, Semaines({9})), nullptr);
  // With no pseudo-relaxation in the set, the result is the number of members.
  EXPECT_EQ(j.PremierPseudo(), 2);
}

TEST_F(Assouplissements, ActivationsEtSeuilsParDefaut) {
  TAssouplissement& pic = *Jeu->Element(11);
  pic.SetActif(true);
  EXPECT_TRUE(pic.Actif());
  EXPECT_EQ(pic.NbViolationsAutoriseesParRessource(), 1);

  // Every genre must end up active with a first threshold of 1, as no threshold had been set
  // before in this test.
  Jeu->ToutActiver(true);
  for (int32_t g = 0; g < KNombreAssouplissements; ++g) {
    const auto genre = static_cast<TypeGenreAssouplissement>(g);
    EXPECT_TRUE(P().GetAssouplissementActif(genre)) << g;
    // Activation gives a plus threshold where none was set.
    EXPECT_EQ(P().GetAssouplissementSeuil1(genre), 1) << g;
  }
  // Half-days worked have a second threshold, for afternoons, which activation fills in as well.
  EXPECT_EQ(P().GetAssouplissementSeuil2(aspDemiJourneesTravailleesProf), 1);

  // A threshold already set is kept by an activation, replaced by the defaults.
  static_cast<TAssouplissementSeuilSimple&>(*Jeu->Element(0)).SetPlus(4);
  // Activation must come after SetPlus here: it finds 4 already in place and must not put it back
  // to 1.
  Jeu->Element(0)->SetActif(true);
  EXPECT_EQ(P().GetAssouplissementSeuil1(aspMaxHoraireProf), 4);

  Jeu->ToutActiver(false);
  EXPECT_FALSE(Jeu->JeuActif);
  EXPECT_FALSE(Jeu->Element(0)->Actif());
  EXPECT_TRUE(pic.Actif());  // pseudo-relaxations are left as they are

  // Unlike an activation, this overwrites the 4 with 1. It also reaches the pseudo-relaxation,
  // which is switched off and allows 0 violations per resource again.
  Jeu->MettreSeuilsParDefaut();
  EXPECT_EQ(P().GetAssouplissementSeuil1(aspMaxHoraireProf), 1);
  EXPECT_EQ(Jeu->Element(0)->NbViolationsAutoriseesParRessource(), 1);
  EXPECT_EQ(pic.NbViolationsAutoriseesParRessource(), 0);
  EXPECT_FALSE(pic.Actif());
}

TEST_F(Assouplissements, UneEcritureSansServiceLeveEtNeChangeRien) {
  // Without the list of proxies the settings cannot be written, so the setter has to throw before
  // the flag changes.
  TSetupBaseXi::SetListeProxies(B.B(), nullptr);
  EXPECT_THROW(Jeu->Element(0)->SetActif(true), Exception);
  EXPECT_FALSE(P().GetAssouplissementActif(aspMaxHoraireProf));
  // Put back so that the fixture is torn down with its proxies in place.
  TSetupBaseXi::SetListeProxies(B.B(), &B.Proxies);
}

TEST_F(Assouplissements, ReincrementForce) {
  struct Cas {
    int32_t depassement, placesSupp;
    bool attendu;
    int32_t increment;
  };
  // An excess under the accepted places is itself the increment (3 of 5 gives 3), and an excess
  // equal to them gives 1, even at 0 and 0. Above them (6 for 5) the call refuses and leaves the
  // output alone, shown by the -7 set beforehand.
  const Cas cas[] = {{3, 5, true, 3}, {5, 5, true, 1}, {6, 5, false, -7}, {0, 0, true, 1}};
  for (const Cas& c : cas) {
    TypeDeltaSeuilViolation d;
    d.SetPlacesSupp(c.placesSupp);
    int32_t i = -7;
    EXPECT_EQ(Jeu->Element(0)->CalculerReincrementForce(c.depassement, d, i), c.attendu)
        << c.depassement;
    EXPECT_EQ(i, c.increment) << c.depassement;
  }
}

TEST_F(Assouplissements, DansSeuilForceSeulementQuandChaqueSemaineForceeLAccepte) {
  const TAssouplissement& a = *Jeu->Element(0);  // places over the limit
  // FDeltaHebdo is indexed by week number: 2 extra places were accepted in weeks 3 and 5, but only
  // 1 in week 4.
  TypeViolationForcee f;
  f.FDomaineForce = Semaines({3, 4, 5});
  f.FDeltaHebdo[3].SetPlacesSupp(2);
  f.FDeltaHebdo[4].SetPlacesSupp(1);
  f.FDeltaHebdo[5].SetPlacesSupp(2);
  struct Cas {
    int32_t placesSupp;
    TypeDomaine domaine;
    bool attendu;
  };
  const Cas cas[] = {
      {9, Semaines({1, 2}), true},     // no forced week in the domain
      {9, TypeDomaine(), true},        //
      {1, Semaines({3, 4, 5}), true},  // every week within
      {2, Semaines({3, 5, 7}), true},  // week 7 is not forced
      {2, Semaines({3, 4}), false},    // week 4 accepted only 1
      {3, Semaines({3}), false},
  };
  for (const Cas& c : cas) {
    TypeDeltaSeuilViolation d;
    d.SetPlacesSupp(c.placesSupp);
    EXPECT_EQ(a.DansSeuilForce(d, c.domaine, f), c.attendu)
        << c.placesSupp << " " << c.domaine.Valeur();
  }
  // A family without forced threshold is always within.
  TypeDeltaSeuilViolation d;
  d.SetPlacesSupp(9);
  EXPECT_TRUE(Jeu->Element(11)->DansSeuilForce(d, Semaines({3, 4}), f));
}

// The limits are set on the class while the identity names the part, so the right figures come out
// only if the part is traced back to its class.
TEST_F(Assouplissements, SeuilsDuMaximumHoraireDUnePartieSontCeuxDeSaClasse) {
  const uint32_t k = B.Classe();
  const uint32_t part = B.Partie(k);
  B.ContraintesClasse(k, [](TypeContraintesClasse& c) {
    c.MaxHeuresMatin = 3;
    c.MaxHeuresApresMidi = 2;
    c.MaxHeuresParJour = 4;
  });
  const TAssouplissement& a = *Jeu->Element(1);
  struct Cas {
    TypePlageViolation plage;
    const char16_t* texte;
    int32_t supp;
  };
  // With 7 places, the morning is 7 - 3 = 4 over and the afternoon 7 - 2 = 5. The range covering
  // either half-day adds both limits: 7 - (3 + 2) = 2. The day has its own limit: 7 - 4 = 3. The
  // week has no limit in this family, so all 7 places count as extra.
  const Cas cas[] = {{pvMatin, u"M3", 4},
                     {pvSoir, u"S2", 5},
                     {pvMatinOuSoir, u"K5", 2},
                     {pvJournee, u"J4", 3},
                     {pvSemaine, u"!BUG!", 7}};
  for (const Cas& c : cas) {
    const TypeIdentiteViolation i =
        Identite(G::PartieDivision, part, DiagMaximumHoraireRessourceJourneeAB, c.plage);
    EXPECT_EQ(a.StrSeuilNormal(i), c.texte);
    const TypeDeltaSeuilViolation d = a.DeltaSeuilNormal(i, Places(7));
    EXPECT_EQ(d.FPlacesSupp(), c.supp) << c.supp;
    EXPECT_FALSE(d.FRespecte);
  }
  // Groups get no limits.
  EXPECT_EQ(a.DeltaSeuilNormal(
                 Identite(G::Groupe, B.Groupe(), DiagMaximumHoraireRessourceJourneeAB, pvMatin),
                 Places(0))
                .FRespecte,
            true);
  // The plus threshold widens the limit while active.
  Jeu->Element(1)->SetActif(true);
  // Replaces the threshold of 1 that the activation has just set.
  static_cast<TAssouplissementSeuilSimple&>(*Jeu->Element(1)).SetPlus(2);
  const TypeIdentiteViolation i =
      Identite(G::Classe, k, DiagMaximumHoraireRessourceJourneeAB, pvMatinOuSoir);
  // The limit for this range is 3 + 2 = 5. Seven places are 2 over, just within the plus threshold
  // of 2; eight are 3 over, which leaves 1 beyond it.
  EXPECT_TRUE(a.DansSeuilPlus(a.DeltaSeuilNormal(i, Places(7))));
  EXPECT_FALSE(a.DansSeuilPlus(a.DeltaSeuilNormal(i, Places(8))));
  EXPECT_EQ(a.DeltaSeuilPlus(i, Places(8)).FPlacesSupp(), 1);
  EXPECT_EQ(a.StrSeuilPlus(), u"2");
}

TEST_F(Assouplissements, DemiJourneesTravaillees) {
  const uint32_t p = B.Professeur();
  B.ContraintesProfesseur(p, [](TypeContraintesProfesseur& c) {
    c.MaxMatinsTravailles = 8;
    c.MaxApresMidisTravailles = 3;
    c.TravailEnDemiJournee = true;
  });
  TypeQuantiteViolation q;
  for (int j = 0; j < 7; ++j) q.SetDemiJour(j, tdjMatin, 1);
  // Two places in the same afternoon still make one afternoon worked. The week thus holds 7
  // mornings and 2 afternoons, 9 half-days in all, and days 0 and 1 are full.
  q.SetDemiJour(0, tdjSoir, 2);
  q.SetDemiJour(1, tdjSoir, 1);
  const TAssouplissement& a = *Jeu->Element(3);
  const TypeIdentiteViolation i = Identite(G::Professeur, p, DiagDemiJourneeTravaillee, pvSemaine);
  const TypeDeltaSeuilViolation d = a.DeltaSeuilNormal(i, q);
  EXPECT_EQ(d.FDeltaMatinsTravailles(), 0);             // 8 mornings: no limit
  EXPECT_EQ(d.FDeltaSoirsTravailles(), -1);             // 2 of 3
  EXPECT_EQ(d.FDeltaDemiJoursTravailles(), 9 - 8 - 3);  // the 7 mornings still count
  // Work by half-days sets the limit of full days to 0 (the JP0 of the text), so both full days
  // are in excess. This one positive delta is enough to break the threshold.
  EXPECT_EQ(d.FDeltaJoursPleinsTravailles(), 2);
  EXPECT_FALSE(d.FRespecte);
  EXPECT_EQ(a.StrSeuilNormal(i), u"S3JP0");

  static_cast<TAssouplissementDJT&>(*Jeu->Element(3)).SetPlusMatinEtSoir(1, 2);
  EXPECT_EQ(a.StrSeuilPlus(), u"m1/s2");
  // The adjustment changes the delta it is given, so it works on a copy. FVariante shows the same
  // four deltas by position: mornings, afternoons, half-days, full days.
  TypeDeltaSeuilViolation e = d;
  a.AjusterDeltaPourSeuilPlus(e);
  EXPECT_EQ(e.FVariante, (std::array<int32_t, 4>{-1, -3, -5, 0}));  // 0 - 1, -1 - 2, 0 - 3, 2 - 2
  EXPECT_TRUE(e.FRespecte);

  // A mid-day course alone counts as a half-day; no limits for a group.
  TypeQuantiteViolation m;
  m.SetDemiJour(2, tdjMidi, 1);
  const TypeDeltaSeuilViolation g =
      a.DeltaSeuilNormal(Identite(G::Groupe, B.Groupe(), DiagDemiJourneeTravaillee, pvSemaine), m);
  // The course shows up in the half-day total alone: it makes neither a morning, nor an afternoon,
  // nor a full day.
  EXPECT_EQ(g.FVariante, (std::array<int32_t, 4>{0, 0, 1, 0}));
}

TEST_F(Assouplissements, PlageLibreGarantie) {
  const uint32_t p = B.Professeur();
  B.ContraintesProfesseur(p, [](TypeContraintesProfesseur& c) {
    c.JoursLibresGarantis = 2;
    c.DemiJoursLibresGarantis = 0;
  });
  const int jours = static_cast<int>(B.B()->ParametresGrille()->GetJoursParSemaine());
  // The loop below fills all days but one, so a shorter week would leave no busy day to test.
  ASSERT_GE(jours, 2);
  // Busy every working day but the last, and only in the morning there.
  TypeQuantiteViolation q;
  for (int j = 0; j < jours - 1; ++j) {
    q.SetDemiJour(j, tdjMatin, 1);
    q.SetDemiJour(j, tdjSoir, 1);
  }
  const TAssouplissement& a = *Jeu->Element(2);
  const TypeIdentiteViolation i = Identite(G::Professeur, p, DiagPlageHoraireGarantie, pvSemaine);
  const TypeDeltaSeuilViolation d = a.DeltaSeuilNormal(i, q);
  // Two free days are guaranteed and only the last day is free, so 2 - 1 = 1 is missing.
  EXPECT_EQ(d.FNbJoursHorsGarantie(), 1);
  EXPECT_EQ(d.FNbDemiJoursHorsGarantie(), 0);
  EXPECT_FALSE(d.FRespecte);
  EXPECT_EQ(a.StrSeuilNormal(i), u"J2DJ0");

  static_cast<TAssouplissementPLG&>(*Jeu->Element(2)).SetMoinsDemiJourneesLibres(1);
  TypeDeltaSeuilViolation e = d;
  a.AjusterDeltaPourSeuilPlus(e);
  // The relaxation trades the missing day for one missing half-day, so the guarantee is closer but
  // still not met.
  EXPECT_EQ(e.FNbJoursHorsGarantie(), 0);
  EXPECT_EQ(e.FNbDemiJoursHorsGarantie(), 1);
  EXPECT_FALSE(e.FRespecte);

  // Bit j stands for day j: 0b101 ignores days 0 and 2, which the text lists. The trailing space
  // is part of the expected text.
  P().SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(0b101));
  EXPECT_EQ(a.StrSeuilNormal(i), u"J2DJ0 (sauf 0,2) ");
  // The ignored last day no longer counts as free.
  P().SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(1u << (jours - 1)));
  // With its only free day ignored, the week has none left: 2 - 0 = 2.
  EXPECT_EQ(a.DeltaSeuilNormal(i, q).FNbJoursHorsGarantie(), 2);
}

TEST_F(Assouplissements, PicDOccupationDUneSalle) {
  const uint32_t s = B.Salle();
  TypeSalle r;
  B.B()->XiSalle()->LireExistant(s, r);
  // The number of occurrences is the room's limit: two places at once fit, a third is one too
  // many.
  r.NombreDOccurences = 2;
  B.B()->XiSalle()->Modifier(s, r);
  const TAssouplissement& a = *Jeu->Element(11);
  struct Cas {
    G genre;
    uint32_t numero;
    int32_t places, supp;
    bool respecte;
  };
  // Room 999 is not created by this test, and its single place counts wholly as extra, as if the
  // limit were 0. A class is not judged by this relaxation, so its delta is 0 and respected.
  const Cas cas[] = {{G::Salle, s, 3, 1, false},
                     {G::Salle, s, 2, 0, true},
                     {G::Salle, 999, 1, 1, false},
                     {G::Classe, 1, 1, 0, true}};
  for (const Cas& c : cas) {
    const TypeDeltaSeuilViolation d = a.DeltaSeuilNormal(
        Identite(c.genre, c.numero, DiagPicOccupation, pvJournee), Places(c.places));
    EXPECT_EQ(d.FPlacesSupp(), c.supp) << c.numero;
    EXPECT_EQ(d.FRespecte, c.respecte) << c.numero;
  }
  EXPECT_EQ(a.StrSeuilPlus(), u"N.A.");
  EXPECT_EQ(a.StrSeuilNormal(Identite(G::Salle, s, DiagPicOccupation, pvJournee)), u"rien");
}

TEST_F(Assouplissements, MatieresTextesDeltasEtRelaxationsParMatiere) {
  const uint32_t k = B.Classe(), m1 = B.Matiere(), m2 = B.Matiere();
  // Creates a constraint between the two subjects for class k, with a maximum of 3 hours, and
  // returns its number for use in identities.
  auto Contrainte = [&](TypeIncompatibiliteMatiereClasse AInc) {
    TypeContrainteMatiereClasse c;
    B.B()->XiContrainteMatiereClasse()->ValeursParDefaut(c);
    c.NumeroClasse = k;
    c.NumeroMatiere1 = m1;
    c.NumeroMatiere2 = m2;
    c.Incompatibilite = AInc;
    c.MaxHeures = 3;
    return B.B()->XiContrainteMatiereClasse()->CreerArticle(c);
  };
  const uint32_t dj = Contrainte(MaxHDemiJournee);
  const TAssouplissement& a = *Jeu->Element(7);
  struct Cas {
    TypeDiagnostic d;
    const char16_t* texte;
    int32_t supp;
  };
  // The diagnostic of the identity picks the limit, whatever the member's own diagnostic: 0 for a
  // succession (5 - 0), 1 for incompatible subjects (5 - 1), the constraint's 3 hours for a
  // maximum (5 - 3). A diagnostic foreign to subjects has no threshold and no extra places.
  const Cas cas[] = {{DiagSuccessionMatiere, u"0", 5},
                     {DiagMatieresIncompatiblesSoir, u"1", 4},
                     {DiagMaximumHoraireMatiereMatinQ, u"DJ3", 2},
                     {DiagOccupe, u"rien", 0}};
  for (const Cas& c : cas) {
    const TypeIdentiteViolation i = Identite(G::Classe, k, c.d, pvMatin, dj);
    EXPECT_EQ(a.StrSeuilNormal(i), c.texte);
    EXPECT_EQ(a.DeltaSeuilNormal(i, Places(5)).FPlacesSupp(), c.supp) << c.supp;
  }

  auto& mat = static_cast<TAssouplissementMatieres&>(*Jeu->Element(7));
  const TypeIdentiteViolation i =
      Identite(G::PartieDivision, B.Partie(k), DiagMaximumHoraireMatiereJourneeAB, pvJournee, dj);
  EXPECT_FALSE(mat.ConditionEnPlus(i));
  const uint32_t liste1[] = {m1};
  mat.AjouterMatieres(k, liste1);
  EXPECT_FALSE(mat.ConditionEnPlus(i));  // both subjects needed
  const uint32_t liste2[] = {m1, m2};
  mat.AjouterMatieres(k, liste2);  // m1 is not created twice
  EXPECT_TRUE(mat.PourMatiere(G::Classe, k, m2));
  EXPECT_TRUE(mat.ConditionEnPlus(i));  // the part reads its class
  // This identity has no subject constraint and a diagnostic foreign to subjects, so the list of
  // relaxed subjects does not hold it back.
  EXPECT_TRUE(mat.ConditionEnPlus(Identite(G::Classe, k, DiagOccupe, pvJournee)));
  // Only m1 is taken out; m2 stays relaxed, but one subject of the pair is not enough for the
  // constraint.
  mat.EnleverMatieres(k, liste1);
  EXPECT_FALSE(mat.PourMatiere(G::Classe, k, m1));
  EXPECT_FALSE(mat.ConditionEnPlus(i));
  // Another family's relaxations are its own.
  EXPECT_FALSE(
      static_cast<TAssouplissementMatieres&>(*Jeu->Element(5)).PourMatiere(G::Classe, k, m2));

  // The kind of constraint decides the prefix: the same 3 hours read J3 for a daily maximum and
  // DJ3 for a half-day one.
  const uint32_t jn = Contrainte(MaxHJournee);
  EXPECT_EQ(
      a.StrSeuilNormal(Identite(G::Classe, k, DiagMaximumHoraireMatiereJourneeAB, pvJournee, jn)),
      u"J3");
}

}  // namespace assouplissements_test
}  // namespace tessaron
