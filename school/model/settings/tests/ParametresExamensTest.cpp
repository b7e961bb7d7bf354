// The national exam, survey, export and staging-import sets: every set
// passes the checks of all sets, their defaults, the exam's thresholds by
// kind, the survey's unused number and its exactly compared threshold, and
// enumerations out of range refused from a change and from a stored body.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "school/model/settings/ParametresExamens.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_examens_test {

using namespace harnais_parametres;

template <class T>
IPtr<TParametresDecrits> NouveauJeuExamen() {
  auto p = Nouveau<T>(true);
  p->InitialiserValeursParDefaut();
  return p;
}

}  // namespace parametres_examens_test

using namespace parametres_examens_test;

TEST(ParametresExamens, PassentLeHarnaisDesJeux) {
  struct TCas {
    const char* Bloc;
    std::function<IPtr<TParametresDecrits>()> Creer;
    size_t Longueur;
  };
  const TCas LCas[] = {
      {"BRE", NouveauJeuExamen<TParametresBrevet>, 17},
      {"DEP", NouveauJeuExamen<TParametresDEP>, 12},
      {"EXP", NouveauJeuExamen<TParametresExportNotanet>, 5},
      {"PGEP", NouveauJeuExamen<TParametresGEP>, 6},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Bloc);
    VerifierJeu(c.Creer, c.Longueur);
  }
}

TEST(ParametresExamens, DefautsDUneNouvelleBase) {
  auto b = Nouveau<TParametresBrevet>(true);
  b->InitialiserValeursParDefaut();
  EXPECT_EQ(b->GetArrondiGeneral(), TParametresBrevet::DemiPointSuperieur);
  EXPECT_EQ(b->GetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_MaitriseA2), 2560u);
  EXPECT_EQ(b->GetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_Avis), 28160u);
  EXPECT_FALSE(b->GetMasquerMatiereHistoireDesArts());
  EXPECT_EQ(b->GetModeCalculEPSBrevet(), TParametresBrevet::MCEPS_BrevetMoyenne);
  // Integer, two Cardinals in kind order, Boolean, Integer; little-endian.
  EXPECT_EQ(Corps(*b),
            (std::vector<uint8_t>{1, 0, 0, 0, 0x00, 0x0A, 0, 0, 0x00, 0x6E, 0, 0, 0, 0, 0, 0, 0}));

  auto d = Nouveau<TParametresDEP>(true);
  d->InitialiserValeursParDefaut();
  EXPECT_EQ(d->GetSeuilDEP(), 2.0 / 24.0);
  EXPECT_EQ(d->GetNombreDemiJourneesOuvrees(), 0);

  auto e = Nouveau<TParametresExportNotanet>(true);
  e->InitialiserValeursParDefaut();
  EXPECT_EQ(e->GetOptionExportMMNonCalculees(), PasDExport);
  EXPECT_FALSE(e->GetOptionExportMMFacultative());

  auto g = Nouveau<TParametresGEP>(true);
  g->InitialiserValeursParDefaut();
  EXPECT_FALSE(g->GetConformiteMEFSDepuisGEP());
  EXPECT_EQ(g->GetNumeroServiceGEPAGenerer(), 0u);
  EXPECT_FALSE(g->GetBaseCreeeAPartirDePROECO());
}

TEST(ParametresExamens, SeuilsDAffectationParGenre) {
  TMontage m(NouveauJeuExamen<TParametresBrevet>());
  auto& b = static_cast<TParametresBrevet&>(*m.Jeu);
  b.SetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_Avis, 100);
  EXPECT_EQ(b.GetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_MaitriseA2), 2560u);
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  auto d = Dictionnaire(m.Persistance->Commandes[0].Parametres);
  EXPECT_EQ(d.GetInteger(u"AGenreSeuilAffectationMaitrise"), 1);
  EXPECT_EQ(d.GetCardinal(u"ASeuilAffectationMaitrise"), 100u);
  // Back to the defaults by itself: nothing recorded.
  b.InitialiserSeuilsAffectationMaitrise();
  EXPECT_EQ(b.GetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_Avis), 28160u);
  EXPECT_EQ(m.Persistance->Commandes.size(), 1u);
  EXPECT_THROW(b.GetSeuilAffectationMaitrise(2), ERangeError);
}

TEST(ParametresExamens, EnqueteDEP) {
  TMontage m(NouveauJeuExamen<TParametresDEP>());
  auto& d = static_cast<TParametresDEP&>(*m.Jeu);
  const auto LAvant = Corps(d, true);
  // Number 1 is not used: its replay changes nothing.
  TypeTableauParametres t{CreerParametreInteger(9, u"ANombreDemiJourneesOuvrees"),
                          CreerParametreReal(1.0, u"ASeuilDEP")};
  d.RestaurerParametre(1, Dictionnaire(t));
  EXPECT_EQ(Corps(d, true), LAvant);
  // The default threshold computed again is the same real: nothing recorded.
  d.SetSeuilDEP(2.0 / 24.0);
  EXPECT_TRUE(m.Persistance->Commandes.empty());
  // A threshold one unit in the last place away is a change.
  d.SetSeuilDEP(std::nextafter(2.0 / 24.0, 1.0));
  EXPECT_EQ(m.Persistance->Commandes.size(), 1u);
}

TEST(ParametresExamens, EnumeresHorsLimitesRefuses) {
  struct TCas {
    const char* Nom;
    std::function<IPtr<TParametresDecrits>()> Creer;
    int32_t Numero;
    int32_t Valeur;
    std::vector<uint8_t> Corps;  // a stored body holding the value
  };
  const TCas LCas[] = {
      {"arrondi 7",
       NouveauJeuExamen<TParametresBrevet>,
       TParametresBrevet::NoArrondiGeneral,
       7,
       {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"arrondi -1",
       NouveauJeuExamen<TParametresBrevet>,
       TParametresBrevet::NoArrondiGeneral,
       -1,
       {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"calcul EPS 3",
       NouveauJeuExamen<TParametresBrevet>,
       TParametresBrevet::NoModeCalculEPSBrevet,
       3,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},
      {"export 3",
       NouveauJeuExamen<TParametresExportNotanet>,
       TParametresExportNotanet::NoOptionExportMMNonCalculees,
       3,
       {3, 0, 0, 0, 0}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMontage m(c.Creer());
    const auto LAvant = Corps(*m.Jeu, true);
    EXPECT_THROW(m.Jeu->ModifierParametre(c.Numero, {}, c.Valeur), ERangeError);
    EXPECT_THROW(LireCorps(*m.Jeu, c.Corps), ERangeError);
    EXPECT_EQ(Corps(*m.Jeu, true), LAvant);
    EXPECT_TRUE(m.Persistance->Commandes.empty());
  }
}

}  // namespace tessaron
