// Discipline through the built server program, on the realistic school its
// writer wrote with a year that starts this week: the modifying user enters
// a lateness for three pupils of a class at one place of a worked day
// ahead, then the same entry for the first pupil again, which takes his
// away; the yearly purge and the working-day conversion are refused to that
// user and left to the administrator, who also reaches the punishment and
// sanction services under their interfaces. The server opens its base
// again, and the file holds the two other pupils' lateness, each with its
// follow-up. A pupil's exclusion entered day by day joins three days and,
// after a restart, splits at the middle one entered again, each part with
// its dossier. Two pupils' exclusion from their course, the first one's
// entered again for the whole exclusion, leaves the second one's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_ElementDossier.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_NatureSanction.h"
#include "school/model/life/TableSco_ObjetDossier.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/core/RequetesPlaces.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {
namespace discipline_servie {
namespace {

namespace fs = std::filesystem;
using essai::Refus;

// Three pupils of one class (Idents), the second place of a worked day at
// least two weeks ahead, and the first of three worked days in a row from
// then on.
struct TChoix {
  std::vector<uint32_t> Eleves;
  uint32_t Place = 0;
  TDateTime TroisJours;
};

TChoix Choisir(TBaseXiSco* b) {
  TChoix r;
  std::map<uint32_t, std::vector<uint32_t>> LParClasse;
  TXiRelationRessourceEleve* m = b->XiRelationRessourceEleve();
  for (uint32_t n : m->GetNumerosArticles()) {
    const TypeRelationRessourceEleve& x = m->Article(n);
    if (x.GenreRessource == TypeGenreRessource::Classe)
      LParClasse[x.NumeroRessource].push_back(x.NumeroEleve);
  }
  for (auto& [k, LDeClasse] : LParClasse) {
    std::sort(LDeClasse.begin(), LDeClasse.end());
    LDeClasse.erase(std::unique(LDeClasse.begin(), LDeClasse.end()), LDeClasse.end());
    if (LDeClasse.size() < 3) continue;
    for (size_t i = 0; i < 3; ++i) r.Eleves.push_back(b->XiEleve()->GetIdent(LDeClasse[i]));
    break;
  }
  const TDateTime LPremiere = b->ParametresAnnee()->GetPremiereDate();
  const auto Travaille = [&](int j) {
    const int32_t p =
        b->RequetesPlaces()->PremierePlaceAbsolueDeDate(TDateTime(LPremiere.Valeur + j));
    return p >= 0 && b->RequetesPlaces()->EstPlaceJourTravaille(p, true) ? p : -1;
  };
  for (int j = 14; j < 120 && r.Place == 0; ++j)
    if (const int32_t p = Travaille(j); p >= 0) r.Place = uint32_t(p) + 1;
  for (int j = 14; j < 120 && r.TroisJours.Valeur == 0; ++j)
    if (Travaille(j) >= 0 && Travaille(j + 1) >= 0 && Travaille(j + 2) >= 0)
      r.TroisJours = TDateTime(LPremiere.Valeur + j);
  return r;
}

// The realistic school written for the server, its year starting this
// week, and what the test takes from it; AObjet, when given, gets the
// Ident of a dossier object added to the file (clients send whole objects
// in their stored form, which this test's client does not speak).
void EcrireEcole(essai::TServeurLanceEssai& AServeur, TChoix& AChoix, uint32_t* AObjet = nullptr) {
  const fs::path LBase = essai::FichierBaseServie(AServeur);
  ASSERT_TRUE(essai::EcrireBaseServie(
      AServeur, {"--taille", "realiste", "--premier-jour", essai::LundiDeCetteSemaine()}));
  // The reader lets go of the file before the server opens it.
  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  ASSERT_FALSE(LLecture.Lire(LBase.string()));
  AChoix = Choisir(&*b);
  if (AObjet) {
    TypeObjetDossier o;
    b->XiObjetDossier()->ValeursParDefaut(o);
    o.Libelle = u"Violence";
    *AObjet = b->XiObjetDossier()->GetIdent(b->XiObjetDossier()->CreerArticle(o));
    fs::remove(LBase);
    const IPtr<IErreur> e = LLecture.Creer(LBase.string());
    ASSERT_FALSE(e && e->EstErreur()) << banc::TexteErreur(e);
  }
  ASSERT_EQ(AChoix.Eleves.size(), 3u) << "no class of three pupils";
  ASSERT_NE(AChoix.Place, 0u) << "no worked day ahead";
  ASSERT_NE(AChoix.TroisJours.Valeur, 0) << "no three worked days ahead";
}

TEST(RetardsServis, LaSaisieDeGrilleBasculeEtLesPurgesRestentALAdministrateur) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  TChoix c;
  ASSERT_NO_FATAL_FAILURE(EcrireEcole(LServeur, c));

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie LClient(LServeur);
    auto r = LClient.Service<IServiceRetard>();
    EXPECT_EQ(Refus([&] { r->GererPourLesEleves(c.Eleves, c.Place, 0, 5, 0); }), "(rien)");
    EXPECT_EQ(
        Refus([&] { r->GererPourLesEleves(std::vector<uint32_t>{c.Eleves[0]}, c.Place, 0, 5, 0); }),
        "(rien)");
    EXPECT_NE(Refus([&] { r->SupprimerTousLesRetardsEleveDePlusDUnAn(); }).find("refusé"),
              std::string::npos);
    EXPECT_NE(Refus([&] { r->ConvertirSuivantJoursOuvresEtFeries(); }).find("refusé"),
              std::string::npos);
  }
  {
    essai::TClientBaseServie LAdministrateur(LServeur,
                                             essai::TServeurLanceEssai::KLoginAdministrateur,
                                             essai::TServeurLanceEssai::KMotDePasseAdministrateur);
    EXPECT_EQ(Refus([&] {
                LAdministrateur.Service<IServiceRetard>()->ConvertirSuivantJoursOuvresEtFeries();
              }),
              "(rien)");
    EXPECT_EQ(
        Refus([&] {
          LAdministrateur.Service<IServicePunition>()->SupprimerToutesLesPunitionsDePlusDUnAn();
        }),
        "(rien)");
    EXPECT_EQ(
        Refus([&] {
          LAdministrateur.Service<IServiceSanction>()->SupprimerToutesLesSanctionsDePlusDUnAn();
        }),
        "(rien)");
  }
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  // The base with the lateness' follow-ups opens again.
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TXiRetard* t = b->XiRetard();
  std::vector<uint32_t> LEleves;
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeRetard& x = t->Article(n);
    if (x.Place != c.Place) continue;
    LEleves.push_back(b->XiEleve()->GetIdent(x.NumeroEleve));
    EXPECT_EQ(x.Duree, 5u);
    EXPECT_TRUE(b->XiMotifRetard()->EstMotifNonEncoreConnu(x.NumeroMotif));
    EXPECT_EQ(b->XiSuiviAbsenceRetard()->ListerParElement(n, GAR_Retard).size(), 1u);
  }
  std::vector<uint32_t> LAttendus{c.Eleves[1], c.Eleves[2]};
  std::sort(LEleves.begin(), LEleves.end());
  std::sort(LAttendus.begin(), LAttendus.end());
  EXPECT_EQ(LEleves, LAttendus);
}

// The pupil's sanctions in the file the stopped server left, each as its
// first and last day from the three days' first, its days in brackets;
// each must have the nature and object entered and one dossier element.
std::vector<std::string> Sanctions(const essai::TServeurLanceEssai& AServeur, const TChoix& c,
                                   uint32_t ANature, uint32_t AObjet) {
  essai::TBaseServieRelue b(AServeur);
  EXPECT_EQ(b.Erreur, "");
  TXiSanction* t = b->XiSanction();
  std::vector<std::string> r;
  for (uint32_t n : t->ListerParEleve(b->XiEleve()->GetNumeroParIdent(c.Eleves[0]))) {
    const TypeSanction& x = t->Article(n);
    r.push_back(std::to_string(int(x.DateDebut.Valeur - c.TroisJours.Valeur)) + "-" +
                std::to_string(int(x.DateFin.Valeur - c.TroisJours.Valeur)) + " (" +
                std::to_string(int(x.NombreDeJours)) + ")");
    EXPECT_EQ(x.NumeroNatureSanction, b->XiNatureSanction()->GetNumeroParIdent(ANature));
    EXPECT_EQ(x.NumeroObjetDossier, b->XiObjetDossier()->GetNumeroParIdent(AObjet));
    EXPECT_EQ(b->XiElementDossier()->ListerParElement(n, GE_Sanction).size(), 1u);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// A pupil's exclusion entered day by day on the grid: the first and third
// days, then the middle one, make one sanction of three days (the third
// day's gone with its dossier element); after a restart, the middle day
// entered again splits it in two, each with its dossier.
TEST(SanctionsServies, LesJoursSaisisSeJoignentPuisSeCoupent) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  TChoix c;
  uint32_t LObjet = 0;
  ASSERT_NO_FATAL_FAILURE(EcrireEcole(LServeur, c, &LObjet));
  uint32_t LNature = 0;
  const auto Saisir = [&](std::initializer_list<int> AJours) {
    ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
    {
      essai::TClientBaseServie LClient(LServeur);
      if (LNature == 0) {
        ASSERT_EQ(Refus([&] {
                    LClient.Service<IServiceNatureSanction>()->Creer(
                        u"Exclusion temporaire", GS_ExclusionTemporaireEtablissement, LNature);
                  }),
                  "(rien)");
      }
      auto s = LClient.Service<IServiceSanction>();
      for (int j : AJours)
        EXPECT_EQ(Refus([&] {
                    s->AjouterModifierOuSupprimerDeLEleveALaDate(
                        c.Eleves[0], TDateTime(c.TroisJours.Valeur + j), LNature, LObjet, 0);
                  }),
                  "(rien)")
            << j;
    }
    ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  };
  ASSERT_NO_FATAL_FAILURE(Saisir({0, 2, 1}));
  EXPECT_EQ(Sanctions(LServeur, c, LNature, LObjet), std::vector<std::string>{"0-2 (3)"});
  ASSERT_NO_FATAL_FAILURE(Saisir({1}));
  EXPECT_EQ(Sanctions(LServeur, c, LNature, LObjet),
            (std::vector<std::string>{"0-0 (1)", "2-2 (1)"}));
}

// Two pupils excluded from their course at the chosen place, then the
// first one's exclusion entered again, which takes it away: the file holds
// the second one's, at that place and of the exclusion nature.
TEST(PunitionsServies, UneExclusionDeCoursBasculeSurLaBaseServie) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  TChoix c;
  ASSERT_NO_FATAL_FAILURE(EcrireEcole(LServeur, c));
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie LClient(LServeur);
    auto p = LClient.Service<IServicePunition>();
    const std::vector<uint32_t> LDeux{c.Eleves[0], c.Eleves[1]};
    EXPECT_EQ(Refus([&] {
                p->GererExclusionDeCoursPourLesEleves(LDeux, c.Place, 0, 0, 0, false, false);
              }),
              "(rien)");
    EXPECT_EQ(Refus([&] {
                p->GererExclusionDeCoursPourLesEleves(std::vector<uint32_t>{c.Eleves[0]}, c.Place,
                                                      0, 0, 0, true, false);
              }),
              "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  std::vector<uint32_t> LExclus;
  TXiPunition* t = b->XiPunition();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypePunition& x = t->Article(n);
    LExclus.push_back(b->XiEleve()->GetIdent(x.NumeroEleve));
    EXPECT_EQ(x.PlaceDemandee, c.Place);
    EXPECT_GT(x.DureePunition, 0u);
    EXPECT_EQ(b->XiNaturePunition()->Article(x.NumeroNaturePunition).GenrePunition,
              GP_ExclusionCours);
  }
  EXPECT_EQ(LExclus, std::vector<uint32_t>{c.Eleves[1]});
}

}  // namespace
}  // namespace discipline_servie
}  // namespace tessaron
