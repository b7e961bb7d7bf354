// The logins table: its unique index of deciphered logins (case and accents
// ignored), the keys it keeps through changes and rollbacks, the lookups,
// the undecipherable login, and the dump that shows no secret.
#include <gtest/gtest.h>

#include <string>

#include "database/BaseXi.h"
#include "database/InfosChamps.h"
#include "foundation/noyau/Exceptions.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace table_sco_authentifiant_test {

class TBaseLoginsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseLoginsEssai, TBaseXi)
  TBaseLoginsEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Authentifiants = CreerNonCompte<TXiAuthentifiant>();
    AjouterTable(Authentifiants);
  }
  TXiAuthentifiant* Authentifiants = nullptr;

 protected:
  ~TBaseLoginsEssai() override = default;
};

class AuthentifiantTest : public ::testing::Test {
 protected:
  TBaseLoginsEssai* Base = CreerNonCompte<TBaseLoginsEssai>();
  TXiAuthentifiant* T = Base->Authentifiants;
  ~AuthentifiantTest() override { Base->Detruire(); }

  TypeAuthentifiant Login(UStringView ALogin, TypeGenreAuthentifiant AGenre,
                          TypeGenreConnexion AConnexion) {
    TypeAuthentifiant r;
    T->ValeursParDefaut(r);
    r.Login.SetEnClair(ALogin);
    r.GenreAuthentifiant = AGenre;
    r.GenreConnexion = AConnexion;
    return r;
  }
  // The new number, 0 when the table refused it.
  uint32_t Creer(UStringView ALogin, TypeGenreAuthentifiant AGenre = GAut_Nebrix,
                 TypeGenreConnexion AConnexion = GConnex_Eleves) {
    TypeAuthentifiant r = Login(ALogin, AGenre, AConnexion);
    try {
      return T->CreerArticle(r);
    } catch (const Exception&) {
      return 0;
    }
  }
  uint32_t Trouver(UStringView ALogin, TypeGenreAuthentifiant AGenre = GAut_Nebrix,
                   TypeGenreConnexion AConnexion = GConnex_Eleves) {
    TypeLoginChiffre l;
    l.SetEnClair(ALogin);
    return T->TrouverParLogin(l, AGenre, AConnexion);
  }
};

TEST_F(AuthentifiantTest, ElodieEtElodieNeCoexistentQueDansDeuxGenresOuPopulations) {
  const uint32_t a = Creer(u"Élodie");
  ASSERT_NE(a, 0u);
  struct TCas {
    const char16_t* Login;
    TypeGenreAuthentifiant Genre;
    TypeGenreConnexion Connexion;
    bool Accepte;
  };
  const TCas LCas[] = {
      {u"elodie", GAut_Nebrix, GConnex_Eleves, false},
      {u"ELODIE ", GAut_Nebrix, GConnex_Eleves, false},
      {u"élodie", GAut_Nebrix, GConnex_Eleves, false},
      {u"elodie", GAut_ENT, GConnex_Eleves, true},
      {u"elodie", GAut_Nebrix, GConnex_Resp, true},
      {u"elodie2", GAut_Nebrix, GConnex_Eleves, true},
  };
  for (const TCas& c : LCas) {
    const int32_t LAvant = T->NbArticles();
    const uint32_t n = Creer(c.Login, c.Genre, c.Connexion);
    EXPECT_EQ(n != 0, c.Accepte) << UString(c.Login).size();
    EXPECT_EQ(T->NbArticles(), LAvant + (c.Accepte ? 1 : 0));
    if (n) T->Supprimer(n);
  }
  EXPECT_EQ(Trouver(u"ELODIE"), a);
  EXPECT_EQ(Trouver(u"  elodie"), a);
  EXPECT_EQ(T->TrouverParLoginEnClair(u"Elodie", GAut_Nebrix, GConnex_Eleves), a);
  EXPECT_EQ(Trouver(u"elodie", GAut_ENT), 0u);
  EXPECT_EQ(Trouver(u"elodi"), 0u);
}

TEST_F(AuthentifiantTest, LaListeParLoginEtGenreTraverseLesPopulations) {
  const uint32_t a = Creer(u"DUPONT", GAut_Nebrix, GConnex_Eleves);
  const uint32_t b = Creer(u"dupont", GAut_Nebrix, GConnex_Resp);
  Creer(u"DUPONT", GAut_ENT, GConnex_Eleves);
  Creer(u"DUPONTS", GAut_Nebrix, GConnex_Eleves);
  EXPECT_EQ(T->ListerParLoginEnClairEtGenre(u"Dupont", GAut_Nebrix),
            (std::vector<uint32_t>{b, a}));  // population order
  TypeLoginChiffre l;
  l.SetEnClair(u"DUPONT");
  EXPECT_EQ(T->ListerParLoginEtGenre(l, GAut_Nebrix),
            (std::vector<uint32_t>{b, a}));  // population order
}

TEST_F(AuthentifiantTest, LesLoginsVidesCoexistent) {
  EXPECT_NE(Creer(u""), 0u);
  EXPECT_NE(Creer(u""), 0u);
  TypeAuthentifiant r;
  T->ValeursParDefaut(r);
  EXPECT_NE(T->CreerArticle(r), 0u);
  EXPECT_NE(T->CreerArticle(r), 0u);
  EXPECT_EQ(T->NbArticles(), 4);
}

TEST_F(AuthentifiantTest, LesClesSuiventModificationsSuppressionsEtRetours) {
  const uint32_t a = Creer(u"MARTIN");
  const uint32_t b = Creer(u"BERNARD");
  ASSERT_NE(b, 0u);
  // A renamed login frees its old text and holds the new one.
  TypeAuthentifiant r = *T->TrouverArticle(a);
  r.Login.SetEnClair(u"Petit");
  ASSERT_TRUE(T->Modifier(a, r));
  EXPECT_EQ(Trouver(u"MARTIN"), 0u);
  EXPECT_EQ(Trouver(u"PETIT"), a);
  EXPECT_NE(Creer(u"martin"), 0u);
  EXPECT_EQ(Creer(u"petit"), 0u);
  EXPECT_LE(T->NbClesLogins(), static_cast<size_t>(T->NbArticles()));

  // Rolled back, the renaming and the deletion give back the old logins.
  const uint32_t m = Trouver(u"MARTIN");
  T->DebutTransaction();
  r = *T->TrouverArticle(a);
  r.Login.SetEnClair(u"Durand");
  ASSERT_TRUE(T->Modifier(a, r));
  ASSERT_TRUE(T->Supprimer(m));
  EXPECT_EQ(Trouver(u"DURAND"), a);
  EXPECT_EQ(Trouver(u"MARTIN"), 0u);
  T->Rollback();
  EXPECT_EQ(Trouver(u"PETIT"), a);
  EXPECT_EQ(Trouver(u"DURAND"), 0u);
  EXPECT_EQ(Trouver(u"martin"), m);
  EXPECT_NE(Creer(u"Durand"), 0u);
  EXPECT_EQ(Creer(u"MARTIN"), 0u);

  T->Vider();
  EXPECT_EQ(T->NbClesLogins(), 0u);
  EXPECT_NE(Creer(u"PETIT"), 0u);
}

TEST_F(AuthentifiantTest, UnLoginIndechiffrableLeveLErreurSansLeNommer) {
  Creer(u"LEBLANC");
  TypeLoginChiffre l;
  l.SetEnClair(u"SECRETNOM");
  l.FValeurChiffree.pop_back();
  try {
    T->TrouverParLogin(l, GAut_Nebrix, GConnex_Eleves);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Erreur de déchiffrement.");
  }
  // Nothing is left half-written by a refused creation.
  TypeAuthentifiant r = Login(u"X", GAut_Nebrix, GConnex_Eleves);
  r.Login = l;
  EXPECT_ANY_THROW(T->CreerArticle(r));
  EXPECT_EQ(T->NbArticles(), 1);
  EXPECT_EQ(Trouver(u"LEBLANC"), 1u);
}

TEST_F(AuthentifiantTest, ValeursParDefautEtDumpSansSecret) {
  const TDateTime LMaintenant = TDateTime(46000.5);
  TSourceHeureCouranteModele LHeure([&] { return LMaintenant; });
  TypeAuthentifiant r;
  T->ValeursParDefaut(r);
  EXPECT_EQ(r.Login.GetEnClair(), u"");
  EXPECT_EQ(r.Login.FModeComparaison, 1u);
  EXPECT_EQ(r.MotDePasse.GetEnClair(), u"");
  EXPECT_EQ(r.MotDePasse.FModeComparaison, 0u);
  EXPECT_FALSE(r.MasquerMDP);
  EXPECT_EQ(r.GenreModifMDP, TMMDP_Initialisation);
  EXPECT_EQ(r.DateModifMDP, LMaintenant);

  r.Login.SetEnClair(u"LOGINCLAIR");
  r.MotDePasse.SetEnClair(u"mdpclair");
  r.MD5MotDePasse = TGUID{0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
  const UString LLogin = r.Login.VersChaine(), LMdp = r.MotDePasse.VersChaine();
  for (const UString& s : T->GetInfosChamps().StrContenu(&r, true)) {
    EXPECT_EQ(s.find(u"CLAIR"), UString::npos);
    EXPECT_EQ(s.find(u"clair"), UString::npos);
    EXPECT_EQ(s.find(LLogin.substr(0, 16)), UString::npos);
    EXPECT_EQ(s.find(LMdp.substr(0, 16)), UString::npos);
    EXPECT_EQ(s.find(u"11223344"), UString::npos);
  }
}

}  // namespace table_sco_authentifiant_test

}  // namespace tessaron
