// Previous years' bases through the stream transfers of the built server
// program, over loopback: a user who is no administrator cannot add one; an
// administrator sends a ".bap" (the served base's file inside); a logged
// user fetches it, then gets nothing but the unchanged flag with the digest
// he holds. A base the list records as written by an older version is read
// through an auxiliary base and rewritten at the first request after a
// restart: the client gets it with the new ".bap"'s digest, once. By path,
// a ".zip" without a base sends nothing, and the settings file is refused;
// a user's parameters are his own, and fetching them releases his
// exclusive-mode lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/CryptographieMS.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/OrdresClientEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "network/ModeExclusif.h"
#include "network/TraitementOrdreReseau.h"
#include "protocol/TransfertFlux.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/files/FluxNetBase.h"
#include "school/files/FluxNetBaseFichiers.h"
#include "server/ImplServiceBasesAnneesPrecedentes.h"

namespace tessaron {
namespace essai_annees_precedentes_boucle {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;

using essai::Envoyer;
using essai::Telecharger;
using essai::Televerser;

std::string Md5(const std::string& AOctets) {
  return VersUtf8(OctetsEnHexa16(CalculerMD5(AOctets.data(), AOctets.size())));
}

class AnneesPrecedentesBoucle : public ::testing::Test {
 protected:
  AnneesPrecedentesBoucle() { DeclarerInfosFluxFichiers(); }

  std::unique_ptr<TClientProtocole> Ouvrir(const char16_t* ALogin, const char16_t* AMotDePasse) {
    return std::make_unique<essai::TClientConnecte>(Serveur, ALogin, AMotDePasse);
  }
  // The first file of that name under the data root; empty when none.
  fs::path Chercher(const std::string& ANom) const {
    for (const auto& e : fs::recursive_directory_iterator(Serveur.Racine))
      if (e.path().filename() == ANom) return e.path();
    return {};
  }
  // A ".bap" holding ABase, whose descriptor the server's own builder
  // would not write: a rebuilt ".bap" has another digest.
  static std::string Bap(const std::string& ABase) {
    TMemoryStream LBase(std::vector<uint8_t>(ABase.begin(), ABase.end())), LArchive;
    TConstructeurArchive c;
    c.Descriptif().SetAttribut(u"Essai", u"client");
    c.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_FluxMemoire>(
        u"Base", &LBase, u"AnneePrecedente.base"));
    c.LancerConstruction(&LArchive, UString());
    return std::string(LArchive.Octets().begin(), LArchive.Octets().end());
  }
  static IPtr<TInfosProductionFluxBaseAnneePrecedente> Demande(const UString& AIdentifiant,
                                                               const UString& AEmpreinte) {
    auto d = Nouveau<TInfosProductionFluxBaseAnneePrecedente>(true);
    d->Identifiant = AIdentifiant;
    d->Empreinte = AEmpreinte;
    return d;
  }

  S Serveur{essai::ProgrammeServeur()};
};

TEST_F(AnneesPrecedentesBoucle, EnvoyeeRecueEtConvertieUneFois) {
  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  const fs::path LFichierBase = Chercher("Tessaron.kiv");
  ASSERT_FALSE(LFichierBase.empty());
  const std::string LBase = S::Lire(LFichierBase);
  const std::string LBap = Bap(LBase);

  auto LLea = Ouvrir(S::KLogin, S::KMotDePasse);
  auto LPaul = Ouvrir(S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
  auto LService = LLea->Service<IServiceBasesAnneesPrecedentes>(1);
  auto LEnvoi = [] {
    auto e = Nouveau<TInfosExploitationFluxBaseAnneePrecedente>(true);
    e->Nom = u"2012/2013";
    e->NomBaseChoisie = u"Lycee.kiv";
    e->PremierJour = EncoderDate(2012, 9, 3);
    e->DernierJour = EncoderDate(2013, 7, 5);
    return e;
  };

  // Only an administrator adds a previous year.
  EXPECT_EQ(Televerser(*LLea, LEnvoi(), LBap), "Action refusée par le serveur");
  EXPECT_TRUE(LService->RecupererListe().empty());
  EXPECT_EQ(Televerser(*LPaul, LEnvoi(), LBap), "");
  const auto l = LService->RecupererListe();
  ASSERT_EQ(l.size(), 1u);
  const UString i = l[0].Identifiant;
  EXPECT_EQ(VersUtf8(l[0].Empreinte), Md5(LBap));
  EXPECT_EQ(l[0].DateDebut, EncoderDate(2012, 9, 3));

  // Fetched whole, then only the unchanged flag for the digest held.
  IPtr<TInfosFlux> p;
  std::string LErreur;
  EXPECT_EQ(Telecharger(*LLea, Demande(i, {}), p, LErreur), LBase);
  EXPECT_EQ(LErreur, "");
  auto* r = dynamic_cast<TInfosFluxBaseAnneePrecedenteProduit*>(p.get());
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->Inchangee);
  EXPECT_EQ(r->Nom, u"2012/2013");
  EXPECT_EQ(VersUtf8(r->Empreinte), Md5(LBap));
  EXPECT_EQ(Telecharger(*LLea, Demande(i, r->Empreinte), p, LErreur), "");
  r = dynamic_cast<TInfosFluxBaseAnneePrecedenteProduit*>(p.get());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Inchangee);
  EXPECT_TRUE(r->Empreinte.empty());

  // An unlisted identifier reads nothing.
  EXPECT_EQ(Telecharger(*LLea, Demande(u"../Tessaron", {}), p, LErreur), "");
  EXPECT_EQ(LErreur, "Erreur lors de la récupération de la base");

  // The list says an older version wrote it.
  LLea.reset();
  LPaul.reset();
  ASSERT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
  const fs::path LListe = Chercher("BasesAnneesPrecedentes.xml");
  const fs::path LFichierBap = LListe.parent_path() / (VersUtf8(i) + ".bap");
  ASSERT_EQ(S::Lire(LFichierBap), LBap);
  std::string x = S::Lire(LListe);
  const size_t LVersion = x.find("<VERSION>24</VERSION>");
  ASSERT_NE(LVersion, std::string::npos) << x;
  x.replace(LVersion, 20, "<VERSION>23</VERSION>");
  std::ofstream(LListe, std::ios::binary) << x;

  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  LLea = Ouvrir(S::KLogin, S::KMotDePasse);
  EXPECT_EQ(Telecharger(*LLea, Demande(i, DepuisUtf8(Md5(LBap))), p, LErreur), LBase);
  EXPECT_EQ(LErreur, "");
  r = dynamic_cast<TInfosFluxBaseAnneePrecedenteProduit*>(p.get());
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->Inchangee);
  const std::string LNouvelle = S::Lire(LFichierBap);
  EXPECT_NE(LNouvelle, LBap);
  EXPECT_EQ(VersUtf8(r->Empreinte), Md5(LNouvelle));
  EXPECT_NE(S::Lire(LListe).find("<VERSION>24</VERSION>"), std::string::npos);
  // Converted once: the new digest is current.
  const UString LEmpreinte = r->Empreinte;
  EXPECT_EQ(Telecharger(*LLea, Demande(i, LEmpreinte), p, LErreur), "");
  r = dynamic_cast<TInfosFluxBaseAnneePrecedenteProduit*>(p.get());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Inchangee);
  EXPECT_EQ(S::Lire(LFichierBap), LNouvelle);
  LLea.reset();
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
}

// A base by path, a user's parameters: what a logged user gets, and what is
// refused to him.
TEST_F(AnneesPrecedentesBoucle, FichiersParCheminEtParametres) {
  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  const fs::path LDossierBase = Chercher("Tessaron.kiv").parent_path();
  ASSERT_FALSE(LDossierBase.empty());
  {
    // An archive beside the served base that holds no base.
    TMemoryStream m(std::vector<uint8_t>{'j', 'p', 'g'});
    TConstructeurArchive c;
    c.AjouterEmplacement(
        std::make_unique<TEmplacementAArchiver_FluxMemoire>(u"Photos", &m, u"photo.jpg"));
    c.LancerConstruction(DepuisUtf8((LDossierBase / "Photos.zip").string()));
  }
  auto LLea = Ouvrir(S::KLogin, S::KMotDePasse);
  auto ParChemin = [](const fs::path& p) {
    auto d = Nouveau<TInfosProductionFluxBaseArchivee>(true);
    d->Chemin = DepuisUtf8(p.string());
    d->GenreBase = GBDPC_BaseArchive;
    return d;
  };
  auto Parametres = [](uint32_t ANumero) {
    auto d = Nouveau<TInfosFluxParametresUtilisateur>(true);
    d->NumeroUtilisateur0 = ANumero;
    d->Produit = PCV_KIV;
    d->GenreBase = GBDPC_BasePubliee;
    return d;
  };
  IPtr<TInfosFlux> p;
  std::string LErreur;

  // A ".zip" without ".kiv": nothing sent, nothing answered.
  EXPECT_EQ(Telecharger(*LLea, ParChemin(LDossierBase / "Photos.zip"), p, LErreur), "");
  EXPECT_EQ(LErreur, "");
  EXPECT_EQ(p, nullptr);
  // Her own parameters, none yet: an empty stream.
  EXPECT_EQ(Telecharger(*LLea, Parametres(Serveur.NumeroUtilisateur), p, LErreur), "");
  EXPECT_EQ(LErreur, "");

  // Refused: another user's parameters, the settings file by path.
  EXPECT_EQ(Telecharger(*LLea, Parametres(Serveur.NumeroAutreUtilisateur), p, LErreur), "");
  EXPECT_EQ(LErreur, "Action refusée par le serveur");
  EXPECT_EQ(Telecharger(*LLea, ParChemin(Serveur.Instance / "config.xcfg"), p, LErreur), "");
  EXPECT_EQ(LErreur.rfind("Echec lors l'accès au fichier (", 0), 0u) << LErreur;
  LLea.reset();
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
}

// The next change of a client's exclusive-mode lock pushed to AClient (the
// server's own lock, which follows them, left aside).
IPtr<TNotifierChangementVerrouModeExclusif> VerrouRecu(TClientProtocole& AClient) {
  std::vector<uint8_t> p;
  while (AClient.Attendre(CM_ENVOYER_OrdreReseau, p, 10000)) {
    TypeEnteteEnvoiOrdre e;
    if (!LireEnteteEnvoiOrdre(p.data(), static_cast<uint32_t>(p.size()), e)) continue;
    if (e.NomOrdre.Texte() != TNotifierChangementVerrouModeExclusif::ClasseStatique().Nom) continue;
    bool LAttente = true;
    IPtr<TOrdreReseau> o = LireOrdreRequete(p.data() + KTailleEnteteEnvoiOrdre, e.Taille,
                                            e.NomOrdre.Texte(), nullptr, LAttente);
    IPtr<TNotifierChangementVerrouModeExclusif> v(
        dynamic_cast<TNotifierChangementVerrouModeExclusif*>(o.get()));
    if (v && v->FGenreProcess == GP_Serveur) continue;
    return v;
  }
  return nullptr;
}

// A client of the published base is locked out when another leaves the
// exclusive mode with validated changes; fetching its user parameters
// (which it does to reload) releases its lock, and it is told so.
TEST_F(AnneesPrecedentesBoucle, LesParametresRecusLeventLeVerrou) {
  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  auto LLea = Ouvrir(S::KLogin, S::KMotDePasse);
  auto LPaul = Ouvrir(S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
  IPtr<TInfosFlux> p;
  std::string LErreur;
  // Lea works on the published base.
  EXPECT_FALSE(Telecharger(*LLea, Nouveau<TInfosProductionFluxNetBase>(true), p, LErreur).empty());
  ASSERT_EQ(LErreur, "");

  auto LDemande = Nouveau<TDemanderModeExclusif>(true);
  ASSERT_EQ(Envoyer(*LPaul, *LDemande), "");
  ASSERT_TRUE(LDemande->FAccorde);
  auto LLiberation = Nouveau<TLibererModeExclusif>(true);
  LLiberation->FValider = true;
  ASSERT_EQ(Envoyer(*LPaul, *LLiberation), "");
  ASSERT_TRUE(LLiberation->FLibere);
  IPtr<TNotifierChangementVerrouModeExclusif> v = VerrouRecu(*LLea);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->FVerrou);
  EXPECT_EQ(v->FIdentConnexion, 0);

  auto d = Nouveau<TInfosFluxParametresUtilisateur>(true);
  d->NumeroUtilisateur0 = Serveur.NumeroUtilisateur;
  d->Produit = PCV_KIV;
  d->GenreBase = GBDPC_BasePubliee;
  // Asked without waiting for the answer: the server tells the release
  // while it answers, and a client waiting for its answer drops it.
  auto o = Nouveau<TCommandeDemanderInfosFlux>(true);
  d->SansCompression = true;
  o->InfosFlux = d;
  LLea->EnvoyerOrdre(o->GetNomOrdre(), SerialiserOrdreRequete(*o, false, nullptr), 0, 1, false);
  v = VerrouRecu(*LLea);
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->FVerrou);
  EXPECT_EQ(v->FGenreProcess, GP_Client);
  EXPECT_NE(v->FIdentConnexion, 0);
  LLea.reset();
  LPaul.reset();
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
}

}  // namespace
}  // namespace essai_annees_precedentes_boucle
}  // namespace tessaron
