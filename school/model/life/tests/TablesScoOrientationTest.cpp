// The orientation reference lists: the unique keys and their look-ups, the
// example sectors' origins, the relations' pairs and their lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/XiCS.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/life/tests/BasePunitionsEssai.h"

namespace tessaron {

namespace tables_sco_orientation_test {

using base_punitions_essai::Ligne;
using V = std::vector<uint32_t>;

class TBaseOrientationEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseOrientationEssai, TBaseXi)
  TBaseOrientationEssai() : TBaseXi(0) {}
  void CreerTables() override {
    AjouterTable(Orientations = CreerNonCompte<TXiOrientation>());
    AjouterTable(Secteurs = CreerNonCompte<TXiSecteurDActivite>());
    AjouterTable(Specialites = CreerNonCompte<TXiSpecialite>());
    AjouterTable(Options = CreerNonCompte<TXiOption>());
    AjouterTable(SpecialitesOptions = CreerNonCompte<TXiRelationSpecialiteOption>());
    AjouterTable(Niveaux = CreerNonCompte<TXiRelationOrientationNiveau>());
    AjouterTable(LV1 = CreerNonCompte<TXiRelationEtablissementLV1>());
  }
  TXiOrientation* Orientations = nullptr;
  TXiSecteurDActivite* Secteurs = nullptr;
  TXiSpecialite* Specialites = nullptr;
  TXiOption* Options = nullptr;
  TXiRelationSpecialiteOption* SpecialitesOptions = nullptr;
  TXiRelationOrientationNiveau* Niveaux = nullptr;
  TXiRelationEtablissementLV1* LV1 = nullptr;

 protected:
  ~TBaseOrientationEssai() override = default;
};

class OrientationTest : public ::testing::Test {
 protected:
  uint32_t Orientation(const char16_t* ALibelle) {
    return Ligne(Base->Orientations, [&](TypeOrientation& r) { r.Libelle = ALibelle; });
  }
  uint32_t Specialite(uint32_t AOrientation, const char16_t* ALibelle, uint32_t ASecteur = 0) {
    return Ligne(Base->Specialites, [&](TypeSpecialite& r) {
      r.NumeroOrientation = AOrientation;
      r.Libelle = ALibelle;
      r.NumeroSecteurDActivite = ASecteur;
    });
  }
  uint32_t Option(const char16_t* A1, const char16_t* A2, const char16_t* A3) {
    return Ligne(Base->Options, [&](TypeOption& r) {
      r.Option1 = A1;
      r.Option2 = A2;
      r.Option3 = A3;
    });
  }
  uint32_t Secteur(const char16_t* ALibelle, TypeOrigineCreationSecteurDActivite AOrigine) {
    return Ligne(Base->Secteurs, [&](TypeSecteurDActivite& r) {
      r.Libelle = ALibelle;
      r.OrigineCreation = AOrigine;
    });
  }
  uint32_t Niveau(uint32_t ANiveau, uint32_t AOrientation, uint32_t ANature) {
    return Ligne(Base->Niveaux, [&](TypeRelationOrientationNiveau& r) {
      r.NumeroNiveau = ANiveau;
      r.NumeroOrientation = AOrientation;
      r.NumeroNature = ANature;
    });
  }

  base_punitions_essai::TBasePossedee<TBaseOrientationEssai> Base;
};

TEST_F(OrientationTest, OrientationsEtSpecialitesParLibelle) {
  const uint32_t LGT = Orientation(u"2nde GT");
  const uint32_t LPro = Orientation(u"Bac pro");
  EXPECT_THROW(Orientation(u"2nde GT"), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Orientations->TrouverParLibelle(u"Bac pro"), LPro);
  // As the unique index compares: a label in other case is the same.
  EXPECT_EQ(Base->Orientations->TrouverParLibelle(u"bac pro"), LPro);
  EXPECT_EQ(Base->Orientations->TrouverParLibelle(u"Bac"), 0u);

  const uint32_t LVenteGT = Specialite(LGT, u"Vente", 4);
  const uint32_t LArtsGT = Specialite(LGT, u"Arts");
  const uint32_t LVentePro = Specialite(LPro, u"Vente", 4);  // another orientation
  EXPECT_THROW(Specialite(LGT, u"Vente"), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Specialites->TrouverParOrientationEtLibelle(LPro, u"Vente"), LVentePro);
  EXPECT_EQ(Base->Specialites->TrouverParOrientationEtLibelle(LPro, u"Arts"), 0u);
  EXPECT_EQ(Base->Specialites->ListerParOrientation(LGT), (V{LArtsGT, LVenteGT}));
  EXPECT_EQ(Base->Specialites->ListerParSecteurDActivite(4), (V{LVenteGT, LVentePro}));
  EXPECT_EQ(Base->Specialites->ListerParSecteurDActivite(0), V{LArtsGT});
}

TEST_F(OrientationTest, OptionsParLeursTroisLibelles) {
  const uint32_t LSans = Option(u"Latin", u"LCA", u"");
  const uint32_t LAvec = Option(u"Latin", u"LCA", u"x");
  EXPECT_NE(LSans, LAvec);
  EXPECT_THROW(Option(u"Latin", u"LCA", u"x"), EExceptionCreationImpossible);
  struct TCas {
    const char16_t *A1, *A2, *A3;
    uint32_t Attendu;
  } LCas[] = {{u"Latin", u"LCA", u"", LSans},
              {u"Latin", u"LCA", u"x", LAvec},
              {u"Latin", u"", u"", 0},
              {u"LCA", u"Latin", u"", 0},
              {u"Latin", u"LCA", u"y", 0}};
  for (const TCas& c : LCas)
    EXPECT_EQ(Base->Options->TrouverParLibelles(c.A1, c.A2, c.A3), c.Attendu)
        << VersUtf8(c.A1) << "|" << VersUtf8(c.A2) << "|" << VersUtf8(c.A3);
}

TEST_F(OrientationTest, UneOrigineDExempleParSecteur) {
  const uint32_t LAgricole = Secteur(u"Ens. agricole", OCSDA_Expl_EnsAgricole);
  EXPECT_NE(Secteur(u"Mes métiers", OCSDA_Utilisateur), 0u);
  EXPECT_NE(Secteur(u"Autres métiers", OCSDA_Utilisateur), 0u);
  EXPECT_THROW(Secteur(u"Agricole bis", OCSDA_Expl_EnsAgricole), EExceptionCreationImpossible);
  EXPECT_THROW(Secteur(u"Ens. agricole", OCSDA_Utilisateur), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Secteurs->GetNumeroStd(OCSDA_Expl_EnsAgricole), LAgricole);
  EXPECT_EQ(Base->Secteurs->GetNumeroStd(OCSDA_Expl_EnsGeneral), 0u);
  EXPECT_EQ(Base->Secteurs->TrouverParLibelle(u"Ens. agricole"), LAgricole);
}

TEST_F(OrientationTest, UnePaireParRelation) {
  TXiRelationSpecialiteOption* t = Base->SpecialitesOptions;
  auto Lien = [&](uint32_t ASpecialite, uint32_t AOption) {
    return Ligne(t, [&](TypeRelationSpecialiteOption& r) {
      r.NumeroSpecialite = ASpecialite;
      r.NumeroOption = AOption;
    });
  };
  const uint32_t L12 = Lien(1, 2);
  const uint32_t L32 = Lien(3, 2);
  const uint32_t L13 = Lien(1, 3);
  EXPECT_THROW(Lien(1, 2), EExceptionCreationImpossible);
  EXPECT_EQ(t->TrouverRelation(1, 2), L12);
  EXPECT_EQ(t->TrouverRelation(2, 1), 0u);
  EXPECT_EQ(t->ListerParSpecialite(1), (V{L12, L13}));
  EXPECT_EQ(t->ListerParOption(2), (V{L12, L32}));

  // Level and orientation once, whatever the natures; none accepted.
  const uint32_t n = Niveau(5, 6, 0);
  EXPECT_THROW(Niveau(5, 6, 9), EExceptionCreationImpossible);
  const uint32_t m = Niveau(7, 6, 9);
  EXPECT_EQ(Base->Niveaux->TrouverRelation(5, 6), n);
  EXPECT_EQ(Base->Niveaux->ListerParOrientation(6), (V{n, m}));
  EXPECT_EQ(Base->Niveaux->ListerParNature(9), V{m});
  EXPECT_EQ(Base->Niveaux->ListerParNiveau(7), V{m});
}

}  // namespace tables_sco_orientation_test

}  // namespace tessaron
