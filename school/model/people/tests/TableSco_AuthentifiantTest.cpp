// The logins table: its unique index of deciphered logins (case and accents
// ignored), the keys it keeps through changes and rollbacks, the lookups,
// the undecipherable login, and the dump that shows no secret.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/IndexXi.h"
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
  // Articles made from the defaults in a load, one by one or in one run.
  void ValeursVidesPropres(bool AEnBloc);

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

// A read loads the logins in bulk, their uniqueness checked once at its
// end: the same logins refused as article by article (equal but for case
// and accents, in one kind and population), none otherwise (empty logins
// share their key), and every index then in the order of a table fed the
// same records one by one; the same when the load creates them in one run.
TEST_F(AuthentifiantTest, UnChargementRefuseLesMemesLoginsQuArticleParArticle) {
  struct TLogin {
    const char16_t* Texte;
    TypeGenreAuthentifiant Genre;
    TypeGenreConnexion Connexion;
  };
  struct TCas {
    const char* Nom;
    std::vector<TLogin> Logins;
    bool Refus;
  };
  const TCas LCas[] = {
      {"distinct",
       {{u"Élodie", GAut_Nebrix, GConnex_Eleves},
        {u"marc", GAut_Nebrix, GConnex_Eleves},
        {u"elodie", GAut_ENT, GConnex_Eleves},
        {u"ELODIE", GAut_Nebrix, GConnex_Resp},
        {u"Anne", GAut_Nebrix, GConnex_Eleves}},
       false},
      {"empty logins",
       {{u"", GAut_Nebrix, GConnex_Eleves},
        {u"zoe", GAut_Nebrix, GConnex_Eleves},
        {u"", GAut_Nebrix, GConnex_Eleves},
        {u"", GAut_Nebrix, GConnex_Eleves}},
       false},
      {"equal but for case and accents",
       {{u"Élodie", GAut_Nebrix, GConnex_Eleves},
        {u"marc", GAut_Nebrix, GConnex_Eleves},
        {u"ELODIE", GAut_Nebrix, GConnex_Eleves}},
       true},
  };
  for (const TCas& c : LCas)
    for (const bool LEnBloc : {false, true}) {
      auto* LBase = CreerNonCompte<TBaseLoginsEssai>();
      TXiAuthentifiant* t = LBase->Authentifiants;
      auto* LReference = CreerNonCompte<TBaseLoginsEssai>();
      TXiAuthentifiant* r = LReference->Authentifiants;
      {
        TCustomXi::TChargement LChargement(t, int32_t(c.Logins.size()));
        EXPECT_TRUE(t->DiffererControlesChargement()) << c.Nom;
        uint32_t LIdent = 0;
        std::vector<TypeAuthentifiant> LSerie;
        for (const TLogin& l : c.Logins) {
          TypeAuthentifiant a = Login(l.Texte, l.Genre, l.Connexion);
          a.Ident = ++LIdent;
          TypeAuthentifiant b = a;
          if (LEnBloc)
            LSerie.push_back(a);
          else
            t->DoCreer(&a);
          r->DoCreer(&b);
        }
        if (LEnBloc) {
          std::vector<void*> p;
          for (TypeAuthentifiant& a : LSerie) p.push_back(&a);
          EXPECT_EQ(t->DoCreerEnBlocDeplace(p), 1u) << c.Nom;
        }
        LChargement.Terminer();
      }
      EXPECT_EQ(t->RefusDifferes(), c.Refus) << c.Nom;
      if (!c.Refus) {
        ASSERT_EQ(t->Hooks().size(), r->Hooks().size());
        for (size_t k = 0; k < t->Hooks().size(); ++k) {
          auto* i = dynamic_cast<TIndexComparaison_*>(t->Hooks()[k].get());
          auto* j = dynamic_cast<TIndexComparaison_*>(r->Hooks()[k].get());
          if (!i || !j) continue;
          EXPECT_EQ(i->ListeNumeros(), j->ListeNumeros()) << c.Nom << ", index " << k;
          EXPECT_NO_THROW(i->VerifierTri()) << c.Nom << ", index " << k;
        }
      }
      LBase->Detruire();
      LReference->Detruire();
    }
}

// The defaults of a record made during a load spare an encryption per
// article, yet no two articles created from them share an enciphered value:
// each empty login and password created is one of its own, empty still.
// The same for the articles that the load creates in one run.
TEST_F(AuthentifiantTest, LesValeursVidesDUnChargementSontPropresAChaqueArticle) {
  for (const bool LEnBloc : {false, true}) {
    SCOPED_TRACE(LEnBloc ? "in one run" : "one by one");
    ValeursVidesPropres(LEnBloc);
  }
}

void AuthentifiantTest::ValeursVidesPropres(bool AEnBloc) {
  T->Vider();
  std::vector<uint32_t> LCrees;
  {
    TCustomXi::TChargement LChargement(T, 3);
    std::vector<TypeAuthentifiant> LSerie(3);
    for (int k = 0; k < 3; ++k) {
      TypeAuthentifiant& r = LSerie[size_t(k)];
      T->ValeursParDefaut(r);
      r.Ident = uint32_t(k + 1);
      r.GenreConnexion = GConnex_Eleves;
      if (AEnBloc) continue;
      LCrees.push_back(T->DoCreer(&r));
      ASSERT_NE(LCrees.back(), 0u);
    }
    if (AEnBloc) {
      ASSERT_TRUE(T->DiffererControlesChargement());
      std::vector<void*> p;
      for (TypeAuthentifiant& r : LSerie) p.push_back(&r);
      const uint32_t LPremier = T->DoCreerEnBlocDeplace(p);
      ASSERT_NE(LPremier, 0u);
      for (uint32_t k = 0; k < 3; ++k) LCrees.push_back(LPremier + k);
    }
    // A change made from the defaults too.
    TypeAuthentifiant r;
    T->ValeursParDefaut(r);
    r.Ident = 1;
    ASSERT_TRUE(T->DoModifier(LCrees[0], &r));
    LChargement.Terminer();
  }
  std::vector<std::vector<uint8_t>> LVus;
  for (const uint32_t n : LCrees) {
    const TypeAuthentifiant& a = *T->TrouverArticle(n);
    EXPECT_EQ(a.Login.GetEnClair(), u"");
    EXPECT_EQ(a.Login.FModeComparaison, 1u);
    EXPECT_EQ(a.MotDePasse.GetEnClair(), u"");
    EXPECT_EQ(a.MotDePasse.FModeComparaison, 0u);
    LVus.push_back(a.Login.FValeurChiffree);
    LVus.push_back(a.MotDePasse.FValeurChiffree);
  }
  std::sort(LVus.begin(), LVus.end());
  EXPECT_EQ(std::adjacent_find(LVus.begin(), LVus.end()), LVus.end());
}

}  // namespace table_sco_authentifiant_test

}  // namespace tessaron
