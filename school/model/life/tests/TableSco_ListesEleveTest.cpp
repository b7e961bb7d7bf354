// The pupils' reference lists: the unique labels, names and codes (case
// ignored, accents counted, on creation and on modification), the national
// codes that rows share, the meals of the boarding regimes, the standard
// exit regime's protection through Vider and the transaction levels, the
// grants' guard on 0, and the grants of pupils.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "school/model/life/tests/BaseListesEleveEssai.h"

namespace tessaron {

namespace table_sco_listes_eleve_test {

using namespace base_listes_eleve_essai;
using V = std::vector<uint32_t>;

// A table whose rows are told apart by one text field.
struct TCasCle {
  // The name labels the failure trace. The functions hide the row type, so tables with different
  // row types and key fields fit in one vector; the base pointer serves to count rows.
  const char* Nom;
  TXiClientServeur_* Table;
  std::function<uint32_t(UStringView)> Creer;
  std::function<void(uint32_t, UStringView)> Modifier;
  std::function<UString(uint32_t)> Lire;
};

// The field is given as a pointer to member, and T follows from the table and the field together.
// The returned functions capture by copy because the parameters are gone when they run; the inner
// capture by reference is used within the call.
template <class T>
TCasCle CasCle(const char* ANom, TXiSco<T>* ATable, UString T::*AChamp) {
  return {ANom, ATable,
          [=](UStringView v) { return LigneEssai(ATable, [&](T& r) { r.*AChamp = UString(v); }); },
          [=](uint32_t n, UStringView v) {
            // Works on a copy of the whole row with one field changed, so a refusal can come from
            // the key alone and the stored row is untouched until Modifier accepts it.
            T r = ATable->Article(n);
            r.*AChamp = UString(v);
            ATable->Modifier(n, r);
          },
          [=](uint32_t n) { return ATable->Article(n).*AChamp; }};
}

// The cases keep pointers to the tables of b, so b must outlive the vector.
std::vector<TCasCle> CasCles(TBaseListesEleveEssai* b) {
  return {CasCle("statut", b->StatutsEleve, &TypeStatutEleve::LibelleLong),
          CasCle("motif de sortie", b->MotifsDeSortie, &TypeMotifDeSortie::LibelleLong),
          CasCle("provenance", b->Provenances, &TypeProvenance::LibelleLong),
          CasCle("régime", b->RegimesEleve, &TypeRegimeEleve::LibelleLong),
          CasCle("compagnie d'assurance", b->CompagniesAssurance, &TypeCompagnieAssurance::Nom),
          CasCle("mutuelle", b->Mutuelles, &TypeMutuelle::Nom),
          CasCle("raison de non-cotisation", b->RaisonsNonCotisation,
                 &TypeRaisonNonCotisationMutuelle::Libelle),
          CasCle("année précédente", b->AnneesPrecedentes, &TypeAnneePrecedente::Libelle),
          CasCle("bourse", b->Bourses, &TypeBourse::Code),
          CasCle("régime de sortie", b->RegimesSortie, &TypeRegimeSortie::Code)};
}

TEST(ListesEleve, UneCleUniqueRefuseSonDoublonSansCasseEtLaTableReste) {
  // One base serves all the cases. Each table appears in a single case, so it is still empty when
  // its turn comes and the row counts below hold.
  TBaseListesEleveEssaiPossedee b;
  for (const TCasCle& c : CasCles(b.get())) {
    SCOPED_TRACE(c.Nom);
    const uint32_t a = c.Creer(u"Externat");
    EXPECT_THROW(c.Creer(u"EXTERNAT"), EExceptionCreationImpossible);
    // The refused creation must leave no row behind.
    EXPECT_EQ(TCustomXi::NbArticles(c.Table), 1);
    // Accents count: "Été" and "Ete" are two keys.
    const uint32_t e = c.Creer(u"Été");
    EXPECT_NE(c.Creer(u"Ete"), 0u);
    // The new key differs from the first row's by case alone, so it collides. Both rows are then
    // read back: the refused change must not have reached the stored text.
    EXPECT_THROW(c.Modifier(e, u"externat"), EExceptionModificationImpossible);
    EXPECT_EQ(c.Lire(e), u"Été");
    EXPECT_EQ(c.Lire(a), u"Externat");
    // A row may take its own key again, in another case.
    EXPECT_NO_THROW(c.Modifier(a, u"EXTERNAT"));
    // "Externat", "Été" and "Ete": the two refusals added nothing and the change of case kept the
    // row count.
    EXPECT_EQ(TCustomXi::NbArticles(c.Table), 3);
  }
}

// A table of labelled rows with a national code.
struct TCasCode {
  // Label and code are set separately, so that one can repeat while the other differs.
  const char* Nom;
  std::function<uint32_t(UStringView, UStringView)> Creer;
  std::function<V(UStringView)> ListerParCode;
};

// The concrete table type is needed besides the row type because IndexCodeSconet is called on it.
template <class TTable, class T>
TCasCode CasCode(const char* ANom, TTable* ATable) {
  return {ANom,
          [=](UStringView ALibelle, UStringView ACode) {
            return LigneEssai<T>(ATable, [&](T& r) {
              r.LibelleLong = UString(ALibelle);
              r.CodeSconet = UString(ACode);
            });
          },
          [=](UStringView ACode) {
            // The search key is a row with its code alone filled in; the index compares it with
            // the stored rows and gives the numbers of those that match.
            T LCle;
            LCle.CodeSconet = UString(ACode);
            return ATable->IndexCodeSconet()->ChercherNumeros(&LCle, 1);
          }};
}

TEST(ListesEleve, DeuxLignesPartagentUnCodeNationalJamaisUnLibelle) {
  TBaseListesEleveEssaiPossedee b;
  const TCasCode LCas[] = {
      CasCode<TXiStatutEleve, TypeStatutEleve>("statut", b->StatutsEleve),
      CasCode<TXiMotifDeSortie, TypeMotifDeSortie>("motif de sortie", b->MotifsDeSortie),
      CasCode<TXiProvenance, TypeProvenance>("provenance", b->Provenances),
      CasCode<TXiRegimeEleve, TypeRegimeEleve>("régime", b->RegimesEleve),
  };
  for (const TCasCode& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Two labels under code "12": the code index accepts duplicates, so the lookup gives a list
    // and not one number.
    const uint32_t x = c.Creer(u"Déménagement", u"12");
    const uint32_t y = c.Creer(u"Réorientation", u"12");
    const uint32_t z = c.Creer(u"Autre", u"");
    // The code "13" is free, so the label is what refuses the row, its case ignored. The empty
    // list for "13" further down shows that the attempt left nothing in the code index.
    EXPECT_THROW(c.Creer(u"déménagement", u"13"), EExceptionCreationImpossible);
    EXPECT_EQ(c.ListerParCode(u"12"), (V{x, y}));
    // An empty code is looked up like any other value: it finds the row without code, not all the
    // rows.
    EXPECT_EQ(c.ListerParCode(u""), (V{z}));
    EXPECT_EQ(c.ListerParCode(u"13"), V{});
  }
}

TEST(ListesEleve, UnRegimeComprendLesRepasDeSonGenre) {
  TBaseListesEleveEssaiPossedee b;
  // The meals are a set stored in the row, and the tests below rest on that set, not on the label.
  const auto Regime = [&](const char16_t* ALibelle, TypeRepasEleve ARepas) {
    return LigneEssai(b->RegimesEleve, [&](TypeRegimeEleve& r) {
      r.LibelleLong = ALibelle;
      r.GenreRegime = ARepas;
    });
  };
  const uint32_t LDemi = Regime(u"DEMI-PENSIONNAIRE", {RepasMidi});
  const uint32_t LExterne = Regime(u"EXTERNE", {});
  const uint32_t LInterne = Regime(u"INTERNE", {RepasMidi, RepasSoir});
  const uint32_t LSoir = Regime(u"SOIR", {RepasSoir});
  // Covers none, one and both meals. INTERNE has the two and answers yes to each, while SOIR has
  // the evening without midday. Numbers 0 and 999 have no row and give false instead of an error.
  const struct {
    uint32_t Regime;
    TypeGenreRepasEleve Repas;
    bool Compris;
  } LCas[] = {
      {LInterne, RepasSoir, true}, {LInterne, RepasMidi, true},  {LDemi, RepasSoir, false},
      {LDemi, RepasMidi, true},    {LExterne, RepasMidi, false}, {LSoir, RepasMidi, false},
      {LSoir, RepasSoir, true},    {0, RepasMidi, false},        {999, RepasSoir, false},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(b->RegimesEleve->ComprendRepas(c.Regime, c.Repas), c.Compris)
        << c.Regime << " " << int(c.Repas);
  // A deleted regime includes nothing.
  b->RegimesEleve->Supprimer(LInterne);
  // The number was valid a moment ago with midday among its meals, so the answer must follow the
  // rows as they are now.
  EXPECT_FALSE(b->RegimesEleve->ComprendRepas(LInterne, RepasMidi));
}

class RegimeSortieTest : public ::testing::Test {
 protected:
  uint32_t Regime(const char16_t* ACode) {
    return LigneEssai(Table, [&](TypeRegimeSortie& r) { r.Code = ACode; });
  }
  // Not the opposite of Libre: each asks for both rights at once, so a row that could be modified
  // but not deleted would fail both checks.
  bool Protege(uint32_t n) { return !Table->PeutModifier(n) && !Table->PeutSupprimer(n); }
  bool Libre(uint32_t n) { return Table->PeutModifier(n) && Table->PeutSupprimer(n); }

  // Base, then Table, then the two rows: Regime writes through Table, so the rows must be
  // initialised last.
  TBaseListesEleveEssaiPossedee Base;
  TXiRegimeSortie* Table = Base->RegimesSortie;
  // As the initial-rows step does: the row of the empty code.
  uint32_t Standard = Regime(u"");
  uint32_t Autre = Regime(u"L");
};

TEST_F(RegimeSortieTest, LeRegimeStandardNiModifieNiSupprime) {
  // An empty code alone does not make a row the standard one. It must be designated, and 0 means
  // that none has been.
  EXPECT_EQ(Table->NumeroRegimeStandard(), 0u);
  EXPECT_TRUE(Libre(Standard)) << "not protected before the step";
  Table->SetNumeroRegimeStandard(Standard);
  EXPECT_EQ(Table->NumeroRegimeStandard(), Standard);
  EXPECT_TRUE(Protege(Standard));
  EXPECT_TRUE(Libre(Autre));
  // A second empty code is refused, created or given; the standard one is
  // found again by its code.
  EXPECT_THROW(Regime(u""), EExceptionCreationImpossible);
  // Clearing the code of a copy of the other row makes it collide with the standard one. The
  // refusal comes from the unique code, since the row itself is free to be modified.
  TypeRegimeSortie r = Table->Article(Autre);
  r.Code.clear();
  EXPECT_THROW(Table->Modifier(Autre, r), EExceptionModificationImpossible);
  // A new row has an empty code, so it serves as the search key unchanged.
  TypeRegimeSortie LCle;
  EXPECT_EQ(Table->IndexCode()->Chercher(&LCle, 0), Standard);
}

TEST_F(RegimeSortieTest, ViderEtLesNiveauxDeTransactionRendentLeurRegimeStandard) {
  // Designated before the level opens, so this is the state that both rollbacks must bring back.
  Table->SetNumeroRegimeStandard(Standard);
  // Emptied in a level: nothing protected, until the rollback.
  Table->DebutTransaction();
  Table->Vider();
  // The designation falls with the rows, and the rollback must restore the two together: a number
  // without its row, or the row without its protection, would be inconsistent.
  EXPECT_EQ(Table->NumeroRegimeStandard(), 0u);
  Table->Rollback();
  EXPECT_EQ(Table->NumeroRegimeStandard(), Standard);
  EXPECT_TRUE(Protege(Standard));
  // Designated in a level rolled back: the earlier one again.
  Table->DebutTransaction();
  // One regime is standard at a time, so designating another frees the first until the rollback.
  Table->SetNumeroRegimeStandard(Autre);
  EXPECT_TRUE(Libre(Standard));
  Table->Rollback();
  EXPECT_TRUE(Protege(Standard));
  EXPECT_TRUE(Libre(Autre));
  // Emptied for good: a new row of the same number is not protected.
  Table->Vider();
  EXPECT_EQ(Table->NumeroRegimeStandard(), 0u);
  // Numbering starts again after Vider, so the new row takes the old number. Had the designation
  // survived, this ordinary row would be protected by mistake.
  EXPECT_EQ(Regime(u""), Standard);
  EXPECT_TRUE(Libre(Standard));
}

TEST(ListesEleve, UneBourseNeGardeQueLeNumeroZero) {
  TBaseListesEleveEssaiPossedee b;
  const uint32_t n = LigneEssai(b->Bourses, [](TypeBourse& r) { r.Code = u"BN"; });
  EXPECT_FALSE(b->Bourses->PeutModifier(0));
  EXPECT_FALSE(b->Bourses->PeutSupprimer(0));
  // The second number has no row, and the answer is still yes: these two methods rule out 0 but do
  // not check that the grant exists.
  for (uint32_t m : {n, n + 1}) {
    EXPECT_TRUE(b->Bourses->PeutModifier(m)) << m;
    EXPECT_TRUE(b->Bourses->PeutSupprimer(m)) << m;
  }
}

class BoursesElevesTest : public ::testing::Test {
 protected:
  uint32_t Bourse(const char16_t* ACode) {
    return LigneEssai(Base->Bourses, [&](TypeBourse& r) { r.Code = ACode; });
  }
  uint32_t Eleve(const char16_t* ANom) {
    return LigneEssai(Base->Eleves, [&](base_sco_essai::TypeEssaiSco& r) { r.Nom = ANom; });
  }
  uint32_t Relation(uint32_t AEleve, uint32_t ABourse) {
    return LigneEssai(Table, [&](TypeRelationBourseEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroBourse = ABourse;
    });
  }

  // The rows are created by the initialisers, which need Base and Table above them. Grants and
  // pupils come in the order that the expected lists rely on.
  TBaseListesEleveEssaiPossedee Base;
  TXiRelationBourseEleve* Table = Base->RelationsBourseEleve;
  uint32_t Nationale = Bourse(u"BN");
  uint32_t Merite = Bourse(u"BM");
  uint32_t Locale = Bourse(u"BL");
  uint32_t Ada = Eleve(u"Ada");
  uint32_t Blaise = Eleve(u"Blaise");
  uint32_t Sans = Eleve(u"Sans bourse");
};

TEST_F(BoursesElevesTest, LesBoursesDUnEleveParNumeroEtSesRelations) {
  // Created out of order: the lists follow the indexes.
  const uint32_t LAdaLocale = Relation(Ada, Locale);
  const uint32_t LAdaNationale = Relation(Ada, Nationale);
  const uint32_t LBlaiseNationale = Relation(Blaise, Nationale);
  // Ordered by grant although Locale was given first. The list of relations beside it follows the
  // same order, so the later relation comes first.
  EXPECT_EQ(Table->ListerBoursesDEleve(Ada), (V{Nationale, Locale}));
  EXPECT_EQ(Table->ListerParEleve(Ada), (V{LAdaNationale, LAdaLocale}));
  EXPECT_EQ(Table->ListerParBourse(Nationale), (V{LAdaNationale, LBlaiseNationale}));
  EXPECT_EQ(Table->ListerParBourse(Merite), V{});
  EXPECT_EQ(Table->ListerBoursesDEleve(Sans), V{});
  EXPECT_EQ(Table->TrouverRelation(Blaise, Nationale), LBlaiseNationale);
  // Both arguments are plain numbers, so a swap compiles. If rows are numbered from 1, this asks
  // for pupil 1 with grant 2, Ada with Merite, a pair that was not created.
  EXPECT_EQ(Table->TrouverRelation(Nationale, Blaise), 0u) << "pupil first";
  EXPECT_EQ(Table->TrouverRelation(Blaise, Locale), 0u);
}

TEST_F(BoursesElevesTest, UneBourseUneFoisParEleveEtDesCiblesExistantes) {
  const uint32_t n = Relation(Ada, Nationale);
  // A repeated pair is refused as a creation, while a missing target below is refused as a
  // reference: callers can tell the two apart by the exception.
  EXPECT_THROW(Relation(Ada, Nationale), EExceptionCreationImpossible);
  // Each row spoils one side and keeps the other valid. 0 does not mean "no reference" here: it is
  // refused like the unknown 999.
  const struct {
    uint32_t Eleve, Bourse;
  } LInvalides[] = {{0, Nationale}, {Ada, 0}, {999, Nationale}, {Ada, 999}};
  for (const auto& c : LInvalides)
    EXPECT_THROW(Relation(c.Eleve, c.Bourse), EExceptionReferencementInvalide)
        << c.Eleve << " " << c.Bourse;
  // Five attempts were refused since the first relation, and none left a row.
  EXPECT_EQ(Table->NbArticles(), 1);
  // Neither the grant nor the pupil of a relation can be deleted.
  EXPECT_THROW(Base->Bourses->Supprimer(Nationale), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Eleves->Supprimer(Ada), EExceptionReferencementArticleSurSuppression);
  // The relation was what held the grant, so once it is gone the same deletion passes.
  Table->Supprimer(n);
  EXPECT_NO_THROW(Base->Bourses->Supprimer(Nationale));
}

}  // namespace table_sco_listes_eleve_test

}  // namespace tessaron
