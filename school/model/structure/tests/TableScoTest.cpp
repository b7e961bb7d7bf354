// The school table on the alternation, calendar, period and relation tables:
// the base binds them in two phases, a misspelt field fails at once, the
// references between them are checked on creation and deletion, unique
// indexes ignore case, and the designated numbers follow the transaction
// levels and Vider.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/noyau/Chaine.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {

namespace table_sco_test {

using namespace base_sco_essai;

// Every test here starts from its own base already filled with the initial rows, since GoogleTest
// builds a new fixture object for each test. Tests may therefore delete or empty those rows
// without disturbing each other.
class TableScoTest : public ::testing::Test {
 protected:
  TableScoTest() : Initiaux(CreerArticlesInitiauxEssai(Base.get())) {}
  // Base has to stay declared before Initiaux. Members are built in declaration order, and the
  // initialiser of Initiaux already creates rows through Base.get().
  TBaseScoEssaiPossedee Base;
  TArticlesInitiauxEssai Initiaux;
};

TEST_F(TableScoTest, LaBaseDeclareLesReferencesUneFoisLesTablesCreees) {
  EXPECT_EQ(Base->NbTables(), 4);
  // The three references all start from the relation table: one each to an alternation, a period
  // and a calendar. That is why each target table below counts exactly one incoming reference.
  EXPECT_EQ(Base->Relations->Referencements().size(), 3u);
  for (TXiClientServeur_* t :
       std::vector<TXiClientServeur_*>{Base->Alternances, Base->Calendriers, Base->Periodes})
    EXPECT_EQ(t->ReferencementsEntrants().size(), 1u) << VersUtf8(t->ClassName());
  EXPECT_EQ(Base->GetTableDeClasse<TXiAlternance>(), Base->Alternances);
  // The relation table is asked for by its _Base class, yet the concrete table must be the one
  // found.
  EXPECT_EQ(Base->GetTableDeClasse<TXiRelationAlternancePeriodeCalendrierCalendrier_Base>(),
            Base->Relations);
}

// A wrong declaration must throw at the moment it is made, with a text that names the faulty
// field. Each case wraps its declaration in a function so that the loop can run it inside one try
// block.
TEST(TableSco, UnChampMalNommeEchoueAvecLeMessageDeLaBase) {
  TBaseScoEssaiPossedee LBase;
  struct TCas {
    const char* Nom;
    std::function<void()> Declarer;
    std::u16string Message;
  };
  const TCas LCas[] = {
      {"index sur un champ absent",
       [] {
         // The exception is expected from the creation itself, so Detruire runs only if the
         // misspelt "Nmo" was accepted. It then frees the table before the loop reports the
         // failure.
         CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom", u"Nmo"})->Detruire();
       },
       u"Erreur lors de la création de l'index : Champ \"Nmo\" inexistant"},
      {"index sur un champ sans comparateur",
       [] { CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Numeros"})->Detruire(); },
       u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Numeros\""},
      {"référence sur un champ absent",
       [&] {
         auto* t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
         // Here the table is already built when the bad reference is declared, so it has to be
         // destroyed on both paths. The rethrow lets the loop below still check the message.
         try {
           t->DeclarerReference({u"NumeroAlternanc"}, LBase->Alternances, false);
         } catch (...) {
           t->Detruire();
           throw;
         }
         t->Detruire();
       },
       u"Reference champ invalide : NumeroAlternanc"},
      {"valeur interdite sur un champ sans référence",
       [&] { LBase->Relations->AjouterValeurInterdite(u"OrigineCreation", 1); },
       u"Referencement non declare sur champ : OrigineCreation"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    try {
      c.Declarer();
      // Reached only when the declaration did not throw. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepté";
    } catch (const Exception& e) {
      // The expected text is searched for inside the message rather than compared with the whole
      // of it, so any text around it is accepted.
      EXPECT_NE(std::u16string_view(e.Message()).find(c.Message), std::u16string_view::npos)
          << VersUtf8(e.Message());
    }
  }
}

TEST_F(TableScoTest, LesReferencesDUneRelationSontVerifiees) {
  const uint32_t a = AlternanceEssai(Base->Alternances, u"A");
  const uint32_t p = PeriodeEssai(Base->Periodes, u"T1", SemainesEssai(1, 12));
  const uint32_t c =
      CalendrierEssai(Base->Calendriers, u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  struct TCas {
    const char* Nom;
    uint32_t Alternance, Periode, Calendrier;
    bool Acceptee;
  };
  // Each refused case spoils one number and keeps the other two valid, so the refusal can only
  // come from that reference. Calendar 0 means no calendar and is accepted, while 0 is refused for
  // the alternation and the period. 99 is a number that no row has here.
  const TCas LCas[] = {
      {"sans calendrier", a, p, 0, true},      {"avec calendrier", a, p, c, true},
      {"alternance 0", 0, p, c, false},        {"période 0", a, 0, c, false},
      {"alternance absente", 99, p, c, false}, {"période absente", a, 99, c, false},
      {"calendrier absent", a, p, 99, false},
  };
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    const int32_t LAvant = Base->Relations->NbArticles();
    if (x.Acceptee) {
      const uint32_t n = RelationEssai(Base->Relations, x.Alternance, x.Periode, x.Calendrier);
      EXPECT_NE(n, 0u);
      // Removing the accepted row lets each case start from the same relations.
      Base->Relations->Supprimer(n);
    } else {
      EXPECT_THROW(RelationEssai(Base->Relations, x.Alternance, x.Periode, x.Calendrier),
                   EExceptionReferencementInvalide);
      // A refused creation must leave no half-made row behind.
      EXPECT_EQ(Base->Relations->NbArticles(), LAvant);
    }
  }
}

TEST_F(TableScoTest, UneCibleReferenceeNeSeSupprimeQuApresLaRelation) {
  const uint32_t a = AlternanceEssai(Base->Alternances, u"A");
  const uint32_t p = PeriodeEssai(Base->Periodes, u"T1", SemainesEssai(1, 12));
  const uint32_t c =
      CalendrierEssai(Base->Calendriers, u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  // This single row names all three targets, so it alone blocks the three deletions tried below.
  const uint32_t r = RelationEssai(Base->Relations, a, p, c);
  struct TCas {
    const char* Nom;
    TXiClientServeur_* Table;
    uint32_t Numero;
  };
  const TCas LCas[] = {{"alternance", Base->Alternances, a},
                       {"période", Base->Periodes, p},
                       {"calendrier", Base->Calendriers, c}};
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    // The refusal has to come before anything is removed: the row must still exist after the
    // exception.
    EXPECT_THROW(x.Table->Supprimer(x.Numero), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(x.Table->ArticleExiste(x.Numero));
  }
  EXPECT_TRUE(Base->Relations->ArticleExiste(r));
  Base->Relations->Supprimer(r);
  // The same three deletions are tried again. Only the relation has gone in between, which shows
  // that it was the sole obstacle.
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    EXPECT_TRUE(x.Table->Supprimer(x.Numero));
  }
}

TEST_F(TableScoTest, UneReferenceInchangeeNEstPasReverifiee) {
  const uint32_t a = AlternanceEssai(Base->Alternances, u"A");
  const uint32_t b = AlternanceEssai(Base->Alternances, u"B");
  const uint32_t r = RelationEssai(Base->Relations, a, Initiaux.AnneeComplete, 0);
  // Both values are forbidden after r was created with a, so the stored row now holds a value that
  // a new row could not take.
  Base->Relations->AjouterValeurInterdite(u"NumeroAlternance", a);
  Base->Relations->AjouterValeurInterdite(u"NumeroAlternance", b);
  TypeRelationAlternancePeriodeCalendrierCalendrier x = Base->Relations->Article(r);
  // Only the origin changes. NumeroAlternance still holds a, and a reference equal to the stored
  // one is not checked again, so the change passes although a is now forbidden.
  x.OrigineCreation = OCRAPCC_Expl_Hebdo;
  EXPECT_TRUE(Base->Relations->Modifier(r, x));
  // Going from a to b is a real change of reference. Alternation b exists, but it is forbidden, so
  // the row is refused and keeps a.
  x.NumeroAlternance = b;
  EXPECT_THROW(Base->Relations->Modifier(r, x), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->Relations->Article(r).NumeroAlternance, a);
  // A creation has no earlier value to compare with, so a is checked and refused. The row also
  // repeats the alternation, period and calendar of r, but the exception expected is the one for
  // references, not the one for duplicates.
  EXPECT_THROW(RelationEssai(Base->Relations, a, Initiaux.AnneeComplete, 0, OCRAPCC_Expl_Hebdo),
               EExceptionReferencementInvalide);
}

TEST_F(TableScoTest, LesIndexUniquesIgnorentLaCasse) {
  const uint32_t q1 = Initiaux.AlternanceQ1;
  EXPECT_THROW(AlternanceEssai(Base->Alternances, u"q1"), EExceptionCreationImpossible);
  const uint32_t b = AlternanceEssai(Base->Alternances, u"B");
  TypeAlternance x = Base->Alternances->Article(b);
  // "h" differs only by case from the "H" of an initial row. The refused change must leave the
  // stored code at "B".
  x.Code = u"h";
  EXPECT_THROW(Base->Alternances->Modifier(b, x), EExceptionModificationImpossible);
  EXPECT_EQ(Base->Alternances->GetCode(b), u"B");
  EXPECT_EQ(Base->Alternances->GetCode(q1), u"Q1");
  // The leading spaces, the case and the accented capitals do not make this a new label. The weeks
  // matter too, because the same label on other weeks would be another period.
  EXPECT_THROW(PeriodeEssai(Base->Periodes, u"  ANNÉE COMPLÈTE", SemainesEssai(1, 52)),
               EExceptionCreationImpossible);
}

// Reads and sets the designated number of each table through its own
// accessors.
struct TNumeroDesigneCas {
  const char* Nom;
  std::function<uint32_t(TBaseScoEssai*)> Lire;
  std::function<void(TBaseScoEssai*, uint32_t)> Designer;
  // Returned as the common base class, so the transaction test can drive the three kinds of table
  // with the same calls.
  std::function<TCustomXi*(TBaseScoEssai*)> Table;
};

std::vector<TNumeroDesigneCas> NumerosDesignes() {
  std::vector<TNumeroDesigneCas> r;
  // The origin is captured by value because the functions are called after this loop has ended.
  for (auto o : {OCA_Vide, OCA_Pre_H, OCA_PreSiTrim_T2, OCA_PreSiSem_S2})
    r.push_back({"alternance", [o](TBaseScoEssai* b) { return b->Alternances->GetNumeroStd(o); },
                 [o](TBaseScoEssai* b, uint32_t n) { b->Alternances->SetNumeroStd(o, n); },
                 [](TBaseScoEssai* b) -> TCustomXi* { return b->Alternances; }});
  r.push_back({"période année complète",
               [](TBaseScoEssai* b) { return b->Periodes->NumeroAnneeComplete(); },
               [](TBaseScoEssai* b, uint32_t n) { b->Periodes->SetNumeroAnneeComplete(n); },
               [](TBaseScoEssai* b) -> TCustomXi* { return b->Periodes; }});
  r.push_back({"relation vide", [](TBaseScoEssai* b) { return b->Relations->NumeroRelationVide(); },
               [](TBaseScoEssai* b, uint32_t n) { b->Relations->SetNumeroRelationVide(n); },
               [](TBaseScoEssai* b) -> TCustomXi* { return b->Relations; }});
  return r;
}

TEST(TableSco, UnNumeroDesigneSuitLesNiveauxDeTransaction) {
  for (const TNumeroDesigneCas& c : NumerosDesignes()) {
    SCOPED_TRACE(c.Nom);
    // A new base for each case makes the designated number start from 0. No row is created in this
    // test: the setters accept numbers such as 7 with no row behind them.
    TBaseScoEssaiPossedee b;
    TCustomXi* t = c.Table(b.get());
    // Set in a level that nothing else changed: rolled back to 0.
    t->DebutTransaction();
    c.Designer(b.get(), 7);
    EXPECT_EQ(c.Lire(b.get()), 7u);
    t->Rollback();
    EXPECT_EQ(c.Lire(b.get()), 0u);
    // Nested levels: each rollback gives back its level's number.
    c.Designer(b.get(), 3);
    // The number is 3 outside, 4 in the first level and 5 in the second. The inner rollback brings
    // back 4, and the commit then keeps 4 for good instead of returning to 3.
    t->DebutTransaction();
    c.Designer(b.get(), 4);
    t->DebutTransaction();
    c.Designer(b.get(), 5);
    t->Rollback();
    EXPECT_EQ(c.Lire(b.get()), 4u);
    t->Commit();
    EXPECT_EQ(c.Lire(b.get()), 4u);
    // Emptied in a level: the rollback gives the number back.
    t->DebutTransaction();
    // Vider must count as a change of the number within the level, otherwise the rollback would
    // have nothing to restore and the number would stay at 0.
    t->Vider();
    EXPECT_EQ(c.Lire(b.get()), 0u);
    t->Rollback();
    EXPECT_EQ(c.Lire(b.get()), 4u);
    // An inner level committed, then the outer one rolled back.
    t->DebutTransaction();
    t->DebutTransaction();
    c.Designer(b.get(), 6);
    // The commit hands the 6 over to the outer level, which set no number itself. That level must
    // still know the 4 to go back to, and its rollback must not fail for lack of a change of its
    // own.
    t->Commit();
    EXPECT_EQ(c.Lire(b.get()), 6u);
    EXPECT_NO_THROW(t->Rollback());
    EXPECT_EQ(c.Lire(b.get()), 4u);
  }
}

TEST_F(TableScoTest, UneLigneDesigneeSupprimeeNEstPlusDesignee) {
  struct TCas {
    const char* Nom;
    TXiClientServeur_* Table;
    uint32_t Numero;
    std::function<uint32_t()> Lire;
  };
  // The relation goes first: it refers to the others.
  const TCas LCas[] = {
      {"relation vide", Base->Relations, Initiaux.RelationVide,
       [&] { return Base->Relations->NumeroRelationVide(); }},
      {"année complète", Base->Periodes, Initiaux.AnneeComplete,
       [&] { return Base->Periodes->NumeroAnneeComplete(); }},
      {"alternance Q1", Base->Alternances, Initiaux.AlternanceQ1,
       [&] { return Base->Alternances->GetNumeroStd(OCA_Pre_Q1); }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The first deletion is undone to show that the row and its designation return together. The
    // second, outside any transaction, is final.
    c.Table->DebutTransaction();
    EXPECT_TRUE(c.Table->Supprimer(c.Numero));
    EXPECT_EQ(c.Lire(), 0u);
    c.Table->Rollback();
    EXPECT_EQ(c.Lire(), c.Numero);
    // Besides its own check, this deletion clears the way for the next case: the empty relation
    // refers to the whole-year period, which could not be deleted before it.
    EXPECT_TRUE(c.Table->Supprimer(c.Numero));
    EXPECT_EQ(c.Lire(), 0u);
  }
  // The number, reused by a user's row, does not protect it.
  const uint32_t n = AlternanceEssai(Base->Alternances, u"U");
  // Q1 is the only alternation deleted so far, so its number is the one reused.
  EXPECT_EQ(n, Initiaux.AlternanceQ1);
  EXPECT_FALSE(Base->Alternances->EstPredefinie(n));
  EXPECT_TRUE(Base->Alternances->PeutModifier(n));
}

TEST_F(TableScoTest, ViderRemetChaqueNumeroDesigneA0) {
  // These origins get a number first, so that the reset is seen on real values rather than on
  // zeros. Several origins may share one row, here H.
  for (int o = OCA_PreSiTrim_T1; o <= OCA_PreSiSem_S2; ++o)
    Base->Alternances->SetNumeroStd(static_cast<TypeOrigineCreationAlternance>(o),
                                    Initiaux.AlternanceH);
  Base->Vider();
  for (int o = OCA_Utilisateur; o <= OCA_Expl_Hebdo; ++o)
    EXPECT_EQ(Base->Alternances->GetNumeroStd(static_cast<TypeOrigineCreationAlternance>(o)), 0u)
        << o;
  EXPECT_EQ(Base->Periodes->NumeroAnneeComplete(), 0u);
  EXPECT_EQ(Base->Relations->NumeroRelationVide(), 0u);
  // Rows created again after Vider are not protected by the old numbers.
  const uint32_t n = AlternanceEssai(Base->Alternances, u"H");
  // Numbering starts over after Vider, so the new row takes a number that was protected before.
  // Had the old designation survived, PeutSupprimer would refuse this user's row.
  EXPECT_EQ(n, Initiaux.AlternanceVide);
  EXPECT_TRUE(Base->Alternances->PeutSupprimer(n));
}

}  // namespace table_sco_test

}  // namespace tessaron
