// The file services of a base: who may delete a user's settings file and
// when it stays, and the next-year preparation with its declaration, over
// fixture managers, a users base and a data server that says who is logged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "database/BaseXiUTI.h"
#include "database/NetBase.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/Ressources.h"
#include "network/I_Serveur.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/interfaces/settings/ServiceSco_FichiersHebergement.h"
#include "server/GestionBasesAnneesPrecedentes.h"
#include "server/ServiceCP_FichierParametreUtilisateur.h"
#include "server/ServicesFichiersBase.h"
#include "service/application/ApplicationCorva.h"
#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {
namespace test_services_fichiers_base {
namespace {

namespace fs = std::filesystem;

class TGestionBaseUtilisateursSfb : public TObjetInterfacable,
                                    public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseUtilisateursSfb, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseUtilisateursSfb(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

// A data server that knows only who is logged and its own number.
class TServeurSfb : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurSfb, essai::TServeurNeutreEssai)
  std::set<uint32_t> Logues;
  uint32_t ServeurDonnees = 0;

  bool UtilisateurEstLogue(uint32_t AUtilisateur) override {
    return Logues.count(AUtilisateur) != 0;
  }
  uint32_t GetServeurDonneesCourant() override { return ServeurDonnees; }
  bool EstActif() override { return true; }
  bool EstActifTcp() override { return true; }
};

// The preparation files by year, as the manager would write them; the
// existing-file exception when one exists and is not to be replaced.
class TPreparationSfb : public TObjetInterfacable,
                        public virtual IGestionBasePreparationAnneeSuivante {
 public:
  TS_CLASSE(TPreparationSfb, TObjetInterfacable)
  TS_INTERFACES(IGestionBasePreparationAnneeSuivante)
  TPreparationSfb() : TObjetInterfacable(true) {}
  std::map<int32_t, int32_t> Ecritures;  // year -> times written
  TBaseXiSco* BaseVue = nullptr;
  UString NomBaseVu;

  UString GetNomFichierPreparation(int32_t AAnnee) override {
    return Format(u"/prep/%d-%d/PreparationAS.zip", {AAnnee, AAnnee + 1});
  }
  void FabriquerPreparation(TConstructeurArchivePreparationAnneeSuivante* AConstructeur,
                            int32_t AAnnee, bool AEcraser) override {
    if (Ecritures.count(AAnnee) && !AEcraser) throw TExceptionFichierExistant({}, 41000.5);
    BaseVue = AConstructeur->BaseXiSco();
    NomBaseVu = AConstructeur->NomBase();
    ++Ecritures[AAnnee];
  }
};

class TAnneesPrecedentesSfb : public TObjetInterfacable,
                              public virtual IGestionBasesAnneesPrecedentes {
 public:
  TS_CLASSE(TAnneesPrecedentesSfb, TObjetInterfacable)
  TS_INTERFACES(IGestionBasesAnneesPrecedentes)
  TAnneesPrecedentesSfb() : TObjetInterfacable(true) {}
  std::vector<std::pair<int32_t, bool>> Declarations;
  TArrayInfosBaseAnneePrecedente GetListeBases() override { return {}; }
  void AjouterBase(const UString&, const UString&, const std::vector<uint8_t>&, bool, TDateTime,
                   TDateTime) override {}
  void SupprimerBase(const UString&) override {}
  std::vector<uint8_t> GetContenuBase(const UString&, bool) override { return {}; }
  bool GetInfosBase(const UString&, UString&, TypeVersion&, UString&) override { return false; }
  UString GetNomFichierBase(const UString&) override { return {}; }
  void DeclarerBasePreparationAnneeSuivante(int32_t AAnnee, bool AEcraser) override {
    Declarations.emplace_back(AAnnee, AEcraser);
  }
};

enum class TAppelant { Superviseur, Marie, Paul, Lea, Professeur, Aucun };

class ServicesFichiersBase : public ::testing::Test {
 protected:
  ServicesFichiersBase() {
    Dossier = fs::temp_directory_path() / ("sfb-" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Net->SetChemin(DepuisUtf8((Dossier / "Lycee.kiv").string()), true);
    CreerServicesFichiersBaseServeur(&Liste, &*Sco, Net.get());

    Utilisateurs = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Utilisateurs->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    d.GUID = u"DS1";
    d.NomSysteme = u"DS1";
    Serveur->ServeurDonnees = Utilisateurs->ServeursDonnees()->CreerArticle(d);
    const uint32_t LConsult = Groupe(u"Consult", GA_Consult);
    Marie = Utilisateur(u"marie", LConsult);
    Paul = Utilisateur(u"paul", Utilisateurs->Groupes()->NumeroGroupeAdministration());
    Lea = Utilisateur(u"lea", Groupe(u"Modif", GA_Modif));
    FInscriptions.Ajouter(IGestionBaseUtilisateurs::IID,
                          Nouveau<TGestionBaseUtilisateursSfb>(Utilisateurs));
    Gestion = Nouveau<TGestionUtilisateurConnecte>();
    FInscriptions.Ajouter(IGestionUtilisateurConnecte::IID, Gestion);
    FInscriptions.Ajouter(IServeur::IID, Serveur);
  }
  ~ServicesFichiersBase() override {
    FInscriptions.Retirer();
    Liste.Vider();
    Utilisateurs->Detruire();
    fs::remove_all(Dossier);
  }

  uint32_t Groupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations) {
    TypeGroupeUtilisateurs r;
    Utilisateurs->Groupes()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.Autorisations = AAutorisations;
    return Utilisateurs->Groupes()->CreerArticle(r);
  }
  uint32_t Utilisateur(const char16_t* ALogin, uint32_t AGroupe) {
    TypeUtilisateur r;
    Utilisateurs->Utilisateurs()->ValeursParDefaut(r);
    r.LoginUtilisateur.SetEnClair(ALogin);
    r.MotDePasse.SetEnClair(u"Secret-1");
    r.Nom = ALogin;
    const uint32_t u = Utilisateurs->Utilisateurs()->CreerArticle(r);
    TypeAffectationUtilisateur f;
    f.NumeroServeurDonnees = Serveur->ServeurDonnees;
    f.NumeroUtilisateur = u;
    f.NumeroGroupeUtilisateurs = AGroupe;
    Utilisateurs->Affectations()->CreerArticle(f);
    return u;
  }

  // The request runs as that caller: a logged user of the users base with
  // its status, a teacher logged for modification, or nobody logged.
  void Appelant(TAppelant A) {
    TypeContexteUtilisateurConnecte x;
    x.IdentConnexion = 7;
    switch (A) {
      case TAppelant::Superviseur:
        Gestion->DefinirSuperUtilisateur();
        return;
      case TAppelant::Marie:
        x.NumeroUtilisateur = Marie;
        x.Statut = 2;
        break;
      case TAppelant::Paul:
        x.NumeroUtilisateur = Paul;
        x.Statut = 2;
        break;
      case TAppelant::Lea:
        x.NumeroUtilisateur = Lea;
        x.Statut = KStatutAutoriseModif;
        break;
      case TAppelant::Professeur:
        x.GenreUtilisateur = 1;
        x.NumeroUtilisateur = Lea;
        x.IdentEtendu = 3;
        x.Statut = KStatutAutoriseModif;
        break;
      case TAppelant::Aucun:
        x.NumeroUtilisateur = Marie;
        x.Statut = 3;
        break;
    }
    Gestion->SetTout(x);
  }

  fs::path FichierUtilisateur(uint32_t ANumero, bool AImpression, bool AAncienNom = false) const {
    char n[40];
    const char* e = AImpression ? "imp" : "util";
    if (AAncienNom)
      std::snprintf(n, sizeof n, "00_%.8X.%s", ANumero, e);
    else
      std::snprintf(n, sizeof n, "00_%.8X_%.2X.%s", ANumero, static_cast<unsigned>(PCV_KIV), e);
    return Dossier / "Lycee" / "UTILISATEURS" / n;
  }
  void Ecrire(const fs::path& AFichier) {
    fs::create_directories(AFichier.parent_path());
    std::ofstream(AFichier) << "reglages";
  }

  IPtr<IServiceFichierParametreUtilisateur> Parametres() {
    return Liste.GetService<IServiceFichierParametreUtilisateur>();
  }
  IPtr<IServiceFichiersHebergementServeur> Hebergement() {
    return Liste.GetService<IServiceFichiersHebergementServeur>();
  }
  IPtr<TPreparationSfb> AvecPreparation() {
    auto p = Nouveau<TPreparationSfb>();
    FInscriptions.Ajouter(IGestionBasePreparationAnneeSuivante::IID, p);
    return p;
  }
  IPtr<TAnneesPrecedentesSfb> AvecAnneesPrecedentes() {
    auto p = Nouveau<TAnneesPrecedentesSfb>();
    FInscriptions.Ajouter(IGestionBasesAnneesPrecedentes::IID, p);
    return p;
  }

  fs::path Dossier;
  TBaseScoEssai Sco;
  IPtr<TNetBase> Net = Nouveau<TNetBase>(0, nullptr, 0, nullptr, nullptr);
  TListeProxiesServicesInvocables Liste;
  TBaseXiUTI* Utilisateurs = nullptr;
  IPtr<TServeurSfb> Serveur = Nouveau<TServeurSfb>();
  IPtr<TGestionUtilisateurConnecte> Gestion;
  uint32_t Marie = 0, Paul = 0, Lea = 0;
  TInscriptionExtensions FInscriptions;
};

TEST_F(ServicesFichiersBase, LesProxiesPortentLeursAutorisationsEtLeursTypesDeClient) {
  struct TCas {
    TGUID Service;
    uint32_t Autorisations;
    uint32_t TypesDeClient;
  };
  for (const TCas& c : {TCas{IServiceFichierParametreUtilisateur::IID, 12, 0xFFFFFFFFu},
                        TCas{IServiceFichiersHebergementServeur::IID, 8, 10}}) {
    IPtr<IProxyServiceInvocable> p = Liste.GetProxy(c.Service);
    EXPECT_EQ(p->GetTypesDeClient(), c.TypesDeClient);
    IPtr<IInfoServiceInvocable> i =
        dynamic_cast<IAvecInfoServiceInvocable&>(*p).GetInfoServiceInvocable();
    ASSERT_EQ(i->GetNombreMethodes(), 5);  // after the three of IInterface
    for (int32_t m = 0; m < 5; ++m)
      EXPECT_EQ(i->GetInfoMethodeDIndice(m)->FAutorisationsSpeciales, m < 3 ? 0u : c.Autorisations);
  }
}

// Whose file, who asks, who is logged: the two flags, what stays on disk,
// and the refusals, for both kinds of file.
TEST_F(ServicesFichiersBase, SuppressionDUnFichierDeParametresUtilisateur) {
  enum TFichier { Present, AncienNom, Absent };
  struct TCas {
    const char* Nom;
    TAppelant Appelant;
    TAppelant Cible;
    bool CibleLoguee;
    TFichier Fichier;
    bool Refuse, Connecte, Inexistant, Reste;
  };
  const TCas LCas[] = {
      {"consultant connecte garde son fichier", TAppelant::Marie, TAppelant::Marie, true, Present,
       false, true, false, true},
      {"deconnecte le perd", TAppelant::Marie, TAppelant::Marie, false, Present, false, false,
       false, false},
      {"fichier absent", TAppelant::Marie, TAppelant::Marie, false, Absent, false, false, true,
       false},
      {"ancien nom deplace puis supprime", TAppelant::Marie, TAppelant::Marie, false, AncienNom,
       false, false, false, false},
      {"fichier d'un autre refuse", TAppelant::Marie, TAppelant::Lea, false, Present, true, false,
       false, true},
      {"administrateur pour un autre", TAppelant::Paul, TAppelant::Lea, false, Present, false,
       false, false, false},
      {"superviseur pour un autre", TAppelant::Superviseur, TAppelant::Lea, true, Present, false,
       true, false, true},
      {"professeur au numero du compte refuse", TAppelant::Professeur, TAppelant::Lea, false,
       Present, true, false, false, true},
      {"connexion non loguee refusee", TAppelant::Aucun, TAppelant::Marie, false, Present, true,
       false, false, true},
  };
  for (const bool LImpression : {false, true}) {
    for (const TCas& c : LCas) {
      SCOPED_TRACE(std::string(c.Nom) + (LImpression ? " (impression)" : " (parametres)"));
      const uint32_t LCible = c.Cible == TAppelant::Marie ? Marie : Lea;
      fs::remove_all(Dossier / "Lycee");
      if (c.Fichier != Absent)
        Ecrire(FichierUtilisateur(LCible, LImpression, c.Fichier == AncienNom));
      Serveur->Logues.clear();
      if (c.CibleLoguee) Serveur->Logues.insert(LCible);
      Appelant(c.Appelant);
      bool LConnecte = !c.Connecte, LInexistant = !c.Inexistant;
      auto s = Parametres();
      auto LAppel = [&] {
        return LImpression
                   ? s->SupprimerFichierParametreImpression(LCible, PCV_KIV, LConnecte, LInexistant)
                   : s->SupprimerFichierParametreUtilisateur(LCible, PCV_KIV, LConnecte,
                                                             LInexistant);
      };
      if (c.Refuse) {
        // The refusal of the dispatch, naming the method and the service.
        try {
          LAppel();
          ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message(),
                    Format(RS_AppelRefuse, {LImpression ? 4 : 3,
                                            IServiceFichierParametreUtilisateur::IID.VersTexte()}));
        }
        EXPECT_TRUE(fs::exists(FichierUtilisateur(LCible, LImpression, c.Fichier == AncienNom)));
        continue;
      }
      EXPECT_EQ(LAppel(), nullptr);
      EXPECT_EQ(LConnecte, c.Connecte);
      EXPECT_EQ(LInexistant, c.Inexistant);
      EXPECT_EQ(fs::exists(FichierUtilisateur(LCible, LImpression)), c.Reste);
      EXPECT_FALSE(fs::exists(FichierUtilisateur(LCible, LImpression, true)));
    }
  }
}

TEST_F(ServicesFichiersBase, SansServeurLUtilisateurConnecteEstCeluiDeLaRequete) {
  FInscriptions.Retirer(IServeur::IID);
  Appelant(TAppelant::Marie);
  Ecrire(FichierUtilisateur(Marie, false));
  bool LConnecte = false, LInexistant = true;
  Parametres()->SupprimerFichierParametreUtilisateur(Marie, PCV_KIV, LConnecte, LInexistant);
  EXPECT_TRUE(LConnecte);
  EXPECT_FALSE(LInexistant);
  EXPECT_TRUE(fs::exists(FichierUtilisateur(Marie, false)));
}

// A base never saved has no companion folder: no file, no error.
TEST_F(ServicesFichiersBase, UneBaseSansFichierNAPasDeFichierUtilisateur) {
  Net->SetChemin(u"", true);
  Appelant(TAppelant::Superviseur);
  bool LConnecte = true, LInexistant = false;
  EXPECT_EQ(Parametres()->SupprimerFichierParametreImpression(Lea, PCV_KIV, LConnecte, LInexistant),
            nullptr);
  EXPECT_FALSE(LConnecte);
  EXPECT_TRUE(LInexistant);
}

// A server whose user of the current request is missing refuses; a process
// that serves no client works for itself.
TEST_F(ServicesFichiersBase, SansUtilisateurDeLaRequete) {
  FInscriptions.Retirer(IGestionUtilisateurConnecte::IID);
  auto LPreparation = AvecPreparation();
  Ecrire(FichierUtilisateur(Lea, false));
  bool LConnecte = false, LInexistant = false;
  EXPECT_THROW(
      Parametres()->SupprimerFichierParametreUtilisateur(Lea, PCV_KIV, LConnecte, LInexistant),
      Exception);
  EXPECT_THROW(Hebergement()->FabriquerZipPreparationAnneeSuivante(false), Exception);
  EXPECT_TRUE(fs::exists(FichierUtilisateur(Lea, false)));
  EXPECT_TRUE(LPreparation->Ecritures.empty());

  FInscriptions.Retirer(IServeur::IID);
  Parametres()->SupprimerFichierParametreUtilisateur(Lea, PCV_KIV, LConnecte, LInexistant);
  EXPECT_FALSE(LConnecte);
  EXPECT_FALSE(fs::exists(FichierUtilisateur(Lea, false)));
  Hebergement()->FabriquerZipPreparationAnneeSuivante(false);
  EXPECT_EQ(LPreparation->Ecritures.size(), 1u);
}

TEST_F(ServicesFichiersBase, LAnneeEstCelleDeLaPremiereDateDeLAnneeScolaire) {
  Sco->ParametresAnnee()->SetPremiereDate(EncoderDate(2013, 9, 2));
  EXPECT_EQ(AnneeScolaireDeLaBase(&*Sco), 2013);
  Sco->ParametresAnnee()->SetPremiereDate(EncoderDate(2014, 1, 6));
  EXPECT_EQ(AnneeScolaireDeLaBase(&*Sco), 2014);
}

TEST_F(ServicesFichiersBase, LaPreparationEcritPuisDeclareLAnnee) {
  Sco->ParametresAnnee()->SetPremiereDate(EncoderDate(2013, 9, 2));
  auto LPreparation = AvecPreparation();
  auto LAnnees = AvecAnneesPrecedentes();
  Appelant(TAppelant::Superviseur);
  Hebergement()->FabriquerZipPreparationAnneeSuivante(false);
  EXPECT_EQ(LPreparation->Ecritures, (std::map<int32_t, int32_t>{{2013, 1}}));
  EXPECT_EQ(LPreparation->BaseVue, &*Sco);
  EXPECT_EQ(LPreparation->NomBaseVu, Net->GetChemin());
  EXPECT_EQ(LAnnees->Declarations, (std::vector<std::pair<int32_t, bool>>{{2013, true}}));

  // The same year again without replacing: the existing-file exception, and
  // the declarations stay as the first call left them.
  EXPECT_THROW(Hebergement()->FabriquerZipPreparationAnneeSuivanteEx(false, false),
               TExceptionFichierExistant);
  EXPECT_EQ(LAnnees->Declarations.size(), 1u);
  Hebergement()->FabriquerZipPreparationAnneeSuivanteEx(true, false);
  EXPECT_EQ(LPreparation->Ecritures[2013], 2);
  EXPECT_EQ(LAnnees->Declarations.size(), 2u);
}

TEST_F(ServicesFichiersBase, UneBaseSansNoteNiAppreciationNEstPrepareeQueSansLeTest) {
  auto LPreparation = AvecPreparation();
  auto LAnnees = AvecAnneesPrecedentes();
  Appelant(TAppelant::Superviseur);
  EXPECT_THROW(Hebergement()->FabriquerZipPreparationAnneeSuivanteEx(false, true),
               TExceptionPreparationAnneeSuivanteSurBaseVide);
  EXPECT_TRUE(LPreparation->Ecritures.empty());
  EXPECT_TRUE(LAnnees->Declarations.empty());

  Hebergement()->FabriquerZipPreparationAnneeSuivante(false);
  EXPECT_EQ(LPreparation->Ecritures.size(), 1u);

  TypeAppreciation a;
  Sco->XiAppreciation()->ValeursParDefaut(a);
  a.Intitule = u"Bon trimestre";
  TReferencesRequisesEssai().Creer(Sco->XiAppreciation(), a);
  EXPECT_NO_THROW(Hebergement()->FabriquerZipPreparationAnneeSuivanteEx(true, true));
  EXPECT_EQ(LAnnees->Declarations.size(), 2u);
}

// The folders of the server by key.
class TRepertoiresSfb : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TRepertoiresSfb, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  TRepertoiresSfb() : TObjetInterfacable(true) {}
  std::map<UString, UString> Dossiers;
  void DefinirRepertoire(const UString&, const UString&, const UString&, bool) override {}
  void SupprimerRepertoire(const UString&) override {}
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    auto it = Dossiers.find(ACode);
    AChemin = it == Dossiers.end() ? UString() : it->second;
  }
  void GetCodeCategorie(const UString&, UString& ATexte) override { ATexte.clear(); }
  void ExtraireCode(const UString&, UString& ACode) override { ACode.clear(); }
  void RemplacerCodeParChemin(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void RemplacerCheminParCode(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void ListerBases(const std::vector<UString>&, UString& AXml) override { AXml.clear(); }
  void ChargerRepertoires() override {}
};

// The same service on the real managers: the file of the year is written,
// kept in "SauvegardeAS" when replaced, and the timetable's preparation
// (no school-life base in it) declares no previous year.
TEST_F(ServicesFichiersBase, LaPreparationSurLesVraisGestionnaires) {
  Sco->ParametresAnnee()->SetPremiereDate(EncoderDate(2013, 9, 2));
  Ecrire(Dossier / "Lycee.kiv");
  fs::create_directories(Dossier / "prep");
  auto r = Nouveau<TRepertoiresSfb>();
  r->Dossiers[u"PREPARATIONANNEESUIVANTE"] = DepuisUtf8((Dossier / "prep").string());
  r->Dossiers[u"ANNEEPRECEDENTE"] = DepuisUtf8((Dossier / "annees").string());
  auto p = Nouveau<TGestionBasePreparationAnneeSuivante>(r);
  auto a = Nouveau<TGestionBasesAnneesPrecedentes>(TypeVersion{24, 1, 0}, nullptr, p, r, UString());
  FInscriptions.Ajouter(IGestionBasePreparationAnneeSuivante::IID, p);
  FInscriptions.Ajouter(IGestionBasesAnneesPrecedentes::IID, a);
  Appelant(TAppelant::Superviseur);
  Hebergement()->FabriquerZipPreparationAnneeSuivante(false);
  const fs::path LFichier = Dossier / "prep" / "2013-2014" / "PreparationAS.zip";
  EXPECT_TRUE(fs::exists(LFichier));
  EXPECT_THROW(Hebergement()->FabriquerZipPreparationAnneeSuivante(false),
               TExceptionFichierExistant);
  Hebergement()->FabriquerZipPreparationAnneeSuivante(true);
  EXPECT_TRUE(fs::exists(LFichier));
  EXPECT_EQ(std::distance(fs::directory_iterator(Dossier / "prep" / "2013-2014" / "SauvegardeAS"),
                          fs::directory_iterator()),
            1);
  EXPECT_TRUE(a->GetListeBases().empty());
}

TEST_F(ServicesFichiersBase, SansGestionnaireDePreparationLaFonctionNEstPasDisponible) {
  Appelant(TAppelant::Superviseur);
  auto LAnnees = AvecAnneesPrecedentes();
  EXPECT_THROW(Hebergement()->FabriquerZipPreparationAnneeSuivante(false), EExceptionNonDisponible);
  EXPECT_TRUE(LAnnees->Declarations.empty());

  // Without the previous years' manager the file is made, nothing declared.
  FInscriptions.Retirer(IGestionBasesAnneesPrecedentes::IID);
  auto LPreparation = AvecPreparation();
  Hebergement()->FabriquerZipPreparationAnneeSuivante(false);
  EXPECT_EQ(LPreparation->Ecritures.size(), 1u);
}

TEST_F(ServicesFichiersBase, LaPreparationVeutLeDroitDeModifierOuUnAdministrateur) {
  struct TCas {
    const char* Nom;
    TAppelant Appelant;
    bool Autorise;
  };
  for (const TCas& c : {TCas{"superviseur", TAppelant::Superviseur, true},
                        TCas{"utilisateur en modification", TAppelant::Lea, true},
                        TCas{"administrateur en consultation", TAppelant::Paul, true},
                        TCas{"consultant", TAppelant::Marie, false},
                        TCas{"professeur en modification", TAppelant::Professeur, false},
                        TCas{"non logue", TAppelant::Aucun, false}}) {
    SCOPED_TRACE(c.Nom);
    auto LPreparation = AvecPreparation();
    Appelant(c.Appelant);
    if (c.Autorise) {
      EXPECT_NO_THROW(Hebergement()->FabriquerZipPreparationAnneeSuivante(true));
    } else {
      EXPECT_THROW(Hebergement()->FabriquerZipPreparationAnneeSuivante(true), Exception);
      EXPECT_THROW(Hebergement()->FabriquerZipPreparationAnneeSuivanteEx(true, false), Exception);
    }
    EXPECT_EQ(LPreparation->Ecritures.size(), c.Autorise ? 1u : 0u);
    FInscriptions.Retirer(IGestionBasePreparationAnneeSuivante::IID);
  }
}

// A client of another process: the flags travel back, the result is nil,
// and a refusal reaches it as an exception.
TEST_F(ServicesFichiersBase, AppelDistantDesDeuxServices) {
  auto LServeur = Nouveau<TInterlocuteurBoucle>(0);
  constexpr uint32_t LTypeClient = 2;  // a type the hosting proxy is offered to
  auto LClient = Nouveau<TInterlocuteurBoucle>(LTypeClient);
  LServeur->Relier(LClient.get());
  LClient->Relier(LServeur.get());
  Nouveau<TServiceGestionProxies>(LServeur->GetListeProxies(),
                                  LServeur->GetGestionnaireInvocateursMultiples());
  CreerServicesFichiersBaseServeur(LServeur->GetListeProxies(), &*Sco, Net.get());
  TListeProxiesServicesInvocables LRecus;
  RecupererProxiesDistants(
      &LRecus, Nouveau<TNetInvocateurService>(LClient, LTypeClient, KIdentifiantListeProxiesPropre),
      LClient->GetGestionnaireInvocateursMultiples());
  auto LCanal = Nouveau<essai::TCanalDroitsEssai>();
  LServeur->SetAutorisationInvocation(LCanal);
  {
    auto LParametres = LRecus.GetService<IServiceFichierParametreUtilisateur>();
    ASSERT_TRUE(LParametres);
    Appelant(TAppelant::Marie);
    Ecrire(FichierUtilisateur(Marie, false));
    bool LConnecte = true, LInexistant = true;
    EXPECT_EQ(
        LParametres->SupprimerFichierParametreUtilisateur(Marie, PCV_KIV, LConnecte, LInexistant),
        nullptr);
    EXPECT_FALSE(LConnecte);
    EXPECT_FALSE(LInexistant);
    EXPECT_FALSE(fs::exists(FichierUtilisateur(Marie, false)));
    Ecrire(FichierUtilisateur(Lea, true));
    EXPECT_ANY_THROW(
        LParametres->SupprimerFichierParametreImpression(Lea, PCV_KIV, LConnecte, LInexistant));
    EXPECT_TRUE(fs::exists(FichierUtilisateur(Lea, true)));

    auto LHebergement = LRecus.GetService<IServiceFichiersHebergementServeur>();
    ASSERT_TRUE(LHebergement);
    EXPECT_ANY_THROW(LHebergement->FabriquerZipPreparationAnneeSuivante(false));
    EXPECT_EQ(LCanal->Droits,
              (std::vector<UString>{u"ParametresUtilisateur.Supprimer",
                                    u"ParametresUtilisateur.Supprimer", u"Base.Modifier"}));
  }
  LRecus.Vider();
  LServeur->SetAutorisationInvocation(nullptr);
  LServeur->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
  LClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
}

}  // namespace
}  // namespace test_services_fichiers_base
}  // namespace tessaron
