// The stream handlers of user files, previous years' bases, bases by file
// name and archives, through the transfer manager: what each sends or
// writes, and who is refused, each refusal changing nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvFile.h"
#include "protocol/EtatModeExclusif.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/files/FluxNetBaseFichiers.h"
#include "server/GestionBasesAnneesPrecedentes.h"
#include "server/GestionsFluxFichiers.h"
#include "server/ServicesFichiersBase.h"
#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {
namespace test_gestions_flux_fichiers {
namespace {

namespace fs = std::filesystem;

// The connection used by each transfer of Telecharger and Televerser.
constexpr int32_t KClient = 5;
// A second connected client. It never transfers anything; it only serves to place the current user
// on a connection other than the one transferring.
constexpr int32_t KAutre = 6;

UString U8(const fs::path& p) {
  return DepuisUtf8(p.string());
}

// A file that can't be opened gives an empty string, so comparing with a non-empty content also
// proves that the file exists.
std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Ecrire(const fs::path& p, const std::string& AContenu) {
  fs::create_directories(p.parent_path());
  // The stream is a temporary, closed at the end of the statement: the bytes are on disk before
  // the next line reads them.
  std::ofstream(p, std::ios::binary) << AContenu;
}

std::vector<uint8_t> Octets(const std::string& s) {
  return {s.begin(), s.end()};
}

// Maps a folder code to a path of the test's own directory. The methods that translate between
// codes and paths return the text unchanged, and the others do nothing or give empty results.
class TRepertoiresGf : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TRepertoiresGf, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  TRepertoiresGf() : TObjetInterfacable(true) {}
  std::map<UString, UString> Dossiers;
  void DefinirRepertoire(const UString&, const UString&, const UString&, bool) override {}
  void SupprimerRepertoire(const UString&) override {}
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    auto it = Dossiers.find(ACode);
    // An unknown code gives an empty path and not an error.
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

class TInformationGf : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationGf, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationGf() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Essai"; }
  UString VersionEnTexte(const TypeVersion&) override { return {}; }
  TypeVersion GetVersion() override { return {24, 1, 0, 7}; }
};

// The user of the current request, the super-user standing for an
// administrator.
class TUtilisateurGf : public TGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurGf, TGestionUtilisateurConnecte)
  bool Super = false;
  // Super alone decides, whatever context was stored with SetTout; Qui keeps the two in step.
  bool EstSuperUtilisateur() override { return Super; }
};

class TBasesDemandeesGf : public TObjetInterfacable, public virtual IGestionBaseDemandeeConnexion {
 public:
  TS_CLASSE(TBasesDemandeesGf, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseDemandeeConnexion)
  TBasesDemandeesGf() : TObjetInterfacable(true) {}
  std::vector<std::string> Demandes;
  void GestionGenreBaseDemandee(int32_t AIdent, TypeGenreBaseDemandeePourConnexion AGenre,
                                const UString& ANom) override {
    // One line for each recorded opening, "connection kind name": client 5 opening the year
    // 2012/2013 gives "5 2 2012/2013".
    Demandes.push_back(std::to_string(AIdent) + " " + std::to_string(AGenre) + " " +
                       VersUtf8(ANom));
  }
};

class TExclusifGf : public TObjetInterfacable, public virtual IManipulationEtatModeExclusif {
 public:
  TS_CLASSE(TExclusifGf, TObjetInterfacable)
  TS_INTERFACES(IManipulationEtatModeExclusif)
  TExclusifGf() : TObjetInterfacable(true) {}
  std::vector<std::string> Verrous;
  bool ChangerModeExclusif(bool, int32_t, int32_t) override { return false; }
  bool ChangerVerrouModeExclusif(bool AVerrou, int32_t AGenre, int32_t AIdent) override {
    // Noted as "lock kind connection": "0 3 5" is the release of a lock of kind 3 for client 5.
    Verrous.push_back(std::to_string(AVerrou) + " " + std::to_string(AGenre) + " " +
                      std::to_string(AIdent));
    return true;
  }
  void SetAction(TypeActionExclusive) override {}
  void SetModificationsValidees(bool) override {}
  void SetIdentClientDemandeur(int32_t) override {}
  void SetIdentUtilisateurDemandeur(uint32_t) override {}
  void AjouterVerrouilleur(const void*) override {}
  void RetirerVerrouilleur(const void*) override {}
};

// An older stored base ("ancienne...") is read converted ("convertie...").
class TLecteurGf : public TObjetInterfacable, public virtual ILecteurBaseAnneePrecedente {
 public:
  TS_CLASSE(TLecteurGf, TObjetInterfacable)
  TS_INTERFACES(ILecteurBaseAnneePrecedente)
  TLecteurGf() : TObjetInterfacable(true) {}
  void LireBase(TMemoryStream& AFlux, TDateTime&, TDateTime&) override {
    std::string s(AFlux.Octets().begin(), AFlux.Octets().end());
    // Content without the prefix leaves the stream untouched, which is how a base that needs no
    // conversion goes through.
    if (s.rfind("ancienne", 0) != 0) return;
    // Drops the 8 letters of "ancienne" and keeps the rest, so "ancienne" alone becomes
    // "convertie". The text was copied out first because the stream is emptied before being
    // rewritten.
    s = "convertie" + s.substr(8);
    AFlux.Clear();
    AFlux.WriteBuffer(s.data(), static_cast<int64_t>(s.size()));
  }
};

// Who makes the request. Qui turns each value into a user context; Admin, Prof and NonLogue share
// the user number 1 and differ by super-user right, kind of user or status.
enum class TQui { Admin, Marie, Prof, NonLogue };

// Builds the whole server side in a temporary folder: the folder service, the stored years, the
// connected user and the transfer manager with its handlers. Each test then plays a client through
// Telecharger and Televerser.
class GestionsFluxFichiers : public ::testing::Test {
 protected:
  GestionsFluxFichiers() {
    // The process number keeps two runs at the same time apart. Tests of one process share the
    // name, hence the removal of anything left before the folders are created.
    Dossier = fs::temp_directory_path() / ("gff-" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    for (const char* d : {"annees", "sauvegardes", "prep"}) fs::create_directories(Dossier / d);
    Repertoires->Dossiers[u"ANNEEPRECEDENTE"] = U8(Dossier / "annees");
    Repertoires->Dossiers[u"SAUVEGARDE"] = U8(Dossier / "sauvegardes");
    Repertoires->Dossiers[u"PREPARATIONANNEESUIVANTE"] = U8(Dossier / "prep");
    // The handlers are given no services when they are added below; the ones they work with are
    // registered here as extensions, so the objects of the fixture are those that the tests can
    // look into.
    FInscriptions.Ajouter(IGestionnaireRepertoire::IID, Repertoires);
    FInscriptions.Ajouter(IInformationApplication::IID, Nouveau<TInformationGf>());
    FInscriptions.Ajouter(IGestionUtilisateurConnecte::IID, Utilisateur);
    FInscriptions.Ajouter(IGestionBaseDemandeeConnexion::IID, Demandes);
    FInscriptions.Ajouter(IManipulationEtatModeExclusif::IID, Exclusif);
    Preparation = Nouveau<TGestionBasePreparationAnneeSuivante>(Repertoires);
    FInscriptions.Ajouter(IGestionBasePreparationAnneeSuivante::IID, Preparation);
    // Works at version 24.1.0, with the fake reader to convert bases stored by an older version.
    // It takes Preparation, which must therefore exist first.
    Annees = Nouveau<TGestionBasesAnneesPrecedentes>(TypeVersion{24, 1, 0}, Nouveau<TLecteurGf>(),
                                                     Preparation, Repertoires, U8(Dossier));
    FInscriptions.Ajouter(IGestionBasesAnneesPrecedentes::IID, Annees);
    // Both connections are declared to the server before any transfer starts.
    Serveur.AjouterClientConnecte({KClient, 0, 0, 0}, TypeVersion{24});
    Serveur.AjouterClientConnecte({KAutre, 0, 0, 0}, TypeVersion{24});
    Gestionnaire->SetDossierReception(U8(Dossier));
    AjouterGestionsFluxFichiers(*Gestionnaire);
    // The tests that don't call Qui run as the administrator.
    Qui(TQui::Admin);
  }
  ~GestionsFluxFichiers() override {
    // The manager goes first, while the extensions and the folder it receives files in still
    // exist; the files are deleted last.
    Gestionnaire = nullptr;
    FInscriptions.Retirer();
    fs::remove_all(Dossier);
  }

  // Replaces the whole context of the current user. AConnexion changes only the connection written
  // in it: the transfers still go through KClient, so passing KAutre makes the two disagree.
  void Qui(TQui AQui, int32_t AConnexion = KClient) {
    TypeContexteUtilisateurConnecte x;
    x.IdentConnexion = AConnexion;
    x.Statut = AQui == TQui::NonLogue ? KStatutNonAutorise : KStatutAutoriseModif;
    x.NumeroUtilisateur = AQui == TQui::Marie ? 12 : 1;
    // A teacher has the same number 1 as the administrator, but another kind and an extended
    // identity of 40, which is the number his settings file is named after.
    if (AQui == TQui::Prof) {
      x.GenreUtilisateur = 1;
      x.IdentEtendu = 40;
    }
    Utilisateur->SetTout(x);
    Utilisateur->Super = AQui == TQui::Admin;
  }

  // A download: its bytes, and the answer description in AProduit.
  std::string Telecharger(const IPtr<TInfosFlux>& ADemande, IPtr<TInfosFlux>* AProduit = nullptr) {
    // Set on the caller's own object, so that the size announced and the bytes received are those
    // of the content itself and can be compared directly.
    ADemande->SansCompression = true;
    IPtr<TInfosFlux> LProduit;
    int64_t LTaille = 0;
    // A download takes three steps: the request, which gives a transfer number and a size, the
    // reading, here in one block from offset 0, and the end. A refusal comes out of this method as
    // an exception, and the steps after it are then not run.
    const uint32_t n = Gestionnaire->DemanderInfosFlux(KClient, ADemande, LProduit, LTaille);
    std::string r(static_cast<size_t>(LTaille), '\0');
    // With nothing to send there is no read, but the transfer still has to be ended below.
    if (LTaille > 0) {
      EXPECT_EQ(Gestionnaire->DemanderFlux(KClient, n, 0, reinterpret_cast<uint8_t*>(r.data()),
                                           static_cast<uint32_t>(LTaille)),
                LTaille);
    }
    Gestionnaire->TerminerTransfert(KClient, n, true);
    // Overwrites the caller's pointer even when the answer is null, so an answer from an earlier
    // download can't be mistaken for this one.
    if (AProduit) *AProduit = LProduit;
    return r;
  }
  // The same three steps in the other direction: announce the size, send it all in one block, end.
  // The result is the handler's answer, null when it has none.
  IPtr<TInfosFlux> Televerser(const IPtr<TInfosFlux>& AEnvoi, const std::string& AOctets) {
    AEnvoi->SansCompression = true;
    const uint32_t m =
        Gestionnaire->EnvoyerInfosFlux(KClient, AEnvoi, static_cast<int64_t>(AOctets.size()));
    Gestionnaire->EnvoyerFlux(KClient, m, 0, reinterpret_cast<const uint8_t*>(AOctets.data()),
                              static_cast<uint32_t>(AOctets.size()));
    return Gestionnaire->TerminerTransfert(KClient, m, true);
  }

  // A ".bap" holding ABase.
  static std::string Bap(const std::string& ABase) {
    TMemoryStream LBase(Octets(ABase)), LArchive;
    TConstructeurArchiveAnneePrecedente::ConstruirePourConversion(LArchive, LBase, nullptr);
    return std::string(LArchive.Octets().begin(), LArchive.Octets().end());
  }
  UString AjouterAnnee(const char16_t* ANom, const std::string& ABase) {
    // AjouterBase is not asked for the identifier, so it is found again by name in the list. The
    // first match wins: a test that adds two years must give them different names. An empty result
    // means that the year was not added.
    Annees->AjouterBase(ANom, u"x.kiv", Octets(Bap(ABase)), false, 0, 0);
    for (const auto& b : Annees->GetListeBases())
      if (b.Nom == ANom) return b.Identifiant;
    return {};
  }
  static void Zip(const fs::path& AFichier, const UString& AEntree, const std::string& AContenu) {
    // The archive entry keeps a pointer to m, which therefore has to live until LancerConstruction
    // has written the file.
    TMemoryStream m(Octets(AContenu));
    TConstructeurArchive c;
    c.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_FluxMemoire>(u"Base", &m, AEntree));
    c.LancerConstruction(U8(AFichier));
  }

  fs::path Dossier;
  TInscriptionExtensions FInscriptions;
  // These helpers are created with their declarations and so are ready in the constructor's body,
  // which registers them. Preparation and Annees depend on them and are built there.
  IPtr<TRepertoiresGf> Repertoires = Nouveau<TRepertoiresGf>();
  IPtr<TUtilisateurGf> Utilisateur = Nouveau<TUtilisateurGf>();
  IPtr<TBasesDemandeesGf> Demandes = Nouveau<TBasesDemandeesGf>();
  IPtr<TExclusifGf> Exclusif = Nouveau<TExclusifGf>();
  IPtr<TGestionBasePreparationAnneeSuivante> Preparation;
  IPtr<TGestionBasesAnneesPrecedentes> Annees;
  // Has to stay declared before Gestionnaire, which is initialised from it.
  TVueServeurDonnees Serveur{u"essai", PCV_KIV, u"55200", u"49500", 2};
  IPtr<TGestionnaireTransfertFluxServeur> Gestionnaire =
      Nouveau<TGestionnaireTransfertFluxServeur>(Serveur);
};

TEST_F(GestionsFluxFichiers, BaseDAnneePrecedenteSelonLEmpreinteDuClient) {
  const UString i = AjouterAnnee(u"2012/2013", "base 2012");
  UString n, LEmpreinte;
  TypeVersion v;
  // Keeps the digest of the stored base, to be compared with the one sent and then used as the
  // client's own.
  ASSERT_TRUE(Annees->GetInfosBase(i, n, v, LEmpreinte));
  Qui(TQui::Marie);

  // The client holds an older copy: the stored base and the digest.
  auto d = Nouveau<TInfosProductionFluxBaseAnneePrecedente>(true);
  d->Identifiant = i;
  d->Empreinte = u"0123";
  IPtr<TInfosFlux> p;
  EXPECT_EQ(Telecharger(d, &p), "base 2012");
  auto* r = dynamic_cast<TInfosFluxBaseAnneePrecedenteProduit*>(p.get());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Identifiant, i);
  EXPECT_EQ(r->Nom, u"2012/2013");
  EXPECT_FALSE(r->Inchangee);
  EXPECT_EQ(r->Empreinte, LEmpreinte);
  // The opening is noted once, for the connection of the transfer and under the name of the year,
  // not its identifier.
  EXPECT_EQ(Demandes->Demandes, (std::vector<std::string>{"5 2 2012/2013"}));

  // The current digest: nothing sent, the unchanged flag, no digest; the
  // opening not recorded when asked so.
  d->Empreinte = LEmpreinte;
  // The request differs from the first in two ways. The matching digest explains the empty answer,
  // and this flag explains why the number of openings stays at 1.
  d->SansEnregistrerOuverture = true;
  EXPECT_EQ(Telecharger(d, &p), "");
  r = dynamic_cast<TInfosFluxBaseAnneePrecedenteProduit*>(p.get());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Inchangee);
  EXPECT_TRUE(r->Empreinte.empty());
  EXPECT_EQ(Demandes->Demandes.size(), 1u);
}

TEST_F(GestionsFluxFichiers, UneBaseAncienneEstConvertieALaPremiereDemande) {
  // A second manager over the same folders, at version 23 and without a reader, stores a base as
  // an earlier year of the program would have. Annees then has to find it there.
  auto LAncien = Nouveau<TGestionBasesAnneesPrecedentes>(TypeVersion{23, 0, 0}, nullptr, nullptr,
                                                         Repertoires, U8(Dossier));
  LAncien->AjouterBase(u"Ancienne", u"a.kiv", Octets(Bap("ancienne")), false, 0, 0);
  const UString i = LAncien->GetListeBases()[0].Identifiant;
  UString n, e0;
  TypeVersion v;
  Annees->DeclarerBasePreparationAnneeSuivante(0, false);
  ASSERT_TRUE(Annees->GetInfosBase(i, n, v, e0));
  auto d = Nouveau<TInfosProductionFluxBaseAnneePrecedente>(true);
  // The identifier given by the older manager is valid in the newer one, since both read the same
  // store.
  d->Identifiant = i;
  // Even with the digest it holds, the client gets the converted base.
  d->Empreinte = e0;
  IPtr<TInfosFlux> p;
  EXPECT_EQ(Telecharger(d, &p), "convertie");
  auto* r = dynamic_cast<TInfosFluxBaseAnneePrecedenteProduit*>(p.get());
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->Inchangee);
  EXPECT_NE(r->Empreinte, e0);
  // Asking again gives the new digest and version 24.1.0: the conversion was stored and not just
  // sent, and a later request finds the base already converted.
  UString e1;
  ASSERT_TRUE(Annees->GetInfosBase(i, n, v, e1));
  EXPECT_EQ(r->Empreinte, e1);
  EXPECT_EQ(v, (TypeVersion{24, 1, 0}));
}

TEST_F(GestionsFluxFichiers, UnIdentifiantInconnuEchoue) {
  // One identifier shaped like a path and one well formed but not in the list. Both must end in
  // the same message, so the answer doesn't tell them apart.
  for (const char16_t* i : {u"../x", u"{00000000-0000-0000-0000-000000000001}"}) {
    auto d = Nouveau<TInfosProductionFluxBaseAnneePrecedente>(true);
    d->Identifiant = i;
    try {
      Telecharger(d);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Erreur lors de la récupération de la base");
    }
  }
}

TEST_F(GestionsFluxFichiers, UnAdministrateurAjouteUneAnneePrecedente) {
  auto d = Nouveau<TInfosExploitationFluxBaseAnneePrecedente>(true);
  d->Nom = u"Envoyee";
  d->NomBaseChoisie = u"e.kiv";
  d->PremierJour = EncoderDate(2011, 9, 5);
  d->DernierJour = EncoderDate(2012, 7, 6);
  // A successful upload has no answer to give, hence the null. The effect is looked for in the
  // list of years instead.
  EXPECT_EQ(Televerser(d, Bap("envoyee")), nullptr);
  const auto l = Annees->GetListeBases();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Nom, u"Envoyee");
  // The first and last days travel in the description, apart from the archive, and must reach the
  // list unchanged.
  EXPECT_EQ(l[0].DateDebut, EncoderDate(2011, 9, 5));
  EXPECT_EQ(l[0].DateFin, EncoderDate(2012, 7, 6));
  EXPECT_EQ(std::string(Annees->GetContenuBase(l[0].Identifiant, false).size(), 'x').size(),
            Bap("envoyee").size());
}

// Follows one teacher's settings file for a previous year: absent, sent, read back, then found
// under its older name.
TEST_F(GestionsFluxFichiers, ParametresUtilisateur) {
  const UString i = AjouterAnnee(u"A", "a");
  const fs::path LDossier = Dossier / "annees" / VersUtf8(i) / "UTILISATEURS";
  auto d = Nouveau<TInfosFluxParametresUtilisateur>(true);
  d->GenreUtilisateur = 1;
  // Two numbers are given on purpose. For kind 1 the file is named after the second, 40, and not
  // after 12.
  d->NumeroUtilisateur0 = 12;
  d->NumeroUtilisateur1 = 40;
  d->Produit = PCV_KIV;
  d->GenreBase = GBDPC_BaseAnneePrecedente;
  d->IdentifiantBase = i;
  Qui(TQui::Prof);

  // None yet: an empty stream, not an error; the lock released after.
  EXPECT_EQ(Telecharger(d), "");
  // The release is noted even though there was no file to send, so an empty answer doesn't leave
  // the lock held.
  EXPECT_EQ(Exclusif->Verrous, (std::vector<std::string>{"0 3 5"}));

  // Sent, then fetched back.
  EXPECT_EQ(Televerser(d, "reglages du prof"), nullptr);
  // The name is made of hexadecimal groups: 01 for the kind of user, then 00000028, which is 40 on
  // eight digits.
  EXPECT_EQ(Lire(LDossier / "01_00000028_02.util"), "reglages du prof");
  EXPECT_EQ(Telecharger(d), "reglages du prof");

  // A file of the older name is moved to the new one first.
  fs::remove(LDossier / "01_00000028_02.util");
  Ecrire(LDossier / "01_00000028.util", "ancien nom");
  EXPECT_EQ(Telecharger(d), "ancien nom");
  EXPECT_FALSE(fs::exists(LDossier / "01_00000028.util"));

  // An unlisted base has no user files.
  d->IdentifiantBase = u"../..";
  EXPECT_EQ(Telecharger(d), "");
}

// Asks for a base by its full path: a plain copy, a base inside a zip, then a zip that holds none.
// An ordinary user is enough for it.
TEST_F(GestionsFluxFichiers, BaseParNomDeFichier) {
  Ecrire(Dossier / "sauvegardes" / "Lycee.sauv", "copie");
  Zip(Dossier / "sauvegardes" / "Lycee.zip", u"Lycee.kiv", "base zippee");
  Zip(Dossier / "sauvegardes" / "Photos.zip", u"photo.jpg", "jpeg");
  Qui(TQui::Marie);
  auto d = Nouveau<TInfosProductionFluxBaseArchivee>(true);
  d->GenreBase = GBDPC_BaseSauvegarde;
  IPtr<TInfosFlux> p;

  d->Chemin = U8(Dossier / "sauvegardes" / "Lycee.sauv");
  EXPECT_EQ(Telecharger(d, &p), "copie");
  auto* r = dynamic_cast<TInfosFluxBaseArchiveProduit*>(p.get());
  ASSERT_TRUE(r);
  // For a plain file the name of the base is the path itself; for a zip, further down, it is the
  // name of the entry.
  EXPECT_EQ(r->NomBase, d->Chemin);
  EXPECT_EQ(r->Chemin, d->Chemin);
  // The expected date is worked out from the file on disk, in the format of the answer, so the
  // test doesn't depend on when it runs.
  const UString LDate = FormaterDate(u"dd/mm/yyyy hh:nn", TFile::LastWriteTime(d->Chemin).Valeur);
  EXPECT_EQ(r->DateFichier, LDate);
  // What is noted for a saved base is its date and not its path, with kind 4 where a previous year
  // has kind 2.
  EXPECT_EQ(Demandes->Demandes.back(), "5 4 " + VersUtf8(LDate));

  d->Chemin = U8(Dossier / "sauvegardes" / "Lycee.zip");
  // The entry is taken out of the zip: the client receives the base itself and not the archive.
  EXPECT_EQ(Telecharger(d, &p), "base zippee");
  r = dynamic_cast<TInfosFluxBaseArchiveProduit*>(p.get());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NomBase, u"Lycee.kiv");

  // An archive without base sends nothing and answers nothing.
  d->Chemin = U8(Dossier / "sauvegardes" / "Photos.zip");
  EXPECT_EQ(Telecharger(d, &p), "");
  // p still held the answer for Lycee.zip before this call, so null shows that it was replaced.
  EXPECT_EQ(p, nullptr);
}

TEST_F(GestionsFluxFichiers, LeFichierDePreparationDUneAnnee) {
  // The folder is named after the school year, both years included: a request for 2013 reads
  // "2013-2014".
  Ecrire(Dossier / "prep" / "2013-2014" / "PreparationAS.zip", "preparation");
  auto d = Nouveau<TInfosProductionFluxBasePreparationAnneeSuivante>(true);
  d->Annee = 2013;
  EXPECT_EQ(Telecharger(d), "preparation");
  // Would need "2014-2015", which does not exist, so the opening fails.
  d->Annee = 2014;
  try {
    Telecharger(d);
    ADD_FAILURE();
  } catch (const Exception& e) {
    // rfind with position 0 tests the start of the message only. What follows the bracket is left
    // free.
    EXPECT_EQ(e.Message().rfind(u"Echec lors l'accès au fichier (", 0), 0u);
  }
}

// Each refusal ends the transfer with the refusal and changes nothing.
TEST_F(GestionsFluxFichiers, LesDroits) {
  // The targets that the refused requests aim at. Each has a known content, compared again after
  // the loop to show that no attempt reached it.
  const UString i = AjouterAnnee(u"A", "a");
  const fs::path LUtil = Dossier / "annees" / VersUtf8(i) / "UTILISATEURS" / "00_00000001_02.util";
  Ecrire(LUtil, "reglages de l'administrateur");
  Ecrire(Dossier / "config.xcfg", "<ROOT/>");
  Ecrire(Dossier / "sauvegardes" / "ok.sauv", "ok");
  // The link lies in an allowed folder but leads to the settings file outside it, so checking the
  // folder of the path asked for would not be enough.
  fs::create_symlink(Dossier / "config.xcfg", Dossier / "sauvegardes" / "lien.sauv");
  Ecrire(Dossier / "prep" / "2013-2014" / "PreparationAS.zip", "preparation");

  // The kind of user is left at its default, so number 1 leads to the file 00_00000001_02.util
  // written above, the administrator's own.
  auto Parametres = [&](uint32_t ANumero) {
    auto d = Nouveau<TInfosFluxParametresUtilisateur>(true);
    d->NumeroUtilisateur0 = ANumero;
    d->Produit = PCV_KIV;
    d->GenreBase = GBDPC_BaseAnneePrecedente;
    d->IdentifiantBase = i;
    return d;
  };
  auto ParNom = [&](const fs::path& p) {
    auto d = Nouveau<TInfosProductionFluxBaseArchivee>(true);
    d->Chemin = U8(p);
    return d;
  };
  // AEnsemble is a set of bits, one for each kind of attached file: 1u << FAA_FichierProfils asks
  // for the profiles alone.
  auto Archive = [](uint32_t AEnsemble) {
    auto d = Nouveau<TInfosFluxArchiveBase>(true);
    d->FichiersAnnexes = AEnsemble;
    return d;
  };
  auto Annee = Nouveau<TInfosExploitationFluxBaseAnneePrecedente>(true);
  Annee->Nom = u"B";
  // This local hides the fixture's member of the same name for the rest of the test.
  auto Preparation = Nouveau<TInfosProductionFluxBasePreparationAnneeSuivante>(true);
  Preparation->Annee = 2013;
  auto AnneeAsked = Nouveau<TInfosProductionFluxBaseAnneePrecedente>(true);
  AnneeAsked->Identifiant = i;

  // One refused request per row: the user, the connection written in his context, the description,
  // and whether it is sent or asked for. The rows with Admin show that the super user is also held
  // to the allowed folders, and is refused his own settings when his context names KAutre while
  // the transfer runs on KClient.
  struct TCas {
    const char* Nom;
    TQui Qui;
    int32_t Connexion;
    IPtr<TInfosFlux> Demande;
    bool Envoi;
  } LCas[] = {
      {"les paramètres d'un autre, lus", TQui::Marie, KClient, Parametres(1), false},
      {"les paramètres d'un autre, écrits", TQui::Marie, KClient, Parametres(1), true},
      {"ses paramètres par une autre connexion", TQui::Admin, KAutre, Parametres(1), true},
      {"hors des dossiers", TQui::Marie, KClient, ParNom("/etc/passwd"), false},
      {"le fichier de paramètres", TQui::Admin, KClient, ParNom(Dossier / "config.xcfg"), false},
      {"un lien vers dehors", TQui::Admin, KClient, ParNom(Dossier / "sauvegardes" / "lien.sauv"),
       false},
      {"remonter par ..", TQui::Admin, KClient,
       ParNom(Dossier / "sauvegardes" / ".." / "config.xcfg"), false},
      {"non logué par nom", TQui::NonLogue, KClient, ParNom(Dossier / "sauvegardes" / "ok.sauv"),
       false},
      {"les paramètres d'un autre par nom", TQui::Marie, KClient, ParNom(LUtil), false},
      {"non logué, une année", TQui::NonLogue, KClient, AnneeAsked, false},
      {"ajouter une année sans être administrateur", TQui::Marie, KClient, Annee, true},
      {"pousser des fichiers d'hébergement", TQui::Marie, KClient,
       Nouveau<TInfosFluxFichierHebergement>(true), true},
      {"les profils dans une archive", TQui::Marie, KClient, Archive(1u << FAA_FichierProfils),
       false},
      {"le fichier de préparation", TQui::Prof, KClient, Preparation, false},
      {"l'archive de préparation", TQui::Marie, KClient,
       Nouveau<TInfosFluxZipPreparationAnneeSuivante>(true), false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Qui(c.Qui, c.Connexion);
    // Taken before each attempt, because a refused request must not be noted as an opening either.
    const size_t LDemandes = Demandes->Demandes.size();
    try {
      if (c.Envoi)
        Televerser(c.Demande, Bap("intrus"));
      else
        Telecharger(c.Demande);
      ADD_FAILURE();
    } catch (const Exception& e) {
      const UString m = e.Message();
      // Two forms of refusal are accepted: the server's general one, and a failed access to the
      // file, of which only the start is compared. Any other exception fails the row.
      EXPECT_TRUE(m == u"Action refusée par le serveur" ||
                  m.rfind(u"Echec lors l'accès au fichier", 0) == 0)
          << VersUtf8(m);
    }
    // The exception can leave Telecharger or Televerser before TerminerTransfert is called, so the
    // manager itself must have dropped the transfer.
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 0);
    EXPECT_EQ(Demandes->Demandes.size(), LDemandes);
  }
  EXPECT_EQ(Lire(LUtil), "reglages de l'administrateur");
  // Still the single year "A" added at the start: the upload of "B" by an ordinary user left
  // nothing behind.
  EXPECT_EQ(Annees->GetListeBases().size(), 1u);
  EXPECT_EQ(Lire(Dossier / "config.xcfg"), "<ROOT/>");

  // The same asked rightly go through.
  Qui(TQui::Admin);
  // Requests built by the same helpers, now from a user who has the right to them. They show that
  // the refusals came from the rights and not from badly formed requests.
  EXPECT_EQ(Telecharger(Parametres(1)), "reglages de l'administrateur");
  EXPECT_EQ(Telecharger(ParNom(Dossier / "sauvegardes" / "ok.sauv")), "ok");
  EXPECT_EQ(Telecharger(Preparation), "preparation");
}

// Every description read back as written, and refused when cut short or
// out of range.
TEST_F(GestionsFluxFichiers, DescriptionsSurLeFil) {
  // As a client's request carries them.
  auto LAller = [](const IPtr<TInfosFlux>& AInfos) {
    // Writes the description inside the request command, so its type is written along with its
    // fields and the reading side can create the right class.
    TMemoryStream m;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &m);
    auto c = Nouveau<TCommandeDemanderInfosFlux>(true);
    c->InfosFlux = AInfos;
    c->SerialiserParametres(f.get());
    return m.Octets();
  };
  // The reverse way: the command is given bytes only and must rebuild the description from them.
  // Malformed bytes are expected to throw here.
  auto LRetour = [](std::vector<uint8_t> AOctets) {
    TMemoryStream m(std::move(AOctets));
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &m);
    auto c = Nouveau<TCommandeDemanderInfosFlux>(true);
    c->DeserialiserParametres(f.get());
    return c->InfosFlux;
  };
  // The fields get values that differ from one another, and the large number has four different
  // bytes, so a swapped, missing or truncated field shows up in the comparison.
  auto p = Nouveau<TInfosFluxParametresUtilisateur>(true);
  p->GenreUtilisateur = 1;
  p->NumeroUtilisateur0 = 7;
  p->NumeroUtilisateur1 = 0x12345678;
  p->Produit = PCV_MALVERO;
  p->GenreBase = GBDPC_BaseArchive;
  p->IdentifiantBase = u"{X}";
  const IPtr<TInfosFlux> LLu = LRetour(LAller(p));
  // The cast checks that the type itself came through: a description of another class would give
  // null and stop the test before its fields are read.
  auto* q = dynamic_cast<TInfosFluxParametresUtilisateur*>(LLu.get());
  ASSERT_TRUE(q);
  EXPECT_EQ(std::tie(q->GenreUtilisateur, q->NumeroUtilisateur0, q->NumeroUtilisateur1, q->Produit,
                     q->GenreBase, q->IdentifiantBase),
            std::tie(p->GenreUtilisateur, p->NumeroUtilisateur0, p->NumeroUtilisateur1, p->Produit,
                     p->GenreBase, p->IdentifiantBase));

  auto e = Nouveau<TInfosExploitationFluxBaseAnneePrecedente>(true);
  e->Nom = u"N";
  // A date with a fraction: half a day must survive, so writing whole days only would fail the
  // check.
  e->PremierJour = 41000.5;
  const IPtr<TInfosFlux> LLuE = LRetour(LAller(e));
  auto* f = dynamic_cast<TInfosExploitationFluxBaseAnneePrecedente*>(LLuE.get());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->PremierJour, 41000.5);
  // These two are without compression from their construction, before any caller has set the flag.
  EXPECT_TRUE(Nouveau<TInfosFluxArchiveBase>(true)->SansCompression);
  EXPECT_TRUE(Nouveau<TInfosFluxExploiteFichierHebergement>(true)->SansCompression);

  // Cut anywhere, or with a kind of base out of range: refused.
  const std::vector<uint8_t> LOctets = LAller(p);
  // Tries each length from 0 to one byte less than the whole. Every shorter prefix has to throw;
  // none may give a half-filled description.
  for (size_t n = 0; n < LOctets.size(); ++n)
    EXPECT_ANY_THROW(LRetour({LOctets.begin(), LOctets.begin() + n}));
  // Works on a copy with a single byte altered. The text "{X}" takes 4 + 3 = 7 bytes at the end
  // and the cardinal the 4 before it, so the byte changed is at size - 11. Another identifier in p
  // would move it.
  std::vector<uint8_t> LMauvais = LOctets;
  // The kind of base is the cardinal before the last text (4-byte count, 3 UTF-8 bytes).
  LMauvais[LMauvais.size() - 7 - 4] = 9;
  EXPECT_ANY_THROW(LRetour(LMauvais));
}

}  // namespace
}  // namespace test_gestions_flux_fichiers
}  // namespace tessaron
