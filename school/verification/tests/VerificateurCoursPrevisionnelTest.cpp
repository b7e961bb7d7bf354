// The forecast courses' verifier over the clean tree, broken on purpose.
#include <gtest/gtest.h>

#include <functional>

#include "school/verification/tests/PrevisionVerifieeEssai.h"

namespace tessaron::essai_prevision_verifiee {

namespace {

constexpr const char16_t* KVerificateurCours = u"TVerificateurCoursPrevisionnel";
constexpr const char16_t* KTexteProduit =
    u"NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel numéro ";
constexpr const char16_t* KTexteSomme =
    u"NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel numéro ";

TEST_F(PrevisionVerifiee, CoursSainSansRapport) {
  EXPECT_EQ(Passe(KVerificateurCours), u"");
  EXPECT_TRUE(E.Journal.Appels.empty());
}

// Both set or neither, whatever their 32-bit product or sum gives: the
// pairs (65536, 65536) and (0xFFFFFFFF, 1) wrap to 0.
TEST_F(PrevisionVerifiee, ServiceEtAlignementNiLUnNiLAutre) {
  struct TCas {
    uint32_t Service, Alignement;
    bool Produit, Somme;
  };
  for (const TCas& c :
       {TCas{65536, 65536, true, false}, TCas{0xFFFFFFFF, 1, true, false}, TCas{0, 0, false, true},
        TCas{7, 0, false, false}, TCas{0, 7, false, false}}) {
    SCOPED_TRACE(std::to_string(c.Service) + " " + std::to_string(c.Alignement));
    PrevisionVerifiee t;
    t.CasserCours(t.Cours, [&](TypeCoursPrevisionnel& x) {
      x.NumeroServicePrev = c.Service;
      x.NumeroAlignementPrev = c.Alignement;
    });
    const UString r = t.Passe(KVerificateurCours, 0);
    EXPECT_EQ(Contient(r, KTexteProduit + Nu(t.Cours)), c.Produit) << VersUtf8(r);
    EXPECT_EQ(Contient(r, KTexteSomme + Nu(t.Cours)), c.Somme) << VersUtf8(r);
    // Reported only.
    EXPECT_EQ(t.LC(t.Cours).NumeroServicePrev, c.Service);
  }
}

// A course of a one-service alignment that also names the service keeps
// the service, unless the service has its own course: deleted then.
TEST_F(PrevisionVerifiee, ServiceEtAlignementGardeLeService) {
  for (const bool LCoursDuService : {false, true}) {
    SCOPED_TRACE(LCoursDuService ? "the service has its course" : "alone");
    PrevisionVerifiee t;
    uint32_t LPropre = 0;
    if (LCoursDuService) {
      TypeCoursPrevisionnel c = t.LC(t.Cours);
      c.Ident = 0;
      c.NumeroAlignementPrev = 0;
      c.NumeroServicePrev = t.Fils;
      LPropre = t.B()->XiCoursPrevisionnel()->CreerArticle(c);
    }
    t.CasserCours(t.Cours, [&](TypeCoursPrevisionnel& x) { x.NumeroServicePrev = t.Fils; });
    const UString r = t.Passe(KVerificateurCours);
    EXPECT_TRUE(Contient(r, KTexteProduit + Nu(t.Cours))) << VersUtf8(r);
    if (LCoursDuService) {
      EXPECT_FALSE(t.B()->XiCoursPrevisionnel()->ArticleExiste(t.Cours));
      EXPECT_EQ(t.B()->XiCoursPrevisionnel()->ListerParService(t.Fils),
                std::vector<uint32_t>{LPropre});
    } else {
      EXPECT_EQ(t.LC(t.Cours).NumeroAlignementPrev, 0u);
      EXPECT_EQ(t.LC(t.Cours).NumeroServicePrev, t.Fils);
    }
  }
}

// Compositions by the rules of durations and of the list, then what the
// course holds after the correcting pass (number of courses, places).
TEST_F(PrevisionVerifiee, CompositionsCorrigees) {
  struct TCas {
    const char* Nom;
    // (courses, places, split)
    std::vector<std::tuple<uint32_t, double, bool>> Avant;
    const char16_t* Texte;
    std::vector<std::pair<uint32_t, double>> Apres;
  };
  std::vector<std::tuple<uint32_t, double, bool>> LDixSept;
  for (int k = 1; k <= 17; ++k) LDixSept.emplace_back(1, k, false);
  std::vector<std::pair<uint32_t, double>> LSeize;
  for (int k = 1; k <= 16; ++k) LSeize.emplace_back(1, k);
  const std::vector<TCas> LCas{
      {"hors places, arrondie et fusionnee",
       {{2, 1.8, false}, {1, 2, false}},
       u"DureeCours incorrect pour le CoursPrevisionnel numéro ",
       {{3, 2}}},
      {"composition vide",
       {{2, 2, false}, {1, 2, false}, {0, 4, false}},
       u"le CoursPrevisionnel a une composition incohérente (NombreCours = 0)! numéro ",
       {{3, 2}}},
      {"dix-sept compositions", LDixSept,
       u"le CoursPrevisionnel a trop de compositions différentes numéro ", LSeize},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    PrevisionVerifiee t;
    const TypeDuree p = t.Place();
    t.CasserCours(t.Cours, [&](TypeCoursPrevisionnel& x) {
      x.ListeCompositions = TypeListeCompositionCoursPrev();
      for (const auto& [n, d, s] : c.Avant)
        x.ListeCompositions.Append(TypeCompositionCoursPrev{n, p * d, false, s});
    });
    const UString r = t.Passe(KVerificateurCours);
    EXPECT_TRUE(Contient(r, c.Texte + Nu(t.Cours))) << VersUtf8(r);
    std::vector<std::pair<uint32_t, double>> LApres;
    const TypeCoursPrevisionnel x = t.LC(t.Cours);
    for (int32_t i = 0; i < x.ListeCompositions.Count(); ++i)
      LApres.emplace_back(x.ListeCompositions[i].NombreCours,
                          std::round(x.ListeCompositions[i].DureeCours / p * 100) / 100);
    EXPECT_EQ(LApres, c.Apres);
    EXPECT_EQ(t.Passe(KVerificateurCours, 0), u"");
  }
}

TEST_F(PrevisionVerifiee, NiveauDuCoursCeluiDeSesClasses) {
  const uint32_t n = LC(Cours).NumeroNiveau;
  CasserCours(Cours, [&](TypeCoursPrevisionnel& x) { x.NumeroNiveau = E.Niveau(OCN_Pre_3EME); });
  EXPECT_TRUE(Contient(Passe(KVerificateurCours),
                       u"Niveau incohérent pour le CoursPrevisionnel numéro " + Nu(Cours)));
  EXPECT_EQ(LC(Cours).NumeroNiveau, n);
}

// Two courses of one service: the first tested goes; the other, which
// also named a lost alignment, then names the service alone and stays.
TEST_F(PrevisionVerifiee, DeuxCoursDUnServiceLePremierSupprime) {
  const uint32_t f = NouveauFils(Pere, H(2), {}, {});
  const TypeCoursPrevisionnel LModele = LC(Cours);
  // Its alignment's course would take the service's courses as duplicates.
  B()->XiCoursPrevisionnel()->DoSupprimer(Cours);
  std::vector<uint32_t> LCours;
  for (int i = 0; i < 2; ++i) {
    TypeCoursPrevisionnel c = LModele;
    c.Ident = 0;
    c.NumeroServicePrev = f;
    c.NumeroAlignementPrev = 0;
    c.NumeroNiveau = 0;
    // The unique pair forbids two (service, no alignment) rows: the second
    // is made on another service, then damaged.
    if (i == 1) c.NumeroServicePrev = Fils;
    LCours.push_back(B()->XiCoursPrevisionnel()->CreerArticle(c));
  }
  CasserCours(LCours[1], [&](TypeCoursPrevisionnel& x) {
    x.NumeroServicePrev = f;
    x.NumeroAlignementPrev = 4000;
  });
  const UString r = Passe(KVerificateurCours);
  EXPECT_TRUE(Contient(
      r, u"Le cours prévisionnel numéro " + Nu(LCours[0]) + u" a plusieurs cours prévisionnels"))
      << VersUtf8(r);
  EXPECT_EQ(B()->XiCoursPrevisionnel()->ListerParService(f), std::vector<uint32_t>{LCours[1]});
  EXPECT_EQ(LC(LCours[1]).NumeroAlignementPrev, 0u);
}

}  // namespace

}  // namespace tessaron::essai_prevision_verifiee
