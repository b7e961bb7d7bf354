// The calculator-parameters service and the subject-relaxation service:
// their writes land in the base and belong to the caller's transaction.
#include <gtest/gtest.h>

#include <functional>

#include "school/base/ImplServiceSco_ParametresCalculateur.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/settings/ServiceSco_ParametresCalculateur.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"

namespace tessaron {
namespace services_assouplissements_test {

// Writes through two services, the calculator parameters and the subject relaxations, and reads
// the base directly to see what the caller's transaction kept. The parameters take part in
// transactions only through the transaction base handed to them by the constructor, and the
// destructor takes it back. A test opens a transaction on the base, calls a service, then rolls
// back or commits and looks again.
class ServicesAssouplissements : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  ServicesAssouplissements() { Base->ParametresCalculateur()->SetBaseTrans(Transactions.get()); }
  // The parameters hold a plain pointer to the transactions. It is cleared here because this body
  // runs before the base class destroys them.
  ~ServicesAssouplissements() override { Base->ParametresCalculateur()->SetBaseTrans(nullptr); }
  TParametresCalculateur& P() { return *Base->ParametresCalculateur(); }
  IPtr<IServiceParametresCalculateur> Parametres = As<IServiceParametresCalculateur>(
      Nouveau<TServiceParametresCalculateur>(&Proxies, nullptr, &*Base));
  // The relaxation service as the base's callers reach it: by its interface.
  IPtr<IServiceRelationAssouplissementMatiereRessource> Relaxations = [this] {
    // The declared services must be created in the proxy list first; the lookup on the next line
    // finds the interface there.
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    return Proxies.GetService<IServiceRelationAssouplissementMatiereRessource>();
  }();
};

TEST_F(ServicesAssouplissements, LesCinqEcrituresSuiventLaTransactionDeLAppelant) {
  struct Cas {
    const char* nom;
    std::function<void()> ecrire;
    std::function<bool()> ecrit;
  };
  // Each case must write a value different from the starting one, or the check after the rollback
  // would still find it. The last case toggles the current value and compares it with avant,
  // captured when the table is built, before any write.
  const Cas cas[] = {
      {"SetActif",
       [&] { Parametres->ModifierAssouplissement_SetActif(aspSuccessionMatiere, true); },
       [&] { return P().GetAssouplissementActif(aspSuccessionMatiere); }},
      {"SetNbViolations",
       [&] { Parametres->ModifierAssouplissement_SetNbViolations(aspMaxHoraireClasse, 3); },
       [&] { return P().GetAssouplissementNbViolations(aspMaxHoraireClasse) == 3; }},
      {"SetSeuil1",
       [&] { Parametres->ModifierAssouplissement_SetSeuil1(aspPlageLibreGarantie, 2); },
       [&] { return P().GetAssouplissementSeuil1(aspPlageLibreGarantie) == 2; }},
      {"SetSeuils",
       [&] { Parametres->ModifierAssouplissement_SetSeuils(aspDemiJourneesTravailleesProf, 4, 5); },
       [&] {
         return P().GetAssouplissementSeuil1(aspDemiJourneesTravailleesProf) == 4 &&
                P().GetAssouplissementSeuil2(aspDemiJourneesTravailleesProf) == 5;
       }},
      {"ViolationsActives",
       [&] { Parametres->ModifierViolationsActives(!P().GetViolationsActives()); },
       [&, avant = P().GetViolationsActives()] { return P().GetViolationsActives() != avant; }},
  };
  // The rollback round must come before the commit round: once a value is committed, a later
  // rollback would return to that value and the check for its absence would fail.
  for (const Cas& c : cas) {
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    c.ecrire();
    EXPECT_TRUE(c.ecrit()) << c.nom;
    t->Rollback();
    EXPECT_FALSE(c.ecrit()) << c.nom << " after the rollback";
  }
  for (const Cas& c : cas) {
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    c.ecrire();
    t->Commit();
    EXPECT_TRUE(c.ecrit()) << c.nom << " after the commit";
  }
}

TEST_F(ServicesAssouplissements, UneEcritureRefuseeLeveEtLAppelantDefaitTout) {
  const auto horsBornes = static_cast<TypeGenreAssouplissement>(KNombreAssouplissements);
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  // A valid write opens the transaction's work. The two refusals after it throw without ending the
  // transaction, so the caller still decides what becomes of the 6.
  Parametres->ModifierAssouplissement_SetSeuil1(aspMaxHoraireProf, 6);
  EXPECT_THROW(Parametres->ModifierAssouplissement_SetActif(horsBornes, true), ERangeError);
  EXPECT_THROW(Parametres->ModifierAssouplissement_SetSeuils(horsBornes, 1, 1), ERangeError);
  t->Rollback();
  // Back to the starting 0, so the valid write is undone as well.
  EXPECT_EQ(P().GetAssouplissementSeuil1(aspMaxHoraireProf), 0);
}

TEST_F(ServicesAssouplissements, RelaxationsParMatiereCreeesEtSupprimees) {
  TXiRelationAssouplissementMatiereRessource* t = Base->XiRelationAssouplissementMatiereRessource();
  TReferencesRequisesEssai LRefs;
  TypeMatiere m;
  Base->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"MAT";
  m.Libelle = u"Matière";
  const uint32_t matiere = LRefs.Creer(Base->XiMatiere(), m);
  TypeClasse k;
  Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"6A";
  const uint32_t classe = LRefs.Creer(Base->XiClasse(), k);
  ASSERT_NE(matiere, 0u);
  ASSERT_NE(classe, 0u);
  uint32_t n = 0;
  {
    IPtr<ITransactionBase> tr = Base->DebuterTransaction(0);
    // The service takes the resource and then its genre, while ChercherRelaxation takes the genre
    // first. Both numbers are plain integers, so a swap with the subject would compile.
    Relaxations->Creer(DiagSuccessionMatiere, classe, TypeGenreRessource::Classe, matiere, n);
    EXPECT_NE(n, 0u);
    EXPECT_EQ(
        t->ChercherRelaxation(DiagSuccessionMatiere, TypeGenreRessource::Classe, classe, matiere),
        n);
    tr->Rollback();
  }
  // The search answers 0 when no relaxation matches, which here shows that the rollback removed
  // the row.
  EXPECT_EQ(
      t->ChercherRelaxation(DiagSuccessionMatiere, TypeGenreRessource::Classe, classe, matiere),
      0u);

  // This creation is made with no transaction opened by the test, and its row is the one the
  // duplicate then meets: same diagnostic, genre, resource and subject.
  Relaxations->Creer(DiagSuccessionMatiere, classe, TypeGenreRessource::Classe, matiere, n);
  uint32_t doublon = 0;
  EXPECT_THROW(Relaxations->Creer(DiagSuccessionMatiere, classe, TypeGenreRessource::Classe,
                                  matiere, doublon),
               Exception);
  Relaxations->Supprimer(n);
  EXPECT_FALSE(t->ArticleExiste(n));
  // The number is no longer an article after the first deletion, so a second one throws instead of
  // passing silently.
  EXPECT_THROW(Relaxations->Supprimer(n), Exception);
}

}  // namespace services_assouplissements_test
}  // namespace tessaron
