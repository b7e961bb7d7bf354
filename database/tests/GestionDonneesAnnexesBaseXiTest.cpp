// The annex data of a base's remote calls: one transaction per call, kept
// when the call succeeds, undone when it fails and always in a simulation;
// annex bytes of any other shape refused before anything opens; and the
// copy a client reads, bound to the base of its context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/GestionDonneesAnnexesBaseXi.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
namespace gestion_donnees_annexes_test {

TypeOctets Octets(const std::string& ATexte) {
  return TypeOctets(ATexte.begin(), ATexte.end());
}

class GestionDonneesAnnexes : public ::testing::Test {
 protected:
  // The call: opens its annex, creates a class, closes with ASucces.
  void Appel(const TypeOctets& AAnnexes, bool ASucces) {
    IPtr<IInterface> LContexte;
    Gestion->OuvrirDonneesAnnexes(AAnnexes, LContexte);
    EXPECT_TRUE(Base.Xi->TransactionEnCours());
    Base.CreerClasse(u"6A");
    Gestion->FermerDonneesAnnexes(LContexte, ASucces);
    EXPECT_FALSE(Base.Xi->TransactionEnCours());
  }
  essai::TBaseTrans Base;
  IPtr<TGestionDonneesAnnexesBaseXi> Gestion = Nouveau<TGestionDonneesAnnexesBaseXi>(Base.Xi);
};

TEST_F(GestionDonneesAnnexes, UneTransactionParAppel) {
  struct TCas {
    const char* Nom;
    std::string Annexes;
    bool Succes;
    size_t Classes, Journal;
  };
  const TCas LCas[] = {
      {"réussi", "", true, 1, 1},
      {"échoué", "", false, 0, 0},
      {"simulation réussie", "SIMULATION", true, 0, 0},
      {"simulation échouée", "SIMULATION", false, 0, 0},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    essai::TBaseTrans b;
    auto g = Nouveau<TGestionDonneesAnnexesBaseXi>(b.Xi);
    IPtr<IInterface> LContexte;
    g->OuvrirDonneesAnnexes(Octets(k.Annexes), LContexte);
    b.CreerClasse(u"6A");
    g->FermerDonneesAnnexes(LContexte, k.Succes);
    EXPECT_FALSE(b.Xi->TransactionEnCours());
    EXPECT_EQ(b.Classes().size(), k.Classes);
    EXPECT_EQ(b.Journal().size(), k.Journal);
  }
}

TEST_F(GestionDonneesAnnexes, AnnexesInconnuesRefuseesSansRienOuvrir) {
  for (const std::string& a : {std::string("SIMULATIOn"), std::string("SIMULATION "),
                               std::string("SIMULATIO"), std::string("x"), std::string(10, '\0')}) {
    SCOPED_TRACE(a);
    IPtr<IInterface> LContexte;
    try {
      Gestion->OuvrirDonneesAnnexes(Octets(a), LContexte);
      ADD_FAILURE() << "accepté";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Le serveur a reçu des données dans un format inconnu");
    }
    EXPECT_FALSE(LContexte);
    EXPECT_FALSE(Base.Xi->TransactionEnCours());
  }
  Appel({}, true);
  EXPECT_EQ(Base.Classes().size(), 1u);
}

// A call made inside a transaction of the caller's base says so; the
// transaction of a call and the caller's own nest.
TEST_F(GestionDonneesAnnexes, LAppelantMarqueLesAppelsFaitsDansUneTransaction) {
  TypeOctets a{1};
  Gestion->ProduireDonneesAnnexes(a);
  EXPECT_TRUE(a.empty());
  auto t = Base.Xi->DebuterTransaction(0);
  Gestion->ProduireDonneesAnnexes(a);
  EXPECT_EQ(a, Octets("SIMULATION"));
  IPtr<IInterface> LContexte;
  Gestion->OuvrirDonneesAnnexes({}, LContexte);
  EXPECT_EQ(Supports<ITransactionBase>(LContexte)->Niveau(), t->Niveau() + 1);
  Gestion->FermerDonneesAnnexes(LContexte, true);
  EXPECT_TRUE(Base.Xi->TransactionEnCours());
  t->Rollback();
}

TEST_F(GestionDonneesAnnexes, LaCopieDuClientSeLieALaBaseDeSonContexte) {
  for (bool LAvecBase : {true, false}) {
    SCOPED_TRACE(LAvecBase);
    TMemoryStream f;
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    b->EcrireObjet(static_cast<IGestionDonneesAnnexes*>(Gestion.get()), TFSTout::Instance());
    auto LContexte = Nouveau<TContexteSerialisation>();
    if (LAvecBase) LContexte->SetObjet(u"BaseXi", Base.Xi);
    b->SetContexte(IPtr<IInterface>(LContexte.get()));
    f.SetPosition(0);
    IPtr<IInterface> LLu = b->LireInterface(TFSTout::Instance());
    EXPECT_EQ(f.GetPosition(), f.GetSize());
    auto* g = dynamic_cast<TGestionDonneesAnnexesBaseXi*>(LLu.get());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Base(), LAvecBase ? static_cast<TBaseXi*>(Base.Xi) : nullptr);
    auto t = Base.Xi->DebuterTransaction(0);
    TypeOctets a;
    g->ProduireDonneesAnnexes(a);
    EXPECT_EQ(a, LAvecBase ? Octets("SIMULATION") : TypeOctets());
    t->Rollback();
  }
}

}  // namespace gestion_donnees_annexes_test
}  // namespace tessaron
