// The groups and their components: the generated unique names (and their end
// when every candidate is taken), the defaults and predefined groups, the
// extraction flags, and the lookups of components by group and of groups by
// component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/life/tests/BaseGroupesSallesEssai.h"

namespace tessaron {

namespace table_sco_groupe_test {

using namespace base_groupes_salles_essai;
using V = std::vector<uint32_t>;
constexpr TypeGenreRessource KClasse = TypeGenreRessource::Classe;
constexpr TypeGenreRessource KPartie = TypeGenreRessource::PartieDivision;

// Members initialise in declaration order, so Base must stay first: the initial rows and both
// table pointers are taken from it. Each test gets a new base, and FRang starts again at 0 with
// it.
class GroupeTest : public ::testing::Test {
 protected:
  TBaseGroupesSallesEssaiPossedee Base;
  TArticlesInitiauxGroupesSallesEssai I = CreerArticlesInitiauxGroupesSallesEssai(Base.get());
  TXiGroupe* Groupes = Base->Groupes;
  TXiRelationGroupeComposante* Composantes = Base->Composantes;
  // Distinct timetable names for groups that the test names by their
  // school-life name only.
  int FRang = 0;
  // Counts up FRang so that calls give KIV1, KIV2 and so on. The timetable name is unique too, so
  // with a repeated one a creation could fail for a reason other than the school-life name under
  // test.
  uint32_t GroupeMALVERO(const UString& ANom) {
    return GroupeEssai(Groupes, u"KIV" + U(std::to_string(++FRang)), ANom);
  }
};

TEST_F(GroupeTest, NomMALVEROUniqueTronqueEtDecale) {
  const UString LBase = u"ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
  const UString L20 = LBase.substr(0, 20);
  // Nothing is taken yet, so the 25 characters are just cut to the first 20, A to T.
  EXPECT_EQ(Groupes->NomMALVEROUnique(LBase, 0), L20);
  const uint32_t g = GroupeMALVERO(L20);
  // The second argument is the group that will bear the name: its own row does not count as a
  // conflict. With 0, as on the next line, the same name is taken and a separator goes in front,
  // the tail giving way to keep 20 characters: "_" and A to S.
  EXPECT_EQ(Groupes->NomMALVEROUnique(LBase, g), L20) << "the group's own name";
  EXPECT_EQ(Groupes->NomMALVEROUnique(LBase, 0), u"_" + LBase.substr(0, 19));
  GroupeMALVERO(u"_" + LBase.substr(0, 19));
  EXPECT_EQ(Groupes->NomMALVEROUnique(LBase, 0), u"__" + LBase.substr(0, 18));
}

// Every candidate of the rounds ("_", "") and ("_", "1") taken: the round
// with a prefix ends on twenty separators instead of stepping for ever, and
// the next prefix gives the answer.
TEST_F(GroupeTest, NomMALVEROUniquePasseAuPrefixeSuivant) {
  // Without prefix the candidates run "ABC", "_ABC" and on to 17 separators with "ABC", which is
  // 20 characters. From there each step pushes a letter out: 18 with "AB", 19 with "A", then 20
  // separators. Prefix "1" does the same from "1ABC".
  for (const UString& LPrefixe : {UString(), UString(u"1")}) {
    UString c = LPrefixe + u"ABC";
    for (;;) {
      // Both rounds end on the same twenty separators, so the second one finds that name already
      // there. Creating it again would throw on the unique school-life name.
      if (!Groupes->ChercherParNomMALVERO(c)) GroupeMALVERO(c);
      const UString LSuivant = u"_" + c.substr(0, 19);
      // Twenty separators are their own successor: one more in front and the last one cut gives
      // the same string. Without this stop the loop would not end.
      if (LSuivant == c) break;
      c = LSuivant;
    }
  }
  EXPECT_NE(Groupes->ChercherParNomMALVERO(UString(20, u'_')), 0u);
  // Both earlier rounds are full, so the answer is the bare candidate of the third prefix, with no
  // separator since "2ABC" is free.
  EXPECT_EQ(Groupes->NomMALVEROUnique(u"ABC", 0), u"2ABC");
}

TEST_F(GroupeTest, NomMALVEROUniqueEpuiseRendUnNomPris) {
  // An empty base name: every round steps from the prefix alone to the
  // separators; with all of them taken the last candidate comes back, and
  // creating a group with it fails on the unique index.
  for (const char16_t s : {u'_', u'-'})
    for (int p = 0; p <= 9; ++p) {
      // Round 0 has no prefix and starts from the empty string; rounds 1 to 9 start from the digit
      // alone. With two separators that makes twenty rounds to fill.
      UString c = p == 0 ? UString() : UString(1, char16_t(u'0' + p));
      for (;;) {
        // The bare prefixes come up once for each separator, and the rounds of one separator share
        // their last name, so names already present are skipped here.
        if (!Groupes->ChercherParNomMALVERO(c)) GroupeMALVERO(c);
        const UString LSuivant = s + c.substr(0, 19);
        if (LSuivant == c) break;
        c = LSuivant;
      }
    }
  const UString LNom = Groupes->NomMALVEROUnique(u"", 0);
  // The dash is the second separator, so its twenty-fold name is the last candidate. It is
  // returned although taken: a caller can't read the result as a promise that the name is free.
  EXPECT_EQ(LNom, UString(20, u'-'));
  // The helper supplies a new timetable name, so the refusal comes from the school-life name
  // alone.
  EXPECT_THROW(GroupeMALVERO(LNom), EExceptionCreationImpossible);
}

TEST_F(GroupeTest, NomKIVUnique) {
  const uint32_t g = GroupeEssai(Groupes, u"4A", u"4A");
  // As for the school-life names, the group given as second argument may keep its own name, while
  // 0 makes every holder a conflict.
  EXPECT_EQ(Groupes->NomKIVUnique(u"4A", g), u"4A");
  EXPECT_EQ(Groupes->NomKIVUnique(u"4A", 0), u"_4A");
  GroupeEssai(Groupes, u"_4A", u"X");
  EXPECT_EQ(Groupes->NomKIVUnique(u"4A", 0), u"__4A");
  // Forty characters come back whole, where the school-life names are cut at 20.
  const UString LLong(40, u'x');
  EXPECT_EQ(Groupes->NomKIVUnique(LLong, 0), LLong) << "no length limit";
}

TEST_F(GroupeTest, ValeursParDefautEtGroupesPredefinis) {
  // Set before the group is created, because the new row takes its kind of notation from the
  // default in force at that moment.
  Base->Notation->SetNotationParDefaut(TypeGenreNotation::Semestrielle);
  const uint32_t g = GroupeEssai(Groupes, u"LATIN", u"LATIN");
  const TypeGroupe& r = Groupes->Article(g);
  EXPECT_EQ(r.OrigineCreation, OCGr_Utilisateur);
  EXPECT_EQ(r.NumeroContrat, I.ContratParDefaut);
  EXPECT_EQ(r.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_TRUE(r.Visible);
  EXPECT_FALSE(r.EstExtrait);
  EXPECT_FALSE(r.MAJAutoDepuisKIV);

  // A predefined origin without a group gives 0. Once the group exists the same call gives its
  // number.
  EXPECT_EQ(Groupes->GetNumeroStd(OCGr_Hist_ConservationNotesMv), 0u);
  const uint32_t h = GroupeEssai(Groupes, u"HIST", u"HIST", OCGr_Hist_ConservationNotesMv);
  EXPECT_EQ(Groupes->GetNumeroStd(OCGr_Hist_ConservationNotesMv), h);
  EXPECT_EQ(Groupes->GetNumeroStd(OCGr_Vide), I.GroupeVide);
  // LATIN has the user origin, yet the answer is 0: that origin does not designate one particular
  // group.
  EXPECT_EQ(Groupes->GetNumeroStd(OCGr_Utilisateur), 0u);
  // Both names are new here, so it is the second use of the predefined origin that is refused. The
  // next two cases each repeat one name, first the timetable one, then the school-life one.
  EXPECT_THROW(GroupeEssai(Groupes, u"HIST2", u"HIST2", OCGr_Hist_ConservationNotesMv),
               EExceptionCreationImpossible);
  EXPECT_THROW(GroupeEssai(Groupes, u"LATIN", u"AUTRE"), EExceptionCreationImpossible);
  EXPECT_THROW(GroupeEssai(Groupes, u"AUTRE", u"LATIN"), EExceptionCreationImpossible);

  EXPECT_FALSE(Groupes->PeutModifier(I.GroupeVide));
  EXPECT_FALSE(Groupes->PeutSupprimer(I.GroupeVide));
  EXPECT_TRUE(Groupes->PeutModifier(g));
  EXPECT_TRUE(Groupes->PeutSupprimer(g));
}

TEST_F(GroupeTest, ExtractionDesGroupes) {
  const uint32_t a = GroupeEssai(Groupes, u"A", u"A");
  const uint32_t b = GroupeEssai(Groupes, u"B", u"B");
  const uint32_t c = GroupeEssai(Groupes, u"C", u"C");
  // The hidden group starts out flagged, so the calls on visible groups can show that they neither
  // set nor clear it.
  TypeGroupe LCache = Groupes->Article(c);
  LCache.Visible = false;
  LCache.EstExtrait = true;
  Groupes->Modifier(c, LCache);
  // Reads the rows again at each call and keeps the order empty group, a, b, c, whatever order the
  // flags were set in.
  auto Extraits = [&] {
    V r;
    for (const uint32_t n : {I.GroupeVide, a, b, c})
      if (Groupes->Article(n).EstExtrait) r.push_back(n);
    return r;
  };

  // The result says whether something changed. The protected empty group, an unknown number and a
  // value already in place all give false.
  EXPECT_FALSE(Groupes->ModifierEstExtrait(I.GroupeVide, true));
  EXPECT_FALSE(Groupes->ModifierEstExtrait(999, true));
  EXPECT_FALSE(Groupes->ModifierEstExtrait(a, false)) << "already so";
  EXPECT_TRUE(Groupes->ModifierEstExtraitDesGroupesVisibles(true));
  EXPECT_EQ(Extraits(), (V{a, b, c})) << "neither the empty group nor, unchanged, the hidden one";
  EXPECT_FALSE(Groupes->ModifierEstExtraitDesGroupesVisibles(true));

  const uint32_t LUn[] = {b};
  // With true the array replaces the selection among the visible groups: a loses its flag, b keeps
  // it, and the hidden c stays as it was.
  EXPECT_TRUE(Groupes->ModifierEstExtraitTableau(LUn, true));
  EXPECT_EQ(Extraits(), (V{b, c})) << "only the given one among the visible groups";
  // With false the given group is cleared and a, absent from the array, is not set in exchange.
  // Repeating the call changes nothing and so gives false.
  EXPECT_TRUE(Groupes->ModifierEstExtraitTableau(LUn, false));
  EXPECT_EQ(Extraits(), (V{c}));
  EXPECT_FALSE(Groupes->ModifierEstExtraitTableau(LUn, false));
}

// The base fixture is built first, so these initialisers can already use Base and Groupes. The
// parts come after the classes since each is created with its class number.
class ComposantesTest : public GroupeTest {
 protected:
  uint32_t K1 = LigneEssaiGS(Base->Classes, u"6A");
  uint32_t K2 = LigneEssaiGS(Base->Classes, u"6B");
  uint32_t K3 = LigneEssaiGS(Base->Classes, u"6C");
  uint32_t P1 = PartieEssaiGS(Base->Parties, u"6A1", K1);
  uint32_t P3 = PartieEssaiGS(Base->Parties, u"6C1", K3);
  // G12 on both first classes, G1 on the first, G2 on the second with the
  // third's part, GVide without component.
  uint32_t G12 = GroupeEssai(Groupes, u"G12", u"G12");
  uint32_t G1 = GroupeEssai(Groupes, u"G1", u"G1");
  uint32_t G2 = GroupeEssai(Groupes, u"G2", u"G2");
  uint32_t GSans = GroupeEssai(Groupes, u"GS", u"GS");

  // Components are added out of order on purpose, K2 before K1 and P3 before P1, so that the
  // expected lists show the order of the lookups and not that of creation.
  void SetUp() override {
    ComposanteEssai(Composantes, G12, KClasse, K2);
    ComposanteEssai(Composantes, G12, KClasse, K1);
    ComposanteEssai(Composantes, G1, KClasse, K1);
    ComposanteEssai(Composantes, G2, KPartie, P3);
    ComposanteEssai(Composantes, G2, KClasse, K2);
    ComposanteEssai(Composantes, G2, KPartie, P1);
  }
};

TEST_F(ComposantesTest, ComposantesRefusees) {
  EXPECT_THROW(ComposanteEssai(Composantes, G1, KClasse, K1), EExceptionCreationImpossible);
  // K3 is a valid class, so the refusal comes from the group: the empty group can't receive a
  // component.
  EXPECT_THROW(ComposanteEssai(Composantes, I.GroupeVide, KClasse, K3),
               EExceptionReferencementInvalide);
  EXPECT_THROW(ComposanteEssai(Composantes, G1, KClasse, P3 + 100),
               EExceptionReferencementInvalide);
  EXPECT_THROW(ComposanteEssai(Composantes, G1, KPartie, K3 + 100),
               EExceptionReferencementInvalide);
  EXPECT_THROW(ComposanteEssai(Composantes, 0, KClasse, K3), EExceptionReferencementInvalide);
}

TEST_F(ComposantesTest, ComposantesDUnGroupe) {
  // Ordered by kind, then by number: the class comes before the parts although P3 was added first.
  EXPECT_EQ(Composantes->ListeComposantesDuGroupe(G2),
            (std::vector<TypeGenreRessourceEtNumero>{CreerGenreRessourceEtNumero(KClasse, K2),
                                                     CreerGenreRessourceEtNumero(KPartie, P1),
                                                     CreerGenreRessourceEtNumero(KPartie, P3)}));
  EXPECT_EQ(Composantes->NombreComposantes(G2), 3);
  EXPECT_TRUE(Composantes->EstGroupeSansComposante(GSans));
  EXPECT_FALSE(Composantes->EstGroupeSansComposante(G1));
  EXPECT_EQ(Composantes->ListerClassesDuGroupe(G12), (V{K1, K2}));
  EXPECT_EQ(Composantes->ListerPartiesDuGroupe(G2), (V{P1, P3}));
  EXPECT_EQ(Composantes->ListerPartiesDuGroupeDansClasse(G2, K3), (V{P3}));
  // K2 is a direct component, K1 comes through P1 and K3 through P3. The lists by kind below do
  // not make this step and give K2 alone as class.
  EXPECT_EQ(Composantes->EnsembleClassesDuGroupe(G2), (V{K1, K2, K3}))
      << "the classes of the parts too";
  const TypeTableauNumerosRessourcesParGenre LParGenre =
      Composantes->ListesComposantesDuGroupeParGenre(G2);
  EXPECT_EQ(LParGenre[KClasse], (V{K2}));
  EXPECT_EQ(LParGenre[KPartie], (V{P1, P3}));
}

TEST_F(ComposantesTest, GroupesDeComposantes) {
  const uint32_t LDeux[] = {K1, K2};
  // With true a group must have all the given classes, which leaves G12. With false one is enough:
  // G1 comes in through K1 and G2 through K2.
  EXPECT_EQ(Composantes->ListerGroupesDeComposantes(KClasse, LDeux, true), (V{G12}));
  EXPECT_EQ(Composantes->ListerGroupesDeComposantes(KClasse, LDeux, false), (V{G12, G1, G2}));
  EXPECT_EQ(Composantes->ListerGroupesDeComposante(KClasse, K1), (V{G12, G1}));
  // The group itself is in its own set, found through its component K1. GSans has nothing to be
  // found by, so its set is empty, without even itself.
  EXPECT_EQ(Composantes->EnsembleGroupesLies(G1), (V{G12, G1}));
  EXPECT_EQ(Composantes->EnsembleGroupesLies(GSans), V{});
  EXPECT_TRUE(Composantes->GroupesPartagentComposante(G12, G2));
  EXPECT_FALSE(Composantes->GroupesPartagentComposante(G1, G2)) << "G2 has a part of 6A, not 6A";
  EXPECT_FALSE(Composantes->GroupesPartagentComposante(G1, GSans));

  // The components of the groups in the set are taken out of the other kinds: G2 covers K2, P1 and
  // P3. K2 and P1 go; K3 stays although its part P3 is in G2, and the group itself remains.
  TypeEnsemblesRessources e;
  e[TypeGenreRessource::Groupe].Add({G2});
  e[KClasse].Add({K1, K2, K3});
  e[KPartie].Add({P1});
  Composantes->RetirerComposantesDesGroupes(e);
  EXPECT_EQ(e[KClasse].GetItems(), (V{K1, K3}));
  EXPECT_EQ(e[KPartie].GetItems(), V{});
  EXPECT_EQ(e[TypeGenreRessource::Groupe].GetItems(), (V{G2}));
}

}  // namespace table_sco_groupe_test

}  // namespace tessaron
