// The server's lock counters over a fake network server and the
// application's event manager: the part of each client connection, taken
// back when the connection leaves or the server enters exclusive mode, and
// saved with the transactions of a school base; the exclusive-mode handler
// of a published base: the skeleton switch, the resynchronisation of the
// group copies, and its life beside the base and the stored base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/NetBase.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ProxyServiceInvocable.h"
#include "network/I_Serveur.h"
#include "network/ModeExclusif.h"
#include "network/TypesCommIp.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/people/ServicesCopiesUtilisateurs.h"
#include "server/CompteurVerrouillageServeur.h"
#include "service/base/EvenementChangementModeExclusif.h"

namespace tessaron {
namespace compteur_verrouillage_serveur_test {

// A server that hands out its event manager and raises the connected-clients
// event on it; nothing else of it is used.
class TServeurEssai : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurEssai, essai::TServeurNeutreEssai)
  void Clients(TypeGenreChangementTableCommunication AGenre,
               std::initializer_list<int32_t> AConnexions) {
    TypeTableauInfosConnexions l;
    for (int32_t c : AConnexions) l.push_back({c, 0, 1, 0});
    IPtr<IInterface> i =
        Gestionnaire.GetInvocateurMultiple(InfoType<TEvenementChangementsClientsConnectes>());
    dynamic_cast<IInvocateurMultiple<TEvenementChangementsClientsConnectes::TypeBase>&>(*i)
        .GetInvocateur()(1, AGenre, l);
  }
  bool EstActif() override { return true; }
  bool EstActifTcp() override { return true; }
  bool GetAvecUdp() override { return false; }
};

// The server's exclusive-mode state (following no network server),
// registered in the service locator while it lives; it raises its events on
// the application's manager.
struct TEnregistrementEtat {
  explicit TEnregistrementEtat(TGestionnaireInvocateursMultiples* AApplication)
      : Etat(Nouveau<TGestionEtatModeExclusifServeur>(AApplication, TAbonnesModeExclusif{},
                                                      nullptr)),
        Inscription(IConsultationEtatModeExclusif::IID,
                    IPtr<IInterface>(static_cast<IConsultationEtatModeExclusif*>(Etat.get()))) {}
  IPtr<TGestionEtatModeExclusifServeur> Etat;
  TInscriptionExtensions Inscription;
};

// A change of mode: the server's through the registered state, when there is
// one; otherwise the event alone.
void ChangerModeEssai(TGestionnaireInvocateursMultiples& AApplication, bool AEnMode,
                      int32_t AGenre) {
  IPtr<IConsultationEtatModeExclusif> c = GetExtensionTypee<IConsultationEtatModeExclusif>();
  if (auto* e = dynamic_cast<TGestionEtatModeExclusifServeur*>(c.get());
      e && AGenre == GP_Serveur) {
    e->ChangerModeExclusif(AEnMode, AGenre, 0);
    return;
  }
  GetInvocateurChangementModeExclusif(AApplication)
      ->GetInvocateur()(AEnMode, AGenre, 0, false, 0, 0, 0u);
}

constexpr int32_t KServeur = GP_Serveur;
constexpr int32_t KClient = GP_Client;

// The application's events and a server with two clients, 7 and 8.
class CompteurServeur : public ::testing::Test {
 protected:
  CompteurServeur() { Serveur->Clients(GCTC_Creation, {7, 8}); }
  void ModeExclusif(bool AEnMode, int32_t AGenre = KServeur) {
    ChangerModeEssai(Application, AEnMode, AGenre);
  }
  int32_t Part(uint32_t AConnexion) const {
    return Compteur->Contribution(AConnexion).value_or(-1);
  }

  TGestionnaireInvocateursMultiples Application;
  IPtr<TServeurEssai> Serveur = Nouveau<TServeurEssai>();
  std::unique_ptr<TGestionCompteurVerrouillageServeur> Compteur =
      std::make_unique<TGestionCompteurVerrouillageServeur>(IPtr<IServeur>(Serveur.get()),
                                                            &Application);
};

TEST_F(CompteurServeur, UnClientQuiPartRendSaPart) {
  Compteur->IncCompteur(2, 7);
  Compteur->IncCompteur(1, 8);
  Compteur->IncCompteur(1, 0);  // the server's own
  ASSERT_EQ(Compteur->Compteur(), 4);
  Serveur->Clients(GCTC_Suppression, {7});
  EXPECT_EQ(Compteur->Compteur(), 2);
  EXPECT_EQ(Part(7), -1);
  EXPECT_EQ(Part(8), 1);
  // Gone twice, or never followed: nothing more taken.
  Serveur->Clients(GCTC_Suppression, {7, 99});
  EXPECT_EQ(Compteur->Compteur(), 2);
  Serveur->Clients(GCTC_Suppression, {8});
  EXPECT_EQ(Compteur->Compteur(), 1);
  EXPECT_TRUE(Compteur->EstVerrouille());
  // Back, it starts from nothing.
  Serveur->Clients(GCTC_Creation, {7});
  EXPECT_EQ(Part(7), 0);
}

TEST_F(CompteurServeur, UneConnexionNeBaisseQueSaPart) {
  Compteur->IncCompteur(2, 7);
  Compteur->IncCompteur(1, 0);
  const struct {
    int32_t Delta;
    uint32_t Connexion;
    int32_t Admis;
  } KCas[] = {{-1, 8, 0}, {-3, 7, -2}, {-1, 7, -1}, {-1, 55, 0}, {-5, 0, -5}, {1, 8, 1}, {0, 7, 0}};
  for (const auto& c : KCas) {
    SCOPED_TRACE(std::to_string(c.Delta) + " par " + std::to_string(c.Connexion));
    EXPECT_EQ(Compteur->DeltaAdmis(c.Delta, c.Connexion), c.Admis);
  }
}

TEST_F(CompteurServeur, LaPartDUneConnexionSuitLeCompteurSansPasserSousZero) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<int32_t, uint32_t>> Mouvements;  // delta, connection
    int32_t Compteur, Part7, Part8;
  };
  const TCas LCas[] = {
      {"montee et descente", {{3, 7}, {-1, 7}}, 2, 2, 0},
      {"descente au-dela de sa part", {{2, 7}, {1, 0}, {-3, 7}}, 0, 0, 0},
      {"descente sans part", {{2, 8}, {-1, 7}}, 1, 0, 2},
      {"part d'une autre connexion", {{2, 8}, {-1, 7}, {-1, 8}}, 0, 0, 1},
      {"connexion inconnue non suivie", {{4, 55}}, 4, 0, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Compteur->Reinitialiser();
    for (const auto& [d, n] : c.Mouvements) Compteur->IncCompteur(d, n);
    EXPECT_EQ(Compteur->Compteur(), c.Compteur);
    EXPECT_EQ(Part(7), c.Part7);
    EXPECT_EQ(Part(8), c.Part8);
    EXPECT_EQ(Part(55), -1);
  }
}

TEST_F(CompteurServeur, LaTableDesClientsFixeLesConnexionsSuivies) {
  Compteur->IncCompteur(3, 7);
  // A modification adds the new connections and keeps the others' parts.
  Serveur->Clients(GCTC_Modification, {7, 9});
  EXPECT_EQ(Part(7), 3);
  EXPECT_EQ(Part(9), 0);
  // A creation starts the connection again from 0.
  Serveur->Clients(GCTC_Creation, {7});
  EXPECT_EQ(Part(7), 0);
  // The other kinds change nothing.
  Compteur->IncCompteur(1, 9);
  Serveur->Clients(GCTC_Finalisation, {9});
  Serveur->Clients(GCTC_Initialisation, {10});
  EXPECT_EQ(Part(9), 1);
  EXPECT_EQ(Part(10), -1);
  EXPECT_EQ(Compteur->Compteur(), 4);
}

TEST_F(CompteurServeur, LaRemiseAZeroGardeLesConnexionsSuivies) {
  Compteur->IncCompteur(2, 7);
  Compteur->Reinitialiser();
  EXPECT_EQ(Compteur->Compteur(), 0);
  EXPECT_EQ(Part(7), 0);
  // A lock taken after the reset still leaves with its connection.
  Compteur->IncCompteur(1, 7);
  Serveur->Clients(GCTC_Suppression, {7});
  EXPECT_FALSE(Compteur->EstVerrouille());
}

TEST_F(CompteurServeur, LeModeExclusifDuServeurRetireLesPartsDesClients) {
  struct TCas {
    const char* Nom;
    bool AvecEtat;
    bool EnMode;
    int32_t Genre;
    int32_t Compteur, Part7;
  };
  const TCas LCas[] = {
      {"entree du serveur", true, true, KServeur, 1, 0},
      {"sortie du serveur", true, false, KServeur, 4, 2},
      {"entree d'un client", true, true, KClient, 4, 2},
      {"sans etat du mode exclusif", false, true, KServeur, 4, 2},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Compteur->Reinitialiser();
    Compteur->IncCompteur(2, 7);
    Compteur->IncCompteur(1, 8);
    Compteur->IncCompteur(1, 0);
    {
      std::optional<TEnregistrementEtat> LEtat;
      if (c.AvecEtat) LEtat.emplace(&Application);
      ModeExclusif(c.EnMode, c.Genre);
    }
    EXPECT_EQ(Compteur->Compteur(), c.Compteur);
    EXPECT_EQ(Part(7), c.Part7);
    // A client that leaves afterwards takes only what is left of its part.
    Serveur->Clients(GCTC_Suppression, {7, 8});
    EXPECT_EQ(Compteur->Compteur(), 1);
    Serveur->Clients(GCTC_Creation, {7, 8});
  }
}

TEST_F(CompteurServeur, LeRollbackRendCompteurEtPartsSaufAUnClientParti) {
  Compteur->IncCompteur(1, 7);
  Compteur->IncCompteur(2, 8);
  auto LInfos = Compteur->CreateInfosRollback();
  Compteur->IncCompteur(4, 7);
  // 8 leaves, 9 comes and locks, all during the transaction.
  Serveur->Clients(GCTC_Suppression, {8});
  Serveur->Clients(GCTC_Creation, {9});
  Compteur->IncCompteur(5, 9);
  ASSERT_EQ(Compteur->Compteur(), 10);
  LInfos->Rollback(false);
  // 7's part back to 1; 8's part is not back; 9 stays followed, from 0.
  EXPECT_EQ(Compteur->Compteur(), 1);
  EXPECT_EQ(Part(7), 1);
  EXPECT_EQ(Part(8), -1);
  EXPECT_EQ(Part(9), 0);
  Serveur->Clients(GCTC_Suppression, {7, 9});
  EXPECT_FALSE(Compteur->EstVerrouille());
}

TEST_F(CompteurServeur, DetruitIlNEcoutePlusRien) {
  Compteur.reset();
  // The events of a counter freed reach nobody (no freed memory touched).
  Serveur->Clients(GCTC_Suppression, {7});
  TEnregistrementEtat LEtat(&Application);
  ModeExclusif(true);
  SUCCEED();
}

TEST(CompteurServeurSansServeur, AucuneConnexionSuivie) {
  TGestionCompteurVerrouillageServeur c(nullptr, nullptr);
  c.IncCompteur(2, 7);
  EXPECT_EQ(c.Compteur(), 2);
  EXPECT_FALSE(c.Contribution(7));
  auto LInfos = c.CreateInfosRollback();
  c.IncCompteur(1, 0);
  LInfos->Rollback(false);
  EXPECT_EQ(c.Compteur(), 2);
}

// The two counters of a school base, as the instanciator makes them, under
// the base's own transaction levels.
TEST_F(CompteurServeur, UnNiveauAnnuleDeLaBaseRendLesParts) {
  TBaseScoEssai LBase;
  auto LCompactage = std::make_unique<TGestionCompteurVerrouillageServeur>(
      IPtr<IServeur>(Serveur.get()), &Application);
  auto* c = LCompactage.get();
  CreerNonCompte<TCompteursVerrouillagesNebrix>(
      &*LBase, std::move(LCompactage),
      std::make_unique<TGestionCompteurVerrouillageServeur>(IPtr<IServeur>(Serveur.get()),
                                                            &Application));
  Serveur->Clients(GCTC_Creation, {7, 8});
  c->IncCompteur(1, 8);
  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(&*LBase, t);
  c->IncCompteur(2, 7);
  Serveur->Clients(GCTC_Suppression, {8});
  t.Rollback();
  EXPECT_EQ(c->Compteur(), 0);
  EXPECT_EQ(c->Contribution(7), 0);
  EXPECT_FALSE(c->Contribution(8));
}

// --- The exclusive-mode handler of a published base.

// Counts the rebuilds of the skeleton.
class TSqueletteCompteur : public TObjetInterfacable, public virtual IGestionSqueletteNetBase {
 public:
  TS_CLASSE(TSqueletteCompteur, TObjetInterfacable)
  TS_INTERFACES(IGestionSqueletteNetBase)
  TSqueletteCompteur() : TObjetInterfacable(true) {}
  void ReconstruireSquelette() override { ++Reconstructions; }
  void FabriquerFlux(const std::vector<uint8_t>&, const std::vector<UString>&,
                     std::vector<uint8_t>&, TTraceFluxMinimal*, bool&) override {}
  int32_t Reconstructions = 0;
};

// The group-copies service, which notes its calls.
class TCopiesGroupesEssai : public TObjetInterfacable,
                            public TNonApplicable_IServiceCopieGroupeUtilisateur {
 public:
  TS_CLASSE(TCopiesGroupesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCopieGroupeUtilisateur)
  TCopiesGroupesEssai() : TObjetInterfacable(true) {}
  void Synchroniser(bool AEtCopieUtilisateur) override {
    Appels.push_back(AEtCopieUtilisateur ? "groupes+utilisateurs" : "groupes");
    if (Echec) throw Exception(u"base verrouillée");
  }
  std::vector<std::string> Appels;
  bool Echec = false;
};

class TProxyCopiesEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyCopiesEssai, TProxyServiceInvocable)
  TProxyCopiesEssai()
      : TProxyServiceInvocable(IServiceCopieGroupeUtilisateur::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class ModeExclusifBasePubliee : public ::testing::Test {
 protected:
  ModeExclusifBasePubliee() {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyCopiesEssai>();
    p->SetService(IPtr<IInterface>(static_cast<IServiceCopieGroupeUtilisateur*>(Copies.get())));
    Liste.AjouterProxy(p);
    TSetupBaseXi::SetListeProxies(Base, &Liste);
    NetBase->SetGestionSquelette(IPtr<IGestionSqueletteNetBase>(Squelette));
    NetBase->SetSqueletteActif(true);
    Squelette->Reconstructions = 0;
    Gestion = CreerNonCompte<TGestionChangementsModeExclusifSurBasePublieeSCO>(Base, &Application,
                                                                               NetBase.get());
    FJournal.Ajouter(IAdminJournalEvenement::IID,
                     IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
  }
  ~ModeExclusifBasePubliee() override {
    FJournal.Retirer();
    if (Base) Base->Detruire();
  }
  void ModeExclusif(bool AEnMode, int32_t AGenre = KServeur) {
    ChangerModeEssai(Application, AEnMode, AGenre);
  }

  TGestionnaireInvocateursMultiples Application;
  TListeProxiesServicesInvocables Liste;
  IPtr<TCopiesGroupesEssai> Copies = Nouveau<TCopiesGroupesEssai>();
  TBaseXiSco* Base = [] {
    auto* b = CreerNonCompte<TBaseXiSco>();
    b->InitialiserBaseVide();
    return b;
  }();
  IPtr<TNetBase> NetBase = Nouveau<TNetBase>(0u, nullptr, 0u, nullptr, nullptr);
  IPtr<TSqueletteCompteur> Squelette = Nouveau<TSqueletteCompteur>();
  IPtr<essai::TJournalEssai> Journal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions FJournal;
  TGestionChangementsModeExclusifSurBasePublieeSCO* Gestion;
};

TEST_F(ModeExclusifBasePubliee, EnregistreDansLaBaseSousSaClasse) {
  EXPECT_EQ(
      Base->GetObjetDeClasse(TGestionChangementsModeExclusifSurBasePublieeSCO::ClasseStatique()),
      Gestion);
  EXPECT_EQ(Gestion->NetBase(), NetBase.get());
}

TEST_F(ModeExclusifBasePubliee, LeSqueletteAttendLaFinDuModeEtLesCopiesUneSortieNonValidee) {
  struct TCas {
    const char* Nom;
    bool Validees;
    bool AvecEtat;
    std::vector<std::string> Appels;
  };
  const TCas LCas[] = {
      {"sortie validee", true, true, {}},
      {"sortie non validee", false, true, {"groupes+utilisateurs"}},
      {"sortie sans etat enregistre", false, false, {"groupes+utilisateurs"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Copies->Appels.clear();
    Squelette->Reconstructions = 0;
    std::optional<TEnregistrementEtat> LEtat;
    if (c.AvecEtat) LEtat.emplace(&Application);
    // Set by the holder's release before the server leaves the mode.
    if (c.AvecEtat) LEtat->Etat->SetModificationsValidees(c.Validees);
    ModeExclusif(true);
    // No rebuild after each write while in the mode; nothing synchronised.
    EXPECT_FALSE(NetBase->GetDiffusionModifications());
    EXPECT_EQ(Squelette->Reconstructions, 0);
    EXPECT_TRUE(Copies->Appels.empty());
    ModeExclusif(false);
    // Rebuilt at once when the mode ends, either way.
    EXPECT_TRUE(NetBase->GetDiffusionModifications());
    EXPECT_EQ(Squelette->Reconstructions, 1);
    EXPECT_EQ(Copies->Appels, c.Appels);
  }
}

TEST_F(ModeExclusifBasePubliee, UnChangementDUnClientNeChangeRien) {
  ModeExclusif(true, KClient);
  ModeExclusif(false, KClient);
  EXPECT_TRUE(NetBase->GetDiffusionModifications());
  EXPECT_EQ(Squelette->Reconstructions, 0);
  EXPECT_TRUE(Copies->Appels.empty());
}

TEST_F(ModeExclusifBasePubliee, UnEchecDeSynchronisationEstJournaliseSansRemonter) {
  Copies->Echec = true;
  ModeExclusif(true);
  EXPECT_NO_THROW(ModeExclusif(false));
  EXPECT_EQ(Copies->Appels.size(), 1u);
  ASSERT_FALSE(Journal->Evenements.empty());
  EXPECT_NE(VersUtf8(Journal->Evenements.back()).find("base verrouillée"), std::string::npos);
  EXPECT_EQ(Squelette->Reconstructions, 1);
}

TEST_F(ModeExclusifBasePubliee, LaBaseStockeeDetruiteEstOubliee) {
  NetBase = nullptr;
  EXPECT_EQ(Gestion->NetBase(), nullptr);
  // Nothing of the stored base is touched any more; the copies neither.
  ModeExclusif(true);
  ModeExclusif(false);
  EXPECT_TRUE(Copies->Appels.empty());
}

TEST_F(ModeExclusifBasePubliee, LibereAvecLaBaseIlNEcoutePlusRien) {
  Base->Detruire();
  Base = nullptr;
  // Neither event reaches the freed handler.
  ModeExclusif(true);
  ModeExclusif(false);
  NetBase = nullptr;
  EXPECT_EQ(Squelette->Reconstructions, 0);
}

}  // namespace compteur_verrouillage_serveur_test
}  // namespace tessaron
