#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "database/XiServeursDonnees.h"
#include "essais/JournalEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/ProxyServiceInvocable.h"
#include "protocol/ChiffreurClientServeur.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/TachesAutoEssai.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/ListeNetBases.h"
#include "school/files/ModuleScoServeurDonnees.h"
#include "school/files/tests/BaseAfficheeEssai.h"
#include "school/interfaces/people/ServicesCopiesUtilisateurs.h"
#include "service/application/TachePlanifiee.h"

using namespace tessaron;

namespace module_sco_serveur_donnees_test {

std::vector<uint8_t> ParametresDe(TCommandeTestConnexion& ACommande) {
  TMemoryStream f;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  ACommande.SerialiserParametres(b.get());
  return f.Octets();
}

std::vector<uint8_t> Entier32(int32_t v) {
  std::vector<uint8_t> r(4);
  for (size_t i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  return r;
}

}  // namespace module_sco_serveur_donnees_test

using namespace module_sco_serveur_donnees_test;

TEST(CommandeTestConnexion, ParametresLusEtJetes) {
  auto c = Nouveau<TCommandeTestConnexion>(true);
  EXPECT_TRUE(c->AttendReponse());
  EXPECT_GT(c->DateCreation, 40000.0);
  EXPECT_EQ(c->NombreValeurs, 0);
  c->NombreValeurs = 3;
  std::vector<uint8_t> LOctets = ParametresDe(*c);
  ASSERT_EQ(LOctets.size(), 16u);
  EXPECT_EQ(std::vector<uint8_t>(LOctets.begin(), LOctets.begin() + 4), Entier32(3));
  // Followed by one more byte, which the receiver leaves unread.
  LOctets.push_back(0x5A);
  TMemoryStream f(LOctets);
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  auto r = Nouveau<TCommandeTestConnexion>(true);
  r->DeserialiserParametres(b.get());
  EXPECT_EQ(r->NombreValeurs, 3);
  EXPECT_EQ(f.GetPosition(), 16);
  IPtr<IResultat> LResultat;
  r->Executer(LResultat);
  EXPECT_FALSE(LResultat);
}

TEST(CommandeTestConnexion, RecreeeDepuisSonNomDeClasse) {
  auto c = Nouveau<TCommandeTestConnexion>(true);
  c->NombreValeurs = 2;
  TMemoryStream f;
  {
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    b->EcrireObjet(c.get(), TFSModeRequete::Instance());
  }
  f.SetPosition(0);
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  IPtr<IInterface> LLu = b->LireInterface(TFSModeRequete::Instance());
  auto* LCommande = dynamic_cast<TCommandeTestConnexion*>(LLu.get());
  ASSERT_NE(LCommande, nullptr);
  EXPECT_EQ(LCommande->NombreValeurs, 2);
  EXPECT_EQ(LCommande->GetNomOrdre(), u"TCommandeTestConnexion");
  EXPECT_EQ(f.Restant(), 0);
}

TEST(CommandeTestConnexion, ComptesRefuses) {
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  std::vector<Cas> LCas = {
      {"negatif", Entier32(-1)},
      {"plus de valeurs que d'octets", Entier32(3)},
      {"immense", Entier32(0x7FFFFFFF)},
      {"compte tronque", {1, 0}},
  };
  LCas[1].Octets.resize(4 + 11);
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream f(c.Octets);
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    auto r = Nouveau<TCommandeTestConnexion>(true);
    EXPECT_THROW(r->DeserialiserParametres(b.get()), EReadError);
  }
}

// --- The school module.

namespace tessaron::module_sco_serveur_donnees_test {

class TModeExclusifEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
 public:
  TS_CLASSE(TModeExclusifEssai, TObjetInterfacable)
  TS_INTERFACES(IConsultationEtatModeExclusif)
  TModeExclusifEssai() : TObjetInterfacable(true) {}
  bool ModeExclusifEnCours() override { return true; }
};

// The copy services, which note their calls in a shared log.
class TCopiesEssai : public TObjetInterfacable,
                     public TNonApplicable_IServiceCopieUtilisateur,
                     public TNonApplicable_IServiceCopieGroupeUtilisateur {
 public:
  TS_CLASSE(TCopiesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCopieUtilisateur, IServiceCopieGroupeUtilisateur)
  explicit TCopiesEssai(std::vector<std::string>& AJournal)
      : TObjetInterfacable(true), FJournal(AJournal) {}
  void Synchroniser() override {
    FJournal.push_back("utilisateurs");
    if (Echec) throw Exception(u"base verrouillée");
  }
  void Synchroniser(bool AEtCopieUtilisateur) override {
    FJournal.push_back(AEtCopieUtilisateur ? "groupes+utilisateurs" : "groupes");
  }
  bool Echec = false;

 private:
  std::vector<std::string>& FJournal;
};

class TProxyCopiesEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyCopiesEssai, TProxyServiceInvocable)
  explicit TProxyCopiesEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class TModuleEssai : public TModuleScoServeurDonnees {
 public:
  TModuleEssai()
      : TModuleScoServeurDonnees(nullptr, nullptr, u"KIV", PCV_KIV, u"49500", u"55200", 0) {}
  using TModuleScoServeurDonnees::SetBaseXi;
};

TypeLoginChiffre Login(UStringView ATexte) {
  TypeLoginChiffre r;
  r.SetEnClair(ATexte);
  return r;
}

// A school base with two teachers and a staff member who may log in, and a
// module that serves it.
class ModuleScoServeurDonnees : public ::testing::Test {
 protected:
  void SetUp() override {
    FMatiere = Nouvel(b->XiMatiere());
    FStatut = Nouvel(b->XiStatut());
    FProfilKiv = Profil(u"Emploi du temps", true, false);
    FProfilNotes = Profil(u"Notes", false, true);
    FDupont = Professeur(u"DUPONT", u"Ana", u"dupont", u"MdpDupont", FProfilKiv);
    FMartin = Professeur(u"MARTIN", u"Léo", u"martin", u"MdpMartin", FProfilNotes);
    TypePersonnel p;
    b->XiPersonnel()->ValeursParDefaut(p);
    p.NumeroAuthentifiant = Authentifiant(u"cpe", u"MdpCpe");
    p.NumeroAuthentifiantENT = Authentifiant(u"", u"");
    FCpe = b->XiPersonnel()->CreerArticle(p);
    FModule.SetBaseXi(&*b);
  }
  void TearDown() override { FModule.SetBaseXi(nullptr); }

  // A record of the table at its defaults.
  template <class TTable>
  static uint32_t Nouvel(TTable* ATable) {
    std::remove_cvref_t<decltype(*ATable->TrouverArticle(0))> r;
    ATable->ValeursParDefaut(r);
    return ATable->CreerArticle(r);
  }
  uint32_t Authentifiant(UStringView ALogin, UStringView AMotDePasse) {
    TypeAuthentifiant a;
    b->XiAuthentifiant()->ValeursParDefaut(a);
    a.Login.SetEnClair(ALogin);
    a.MotDePasse.SetEnClair(AMotDePasse);
    return b->XiAuthentifiant()->CreerArticle(a);
  }
  uint32_t Profil(UStringView ALibelle, bool AKivActif, bool ASaisieNotes) {
    TypeAutorisationProfesseur a;
    b->XiAutorisationProfesseur()->ValeursParDefaut(a);
    a.Libelle = UString(ALibelle);
    a.AutKivActif = AKivActif;
    a.AutModeEnseignant.SaisieNotes = ASaisieNotes;
    return b->XiAutorisationProfesseur()->CreerArticle(a);
  }
  uint32_t Professeur(UStringView ANom, UStringView APrenom, UStringView ALogin,
                      UStringView AMotDePasse, uint32_t AProfil) {
    TypeProfesseur p;
    b->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = UString(ANom);
    p.Prenom = UString(APrenom);
    p.NumeroAutorisation = AProfil;
    p.NumeroAuthentifiant = Authentifiant(ALogin, AMotDePasse);
    p.NumeroAuthentifiantENT = Authentifiant(u"", u"");
    p.NumeroAuthentifiantTulvanex = Authentifiant(u"", u"");
    p.NumeroContraintes = Nouvel(b->XiContraintesProfesseur());
    p.NumeroMatierePref = FMatiere;
    p.NumeroStatut = FStatut;
    return b->XiProfesseur()->CreerArticle(p);
  }
  uint32_t IdentProf(uint32_t n) { return b->XiProfesseur()->GetIdent(n); }
  // A 16-byte block encrypted with the guest's login and a person's login.
  std::vector<uint8_t> Bloc(UStringView ALoginPersonne) {
    TChiffreurClientServeur c(Login(u"invite"), Login(ALoginPersonne));
    return c.Chiffrer(Masque);
  }

  const std::vector<uint8_t> Masque = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  TBaseScoEssai b;
  TModuleEssai FModule;
  uint32_t FMatiere = 0, FStatut = 0, FProfilKiv = 0, FProfilNotes = 0, FDupont = 0, FMartin = 0,
           FCpe = 0;
};

TEST_F(ModuleScoServeurDonnees, IdentiteDesProfesseursEtDuPersonnel) {
  struct Cas {
    const char* Nom;
    bool Professeur;
    TypeProduitCorvalis Produit;
    uint32_t Ident;
    const char16_t* Login;
    bool Accepte;
  };
  const uint32_t d = IdentProf(FDupont), m = IdentProf(FMartin),
                 c = b->XiPersonnel()->GetIdent(FCpe);
  const Cas LCas[] = {
      {"emploi du temps, AutKivActif", true, PCV_KIV, d, u"DUPONT", true},
      {"emploi du temps sans AutKivActif", true, PCV_KIV, m, u"martin", false},
      {"vie scolaire, saisie des notes", true, PCV_MALVERO, m, u"martin", true},
      {"vie scolaire sans saisie des notes", true, PCV_MALVERO, d, u"dupont", false},
      {"login d'un autre professeur", true, PCV_KIV, d, u"martin", false},
      {"Ident inconnu", true, PCV_KIV, 999999, u"dupont", false},
      {"autre produit", true, PCV_NEBRIX, d, u"dupont", false},
      {"personnel, vie scolaire", false, PCV_MALVERO, c, u"cpe", true},
      {"personnel, emploi du temps", false, PCV_KIV, c, u"cpe", false},
      {"personnel, autre login", false, PCV_MALVERO, c, u"dupont", false},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    TypeResultatReponseLogin LCode = UtilisateurDejaLogue;
    TVueServeurDonnees& s = FModule.Serveur();
    const auto& LEvenement =
        k.Professeur ? s.OnIdentificationProfesseur : s.OnIdentificationPersonnel;
    EXPECT_EQ(LEvenement(k.Produit, k.Ident, Login(k.Login), LCode), k.Accepte);
    EXPECT_EQ(LCode, k.Accepte ? LoginOk : ConnexionRefusee);
  }
}

TEST_F(ModuleScoServeurDonnees, LoginChiffreDUnSeulProfesseur) {
  const auto LBloc = Bloc(u"martin");
  TypeSortiesLoginChiffre o;
  ASSERT_EQ(
      FModule.Serveur().IdentifierLoginChiffre(LBloc.data(), static_cast<int32_t>(LBloc.size()),
                                               ML_ModeEnseignant, Login(u"invite"), o),
      1);
  EXPECT_EQ(std::vector<uint8_t>(o.Dechiffre.begin(), o.Dechiffre.end()), Masque);
  EXPECT_EQ(o.GenreTrouve, ML_ModeEnseignant);
  EXPECT_EQ(o.Login.GetEnClair(), u"martin");
  EXPECT_EQ(o.MotDePasse.GetEnClair(), u"MdpMartin");
  EXPECT_EQ(o.IdentPersonne, IdentProf(FMartin));
  EXPECT_NE(o.Nom.find(u"MARTIN"), UString::npos);
  // The staff member is found among the staff only.
  const auto LBlocCpe = Bloc(u"CPE");
  TypeSortiesLoginChiffre p;
  EXPECT_EQ(
      FModule.IdentifierLoginChiffre(LBlocCpe.data(), 72, ML_ModeEnseignant, Login(u"invite"), p),
      0);
  EXPECT_EQ(
      FModule.IdentifierLoginChiffre(LBlocCpe.data(), 72, ML_VieScolaire, Login(u"invite"), p), 1);
  EXPECT_EQ(p.IdentPersonne, b->XiPersonnel()->GetIdent(FCpe));
  EXPECT_EQ(p.GenreTrouve, ML_VieScolaire);
}

TEST_F(ModuleScoServeurDonnees, LoginChiffreRefuse) {
  // Another teacher with dupont's login record (the login index keeps one
  // "Dupont" per kind and population): the block decrypts for both.
  const uint32_t LBis = Professeur(u"DUPONT", u"Bis", u"Dupont bis", u"Autre", FProfilKiv);
  TypeProfesseur LProfesseurBis = *b->XiProfesseur()->TrouverArticle(LBis);
  LProfesseurBis.NumeroAuthentifiant =
      b->XiAuthentifiant()->TrouverParLoginEnClair(u"Dupont", GAut_Nebrix, GConnex_PersonnelProfs);
  ASSERT_NE(LProfesseurBis.NumeroAuthentifiant, 0u);
  ASSERT_TRUE(b->XiProfesseur()->Modifier(LBis, LProfesseurBis));
  std::vector<uint8_t> LAutreGuest =
      TChiffreurClientServeur(Login(u"autre"), Login(u"martin")).Chiffrer(Masque);
  const std::vector<uint8_t> LMartin = Bloc(u"martin");
  std::vector<uint8_t> LTrenteDeux = TChiffreurClientServeur(Login(u"invite"), Login(u"martin"))
                                         .Chiffrer(std::vector<uint8_t>(32, 7));
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Bloc;
    TypeModeDeLogin Genre;
    int32_t Nombre;
  };
  const Cas LCas[] = {
      {"personne", Bloc(u"inconnu"), ML_ModeEnseignant, 0},
      {"autre invite", LAutreGuest, ML_ModeEnseignant, 0},
      {"deux professeurs", Bloc(u"dupont"), ML_ModeEnseignant, 2},
      {"mode administratif", LMartin, ML_ModeAdministratif, 0},
      {"32 octets en clair", LTrenteDeux, ML_ModeEnseignant, 0},
      {"bloc tronque", std::vector<uint8_t>(LMartin.begin(), LMartin.begin() + 39),
       ML_ModeEnseignant, 0},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeSortiesLoginChiffre o;
    o.IdentPersonne = 77;
    o.Nom = u"intact";
    o.Autre = 5;
    EXPECT_EQ(FModule.IdentifierLoginChiffre(c.Bloc.data(), static_cast<int32_t>(c.Bloc.size()),
                                             c.Genre, Login(u"invite"), o),
              c.Nombre);
    EXPECT_EQ(o.Autre, 5u);
    if (c.Nombre == 0) {
      EXPECT_EQ(o.IdentPersonne, 77u);
      EXPECT_EQ(o.Nom, u"intact");
      EXPECT_TRUE(o.Login.FValeurChiffree.empty());
      EXPECT_EQ(o.Dechiffre, (std::array<uint8_t, 16>{}));
    }
  }
}

TEST_F(ModuleScoServeurDonnees, TachesSuiventLActiviteDuServeur) {
  std::vector<std::string> LJournal;
  b->AjouterObjetDeClasse(TTachesAutoNebrix::ClasseStatique(),
                          CreerNonCompte<essai::TTachesTrace>(LJournal));
  if (!b->GetCompteursVerrouillages())
    CreerNonCompte<TCompteursVerrouillagesNebrix>(&*b,
                                                  std::make_unique<TGestionCompteurVerrouillage>(),
                                                  std::make_unique<TGestionCompteurVerrouillage>());
  TCompteursVerrouillagesNebrix* c = b->GetCompteursVerrouillages();
  ASSERT_NE(c, nullptr);
  const auto Verrouiller = [c] {
    c->PourCompactageCours()->IncCompteur(2, 0);
    c->PourMajAnnulations()->IncCompteur(1, 0);
  };
  // The users base's single data server identifies the data server once active.
  auto* LServeurs = CreerNonCompte<TXiServeurDonnees>();
  LServeurs->SetServeurDonneesUnique(5);
  FModule.SetServeursDonnees(LServeurs);
  TVueServeurDonnees& s = FModule.Serveur();
  Verrouiller();
  {
    // Two days on, the new base's first archive is due: it runs at once.
    const double LPlusTard = MaintenantTachesPlanifiees().Valeur + 2;
    TSourceMaintenantTaches LHorloge([LPlusTard] { return TDateTime(LPlusTard); });
    s.SetTcpActif(true);
  }
  EXPECT_EQ(s.GetIdentServeurDonnees(), 5u);
  FModule.SetServeursDonnees(nullptr);
  LServeurs->Detruire();
  EXPECT_EQ(LJournal, (std::vector<std::string>{"compactage on", "sauvegarde on", "archivage on",
                                                "archivage run"}));
  EXPECT_EQ(c->PourCompactageCours()->Compteur(), 0);
  EXPECT_EQ(c->PourMajAnnulations()->Compteur(), 0);
  // Still active through its UDP part: the tasks stay on.
  LJournal.clear();
  s.SetUdpActif(true);
  s.SetTcpActif(false);
  EXPECT_EQ(LJournal.front(), "compactage on");
  s.SetUdpActif(false);
  s.SetTcpActif(true);
  LJournal.clear();
  Verrouiller();
  s.SetTcpActif(false);
  EXPECT_EQ(LJournal,
            (std::vector<std::string>{"compactage off", "sauvegarde off", "archivage off"}));
  EXPECT_EQ(c->PourCompactageCours()->Compteur(), 0);
  EXPECT_EQ(c->PourMajAnnulations()->Compteur(), 0);
  // Without a base nothing is switched.
  LJournal.clear();
  Verrouiller();
  FModule.SetBaseXi(nullptr);
  s.SetTcpActif(true);
  EXPECT_TRUE(LJournal.empty());
  EXPECT_EQ(c->PourCompactageCours()->Compteur(), 2);
}

TEST_F(ModuleScoServeurDonnees, SynchronisationDesCopies) {
  std::vector<std::string> LAppels;
  auto LCopies = Nouveau<TCopiesEssai>(LAppels);
  TListeProxiesServicesInvocables LListe;
  for (const TGUID& g : {IServiceCopieUtilisateur::IID, IServiceCopieGroupeUtilisateur::IID}) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyCopiesEssai>(g);
    p->SetService(IPtr<IInterface>(LCopies));
    LListe.AjouterProxy(p);
  }
  TSetupBaseXi::SetListeProxies(&*b, &LListe);
  auto LJournal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions LJournalEnregistre(IAdminJournalEvenement::IID,
                                            IPtr<IInterface>(LJournal));
  TVueServeurDonnees& s = FModule.Serveur();

  // No base published: nothing.
  s.OnChangementUtilisateur();
  s.OnChangementGroupeUtilisateurs();
  EXPECT_TRUE(LAppels.empty());

  FModule.InfosBasePubliee()->SetEtatCharge(true);
  s.OnChangementUtilisateur();
  s.OnChangementAffectationUtilisateur();
  s.OnChangementGroupeUtilisateurs();
  EXPECT_EQ(LAppels, (std::vector<std::string>{"utilisateurs", "utilisateurs", "groupes"}));

  {
    LAppels.clear();
    TInscriptionExtensions LExclusif(IConsultationEtatModeExclusif::IID,
                                     Nouveau<TModeExclusifEssai>());
    s.OnChangementUtilisateur();
    s.OnChangementGroupeUtilisateurs();
    EXPECT_TRUE(LAppels.empty());
  }

  // A failure is journalled and the module goes on.
  LCopies->Echec = true;
  EXPECT_NO_THROW(s.OnChangementUtilisateur());
  ASSERT_EQ(LJournal->Evenements.size(), 1u);
  EXPECT_NE(LJournal->Evenements[0].find(u"IServiceCopieUtilisateur"), UString::npos);
  EXPECT_NE(LJournal->Evenements[0].find(u"base verrouillée"), UString::npos);
  s.OnChangementGroupeUtilisateurs();
  EXPECT_EQ(LAppels.back(), "groupes");
  TSetupBaseXi::SetListeProxies(&*b, nullptr);
}

// Security settings as a factory of the tests makes them.
struct IParametresSecuriteEssai : public virtual IInterface {
  TS_INTERFACE(IParametresSecuriteEssai, "{74CC978B-6C8D-4F43-8573-21A58C5798C7}");
};

class TParametresSecuriteEssai : public TParametresSecuriteServeurDonnees,
                                 public virtual IParametresSecuriteEssai {
 public:
  TS_CLASSE(TParametresSecuriteEssai, TParametresSecuriteServeurDonnees)
  TS_INTERFACES(IParametresSecuriteEssai)
  void ChargerEtInitialiser() override {
    Appels.push_back("charger");
    if (Refuser) throw EConvertError(u"texte refusé");
  }
  void SetNomsRepertoiresLog(const UString& AJournal, const UString& ALog) override {
    Appels.push_back("noms " + essai::S(AJournal) + " " + essai::S(ALog));
  }
  void ArmerTimer() override { Appels.push_back("armer"); }
  TGUID GuidAdministration() const override { return IParametresSecuriteEssai::IID; }
  std::vector<std::string> Appels;
  bool Refuser = false;
};

TEST(ModuleScoServeurDonneesCreation, ParametresDeSecuritePublies) {
  {
    TModuleEssai LModule;  // no factory: no settings
    EXPECT_EQ(LModule.ParametresSecurite(), nullptr);
  }
  for (const bool LRefuser : {false, true}) {
    SCOPED_TRACE(LRefuser);
    int LFabrications = 0;
    IInterface* LRecu = nullptr;
    SetFabriqueParametresSecurite([&](IInterface* AParametres) {
      ++LFabrications;
      LRecu = AParametres;
      auto p = Nouveau<TParametresSecuriteEssai>();
      p->Refuser = LRefuser;
      return IPtr<TParametresSecuriteServeurDonnees>(p);
    });
    {
      TModuleEssai LModule;
      EXPECT_EQ(LFabrications, 1);
      EXPECT_EQ(LRecu, LModule.Parametres());
      auto p = GetExtensionTypee<IParametresSecuriteEssai>();
      ASSERT_TRUE(p);
      auto* LParametres = dynamic_cast<TParametresSecuriteEssai*>(LModule.ParametresSecurite());
      ASSERT_TRUE(LParametres);
      EXPECT_EQ(static_cast<IInterface*>(LParametres), p.get());
      // A refused stored text does not stop the module: the folders and the timer follow.
      EXPECT_EQ(LParametres->Appels,
                (std::vector<std::string>{"charger", "noms Journaux connexions_serveur", "armer"}));
    }
    EXPECT_FALSE(GetExtensionTypee<IParametresSecuriteEssai>());
  }
  SetFabriqueParametresSecurite(nullptr);
}

TEST(ModuleScoServeurDonneesCreation, LaFabriqueDuTransportPasseAvantCelleDeLApplication) {
  int LDeLApplication = 0, DuTransport = 0;
  SetFabriqueParametresSecurite([&](IInterface*) {
    ++LDeLApplication;
    return IPtr<TParametresSecuriteServeurDonnees>(Nouveau<TParametresSecuriteEssai>());
  });
  SetLiaisonTransportServeurDonnees([&](TVueServeurDonnees& s) {
    s.FabriqueParametresSecurite = [&](IInterface*) {
      ++DuTransport;
      return IPtr<TParametresSecuriteServeurDonnees>(Nouveau<TParametresSecuriteEssai>());
    };
  });
  {
    TModuleEssai LModule;
    EXPECT_EQ(DuTransport, 1);
    EXPECT_EQ(LDeLApplication, 0);
    EXPECT_TRUE(GetExtensionTypee<IParametresSecuriteEssai>());
  }
  SetLiaisonTransportServeurDonnees(nullptr);
  SetFabriqueParametresSecurite(nullptr);
}

// The module follows the base of rank 0 of the registered list: one there at
// creation, its loading and unloading, its removal; other ranks are not its.
TEST(ModuleScoServeurDonneesCreation, SuitLaBaseDeRangZeroDeLaListe) {
  auto LInstanciateur = Nouveau<essai::TInstanciateurNB>();
  auto LListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(LInstanciateur));
  TInscriptionExtensions LEnregistree(IListeNetBases::IID, IPtr<IInterface>(LListe));
  TNetBase* LRang0 = LListe->CreerBase(0, nullptr);
  LRang0->SetChemin(u"/srv/bases/ecole.nbe", true);
  {
    TModuleEssai LModule;
    TVueServeurDonnees& s = LModule.Serveur();
    EXPECT_EQ(s.GetBaseDeDonnees().get(), static_cast<IBaseDeDonnees*>(LRang0));
    EXPECT_FALSE(LModule.InfosBasePubliee()->GetEtatCharge());
    EXPECT_EQ(LModule.InfosBasePubliee()->GetNomBase(), u"/srv/bases/ecole.nbe");

    TNetBase* LRang1 = LListe->CreerBase(1, nullptr);
    IPtr<IErreur> e;
    LRang1->TerminerLecture(nullptr, true, e);
    EXPECT_EQ(s.GetBaseDeDonnees().get(), static_cast<IBaseDeDonnees*>(LRang0));
    EXPECT_FALSE(LModule.InfosBasePubliee()->GetEtatCharge());

    LRang0->TerminerLecture(nullptr, true, e);
    EXPECT_TRUE(LModule.InfosBasePubliee()->GetEtatCharge());
    EXPECT_EQ(LModule.GetNetBase(), LRang0);
    // Not a school base: served, but as no school data.
    EXPECT_EQ(LModule.BaseXi(), nullptr);
    UString f, i;
    s.OnRemplirInfosHostServeur(1, f, i);
    EXPECT_EQ(f, u"ecole.nbe");
    EXPECT_EQ(i, LRang0->GetIdentifiantBase());

    LListe->SupprimerBase(0);
    EXPECT_FALSE(s.GetBaseDeDonnees());
    EXPECT_EQ(LModule.GetNetBase(), nullptr);
    EXPECT_FALSE(LModule.InfosBasePubliee()->GetEtatCharge());
    // A new base of rank 0 is followed in its turn.
    TNetBase* LNouvelle = LListe->CreerBase(0, nullptr);
    EXPECT_EQ(s.GetBaseDeDonnees().get(), static_cast<IBaseDeDonnees*>(LNouvelle));
  }
  LListe->Vider();
}

class TDemarrageEssai : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
 public:
  TS_CLASSE(TDemarrageEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseDemarrageServeur)
  TDemarrageEssai() : TObjetInterfacable(true) {}
  bool GetChargementBase() override { return false; }
  void SetChargementBase(bool) override {}
  void GetNomBase(UString&) override {}
  void SetNomBase(const UString&) override {}
  void Lire() override { ++Lectures; }
  void Ecrire() override { ++Ecritures; }
  int Lectures = 0, Ecritures = 0;
};

TEST(ModuleScoServeurDonneesCreation, LeGestionnaireDeDemarrageLitSesParametres) {
  auto d = Nouveau<TDemarrageEssai>();
  TInscriptionExtensions LEnregistre(IGestionBaseDemarrageServeur::IID, IPtr<IInterface>(d));
  TModuleEssai LModule;
  EXPECT_EQ(d->Lectures, 1);
  EXPECT_EQ(d->Ecritures, 0);
}

}  // namespace tessaron::module_sco_serveur_donnees_test
