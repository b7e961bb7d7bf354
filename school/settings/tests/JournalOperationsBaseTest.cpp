// The journal of base operations, the previous years and the teachers'
// grading-client bases: a successful creation entry empties the journal, a
// failed one does not; the server dates every entry and names the
// application of a creation; only an administrator's client writes them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/PorteeTransaction.h"
#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_BasesProfesseurs.h"
#include "school/interfaces/life/ServiceSco_AnneePrecedente.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_AnneePrecedente.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {

// Declared in tessaron itself: inside the test's unnamed namespace the same line would declare
// another function, and the link to the real definition would fail.
const TDeclarationService& DeclarationServiceInformationBase();

namespace test_journal_operations_base {
namespace {

using essai_structure::TConnexion;
using essai_structure::TEcoleEssai;

// The server's fixed time. The half is noon, so a comparison by day has to drop the fraction
// first.
constexpr double KMaintenant = 46000.5;

// Gives each test a new school base and a fixed clock; S() goes through the service, while T()
// reads the table directly to check what the service wrote.
class JournalOperationsBase : public ::testing::Test {
 protected:
  IPtr<IServiceInformationBase> S() { return E.Service<IServiceInformationBase>(); }
  TXiInformationBase* T() { return E.Base->XiInformationBase(); }
  // Returns the number that the service writes to its out parameter; it is 0 if the service leaves
  // it alone.
  uint32_t Creer(TypeInfoBaseOperation AOperation) {
    uint32_t n = 0;
    S()->Creer(AOperation, n);
    return n;
  }

  TEcoleEssai E;
  // Declared after E, so the clock is put in place once the base exists and is taken away before
  // the base is destroyed.
  TSourceHeureCouranteModele FHeure{[] { return TDateTime(KMaintenant); }};
};

// Follows the entry count: 10 conversions and a change of year make 11, the failed creation makes
// 12, then the successful creation leaves 1, its own entry.
TEST_F(JournalOperationsBase, UneCreationReussieVideLeJournal) {
  for (int i = 0; i < 10; ++i) Creer(IBO_Conversion);
  Creer(IBO_ChangementAnneeScolaire);
  EXPECT_EQ(T()->NbArticles(), 11);
  // A failed creation purges nothing.
  uint32_t LEchec = 0;
  S()->CreerEnErreur(IBO_Creation, LEchec);
  EXPECT_EQ(T()->NbArticles(), 12);
  EXPECT_EQ(T()->Article(LEchec).ResultatOperation, IBR_Echec);
  EXPECT_EQ(T()->Article(LEchec).Operation, IBO_Creation);
  // Creation from an earlier base counts as a creation too. The purge spares the entry being
  // written, which is why the count is 1 and not 0.
  const uint32_t n = Creer(IBO_CreationDepuisAncienneBase);
  EXPECT_EQ(T()->NbArticles(), 1);
  EXPECT_EQ(T()->Article(n).Operation, IBO_CreationDepuisAncienneBase);
  EXPECT_EQ(T()->Article(n).ResultatOperation, IBR_Ok);
}

// What a client sends for the date (and, in a creation, the application) is
// replaced by the server's; the rest of the entry is kept.
TEST_F(JournalOperationsBase, LeServeurDateEtNommeLApplication) {
  struct TCas {
    TypeInfoBaseOperation Operation;
    // True when the client's application title must be replaced: for a creation, not for an
    // import.
    bool ApplicationDuServeur;
  };
  for (const TCas& c : {TCas{IBO_Creation, true}, TCas{IBO_ImportMaquette, false}}) {
    SCOPED_TRACE(int(c.Operation));
    TypeInformationBase i;
    T()->ValeursParDefaut(i);
    i.Operation = c.Operation;
    // A day far from the fixed clock, so a date taken from the client could not pass for the
    // server's.
    i.Date = 1000;
    i.ApplicationInfo.TitreApplication = u"Forgé";
    i.ComplementInfo = u"complément";
    uint32_t n = 0;
    S()->CreerSurModele(i, n);
    const TypeInformationBase& r = T()->Article(n);
    // Only the day is compared, both sides being rounded down: 46000.5 gives 46000.
    EXPECT_EQ(std::floor(r.Date.Valeur), std::floor(KMaintenant));
    // One line for both cases: the forged title must be gone when the flag is true and still there
    // when it is false.
    EXPECT_EQ(r.ApplicationInfo.TitreApplication == u"Forgé", !c.ApplicationDuServeur);
    EXPECT_EQ(r.ComplementInfo, u"complément");
  }
}

// A failed operation's own entry is rolled back with it; the failure entry
// written once the operation is undone, in a transaction of its own, stays.
TEST_F(JournalOperationsBase, LEntreeDEchecSurvitALAnnulation) {
  // Puts counted transactions on the base, so that the commit of the failure entry can be observed
  // below.
  essai_parametres::TTransactionsEcoleEssai LTransactions(E);
  {
    TPorteeTransaction LOperation(&*E.Base);
    Creer(IBO_ImportMaquette);
    // Undone explicitly inside the scope; the entry just created must go with the operation, hence
    // the count of 0 after it.
    LOperation.Annuler();
  }
  EXPECT_EQ(T()->NbArticles(), 0);
  // Taken after the rollback, so the difference of 1 checked below belongs to the failure entry
  // alone.
  const int32_t LValidations = LTransactions.Transactions->Validations;
  uint32_t n = 0;
  S()->CreerEnErreur(IBO_ImportMaquette, n);
  EXPECT_EQ(LTransactions.Transactions->Validations, LValidations + 1);
  ASSERT_TRUE(T()->ArticleExiste(n));
  EXPECT_EQ(T()->Article(n).ResultatOperation, IBR_Echec);
}

// Changes a result, then deletes one entry and finally all of them; numbers that match no entry (b
// + 100, and 0) must raise an exception.
TEST_F(JournalOperationsBase, ResultatEtSuppressions) {
  const uint32_t a = Creer(IBO_Conversion), b = Creer(IBO_ImportMaquette);
  S()->ModifierResultatOperation(a, IBR_Echec);
  EXPECT_EQ(T()->Article(a).ResultatOperation, IBR_Echec);
  EXPECT_THROW(S()->Supprimer(b + 100), Exception);
  EXPECT_THROW(S()->ModifierResultatOperation(0, IBR_Ok), Exception);
  S()->Supprimer(b);
  EXPECT_FALSE(T()->ArticleExiste(b));
  Creer(IBO_Conversion);
  // A null result means that the deletion of the whole list met no error.
  EXPECT_EQ(S()->SupprimerToutes(OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(T()->NbArticles(), 0);
}

// The same calls from two remote connections: with the modification right both are refused and the
// count stays 1; with the administrator's right the creation passes and makes it 2.
TEST_F(JournalOperationsBase, SeulUnAdministrateurEcrit) {
  Creer(IBO_Conversion);
  essai_structure::TAppelantDistant<IServiceInformationBase> m(
      E, DeclarationServiceInformationBase(), TConnexion::Modification);
  uint32_t n = 0;
  EXPECT_THROW(m->Creer(IBO_Creation, n), Exception);
  EXPECT_THROW(m->SupprimerToutes(OOT_AnnulerSiErreur), Exception);
  EXPECT_EQ(T()->NbArticles(), 1);
  essai_structure::TAppelantDistant<IServiceInformationBase> a(
      E, DeclarationServiceInformationBase(), TConnexion::Administrateur);
  a->Creer(IBO_ImportMaquette, n);
  EXPECT_EQ(T()->NbArticles(), 2);
}

// Creating a second year from the same model is refused and adds no row; deleting a year twice
// raises an exception the second time.
TEST_F(JournalOperationsBase, AnneesPrecedentes) {
  IPtr<IServiceAnneePrecedente> s = E.Service<IServiceAnneePrecedente>();
  TypeAnneePrecedente a;
  a.Libelle = u"2024-2025";
  a.PremiereDate = 45536;
  a.DerniereDate = 45900;
  uint32_t n = 0;
  s->CreerSurModele(a, n);
  EXPECT_EQ(E.Base->XiAnneePrecedente()->Article(n).Libelle, u"2024-2025");
  uint32_t LDouble = 0;
  EXPECT_THROW(s->CreerSurModele(a, LDouble), Exception);
  EXPECT_EQ(E.Base->XiAnneePrecedente()->NbArticles(), 1);
  s->Supprimer(n);
  EXPECT_EQ(E.Base->XiAnneePrecedente()->NbArticles(), 0);
  EXPECT_THROW(s->Supprimer(n), Exception);
}

TEST_F(JournalOperationsBase, BasesDesProfesseurs) {
  IPtr<IServiceBasesProfesseurs> s = E.Service<IServiceBasesProfesseurs>();
  TXiBasesProfesseurs* t = E.Base->XiBasesProfesseurs();
  uint32_t n = 0;
  // No teacher has the number 4242: the call must fail without leaving a row behind.
  EXPECT_THROW(
      s->CreerInfosBaseProf(4242, 1, VBP_Email, ExportBaseProfesseur, 1, 2, 3, 4, u"X", 45000, n),
      Exception);
  EXPECT_EQ(t->NbArticles(), 0);

  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"MARTIN";
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  // 7 is no valid direction. The direction is the index into InfosRecuperees, so it has to be
  // refused before it is used.
  EXPECT_THROW(s->CreerInfosBaseProf(LProf, 1, VBP_Email, static_cast<TypeGenreImportExport>(7), 1,
                                     2, 3, 4, u"X", 45000, n),
               EArgumentInvalide);
  s->CreerInfosBaseProf(LProf, 3, VBP_Email, ExportBaseProfesseur, 5, 40, 12, 2, u"Mme DURAND",
                        45000, n);
  const TypeBasesProfesseurs& r = t->Article(n);
  EXPECT_EQ(r.NumeroProfesseur, LProf);
  EXPECT_EQ(r.NoGeneration, 3u);
  EXPECT_EQ(r.Vecteur, VBP_Email);
  EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NbNotes, 40u);
  EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, u"Mme DURAND");
  // Only the export side is filled by an export; the import side keeps its zeros.
  EXPECT_EQ(r.InfosRecuperees[ImportBaseProfesseur].NbNotes, 0u);

  // A copy, because r refers to the row in the table; changing a field must not touch the row
  // before the service is called.
  TypeBasesProfesseurs m = r;
  m.InfosRecuperees[ImportBaseProfesseur].NbNotes = 38;
  s->ModifierInfosBaseProf(n, m);
  EXPECT_EQ(t->Article(n).InfosRecuperees[ImportBaseProfesseur].NbNotes, 38u);
  // One number that exists and one that does not: with the option to continue, the existing row is
  // still deleted and the non-null result reports the other.
  const std::vector<uint32_t> LTous{n, n + 100};
  IPtr<IResultat> LResultat = s->SupprimerTableauInfosBaseProf(LTous, OOT_ContinuerSiErreur);
  EXPECT_TRUE(LResultat);
  EXPECT_FALSE(t->ArticleExiste(n));
}

}  // namespace
}  // namespace test_journal_operations_base
}  // namespace tessaron
