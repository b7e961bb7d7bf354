// The medical files: an item's label is unique within its kind, each
// predefined origin on one item at most; the protected items refused to the
// services until Vider; the items of a file and the files of an item, each
// item once in a file, both targets required; and the masked fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/InfosChamps.h"
#include "school/model/life/tests/BaseListesEleveEssai.h"

namespace tessaron {

namespace table_sco_dossier_medical_test {

using namespace base_listes_eleve_essai;
using V = std::vector<uint32_t>;

class DossierMedicalTest : public ::testing::Test {
 protected:
  uint32_t Info(const char16_t* ALibelle, TypeGenreInfoMedicale AGenre,
                TypeOrigineCreationInfoMedicale AOrigine = OCIFM_Utilisateur) {
    return LigneEssai(Infos, [&](TypeInfoMedicale& r) {
      r.Libelle = ALibelle;
      r.TypeInfo = AGenre;
      r.OrigineCreation = AOrigine;
    });
  }
  uint32_t Dossier() {
    return LigneEssai(Base->DossiersMedicaux, [](TypeDossierMedical&) {});
  }
  uint32_t Lien(uint32_t ADossier, uint32_t AInfo, bool AConfidentiel = false) {
    return LigneEssai(Liens, [&](TypeRelationDossierInfoMedical& r) {
      r.NumeroDossierMedical = ADossier;
      r.NumeroInfoMedicale = AInfo;
      r.Confidentiel = AConfidentiel;
    });
  }
  bool Protege(uint32_t n) { return !Infos->PeutModifier(n) && !Infos->PeutSupprimer(n); }
  bool Libre(uint32_t n) { return Infos->PeutModifier(n) && Infos->PeutSupprimer(n); }

  TBaseListesEleveEssaiPossedee Base;
  TXiInfoMedicale* Infos = Base->InfosMedicales;
  TXiRelationDossierInfoMedical* Liens = Base->RelationsDossierInfo;
};

TEST_F(DossierMedicalTest, UnLibelleEstUniqueDansSonGenre) {
  const uint32_t LAllergie = Info(u"Lait", IFM_Allergie);
  EXPECT_NE(Info(u"Lait", IFM_Restriction), 0u);
  EXPECT_NE(Info(u"Lait", IFM_Vaccination), 0u);
  EXPECT_THROW(Info(u"LAIT", IFM_Allergie), EExceptionCreationImpossible);
  // A restriction that becomes an allergy meets the first one.
  const uint32_t LSoja = Info(u"Soja", IFM_Restriction);
  TypeInfoMedicale r = Infos->Article(LSoja);
  r.Libelle = u"lait";
  r.TypeInfo = IFM_Allergie;
  EXPECT_THROW(Infos->Modifier(LSoja, r), EExceptionModificationImpossible);
  EXPECT_EQ(Infos->Article(LSoja).Libelle, u"Soja");
  EXPECT_EQ(Infos->Article(LAllergie).TypeInfo, IFM_Allergie);
}

TEST_F(DossierMedicalTest, UneOriginePredefinieSurUnSeulItem) {
  TypeInfoMedicale r;
  Infos->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCIFM_Utilisateur);
  const uint32_t LBcg = Info(u"BCG", IFM_Vaccination, OCIFM_Pre_Vaccin_BCG);
  EXPECT_THROW(Info(u"BCG bis", IFM_Vaccination, OCIFM_Pre_Vaccin_BCG),
               EExceptionCreationImpossible);
  // Users' items are not in the index of origins: any number of them.
  Info(u"Varicelle", IFM_Vaccination);
  Info(u"Rougeole", IFM_Vaccination);
  TypeInfoMedicale LCle;
  LCle.OrigineCreation = OCIFM_Pre_Vaccin_BCG;
  EXPECT_EQ(Infos->IndexOrigineCreation()->Chercher(&LCle, 0), LBcg);
  EXPECT_EQ(Infos->IndexOrigineCreation()->NbNumeros(), 1);
  // A users' item that takes the predefined origin, as the initial-rows
  // step does, meets the predefined one.
  const uint32_t LUtilisateur = Info(u"Tétanos", IFM_Vaccination);
  r = Infos->Article(LUtilisateur);
  r.OrigineCreation = OCIFM_Pre_Vaccin_BCG;
  EXPECT_THROW(Infos->Modifier(LUtilisateur, r), EExceptionModificationImpossible);
  r.OrigineCreation = OCIFM_Pre_Vaccin_Tetanos;
  EXPECT_NO_THROW(Infos->Modifier(LUtilisateur, r));
}

TEST_F(DossierMedicalTest, UnItemProtegeNiModifieNiSupprimeJusquAVider) {
  // A users' "BCG" adopted by the initial-rows step: its origin stamped,
  // then protected.
  const uint32_t LBcg = Info(u"BCG", IFM_Vaccination);
  const uint32_t LUtilisateur = Info(u"Varicelle", IFM_Vaccination);
  EXPECT_EQ(Infos->GetNumeroStd(OCIFM_Pre_Vaccin_BCG), 0u);
  TypeInfoMedicale r = Infos->Article(LBcg);
  r.OrigineCreation = OCIFM_Pre_Vaccin_BCG;
  Infos->Modifier(LBcg, r);
  EXPECT_EQ(Infos->GetNumeroStd(OCIFM_Pre_Vaccin_BCG), LBcg);
  EXPECT_TRUE(Libre(LBcg)) << "not protected before the step";
  // A step rolled back protects nothing; the one kept does.
  Infos->DebutTransaction();
  Infos->ProtegerArticle(LBcg);
  EXPECT_TRUE(Protege(LBcg));
  Infos->Rollback();
  EXPECT_TRUE(Libre(LBcg));
  Infos->ProtegerArticle(LBcg);
  EXPECT_TRUE(Protege(LBcg));
  EXPECT_TRUE(Libre(LUtilisateur));
  r = Infos->Article(LUtilisateur);
  r.Libelle = u"Varicelle (rappel)";
  EXPECT_NO_THROW(Infos->Modifier(LUtilisateur, r));
  // Emptied: the same number, made again, is free until the step runs again.
  Infos->Vider();
  EXPECT_EQ(Info(u"BCG", IFM_Vaccination, OCIFM_Pre_Vaccin_BCG), LBcg);
  EXPECT_TRUE(Libre(LBcg));
}

TEST_F(DossierMedicalTest, LesItemsDUnDossierEtLesDossiersDUnItem) {
  const uint32_t LLait = Info(u"Lait", IFM_Allergie);
  const uint32_t LBcg = Info(u"BCG", IFM_Vaccination);
  const uint32_t LHalal = Info(u"Halâl", IFM_Restriction);
  const uint32_t d1 = Dossier();
  const uint32_t d2 = Dossier();
  const uint32_t d3 = Dossier();
  // Created out of order: the lists follow the indexes.
  const uint32_t LHalal2 = Lien(d2, LHalal);
  const uint32_t LLait2 = Lien(d2, LLait, true);
  const uint32_t LBcg1 = Lien(d1, LBcg);
  const uint32_t LLait1 = Lien(d1, LLait);
  EXPECT_EQ(Liens->ListerParDossier(d2), (V{LLait2, LHalal2}));
  EXPECT_EQ(Liens->ListerParDossier(d1), (V{LLait1, LBcg1}));
  EXPECT_EQ(Liens->ListerParDossier(d3), V{});
  EXPECT_EQ(Liens->ListerParInfo(LLait), (V{LLait1, LLait2}));
  EXPECT_EQ(Liens->ListerParInfo(LHalal), (V{LHalal2}));
  EXPECT_EQ(Liens->TrouverParDossierEtInfo(d2, LLait), LLait2);
  EXPECT_EQ(Liens->TrouverParDossierEtInfo(d2, LBcg), 0u);
  EXPECT_EQ(Liens->TrouverParDossierEtInfo(d3, LLait), 0u);
  // A relation moved to another file leaves the first one's list.
  TypeRelationDossierInfoMedical r = Liens->Article(LHalal2);
  r.NumeroDossierMedical = d3;
  Liens->Modifier(LHalal2, r);
  EXPECT_EQ(Liens->ListerParDossier(d2), (V{LLait2}));
  EXPECT_EQ(Liens->TrouverParDossierEtInfo(d3, LHalal), LHalal2);
}

TEST_F(DossierMedicalTest, UnItemUneFoisParDossierEtDesCiblesExistantes) {
  const uint32_t LLait = Info(u"Lait", IFM_Allergie);
  const uint32_t d = Dossier();
  const uint32_t n = Lien(d, LLait);
  EXPECT_THROW(Lien(d, LLait, true), EExceptionCreationImpossible) << "confidential or not";
  const struct {
    uint32_t Dossier, Info;
  } LInvalides[] = {{0, LLait}, {d, 0}, {999, LLait}, {d, 999}};
  for (const auto& c : LInvalides)
    EXPECT_THROW(Lien(c.Dossier, c.Info), EExceptionReferencementInvalide)
        << c.Dossier << " " << c.Info;
  EXPECT_EQ(Liens->NbArticles(), 1);
  EXPECT_THROW(Infos->Supprimer(LLait), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->DossiersMedicaux->Supprimer(d), EExceptionReferencementArticleSurSuppression);
  Liens->Supprimer(n);
  EXPECT_NO_THROW(Infos->Supprimer(LLait));
  EXPECT_NO_THROW(Base->DossiersMedicaux->Supprimer(d));
}

TEST_F(DossierMedicalTest, LesDonneesMedicalesSontMasqueesDansLesVidages) {
  TypeDossierMedical f;
  f.NomMedecin = u"Dr Martin";
  f.Confidentiel = true;
  const uint32_t d = Base->DossiersMedicaux->CreerArticle(f);
  const uint32_t n = Lien(d, Info(u"Lait", IFM_Allergie));
  const struct {
    const TInfosChamps* Infos;
    const void* Ligne;
    const char16_t* Champ;
    bool Masque;
  } LCas[] = {
      {&Base->DossiersMedicaux->GetInfosChamps(), &Base->DossiersMedicaux->Article(d),
       u"NomMedecin", true},
      {&Base->DossiersMedicaux->GetInfosChamps(), &Base->DossiersMedicaux->Article(d),
       u"Confidentiel", false},
      {&Liens->GetInfosChamps(), &Liens->Article(n), u"NumeroInfoMedicale", true},
      {&Liens->GetInfosChamps(), &Liens->Article(n), u"DateRappel", true},
      {&Liens->GetInfosChamps(), &Liens->Article(n), u"NumeroDossierMedical", false},
  };
  for (const auto& c : LCas) {
    UString v;
    c.Infos->GetInfoChamp(c.Champ)->StrContenuChamp(c.Ligne, v);
    EXPECT_EQ(v == TexteValeurMasquee, c.Masque) << VersUtf8(c.Champ) << ": " << VersUtf8(v);
  }
}

}  // namespace table_sco_dossier_medical_test

}  // namespace tessaron
