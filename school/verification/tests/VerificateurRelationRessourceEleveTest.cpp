// The verifier of the pupils' memberships over the small school of
// PersonnesEssai.h.
#include <gtest/gtest.h>

#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/tests/PersonnesEssai.h"

namespace tessaron::essai_personnes {
namespace {

// Writes faulty memberships into a small school, runs the membership verifier and checks its
// report, the dates left in the base and the calls noted by the service doubles. Passe runs the
// full verifier, correcting unless told false, while Seule runs one rule by name. The choice
// matters when a membership breaks several rules, since in a full pass the rule that acts first
// decides the report. J takes month then day within the 2025-2026 school year: J(9, 1) is
// 01/09/2025 and J(3, 31) is 31/03/2026.
constexpr const char16_t* KVerificateurMembres = u"TVerificateurRelationRessourceEleve";

using Membres = TPersonnesEssai;

// Rule 5 brings bounds into the year, rule 8 (single check) deletes what
// shares no day with it; a membership ending on the first day is kept.
TEST_F(Membres, HorsAnneeCoupeeOuSupprimee) {
  struct TCas {
    const char* Nom;
    const char16_t* Regle;
    double Debut, Fin;
    // Whether the membership survives; the two dates after it are read only when it does.
    bool Garde;
    double DebutApres, FinApres;
  };
  // One date on each side of the school year, which runs here from 01/09/2025 to 04/07/2026.
  const double LAvant = EncoderDate(2025, 8, 20), LApres = EncoderDate(2026, 7, 20);
  // The membership from 20/08 to 01/09/2025 is tried under both rules: the bounds rule cuts it to
  // the single day 01/09, the whole-year rule keeps it with its early start, as one shared day is
  // enough. The null start becomes J(10, 6), the day taken as today.
  const TCas LCas[] = {
      {"début avant l'année", u"VerifierBornesDeRelationRessourceEleve", LAvant, J(10, 1), true,
       J(9, 1), J(10, 1)},
      {"fin après l'année", u"VerifierBornesDeRelationRessourceEleve", J(6, 1), LApres, true,
       J(6, 1), J(7, 4)},
      {"date nulle: aujourd'hui", u"VerifierBornesDeRelationRessourceEleve", 0, J(11, 1), true,
       J(10, 6), J(11, 1)},
      {"finit le premier jour", u"VerifierBornesDeRelationRessourceEleve", LAvant, J(9, 1), true,
       J(9, 1), J(9, 1)},
      {"finit le premier jour, entière", u"VerifierRelationRessourceEleveDansAnneeScolaire", LAvant,
       J(9, 1), true, LAvant, J(9, 1)},
      {"toute après l'année", u"VerifierRelationRessourceEleveDansAnneeScolaire", LApres,
       LApres + 5, false, 0, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t e = Eleve(U(c.Nom), u"X", 0);
    const uint32_t m = Membre(e, Classes[0], c.Debut, c.Fin);
    // Only the case's rule runs, so the other cannot repair or delete the membership first and
    // hide the result.
    Seule(KVerificateurMembres, c.Regle);
    ASSERT_EQ(Existe(m), c.Garde);
    // A deleted membership has no dates left to read.
    if (!c.Garde) continue;
    // Dates are compared as day/month/year text, so a failure shows readable days instead of raw
    // numbers.
    EXPECT_EQ(D(LireMembre(m).DateDebut), D(c.DebutApres));
    EXPECT_EQ(D(LireMembre(m).DateFin), D(c.FinApres));
  }
}

// A part's membership from 1 to 10 September while the pupil is in the
// class from 5 September: he leaves the part for 1 to 4 September only.
TEST_F(Membres, PartieSansSaClasseCoupeeAuxJoursCouverts) {
  const uint32_t e = Eleve(u"Sans", u"Classe");
  Membre(e, Classes[1], J(9, 5), J(7, 4));
  const uint32_t p = Membre(e, Parties[1], J(9, 1), J(9, 10), TypeGenreRessource::PartieDivision);
  const UString t = Passe(KVerificateurMembres);
  EXPECT_TRUE(Contient(t, u"Eleve dans une partie sans être dans la classe de la partie"));
  // The service receives only the uncovered days, both ends included: the class starts on the 5th,
  // so the removal ends on the 4th. The membership keeps its number and now starts on the 5th.
  EXPECT_EQ(Journal.De("Ressources."),
            std::vector<std::string>{"Ressources.EnleverDeLaPartie " + std::to_string(e) + " " +
                                     std::to_string(Parties[1]) + " 01/09/2025 04/09/2025"});
  EXPECT_EQ(D(LireMembre(p).DateDebut), "05/09/2025");
  EXPECT_EQ(D(LireMembre(p).DateFin), "10/09/2025");
}

// The membership's faults the full verifier repairs, one table of cases;
// the placeholder class, group and part are never touched.
TEST_F(Membres, FautesReparees) {
  struct TCas {
    const char* Nom;
    TypeGenreRessource Genre;
    int Ressource;  // index: 0..2 classes, 10 placeholder class, 11 group, 12 part, 20 group
    double Debut, Fin;
    // The pupil's presence in the school; an exit of 0 means none, which the report writes as
    // "...".
    double Entree, Sortie;
    // Null when the membership is right and the report must not speak of it.
    const char16_t* Texte;
    bool Garde;
    double DebutApres, FinApres;
  };
  using G = TypeGenreRessource;
  // Bounds are cut to the presence: 01/09 to 04/07 with an entry on 01/10 and an exit on 31/03
  // becomes 01/10 to 31/03. An exit on the membership's last day cuts nothing. The placeholder
  // part expects the missing-class message because that rule reaches it first in a full pass; the
  // placeholder rule is tested alone further down.
  const TCas LCas[] = {
      {"dates inversées", G::Classe, 0, J(10, 1), J(9, 20), J(9, 1), 0,
       u"Date de relation incoherente", false, 0, 0},
      {"un groupe", G::Groupe, 20, J(9, 1), J(7, 4), J(9, 1), 0, u"GenreRessource incorrect", false,
       0, 0},
      {"classe bidon", G::Classe, 10, J(9, 1), J(7, 4), J(9, 1), 0,
       u"est présent dans la classe bidon du 01/09/2025 au 04/07/2026.", false, 0, 0},
      {"partie bidon, hors de sa classe d'abord", G::PartieDivision, 12, J(9, 1), J(7, 4), J(9, 1),
       0, u"Eleve dans une partie sans être dans la classe", false, 0, 0},
      {"avant l'entrée, après la sortie", G::Classe, 0, J(9, 1), J(7, 4), J(10, 1), J(3, 31),
       u"Présence : (01/10/2025 - 31/03/2026)", true, J(10, 1), J(3, 31)},
      {"fin le jour de la sortie", G::Classe, 0, J(9, 1), J(3, 31), J(9, 1), J(3, 31), nullptr,
       true, J(9, 1), J(3, 31)},
      {"sans sortie, l'entrée seule", G::Classe, 0, J(9, 1), J(7, 4), J(9, 15), 0,
       u"Présence : (15/09/2025 - ...)", true, J(9, 15), J(7, 4)},
  };
  // Copies taken before the passes, to compare the placeholders' names with once all the cases
  // have run.
  const TypeClasse LClasseBidon = B()->XiClasse()->Article(ClasseBidon);
  const TypePartieDeClasse LPartieBidon = B()->XiPartieDeClasse()->Article(PartieBidon);
  // An ordinary group, distinct from the placeholder one, so that its case fails on the kind of
  // resource alone.
  TypeGroupe g;
  B()->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = g.NomMALVERO = u"G";
  const uint32_t LGroupe = Refs.Creer(B()->XiGroupe(), g);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t e = Eleve(U(c.Nom), u"X", c.Entree, c.Sortie);
    const uint32_t LRessource = c.Ressource < 10    ? Classes[c.Ressource]
                                : c.Ressource == 10 ? ClasseBidon
                                : c.Ressource == 11 ? GroupeBidon
                                : c.Ressource == 12 ? PartieBidon
                                                    : LGroupe;
    const uint32_t m = Membre(e, LRessource, c.Debut, c.Fin, c.Genre);
    const UString t = Passe(KVerificateurMembres);
    // With no expected text, the report must contain neither the word for number nor this
    // membership's own number between its two marks.
    if (c.Texte != nullptr)
      EXPECT_TRUE(Contient(t, c.Texte)) << VersUtf8(t);
    else
      EXPECT_FALSE(Contient(t, u"numéro") || Contient(t, u">" + U(std::to_string(m)) + u">"))
          << VersUtf8(t);
    ASSERT_EQ(Existe(m), c.Garde);
    if (c.Garde) {
      EXPECT_EQ(D(LireMembre(m).DateDebut), D(c.DebutApres));
      EXPECT_EQ(D(LireMembre(m).DateFin), D(c.FinApres));
    }
    // The case's membership and pupil are removed so that they cannot appear in the next case's
    // report. The membership goes first, as it refers to the pupil.
    if (Existe(m)) B()->XiRelationRessourceEleve()->DoSupprimer(m);
    B()->XiEleve()->DoSupprimer(e);
  }
  EXPECT_TRUE(B()->XiClasse()->Article(ClasseBidon).Nom == LClasseBidon.Nom);
  EXPECT_TRUE(B()->XiPartieDeClasse()->Article(PartieBidon).Nom == LPartieBidon.Nom);
  EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(GroupeBidon));
}

// The single check of the placeholders deletes the memberships of each.
TEST_F(Membres, RessourcesBidonSupprimeesParLaRegleSeule) {
  const uint32_t e = Eleves[5];
  // One membership for each kind of placeholder over the same dates; the group and the part must
  // state their kind, as the class relies on the default.
  const uint32_t LMembres[] = {
      Membre(e, ClasseBidon, J(9, 1), J(7, 4)),
      Membre(e, GroupeBidon, J(9, 1), J(7, 4), TypeGenreRessource::Groupe),
      Membre(e, PartieBidon, J(9, 1), J(7, 4), TypeGenreRessource::PartieDivision)};
  const UString t =
      Seule(KVerificateurMembres, u"VerifierAucuneRelationRessourceAvecRessourceBidon");
  EXPECT_TRUE(Contient(t, u"RÉSUMÉ CORRECTIONS")) << VersUtf8(t);
  for (const char16_t* LTexte :
       {u"L'élève Nom5 P est présent dans la classe bidon du 01/09/2025 au 04/07/2026.",
        u"dans le groupe bidon", u"dans le partie de classe bidon"})
    EXPECT_TRUE(Contient(t, LTexte)) << VersUtf8(LTexte);
  for (uint32_t m : LMembres) EXPECT_FALSE(Existe(m));
  // The rule removes the links, never the placeholders they point to.
  EXPECT_TRUE(B()->XiClasse()->ArticleExiste(ClasseBidon));
  EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(GroupeBidon));
  EXPECT_TRUE(B()->XiPartieDeClasse()->ArticleExiste(PartieBidon));
}

// Inverted dates go through the membership service, even when the later
// rules would also apply.
TEST_F(Membres, DatesInverseesDetruitesParLeService) {
  const uint32_t e = Eleve(u"Inverse", u"X", J(10, 1));
  // From 20/09 back to 01/08/2025: besides being inverted, it ends before the school year and
  // before the pupil's entry on 01/10.
  const uint32_t m = Membre(e, Classes[0], J(9, 20), EncoderDate(2025, 8, 1));
  Passe(KVerificateurMembres);
  EXPECT_FALSE(Existe(m));
  // Exactly one call to the membership service is expected, so no later rule may ask for the same
  // deletion again.
  EXPECT_EQ(Journal.De("Membre."),
            std::vector<std::string>{"Membre.Detruire " + std::to_string(m)});
}

// Two GAEV sister parts at once: reported, nothing changed.
TEST_F(Membres, PartiesGAEVSoeursSignalees) {
  const uint32_t e = Eleves[0];
  Membre(e, Parties[0], J(9, 1), J(7, 4), TypeGenreRessource::PartieDivision);
  // The two parts overlap only from 05/01/2026 on, which is enough to be reported.
  Membre(e, Soeurs[0], J(1, 5), J(7, 4), TypeGenreRessource::PartieDivision);
  const auto LAvant = Etat();
  const UString t = Passe(KVerificateurMembres);
  EXPECT_TRUE(Contient(t,
                       u"L'élève Nom0 P appartient en même temps à la partie GAEV 6A1 et aux "
                       u"parties de la même partition : 6A2, "))
      << VersUtf8(t);
  // The pass is a correcting one, yet the state must match the copy taken after the setup: this
  // rule only reports.
  EXPECT_EQ(Etat(), LAvant);
}

// A check-only pass over each fault changes nothing and calls no service.
TEST_F(Membres, PasseSansCorrectionNeChangeRien) {
  // Present from 01/10 to 01/03, so the first membership, 01/08/2025 to 30/07/2026, breaks both
  // the school-year bounds and the presence. The next three add a part without its class, a
  // placeholder class and inverted dates.
  const uint32_t e = Eleve(u"Faute", u"X", J(10, 1), J(3, 1));
  Membre(e, Classes[0], EncoderDate(2025, 8, 1), EncoderDate(2026, 7, 30));
  Membre(e, Parties[2], J(9, 1), J(9, 10), TypeGenreRessource::PartieDivision);
  Membre(e, ClasseBidon, J(9, 1), J(9, 10));
  Membre(e, Classes[1], J(10, 1), J(9, 10));
  const auto LAvant = Etat();
  const UString t = Passe(KVerificateurMembres, false);
  EXPECT_TRUE(Contient(t, u"hors de l'année scolaire"));
  EXPECT_TRUE(Contient(t, u"classe bidon"));
  EXPECT_EQ(Etat(), LAvant);
  // The whole journal is compared rather than one service's calls, so a call to any of the doubles
  // fails the test.
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

// The patch list's rows of this verifier find their run, quiet on a clean
// base.
TEST_F(Membres, LignesDesPatcheursTrouventLeurRegle) {
  // The rules run in turn on the fixture's untouched base; each report must be empty, so a rule
  // that finds fault with the standard school is named by its own line.
  for (const char16_t* r : {u"VerifierAucuneRelationRessourceAvecRessourceBidon",
                            u"VerifierBornesDeRelationRessourceEleve",
                            u"VerifierBornesDeRelationRessourceElevePresenceEtab",
                            u"VerifierRelationRessourceEleveDansAnneeScolaire"})
    EXPECT_EQ(Seule(KVerificateurMembres, r), u"") << VersUtf8(r);
}

}  // namespace
}  // namespace tessaron::essai_personnes
