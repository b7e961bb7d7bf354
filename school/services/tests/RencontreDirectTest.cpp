// The meetings' records: creation from the session, duplication and
// deletion with their subject and parent relations, the subjects shown, the
// wishes and the indispensability they decide, and the detaching of parents.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/services/tests/RencontresEssai.h"

namespace tessaron {
namespace essai_rencontres {
namespace {

using essai::Refus;

// Drives the meetings' service through R and then reads the tables back through B(), so each test
// checks stored records rather than what a call reports. Arrangements are mostly written straight
// into the tables by small fixture helpers, which lets a test start from relations the service
// itself did not build. Refusals are caught by Refus, whose text "(rien)" means that nothing was
// refused. A second fixture further down adds a pupil with two ranked legal parents for the tests
// that separate, reunite or replace parents. New meetings go to the session held in Sess, so a
// test that changes Sess must do so before creating them.
class Rencontres : public TEcoleRencontres {
 protected:
  // Writes the relation directly in the table, without the service. Leaving AUtilisateur at 0
  // gives a relation with no user choice, which then shows its own subject.
  uint32_t RelationMatiere(uint32_t ARencontre, uint32_t AMatiere, uint32_t AUtilisateur = 0) {
    TypeRelationRencontreMatiere r;
    r.NumeroRencontre = ARencontre;
    r.NumeroMatiere = AMatiere;
    r.NumeroMatiereUtilisateur = AUtilisateur;
    return B()->XiRelationRencontreMatiere()->CreerArticle(r);
  }
  // The subjects shown: each relation's user subject when set and not the
  // empty one, else its subject; the empty user subject shows nothing.
  std::set<uint32_t> Affichees(uint32_t ARencontre) {
    // A set drops order and duplicates: two relations showing the same subject count once here, so
    // tests pair this with NbRelations.
    std::set<uint32_t> r;
    TXiRelationRencontreMatiere* t = B()->XiRelationRencontreMatiere();
    const uint32_t v = B()->XiMatiere()->NumeroMatiereVide();
    for (uint32_t n : t->ListerParRencontre(ARencontre)) {
      const TypeRelationRencontreMatiere& x = t->Article(n);
      // The test on v matters: while no empty subject is registered v is 0, and without it every
      // relation lacking a user subject would be skipped instead of showing its own subject.
      if (v != 0 && x.NumeroMatiereUtilisateur == v) continue;
      if (x.NumeroMatiereUtilisateur)
        r.insert(x.NumeroMatiereUtilisateur);
      else if (x.NumeroMatiere)
        r.insert(x.NumeroMatiere);
    }
    return r;
  }
  // Counts the relations that show nothing too, which Affichees leaves out.
  size_t NbRelations(uint32_t ARencontre) {
    return B()->XiRelationRencontreMatiere()->ListerParRencontre(ARencontre).size();
  }
  // Creates and registers the empty subject on the first call only; later calls return the same
  // number.
  uint32_t Vide() {
    if (B()->XiMatiere()->NumeroMatiereVide() == 0)
      B()->XiMatiere()->SetNumeroMatiereVide(Matiere());
    return B()->XiMatiere()->NumeroMatiereVide();
  }
};

TEST_F(Rencontres, CreerPrendLaDureeDeLaSession) {
  const uint32_t s = Session(1000, 60, 12);
  uint32_t n = 77;
  R->Creer(s, Eleve(), Professeur(), n);
  ASSERT_NE(n, 0u);
  const TypeRencontre& r = Lue(n);
  // The length 12 comes from the session's third argument; 1440 with APoser is the state expected
  // of a meeting that has no place.
  EXPECT_EQ(Etat(n), Etat(1440, 12, EC::APoser));
  EXPECT_EQ(r.VoeuEleve, V::Souhaite);
  EXPECT_TRUE(r.EstIndispensable);
  EXPECT_FALSE(r.CreationManuelle);
  EXPECT_EQ(NbRelations(n), 0u);
  EXPECT_TRUE(B()->XiRelationRencontreResponsable()->ListerParRencontre(n).empty());
  // An unknown session: nothing made.
  const size_t LAvant = B()->XiRencontre()->NbArticles();
  EXPECT_NE(Refus([&] { R->Creer(9999, Eleve(), Professeur(), n); }), "(rien)");
  EXPECT_EQ(B()->XiRencontre()->NbArticles(), LAvant);
}

TEST_F(Rencontres, DupliquerDonneUneCopieNonPlaceeAvecSesMatieres) {
  const uint32_t m1 = Matiere(), m2 = Matiere();
  const uint32_t a = Rencontre(Professeur(), Eleve(), 1050, 20, EC::Impose);
  RelationMatiere(a, m1);
  // The user subject m1 hides m2, so both relations of the source show m1 and Affichees(a) is
  // {m1}, although there are two relations.
  RelationMatiere(a, m2, m1);
  Inviter(a, Responsable());
  R->ModifierVoeuProfesseur(a, V::Indispensable);
  uint32_t c = 0;
  R->Dupliquer(a, c);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(Etat(c), Etat(1440, 20, EC::APoser));
  EXPECT_EQ(Lue(c).VoeuProfesseur, V::Indispensable);
  EXPECT_EQ(Affichees(c), Affichees(a));
  // Comparing the subjects shown is not enough: a copy with the first relation alone would also
  // show {m1}. The count proves that both were copied.
  EXPECT_EQ(NbRelations(c), 2u);
  // The parents invited to the source are not carried over to the copy.
  EXPECT_TRUE(B()->XiRelationRencontreResponsable()->ListerParRencontre(c).empty());
  EXPECT_EQ(Etat(a), Etat(1050, 20, EC::Impose));
}

TEST_F(Rencontres, SupprimerEmporteSesRelationsOuRienSurEchec) {
  const uint32_t a = Rencontre(Professeur(), Eleve());
  RelationMatiere(a, Matiere());
  Inviter(a, Responsable());
  Inviter(a, Responsable());
  // A failing relation service leaves everything.
  E.Journal.Echecs.insert(
      "RM.Supprimer " +
      std::to_string(B()->XiRelationRencontreMatiere()->ListerParRencontre(a)[0]));
  // The refusal comes from the subject relation's deletion, yet both parent relations must still
  // be there: a failure midway may not leave a meeting stripped of some of its relations.
  EXPECT_EQ(Refus([&] { R->Supprimer(a); }), "refusé par le double");
  EXPECT_TRUE(B()->XiRencontre()->ArticleExiste(a));
  EXPECT_EQ(B()->XiRelationRencontreResponsable()->ListerParRencontre(a).size(), 2u);
  EXPECT_EQ(NbRelations(a), 1u);
  // The planned failure is lifted so that the same meeting, still whole, can be deleted for good.
  E.Journal.Echecs.clear();
  R->Supprimer(a);
  EXPECT_FALSE(B()->XiRencontre()->ArticleExiste(a));
  EXPECT_TRUE(B()->XiRelationRencontreResponsable()->ListerParRencontre(a).empty());
  EXPECT_EQ(NbRelations(a), 0u);
}

TEST_F(Rencontres, SupprimerOuDetacherResponsable) {
  const uint32_t r1 = Responsable(), r2 = Responsable(), autre = Responsable();
  const uint32_t seul = Rencontre(Professeur(), Eleve());
  Inviter(seul, r1);
  const uint32_t deux = Rencontre(Professeur(), Eleve());
  Inviter(deux, r1);
  Inviter(deux, r2);
  // Its only parent, whoever is named: the meeting goes.
  R->SupprimerOuDetacherResponsable(seul, autre);
  EXPECT_FALSE(B()->XiRencontre()->ArticleExiste(seul));
  // With two parents invited, naming one who is not among them changes nothing: r1 and r2 both
  // stay.
  R->SupprimerOuDetacherResponsable(deux, autre);
  EXPECT_EQ(B()->XiRelationRencontreResponsable()->ListerResponsablesDeRencontre(deux),
            (std::vector<uint32_t>{r1, r2}));
  R->SupprimerOuDetacherResponsable(deux, r2);
  EXPECT_EQ(B()->XiRelationRencontreResponsable()->ListerResponsablesDeRencontre(deux),
            (std::vector<uint32_t>{r1}));
  // The meeting is down to r1 alone here, the case where any existing parent's number would delete
  // it; an unknown number is refused all the same.
  EXPECT_NE(Refus([&] { R->SupprimerOuDetacherResponsable(deux, 9999); }), "(rien)");
}

TEST_F(Rencontres, ModifierMatiere) {
  const uint32_t m1 = Matiere(), m2 = Matiere();
  const uint32_t a = Rencontre(Professeur(), Eleve());
  RelationMatiere(a, m1);
  R->ModifierMatiere(a, m2);
  EXPECT_EQ(Affichees(a), (std::set<uint32_t>{m2}));
  // Subject 0 removes the relation itself rather than leaving one without a subject, hence the new
  // relation made below before the refusal is tried.
  R->ModifierMatiere(a, 0);
  EXPECT_EQ(NbRelations(a), 0u);
  RelationMatiere(a, m1);
  EXPECT_NE(Refus([&] { R->ModifierMatiere(a, 9999); }), "(rien)");
  EXPECT_EQ(Affichees(a), (std::set<uint32_t>{m1}));
}

// The user's subjects of a meeting whose relations are given as
// {subject, user subject}; 'v' stands for the empty subject.
TEST_F(Rencontres, MatieresUtilisateurAffichees) {
  const uint32_t v = Vide(), a = Matiere(), b = Matiere(), c = Matiere();
  // One call on a fresh meeting: the starting relations, the two lists passed to the service, then
  // the subjects expected to show and the number of relations expected to remain.
  struct Cas {
    const char* Nom;
    std::vector<std::pair<uint32_t, uint32_t>> Relations;
    std::vector<uint32_t> Voulues, AConserver;
    std::set<uint32_t> Affichees;
    size_t Relations_;
  };
  // The count tells apart cases that show the same thing. In the fifth, {a, 0} and {b, 0} with c
  // wanted leave 2 relations but show only {c}, so no relation may fall back to its own subject.
  // In the last, three relations come down to 1 showing a, the two without a subject being the
  // ones in excess.
  const Cas LCas[] = {
      {"la vide seule efface le choix", {{c, a}}, {v}, {}, {c}, 1},
      {"deux de plus que la seule relation", {{c, 0}}, {a, b}, {}, {a, b}, 2},
      {"comme le système: effacé", {{c, a}}, {c}, {}, {c}, 1},
      {"la vide parmi d'autres est ignorée", {{c, 0}}, {v, a}, {}, {a}, 1},
      {"moins que de relations: les autres ne montrent rien", {{a, 0}, {b, 0}}, {c}, {}, {c}, 2},
      {"conservées parmi les affichées", {{a, 0}, {b, 0}}, {c}, {b}, {b, c}, 2},
      {"sans matière en trop supprimées", {{0, a}, {0, b}, {c, 0}}, {a}, {}, {a}, 1},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const uint32_t r = Rencontre(Professeur(), Eleve());
    for (auto [m, u] : k.Relations) RelationMatiere(r, m, u);
    R->ModifierMatieresUtilisateur(r, k.Voulues, k.AConserver);
    EXPECT_EQ(Affichees(r), k.Affichees);
    // Relations that show nothing are visible only in this count.
    EXPECT_EQ(NbRelations(r), k.Relations_);
  }
}

TEST_F(Rencontres, ModifierMatiereUtilisateur) {
  const uint32_t v = Vide(), a = Matiere();
  const uint32_t r = Rencontre(Professeur(), Eleve());
  // The meeting starts with no relation, so the call has to create one that carries only the
  // user's subject.
  R->ModifierMatiereUtilisateur(r, a);
  EXPECT_EQ(Affichees(r), (std::set<uint32_t>{a}));
  // Cleared: the relation without subject goes with it.
  R->ModifierMatiereUtilisateur(r, v);
  EXPECT_EQ(NbRelations(r), 0u);
}

// The wishes decide the indispensability; one that is not takes the
// meeting off, locked or not.
TEST_F(Rencontres, VoeuxEtIndispensabilite) {
  struct Cas {
    V Eleve, Prof;
    bool Indispensable;
  };
  // PasRencontre on either side wins even against Indispensable; otherwise one Souhaite is enough,
  // and two Facultatif are not.
  const Cas LCas[] = {
      {V::Facultatif, V::Facultatif, false},      {V::Facultatif, V::Souhaite, true},
      {V::PasRencontre, V::Indispensable, false}, {V::Indispensable, V::PasRencontre, false},
      {V::Souhaite, V::Souhaite, true},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(int(c.Eleve) * 10 + int(c.Prof));
    const uint32_t r = Rencontre(Professeur(), Eleve(), 1050, 15, EC::Impose);
    // Order counts, since passing through a pair that is not indispensable would already take the
    // meeting off 1050. In both cases expected to stay placed, the teacher's wish is Souhaite
    // before the pupil's is changed.
    R->ModifierVoeuProfesseur(r, c.Prof);
    R->ModifierVoeuEleve(r, c.Eleve);
    EXPECT_EQ(Lue(r).EstIndispensable, c.Indispensable);
    // Only the place and its state are lost; the length of 15 stays.
    EXPECT_EQ(Etat(r), c.Indispensable ? Etat(1050, 15, EC::Impose) : Etat(1440, 15, EC::APoser));
  }
}

TEST_F(Rencontres, ChangerUnVoeuValideRetireLaValidation) {
  const uint32_t a = Rencontre(Professeur(), Eleve()), b = Rencontre(Professeur(), Eleve());
  // Only a is validated before its wish changes; b goes through the same change unvalidated and
  // must not gain a validation.
  R->ModifierValidationVoeuEleve(a, true);
  R->ModifierVoeuEleveEtValidation(a, V::Indispensable);
  R->ModifierVoeuEleveEtValidation(b, V::Indispensable);
  EXPECT_EQ(Lue(a).VoeuEleve, V::Indispensable);
  EXPECT_FALSE(Lue(a).ValidationVoeuEleve);
  EXPECT_FALSE(Lue(b).ValidationVoeuEleve);
  // A meeting that carries the wish already keeps its validation.
  R->ModifierValidationVoeuProf(a, true);
  // Gives b a wish other than the Souhaite set next, so that the one batch holds a meeting left as
  // it is, a, and one really changed, b.
  R->ModifierVoeuProfesseur(b, V::Indispensable);
  IPtr<IResultat> LResultat = R->ModifierVoeuProfesseurEtValidationTableau(
      std::vector<uint32_t>{a, b}, V::Souhaite, Sess, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Lue(a).ValidationVoeuProf);
  EXPECT_EQ(Lue(b).VoeuProfesseur, V::Souhaite);
  // An empty list returns no result object, even with session 0.
  EXPECT_EQ(R->ModifierVoeuEleveEtValidationTableau({}, V::Souhaite, 0, OOT_AnnulerSiErreur),
            nullptr);
  // No meeting: nothing, without error.
  EXPECT_EQ(Refus([&] { R->ModifierValidationVoeuProf(9999, true); }), "(rien)");
  // The missing 9999 comes first and does not count as an error: despite OOT_AnnulerSiErreur the
  // batch goes on, and b is validated.
  EXPECT_EQ(Refus([&] {
              R->ModifierValidationVoeuEleveTableau(std::vector<uint32_t>{9999, b}, true,
                                                    OOT_AnnulerSiErreur);
            }),
            "(rien)");
  EXPECT_TRUE(Lue(b).ValidationVoeuEleve);
}

}  // namespace
}  // namespace essai_rencontres
}  // namespace tessaron

namespace tessaron {
namespace essai_rencontres {
namespace {

using essai::Refus;

// A pupil with his two legal parents A (rank 1) and B (rank 2).
class ParentsDeRencontres : public TEcoleRencontres {
 protected:
  // The base fixture is built before these initialisers run, so the helpers can already create
  // records in its tables.
  ParentsDeRencontres() : El(Eleve()), A(Responsable()), Bp(Responsable()) {
    Legal(El, A, 1);
    Legal(El, Bp, 2);
  }
  // Starts from the table's default values, then sets the pair and the rank; ranks 1 and 2 make
  // the first and second legal parent.
  void Legal(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable r;
    B()->XiRelationEleveResponsable()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.ResponsableLegal = ARang;
    E.Refs.Creer(B()->XiRelationEleveResponsable(), r);
  }
  // The order of the list counts, as the tests compare it with ordered vectors such as {A, Bp}.
  std::vector<uint32_t> Parents(uint32_t q) {
    return B()->XiRelationRencontreResponsable()->ListerResponsablesDeRencontre(q);
  }
  // Reads Sess at the time of the call, so the answer follows whichever session is current.
  std::vector<uint32_t> DeLEleve() { return B()->XiRencontre()->ListerParEleveEtSession(El, Sess); }
  // Members are initialised in this order, so the pupil exists first, then the two parents. A
  // member named B would hide the accessor B() used throughout.
  uint32_t El, A, Bp;
};

TEST_F(ParentsDeRencontres, SeparerPuisReunir) {
  const uint32_t p = Professeur();
  const uint32_t q = Rencontre(p, El, 1050);
  Inviter(q, A);
  Inviter(q, Bp);
  R->SeparerResponsablesDElevePourSession(El, Sess);
  ASSERT_EQ(DeLEleve().size(), 2u);
  // The copy is whichever of the two is not q, so the test does not depend on the order of the
  // list.
  const uint32_t c = DeLEleve()[0] == q ? DeLEleve()[1] : DeLEleve()[0];
  EXPECT_EQ(Parents(q), (std::vector<uint32_t>{A}));
  EXPECT_EQ(Parents(c), (std::vector<uint32_t>{Bp}));
  EXPECT_EQ(Lue(c).NumeroProfesseur, p);
  // The copy keeps the teacher and the length but not the place 1050, which stays with q.
  EXPECT_EQ(Etat(c), Etat(1440, 15, EC::APoser));
  // Apart already: nothing more.
  R->SeparerResponsablesDElevePourSession(El, Sess);
  EXPECT_EQ(DeLEleve().size(), 2u);

  R->ReunirResponsablesDElevePourSession(El, Sess);
  // The meeting that survives is the original, with its place; the unplaced copy is the one
  // deleted.
  EXPECT_EQ(DeLEleve(), (std::vector<uint32_t>{q}));
  EXPECT_EQ(Parents(q), (std::vector<uint32_t>{A, Bp}));
  EXPECT_EQ(Etat(q), Etat(1050, 15, EC::Pose));
}

// B busy at the meeting's place: brought back to it, it is unplaced.
TEST_F(ParentsDeRencontres, ReunirSurUnePlacePriseParLAutreParent) {
  const uint32_t q = Rencontre(Professeur(), El, 1050);
  Inviter(q, A);
  const uint32_t s = Rencontre(Professeur(), El);
  Inviter(s, Bp);
  // Another pupil's meeting puts Bp at 1050 as well, so moving him into q makes the two overlap.
  const uint32_t autre = Rencontre(Professeur(), Eleve(), 1050);
  Inviter(autre, Bp);
  R->ReunirResponsablesDElevePourSession(El, Sess);
  EXPECT_FALSE(B()->XiRencontre()->ArticleExiste(s));
  EXPECT_EQ(Parents(q), (std::vector<uint32_t>{A, Bp}));
  // The reunion still goes through: q gives up its place while the other meeting keeps its own.
  EXPECT_EQ(Etat(q), Etat(1440, 15, EC::APoser));
  EXPECT_EQ(Etat(autre), Etat(1050, 15, EC::Pose));
}

TEST_F(ParentsDeRencontres, RemplacerResponsableAVenirLaisseLePasse) {
  // Sets the model's current day to that of the first session below; the second falls on the day
  // after.
  const TSourceAujourdhuiModele LAujourdhui([] { return TDateTime(EncoderDate(2026, 3, 10)); });
  const uint32_t passee = Session(1020, 120, 15), avenir = Session(1020, 120, 15);
  auto Jour = [&](uint32_t s, double d) {
    TypeSessionRencontre r = B()->XiSessionRencontre()->Article(s);
    r.Jour = TDateTime(d);
    B()->XiSessionRencontre()->Modifier(s, r);
  };
  Jour(passee, EncoderDate(2026, 3, 10));
  Jour(avenir, EncoderDate(2026, 3, 11));
  const uint32_t n = Responsable();
  // Sess is switched before each creation so that q1 lands in the first session, q2 and q3 in the
  // second.
  Sess = passee;
  const uint32_t q1 = Rencontre(Professeur(), El);
  Sess = avenir;
  const uint32_t q2 = Rencontre(Professeur(), El);
  const uint32_t q3 = Rencontre(Professeur(), El);
  for (uint32_t q : {q1, q2}) Inviter(q, A);
  Inviter(q3, Bp);
  R->RemplacerResponsableAVenirDEleve(El, A, n);
  // A session held on the current day already counts as past: q1 keeps A, and only q2 passes to n.
  // q3 is still to come but never had A, so it is untouched.
  EXPECT_EQ(Parents(q1), (std::vector<uint32_t>{A}));
  EXPECT_EQ(Parents(q2), (std::vector<uint32_t>{n}));
  EXPECT_EQ(Parents(q3), (std::vector<uint32_t>{Bp}));
  EXPECT_NE(Refus([&] { R->RemplacerResponsableAVenirDEleve(El, A, 9999); }), "(rien)");
}

TEST_F(ParentsDeRencontres, ChoixDeResponsablesHorsBornesRefuse) {
  // The choices run from 0 to 3, so 4 is the first value out of range; the exact message is
  // checked, which rules out a refusal for another reason.
  EXPECT_EQ(Refus([&] { R->MAJDElevePourSession(El, Sess, 4); }),
            "Choix de responsables hors de 0 à 3");
}

}  // namespace
}  // namespace essai_rencontres
}  // namespace tessaron
