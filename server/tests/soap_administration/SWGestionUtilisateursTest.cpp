// The users port type through the SOAP registry: the supervisor's password
// (trimmed, at least 8 characters, failures journalled and reported) and the
// replacement of the users base by a file confined to the server's folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "database/BaseXiUTI.h"
#include "database/NetBaseUTI.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "server/FichierMDPSPR.h"
#include "server/SWGestionUtilisateurs.h"
#include "web/MoteurSoap.h"

namespace tessaron {
namespace test_sw_gestion_utilisateurs {

namespace fs = std::filesystem;

class TJournalSWU : public essai::TJournalEssai {
 public:
  TS_CLASSE(TJournalSWU, essai::TJournalEssai)
  bool Echouer = false;
  void AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                        const UString& AMessage) override {
    // Only entries of status 0 fail, so the status 2 entry that reports the failure can still be
    // recorded. Throwing before the base class is called keeps the refused entry out of
    // Evenements.
    if (Echouer && AStatut == 0) throw Exception(u"journal plein");
    TJournalEssai::AjouterEvenement(ACategorie, AStatut, AMessage);
  }
};

// A users-base manager over one base; replacing it with an accepted file
// gives the supervisor the password "nouveau-mdp" and names one data server.
class TGestionSWU : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionSWU, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs)
  explicit TGestionSWU(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TNetBaseUTI* GetNetBase() override { return nullptr; }
  void GetNomFichier(UString& n) override { n.clear(); }
  void SetNomFichier(const UString&) override {}
  void Initialiser() override {}
  void Liberer() override {}
  void CreerBaseUTI(TBaseXiUTI*&, IPtr<TNetBaseUTI>&) override {}
  int32_t Charger(bool) override { return 0; }
  void EcrireDansFlux(TStream*, bool) override {}
  void LireDepuisFlux(TStream*, bool) override {}
  bool Remplacer(const UString& AFichier) override {
    // Recorded before Accepter is looked at, so a test can tell a path the port stopped (no entry)
    // from one the manager refused (one entry).
    Fichiers.push_back(AFichier);
    if (!Accepter) return false;
    TypeMotDePasseChiffre m;
    m.SetEnClair(u"nouveau-mdp");
    ModifierMotDePasseUtilisateur(Base, Base->Utilisateurs()->NumeroSuperviseur(), m, true);
    TypeServeurDonnees d;
    d.GUID = u"DS1";
    d.NomSysteme = u"DS1";
    // The new article's number is kept so that a test can compare it with the number handed to the
    // server.
    ServeurCree = Base->ServeursDonnees()->CreerArticle(d);
    return true;
  }
  bool Ecrire() override { return true; }
  void RemplacerDonnees(IFormatter*) override {}
  TStream* GetFluxFichier() override { return nullptr; }
  // Borrowed from the fixture, which destroys it only after releasing this manager.
  TBaseXiUTI* Base;
  bool Accepter = true;
  std::vector<UString> Fichiers;
  uint32_t ServeurCree = 0;
};

class TFichierMDPSWU : public TObjetInterfacable, public virtual IFichierMDPSPRPourServiceNT {
 public:
  TS_CLASSE(TFichierMDPSWU, TObjetInterfacable)
  TS_INTERFACES(IFichierMDPSPRPourServiceNT)
  TFichierMDPSWU() : TObjetInterfacable(true) {}
  bool LireEtSupprimer(TypeMotDePasseChiffre&) override { return false; }
  void Ecrire(const TypeMotDePasseChiffre& AMotDePasse) override {
    Ecrits.push_back(AMotDePasse.GetEnClair());
  }
  std::vector<UString> Ecrits;
};

class TServeurSWU : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurSWU, essai::TServeurNeutreEssai)
  void SetServeurDonneesCourant(uint32_t AValeur) override { Courant = AValeur; }
  // Starts at a value different from the initial 0 of ServeurCree, so the two cannot match unless
  // both were really set.
  uint32_t Courant = 0xFFFFFFFFu;
};

class SWGestionUtilisateurs : public ::testing::Test {
 protected:
  SWGestionUtilisateurs() {
    // The process id keeps test programs running at the same time apart; the folder is emptied
    // first in case an earlier process with the same id left files behind.
    Dossier = fs::temp_directory_path() / ("swu-" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier / "profils");
    // canonical needs an existing path, hence its place after create_directories. It resolves
    // links in the temporary path itself, so the only link left in the tests' paths is the one a
    // test creates on purpose.
    Dossier = fs::canonical(Dossier);
    EnregistrerPortSWGestionUtilisateurs(
        Registre, [this] { return std::vector<std::string>{(Dossier / "profils").string()}; });
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    Journal = Nouveau<TJournalSWU>();
    Gestion = Nouveau<TGestionSWU>(Base);
    Inscriptions.Ajouter(IAdminJournalEvenement::IID,
                         IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
  }
  ~SWGestionUtilisateurs() override {
    // The order matters: the services are withdrawn, then the manager is released, then the base
    // it points to is destroyed. Destroying the base first would leave a registered manager with a
    // dangling pointer.
    Inscriptions.Retirer();
    Gestion = nullptr;
    Base->Detruire();
    // With an error_code, remove_all reports a failed cleanup without throwing out of the
    // destructor.
    std::error_code e;
    fs::remove_all(Dossier, e);
  }
  // One manager answers for both interfaces. It is left out of the constructor so that tests can
  // first call the port with no users base.
  void InscrireGestion() {
    Inscriptions.Ajouter({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                         Gestion);
  }
  const TypeMotDePasseChiffre& MotDePasseSPR() const {
    return Base->Utilisateurs()->Article(Base->Utilisateurs()->NumeroSuperviseur()).MotDePasse;
  }
  // The message of the failure ("(aucune exception)" without one), its
  // remotable type into AType.
  UString Appeler(UStringView AOperation, UStringView AParametre, UString AValeur,
                  UString* AType = nullptr) {
    TValeurSoap p = TValeurSoap::Record(u"");
    p.Ajouter(UString(AParametre), TValeurSoap::Chaine(std::move(AValeur)));
    try {
      Registre.Port(u"urn:MvSvcAdminServeurSco-PortGestionUtilisateurs")
          ->Operations.at(UString(AOperation))(TAppelSoap{UString(AOperation), p});
    } catch (const EExceptionSoapDistante& e) {
      // AType is written for this exception alone. After a success or another failure it keeps the
      // caller's value, so callers pass an empty string.
      if (AType) *AType = e.Type;
      return e.Message();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(aucune exception)";
  }
  UString DefinirSPR(UString AClair, UString* AType = nullptr) {
    return Appeler(u"SetMotDePasseSPR", u"AMotDePasse", std::move(AClair), AType);
  }
  UString Remplacer(UString AFichier) {
    return Appeler(u"RemplacerFichierProfils", u"AFichierProfil", std::move(AFichier));
  }
  static UString U(const fs::path& p) { return DepuisUtf8(p.string()); }

  fs::path Dossier;
  TRegistreSoap Registre;
  TBaseXiUTI* Base = nullptr;
  IPtr<TJournalSWU> Journal;
  IPtr<TGestionSWU> Gestion;
  TInscriptionExtensions Inscriptions;
};

TEST_F(SWGestionUtilisateurs, MotDePasseSPRRogneEtAuMoinsHuitCaracteres) {
  InscrireGestion();
  struct Cas {
    const char16_t* Clair;
    const char16_t* Stocke;  // none: refused
  };
  // Length is counted after trimming: seven spaces and a letter make 8 characters but only 1 once
  // trimmed, and the third case goes from 11 to 7, so both are refused. The last case goes from 12
  // to 8 and is stored without its spaces.
  for (const Cas& c :
       {Cas{u"1234567", nullptr}, Cas{u"       a", nullptr}, Cas{u" 1234567\t\r\n", nullptr},
        Cas{u"", nullptr}, Cas{u"12345678", u"12345678"}, Cas{u"  abcdefgh  ", u"abcdefgh"}}) {
    SCOPED_TRACE(VersUtf8(c.Clair));
    const UString avant = MotDePasseSPR().GetEnClair();
    // The journal is shared by all the cases; clearing it lets each one compare the whole list
    // with its own entry.
    Journal->Evenements.clear();
    UString type;
    const UString m = DefinirSPR(c.Clair, &type);
    if (c.Stocke) {
      EXPECT_EQ(m, u"(aucune exception)");
      EXPECT_TRUE(MotDePasseSPR().MemeValeurQue(c.Stocke));
      EXPECT_EQ(Journal->Evenements,
                std::vector<UString>{u"HIST/0/Attribution du mot de passe SPR"});
    } else {
      EXPECT_EQ(type, u"REMotDePasseNonValide");
      EXPECT_EQ(MotDePasseSPR().GetEnClair(), avant);
      // A value refused for its length leaves no journal entry, unlike a change that fails while
      // being made, which the next test covers.
      EXPECT_TRUE(Journal->Evenements.empty());
    }
  }
}

TEST_F(SWGestionUtilisateurs, EchecDuMotDePasseSPRJournaliseEtRemonte) {
  // No users base: the change cannot be made.
  EXPECT_EQ(DefinirSPR(u"12345678"), u"Aucune base des utilisateurs n'est chargée");
  EXPECT_EQ(Journal->Evenements,
            std::vector<UString>{u"HIST/2/Echec lors de l'attribution du mot de passe SPR"});
  // The change is made but its journal fails: reported as well.
  InscrireGestion();
  Journal->Evenements.clear();
  Journal->Echouer = true;
  // The caller gets the message of the first exception, even though a second journal entry is
  // written after it.
  EXPECT_EQ(DefinirSPR(u"12345678"), u"journal plein");
  EXPECT_EQ(Journal->Evenements,
            std::vector<UString>{u"HIST/2/Echec lors de l'attribution du mot de passe SPR"});
}

TEST_F(SWGestionUtilisateurs, FichierDeProfilsHorsDesDossiersRefuse) {
  InscrireGestion();
  // By its text, a path through this link lies inside the permitted folder, but it leads to /etc.
  // Only a check on the resolved path refuses it.
  fs::create_symlink("/etc", Dossier / "profils" / "lien");
  struct Cas {
    const char* Nom;
    UString Fichier;
  };
  // Both climbing cases start with the permitted folder's own path and end one level above it:
  // profils/../base.profils is base.profils directly under Dossier. The second writes the climb
  // with backslashes, so separators have to be converted before the path is judged.
  for (const Cas& c :
       {Cas{"ailleurs", u"/etc/passwd"}, Cas{"relatif", u"profils/base.profils"},
        Cas{"remontée", U(Dossier / "profils" / ".." / "base.profils")},
        Cas{"remontée en \\", U(Dossier) + u"\\profils\\..\\base.profils"},
        Cas{"lien sortant", U(Dossier / "profils" / "lien" / "passwd")}, Cas{"vide", u""}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Remplacer(c.Fichier), u"Action refusée par le serveur");
  }
  // The manager would accept any file here, so its empty list shows that the port refused the
  // paths before calling it.
  EXPECT_TRUE(Gestion->Fichiers.empty());
}

TEST_F(SWGestionUtilisateurs, RemplacementRefuseParLaBase) {
  const UString f = U(Dossier / "profils" / "base.profils");
  // No manager is registered yet, and the answer is the same as when the manager refuses. The file
  // is never created on disk: the confinement check lets a missing file through, as the list below
  // shows.
  EXPECT_EQ(Remplacer(f), u"Echec du remplacement");
  InscrireGestion();
  Gestion->Accepter = false;
  EXPECT_EQ(Remplacer(f), u"Echec du remplacement");
  // A single entry, because only the second call had a manager to reach.
  EXPECT_EQ(Gestion->Fichiers, std::vector<UString>{f});
}

TEST_F(SWGestionUtilisateurs, BonFichierRemplaceLaBaseEcritLeMotDePasseEtIdentifieLeServeur) {
  InscrireGestion();
  auto fichier = Nouveau<TFichierMDPSWU>();
  auto serveur = Nouveau<TServeurSWU>();
  Inscriptions.Ajouter(IFichierMDPSPRPourServiceNT::IID, fichier);
  Inscriptions.Ajouter(IServeur::IID, serveur);
  // "\" separators name the same file as "/".
  UString f = U(Dossier / "profils" / "base.profils");
  UString g = f;
  for (char16_t& c : g)
    if (c == u'/') c = u'\\';
  EXPECT_EQ(Remplacer(g), u"(aucune exception)");
  // The manager receives the path with "/" although the caller sent "\".
  EXPECT_EQ(Gestion->Fichiers, std::vector<UString>{f});
  // This password is set inside Remplacer, so finding it here shows that the port reads the base
  // after the replacement, not before.
  EXPECT_EQ(fichier->Ecrits, std::vector<UString>{u"nouveau-mdp"});
  EXPECT_NE(Gestion->ServeurCree, 0u);
  EXPECT_EQ(serveur->Courant, Gestion->ServeurCree);
}

}  // namespace test_sw_gestion_utilisateurs
}  // namespace tessaron
