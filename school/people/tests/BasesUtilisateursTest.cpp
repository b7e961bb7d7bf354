// The users-base slots and their logged users: the registry's lookups and
// default user, who is logged, the group and automatic disconnection read
// in the users base, the consultation switch, and what a slot's going tells.
#include <gtest/gtest.h>

#include "database/BaseXiUTI.h"
#include "database/XiServeursDonnees.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/people/BasesUtilisateurs.h"
#include "school/people/tests/DroitsEssai.h"

namespace tessaron {

namespace bases_utilisateurs_test {

using essai_droits::TGestionBUEssai;

// A logged user counting the connection changes it is told of.
class TInfoCompte : public TInfoUtilisateurLogue {
 public:
  TS_CLASSE(TInfoCompte, TInfoUtilisateurLogue)
  using TInfoUtilisateurLogue::TInfoUtilisateurLogue;
  void SurChangementConnexion() override {
    TInfoUtilisateurLogue::SurChangementConnexion();
    ++Changements;
  }
  int Changements = 0;
};

TypeInfosLoginUtilisateur Login(UStringView ALogin, uint8_t AStatut, uint32_t AProfesseur = 0,
                                UStringView ALoginEtendu = u"") {
  TypeInfosLoginUtilisateur i = InfosLoginDeMode(CModeLoginSuperviseurLocal);
  i.Login.SetEnClair(ALogin);
  i.LoginEtendu.SetEnClair(ALoginEtendu);
  i.NumeroProfesseur = AProfesseur;
  i.ConnexionObtenue = AStatut;
  return i;
}

class BasesUtilisateursTest : public ::testing::Test {
 protected:
  BasesUtilisateursTest() {
    Utilisateurs->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    Utilisateurs->ServeursDonnees()->ValeursParDefaut(d);
    d.GUID = d.NomSysteme = u"DONNEES";
    Serveur = Utilisateurs->ServeursDonnees()->CreerArticle(d);
    Inscriptions.Ajouter(IGestionBaseUtilisateurs::IID,
                         IPtr<IInterface>(Nouveau<TGestionBUEssai>(Utilisateurs)));
  }
  ~BasesUtilisateursTest() override {
    TBasesUtilisateurs::Liberer();
    Inscriptions.Retirer();
    Utilisateurs->Detruire();
  }

  uint32_t Groupe(UStringView ANom, bool ADeconnexionAuto, uint32_t ADelai) {
    TypeGroupeUtilisateurs g;
    Utilisateurs->Groupes()->ValeursParDefaut(g);
    g.Nom = UString(ANom);
    g.DeconnexionAuto = ADeconnexionAuto;
    g.DelaiDeconnexion = ADelai;
    return Utilisateurs->Groupes()->CreerArticle(g);
  }
  uint32_t Utilisateur(UStringView ALogin, uint32_t AGroupe) {
    TypeUtilisateur u;
    Utilisateurs->Utilisateurs()->ValeursParDefaut(u);
    u.Nom = UString(ALogin);
    u.LoginUtilisateur.SetEnClair(ALogin);
    const uint32_t n = Utilisateurs->Utilisateurs()->CreerArticle(u);
    if (AGroupe != 0) {
      TypeAffectationUtilisateur a{0, Serveur, AGroupe, n, true};
      Utilisateurs->Affectations()->CreerArticle(a);
    }
    return n;
  }
  // A logged user of class T attached to ASlot.
  template <class T = TInfoUtilisateurLogue>
  T* Attacher(TBaseUtilisateur* ASlot, const TypeInfosLoginUtilisateur& AInfos) {
    T* i = CreerNonCompte<T>(ASlot, AInfos);
    i->AttacherABaseUtilisateur(ASlot);
    return i;
  }

  TBaseXiUTI* Utilisateurs = CreerNonCompte<TBaseXiUTI>(0, 0u);
  uint32_t Serveur = 0;
  TInscriptionExtensions Inscriptions;
};

TEST_F(BasesUtilisateursTest, EmptySlotsAnswerTheApplicationsDefaultUser) {
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), nullptr);
  EXPECT_EQ(TBasesUtilisateurs::GetLoginUtilisateur(2).GetEnClair(), u"");
  auto* app = CreerNonCompte<TBaseUtilisateurDApplication>();
  TInfoUtilisateurLogue* defaut = TBasesUtilisateurs::GetInfoUtilisateurLogueParDefaut();
  ASSERT_NE(defaut, nullptr);
  EXPECT_FALSE(defaut->EstLogue());
  EXPECT_EQ(defaut->GetConnexionObtenue(), CStatutDroitNonAutorise);
  EXPECT_EQ(defaut->GetIxBaseUtilisateur(), CIxBaseUtilisateurApplication);
  EXPECT_EQ(TBasesUtilisateurs::GetLoginUtilisateur(2).GetEnClair(), u"");
  // An index above 4 reads the application's slot.
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(7), app);
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(2), nullptr);
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), defaut);
  // A slot without a user of its own, and the class's logins, which build
  // nothing.
  TPossede<TBaseUtilisateurDeBase> base(CreerNonCompte<TBaseUtilisateurDeBase>(2));
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(2), base.get());
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), defaut);
  EXPECT_EQ(base->LoguerPourBase(), defaut);
  EXPECT_EQ(base->LoguerSuperviseur(false), defaut);
  EXPECT_EQ(base->GetInfoUtilisateurLogue(), nullptr);
  // A user of its own answers for the slot, and for no other.
  TInfoUtilisateurLogue* i = Attacher(base.get(), Login(u"M", CStatutDroitAutoriseModif));
  EXPECT_EQ(i->GetIxBaseUtilisateur(), 2u);
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), i);
  EXPECT_EQ(TBasesUtilisateurs::GetLoginUtilisateur(2).GetEnClair(), u"M");
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(1), defaut);
  // Gone with its slot.
  base.reset();
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), defaut);
}

TEST_F(BasesUtilisateursTest, TheLoginModesRecords) {
  const struct {
    uint8_t Mode;
    const char16_t* Login;
    bool Locale;
  } cas[] = {{CModeLoginPersonne, u"", true},
             {CModeLoginSuperviseurLocal, u"SPR", true},
             {CModeLoginSuperviseurDistant, u"SPR", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Mode);
    const TypeInfosLoginUtilisateur i = InfosLoginDeMode(c.Mode);
    EXPECT_EQ(i.Login.GetEnClair(), c.Login);
    EXPECT_EQ(i.ConnexionLocale, c.Locale);
    EXPECT_EQ(i.LoginEtendu.GetEnClair(), u"");
    EXPECT_EQ(i.MotDePasse.GetEnClair(), u"");
    EXPECT_EQ(i.StatutDemande, CStatutDroitDemandeModif);
    EXPECT_EQ(i.ConnexionObtenue, CStatutDroitNonAutorise);
    EXPECT_EQ(i.NumeroAccesBaseConsult, -1);
    EXPECT_EQ(i.NumeroProfesseur, 0u);
  }
}

TEST_F(BasesUtilisateursTest, WhoIsLogged) {
  const struct {
    const char* Cas;
    TypeInfosLoginUtilisateur Infos;
    bool Logue;
    const char16_t* LoginVu;
  } cas[] = {
      {"authorised", Login(u"M", CStatutDroitAutoriseModif), true, u"M"},
      {"in consultation", Login(u"M", CStatutDroitAutoriseConsult), true, u"M"},
      {"not authorised", Login(u"M", CStatutDroitNonAutorise), false, u"M"},
      {"empty login", Login(u"", CStatutDroitAutoriseModif), false, u""},
      // A teacher is seen by his extended login.
      {"teacher", Login(u"INV", CStatutDroitAutoriseModif, 5, u"DUPONT"), true, u"DUPONT"},
      {"teacher without extended login", Login(u"INV", CStatutDroitAutoriseModif, 5), false, u""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TPossede<TInfoUtilisateurLogue> i(CreerNonCompte<TInfoUtilisateurLogue>(nullptr, c.Infos));
    EXPECT_EQ(i->EstLogue(), c.Logue);
    EXPECT_EQ(i->GetLogin().GetEnClair(), c.LoginVu);
    EXPECT_EQ(i->GetIxBaseUtilisateur(), CIxBaseUtilisateurApplication);
  }
  // A login that cannot be read raises.
  TypeInfosLoginUtilisateur illisible = Login(u"M", CStatutDroitAutoriseModif);
  illisible.Login.FValeurChiffree = {1, 2, 3};
  TPossede<TInfoUtilisateurLogue> i(CreerNonCompte<TInfoUtilisateurLogue>(nullptr, illisible));
  EXPECT_THROW(i->EstLogue(), Exception);
}

TEST_F(BasesUtilisateursTest, TheGroupAndTheAutomaticDisconnection) {
  const uint32_t auto900 = Groupe(u"Auto", true, 900);
  const uint32_t sans = Groupe(u"Sans", false, 600);
  Utilisateur(u"A", auto900);
  Utilisateur(u"S", sans);
  Utilisateur(u"N", 0);
  CreerNonCompte<TBaseUtilisateurDApplication>();
  TPossede<TBaseUtilisateurDeBase> slot(CreerNonCompte<TBaseUtilisateurDeBase>(1));
  const struct {
    const char* Cas;
    TypeInfosLoginUtilisateur Infos;
    bool Groupe;
    uint32_t NumeroGroupe;
    bool Reponse;
    uint32_t Delai;
  } cas[] = {
      {"automatic", Login(u"A", CStatutDroitAutoriseModif), true, auto900, true, 900},
      {"no automatic disconnection", Login(u"S", CStatutDroitAutoriseModif), true, sans, true, 0},
      {"no assignment", Login(u"N", CStatutDroitAutoriseModif), false, 0, false, 77},
      {"unknown login", Login(u"X", CStatutDroitAutoriseModif), false, 0, false, 77},
      {"not logged", Login(u"A", CStatutDroitNonAutorise), false, 0, false, 77},
      {"supervisor", Login(u"SPR", CStatutDroitAutoriseModif), true,
       Utilisateurs->Groupes()->NumeroGroupeAdministration(), true, 0},
      // A teacher's group is still read by his login, but he is never
      // disconnected automatically: the delay is left alone.
      {"teacher", Login(u"A", CStatutDroitAutoriseModif, 5, u"DUPONT"), true, auto900, false, 77},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TInfoUtilisateurLogue* i = Attacher(slot.get(), c.Infos);
    TypeGroupeUtilisateurs g;
    g.Ident = 999;
    EXPECT_EQ(i->GetGroupeUtilisateurs(Serveur, g), c.Groupe);
    EXPECT_EQ(g.Ident, c.Groupe ? Utilisateurs->Groupes()->Article(c.NumeroGroupe).Ident : 0u);
    uint32_t delai = 77;
    EXPECT_EQ(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(Serveur, delai, 1),
              c.Reponse);
    EXPECT_EQ(delai, c.Delai);
  }
  // Another data server: no assignment there.
  Attacher(slot.get(), Login(u"A", CStatutDroitAutoriseModif));
  uint32_t delai = 77;
  EXPECT_FALSE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(Serveur + 1, delai, 1));
}

TEST_F(BasesUtilisateursTest, TheSupervisorIsTheUsersTablesRecord) {
  Utilisateur(u"M", 0);
  const struct {
    const char* Cas;
    TypeInfosLoginUtilisateur Infos;
    bool Superviseur;
  } cas[] = {
      {"supervisor", Login(u"spr", CStatutDroitAutoriseModif), true},
      {"another user", Login(u"M", CStatutDroitAutoriseModif), false},
      {"a teacher through the supervisor's login",
       Login(u"SPR", CStatutDroitAutoriseModif, 5, u"DUPONT"), false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TPossede<TInfoUtilisateurLogue> i(CreerNonCompte<TInfoUtilisateurLogue>(nullptr, c.Infos));
    EXPECT_EQ(i->EstSuperviseur(), c.Superviseur);
  }
  // The record, not the text "SPR": a supervisor record under another login.
  const uint32_t m = Utilisateurs->Utilisateurs()->GetUtilisateurParLoginEnClair(u"M");
  Utilisateurs->Utilisateurs()->SetNumeroSuperviseur(m);
  TPossede<TInfoUtilisateurLogue> spr(
      CreerNonCompte<TInfoUtilisateurLogue>(nullptr, Login(u"SPR", CStatutDroitAutoriseModif)));
  TPossede<TInfoUtilisateurLogue> mm(
      CreerNonCompte<TInfoUtilisateurLogue>(nullptr, Login(u"M", CStatutDroitAutoriseModif)));
  EXPECT_FALSE(spr->EstSuperviseur());
  EXPECT_TRUE(mm->EstSuperviseur());
  // Without a users base, the login "SPR".
  Inscriptions.Retirer();
  EXPECT_TRUE(spr->EstSuperviseur());
  EXPECT_FALSE(mm->EstSuperviseur());
}

TEST_F(BasesUtilisateursTest, TheConsultationSwitchAndItsWayBack) {
  TPossede<TInfoUtilisateurLogue> i(CreerNonCompte<TInfoUtilisateurLogue>(
      nullptr, Login(u"M", CStatutDroitAutoriseModifRestreinte)));
  // Back from a consultation it is not in: nothing.
  i->BasculerConsultation(true);
  EXPECT_EQ(i->GetConnexionObtenue(), CStatutDroitAutoriseModifRestreinte);
  i->BasculerConsultation(false);
  EXPECT_EQ(i->GetConnexionObtenue(), CStatutDroitAutoriseConsult);
  // Twice to consultation keeps the status saved the first time.
  i->BasculerConsultation(false);
  EXPECT_EQ(i->GetConnexionMemorisee(), CStatutDroitAutoriseModifRestreinte);
  i->BasculerConsultation(true);
  EXPECT_EQ(i->GetConnexionObtenue(), CStatutDroitAutoriseModifRestreinte);
  i->BasculerConsultation(true);
  EXPECT_EQ(i->GetConnexionObtenue(), CStatutDroitAutoriseModifRestreinte);
}

TEST_F(BasesUtilisateursTest, ASlotsGoingIsToldToTheReferenceSlotsUser) {
  auto* app = CreerNonCompte<TBaseUtilisateurDApplication>();
  TInfoCompte* application = Attacher<TInfoCompte>(app, Login(u"SPR", CStatutDroitAutoriseModif));
  TPossede<TBaseUtilisateurDeBase> base0(CreerNonCompte<TBaseUtilisateurDeBase>(0));
  TInfoCompte* zero = Attacher<TInfoCompte>(base0.get(), Login(u"SPR", CStatutDroitAutoriseModif));
  TPossede<TBaseUtilisateurDeBase> base1(CreerNonCompte<TBaseUtilisateurDeBase>(1));
  Attacher<TInfoCompte>(base1.get(), Login(u"SPR", CStatutDroitAutoriseModif));
  // Base 1 goes while slot 0 is occupied: slot 0's user is told.
  base1.reset();
  EXPECT_EQ(zero->Changements, 1);
  EXPECT_EQ(application->Changements, 0);
  // Base 0 goes: the application's user is told.
  base0.reset();
  EXPECT_EQ(application->Changements, 1);
  // An empty index, an index above 4 and the application's own slot tell
  // nobody.
  TBasesUtilisateurs::Retirer(3);
  TBasesUtilisateurs::Retirer(9);
  EXPECT_EQ(application->Changements, 1);
  TBasesUtilisateurs::Retirer(CIxBaseUtilisateurApplication);
  EXPECT_EQ(application->Changements, 1);
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(CIxBaseUtilisateurApplication), nullptr);
  app->Detruire();
}

TEST_F(BasesUtilisateursTest, ANewSlotTakesTheIndexOfTheOldOne) {
  // The registry's own slot is freed (the sanitizer sees a leak otherwise),
  // with its default user.
  CreerNonCompte<TBaseUtilisateurDApplication>();
  auto* app = CreerNonCompte<TBaseUtilisateurDApplication>();
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(CIxBaseUtilisateurApplication), app);
  ASSERT_NE(TBasesUtilisateurs::GetInfoUtilisateurLogueParDefaut(), nullptr);
  // A base's slot is its base's: forgotten, and its later going leaves the
  // new one in place.
  TPossede<TBaseUtilisateurDeBase> ancien(CreerNonCompte<TBaseUtilisateurDeBase>(1));
  TPossede<TBaseUtilisateurDeBase> nouveau(CreerNonCompte<TBaseUtilisateurDeBase>(1));
  ancien.reset();
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(1), nouveau.get());
  // A base ranked beyond the four slots stays outside the registry.
  TPossede<TBaseUtilisateurDeBase> cinquieme(CreerNonCompte<TBaseUtilisateurDeBase>(4));
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(CIxBaseUtilisateurApplication), app);
  // Freed with the registry; the base's slot is only forgotten.
  TBasesUtilisateurs::Liberer();
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(1), nullptr);
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogueParDefaut(), nullptr);
}

TEST_F(BasesUtilisateursTest, TheFactoryAttachesAndReplaces) {
  auto* app = CreerNonCompte<TBaseUtilisateurDApplication>();
  TInfoUtilisateurLogue* a =
      CreerInfoUtilisateurLogue(ClasseInfoUtilisateurLogue<TInfoCompte>(),
                                CModeLoginSuperviseurDistant, app, CStatutDroitAutoriseConsult);
  ASSERT_NE(dynamic_cast<TInfoCompte*>(a), nullptr);
  EXPECT_EQ(app->GetInfoUtilisateurLogue(), a);
  EXPECT_TRUE(a->EstLogue());
  EXPECT_FALSE(a->GetInfos().ConnexionLocale);
  EXPECT_EQ(a->GetConnexionObtenue(), CStatutDroitAutoriseConsult);
  // The next one frees the first (the sanitizer would see it otherwise).
  TInfoUtilisateurLogue* b =
      CreerInfoUtilisateurLogue(ClasseInfoUtilisateurLogue<TInfoUtilisateurLogue>(),
                                CModeLoginPersonne, app, CStatutDroitAutoriseModif);
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(CIxBaseUtilisateurApplication), b);
  EXPECT_FALSE(b->EstLogue());
}

}  // namespace bases_utilisateurs_test

}  // namespace tessaron
