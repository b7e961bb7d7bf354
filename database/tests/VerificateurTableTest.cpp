// Table verifiers: the exact text of the reference pass and of the checks,
// corrections (bit 1), stopping at the first fault (bit 2), articles left out
// because of broken references, the cap on corrections that never end,
// exceptions of checks and correctors, corrections inside a base transaction
// that a failure rolls back, the repair of one table, and the options with
// their reports.
#include <gtest/gtest.h>

#include "database/NetXi.h"
#include "database/OptionsLibrairies.h"
#include "database/tests/BaseTransEssai.h"
#include "essais/BaseVerifEssai.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
namespace {

using namespace essai_verif;

// Runs table verifiers over a small base of mothers and daughters and compares the full error
// text, the journal's counters and the surviving records with exact expectations. Verificateur()
// stores a callback in the global GDeclarations, then builds a verifier set up by that callback.
// VerifierReferencements looks for broken references and VerifierSpecifiques runs the added
// checks, both steered by an option byte, while CorrigerUnitaire chains the two passes on a
// verifier of its own. Correctors and checks defined here record what they see, fail on purpose or
// never succeed, to expose transactions, rollbacks and retry limits.
const UString KEnteteFilles =
    u"---------------------------\r\nTABLE TXiFillesVerif\r\n---------------------------\r\n";
const UString KReference = u"TXiFillesVerif : (null_ok) NumeroMere -> TXiMeresVerif";

class VerificateurTable : public ::testing::Test {
 protected:
  // GJournal points to a member of this fixture, and gtest builds a new fixture for each test, so
  // the counters start afresh every time.
  VerificateurTable() {
    GJournal = &Journal;
    Base = CreerNonCompte<TBaseVerifEssai>(1);
  }
  // Runs even when an ASSERT ends a test early, so the debug flag, the input detector and the
  // other globals never leak into the next test.
  ~VerificateurTable() override {
    Base->Detruire();
    GDeclarations = nullptr;
    GJournal = nullptr;
    OptionsLibrairies().debug = false;
    SetDetecteurEntreeEnAttente(nullptr);
  }
  // A verifier of the daughters with the given declarations.
  TVerificateurTable* Verificateur(std::function<void(TVerificateurTable&)> ADeclarations) {
    // Releases the previous verifier first: a pointer obtained from an earlier call is no longer
    // valid after this one.
    TearDown();
    // Set before the verifier is built, so that the callback is in place when the verifier needs
    // its declarations. An empty function declares nothing.
    GDeclarations = std::move(ADeclarations);
    FVerificateur = Nouveau<TVerificateurEssai>(Base, Base->Filles, true);
    // The fixture keeps ownership; the raw pointer lives until the next Verificateur() or
    // TearDown().
    return FVerificateur.get();
  }
  // gtest calls this before the fixture's destructor, so the verifier goes while Base still
  // exists. Tests also call it inside their loops; a second call has no effect.
  void TearDown() override { FVerificateur = nullptr; }
  static UString Texte(const IPtr<IErreur>& e) { return TexteCompletErreur(e); }

  TJournalVerif Journal;
  TBaseVerifEssai* Base = nullptr;

 private:
  IPtr<TVerificateurTable> FVerificateur;
};

// Repairs a broken NumeroMere by deleting the daughter that holds it.
void DeclarerSuppression(TVerificateurTable& v) {
  v.DeclarerCorrecteurReference(Nouveau<TCorrecteurSuppression>(u"NumeroMere"));
}
// Repairs by writing 0 into NumeroMere. The reference is declared null_ok, so the daughter
// survives and is no longer at fault.
void DeclarerRemiseAZero(TVerificateurTable& v) {
  v.DeclarerCorrecteurReference(Nouveau<TCorrecteurModification>(u"NumeroMere", 0u));
}

TEST_F(VerificateurTable, PasseDesReferencesTexteExactEtCorrections) {
  struct TCas {
    const char* Nom;
    uint8_t Options;
    bool Debug;
    void (*Declarer)(TVerificateurTable&);
    UString Attendu;
    bool ArticleExisteApres;
  };
  // Without debug, a fault that is not corrected gives only this line; the reference itself is
  // named only with the outcome of a correction.
  const UString LLigne = u"Article numéro 2 : \r\n";
  const TCas LCas[] = {
      {"constat seul", 4, false, &DeclarerSuppression, KEnteteFilles + LLigne, true},
      {"suppression", 5, false, &DeclarerSuppression,
       KEnteteFilles + LLigne + u"   " + KReference + u" - Suppression article effectuée\r\n",
       false},
      {"remise a zero", 5, false, &DeclarerRemiseAZero,
       KEnteteFilles + LLigne + u"   " + KReference + u" - Modification article effectuée\r\n",
       true},
      {"debug", 4, true, &DeclarerSuppression,
       KEnteteFilles + u"Article numéro 2 :  : " + KReference + u"\r\n", true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Base->Vider();
    // In debug the reference is written on the article's own line, even when nothing is corrected.
    OptionsLibrairies().debug = c.Debug;
    // A valid daughter takes number 1, so the broken one must be number 2, as in the expected
    // texts. This relies on Vider() restarting the numbering at each turn.
    Base->Fille(1, Base->Mere());
    const uint32_t LCassee = Base->FilleCassee();
    ASSERT_EQ(LCassee, 2u);
    TVerificateurTable* v = Verificateur(c.Declarer);
    TDictionnaireArticlesEnErreur LDictionnaire;
    auto o = CreerOptionsVerification(c.Options);
    EXPECT_EQ(Texte(v->VerifierReferencements(o, &LDictionnaire)), c.Attendu);
    EXPECT_FALSE(o->GetInterrompu());
    // The dictionary receives the faulty article in all cases, even when the correction has
    // repaired or deleted it.
    EXPECT_EQ(LDictionnaire, (TDictionnaireArticlesEnErreur{{u"TXiFillesVerif", {2}}}));
    EXPECT_EQ(Base->Filles->ArticleExiste(LCassee), c.ArticleExisteApres);
    TearDown();
    // A new verifier for the second pass: a clean result then comes from the repaired data, not
    // from something the first verifier remembered.
    TVerificateurTable* w = Verificateur(c.Declarer);
    if (c.Options & COptVerifCorriger) {  // repaired: a second pass finds nothing
      EXPECT_FALSE(w->VerifierReferencements(o, nullptr));
    }
  }
}

TEST_F(VerificateurTable, SansReferenceCasseeNiReponseNiDictionnaire) {
  Base->Fille(1, Base->Mere());
  // A daughter without a mother is not a broken reference, since the null value is accepted.
  Base->Fille(1);
  TDictionnaireArticlesEnErreur LDictionnaire;
  EXPECT_FALSE(Verificateur(&DeclarerSuppression)
                   ->VerifierReferencements(CreerOptionsVerification(5), &LDictionnaire));
  EXPECT_TRUE(LDictionnaire.empty());
  // Null options are accepted too, and so is a verifier with no declarations.
  EXPECT_FALSE(Verificateur(nullptr)->VerifierReferencements(nullptr, &LDictionnaire));
}

TEST_F(VerificateurTable, ArretALaPremiereReferenceCasseeSansCorrection) {
  Base->FilleCassee();
  Base->FilleCassee();
  // Stopping wins over correcting: with both bits set, article 1 is reported without a correction
  // line, article 2 is not reached, and both daughters remain.
  auto o = CreerOptionsVerification(COptVerifArretPremiereErreur | COptVerifCorriger);
  EXPECT_EQ(Texte(Verificateur(&DeclarerSuppression)->VerifierReferencements(o, nullptr)),
            KEnteteFilles + u"Article numéro 1 : \r\n");
  EXPECT_TRUE(o->GetInterrompu());
  EXPECT_EQ(Base->Filles->NbArticles(), 2);
}

TEST_F(VerificateurTable, CorrecteursRetenusSeulementSurLesChampsCardinaux) {
  TVerificateurTable* v = Verificateur(nullptr);
  // Correctors on these fields are dropped silently, with no exception. Valeur, for one, holds
  // signed numbers such as -5.
  for (const char16_t* c : {u"Inconnu", u"Nom", u"Valeur"})
    v->DeclarerCorrecteurReference(Nouveau<TCorrecteurSuppression>(c));
  EXPECT_TRUE(v->CorrecteursArticles().empty());
  DeclarerSuppression(*v);
  EXPECT_EQ(v->CorrecteursArticles().size(), 1u);
  // A field takes one corrector only: a second on NumeroMere raises, even though it is of another
  // class.
  EXPECT_THROW(DeclarerRemiseAZero(*v), EListError);
  v->Initialiser();  // forgets them
  EXPECT_TRUE(v->CorrecteursArticles().empty());
}

// Sets the reference to 0 and raises: the change must not survive.
class TCorrecteurQuiEchoue : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurQuiEchoue, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  bool EnTransaction = false;
  void Corriger(uint32_t n, IPtr<IErreur>&) override {
    // Noted before the change; a transaction on the table or on the base will do.
    EnTransaction = FXiObj->EnTransaction() || FBaseXi->TransactionEnCours();
    // Works on a copy, because Modifier must receive the new record while the table still holds
    // the old one.
    TypeFilleVerif f = *static_cast<const TypeFilleVerif*>(FXiObj->Enregistrement(n));
    f.NumeroMere = 0;
    FXiObj->Modifier(n, &f);
    // Raised after Modifier, so that there is a change to roll back. The message ends up in the
    // report.
    throw Exception(u"panne");
  }
};

TEST_F(VerificateurTable, CorrectionQuiEchoueAnnuleeEtSignalee) {
  const uint32_t n = Base->FilleCassee();
  // Read before the pass, as the value that the rollback must bring back.
  const uint32_t LMereDisparue = Base->LireFille(n).NumeroMere;
  // Kept under its concrete type as well, to read EnTransaction after the pass.
  auto c = Nouveau<TCorrecteurQuiEchoue>(u"NumeroMere");
  IPtr<ICorrecteurArticle> LCorrecteur = c;
  TVerificateurTable* v =
      Verificateur([&](TVerificateurTable& t) { t.DeclarerCorrecteurReference(LCorrecteur); });
  EXPECT_EQ(Texte(v->VerifierReferencements(CreerOptionsVerification(5), nullptr)),
            KEnteteFilles + u"Article numéro 1 : \r\n   " + KReference +
                u" - Exception sur correction = panne\r\n");
  EXPECT_TRUE(c->EnTransaction);
  EXPECT_EQ(Base->LireFille(n).NumeroMere, LMereDisparue);  // rolled back
  // The exception must not leave a transaction level open on the table.
  EXPECT_FALSE(Base->Filles->EnTransaction());
}

TEST_F(VerificateurTable, CorrectionDansLaTransactionDeLaFormeStockee) {
  auto LForme = Nouveau<TBaseTransEssai>();
  // With a stored form attached, corrections must run inside a transaction of the base itself.
  TSetupBaseXi::SetBaseTrans(Base, LForme.get());
  Base->FilleCassee();
  bool LEnTransaction = false;
  class TTemoin : public TCorrecteurSuppression {
   public:
    // Keeps a reference to the test's variable, which must therefore outlive every call to
    // Corriger.
    TTemoin(bool& AVu) : TCorrecteurSuppression(u"NumeroMere"), FVu(AVu) {}
    void Corriger(uint32_t n, IPtr<IErreur>& e) override {
      // Read before the inherited deletion, while the correction is still in progress.
      FVu = FBaseXi->TransactionEnCours();
      TCorrecteurSuppression::Corriger(n, e);
    }
    bool& FVu;
  };
  IPtr<ICorrecteurArticle> LCorrecteur = Nouveau<TTemoin>(LEnTransaction);
  Verificateur([&](TVerificateurTable& t) {
    t.DeclarerCorrecteurReference(LCorrecteur);
  })->VerifierReferencements(CreerOptionsVerification(5), nullptr);
  EXPECT_TRUE(LEnTransaction);
  EXPECT_FALSE(Base->TransactionEnCours());  // committed
  EXPECT_EQ(Base->Filles->NbArticles(), 0);
  // Detached here because LForme is released at the end of the test, whereas Base lives until the
  // fixture's destructor.
  TSetupBaseXi::SetBaseTrans(Base, nullptr);
}

TEST_F(VerificateurTable, CorrecteurModificationSurArticleDisparu) {
  auto c = Nouveau<TCorrecteurModification>(u"NumeroMere", 0u);
  // Used without a verifier, the corrector has to be bound to its base and table by hand before
  // Corriger.
  ASSERT_TRUE(c->Initialiser(Base, Base->Filles));
  IPtr<IErreur> e;
  // No article 7 exists: the failure comes back through the error parameter, not as an exception.
  c->Corriger(7, e);
  EXPECT_EQ(Texte(e), u"Modification article impossible - Numero invalide");
  EXPECT_EQ(Texte(c->GenererErreurCorrection(u"Remise à zéro", 7)),
            u"Remise à zéro (Table TXiFillesVerif ArticleNumero 7)");
}

// --- Checks.

// Always a fault, never repaired, never stopping.
class TVerifSansFin : public TVerificationArticle {
 public:
  TS_CLASSE(TVerifSansFin, TVerificationArticle)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& e) override {
    ++GJournal->Tests;
    e = GenerationErreurStandard(u"Toujours", n);
  }
  // Repairs nothing, so each new test fails again and only the cap on corrections ends the loop.
  void Corriger(uint32_t, TOptionsVerificationArticle&, IPtr<IErreur>&) override {
    ++GJournal->Corrections;
  }
};

// Raises from Tester, or from Corriger after changing the article.
class TVerifQuiLeve : public TVerificationArticle {
 public:
  TS_CLASSE(TVerifQuiLeve, TVerificationArticle)
  explicit TVerifQuiLeve(bool AAuTest) : FAuTest(AAuTest) {}
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& e) override {
    ++GJournal->Tests;
    // Raised before any error is set, so the report holds only the exception's text and no
    // correction is tried.
    if (FAuTest) throw Exception(u"boum");
    e = GenerationErreurStandard(u"Défaut", n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>&) override {
    ++GJournal->Corrections;
    TypeFilleVerif f = *static_cast<const TypeFilleVerif*>(FXiObj->Enregistrement(n));
    // The value 99 must never be seen afterwards: the exception below has to undo it and leave -5.
    f.Valeur = 99;
    FXiObj->Modifier(n, &f);
    throw Exception(u"boum");
  }

 private:
  bool FAuTest;
};

TEST_F(VerificateurTable, ControlesDArticleTexteExactEtCorrections) {
  struct TCas {
    const char* Nom;
    // A factory rather than an object, so that each verifier gets a check of its own.
    std::function<TVerificationArticle*()> Controle;
    uint8_t Options;
    UString Attendu;
    int Tests, Corrections;
    int32_t ValeurApres;
  };
  const UString LPlafond =
      Format(u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT (%d) : CORRECTION ABANDONNÉE",
             {CNbMaxCorrectionsVerification});
  const int LMax = static_cast<int>(CNbMaxCorrectionsVerification);
  UString LSansFin = u"Toujours";
  // One line for the first test, then one for the test after each correction. A cap of 3 would
  // give four lines, four tests and three corrections.
  for (int k = 0; k < LMax; ++k) LSansFin += u"\r\nToujours";
  // In the plain correction, -5 is found, set to 0 and tested again, hence two tests for one
  // correction. When the correction raises, the article is not tested again: one test, one
  // correction, and the value is still -5.
  const TCas LCas[] = {
      {"constat", [] { return CreerNonCompte<TVerifValeurNegative>(); }, 4,
       u"TVerifValeurNegative>TXiFillesVerif>1> Valeur négative¤", 1, 0, -5},
      {"correction", [] { return CreerNonCompte<TVerifValeurNegative>(); }, 5,
       u"TVerifValeurNegative>TXiFillesVerif>1> Valeur négative\r\nModification article effectuée¤",
       2, 1, 0},
      {"sans fin plafonnee", [] { return CreerNonCompte<TVerifSansFin>(); }, 5,
       u"TVerifSansFin>TXiFillesVerif>1> " + LSansFin + u"\r\n" + LPlafond + u"¤", LMax + 1, LMax,
       -5},
      {"exception au test", [] { return CreerNonCompte<TVerifQuiLeve>(true); }, 5,
       u"TVerifQuiLeve>TXiFillesVerif>1> EXCEPTION SUR TEST VÉRIFICATEUR : boum¤", 1, 0, -5},
      {"exception a la correction annulee", [] { return CreerNonCompte<TVerifQuiLeve>(false); }, 5,
       u"TVerifQuiLeve>TXiFillesVerif>1> Défaut\r\nEXCEPTION SUR CORRECTION VÉRIFICATEUR : boum¤",
       1, 1, -5},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Base->Vider();
    Journal = {};
    const uint32_t n = Base->Fille(-5);
    TVerificateurTable* v =
        Verificateur([&](TVerificateurTable& t) { t.AjouterVerificationUnitaire(c.Controle()); });
    EXPECT_EQ(Texte(v->VerifierSpecifiques(CreerOptionsVerification(c.Options), nullptr)),
              c.Attendu);
    EXPECT_EQ(Journal.Tests, c.Tests);
    EXPECT_EQ(Journal.Corrections, c.Corrections);
    EXPECT_EQ(Base->LireFille(n).Valeur, c.ValeurApres);
    EXPECT_FALSE(Base->Filles->EnTransaction());
    TearDown();
  }
}

TEST_F(VerificateurTable, ArticlesIgnoresEtArretALaPremiereErreur) {
  for (int k = 0; k < 3; ++k) Base->Fille(-1);
  TVerificateurTable* v = Verificateur([](TVerificateurTable& t) {
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifValeurNegative>());
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifTropDeFilles>());
  });
  // Article 1 is negative like the others, but is only announced as not checked. That notice does
  // not count as the first error: the pass goes on and stops at article 2.
  const std::vector<uint32_t> LAIgnorer{1};
  EXPECT_EQ(
      Texte(v->VerifierSpecifiques(CreerOptionsVerification(COptVerifArretPremiereErreur | 4),
                                   &LAIgnorer)),
      u"TVerificateurEssai - Article n°1 non vérifié à cause d'erreurs de référencements\r\n\r\n"
      u"TVerifValeurNegative>TXiFillesVerif>2> Valeur négative¤");
  EXPECT_EQ(Journal.Tests, 1);       // article 3 never tested
  EXPECT_EQ(Journal.TestsTable, 0);  // no table check
  // The three daughters are still negative, yet options of 0, like null options, give no error.
  EXPECT_FALSE(v->VerifierSpecifiques(CreerOptionsVerification(0), nullptr));
  EXPECT_FALSE(v->VerifierSpecifiques(nullptr, nullptr));
}

TEST_F(VerificateurTable, ControleDeTableCorrige) {
  for (int k = 0; k < 4; ++k) Base->Fille(1);
  TVerificateurTable* v = Verificateur([](TVerificateurTable& t) {
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifTropDeFilles>());
  });
  // The check is repeated after each deletion: it fails with 4 and then 3 daughters and passes
  // with 2, hence three tests and two corrections.
  EXPECT_EQ(Texte(v->VerifierSpecifiques(CreerOptionsVerification(5), nullptr)),
            u"Trop de filles\r\nSuppression article effectuée\r\nTrop de filles\r\nSuppression "
            u"article effectuée");
  EXPECT_EQ(Base->Filles->NbArticles(), 2);
  EXPECT_EQ(Journal.TestsTable, 3);
}

TEST_F(VerificateurTable, CedeLaMainTousLes150ArticlesSaufCorrectionOuManuel) {
  for (int k = 0; k < 300; ++k) Base->Fille(1);
  // Input is always pending, so the pass stops the first time it asks.
  SetDetecteurEntreeEnAttente([] { return true; });
  TVerificateurTable* v = Verificateur([](TVerificateurTable& t) {
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifValeurNegative>());
  });
  // With 4, the pass gives way on reaching article 150, before testing it: 149 tests. With 12 (4 +
  // 8) or 5 (4 + 1), it goes through all 300 despite the pending input.
  for (auto [LOptions, LTests] : {std::pair{4, 149}, {12, 300}, {5, 300}}) {
    Journal = {};
    v->VerifierSpecifiques(CreerOptionsVerification(static_cast<uint8_t>(LOptions)), nullptr);
    EXPECT_EQ(Journal.Tests, LTests) << LOptions;
  }
}

TEST_F(VerificateurTable, CorrigerUnitaire) {
  // Set directly, because CorrigerUnitaire builds its own verifier of the type given as template
  // argument.
  GDeclarations = [](TVerificateurTable& t) {
    DeclarerRemiseAZero(t);
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifValeurNegative>());
  };
  Base->Fille(1);
  IPtr<IErreur> LMere;
  TVerificateurTable::CorrigerUnitaire<TVerificateurEssai>(Base, Base->Filles, {}, LMere);
  EXPECT_FALSE(LMere);  // nothing to repair

  // One article with two faults, a missing mother and a negative value. The reference is repaired
  // first, and the article is then checked like any other instead of being left out.
  Base->FilleCassee(-2);
  TVerificateurTable::CorrigerUnitaire<TVerificateurEssai>(Base, Base->Filles, {}, LMere);
  ASSERT_TRUE(LMere);
  EXPECT_EQ(
      Texte(LMere),
      u"RÉSUMÉ CORRECTIONS\r\n" + KEnteteFilles + u"Article numéro 2 : \r\n   " + KReference +
          u" - Modification article effectuée\r\n\r\nCORRIGER UNITAIRE : TVerificateurEssai\r\n"
          u"TVerifValeurNegative>TXiFillesVerif>2> Valeur négative\r\n"
          u"Modification article effectuée¤");
  EXPECT_EQ(Base->LireFille(2).NumeroMere, 0u);
  EXPECT_EQ(Base->LireFille(2).Valeur, 0);

  // Given checks replace the verifier's own.
  Base->Fille(-3);
  IPtr<IErreur> LAutre;
  TVerificateurTable::CorrigerUnitaire<TVerificateurEssai>(
      Base, Base->Filles, {CreerNonCompte<TVerifTropDeFilles>()}, LAutre);
  // Three daughters exceed the limit by one, so a single deletion is enough. The -3 goes
  // unreported, as the verifier's own check on values is not used.
  EXPECT_EQ(Texte(LAutre),
            u"RÉSUMÉ CORRECTIONS\r\nTrop de filles\r\nSuppression article effectuée");
  EXPECT_EQ(Base->Filles->NbArticles(), 2);
}

TEST_F(VerificateurTable, OptionsEtRapports) {
  auto LSans = CreerOptionsVerification(4);
  EXPECT_EQ(LSans->GetOptions(), 4);
  // Without any reports, asking for one gives null; once there are some, an unknown name raises.
  EXPECT_FALSE(LSans->GetRapport(u"x"));
  const uint32_t a = Base->Fille(1), b = Base->Fille(1);
  auto r = Nouveau<TRapportVerificationListeNumeros>(u"liste", Base->Filles);
  // Out of order, with b twice and 40, which no article bears. Nettoyer must sort, remove the
  // duplicate and drop the missing number, leaving a and b.
  r->Numeros() = {b, 40, a, b};
  auto LAvec = CreerOptionsVerification(4, {r});
  // The options add the reports bit by themselves when given a list of reports.
  EXPECT_EQ(LAvec->GetOptions(), 4 | COptVerifAvecRapports);
  EXPECT_EQ(LAvec->GetRapport(u"liste"), r);
  EXPECT_THROW(LAvec->GetRapport(u"autre"), EListError);
  EXPECT_THROW(CreerOptionsVerification(4, {r, r}), EListError);
  r->Nettoyer();
  EXPECT_EQ(r->Numeros(), (std::vector<uint32_t>{a, b}));
}

// The stored form of the daughters, only for its name.
class TNetFillesVerif : public TNetXi {
 public:
  TS_CLASSE(TNetFillesVerif, TNetXi)
  explicit TNetFillesVerif(TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, u"FILLES", ATable) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeFilleVerif>();
  }
  // The conversions stay empty because only numbers are written in this test, never a record.
  void ConvertirEnMemoire(const void*, void*, IPtr<IErreur>&, int32_t) override {}
  void ConvertirEnStockage(const void*, void*, IPtr<IErreur>&, uint32_t, int32_t) override {}
  void EnregistrerModification(int32_t, uint32_t) override {}
};

TEST_F(VerificateurTable, RapportDeNumerosParIdentEtNomStocke) {
  const uint32_t a = Base->Fille(1);
  Base->Fille(2);
  const uint32_t c = Base->Fille(3);
  Base->Filles->DoSupprimer(a);  // numbers and Idents now differ
  const uint32_t d = Base->Fille(4);
  // The new daughter takes number 1 again but has Ident 4, so a report that wrote numbers instead
  // of Idents would not give the expected bytes.
  ASSERT_EQ(d, a);
  auto LStockage = Nouveau<TNetFillesVerif>(Base->Filles);
  IPtr<IContexteSerialisation> LContexte = Nouveau<TContexteSerialisation>();
  // Reading goes through this entry: the stored name FILLES leads back to the table.
  LContexte->SetObjet(u"FILLES", LStockage.get());
  TMemoryStream f;
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  LFormateur->SetContexte(LContexte);

  auto r = Nouveau<TRapportVerificationListeNumeros>(u"liste", Base->Filles);
  r->Numeros() = {c, d};
  r->Serialiser(LFormateur.get(), nullptr);
  std::vector<uint8_t> LAttendu{6, 0, 0, 0, 'F', 'I', 'L', 'L', 'E', 'S', 2,
                                0, 0, 0, 3, 0,   0,   0,   4,   0,   0,   0};
  EXPECT_EQ(f.Octets(), LAttendu);

  f.Seek(0, soBeginning);
  // Built without a table: it must find its own from the name in the stream.
  auto LLu = Nouveau<TRapportVerificationListeNumeros>(true);
  LLu->Deserialiser(LFormateur.get(), nullptr);
  EXPECT_EQ(LLu->Table(), Base->Filles);
  EXPECT_EQ(LLu->Numeros(), (std::vector<uint32_t>{c, d}));

  // An Ident that no article bears gives 0; a claimed count beyond the data
  // fails on the first missing value, with nothing reserved for it.
  auto Relire = [&](std::vector<uint8_t> AOctets) {
    TMemoryStream g;
    g.WriteBuffer(AOctets.data(), AOctets.size());
    g.Seek(0, soBeginning);
    auto LLecteur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &g);
    LLecteur->SetContexte(LContexte);
    // The same report is filled again each time, so reading must replace its list, not add to it.
    LLu->Deserialiser(LLecteur.get(), nullptr);
  };
  LAttendu[14] = 9;
  Relire(LAttendu);
  EXPECT_EQ(LLu->Numeros(), (std::vector<uint32_t>{0, d}));
  LAttendu[10] = 0xFF;
  LAttendu[13] = 0x7F;
  EXPECT_THROW(Relire(LAttendu), Exception);
}

}  // namespace
}  // namespace tessaron
