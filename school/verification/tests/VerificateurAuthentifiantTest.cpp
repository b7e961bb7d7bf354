// The login verifier and the duplicator of shared logins over the holders'
// doubles of AuthentifiantsEssai.h.
#include <gtest/gtest.h>

#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/tests/AuthentifiantsEssai.h"

namespace tessaron::essai_personnes {
namespace {

constexpr const char16_t* KVerificateurLogins = u"TVerificateurAuthentifiant";

using VerificationLogins = TAuthentifiantsVerifiesEssai;

// A login shared by a pupil and a teacher: the pupil's pass gives the
// pupil the name back; the teacher's starts again from it with its own
// counter, abc1 when the teachers' service refuses abc.
TEST_F(VerificationLogins, PartageEleveProfesseurSepare) {
  for (const bool LRefuse : {false, true}) {
    SCOPED_TRACE(LRefuse ? "abc refusé au professeur" : "abc accepté");
    const uint32_t e = Eleves[LRefuse], p = Professeurs[LRefuse];
    const uint32_t a = Login(u"abc");
    EleveTient(e, a);
    ProfesseurTient(p, a);
    Journal.Echecs.clear();
    if (LRefuse) Journal.Echecs.insert("Professeur.ModifierAuthentifiant " + Nu(p) + " abc");
    const UString t = Passe(KVerificateurLogins);
    EXPECT_TRUE(Contient(t, u"Article est trop référencé !!!")) << VersUtf8(t);
    EXPECT_FALSE(B()->XiAuthentifiant()->ArticleExiste(a));
    const uint32_t le = B()->XiEleve()->Article(e).NumeroAuthentifiant;
    const uint32_t lp = B()->XiProfesseur()->Article(p).NumeroAuthentifiant;
    ASSERT_NE(le, lp);
    EXPECT_EQ(NomLogin(LoginDe(le).Login), "abc");
    EXPECT_EQ(NomLogin(LoginDe(lp).Login), LRefuse ? "abc1" : "abc");
    EXPECT_EQ(VersUtf8(LoginDe(le).MotDePasse.GetEnClair()), "pw-abc");
    EXPECT_EQ(VersUtf8(LoginDe(lp).MotDePasse.GetEnClair()), "pw-abc");
    EXPECT_EQ(LoginDe(lp).GenreConnexion, GConnex_PersonnelProfs);
    EXPECT_FALSE(Contient(t, u"pw-abc"));
    // Out of the way of the next case's abc.
    for (const uint32_t l : {le, lp}) {
      TypeAuthentifiant x = LoginDe(l);
      x.Login.SetEnClair(u"vu" + U(Nu(l)));
      B()->XiAuthentifiant()->Modifier(l, x);
    }
  }
}

// Three pupils: abc, abc1, abc12 (the working copy keeps the last name).
TEST_F(VerificationLogins, TroisElevesNommesAbcAbc1Abc12) {
  const uint32_t a = Login(u"abc");
  for (int i = 0; i < 3; ++i) EleveTient(Eleves[i], a);
  Passe(KVerificateurLogins);
  std::vector<std::string> LNoms;
  for (int i = 0; i < 3; ++i)
    LNoms.push_back(
        NomLogin(LoginDe(B()->XiEleve()->Article(Eleves[i]).NumeroAuthentifiant).Login));
  EXPECT_EQ(LNoms, (std::vector<std::string>{"abc", "abc1", "abc12"}));
}

// A holder by its CAS field gets a fresh CAS login with the shared name
// set back through the CAS operation, not the password.
TEST_F(VerificationLogins, TitulaireCASRecoitUnLoginCASSansMotDePasse) {
  const uint32_t a = Login(u"cas1");
  EleveTient(Eleves[1], a, GAut_CAS);
  ProfesseurTient(Professeurs[1], a);
  Passe(KVerificateurLogins);
  const uint32_t c = B()->XiEleve()->Article(Eleves[1]).NumeroAuthentifiantCAS;
  ASSERT_NE(c, a);
  EXPECT_EQ(LoginDe(c).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(NomLogin(LoginDe(c).Login), "cas1");
  EXPECT_NE(VersUtf8(LoginDe(c).MotDePasse.GetEnClair()), "pw-cas1");
  EXPECT_EQ(Journal.De("Eleve.ModifierLoginCAS"),
            std::vector<std::string>{"Eleve.ModifierLoginCAS " + Nu(Eleves[1]) + " cas1"});
  EXPECT_EQ(Journal.De("Eleve.ModifierMotDePasse"), std::vector<std::string>{});
}

// A responsible whose fresh login already bears the shared name, kind and
// population only gets the password set on it.
TEST_F(VerificationLogins, ResponsableDejaNommeNeRecoitQueLeMotDePasse) {
  // Shared in the pupils' population; the responsible's fresh login, named
  // after it, is abc in its own.
  const uint32_t a = Login(u"abc");
  const uint32_t r = Responsables[2];
  ResponsableTient(r, a);
  EleveTient(Eleves[2], a);
  Passe(KVerificateurLogins);
  const uint32_t l = B()->XiResponsable()->Article(r).NumeroAuthentifiant;
  EXPECT_EQ(NomLogin(LoginDe(l).Login), "abc");
  EXPECT_EQ(VersUtf8(LoginDe(l).MotDePasse.GetEnClair()), "pw-abc");
  EXPECT_EQ(Journal.De("Authentifiant.ModifierMotDePasse"),
            std::vector<std::string>{"Authentifiant.ModifierMotDePasse " + Nu(l)});
  EXPECT_EQ(Journal.De("Responsable.ModifierAuthentifiant"), std::vector<std::string>{});
}

// A service refusing every name: the loop stops at its bound, the teacher
// keeps the fresh login it was given, and the fault line says so.
TEST_F(VerificationLogins, NomToujoursRefuseSArreteALaBorne) {
  Substituer<IServiceProfesseur, TProfesseursRefusantEssai>();
  const uint32_t a = Login(u"abc");
  const uint32_t p = Professeurs[2];
  EleveTient(Eleves[3], a);
  ProfesseurTient(p, a);
  const UString t = Passe(KVerificateurLogins);
  EXPECT_EQ(Journal.De("Professeur.ModifierAuthentifiant").size(), 100u);
  EXPECT_TRUE(Contient(t, u"Nom refusé 100 fois : TXiProfesseur numéro " + U(Nu(p)) +
                              u" garde son nouvel authentifiant"))
      << VersUtf8(t);
  const uint32_t lp = B()->XiProfesseur()->Article(p).NumeroAuthentifiant;
  ASSERT_TRUE(B()->XiAuthentifiant()->ArticleExiste(lp));
  EXPECT_NE(lp, a);
  EXPECT_FALSE(Contient(t, u"pw-abc"));
}

// The other rules of the logins, one table of cases.
TEST_F(VerificationLogins, Regles) {
  struct TCas {
    const char* Nom;
    std::function<uint32_t()> Preparer;
    const char16_t* Faute;
    std::function<void(uint32_t)> Verifier;
  };
  const double LMaintenant = HeureCouranteModele();
  const TCas LCas[] = {
      {"non référencé: supprimé", [&] { return Login(u"seul"); }, u"Article n'est pas référencé",
       [&](uint32_t a) { EXPECT_FALSE(B()->XiAuthentifiant()->ArticleExiste(a)); }},
      {"date à 1000 ans: maintenant",
       [&] {
         const uint32_t a = Login(u"d1000");
         EleveTient(Eleves[4], a);
         TypeAuthentifiant x = LoginDe(a);
         x.DateModifMDP = LMaintenant + 365250;
         B()->XiAuthentifiant()->Modifier(a, x);
         return a;
       },
       u"Auhtentifiant avec valeurs incohérentes",
       [&](uint32_t a) { EXPECT_LT(double(LoginDe(a).DateModifMDP), LMaintenant + 1); }},
      {"connexion élève d'un responsable: responsable",
       [&] {
         const uint32_t a = Login(u"resp", GConnex_Eleves);
         ResponsableTient(Responsables[0], a);
         return a;
       },
       u"Auhtentifiant incorrecte (GenreConnexion)",
       [&](uint32_t a) { EXPECT_EQ(LoginDe(a).GenreConnexion, GConnex_Resp); }},
      {"mot de passe vide d'un élève: un mot de passe initial",
       [&] {
         const uint32_t a = Login(u"vide");
         TypeAuthentifiant x = LoginDe(a);
         x.MotDePasse.SetEnClair(u" ");
         B()->XiAuthentifiant()->Modifier(a, x);
         EleveTient(Eleves[5], a);
         return a;
       },
       u"Le mot de passe Nebrix est vide.",
       [&](uint32_t a) {
         ASSERT_TRUE(B()->XiAuthentifiant()->ArticleExiste(a));
         EXPECT_NE(VersUtf8(LoginDe(a).MotDePasse.GetEnClair()), " ");
       }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t a = c.Preparer();
    const UString t = Passe(KVerificateurLogins);
    EXPECT_TRUE(Contient(t, c.Faute)) << VersUtf8(t);
    c.Verifier(a);
  }
}

// 999 years ahead is within the bound.
TEST_F(VerificationLogins, DateA999AnsGardee) {
  const uint32_t a = Login(u"d999");
  EleveTient(Eleves[4], a);
  TypeAuthentifiant x = LoginDe(a);
  x.DateModifMDP = HeureCouranteModele() + 364800;
  B()->XiAuthentifiant()->Modifier(a, x);
  EXPECT_FALSE(Contient(Passe(KVerificateurLogins), u"incohérentes"));
}

// A check-only pass over shared and unused logins creates no login and
// changes nothing.
TEST_F(VerificationLogins, PasseSansCorrectionNeCreeAucunLogin) {
  const uint32_t a = Login(u"abc");
  EleveTient(Eleves[0], a);
  ProfesseurTient(Professeurs[0], a);
  Login(u"seul");
  const auto LAvant = Etat();
  const UString t = Passe(KVerificateurLogins, false);
  EXPECT_TRUE(Contient(t, u"trop référencé"));
  EXPECT_TRUE(Contient(t, u"pas référencé"));
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

// The patchers' run splits a shared login.
TEST_F(VerificationLogins, LignePatcheurSepareLesLogins) {
  EXPECT_EQ(Seule(KVerificateurLogins, u"VerifierLesReferencementsDesAuthentifiants"), u"");
  const uint32_t a = Login(u"abc");
  EleveTient(Eleves[0], a);
  ProfesseurTient(Professeurs[0], a);
  const UString t = Seule(KVerificateurLogins, u"VerifierLesReferencementsDesAuthentifiants");
  EXPECT_TRUE(Contient(t, u"RÉSUMÉ CORRECTIONS"));
  EXPECT_FALSE(B()->XiAuthentifiant()->ArticleExiste(a));
}

}  // namespace
}  // namespace tessaron::essai_personnes
