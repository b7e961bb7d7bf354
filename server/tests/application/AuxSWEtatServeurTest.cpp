// The state service's adapter over the protocol tests' network server: the
// enumeration maps (out of range included), the version text, a TCP client
// with its user and exclusive mode, a UDP presence client, the server's
// state without base, the version record, and the errors of a missing
// network server or exclusive-mode state.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "foundation/serialisation/InformationApplication.h"
#include "network/CommunicationUdp.h"
#include "network/tests/CvServeurEssai.h"
#include "protocol/EtatModeExclusif.h"
#include "server/AuxSWEtatServeur.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {
namespace aux_sw_etat_serveur_test {

using namespace essai_cv;

TEST(EtatServeurEnumerations, ValeurPourValeurEtHorsLimitesLaPremiere) {
  struct TCas {
    uint8_t Valeur;
    TypeGenreProduitCorvalis Produit;
    TypeGenreBaseDemandeePourConnexion Base;
    TypeStatutClientConnecte Statut;
    TypeGenreClient Genre;
  };
  const TCas LCas[] = {
      {0, GPCV_NEBRIX, GBDPC_Nul, SCC_AutoriseModif, GC_Inconnu},
      {1, GPCV_NEBRIX, GBDPC_BasePubliee, SCC_AutoriseModifRestreinte, GC_Controleur},
      {2, GPCV_KIV, GBDPC_BaseAnneePrecedente, SCC_AutoriseConsult, GC_Serveur},
      {3, GPCV_MALVERO, GBDPC_BaseArchive, SCC_DemandeModif, GC_Client},
      {4, GPCV_QT, GBDPC_BaseSauvegarde, SCC_DemandeModifRestreinte, GC_ServeurHttp},
      {5, GPCV_NEBRIX, GBDPC_Nul, SCC_DemandeConsult, GC_Relais},
      {6, GPCV_NEBRIX, GBDPC_Nul, SCC_NonAutorise, GC_ServiceWeb},
      {7, GPCV_NEBRIX, GBDPC_Nul, SCC_DemandeInvite, GC_Inconnu},
      {9, GPCV_NEBRIX, GBDPC_Nul, SCC_DemandeAutomatique, GC_Inconnu},
      {10, GPCV_NEBRIX, GBDPC_Nul, SCC_AutoriseModif, GC_Inconnu},
      {255, GPCV_NEBRIX, GBDPC_Nul, SCC_AutoriseModif, GC_Inconnu},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(GenreProduitEtatServeur(c.Valeur), c.Produit) << int(c.Valeur);
    EXPECT_EQ(GenreBaseEtatServeur(c.Valeur), c.Base) << int(c.Valeur);
    EXPECT_EQ(StatutEtatServeur(c.Valeur), c.Statut) << int(c.Valeur);
    EXPECT_EQ(GenreClientEtatServeur(c.Valeur), c.Genre) << int(c.Valeur);
  }
}

TEST(EtatServeurVersion, LibelleApresLePremierBlanc) {
  const std::pair<const char16_t*, const char16_t*> LCas[] = {
      {u"KIV 2024.0.5", u"2024.0.5"},
      {u"2024.0.5", u"2024.0.5"},
      {u"Malvero   v 3.1  ", u"v 3.1"},
      {u" 7", u"7"},
      {u"", u""},
  };
  for (const auto& [t, r] : LCas) EXPECT_EQ(StrVersionEtatServeur(t), r) << VersUtf8(t);
}

class TEtatModeEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
 public:
  TS_CLASSE(TEtatModeEssai, TObjetInterfacable)
  TS_INTERFACES(IConsultationEtatModeExclusif)
  TEtatModeEssai() : TObjetInterfacable(true) {}
  bool ModeExclusifEnCours() override { return Detenteur != 0; }
  bool DetientModeExclusif(int32_t AIdent) override { return AIdent == Detenteur; }
  bool EstClientVerrouille(int32_t AIdent) override { return AIdent == Verrouille; }
  int32_t Detenteur = 0, Verrouille = 0;
};

class TInformationEtatEssai : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationEtatEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationEtatEssai() : TObjetInterfacable(true) {}
  TypeVersion GetVersion() override { return Version; }
  UString GetAnnee() override { return u"2026"; }
  UString GetNomProduit() override { return u"KIV"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion Version;
};

// A network server whose present UDP clients are the test's.
class TCvServeurEtatEssai : public TCvServeur {
 public:
  using TCvServeur::TCvServeur;
  const TTablePresentsUdp* GetTableClientsPresents() override { return &Presents; }
  TTablePresentsUdp Presents;
};

class EtatServeur : public CvServeurEssai {
 protected:
  EtatServeur() {
    auto c = std::make_unique<essai::TCoucheSocketEssai>();
    Couche = c.get();
    Serveur = Nouveau<TCvServeurEtatEssai>(&BlackListage, std::move(c),
                                           std::make_unique<TTransportUdpCv>());
    Cv = IPtr<TCvServeur>(Serveur.get());
    Cv->SetBaseUtilisateurs(Base);
    Cv->SetPortTcp(u"55201");
    Activer();
    FExtensions.Ajouter(IServeur::IID, IPtr<IInterface>(Cv));
    FExtensions.Ajouter(IConsultationEtatModeExclusif::IID, Etat);
  }
  IPtr<TAuxSWEtatServeur> Adaptateur() {
    return Nouveau<TAuxSWEtatServeurSco>([this] { return Base; });
  }

  IPtr<TCvServeurEtatEssai> Serveur;
  IPtr<TEtatModeEssai> Etat = Nouveau<TEtatModeEssai>();
  TInscriptionExtensions FExtensions;
};

// A TCP client: its station, address and port in host order, its user's
// clear logins and name, the maps, the version label and its exclusive
// mode; then a UDP presence client with "-" and no user.
TEST_F(EtatServeur, ClientsTcpPuisUdp) {
  TConnexionCv k = Connecter(GP_Relais);
  const TypeUtilisateur* LMarie = Base->Utilisateurs()->TrouverArticle(Marie);
  ASSERT_NE(LMarie, nullptr);
  Modifier(k.Ident, [&](TypeClientIP& r) {
    r.Host = u"poste-12";
    r.Adresse.sin_addr.s_addr = htonl(0xC0A80105u);  // 192.168.1.5
    r.Adresse.sin_port = htons(49152);
    r.StrVersion = u"KIV 2026.0.1";
    r.GenreProduit = PCV_MALVERO;
    r.GenreBaseDemandee = GBD_BaseArchive;
    r.StrBaseDemandee = u"archive.zip";
    r.GenreUtilisateur = 3;
    r.IdentUtilisateur = LMarie->Ident;
    r.Login.SetEnClair(u"marie");
    r.LoginEtendu.SetEnClair(u"etendu");
    r.Statut = AutoriseConsult;
    r.StrIdentiteClient = u"Client KIV";
    r.HeureConnexion = 46000.5;
  });
  Etat->Detenteur = k.Ident;
  Etat->Verrouille = k.Ident;
  TypeClientIP u;
  u.Proto = UDP;
  u.IdentConnexion = u.IdentConnexionParent = 77;
  u.GenreClient = GP_Client;
  u.Host = u"poste-u";
  u.Adresse.sin_family = AF_INET;
  u.Adresse.sin_addr.s_addr = htonl(0x0A000099u);
  u.Adresse.sin_port = htons(49500);
  u.StrIdentiteClient = u"ignoré";
  u.Login.SetEnClair(u"ignoré");
  u.Statut = DemandeInvite;
  u.HeureConnexion = 46001;
  Serveur->Presents.Inserer(u);

  // The clock read once per record, as it is added.
  double LHorloge = 46100;
  TSourceMaintenantTaches LSource([&] { return TDateTime(LHorloge += 1); });
  TArrayOfInfosClientConnecte t(3);  // emptied first
  Adaptateur()->GetClientsConnectes(t);
  ASSERT_EQ(t.size(), 2u);
  const TInfosClientConnecte& c = t[0];
  EXPECT_EQ(c.IdentConnexion, uint32_t(k.Ident));
  EXPECT_EQ(c.Protocole, GP_Tcp);
  EXPECT_EQ(c.Poste, u"poste-12");
  EXPECT_EQ(c.AdresseIp, 3232235781u);
  EXPECT_EQ(c.PortTcp, 49152);
  EXPECT_EQ(c.StrBaseDemandee, u"archive.zip");
  EXPECT_EQ(c.GenreBaseDemandee, GBDPC_BaseArchive);
  EXPECT_EQ(c.GenreUtilisateur, 3u);
  EXPECT_EQ(c.CodeUtilisateur, u"marie");
  EXPECT_EQ(c.CodeUtilisateurEtendu, u"etendu");
  EXPECT_EQ(c.NomUtilisateur, Base->Utilisateurs()->GetLibelleUtilisateur(Marie));
  EXPECT_FALSE(c.NomUtilisateur.empty());
  EXPECT_EQ(c.Information, u"Client KIV");
  EXPECT_EQ(c.Statut, SCC_AutoriseConsult);
  EXPECT_EQ(c.GenreProduit, GPCV_MALVERO);
  EXPECT_EQ(c.Genre, GC_Relais);
  EXPECT_EQ(c.StrVersion, u"2026.0.1");
  EXPECT_TRUE(c.ModeExclusif && c.ModeExclusifVerrouille);
  EXPECT_EQ(c.HeureConnexion.Valeur, 46000.5);
  EXPECT_EQ(c.HeureCourante.Valeur, 46101);

  const TInfosClientConnecte& p = t[1];
  EXPECT_EQ(p.IdentConnexion, 77u);
  EXPECT_EQ(p.Protocole, GP_Udp);
  EXPECT_EQ(p.Poste, u"poste-u");
  EXPECT_EQ(p.AdresseIp, 0x0A000099u);
  EXPECT_EQ(p.PortTcp, 49500);
  EXPECT_EQ(p.Information, u"-");
  EXPECT_TRUE(p.CodeUtilisateur.empty() && p.CodeUtilisateurEtendu.empty() &&
              p.NomUtilisateur.empty());
  EXPECT_EQ(p.Statut, SCC_DemandeInvite);
  EXPECT_EQ(p.Genre, GC_Client);
  EXPECT_FALSE(p.ModeExclusif);
  EXPECT_EQ(p.HeureConnexion.Valeur, 46001);
  EXPECT_EQ(p.HeureCourante.Valeur, 46102);
}

TEST_F(EtatServeur, SansBaseNiModeExclusif) {
  const TInfosEtatServeur e = Adaptateur()->GetInfosEtatServeur();
  EXPECT_TRUE(e.Actif);
  EXPECT_FALSE(e.BaseChargee);
  EXPECT_TRUE(e.NomBaseChargee.empty());
  EXPECT_FALSE(e.ModeExclusif);
  Etat->Detenteur = 5;
  EXPECT_TRUE(Adaptateur()->GetInfosEtatServeur().ModeExclusif);
}

// The network server is taken at the first use and kept; a missing one, or
// a missing exclusive-mode state, raises.
TEST_F(EtatServeur, ServicesManquants) {
  IPtr<TAuxSWEtatServeur> a = Adaptateur();
  EXPECT_TRUE(a->GetInfosEtatServeur().Actif);
  FExtensions.Retirer(IServeur::IID);
  EXPECT_TRUE(a->GetInfosEtatServeur().Actif);
  EXPECT_THROW(Adaptateur()->GetInfosEtatServeur(), Exception);
  FExtensions.Ajouter(IServeur::IID, IPtr<IInterface>(Cv));
  FExtensions.Retirer(IConsultationEtatModeExclusif::IID);
  TArrayOfInfosClientConnecte t;
  EXPECT_THROW(Adaptateur()->GetClientsConnectes(t), Exception);
}

TEST(EtatServeurVersion, QuatreNombresEtMillesime) {
  const std::pair<TypeVersion, TypeVersion> LCas[] = {
      {{24, 0, 5}, {24, 0, 5, 0}},
      {{24, 0, 5, 17, 9}, {24, 0, 5, 17}},
      {{}, {0, 0, 0, 0}},
  };
  for (const auto& [v, r] : LCas) {
    IPtr<TInformationEtatEssai> i = Nouveau<TInformationEtatEssai>();
    i->Version = v;
    TInscriptionExtensions LInscription(IInformationApplication::IID, i);
    const TInfosVersion LVersion = Nouveau<TAuxSWEtatServeur>()->GetInfosVersion();
    EXPECT_EQ(TypeVersion({static_cast<uint8_t>(LVersion.NoVersion),
                           static_cast<uint8_t>(LVersion.NoSousVersion),
                           static_cast<uint8_t>(LVersion.NoRelease),
                           static_cast<uint8_t>(LVersion.NoSousRelease)}),
              r);
    EXPECT_EQ(LVersion.Millesime, u"2026");
  }
}

}  // namespace aux_sw_etat_serveur_test
}  // namespace tessaron
