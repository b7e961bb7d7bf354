// The check of connected clients before the data server stops: the text
// that says who is connected, who never stops the deactivation, and both
// answers to the question (the server's journal handler refuses; a pilot
// job's suppression says yes and the stop goes on without the check).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "journal/AdminJournalServeur.h"
#include "network/EvenementsClientServeur.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "server/ControleurClientsConnectesAvantDesactivation.h"
#include "server/PilotageServeur.h"

namespace tessaron {
namespace test_controleur_clients_connectes {
namespace {

class TServeurEssai : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurEssai, essai::TServeurNeutreEssai)
  TypeNbConnectesParGenre Nb;
  void GetNbConnectesParGenre(TypeNbConnectesParGenre& ANb) override { ANb = Nb; }
  // What the network server does before each deactivation.
  void QueryDesactivation(TypeContexteDesactivation& AContexte) {
    IPtr<IInterface> i =
        Gestionnaire.GetInvocateurMultiple(InfoType<TEvenementQueryDesactivation>());
    dynamic_cast<IInvocateurMultiple<TEvenementQueryDesactivation::TypeBase>*>(i.get())
        ->GetInvocateur()(AContexte);
  }
};

// A service control whose stop asks the network server's subscribers first.
class TControleEssai : public TObjetInterfacable, public virtual IControleServiceServeurDonnees {
 public:
  TS_CLASSE(TControleEssai, TObjetInterfacable)
  TS_INTERFACES(IControleServiceServeurDonnees)
  explicit TControleEssai(TServeurEssai& AServeur) : TObjetInterfacable(true), FServeur(AServeur) {}
  bool EnService = true;
  int Essais = 0;
  bool EstEnService() override { return EnService; }
  void MettreEnService(TypeContexteActivation&) override { EnService = true; }
  void ArreterService(TypeContexteDesactivation& AContexte) override {
    ++Essais;
    FServeur.QueryDesactivation(AContexte);
    EnService = false;
  }

 private:
  TServeurEssai& FServeur;
};

TypeNbConnectesParGenre Nb(std::initializer_list<std::pair<size_t, int32_t>> AValeurs) {
  TypeNbConnectesParGenre n;
  for (auto [i, v] : AValeurs) n[i] = v;
  return n;
}

constexpr size_t KServeur = 0, KServeurHttp = 1, KServiceWeb = 2, KRelais = 3, KModification = 4,
                 KConsultation = 5, KSPR = 9;

TEST(ControleurClientsConnectes, LeMessageDitQuiEstConnecte) {
  const UString LQuestion = u"Confirmez-vous l'arrêt du serveur ?";
  const UString LWeb = NomApplicationProduit(PCV_KIV, 13) + u".net";
  const UString LRelais = NomApplicationProduit(PCV_KIV, 3);
  struct TCas {
    const char* Nom;
    TypeNbConnectesParGenre Nb;
    UString Attendu;
  } LCas[] = {
      {"un utilisateur et une publication", Nb({{KModification, 1}, {KServeurHttp, 1}}),
       u"Un utilisateur est connecté.\r\nLa base est publiée sur Internet avec " + LWeb + u".\r\n" +
           LQuestion},
      {"trois relais", Nb({{KRelais, 3}}), u"3 " + LRelais + u" sont connectés.\r\n" + LQuestion},
      {"utilisateurs de plusieurs sortes", Nb({{KConsultation, 2}, {KSPR, 1}, {KServeurHttp, 2}}),
       u"3 utilisateurs sont connectés.\r\n2 " + LWeb + u" sont connectés.\r\n" + LQuestion},
      {"un relais", Nb({{KRelais, 1}}), u"Un " + LRelais + u" est connecté.\r\n" + LQuestion},
      {"personne", Nb({}), u""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EErreurArretMiseEnServiceClientsConnectesSco e(u"Serveur", c.Nb);
    EXPECT_EQ(e.Message(), c.Attendu);
    EXPECT_EQ(e.Titre(), u"");
  }
}

class Controleur : public ::testing::Test {
 protected:
  void Deactiver(TypeNbConnectesParGenre ANb, bool AVerifierClients) {
    Serveur->Nb = ANb;
    TypeContexteDesactivation c;
    c.Init({}, MDA_Silencieux, AVerifierClients);
    Serveur->QueryDesactivation(c);
  }
  IPtr<TServeurEssai> Serveur = Nouveau<TServeurEssai>();
  IPtr<TControleurClientsConnectesAvantDesactivationScoServeur> Controleur_ =
      Nouveau<TControleurClientsConnectesAvantDesactivationScoServeur>(IPtr<IServeur>(Serveur),
                                                                       nullptr);
};

TEST_F(Controleur, SeulsUtilisateursPublicationsEtRelaisArretentLaDesactivation) {
  EXPECT_NO_THROW(Deactiver(Nb({{KServeur, 2}, {KServiceWeb, 3}}), true));
  EXPECT_NO_THROW(Deactiver(Nb({{KModification, 5}, {KRelais, 1}}), false));
  for (size_t k : {KServeurHttp, KRelais, KModification, KConsultation, KSPR}) {
    SCOPED_TRACE(k);
    EXPECT_THROW(Deactiver(Nb({{k, 1}}), true), EErreurArretMiseEnServiceClientsConnectesSco);
  }
  // Unsubscribed with another server, and when freed.
  Controleur_->SetServeur(nullptr);
  EXPECT_NO_THROW(Deactiver(Nb({{KModification, 1}}), true));
}

// The server's own handler (the administration journal's) answers 1: the
// stop is refused and the question journalled. Inside a pilot job the
// answer is yes: the stop goes on without the check.
TEST_F(Controleur, LesDeuxReponsesALaQuestion) {
  auto LJournal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions LPile(
      IPileGestionMessageSimple::IID,
      Nouveau<TPileGestionMessageSimple>(
          Nouveau<TGestionMessageJournalAdmin>(IPtr<IAdminJournalEvenement>(LJournal), true)));
  Serveur->Nb = Nb({{KModification, 1}});
  auto LControle = Nouveau<TControleEssai>(*Serveur);
  TypeContexteDesactivation c;
  c.Init({}, MDA_DeconnexionParAdministrateurAvantRedemarrage, true);
  EXPECT_FALSE(ArreterServiceAvecReprise(*LControle, c));
  EXPECT_TRUE(LControle->EnService);
  ASSERT_EQ(LJournal->Evenements.size(), 1u);
  EXPECT_EQ(LJournal->Evenements[0],
            u"TRACE/0/-Un utilisateur est connecté.\r\nConfirmez-vous l'arrêt du serveur ?");
  {
    TSuspensionMessages LSuspension;
    EXPECT_TRUE(ArreterServiceAvecReprise(*LControle, c));
  }
  EXPECT_FALSE(LControle->EnService);
  EXPECT_EQ(LControle->Essais, 3);  // refused once; then asked, yes, and again without the check
  EXPECT_EQ(LJournal->Evenements.size(), 1u);
}

}  // namespace
}  // namespace test_controleur_clients_connectes
}  // namespace tessaron
