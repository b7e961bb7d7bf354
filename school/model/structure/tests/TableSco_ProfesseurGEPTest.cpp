// The staff of the staging mirror: national numbers per establishment, the
// personal fields masked in the dumps, the staff disciplines (rows without
// Ident) and the links with the base's teachers across establishments.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/InfosChamps.h"
#include "database/XiObj.h"
#include "school/model/structure/tests/BaseGEPEssai.h"

namespace tessaron {

namespace table_sco_professeur_gep_test {

using namespace base_gep_essai;

// Each test builds its own base, writes rows through the base's tables and reads them back through
// lookups and ordered lists. Refusals are told apart by exception type: one for a duplicate key,
// one for a reference to nothing, one for deleting a row that is still referenced. The derived
// fixture adds the links between a teacher of the base and these persons. Base must stay the first
// member, since the initialisers below read it.
class ProfesseurGEPTest : public ::testing::Test {
 protected:
  TBaseGEPEssaiPossedee Base;
  TXiProfesseurGEP* Personnes = Base->ProfesseursGEP;
  const uint32_t E1 = Base->EtablissementPrincipal;
  const uint32_t E2 = TBaseGEPEssaiPossedee::Ligne(Base->EtablissementsBase, u"ANNEXE");
};

TEST_F(ProfesseurGEPTest, UnNumeroNationalParEtablissement) {
  // A new row takes the principal establishment.
  TypeProfesseurGEP r;
  Personnes->InitialiserArticle(&r);
  EXPECT_EQ(r.NumeroEtablissementBase, E1);
  EXPECT_EQ(r.TypeRessourceProf, RP_Epp);

  const uint32_t a1 = ProfesseurGEPEssai(Personnes, E1, u"0123A", u"MARTIN", u"ANNE");
  const uint32_t a2 = ProfesseurGEPEssai(Personnes, E2, u"0123A", u"MARTIN", u"ANNE");
  // Created last, yet both its number and its name sort before MARTIN's, so b1 heads the list
  // below only if that list is sorted and not in creation order.
  const uint32_t b1 = ProfesseurGEPEssai(Personnes, E1, u"0001Z", u"BERNARD", u"LUC");
  EXPECT_NE(a1, a2);
  EXPECT_EQ(Personnes->GetNumeroParIndividu(E1, u"0123A"), a1);
  EXPECT_EQ(Personnes->GetNumeroParIndividu(E2, u"0123A"), a2);
  // The number exists, but in E1 only: the search does not spill over into another establishment
  // and gives 0.
  EXPECT_EQ(Personnes->GetNumeroParIndividu(E2, u"0001Z"), 0u);
  EXPECT_THROW(ProfesseurGEPEssai(Personnes, E1, u"0123A"), EExceptionCreationImpossible);
  EXPECT_EQ(Personnes->ListerParEtablissementBase(E1), (TCardinalDynArray{b1, a1}));
  EXPECT_EQ(Personnes->GetNumeroParNomPrenom(E2, u"MARTIN", u"ANNE"), a2);
  // MARTIN and LUC are both in E1 but on two different rows; the two names must match on the same
  // one.
  EXPECT_EQ(Personnes->GetNumeroParNomPrenom(E1, u"MARTIN", u"LUC"), 0u);
  // An establishment is required, and must exist.
  EXPECT_THROW(ProfesseurGEPEssai(Personnes, 0, u"9"), EExceptionReferencementInvalide);
  EXPECT_THROW(ProfesseurGEPEssai(Personnes, 999, u"9"), EExceptionReferencementInvalide);
}

TEST_F(ProfesseurGEPTest, LesDonneesPersonnellesSontMasqueesDansLesVidages) {
  TypeProfesseurGEP r;
  Personnes->InitialiserArticle(&r);
  r.NumeroIndividu = u"1850578006084";
  r.Nom = u"DURAND";
  r.NomJeuneFille = u"LEFEBVRE";
  r.DateNaissance = TDateTime(31415.0);
  const uint32_t n = Personnes->CreerArticle(r);
  const std::vector<uint8_t> LContenu = TDbgXi::Contenu(Personnes, 1, Personnes->NbArticles());
  // Stops the test before size() - 8, which is unsigned and would wrap to a huge length on a
  // shorter dump.
  ASSERT_GE(LContenu.size(), 8u);
  const std::vector<UString> LTextes =
      TDebugStream::Decoder(LContenu.data() + 8, LContenu.size() - 8);
  // Searches inside each text, so a value embedded in a longer one is found too.
  auto LContient = [&](UStringView ATexte) {
    return std::any_of(LTextes.begin(), LTextes.end(),
                       [&](const UString& t) { return t.find(ATexte) != UString::npos; });
  };
  // The name is not masked. Finding it shows that the row was really decoded, without which the
  // absences below would prove nothing.
  EXPECT_TRUE(LContient(u"DURAND"));
  for (UStringView s : {u"1850578006084", u"LEFEBVRE", u"31415"})
    EXPECT_FALSE(LContient(s)) << VersUtf8(s);
  // One mask for each of the three personal fields; count compares whole texts, unlike the search
  // above.
  EXPECT_EQ(std::count(LTextes.begin(), LTextes.end(), UString(TexteValeurMasquee)), 3);
  const TInfosChamps& LInfos = Personnes->GetInfosChamps();
  for (const char16_t* c : {u"NumeroIndividu", u"NomJeuneFille", u"DateNaissance"}) {
    UString v;
    // The text of a single field goes through the mask as well, not just the dump.
    LInfos.GetInfoChamp(c)->StrContenuChamp(&Personnes->Article(n), v);
    EXPECT_EQ(v, TexteValeurMasquee) << VersUtf8(c);
  }
}

TEST_F(ProfesseurGEPTest, LesDisciplinesDUnePersonneSansIdent) {
  TXiRelationProfesseurGEPDisciplineGEP* t = Base->RelationsProfesseurDiscipline;
  EXPECT_EQ(t->IndexIdent(), nullptr);
  const uint32_t p = ProfesseurGEPEssai(Personnes, E1, u"1");
  const uint32_t q = ProfesseurGEPEssai(Personnes, E1, u"2");
  auto LDiscipline = [&](UStringView ANom) {
    TypeDisciplineGEP d;
    d.Nom = UString(ANom);
    return Base->DisciplinesGEP->CreerArticle(d);
  };
  const uint32_t LMaths = LDiscipline(u"L1300");
  const uint32_t LPhysique = LDiscipline(u"L1500");
  const uint32_t LChimie = LDiscipline(u"L1510");
  EXPECT_THROW(LDiscipline(u"L1300"), EExceptionCreationImpossible);
  auto LLien = [&](uint32_t AProf, uint32_t ADiscipline, double AHeures) {
    TypeRelationProfesseurGEPDisciplineGEP r;
    r.NumeroProfesseurGEP = AProf;
    r.NumeroDisciplineGEP = ADiscipline;
    // Durations are fractions of a day: 12 hours are stored as 0.5.
    r.ApportHoraire = TypeDuree(AHeures / 24);
    return t->CreerArticle(r);
  };
  const uint32_t a = LLien(p, LMaths, 4);
  const uint32_t b = LLien(p, LPhysique, 12);
  const uint32_t c = LLien(p, LChimie, 2);
  const uint32_t d = LLien(q, LMaths, 18);
  // The key is the person with the discipline: 1 hour instead of 4 does not make another row.
  EXPECT_THROW(LLien(p, LMaths, 1), EExceptionCreationImpossible);
  EXPECT_THROW(LLien(0, LMaths, 1), EExceptionReferencementInvalide);
  EXPECT_EQ(t->GetNumeroRelation(p, LPhysique), b);
  // By decreasing hours: 12, 4, then 2, whatever the creation order.
  EXPECT_EQ(t->ListerParProfesseurGEP(p), (TCardinalDynArray{b, a, c}));
  // Here the hours do not decide, as a with 4 comes before d with 18.
  EXPECT_EQ(t->ListerParDiscipline(LMaths), (TCardinalDynArray{a, d}));
  // A person with disciplines cannot go.
  EXPECT_THROW(Personnes->Supprimer(q), EExceptionReferencementArticleSurSuppression);

  // Changes and deletions roll back with their transaction.
  t->DebutTransaction();
  TypeRelationProfesseurGEPDisciplineGEP r = t->Article(c);
  // From 2 to 20 hours, c moves from last to first, ahead of 12 and 4: the list follows the change
  // inside the transaction.
  r.ApportHoraire = TypeDuree(20.0 / 24);
  EXPECT_TRUE(t->Modifier(c, r));
  EXPECT_EQ(t->ListerParProfesseurGEP(p), (TCardinalDynArray{c, b, a}));
  EXPECT_TRUE(t->Supprimer(b));
  EXPECT_EQ(t->GetNumeroRelation(p, LPhysique), 0u);
  // With this row the rollback has a change, a deletion and a creation to undo.
  EXPECT_NE(LLien(q, LChimie, 1), 0u);
  t->Rollback();
  // One deletion and one creation cancel out in the number of rows, so the lookups below are what
  // tell the restored state from the changed one.
  EXPECT_EQ(t->NbArticles(), 4);
  EXPECT_EQ(t->GetNumeroRelation(p, LPhysique), b);
  EXPECT_EQ(t->GetNumeroRelation(q, LChimie), 0u);
  EXPECT_EQ(t->ListerParProfesseurGEP(p), (TCardinalDynArray{b, a, c}));
  EXPECT_TRUE(t->Supprimer(a));
  EXPECT_EQ(t->ListerParDiscipline(LMaths), (TCardinalDynArray{d}));
  // The dump of rows without Ident.
  const std::vector<uint8_t> LContenu = TDbgXi::Contenu(t, 1, t->NbArticles());
  ASSERT_GE(LContenu.size(), 8u);
  EXPECT_EQ(TDebugStream::Decoder(LContenu.data() + 8, LContenu.size() - 8).empty(), false);
}

// The parent fixture is built first, so Base, Personnes and E1 are ready when Liens and Prof are
// initialised. Prof is a teacher of the base, not a staging row.
class RelationProfesseurGEPTest : public ProfesseurGEPTest {
 protected:
  TXiRelationProfesseurProfesseurGEP* Liens = Base->RelationsProfesseur;
  const uint32_t Prof = TBaseGEPEssaiPossedee::Ligne(Base->Professeurs, u"MARTIN");

  // The national number is stored beside the reference to the person, so the link can still name
  // someone once that reference is 0.
  uint32_t Lien(uint32_t AProfesseur, uint32_t APersonne, UStringView ANumeroIndividu) {
    TypeRelationProfesseurProfesseurGEP r;
    r.NumeroProfesseur = AProfesseur;
    r.NumeroProfesseurGEP = APersonne;
    r.NumeroIndividuGEP = UString(ANumeroIndividu);
    return Liens->CreerArticle(r);
  }
};

TEST_F(RelationProfesseurGEPTest, UnProfesseurLieADesPersonnesDeDeuxEtablissements) {
  const uint32_t LAutre = TBaseGEPEssaiPossedee::Ligne(Base->Professeurs, u"PETIT");
  const uint32_t LE3 = TBaseGEPEssaiPossedee::Ligne(Base->EtablissementsBase, u"LYCEE");
  // The same national number in two establishments gives two persons, and the teacher holds one
  // link to each.
  const uint32_t p2 = ProfesseurGEPEssai(Personnes, E2, u"0123A");
  const uint32_t p1 = ProfesseurGEPEssai(Personnes, E1, u"0123A");
  const uint32_t l2 = Lien(Prof, p2, u"0123A");
  const uint32_t l1 = Lien(Prof, p1, u"0123A");
  EXPECT_THROW(Lien(Prof, p1, u"0123A"), EExceptionCreationImpossible);
  EXPECT_THROW(Lien(0, p1, u"0123A"), EExceptionReferencementInvalide);

  EXPECT_EQ(Liens->ListerParProfesseur(Prof), (TCardinalDynArray{l2, l1}));
  EXPECT_EQ(Liens->GetProfesseurGEPDansEtablissement(Prof, E1), p1);
  EXPECT_EQ(Liens->GetProfesseurGEPDansEtablissement(Prof, E2), p2);
  EXPECT_EQ(Liens->GetProfesseurGEPDansEtablissement(Prof, LE3), 0u);
  EXPECT_EQ(Liens->GetProfesseurGEPDansEtablissement(LAutre, E1), 0u);
  // True through p2 for E1 and through p1 for E2: a link in the establishment asked about does not
  // count.
  EXPECT_TRUE(Liens->EstLieAutreEtablissement(Prof, E1));
  EXPECT_TRUE(Liens->EstLieAutreEtablissement(Prof, E2));
  EXPECT_FALSE(Liens->EstLieAutreEtablissement(LAutre, E1));
  EXPECT_EQ(Liens->GetProfesseurDeProfesseurGEP(p2), Prof);
  EXPECT_EQ(Liens->GetNumeroParProfesseurGEP(p1), l1);

  // The person of E2 no longer there: the link keeps 0 and only E1 counts.
  TypeRelationProfesseurProfesseurGEP r = Liens->Article(l2);
  // 0 is accepted for the person, while it is refused for the teacher. After this change the link
  // no longer refers to p2 when p2 is deleted.
  r.NumeroProfesseurGEP = 0;
  ASSERT_TRUE(Liens->Modifier(l2, r));
  ASSERT_TRUE(Personnes->Supprimer(p2));
  // The lost link still yields an entry, 0, so code walking this list must expect it.
  EXPECT_EQ(Liens->ListerProfesseursGEP(Prof), (TCardinalDynArray{0, p1}));
  EXPECT_EQ(Liens->GetProfesseurGEPDansEtablissement(Prof, E1), p1);
  EXPECT_EQ(Liens->GetProfesseurGEPDansEtablissement(Prof, E2), 0u);
  // The link with 0 counts for no establishment. What remains is p1 in E1, which is another
  // establishment only as seen from E2.
  EXPECT_FALSE(Liens->EstLieAutreEtablissement(Prof, E1));
  EXPECT_TRUE(Liens->EstLieAutreEtablissement(Prof, E2));
}

TEST_F(RelationProfesseurGEPTest, LExistenceDUnIndividu) {
  const uint32_t p1 = ProfesseurGEPEssai(Personnes, E1, u"ab12");
  Lien(Prof, p1, u"ab12");
  // There are two ways to exist: a link whose person is in the establishment asked for, or a link
  // with person 0, found by its number alone. ab13 matches neither.
  const struct {
    const char16_t* Numero;
    uint32_t Etablissement;
    bool Existe;
  } LCas[] = {
      {u"ab12", E1, true},  {u"AB12", E1, true},  // case ignored
      {u"ab12", E2, false},                       // the person belongs to E1
      {u"ab13", E1, false}, {u"ZZ99", E1, true},  // a lost link, whatever the establishment
      {u"zz99", E2, true},
  };
  // Must be created before the loop runs, since the ZZ99 cases rest on it.
  Lien(Prof, 0, u"ZZ99");
  for (const auto& c : LCas)
    EXPECT_EQ(Liens->ExisteIndividuGEP(c.Numero, c.Etablissement), c.Existe) << VersUtf8(c.Numero);
}

}  // namespace table_sco_professeur_gep_test

}  // namespace tessaron
