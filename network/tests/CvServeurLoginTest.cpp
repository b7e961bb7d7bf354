// The login cases that CvServeurTest leaves out, frame by frame: a group
// closed to the peer's business kind or that restricts modification, the
// guest status with the module's controls of each kind of peer, a user the
// users base no longer knows, a logged connection that logs again; and the
// scores of an identification or an authentication whose connection has
// left the table.
#include <arpa/inet.h>

#include "network/tests/CvServeurEssai.h"

namespace tessaron {
namespace {

using namespace essai_cv;

using TLoginCv = std::pair<uint8_t, uint8_t>;

class CvServeurLoginEssai : public CvServeurEssai {
 protected:
  void SetUp() override { Activer(); }

  // A teacher identified through the school base: the guest login, with
  // AIdentEtendu and the extended login "prof1".
  void IdentifierParBaseScolaire(uint32_t AIdentEtendu) {
    Cv->OnIdentificationBaseScolaire = [AIdentEtendu](const uint8_t* b, int32_t t, TypeModeDeLogin,
                                                      TypeIdentificationClient& A) {
      A.LoginEtendu.SetEnClair(u"prof1");
      A.MotDePasseEtendu.SetEnClair(u"pw");
      A.GenreUtilisateur = 1;
      A.IdentEtendu = AIdentEtendu;
      return TChiffreurClientServeur(A.Login, A.LoginEtendu)
                     .TryDechiffrer(b, t, 16, A.Masque.Octets.data())
                 ? 1
                 : 0;
    };
  }
  // A connection identified and authenticated as the guest through the
  // school base.
  TConnexionCv ConnecterInvite() {
    const TIdentiteCv LProf = TIdentiteCv::Serveur(u"prof1", u"pw");
    TConnexionCv k = Connecter();
    EXPECT_EQ(Identifier(k, LProf, ML_ModeEnseignant), LoginOk);
    EXPECT_EQ(Authentifier(k, LProf), LoginOk);
    return k;
  }
};

TEST_F(CvServeurLoginEssai, LeGroupeDuServeurDeDonnees) {
  const TIdentiteCv LLea = TIdentiteCv::Utilisateur(u"lea", u"Modif-3");
  // The group does not open the connection to the peer's business kind.
  TConnexionCv k = Connecter();
  Modifier(k.Ident, [](TypeClientIP& r) { r.GenreClientMetier = GCM_VIESCOLAIRE; });
  Ouvrir(k, LLea);
  EXPECT_EQ(Loguer(k, DS, DemandeModif), (TLoginCv{NonAutorise, GenreClientNonAutorise}));
  EXPECT_TRUE(Client(k.Ident).Login.FValeurChiffree.empty());

  // A group that restricts modification: refused to any user but the guest,
  // whatever the module's control says (it is not asked).
  int LControles = 0;
  Cv->OnControleLoginModifRestreinte = [&](uint32_t, uint32_t, const TypeLoginChiffre&,
                                           TypeResultatReponseLogin&) {
    ++LControles;
    return true;
  };
  Utilisateur(u"rose", u"Restreint-4", GRestreint);
  TConnexionCv r = Connecter();
  Ouvrir(r, TIdentiteCv::Utilisateur(u"rose", u"Restreint-4"));
  EXPECT_EQ(Loguer(r, DS, DemandeModif), (TLoginCv{NonAutorise, ConnexionRefusee}));
  EXPECT_EQ(LControles, 0);
}

// A server that knows its data server judges every login on it: a client
// that names none, or another one, still gets his group's rights there.
TEST_F(CvServeurLoginEssai, LeServeurJugeSurSonServeurDeDonnees) {
  const TIdentiteCv LMarie = TIdentiteCv::Utilisateur(u"marie", u"Secret-1");
  Cv->SetServeurDonneesCourant(DS);
  for (uint32_t LDemande : {0u, DS + 100}) {
    SCOPED_TRACE(LDemande);
    TConnexionCv k = Connecter();
    Ouvrir(k, LMarie);
    EXPECT_EQ(Loguer(k, LDemande, DemandeModif), (TLoginCv{NonAutorise, MotDePasseIncorrect}));
    TConnexionCv c = Connecter();
    Ouvrir(c, LMarie);
    EXPECT_EQ(Loguer(c, LDemande, DemandeAutomatique), (TLoginCv{AutoriseConsult, LoginOk}));
  }
}

TEST_F(CvServeurLoginEssai, LaModificationRestreinteDeLInviteSelonLeControleDuModule) {
  const uint32_t LInvite = Base->Utilisateurs()->NumeroInvite();
  ASSERT_EQ(Base->Utilisateurs()->Article(LInvite).GenreUtilisateur, GU_Invite);
  TypeAffectationUtilisateur f;
  f.NumeroServeurDonnees = DS;
  f.NumeroUtilisateur = LInvite;
  f.NumeroGroupeUtilisateurs = GRestreint;
  Base->Affectations()->CreerArticle(f);
  IdentifierParBaseScolaire(42);

  // Without the module's control: refused.
  TConnexionCv a = ConnecterInvite();
  EXPECT_EQ(Loguer(a, DS, DemandeModifRestreinte), (TLoginCv{NonAutorise, ConnexionRefusee}));

  // The control sees the peer's product, extended identifier and login, and
  // the record already holds the status asked (the base asked forgotten).
  std::vector<TypeClientIP> LVus;
  UString LLoginVu;
  bool LAccepter = true;
  Cv->OnControleLoginModifRestreinte = [&](uint32_t AProduit, uint32_t AIdentEtendu,
                                           const TypeLoginChiffre& ALogin,
                                           TypeResultatReponseLogin& AResultat) {
    EXPECT_EQ(AProduit, static_cast<uint32_t>(PCV_NONASSIGNE));
    EXPECT_EQ(AIdentEtendu, 42u);
    ALogin.TryGetEnClair(LLoginVu);
    LVus.push_back(Client(a.Ident));
    AResultat = GroupeInconnu;
    return LAccepter;
  };
  a = ConnecterInvite();
  Modifier(a.Ident, [](TypeClientIP& r) {
    r.GenreBaseDemandee = GBD_BaseArchive;
    r.StrBaseDemandee = u"archive";
  });
  EXPECT_EQ(Loguer(a, DS, DemandeModifRestreinte),
            (TLoginCv{AutoriseModifRestreinte, GroupeInconnu}));
  EXPECT_EQ(LLoginVu, u"prof1");
  ASSERT_EQ(LVus.size(), 1u);
  EXPECT_EQ(LVus[0].Statut, DemandeModifRestreinte);
  EXPECT_EQ(LVus[0].GenreBaseDemandee, GBD_Nul);
  EXPECT_TRUE(LVus[0].StrBaseDemandee.empty());
  EXPECT_EQ(Client(a.Ident).Statut, AutoriseModifRestreinte);

  // A control that refuses: the result is ConnexionRefusee whatever it set.
  LAccepter = false;
  a = ConnecterInvite();
  EXPECT_EQ(Loguer(a, DS, DemandeModifRestreinte), (TLoginCv{NonAutorise, ConnexionRefusee}));
}

TEST_F(CvServeurLoginEssai, LeStatutInviteSelonLeGenreDuPair) {
  const TIdentiteCv LPaul = TIdentiteCv::Serveur(u"paul", u"Admin-2");
  const TIdentiteCv LLea = TIdentiteCv::Utilisateur(u"lea", u"Modif-3");
  struct TControle {
    int Appels = 0;
    bool Accepter = true;
    bool operator()(TypeResultatReponseLogin& AResultat) {
      ++Appels;
      AResultat = GroupeInconnu;
      return Accepter;
    }
  };
  TControle LServeur, LHttp, LRelais;
  Cv->OnControleLoginServeur = [&](TypeResultatReponseLogin& e) { return LServeur(e); };
  Cv->OnControleLoginServeurHttp = [&](TypeResultatReponseLogin& e) { return LHttp(e); };
  Cv->OnControleLoginRelais = [&](TypeResultatReponseLogin& e) { return LRelais(e); };
  auto Cas = [&](TypeGenreProcess AGenre, const TIdentiteCv& AId) {
    TConnexionCv k = Connecter(AGenre);
    Ouvrir(k, AId);
    return Loguer(k, DS, DemandeInvite);
  };
  // Each kind of peer has its control, which may set the result.
  EXPECT_EQ(Cas(GP_Serveur, LPaul), (TLoginCv{AutoriseModif, GroupeInconnu}));
  EXPECT_EQ(Cas(GP_ServeurHttp, LPaul), (TLoginCv{AutoriseModif, GroupeInconnu}));
  EXPECT_EQ(Cas(GP_Relais, LPaul), (TLoginCv{AutoriseModif, GroupeInconnu}));
  EXPECT_EQ(LServeur.Appels, 1);
  EXPECT_EQ(LHttp.Appels, 1);
  EXPECT_EQ(LRelais.Appels, 1);
  LServeur.Accepter = LHttp.Accepter = LRelais.Accepter = false;
  EXPECT_EQ(Cas(GP_Serveur, LPaul), (TLoginCv{NonAutorise, GroupeInconnu}));
  EXPECT_EQ(Cas(GP_ServeurHttp, LPaul), (TLoginCv{NonAutorise, GroupeInconnu}));
  EXPECT_EQ(Cas(GP_Relais, LPaul), (TLoginCv{NonAutorise, GroupeInconnu}));

  // A peer that serves others logs for a potential administrator only.
  const uint32_t LHugo = Utilisateur(u"hugo", u"Modif-5", GModif);
  TypeUtilisateur u = Base->Utilisateurs()->Article(LHugo);
  u.AdminPotentiel = false;
  Base->Utilisateurs()->Modifier(LHugo, u);
  EXPECT_EQ(Cas(GP_Relais, TIdentiteCv::Serveur(u"hugo", u"Modif-5")),
            (TLoginCv{NonAutorise, GroupeInconnu}));
  EXPECT_EQ(LRelais.Appels, 2);
  // A web service has no extended login: no user.
  EXPECT_EQ(Cas(GP_ServiceWeb, LLea), (TLoginCv{NonAutorise, LoginInconnu}));
  // Without the guest login the status stays asked: not logged.
  EXPECT_EQ(Cas(GP_Client, LLea), (TLoginCv{DemandeInvite, LoginOk}));
}

TEST_F(CvServeurLoginEssai, LeStatutInviteDUnClientSelonLeControleDuModule) {
  IdentifierParBaseScolaire(7);
  // Without a control: granted.
  TConnexionCv k = ConnecterInvite();
  EXPECT_EQ(Loguer(k, DS, DemandeInvite), (TLoginCv{AutoriseModif, LoginOk}));

  UString LLoginVu;
  uint32_t LIdentVu = 0;
  bool LAccepter = false;
  Cv->OnControleLoginClient = [&](uint32_t, uint32_t AIdentEtendu, const TypeLoginChiffre& ALogin,
                                  TypeResultatReponseLogin& AResultat) {
    LIdentVu = AIdentEtendu;
    ALogin.TryGetEnClair(LLoginVu);
    AResultat = ConnexionRefusee;
    return LAccepter;
  };
  k = ConnecterInvite();
  EXPECT_EQ(Loguer(k, DS, DemandeInvite), (TLoginCv{NonAutorise, ConnexionRefusee}));
  EXPECT_EQ(LIdentVu, 7u);
  EXPECT_EQ(LLoginVu, u"prof1");
  LAccepter = true;
  k = ConnecterInvite();
  EXPECT_EQ(Loguer(k, DS, DemandeInvite), (TLoginCv{AutoriseModif, ConnexionRefusee}));
}

TEST_F(CvServeurLoginEssai, UnUtilisateurQueLaBaseNeConnaitPlus) {
  TConnexionCv k = Connecter();
  Ouvrir(k, TIdentiteCv::Utilisateur(u"lea", u"Modif-3"));
  TBaseXiUTI* LAutre = CreerNonCompte<TBaseXiUTI>(0, 0u);
  LAutre->InitialiserNouvelleBase();
  Cv->SetBaseUtilisateurs(LAutre);
  EXPECT_EQ(Loguer(k, DS, DemandeModif), (TLoginCv{NonAutorise, LoginInconnu}));
  Cv->SetBaseUtilisateurs(Base);
  LAutre->Detruire();
}

TEST_F(CvServeurLoginEssai, UneConnexionLogueeQuiSeLogueDeNouveau) {
  // The status asked replaces the one granted.
  TConnexionCv k = Connecter();
  Ouvrir(k, TIdentiteCv::Utilisateur(u"lea", u"Modif-3"));
  ASSERT_EQ(Loguer(k, DS, DemandeModif), (TLoginCv{AutoriseModif, LoginOk}));
  EXPECT_EQ(Loguer(k, DS, DemandeConsult), (TLoginCv{AutoriseConsult, LoginOk}));
  EXPECT_EQ(Client(k.Ident).Statut, AutoriseConsult);
  // Asking a grant outright logs out, and nothing is proved any more.
  EXPECT_EQ(Loguer(k, DS, AutoriseModif), (TLoginCv{NonAutorise, UtilisateurDejaLogue}));
  EXPECT_EQ(Loguer(k, DS, DemandeModif), (TLoginCv{NonAutorise, MotDePasseIncorrect}));

  // While its login is decided, a logged connection is no longer logged.
  TConnexionCv s = Connecter(GP_Serveur);
  Ouvrir(s, TIdentiteCv::Serveur(u"paul", u"Admin-2"));
  ASSERT_EQ(Loguer(s, DS, DemandeInvite), (TLoginCv{AutoriseModif, LoginOk}));
  std::vector<TypeStatutConnection> LStatuts;
  Cv->OnControleLoginServeur = [&](TypeResultatReponseLogin&) {
    LStatuts.push_back(Client(s.Ident).Statut);
    return true;
  };
  EXPECT_EQ(Loguer(s, DS, DemandeInvite), (TLoginCv{AutoriseModif, LoginOk}));
  EXPECT_EQ(LStatuts, std::vector<TypeStatutConnection>{DemandeInvite});
}

TEST_F(CvServeurLoginEssai, UneDemandeDontLaConnexionAQuitteLaTable) {
  TConnexionCv k = Connecter();
  Recus(k);
  const TypeClientIP c = Client(k.Ident);
  TypeInfosEchange LPerdue;
  LPerdue.IdentConnexion = k.Ident + 1000;
  const uint8_t LParametre[1] = {0};
  BlackListage.Scores.clear();

  // An identification is scored against the sender's address.
  EXPECT_TRUE(Cv->TraiterDemandeIdentification(c.Adresse, LPerdue, CM_DEMANDER_IDENTIFICATION,
                                               LParametre, 1));
  ASSERT_EQ(BlackListage.Scores.size(), 1u);
  EXPECT_EQ(BlackListage.Scores[0].Evenement, u"Identification");
  EXPECT_TRUE(BlackListage.Scores[0].Echec);
  EXPECT_EQ(BlackListage.Scores[0].Raison, u"Connexion perdue (?) lors de l'identification");

  // An authentication, against the root connection of that address only.
  EXPECT_TRUE(Cv->TraiterDemandeAuthentification(c.Adresse, LPerdue, CM_DEMANDER_AUTHENTIFICATION,
                                                 LParametre, 1));
  ASSERT_EQ(BlackListage.Scores.size(), 2u);
  EXPECT_EQ(BlackListage.Scores[1].Evenement, u"Authentification");
  EXPECT_TRUE(BlackListage.Scores[1].Echec);
  EXPECT_EQ(BlackListage.Scores[1].Raison, u"cas bizarre ...");
  sockaddr_in LAilleurs = c.Adresse;
  LAilleurs.sin_addr.s_addr = htonl(0x7F000063u);
  EXPECT_TRUE(Cv->TraiterDemandeAuthentification(LAilleurs, LPerdue, CM_DEMANDER_AUTHENTIFICATION,
                                                 LParametre, 1));
  EXPECT_EQ(BlackListage.Scores.size(), 2u);
  // Nothing is answered, and the connection's record is left as it was.
  EXPECT_TRUE(Recus(k).empty());
  EXPECT_EQ(Client(k.Ident).NbEchecsConnexionConsecutifs, c.NbEchecsConnexionConsecutifs);
}

}  // namespace
}  // namespace tessaron
