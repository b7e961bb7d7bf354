// The partitions, class parts and relations of class parts: unique names,
// the empty class and empty part refused, the reference by generation kind,
// the searches by generation, sisters and parts of a class, variable-size
// parts, and relations stored in one direction.
#include <gtest/gtest.h>

#include "school/model/people/tests/BaseRessourcesEssai.h"

namespace tessaron {

namespace table_sco_partie_de_classe_test {

using namespace base_ressources_essai;

// The tests share a base with its initial rows and two classes, C1 and C2, made anew for each
// test, and build partitions, parts and relations on top of them. A partition belongs to a class,
// a part to a class and possibly to a partition, and a relation joins two parts, so rows are
// created in that order. Members are initialised as declared: the base first, then the initial
// rows, the table pointers and the two classes. C2 mostly serves as the neighbour whose rows must
// stay out of the results for C1. Many names are given in an order different from that of
// creation, to show which of the two orders a list follows.
class PartieDeClasseTest : public ::testing::Test {
 protected:
  TBaseRessourcesEssaiPossedee Base;
  TArticlesInitiauxRessourcesEssai I = CreerArticlesInitiauxRessourcesEssai(Base.get());
  TXiPartition* Partitions = Base->Partitions;
  TXiPartieDeClasse* Parties = Base->Parties;
  TXiRelationPartiesDeClasse* Relations = Base->RelationsParties;
  uint32_t C1 = ClasseEssai(Base.get(), u"6A");
  uint32_t C2 = ClasseEssai(Base.get(), u"6B");

  // The two parts are stored in the order given, without sorting, so Relation(A, B) and
  // Relation(B, A) ask for different rows.
  uint32_t Relation(uint32_t AP1, uint32_t AP2) {
    TypeRelationPartiesDeClasse r;
    r.NumeroPartie1 = AP1;
    r.NumeroPartie2 = AP2;
    return Relations->CreerArticle(r);
  }
};

TEST_F(PartieDeClasseTest, LesPartitionsEtLeursRecherches) {
  // Created without a class, a partition names the empty class: refused.
  TypePartition r;
  Partitions->InitialiserArticle(&r);
  EXPECT_EQ(r.NumeroClasse, I.ClasseVide);
  EXPECT_EQ(r.GenerationAutomatique, GAPAucun);
  r.Nom = u"GROUPES";
  EXPECT_THROW(Partitions->CreerArticle(r), EExceptionReferencementInvalide);

  // Created as Z, B, M, A, 0, the partitions of C1 are expected back as 0, A, B, M, Z, which only
  // an order by name can give.
  const uint32_t LZ = PartitionEssai(Partitions, C1, u"Z", GAPSconet);
  const uint32_t LB = PartitionEssai(Partitions, C1, u"B", GAPSconet);
  // The last argument sets what EstPartitionGaev reports below; the generation kind does not
  // decide it.
  const uint32_t LMalvero = PartitionEssai(Partitions, C1, u"M", GAPMalveroNonGAEV, true);
  const uint32_t LDemi = PartitionEssai(Partitions, C1, u"A", GAPDedoublement);
  const uint32_t LDemiManuel = PartitionEssai(Partitions, C1, u"0", GAPDedoublementManuel);
  // The same name is accepted in another class. This partition must also stay out of the lists of
  // C1.
  PartitionEssai(Partitions, C2, u"A", GAPDedoublement);
  EXPECT_THROW(PartitionEssai(Partitions, C1, u"A"), EExceptionCreationImpossible);
  EXPECT_EQ(Partitions->ChercherPartitionParNom(C1, u"A"), LDemi);
  EXPECT_EQ(Partitions->ListerPartitionsDeClasse(C1),
            (std::vector<uint32_t>{LDemiManuel, LDemi, LB, LMalvero, LZ}));
  // Two partitions of C1 have this kind. B is returned although Z was created first, so the first
  // by name wins.
  EXPECT_EQ(Partitions->PartitionSconetDeClasse(C1), LB);
  EXPECT_EQ(Partitions->PartitionMalveroDeClasse(C1), LMalvero);
  EXPECT_EQ(Partitions->PartitionMalveroDeClasse(C2), 0u);
  // Both splitting kinds are gathered, the automatic and the manual one. A precedes 0 here, so
  // this list does not follow the names as the list of the class does.
  EXPECT_EQ(Partitions->EnsemblePartitionsDedoublementDeClasse(C1),
            (std::vector<uint32_t>{LDemi, LDemiManuel}));
  EXPECT_TRUE(Partitions->EstPartitionGaev(LMalvero));
  EXPECT_FALSE(Partitions->EstPartitionGaev(999));
  EXPECT_EQ(Partitions->GetNom(LZ), u"Z");
  EXPECT_EQ(Partitions->GetNumeroClasse(LZ), C1);
}

TEST_F(PartieDeClasseTest, LaValeurDeGenerationSelonLeGenre) {
  TypeMatiere m;
  m.Libelle = u"ANGLAIS";
  const uint32_t LAnglais = Base->Matieres->CreerArticle(m);
  const uint32_t LPartition = PartitionEssai(Partitions, C1, u"P");
  // Only the subject kind has a table: any other value passes.
  const uint32_t a = PartieEssai(Parties, C1, LPartition, u"A", GAPDedoublement, 999);
  // With GAPMatiere the value is the number of a subject and must exist: LAnglais passes, while 0
  // and 999 are refused below.
  const uint32_t b = PartieEssai(Parties, C1, LPartition, u"B", GAPMatiere, LAnglais);
  EXPECT_THROW(PartieEssai(Parties, C1, LPartition, u"C", GAPMatiere, 0),
               EExceptionReferencementInvalide);
  EXPECT_THROW(PartieEssai(Parties, C1, LPartition, u"C", GAPMatiere, 999),
               EExceptionReferencementInvalide);
  EXPECT_NE(a, 0u);
  EXPECT_EQ(Parties->ListerPartiesDeMatiere(LAnglais), std::vector<uint32_t>{b});
  // The generation value of b counts as a reference to the subject and blocks its deletion.
  EXPECT_THROW(Base->Matieres->Supprimer(LAnglais), EExceptionReferencementArticleSurSuppression);
  // A part needs a class, and a partition that exists.
  EXPECT_THROW(PartieEssai(Parties, 0, LPartition, u"D"), EExceptionReferencementInvalide);
  EXPECT_THROW(PartieEssai(Parties, C1, 999, u"D"), EExceptionReferencementInvalide);
}

TEST_F(PartieDeClasseTest, LesNomsUniquesParPartition) {
  const uint32_t P1 = PartitionEssai(Partitions, C1, u"P");
  const uint32_t P2 = PartitionEssai(Partitions, C2, u"P");
  const uint32_t a = PartieEssai(Parties, C1, P1, u"G1");
  PartieEssai(Parties, C2, P2, u"G1");
  EXPECT_THROW(PartieEssai(Parties, C1, P1, u"G1"), EExceptionCreationImpossible);
  EXPECT_EQ(Parties->ChercherPartieParNom(P1, u"G1"), a);
  // Without partition, one name across every class.
  PartieEssai(Parties, C1, 0, u"X");
  // The name is unique per partition whatever the class: both rows would have partition 0 and name
  // X, so C1 and C2 do not keep them apart.
  EXPECT_THROW(PartieEssai(Parties, C2, 0, u"X"), EExceptionCreationImpossible);
}

TEST_F(PartieDeClasseTest, LesSoeursEtLesPartiesDeLaClasse) {
  const uint32_t P = PartitionEssai(Partitions, C1, u"P");
  const uint32_t Q = PartitionEssai(Partitions, C1, u"Q", GAPAucun, true);
  // B is created before A, so {a, b} in the list of the partition shows an order by name.
  const uint32_t b = PartieEssai(Parties, C1, P, u"B");
  const uint32_t a = PartieEssai(Parties, C1, P, u"A");
  const uint32_t seule = PartieEssai(Parties, C1, Q, u"SEULE");
  const uint32_t x = PartieEssai(Parties, C1, 0, u"X");
  const uint32_t y = PartieEssai(Parties, C2, 0, u"Y");
  // A part is not its own sister: of A and B, only B is returned for A. A part alone in its
  // partition therefore has an empty list.
  EXPECT_EQ(Parties->EnsemblePartiesSoeurs(a), std::vector<uint32_t>{b});
  EXPECT_EQ(Parties->EnsemblePartiesSoeurs(seule), std::vector<uint32_t>{});
  EXPECT_TRUE(Parties->EstPartieSoeur(a, b));
  EXPECT_FALSE(Parties->EstPartieSoeur(a, a));
  EXPECT_FALSE(Parties->EstPartieSoeur(a, seule));
  // Without partition: the parts without partition of every class.
  EXPECT_EQ(Parties->EnsemblePartiesSoeurs(x), (std::vector<uint32_t>{I.PartieVide, y}));
  EXPECT_TRUE(Parties->EstPartieSoeur(x, y));
  // Every partition of the class is covered, and the parts without one, but not the part asked
  // about. y is missing because it belongs to C2.
  EXPECT_EQ(Parties->EnsemblePartiesDeLaClasse(a), (std::vector<uint32_t>{b, seule, x}));
  EXPECT_EQ(Parties->EnsemblePartiesDeLaClasse(999), std::vector<uint32_t>{});
  EXPECT_EQ(Parties->ListerPartiesDeClasseHorsPartition(C1, P), (std::vector<uint32_t>{seule, x}));
  EXPECT_EQ(Parties->ListerPartiesDePartition(P), (std::vector<uint32_t>{a, b}));
  // The part is given no flag of its own here: seule follows its partition Q, created with true,
  // and a follows P.
  EXPECT_TRUE(Parties->EstPartieGaev(seule));
  EXPECT_FALSE(Parties->EstPartieGaev(a));
  EXPECT_EQ(Parties->EnsemblePartiesGaevDeClasse(C1), std::vector<uint32_t>{seule});
}

TEST_F(PartieDeClasseTest, LesPartiesDUneClasseDansUnTampon) {
  // The buffer form lists what the vector form does, for a class with parts
  // (one created after the others, one deleted), one without and an unknown
  // one, whatever the buffer held; its capacity is kept.
  const uint32_t P = PartitionEssai(Partitions, C1, u"P");
  PartieEssai(Parties, C1, P, u"B");
  const uint32_t a = PartieEssai(Parties, C1, P, u"A");
  PartieEssai(Parties, C2, 0, u"Y");
  PartieEssai(Parties, C1, 0, u"X");
  Parties->Supprimer(a);
  PartieEssai(Parties, C1, 0, u"W");
  // The buffer starts with eight unrelated numbers, so leftovers would show up in the comparison.
  // Its capacity is also larger than any list here needs, so a change of capacity would mean that
  // the storage was replaced.
  std::vector<uint32_t> tampon{7, 8, 9, 10, 11, 12, 13, 14};
  for (const uint32_t classe : {C1, C2, ClasseEssai(Base.get(), u"6C"), 999u}) {
    const size_t capacite = tampon.capacity();
    Parties->ListerPartiesDeClasse(classe, tampon);
    EXPECT_EQ(tampon, Parties->ListerPartiesDeClasse(classe)) << classe;
    EXPECT_EQ(tampon.capacity(), capacite);
  }
  // The last pass of the loop was for an unknown class, so the buffer is filled again for C1.
  // Three parts remain there: B, X and W, since A was deleted.
  Parties->ListerPartiesDeClasse(C1, tampon);
  EXPECT_EQ(tampon.size(), 3u);
}

TEST_F(PartieDeClasseTest, LaPartieVideEstProtegee) {
  const uint32_t n = PartieEssai(Parties, C1, 0, u"X");
  EXPECT_FALSE(Parties->PeutModifier(I.PartieVide));
  EXPECT_FALSE(Parties->PeutSupprimer(I.PartieVide));
  EXPECT_TRUE(Parties->PeutSupprimer(n));
  Parties->DebutTransaction();
  // Emptying the table also resets the number of the empty part to 0. The rollback must restore
  // that number together with the rows.
  Parties->Vider();
  EXPECT_EQ(Parties->NumeroPartieVide(), 0u);
  Parties->Rollback();
  EXPECT_EQ(Parties->NumeroPartieVide(), I.PartieVide);
}

TEST_F(PartieDeClasseTest, LesRelationsDansUnSens) {
  const uint32_t P = PartitionEssai(Partitions, C1, u"P");
  const uint32_t A = PartieEssai(Parties, C1, P, u"A");
  const uint32_t B = PartieEssai(Parties, C1, P, u"B");
  const uint32_t C = PartieEssai(Parties, C1, P, u"C");
  // The empty part is refused in both positions, so each one is tried with a valid part in the
  // other.
  EXPECT_THROW(Relation(I.PartieVide, A), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(A, I.PartieVide), EExceptionReferencementInvalide);
  const uint32_t ab = Relation(A, B);
  EXPECT_THROW(Relation(A, B), EExceptionCreationImpossible);
  EXPECT_TRUE(Relations->ExisteRelation(A, B));
  EXPECT_FALSE(Relations->ExisteRelation(B, A));
  // Unlike ExisteRelation, this search looks in both directions: asked for B and A, it finds the
  // row stored as A, B.
  EXPECT_EQ(Relations->ListerRelationsEntreParties(B, A), std::vector<uint32_t>{ab});
  // The other direction is a row of its own.
  const uint32_t ba = Relation(B, A);
  // The row in the direction asked for comes first, so ba precedes ab although it was created
  // later.
  EXPECT_EQ(Relations->ListerRelationsEntreParties(B, A), (std::vector<uint32_t>{ba, ab}));
  const uint32_t cb = Relation(C, B);
  // The rows where B is the first part come before those where it is the second: ba, then ab and
  // cb.
  EXPECT_EQ(Relations->ListerRelationsDePartie(B), (std::vector<uint32_t>{ba, ab, cb}));
  // A is joined to B by two rows, ab and ba, but B is listed once.
  EXPECT_EQ(Relations->ListerPartiesLiees(A), std::vector<uint32_t>{B});
  EXPECT_EQ(Relations->ListerRelationsCommePartie2(B), (std::vector<uint32_t>{ab, cb}));
  // C appears only as the first part of cb, and that is enough to prevent its deletion.
  EXPECT_THROW(Parties->Supprimer(C), EExceptionReferencementArticleSurSuppression);
}

}  // namespace table_sco_partie_de_classe_test

}  // namespace tessaron
