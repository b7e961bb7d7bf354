// The server's login sequence frame by frame: identification, authentication
// (both ways proved, then encrypted frames), login against the users base,
// cancellation; the mends that grant nothing unproved; the common protocol
// object's activation, events and received orders.
#include "database/NotificationBaseUtilisateurs.h"
#include "network/tests/CvServeurEssai.h"

namespace tessaron {
namespace {

using namespace essai_cv;

class CvServeurTest : public CvServeurEssai {
 protected:
  void SetUp() override { Activer(); }
};

TEST_F(CvServeurTest, SequenceCompletePuisTramesChiffreesDansLesDeuxSens) {
  TConnexionCv k = Connecter();
  const TIdentiteCv LMarie = TIdentiteCv::Utilisateur(u"marie", u"Secret-1");
  ASSERT_EQ(Identifier(k, LMarie), LoginOk);
  TypeClientIP c = Client(k.Ident);
  EXPECT_EQ(c.IdentUtilisateur, Base->Utilisateurs()->Article(Marie).Ident);
  EXPECT_EQ(c.StrIdentiteClient, u"marie (marie)");
  EXPECT_EQ(c.InfosFluxDonnees.Format[0].Genre, GFD_Zippees);

  ASSERT_EQ(Authentifier(k, LMarie), LoginOk);
  c = Client(k.Ident);
  EXPECT_EQ(c.InfosFluxDonnees.Format[0].Genre, GFD_Cryptees);
  EXPECT_EQ(c.InfosFluxDonnees.Format[1].Genre, GFD_Cryptees);
  EXPECT_EQ(c.InfosFluxDonnees.Format[0].Cle, k.Format.Cle);

  // The login travels encrypted and its answer comes back encrypted.
  TOctetsCv p(8, 0);
  std::memcpy(p.data(), &DS, 4);
  p[4] = DemandeAutomatique;
  TOctetsCv t = TCommunicationIp::ConstruireTrame(CM_DEMANDER_LOGIN, 1, {}, p);
  Couche->Evenements->SocketLue(k.Socket, t.data(), t.size());
  EXPECT_TRUE(Couche->Connexions[k.Socket].Ecrits.empty()) << "a clear frame is not read";
  Envoyer(k, CM_DEMANDER_LOGIN, p);
  const TOctetsCv LEcrits = Couche->Connexions[k.Socket].Ecrits;
  ASSERT_GT(LEcrits.size(), 6u);
  EXPECT_EQ(LEcrits[1], 2) << "format byte of an encrypted frame";
  TOctetsCv r;
  ASSERT_TRUE(Reponse(k, KOrdreReponseLogin, r));
  EXPECT_EQ(r, (TOctetsCv{AutoriseConsult, LoginOk}));
  EXPECT_EQ(Client(k.Ident).Statut, AutoriseConsult);
}

TEST_F(CvServeurTest, LesCasDeLogin) {
  struct Cas {
    const char* Nom;
    TypeGenreProcess Genre;
    TIdentiteCv Id;
    uint32_t Serveur;
    uint8_t Demande;
    uint8_t Statut;
    uint8_t Resultat;
  };
  const TIdentiteCv LMarie = TIdentiteCv::Utilisateur(u"marie", u"Secret-1");
  const TIdentiteCv LPaul = TIdentiteCv::Utilisateur(u"paul", u"Admin-2");
  const TIdentiteCv LLea = TIdentiteCv::Utilisateur(u"lea", u"Modif-3");
  const Cas LCas[] = {
      {"statut demande deja accorde", GP_Client, LLea, DS, AutoriseModif, NonAutorise,
       UtilisateurDejaLogue},
      {"consultation automatique", GP_Client, LMarie, DS, DemandeAutomatique, AutoriseConsult,
       LoginOk},
      {"consultation en modification", GP_Client, LMarie, DS, DemandeModif, NonAutorise,
       MotDePasseIncorrect},
      {"modification", GP_Client, LLea, DS, DemandeModif, AutoriseModif, LoginOk},
      {"administration repondue sans login", GP_Client, LPaul, DS, DemandeAdmin, DemandeAdmin,
       LoginOk},
      {"sans serveur de donnees", GP_Client, LMarie, 0, DemandeConsult, AutoriseModif, LoginOk},
      {"serveur de donnees inconnu", GP_Client, LLea, DS + 100, DemandeModif, NonAutorise,
       GroupeInconnu},
      {"service web en consultation", GP_ServiceWeb, LMarie, DS, DemandeModif, NonAutorise,
       MotDePasseIncorrect},
      {"service web en modification", GP_ServiceWeb, LLea, DS, DemandeModif, AutoriseModif,
       LoginOk},
      {"relais", GP_Relais, TIdentiteCv::Serveur(u"paul", u"Admin-2"), DS, DemandeInvite,
       AutoriseModif, LoginOk},
      {"statut hors enumeration", GP_Client, LLea, DS, 200, NonAutorise, ConnexionRefusee},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TConnexionCv k = Connecter(c.Genre);
    Ouvrir(k, c.Id);
    EXPECT_EQ(Loguer(k, c.Serveur, c.Demande), (std::pair<uint8_t, uint8_t>{c.Statut, c.Resultat}));
    const TypeClientIP r = Client(k.Ident);
    EXPECT_EQ(r.Statut, c.Statut);
    EXPECT_EQ(r.Login.FValeurChiffree.empty(),
              !EstLogue(static_cast<TypeStatutConnection>(c.Statut)))
        << "a refused login is emptied";
    if (c.Genre == GP_Relais) {
      EXPECT_EQ(r.GenreBaseDemandee, GBD_BasePubliee);
      EXPECT_TRUE(r.EnService);
    }
  }
}

TEST_F(CvServeurTest, LInviteNeModifiePasMaisModifieRestreintSansServeur) {
  // A teacher identified through the school base logs as the guest.
  Cv->OnIdentificationBaseScolaire = [](const uint8_t* b, int32_t t, TypeModeDeLogin,
                                        TypeIdentificationClient& A) {
    A.LoginEtendu.SetEnClair(u"prof1");
    A.MotDePasseEtendu.SetEnClair(u"pw");
    A.GenreUtilisateur = 1;
    return TChiffreurClientServeur(A.Login, A.LoginEtendu)
                   .TryDechiffrer(b, t, 16, A.Masque.Octets.data())
               ? 1
               : 0;
  };
  const TIdentiteCv LInv = TIdentiteCv::Serveur(u"prof1", u"pw");
  auto Ouvrir = [&](TConnexionCv& k, const TIdentiteCv& AId) {
    ASSERT_EQ(Identifier(k, AId, ML_ModeEnseignant), LoginOk);
    ASSERT_EQ(Authentifier(k, AId), LoginOk);
  };
  TConnexionCv k = Connecter();
  Ouvrir(k, LInv);
  BlackListage.Scores.clear();
  EXPECT_EQ(Loguer(k, DS, DemandeModif),
            (std::pair<uint8_t, uint8_t>{NonAutorise, MotDePasseIncorrect}));
  ASSERT_FALSE(BlackListage.Scores.empty());
  EXPECT_EQ(BlackListage.Scores.back().Evenement, u"Identification");
  EXPECT_EQ(BlackListage.Scores.back().Raison, u"Login en tant qu'invité");

  TConnexionCv k2 = Connecter();
  Ouvrir(k2, LInv);
  EXPECT_EQ(Loguer(k2, 0, DemandeModifRestreinte),
            (std::pair<uint8_t, uint8_t>{AutoriseModif, LoginOk}));
}

TEST_F(CvServeurTest, AucunStatutSansAuthentificationApresLaDerniereIdentification) {
  const TIdentiteCv LLea = TIdentiteCv::Utilisateur(u"lea", u"Modif-3");
  const TIdentiteCv LPaul = TIdentiteCv::Utilisateur(u"paul", u"Admin-2");
  // Identified only: refused, whoever knows the login.
  TConnexionCv a = Connecter();
  ASSERT_EQ(Identifier(a, LLea), LoginOk);
  EXPECT_EQ(Loguer(a, DS, DemandeModif),
            (std::pair<uint8_t, uint8_t>{NonAutorise, MotDePasseIncorrect}));

  // Authentication without identification: the zero challenge and mask of a
  // fresh connection prove nothing.
  TConnexionCv b = Connecter();
  EXPECT_EQ(Authentifier(b, LLea), MotDePasseIncorrect);
  EXPECT_EQ(Client(b.Ident).NbEchecsConnexionConsecutifs, 1u);
  EXPECT_EQ(Loguer(b, DS, DemandeModif).first, NonAutorise);

  // Authenticated as lea, then identified as paul: paul is not logged in,
  // and lea's status does not pass to him.
  TConnexionCv c = Connecter();
  Ouvrir(c, LLea);
  ASSERT_EQ(Loguer(c, DS, DemandeModif).first, AutoriseModif);
  ASSERT_EQ(Identifier(c, LPaul), LoginOk);
  EXPECT_EQ(Client(c.Ident).Statut, NonAutorise);
  EXPECT_EQ(Loguer(c, DS, DemandeModif),
            (std::pair<uint8_t, uint8_t>{NonAutorise, MotDePasseIncorrect}));

  // A wrong password is a failed authentication, and the challenge is spent.
  TConnexionCv d = Connecter();
  ASSERT_EQ(Identifier(d, LLea), LoginOk);
  EXPECT_EQ(Authentifier(d, TIdentiteCv::Utilisateur(u"lea", u"devine")), MotDePasseIncorrect);
  EXPECT_EQ(Authentifier(d, LLea), MotDePasseIncorrect) << "a new identification is needed";
  ASSERT_EQ(Identifier(d, LLea), LoginOk);
  EXPECT_EQ(Authentifier(d, LLea), LoginOk);
}

TEST_F(CvServeurTest, IdentificationsRefusees) {
  const TIdentiteCv LLea = TIdentiteCv::Utilisateur(u"lea", u"Modif-3");
  // The tenth failure locks the connection, the right credentials included.
  TConnexionCv k = Connecter();
  for (int i = 0; i < 10; ++i)
    ASSERT_EQ(Identifier(k, TIdentiteCv::Utilisateur(u"nul", u"")), LoginInconnu);
  EXPECT_EQ(Identifier(k, LLea), LoginInconnu);
  EXPECT_EQ(Client(k.Ident).NbEchecsConnexionConsecutifs, 10u);

  // Teacher mode without the school-base identification.
  TConnexionCv t = Connecter();
  EXPECT_EQ(Identifier(t, LLea, ML_ModeEnseignant), LoginInconnu);
  // With it, the event decides.
  Cv->OnIdentificationBaseScolaire = [](const uint8_t*, int32_t, TypeModeDeLogin m,
                                        TypeIdentificationClient& A) {
    A.GenreUtilisateur = 1;
    A.IdentEtendu = 42;
    return m == ML_ModeEnseignant ? 1 : 0;
  };
  EXPECT_EQ(Identifier(t, TIdentiteCv::Utilisateur(u"INV", u""), ML_ModeEnseignant), LoginOk);
  EXPECT_EQ(Client(t.Ident).IdentEtendu, 42u);
  EXPECT_EQ(Identifier(t, LLea, 7), LoginInconnu) << "mode outside the enumeration";

  // Two persons matching: no one.
  Cv->OnIdentificationBaseScolaire = [](const uint8_t*, int32_t, TypeModeDeLogin,
                                        TypeIdentificationClient&) { return 2; };
  EXPECT_EQ(Identifier(t, TIdentiteCv::Utilisateur(u"INV", u""), ML_ModeEnseignant), LoginInconnu);
  // A secondary server identifies through potential administrators only.
  TConnexionCv s = Connecter(GP_Serveur);
  Modifier(s.Ident, [](TypeClientIP& x) { x.IdentServeurDonnees = 0; });
  EXPECT_EQ(Identifier(s, TIdentiteCv::Serveur(u"paul", u"Admin-2")), LoginOk);
  // Unknown kinds identify nobody.
  TConnexionCv z = Connecter(GP_Inconnu);
  EXPECT_EQ(Identifier(z, LLea), LoginInconnu);
}

TEST_F(CvServeurTest, LAuthentificationRecupereLesPointsDeLaConnexion) {
  const TIdentiteCv LLea = TIdentiteCv::Utilisateur(u"lea", u"Modif-3");
  TConnexionCv k = Connecter();
  Modifier(k.Ident, [](TypeClientIP& r) { r.PointsBlackListageConnexionARecuperer = true; });
  BlackListage.Scores.clear();
  Ouvrir(k, LLea);
  ASSERT_EQ(BlackListage.Scores.size(), 2u);
  EXPECT_EQ(BlackListage.Scores[0].Evenement, u"Identification");
  EXPECT_FALSE(BlackListage.Scores[0].Echec);
  EXPECT_EQ(BlackListage.Scores[1].Evenement, u"Authentification");
  EXPECT_FALSE(BlackListage.Scores[1].Echec);
  EXPECT_EQ(BlackListage.Scores[1].Raison, u"Authetification");
  EXPECT_FALSE(Client(k.Ident).PointsBlackListageConnexionARecuperer);
  // A failed one is scored as such.
  TConnexionCv m = Connecter();
  ASSERT_EQ(Identifier(m, LLea), LoginOk);
  BlackListage.Scores.clear();
  EXPECT_EQ(Authentifier(m, TIdentiteCv::Utilisateur(u"lea", u"faux")), MotDePasseIncorrect);
  ASSERT_EQ(BlackListage.Scores.size(), 1u);
  EXPECT_TRUE(BlackListage.Scores[0].Echec);
  EXPECT_EQ(BlackListage.Scores[0].Raison, u"Authentification");
}

TEST_F(CvServeurTest, AuthentificationMalFormeeSansReponse) {
  const TIdentiteCv LLea = TIdentiteCv::Utilisateur(u"lea", u"Modif-3");
  TConnexionCv k = Connecter();
  ASSERT_EQ(Identifier(k, LLea), LoginOk);
  BlackListage.Scores.clear();
  // A block of 47 clear bytes, then garbage of a good length.
  Envoyer(k, CM_DEMANDER_AUTHENTIFICATION, LLea.Chiffreur()->Chiffrer(TOctetsCv(47, 1)));
  Envoyer(k, CM_DEMANDER_AUTHENTIFICATION, TOctetsCv(104, 0x33));
  EXPECT_TRUE(Recus(k).empty());
  ASSERT_EQ(BlackListage.Scores.size(), 2u);
  EXPECT_EQ(BlackListage.Scores[0].Evenement, u"EchangeDonnées");
  EXPECT_EQ(BlackListage.Scores[0].Raison, u"Taille erronée des paramètres d'authentification");
  // Still identified: the proper answer succeeds.
  EXPECT_EQ(Authentifier(k, LLea), LoginOk);
}

TEST_F(CvServeurTest, AnnulationRetourAuxTramesEnClair) {
  const TIdentiteCv LLea = TIdentiteCv::Utilisateur(u"lea", u"Modif-3");
  std::vector<std::tuple<uint32_t, int32_t, UString>> LLances;
  Cv->OnServeurSecondaireLance = [&](uint32_t n, int32_t c, const UString& h) {
    LLances.emplace_back(n, c, h);
  };
  std::vector<int32_t> LAnnulations;
  struct TAbonne {
    std::vector<int32_t>* L;
    void Sur(int32_t c) { L->push_back(c); }
  } LAbonne{&LAnnulations};
  Cv->Evenement<TEvenementAnnulationLogin>()->Abonner(PtrMethode<&TAbonne::Sur>(&LAbonne));

  TConnexionCv k = Connecter(GP_ServeurHttp);
  Modifier(k.Ident, [&](TypeClientIP& r) { r.IdentServeurSecondaire = Secondaire; });
  Ouvrir(k, TIdentiteCv::Serveur(u"paul", u"Admin-2"));
  ASSERT_EQ(Loguer(k, DS, DemandeInvite).first, AutoriseModif);
  EXPECT_TRUE(Client(k.Ident).EnService);

  Envoyer(k, CM_ANNULER_LOGIN, {});
  const TypeClientIP r = Client(k.Ident);
  EXPECT_EQ(r.Statut, NonAutorise);
  EXPECT_FALSE(r.EnService);
  EXPECT_EQ(r.InfosFluxDonnees.Format[0].Genre, GFD_Zippees);
  EXPECT_EQ(r.InfosFluxDonnees.Format[1].Genre, GFD_Zippees);
  EXPECT_TRUE(r.Login.FValeurChiffree.empty());
  EXPECT_EQ(LAnnulations, std::vector<int32_t>{k.Ident});
  ASSERT_EQ(LLances.size(), 1u);
  EXPECT_EQ(LLances[0], std::make_tuple(Secondaire, int32_t{2147483647}, UString()));
  // Frames are clear again: a clear login is read (and refused: nothing proved).
  k.Format = {};
  EXPECT_EQ(Loguer(k, DS, DemandeModif).first, NonAutorise);
  // The connection closes with the server, after this test's locals.
  Cv->OnServeurSecondaireLance = nullptr;
}

// The server's own reports of a registered secondary server: in service
// once its connection is both logged in service and bound to the record (in
// either order), running without connection once it leaves service or
// closes; always the record's number, never its Ident, and nothing for a
// connection bound to no registered record or not in service.
TEST_F(CvServeurTest, ServeurSecondaireRapporteParLeServeurLuiMeme) {
  // A record whose number differs from its Ident.
  TypeServeurSecondaire s;
  s.GUID = u"web-2";
  s.NomPublie = u"Web";
  s.NumeroServeurDonnees = DS;
  Base->ServeursSecondaires()->Supprimer(Base->ServeursSecondaires()->CreerArticle(s));
  s.GUID = u"web-3";
  const uint32_t LWeb = Base->ServeursSecondaires()->CreerArticle(s);
  const uint32_t LIdentWeb = Base->ServeursSecondaires()->GetIdent(LWeb);
  ASSERT_NE(LWeb, LIdentWeb);

  std::vector<std::string> LRapports;
  Cv->OnServeurSecondaireLance = [&](uint32_t n, int32_t c, const UString& h) {
    LRapports.push_back("lance " + std::to_string(n) + " " + std::to_string(c) + " " + VersUtf8(h));
  };
  Cv->OnServeurSecondaireEnService = [&](uint32_t n, int32_t c) {
    LRapports.push_back("service " + std::to_string(n) + " " + std::to_string(c));
  };
  const std::string K = " 2147483647";
  const TIdentiteCv LPaul = TIdentiteCv::Serveur(u"paul", u"Admin-2");

  // Logged in service, then bound: in service at the binding, once.
  TConnexionCv k = Connecter(GP_ServeurHttp);
  Ouvrir(k, LPaul);
  ASSERT_EQ(Loguer(k, DS, DemandeInvite).first, AutoriseModif);
  EXPECT_TRUE(LRapports.empty());
  Cv->AssocierServeurSecondaire(k.Ident, LIdentWeb);
  Cv->AssocierServeurSecondaire(k.Ident, LIdentWeb);
  EXPECT_EQ(LRapports, std::vector<std::string>{"service " + std::to_string(LWeb) + K});

  // Out of service, then bound before its login again: in service at the login.
  Envoyer(k, CM_ANNULER_LOGIN, {});
  k.Format = {};
  Ouvrir(k, LPaul);
  ASSERT_EQ(Loguer(k, DS, DemandeInvite).first, AutoriseModif);
  // Closed.
  Cv->DeconnecterClient(k.Ident, MDA_Aucun);
  EXPECT_EQ(LRapports,
            (std::vector<std::string>{
                "service " + std::to_string(LWeb) + K, "lance " + std::to_string(LWeb) + K + " ",
                "service " + std::to_string(LWeb) + K, "lance " + std::to_string(LWeb) + K + " "}));

  // Bound to no registered record, or a desktop client: nothing, open or closed.
  LRapports.clear();
  TConnexionCv LInconnu = Connecter(GP_ServeurHttp);
  Ouvrir(LInconnu, LPaul);
  ASSERT_EQ(Loguer(LInconnu, DS, DemandeInvite).first, AutoriseModif);
  Cv->AssocierServeurSecondaire(LInconnu.Ident, LIdentWeb + 100);
  TConnexionCv LPoste = Connecter(GP_Client);
  Ouvrir(LPoste, TIdentiteCv::Utilisateur(u"lea", u"Modif-3"));
  ASSERT_EQ(Loguer(LPoste, DS, DemandeModif).first, AutoriseModif);
  Cv->AssocierServeurSecondaire(LPoste.Ident, LIdentWeb);
  Cv->DeconnecterClient(LInconnu.Ident, MDA_Aucun);
  EXPECT_TRUE(LRapports.empty());
  Cv->OnServeurSecondaireLance = nullptr;
  Cv->OnServeurSecondaireEnService = nullptr;
}

TEST_F(CvServeurTest, TextesDesResultats) {
  const std::pair<TypeResultatReponseLogin, const char16_t*> LTextes[] = {
      {LoginOk, u"Ok"},
      {UtilisateurDejaLogue, u"Utilisateur déjà logué"},
      {MotDePasseIncorrect, u"Mot de passe incorrect"},
      {LoginInconnu, u"Login inconnu"},
      {GroupeInconnu, u"Groupe inconnu"},
      {ConnexionRefusee, u"Connexion refusée"},
      {GenreClientNonAutorise, u""},
  };
  for (auto& [r, t] : LTextes) EXPECT_EQ(TexteResultatReponseLogin(r), t);
}

}  // namespace
}  // namespace tessaron
