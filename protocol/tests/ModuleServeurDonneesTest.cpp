#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/NetBaseEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "protocol/ControleEtatApplication.h"
#include "protocol/ModuleServeurDonnees.h"

using namespace tessaron;
using essai::TBaseNBXi;
using essai::TNetBaseNB;

namespace tessaron::module_serveur_donnees_test {

class TModuleEssai : public TModuleServeurDonnees {
 public:
  explicit TModuleEssai(TGestionnaireInvocateursMultiples* AGestionnaire = nullptr)
      : TModuleServeurDonnees(nullptr, AGestionnaire, u"KIV", PCV_KIV, u"49500", u"55200", 0) {}
  std::vector<TBaseXi*> BasesXi;

 protected:
  void SetBaseXi(TBaseXi* ABase) override { BasesXi.push_back(ABase); }
};

// The data server of the tests: goes live as the transport does, asking the
// module first (unless forced), telling it just before and just after; a
// refusal leaves both transports inactive.
void Activer(TVueServeurDonnees& AServeur, bool AForcer = false) {
  try {
    if (!AForcer && AServeur.OnQueryActivation) AServeur.OnQueryActivation();
    if (AServeur.OnChangementActivation) AServeur.OnChangementActivation(true, true);
    AServeur.SetUdpActif(true);
    AServeur.SetTcpActif(true);
    if (AServeur.OnChangementActivation) AServeur.OnChangementActivation(false, true);
  } catch (...) {
    AServeur.SetUdpActif(false);
    AServeur.SetTcpActif(false);
    throw;
  }
}

// The refusal's class and text; empty when the activation went through.
struct TRefus {
  std::u16string Classe, Message;
};
TRefus Refus(TVueServeurDonnees& AServeur, bool AForcer = false) {
  try {
    Activer(AServeur, AForcer);
  } catch (const EErreurActivationNonDeclaree& e) {
    return {e.NomClasseErreur(), e.Message()};
  }
  return {};
}

struct TEcouteurInfos {
  std::vector<TypeEventInfosBasePublieeServeur> Evenements;
  void Sur(IInfosBasePublieeServeur*, TypeEventInfosBasePublieeServeur e) {
    Evenements.push_back(e);
  }
  size_t Nombre(TypeEventInfosBasePublieeServeur e) const {
    return std::ranges::count(Evenements, e);
  }
};

struct TEcouteurBase {
  int32_t Ecritures = 0;
  void Sur(TNetBase*, TypeEvenementNetBase e) {
    if (e == evt_ReussiteEcritureBase) ++Ecritures;
  }
};

// A module with its own event manager, and a small stored base written to a
// file of the test folder, whose events reach the module as they would from
// the list of open bases.
class ModuleServeurDonnees : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Module = std::make_unique<TModuleEssai>(&Gestionnaire);
    Gestionnaire.GetInvocateurMultipleType<TInfosBasePublieeServeurChangeEvent>()->Abonner(
        PtrMethode<&TEcouteurInfos::Sur>(&Infos));
  }
  void TearDown() override {
    Module.reset();
    if (Net)
      Net->GetGestionnaireInvocateurs()->GetInvocateurMultipleType<TEvenementNetBase>()->Desabonner(
          Relais());
    Net = nullptr;
    if (Xi) Xi->Detruire();
    Xi = nullptr;
    essai::TNetFormatterNB::EchecEcriture() = false;
    DossierEssai::TearDown();
  }

  TEvenementNetBase Relais() { return PtrMethode<&ModuleServeurDonnees::SurNetBase>(this); }
  void SurNetBase(TNetBase* n, TypeEvenementNetBase e) {
    Module->SurEvenementNetBase(n, e);
    Ecouteur.Sur(n, e);
  }

  // Adds the base at rank 0; AEcrire: read and written to its file (else
  // loaded in memory only).
  void AjouterBase(bool AEcrire = true) {
    Xi = CreerNonCompte<TBaseNBXi>();
    Net = Nouveau<TNetBaseNB>(0u, Xi, 0u,
                              IPtr<IPersonnalisationNetBase>(Nouveau<essai::TPersonnalisationNB>()),
                              &Notifications);
    Net->GetGestionnaireInvocateurs()->GetInvocateurMultipleType<TEvenementNetBase>()->Abonner(
        Relais());
    Module->SurEvenementListeBases(true, Net.get());
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    if (AEcrire) Net->CreerBase(CheminU("ecole.nbe"), {}, e, {}, nullptr);
    ASSERT_TRUE(Net->EstChargee());
    Ecouteur.Ecritures = 0;
  }

  TGestionnaireInvocateursMultiples Gestionnaire, Notifications;
  TEcouteurInfos Infos;
  TEcouteurBase Ecouteur;
  std::unique_ptr<TModuleEssai> Module;
  TBaseNBXi* Xi = nullptr;
  IPtr<TNetBaseNB> Net;
};

}  // namespace tessaron::module_serveur_donnees_test

using namespace tessaron::module_serveur_donnees_test;

TEST_F(ModuleServeurDonnees, SansBaseChargeeLaMiseEnServiceEstRefusee) {
  // Asked first, or forced past the question: refused both ways.
  for (bool LForcer : {false, true}) {
    SCOPED_TRACE(LForcer);
    const TRefus r = Refus(Module->Serveur(), LForcer);
    EXPECT_EQ(r.Classe, u"EErreurMiseEnServiceBaseNonChargee");
    EXPECT_EQ(r.Message, u"Pas de base chargée");
    EXPECT_FALSE(Module->Serveur().EstActif());
  }
  // A base in the list but not loaded yet: the same.
  Xi = CreerNonCompte<TBaseNBXi>();
  Net = Nouveau<TNetBaseNB>(0u, Xi, 0u,
                            IPtr<IPersonnalisationNetBase>(Nouveau<essai::TPersonnalisationNB>()),
                            &Notifications);
  Module->SurEvenementListeBases(true, Net.get());
  EXPECT_EQ(Refus(Module->Serveur()).Classe, u"EErreurMiseEnServiceBaseNonChargee");
  EXPECT_FALSE(Module->Serveur().EstActif());
}

TEST_F(ModuleServeurDonnees, LaBaseDeRangZeroEstSuivieEtMiseEnService) {
  AjouterBase();
  EXPECT_EQ(Module->Serveur().GetBaseDeDonnees().get(), static_cast<IBaseDeDonnees*>(Net.get()));
  EXPECT_EQ(Module->GetNetBase(), Net.get());
  ASSERT_FALSE(Module->BasesXi.empty());
  EXPECT_EQ(Module->BasesXi.back(), Xi);
  EXPECT_TRUE(Module->InfosBasePubliee()->GetEtatCharge());
  EXPECT_EQ(Module->InfosBasePubliee()->GetIdentifiantBase(), Net->GetIdentifiantBase());

  const TRefus r = Refus(Module->Serveur());
  EXPECT_EQ(r.Classe, u"") << std::string(VersUtf8(r.Message));
  EXPECT_TRUE(Module->Serveur().EstActif());
  // Nothing asked for a save.
  EXPECT_EQ(Ecouteur.Ecritures, 0);

  // Unloaded: nothing left to serve.
  Net->FermerBase();
  EXPECT_EQ(Module->GetNetBase(), nullptr);
  EXPECT_EQ(Module->BasesXi.back(), nullptr);
  EXPECT_FALSE(Module->InfosBasePubliee()->GetEtatCharge());
}

TEST_F(ModuleServeurDonnees, UneBaseRetireeChargeeNEstPlusSuivie) {
  AjouterBase();
  // The list frees a removed base as it is, loaded.
  Module->SurEvenementListeBases(false, Net.get());
  EXPECT_FALSE(Module->Serveur().GetBaseDeDonnees());
  EXPECT_EQ(Module->GetNetBase(), nullptr);
  EXPECT_EQ(Module->BasesXi.back(), nullptr);
  EXPECT_FALSE(Module->InfosBasePubliee()->GetEtatCharge());
  EXPECT_EQ(Refus(Module->Serveur(), true).Classe, u"EErreurMiseEnServiceBaseNonChargee");
}

TEST_F(ModuleServeurDonnees, UneBaseSansFichierAccessibleNEstPasMiseEnService) {
  AjouterBase(false);
  const TRefus r = Refus(Module->Serveur());
  EXPECT_EQ(r.Classe, u"EErreurMiseEnServiceFichierInaccessible");
  EXPECT_EQ(r.Message, u"Impossible d'accéder au fichier de la base ouverte");
  EXPECT_FALSE(Module->Serveur().EstActif());
}

TEST_F(ModuleServeurDonnees, LaBaseEstEcriteAvantLaMiseEnServiceQuandIlLeFaut) {
  struct Cas {
    const char* Nom;
    void (*Preparer)(TNetBaseNB&, TBaseNBXi&);
    int32_t Ecritures;
  };
  const Cas LCas[] = {
      {"rien a sauver", [](TNetBaseNB&, TBaseNBXi&) {}, 0},
      {"lue dans une version anterieure",
       [](TNetBaseNB& n, TBaseNBXi&) {
         n.SetVersion(TypeVersion{2, 2, 0, 0}, false);
       },
       1},
      {"demande de sauvegarde",
       [](TNetBaseNB& n, TBaseNBXi&) { n.AjouterEtat(EtatsNetBase::CommandesLues); }, 1},
      {"modifications non sauvees",
       [](TNetBaseNB&, TBaseNBXi& x) {
         essai::TypeClasseNB c;
         c.Nom = u"6A";
         x.Classes->CreerArticle(c);
       },
       1},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TearDown();
    SetUp();
    AjouterBase();
    c.Preparer(*Net, *Xi);
    const TRefus r = Refus(Module->Serveur());
    EXPECT_EQ(r.Classe, u"");
    EXPECT_EQ(Ecouteur.Ecritures, c.Ecritures);
    EXPECT_TRUE(Module->Serveur().EstActif());
    // Once written, going live again writes nothing.
    Module->Serveur().SetTcpActif(false);
    Module->Serveur().SetUdpActif(false);
    Refus(Module->Serveur());
    EXPECT_EQ(Ecouteur.Ecritures, c.Ecritures);
  }
}

TEST_F(ModuleServeurDonnees, UnEchecDEcritureRefuseLaMiseEnService) {
  AjouterBase();
  Net->AjouterEtat(EtatsNetBase::CommandesLues);
  essai::TNetFormatterNB::EchecEcriture() = true;
  const TRefus r = Refus(Module->Serveur());
  EXPECT_EQ(r.Classe, u"EErreurMiseEnServiceBaseNonSauvee");
  EXPECT_EQ(r.Message, u"Echec de l'enregistrement de la base avant mise en service");
  EXPECT_FALSE(Module->Serveur().EstActif());
  // The base stays loaded with its file.
  EXPECT_TRUE(Net->EstChargee());
  EXPECT_TRUE(Net->FichierAccessible());
}

TEST_F(ModuleServeurDonnees, LesInfosPublieesAnnoncentChaqueChangementUneFois) {
  AjouterBase();
  EXPECT_EQ(Infos.Nombre(IBPS_EtatChargeChange), 1u);
  Net->FermerBase();
  EXPECT_FALSE(Module->InfosBasePubliee()->GetEtatCharge());
  EXPECT_EQ(Infos.Nombre(IBPS_EtatChargeChange), 2u);
  // The base's own name events, and the setters.
  Infos.Evenements.clear();
  IInfosBasePublieeServeur* i = Module->InfosBasePubliee();
  i->SetNomBase(u"/srv/bases/ecole.nbe");
  i->SetNomBase(u"/srv/bases/ecole.nbe");
  i->SetEtatCharge(false);
  i->SetIdentifiantBase(u"{ID}");
  EXPECT_EQ(Infos.Evenements, std::vector<TypeEventInfosBasePublieeServeur>{IBPS_NomBaseChange});
  EXPECT_EQ(i->GetIdentifiantBase(), u"{ID}");
}

TEST_F(ModuleServeurDonnees, LeNomDeFichierDuHostEstLaFinDuNomDeBase) {
  const struct {
    const char16_t* Nom;
    const char16_t* Fichier;
  } LCas[] = {
      {u"C:\\Bases\\ecole.nbe", u"ecole.nbe"},
      {u"/srv/bases/ecole.nbe", u"ecole.nbe"},
      {u"serveur:ecole.nbe", u"ecole.nbe"},
      {u"a/b\\c:d", u"d"},
      {u"ecole.nbe", u"ecole.nbe"},
      {u"bases/", u""},
      {u"", u""},
  };
  Module->InfosBasePubliee()->SetIdentifiantBase(u"{B5}");
  for (const auto& c : LCas) {
    Module->InfosBasePubliee()->SetNomBase(c.Nom);
    UString f = u"?", i;
    ASSERT_TRUE(Module->Serveur().OnRemplirInfosHostServeur);
    Module->Serveur().OnRemplirInfosHostServeur(3, f, i);
    EXPECT_EQ(f, c.Fichier) << std::string(VersUtf8(c.Nom));
    EXPECT_EQ(i, u"{B5}");
  }
}

namespace tessaron::module_serveur_donnees_test {
class TModeExclusifEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
 public:
  TS_CLASSE(TModeExclusifEssai, TObjetInterfacable)
  TS_INTERFACES(IConsultationEtatModeExclusif)
  TModeExclusifEssai() : TObjetInterfacable(true) {}
  bool ModeExclusifEnCours() override { return EnCours; }
  bool DetientModeExclusif(int32_t AIdentConnexion) override {
    return AIdentConnexion == Detenteur;
  }
  bool EnCours = true;
  int32_t Detenteur = 7;
};
}  // namespace tessaron::module_serveur_donnees_test

TEST_F(ModuleServeurDonnees, ModeExclusifSelonLesAutorisationsDuServeur) {
  auto m = Nouveau<TModeExclusifEssai>();
  TInscriptionExtensions LInscription(IConsultationEtatModeExclusif::IID, IPtr<IInterface>(m));
  uint32_t LDuServeur = 0;
  Module->SetSourceAutorisations([&](int32_t, const UString& AOrdre, int32_t AInterlocuteur) {
    EXPECT_EQ(AOrdre, u"TRequeteReseau");
    EXPECT_EQ(AInterlocuteur, 4);
    return LDuServeur;
  });
  auto Autorise = [&](int32_t AConnexion, int32_t AEcritParLEmetteur) {
    return Module->Serveur().OnTraitementOrdreReseauAutorise(AConnexion, u"TRequeteReseau",
                                                             AEcritParLEmetteur, 4);
  };
  const struct {
    uint32_t Autorisations;
    bool Detenteur, Autre, SansMode;
  } LCas[] = {
      {0, true, true, true},  {1, false, false, true}, {5, false, true, true},
      {9, true, false, true}, {13, true, true, true},  {4, true, true, true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Autorisations);
    LDuServeur = c.Autorisations;
    m->EnCours = true;
    // What the sender writes changes nothing.
    for (int32_t LEcrit : {0, 1, 13}) {
      EXPECT_EQ(Autorise(7, LEcrit), c.Detenteur);
      EXPECT_EQ(Autorise(8, LEcrit), c.Autre);
    }
    m->EnCours = false;
    EXPECT_EQ(Autorise(8, 1), c.SansMode);
  }
  // Without a source the server knows no authorisation: allowed.
  Module->SetSourceAutorisations(nullptr);
  m->EnCours = true;
  EXPECT_TRUE(Autorise(8, 1));
}

TEST_F(ModuleServeurDonnees, ErreursDeSocket) {
  for (bool LEnvoi : {false, true}) {
    bool LFermer = LEnvoi;
    int LCode = 10054;
    Module->Serveur().OnErreurSocket(LEnvoi, LFermer, LCode);
    EXPECT_EQ(LFermer, !LEnvoi);
    EXPECT_EQ(LCode, 0);
  }
}

TEST(ModuleServeurDonneesVie, PublieSesInfosEtLieSonTransport) {
  struct TTransport : TObjetInterfacable {
    explicit TTransport(bool& ALibere) : TObjetInterfacable(true), FLibere(ALibere) {}
    ~TTransport() override { FLibere = true; }
    bool& FLibere;
  };
  bool LLibere = false, LHandlersEnPlace = false;
  SetLiaisonTransportServeurDonnees([&](TVueServeurDonnees& s) {
    LHandlersEnPlace = s.OnQueryActivation && s.OnChangementActivation &&
                       s.OnTraitementOrdreReseauAutorise && s.OnRemplirInfosHostServeur &&
                       s.OnErreurSocket;
    s.SetTransport(IPtr<IInterface>(Nouveau<TTransport>(LLibere)));
  });
  {
    TModuleEssai m;
    SetLiaisonTransportServeurDonnees(nullptr);
    EXPECT_TRUE(LHandlersEnPlace);
    EXPECT_EQ(GetExtensionTypee<IInfosBasePublieeServeur>().get(), m.InfosBasePubliee());
    // One published base only.
    EXPECT_THROW(TModuleEssai{}, EListError);
    EXPECT_EQ(GetExtensionTypee<IInfosBasePublieeServeur>().get(), m.InfosBasePubliee());
    EXPECT_FALSE(LLibere);
  }
  EXPECT_TRUE(LLibere);
  EXPECT_FALSE(GetExtensionTypee<IInfosBasePublieeServeur>());
}

namespace tessaron::module_serveur_donnees_test {
class TStockageConnexionEssai : public TObjetInterfacable,
                                public virtual IStockageParametresConnexionServeur {
 public:
  TS_CLASSE(TStockageConnexionEssai, TObjetInterfacable)
  TS_INTERFACES(IStockageParametresConnexionServeur)
  TStockageConnexionEssai() : TObjetInterfacable(true) {}
  void Charger(TypeParametresConnexionServeur& p) override {
    Recu = p;
    p.PortTCP = u"61000";
    p.ActivationUDP = false;
    p.DeconnexionClientsTcpMorts = true;
    p.AdresseEcoute = u"127.0.0.1";
    if (Lever) throw EReadError(u"fichier illisible");
  }
  void Sauver(const TypeParametresConnexionServeur&) override {}
  TypeParametresConnexionServeur Recu;
  bool Lever = false;
};
}  // namespace tessaron::module_serveur_donnees_test

TEST(ModuleServeurDonneesVie, LitLesParametresDeConnexionEnregistres) {
  for (bool LLever : {false, true}) {
    SCOPED_TRACE(LLever);
    auto LStockage = Nouveau<TStockageConnexionEssai>();
    LStockage->Lever = LLever;
    TInscriptionExtensions LInscription(IStockageParametresConnexionServeur::IID,
                                        IPtr<IInterface>(LStockage));
    {
      TModuleEssai m;
      // The store starts from the module's own values.
      EXPECT_EQ(LStockage->Recu.PortTCP, u"49500");
      EXPECT_EQ(LStockage->Recu.PortUDP, u"55200");
      EXPECT_TRUE(LStockage->Recu.ActivationUDP);
      TVueServeurDonnees& s = m.Serveur();
      // A store that cannot be read changes nothing.
      EXPECT_EQ(s.PortTcp(), LLever ? u"49500" : u"61000");
      EXPECT_EQ(s.PortUdp(), u"55200");
      EXPECT_EQ(s.AvecUdp(), LLever);
      EXPECT_EQ(s.DeconnecterClientsMorts(), !LLever);
      EXPECT_EQ(s.AdresseEcoute(), LLever ? u"" : u"127.0.0.1");
    }
  }
}
