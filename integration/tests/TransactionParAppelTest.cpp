// Each remote call on the served base runs in one transaction of it, over
// the built server program and a logged client on loopback: a call whose
// annex data are unknown is refused before it runs, a call marked
// "SIMULATION" leaves nothing, an array deletion failing on its second
// element leaves its first, and a successful call stays, also after a
// restart. What a call left is seen through the alternations' unique code:
// a creation of a code that exists is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/AnnexesEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
using essai::TAnnexesEssai;
namespace essai_transaction_par_appel {
namespace {

// A logged client's alternation service on the served base, its annex data
// in Annexes.
struct TClientAlternances {
  explicit TClientAlternances(essai::TServeurLanceEssai& AServeur) : Client(AServeur) {
    const TGUID LListe = Client.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    IPtr<IProxyServiceInvocable> p =
        Client.Proxy(InfoServiceInvocable<IServiceAlternance>(), 1, LListe);
    p->GetInvocateurService()->SetGestionDonneesAnnexes(
        IPtr<IGestionDonneesAnnexes>(Annexes.get()));
    Service = As<IServiceAlternance>(p);
  }
  // The user alternation of that code: "(rien)" when made, else the refusal.
  std::string Creer(const char16_t* ACode, uint32_t& ANumero) {
    return Refus([&] {
      Service->Creer(OCA_Utilisateur, ACode, 1, CChoixFrequenceH, TypeDomaine(), ANumero);
    });
  }
  std::string Creer(const char16_t* ACode) {
    uint32_t n = 0;
    return Creer(ACode, n);
  }
  essai::TClientConnecte Client;
  IPtr<TAnnexesEssai> Annexes = Nouveau<TAnnexesEssai>();
  IPtr<IServiceAlternance> Service;
};

TEST(TransactionParAppel, UnAppelRefuseOuSimuleNeLaisseRienUnAppelReussiReste) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    TClientAlternances c(LServeur);
    // Unknown annex data: refused before the call runs.
    for (const char* a : {"SIMULATIOn", "x", "SIMULATION "}) {
      SCOPED_TRACE(a);
      c.Annexes->Texte = a;
      EXPECT_EQ(c.Creer(u"ZZ"), "Le serveur a reçu des données dans un format inconnu");
    }
    // A simulation runs and leaves nothing.
    c.Annexes->Texte = "SIMULATION";
    EXPECT_EQ(c.Creer(u"ZZ"), "(rien)");
    c.Annexes->Texte.clear();
    ASSERT_EQ(c.Creer(u"ZZ"), "(rien)");
    EXPECT_NE(c.Creer(u"zz"), "(rien)");  // it stays

    // An array deletion under OOT_AnnulerSiErreur whose second element is
    // refused (the first again, deleted by then) keeps the first.
    uint32_t LYY = 0;
    ASSERT_EQ(c.Creer(u"YY", LYY), "(rien)");
    const std::vector<uint32_t> LElements{LYY, LYY};
    EXPECT_NE(Refus([&] { c.Service->SupprimerTableau(LElements, OOT_AnnulerSiErreur); }),
              "(rien)");
    EXPECT_NE(c.Creer(u"YY"), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  // After a restart the successful calls' changes are there.
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    TClientAlternances c(LServeur);
    EXPECT_NE(c.Creer(u"ZZ"), "(rien)");
    EXPECT_NE(c.Creer(u"YY"), "(rien)");
    EXPECT_EQ(c.Creer(u"XX"), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

}  // namespace
}  // namespace essai_transaction_par_appel
}  // namespace tessaron
