// The rights of each connection: three users connected at once, requests
// interleaved, each answered by his own rights through the one registered
// rights object; a consultation switch and a group change reach only the
// connection they concern, and so does a change of a teacher or a profile
// the base publishes; outside a request the server's supervisor.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/PublisherBaseXi.h"
#include "database/XiServeursDonnees.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/people/DroitsConnexion.h"
#include "school/people/tests/DroitsEssai.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {

namespace droits_connexion_test {

constexpr uint8_t CGenreCours = 107;

using essai_droits::TGestionBUEssai;
using essai_droits::Tout;

// The connections of the test.
enum : int32_t { CConsult = 1, CModif = 2, CProf = 3, CInconnue = 9 };

class DroitsConnexionTest : public ::testing::Test {
 protected:
  DroitsConnexionTest() {
    Utilisateurs->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    Utilisateurs->ServeursDonnees()->ValeursParDefaut(d);
    d.GUID = d.NomSysteme = u"DONNEES";
    Serveur = Utilisateurs->ServeursDonnees()->CreerArticle(d);
    GroupeModif = Groupe(u"Modif", GA_Modif, Tout());
    UtilisateurConsult = Utilisateur(u"C", Groupe(u"Consult", GA_Consult, Tout()));
    UtilisateurModif = Utilisateur(u"M", GroupeModif);
    // The teacher may change his own courses only.
    TypeDroitsKIV prof = Tout();
    prof.Droits2.reset(185);
    TypeAutorisationProfesseur a;
    E.Base->XiAutorisationProfesseur()->ValeursParDefaut(a);
    a.Libelle = u"Profil essai";
    a.AutKiv = EcrireDroitsKIV(prof, GA_Modif);
    const uint32_t profil = E.Base->XiAutorisationProfesseur()->CreerArticle(a);
    Professeur = E.Creer(u"DUPONT");
    TypeProfesseur p = E.Prof(Professeur);
    p.NumeroAutorisation = profil;
    E.Base->XiProfesseur()->Modifier(Professeur, p);

    Inscriptions.Ajouter(IGestionBaseUtilisateurs::IID,
                         IPtr<IInterface>(Nouveau<TGestionBUEssai>(Utilisateurs)));
    Inscriptions.Ajouter(IGestionUtilisateurConnecte::IID, IPtr<IInterface>(Contexte));
    Inscriptions.Ajouter({IDroitDeKIV::IID, IDroitDeSCO::IID},
                         IPtr<IInterface>(static_cast<IDroitDeKIV*>(Droits.get())));
  }
  ~DroitsConnexionTest() override {
    Inscriptions.Retirer();
    Droits = nullptr;
    Utilisateurs->Detruire();
  }

  uint32_t Groupe(UStringView ANom, TypeGenreAutorisation AGenre, TypeDroitsKIV ADroits) {
    TypeGroupeUtilisateurs g;
    Utilisateurs->Groupes()->ValeursParDefaut(g);
    g.Nom = UString(ANom);
    g.Autorisations = AGenre;
    g.Droits[GCM_KIV] = EcrireDroitsKIV(ADroits, AGenre);
    return Utilisateurs->Groupes()->CreerArticle(g);
  }
  uint32_t Utilisateur(UStringView ALogin, uint32_t AGroupe) {
    TypeUtilisateur u;
    Utilisateurs->Utilisateurs()->ValeursParDefaut(u);
    u.Nom = UString(ALogin);
    u.LoginUtilisateur.SetEnClair(ALogin);
    const uint32_t n = Utilisateurs->Utilisateurs()->CreerArticle(u);
    TypeAffectationUtilisateur a{0, Serveur, AGroupe, n, true};
    Utilisateurs->Affectations()->CreerArticle(a);
    return n;
  }
  void Loguer(int32_t AConnexion, uint8_t AGenre, uint32_t AUtilisateur, uint32_t AProfesseur) {
    TypeLoginConnexion l;
    l.IdentConnexion = AConnexion;
    l.GenreUtilisateur = AGenre;
    l.NumeroUtilisateur = AUtilisateur;
    l.NumeroProfesseur = AProfesseur;
    l.ConnexionObtenue = CStatutDroitAutoriseModif;
    Droits->Loguer(l);
  }
  void LoguerLesTrois() {
    Loguer(CConsult, 0, UtilisateurConsult, 0);
    Loguer(CModif, 0, UtilisateurModif, 0);
    // Through the guest login: he runs as the teacher.
    Loguer(CProf, 1, Utilisateurs->Utilisateurs()->NumeroInvite(), Professeur);
  }
  // The registered rights object's answer during a request of AConnexion
  // (0: outside any request).
  template <class Q>
  auto Pendant(int32_t AConnexion, Q AQuestion) {
    TContexteUtilisateurConnecteSauve s;
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = AConnexion;
    if (AConnexion) Contexte->SetTout(c);
    return AQuestion(*GetDroitDeKIV());
  }
  bool ModifieCours(int32_t AConnexion) {
    return Pendant(AConnexion, [](IDroitDeKIV& K) { return K.PeutModifier(CGenreCours); });
  }

  essai_professeur::TProfesseursEssai E;
  TBaseXiUTI* Utilisateurs = CreerNonCompte<TBaseXiUTI>(0, 0u);
  uint32_t Serveur = 0, GroupeModif = 0, UtilisateurConsult = 0, UtilisateurModif = 0;
  uint32_t Professeur = 0;
  IPtr<TGestionUtilisateurConnecte> Contexte = Nouveau<TGestionUtilisateurConnecte>();
  TGestionnaireInvocateursMultiples Evenements;
  IPtr<TDroitsConnexions> Droits = Nouveau<TDroitsConnexions>(TEnvironnementDroits{
      [this] { return &*E.Base; }, [this] { return Serveur; }, [this] { return &Evenements; }});
  TInscriptionExtensions Inscriptions;
};

TEST_F(DroitsConnexionTest, EachConnectionIsAnsweredByItsOwnRights) {
  ASSERT_TRUE(Droits->LoguerAutomatiquement());
  LoguerLesTrois();
  struct TReponses {
    bool Modifie, Professeur, Consultation, Superviseur;
    uint32_t NumeroProfesseur;
    bool operator==(const TReponses&) const = default;
  };
  const auto reponses = [&](int32_t AConnexion) {
    return Pendant(AConnexion, [](IDroitDeKIV& K) {
      return TReponses{K.PeutModifier(CGenreCours), K.EstProfesseur(), K.EstEnConsultation(),
                       K.EstSuperviseur(), K.GetNumeroProfesseur()};
    });
  };
  const struct {
    int32_t Connexion;
    TReponses Attendu;
  } cas[] = {
      {CConsult, {false, false, false, false, 0}},      {CModif, {true, false, false, false, 0}},
      {CProf, {false, true, false, false, Professeur}}, {0, {true, false, false, true, 0}},
      {CInconnue, {false, false, true, false, 0}},
  };
  // Interleaved twice over, in two orders.
  for (int tour = 0; tour < 2; ++tour)
    for (size_t i = 0; i < std::size(cas); ++i) {
      const auto& c = cas[tour ? std::size(cas) - 1 - i : i];
      EXPECT_EQ(reponses(c.Connexion), c.Attendu) << "connection " << c.Connexion;
    }
  // The teacher changes his own courses, by his profile.
  EXPECT_TRUE(Pendant(
      CProf, [this](IDroitDeKIV& K) { return K.PeutModifierArticle(CGenreCours, Professeur); }));
  EXPECT_FALSE(Pendant(CModif, [this](IDroitDeKIV& K) {
    return K.PeutModifierArticle(CGenreCours, Professeur) && K.EstProfesseur();
  }));
}

TEST_F(DroitsConnexionTest, SwitchingOneConnectionChangesOnlyItsAnswers) {
  LoguerLesTrois();
  Droits->BasculerConsultation(CModif, false);
  EXPECT_FALSE(ModifieCours(CModif));
  EXPECT_TRUE(Pendant(CModif, [](IDroitDeKIV& K) { return K.EstEnConsultation(); }));
  EXPECT_FALSE(Pendant(CProf, [](IDroitDeKIV& K) { return K.EstEnConsultation(); }));
  // Twice to consultation changes nothing more; back restores the status.
  Droits->BasculerConsultation(CModif, false);
  Droits->BasculerConsultation(CModif, true);
  EXPECT_TRUE(ModifieCours(CModif));
  EXPECT_FALSE(Pendant(CModif, [](IDroitDeKIV& K) { return K.EstEnConsultation(); }));
  // Restoring a connection that is not in consultation changes nothing.
  Droits->BasculerConsultation(CProf, true);
  EXPECT_FALSE(Pendant(CProf, [](IDroitDeKIV& K) { return K.EstEnConsultation(); }));
}

TEST_F(DroitsConnexionTest, AGroupChangeReachesTheOpenConnectionAtItsNextRequest) {
  LoguerLesTrois();
  ASSERT_TRUE(ModifieCours(CModif));
  TypeGroupeUtilisateurs g = Utilisateurs->Groupes()->Article(GroupeModif);
  TypeDroitsKIV d = Tout();
  d.Droits2.reset(185);
  g.Droits[GCM_KIV] = EcrireDroitsKIV(d, GA_Modif);
  Utilisateurs->Groupes()->Modifier(GroupeModif, g);
  // Computed at the login: unchanged until told.
  EXPECT_TRUE(ModifieCours(CModif));
  Droits->InvaliderUtilisateur(UtilisateurModif);
  EXPECT_FALSE(ModifieCours(CModif));
  EXPECT_FALSE(Pendant(CConsult, [](IDroitDeKIV& K) { return K.EstEnConsultation(); }));
}

// An administration request names its user in the context without a
// connection: his rights, never the supervisor's.
TEST_F(DroitsConnexionTest, ARequestWithoutAConnectionIsAnsweredForTheUserItNames) {
  ASSERT_TRUE(Droits->LoguerAutomatiquement());
  const auto pour = [&](uint32_t AUtilisateur) {
    TContexteUtilisateurConnecteSauve s;
    TypeContexteUtilisateurConnecte c;
    c.NumeroUtilisateur = AUtilisateur;
    c.Statut = CStatutDroitAutoriseModif;
    Contexte->SetTout(c);
    IPtr<IDroitDeKIV> k = GetDroitDeKIV();
    return std::pair{k->PeutModifier(CGenreCours), k->EstSuperviseur()};
  };
  EXPECT_EQ(pour(UtilisateurConsult), std::pair(false, false));
  EXPECT_EQ(pour(UtilisateurModif), std::pair(true, false));
  EXPECT_EQ(pour(Utilisateurs->Utilisateurs()->NumeroSuperviseur()), std::pair(true, true));
  EXPECT_EQ(pour(UtilisateurConsult), std::pair(false, false));
}

TEST_F(DroitsConnexionTest, AGoneConnectionKeepsNoRights) {
  LoguerLesTrois();
  Droits->Deconnecter(CModif);
  EXPECT_FALSE(ModifieCours(CModif));
  EXPECT_EQ(Droits->InfoUtilisateur(CModif), nullptr);
  // A new login of the same connection replaces the rights.
  Loguer(CModif, 0, UtilisateurConsult, 0);
  EXPECT_FALSE(ModifieCours(CModif));
}

TEST_F(DroitsConnexionTest, WithoutTheSupervisorRecordNobodyIsAutoLogged) {
  const uint32_t spr = Utilisateurs->Utilisateurs()->NumeroSuperviseur();
  Utilisateurs->Utilisateurs()->SetNumeroSuperviseur(0);
  EXPECT_FALSE(Droits->LoguerAutomatiquement());
  EXPECT_FALSE(Pendant(0, [](IDroitDeKIV& K) { return K.EstSuperviseur(); }));
  Utilisateurs->Utilisateurs()->SetNumeroSuperviseur(spr);
  EXPECT_TRUE(Droits->LoguerAutomatiquement());
}

TEST_F(DroitsConnexionTest, AnUnreadableTeacherFallsBackToTheTeachersDefaults) {
  Loguer(CProf, 1, Utilisateurs->Utilisateurs()->NumeroInvite(), Professeur + 1000);
  TInfoUtilisateurLogueKiV* i = Droits->InfoUtilisateur(CProf);
  ASSERT_NE(i, nullptr);
  EXPECT_TRUE(i->Profil().Secours);
  TypeDroitsKIV secours;
  InitialiserDroitsProfKIV(secours);
  EXPECT_EQ(i->Profil().Droits, secours);
}

TEST_F(DroitsConnexionTest, TheBaseClosingLeavesNoReadingBehind) {
  LoguerLesTrois();
  ASSERT_TRUE(Droits->InfoUtilisateur(CProf)->Droit()->ABase());
  Droits->OublierBase();
  EXPECT_FALSE(Droits->InfoUtilisateur(CProf)->Droit()->ABase());
  std::vector<uint32_t> f{1};
  EXPECT_TRUE(Pendant(CProf, [&](IDroitDeKIV& K) { return K.GetFiltre(eGFA_MesEleves, f); }));
  EXPECT_TRUE(f.empty());
}

// The base's follower marks a teacher's connections when his record or any
// profile changes: the next request of the teacher sees the change, the
// other connections keep theirs.
TEST_F(DroitsConnexionTest, ATeacherOrProfileChangeReachesTheTeachersConnections) {
  TBaseXiSco* b = &*E.Base;
  CreerNonCompte<TSuiviProfilsDroits>(b);
  TypeAutorisationProfesseur vide;
  b->XiAutorisationProfesseur()->ValeursParDefaut(vide);
  vide.Libelle = u"Profil vide";
  TypeDroitsKIV aucun;
  vide.AutKiv = EcrireDroitsKIV(aucun, GA_Modif);
  const uint32_t LProfilVide = b->XiAutorisationProfesseur()->CreerArticle(vide);
  const uint32_t LProfil = E.Prof(Professeur).NumeroAutorisation;
  // The in-memory tables publish nothing: each write is published as the
  // served base's stored tables publish theirs.
  const auto Publier = [b](const TCustomXi* ATable, uint32_t ANumero) {
    b->Publisher()->NotifierApi(ATable->ClassName(), cNotifApresModification, nullptr, ANumero);
  };
  const auto ModifieSesCours = [&] {
    return Pendant(
        CProf, [this](IDroitDeKIV& K) { return K.PeutModifierArticle(CGenreCours, Professeur); });
  };
  const struct {
    const char* Nom;
    std::function<void()> Changer;
  } cas[] = {
      {"the teacher's profile replaced",
       [&] {
         TypeProfesseur p = E.Prof(Professeur);
         p.NumeroAutorisation = LProfilVide;
         b->XiProfesseur()->Modifier(Professeur, p);
         Publier(b->XiProfesseur(), Professeur);
       }},
      {"his profile's rights emptied",
       [&] {
         TypeAutorisationProfesseur a;
         ASSERT_TRUE(b->XiAutorisationProfesseur()->Lire(LProfil, a));
         a.AutKiv = vide.AutKiv;
         b->XiAutorisationProfesseur()->Modifier(LProfil, a);
         Publier(b->XiAutorisationProfesseur(), LProfil);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    LoguerLesTrois();
    ASSERT_TRUE(ModifieSesCours());
    c.Changer();
    EXPECT_FALSE(ModifieSesCours());
    EXPECT_TRUE(ModifieCours(CModif));
    // Back as the fixture made him.
    TypeProfesseur p = E.Prof(Professeur);
    p.NumeroAutorisation = LProfil;
    b->XiProfesseur()->Modifier(Professeur, p);
    TypeAutorisationProfesseur a;
    ASSERT_TRUE(b->XiAutorisationProfesseur()->Lire(LProfil, a));
    TypeDroitsKIV prof = Tout();
    prof.Droits2.reset(185);
    a.AutKiv = EcrireDroitsKIV(prof, GA_Modif);
    b->XiAutorisationProfesseur()->Modifier(LProfil, a);
  }
}

// The server's own work runs as the application slot's logged user: the
// supervisor, whose consultation switch changes the answers outside a
// request and no connection's.
TEST_F(DroitsConnexionTest, TheServersOwnRightsFollowTheApplicationsSlot) {
  ASSERT_TRUE(Droits->LoguerAutomatiquement());
  LoguerLesTrois();
  TInfoUtilisateurLogue* spr =
      TBasesUtilisateurs::GetInfoUtilisateurLogue(CIxBaseUtilisateurApplication);
  ASSERT_NE(spr, TBasesUtilisateurs::GetInfoUtilisateurLogueParDefaut());
  EXPECT_TRUE(spr->EstSuperviseur());
  EXPECT_EQ(spr->GetConnexionObtenue(), CStatutDroitAutoriseModif);
  ASSERT_TRUE(ModifieCours(0));
  spr->BasculerConsultation(false);
  EXPECT_FALSE(ModifieCours(0));
  EXPECT_TRUE(
      Pendant(0, [](IDroitDeKIV& K) { return K.EstEnConsultation() && K.EstSuperviseur(); }));
  EXPECT_TRUE(ModifieCours(CModif));
  // Connection 0's switch is the slot's.
  Droits->BasculerConsultation(0, true);
  EXPECT_EQ(spr->GetConnexionObtenue(), CStatutDroitAutoriseModif);
  EXPECT_TRUE(ModifieCours(0));
  // A base's slot going tells the application's user, who keeps his rights.
  TPossede<TBaseUtilisateurDeBaseKIV> base(CreerNonCompte<TBaseUtilisateurDeBaseKIV>(0u));
  ASSERT_TRUE(base->LoguerPourBase()->EstLogue());
  base.reset();
  EXPECT_TRUE(ModifieCours(0));
  // The rights gone, the slot goes with them.
  Inscriptions.Retirer();
  Droits = nullptr;
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(CIxBaseUtilisateurApplication), nullptr);
}

// What a connection's rights tell the manager: each computation (the
// first one flagged), each status the connection takes.
TEST_F(DroitsConnexionTest, TheRightsTellTheirComputationsAndStatusChanges) {
  struct TEcoute {
    std::vector<bool> Calculs;
    std::vector<uint8_t> Statuts;
    void Calcul(bool APremiereFois) { Calculs.push_back(APremiereFois); }
    void Statut(const TypeLoginConnexion& l) { Statuts.push_back(l.ConnexionObtenue); }
  } e;
  const auto calcul = TPtrMethode<bool>::De<&TEcoute::Calcul>(&e);
  const auto statut = TPtrMethode<const TypeLoginConnexion&>::De<&TEcoute::Statut>(&e);
  auto calculs = InvocateurNotificationDroits<TNotifFinCalculDroitsFonctionnels>(Evenements);
  auto statuts = InvocateurNotificationDroits<TNotificationLoginUtilisateurConnexion>(Evenements);
  ASSERT_TRUE(calculs && statuts);
  calculs->Abonner(calcul);
  statuts->Abonner(statut);
  Loguer(CModif, 0, UtilisateurModif, 0);
  EXPECT_EQ(e.Calculs, (std::vector<bool>{true}));
  EXPECT_EQ(e.Statuts, (std::vector<uint8_t>{CStatutDroitAutoriseModif}));
  Droits->BasculerConsultation(CModif, false);
  EXPECT_EQ(e.Calculs, (std::vector<bool>{true, false}));
  EXPECT_EQ(e.Statuts,
            (std::vector<uint8_t>{CStatutDroitAutoriseModif, CStatutDroitAutoriseConsult}));
  calculs->Desabonner(calcul);
  statuts->Desabonner(statut);
}

// The server's own user switches on the consultation notification, and no
// longer hears it once gone.
TEST_F(DroitsConnexionTest, TheServersOwnUserSwitchesOnTheConsultationNotification) {
  ASSERT_TRUE(Droits->LoguerAutomatiquement());
  auto bascule = InvocateurNotificationDroits<TNotifBasculeConsult>(Evenements);
  ASSERT_TRUE(bascule);
  ASSERT_TRUE(ModifieCours(0));
  bascule->GetInvocateur()(false);
  EXPECT_FALSE(ModifieCours(0));
  bascule->GetInvocateur()(true);
  EXPECT_TRUE(ModifieCours(0));
  Inscriptions.Retirer();
  Droits = nullptr;
  bascule->GetInvocateur()(false);
}

}  // namespace droits_connexion_test

}  // namespace tessaron
