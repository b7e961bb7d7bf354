// The standard school converted to a grid of places split in two through
// the built server program: the modifying user is refused the conversion
// and a grid without places is refused to the administrator, both before
// anything changes; the administrator's conversion is committed whole.
// After a restart the base has twice the places per sequence, a placed
// normal course stands at twice its place in the day for twice its
// duration, every father course is kept, and no course, break or
// availability holds a place beyond the new week.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/courses/PlacabiliteCours.h"
#include "school/interfaces/settings/ServiceSco_GestionConversionBase.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_conversion_grille_servie {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;

struct TChoix {
  uint32_t PlacesParSequence = 0;
  uint32_t PlacesParJour = 0;
  uint32_t Cours = 0, Place = 0, Duree = 0;
  TypeParametresGrilleConversion Demande;
  // The idents of the father courses.
  std::vector<uint32_t> Peres;
};

// A placed normal simple course that nothing is in the way of (the overlap
// pass unplaces one that is), and the base's grid with its places split.
TChoix Choisir(TBaseXiSco* b) {
  TChoix r;
  TParametresGrille* g = b->ParametresGrille();
  r.PlacesParSequence = g->GetPlacesParSequence();
  r.PlacesParJour = g->GetPlacesParJour();
  TXiCours* t = b->XiCours();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeCours& c = t->Article(n);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente != TypeParenteCours::CoursSimple || c.Etat != TypeEtatCours::Pose ||
        c.Duree == 0 || c.Place >= g->GetPlacesParSemaine() ||
        !EstPlacableSansGenant(b, TypeDateEffet::MakeAnnuel(), n, c.DomaineCours, c.Periode,
                               c.Duree, c.Place))
      continue;
    r.Cours = c.Ident;
    r.Place = c.Place;
    r.Duree = c.Duree;
    break;
  }
  for (uint32_t n : t->GetNumerosArticles())
    if (t->Article(n).Parente == TypeParenteCours::CoursPere) r.Peres.push_back(t->GetIdent(n));
  for (int32_t i = 0; i < 7; ++i) r.Demande.JoursOuvres[size_t(i)] = g->GetJoursOuvres(i);
  r.Demande.PremierJourSemaine = g->GetPremierJourSemaine();
  r.Demande.PlacesParSequence = 2 * r.PlacesParSequence;
  r.Demande.DureeSequence = g->GetDureeSequence();
  return r;
}

TEST(ConversionGrilleServie, UnAdministrateurDedoubleLesPlaces) {
  S LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = essai::FichierBaseServie(LServeur);
  ASSERT_TRUE(
      essai::EcrireBaseServie(LServeur, {"--taille", "standard", "--premier-jour", "2025-09-01"}));
  TChoix c;
  {
    essai::TBaseServieRelue b(LBase);
    ASSERT_EQ(b.Erreur, "");
    c = Choisir(&*b);
  }
  ASSERT_NE(c.Cours, 0u) << "no placed course";
  ASSERT_FALSE(c.Peres.empty());

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientConnecte lea(LServeur);
    const TGUID LListe = lea.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    EXPECT_NE(Refus([&] {
                lea.Service<IServiceGestionConversionBase>(1, LListe)->LancerConversion(c.Demande);
              }),
              "(rien)");

    essai::TClientConnecte paul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur,
                                u"poste2");
    // The whole base in one call: longer than an ordinary order in the
    // sanitised build.
    paul.DelaiReponseOrdreMs = 600000;
    const TGUID LListePaul = paul.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    IPtr<IServiceGestionConversionBase> s =
        paul.Service<IServiceGestionConversionBase>(1, LListePaul);
    TypeParametresGrilleConversion LSansPlace = c.Demande;
    LSansPlace.PlacesParSequence = 0;
    EXPECT_NE(Refus([&] { s->LancerConversion(LSansPlace); }).find("au moins une place"),
              std::string::npos);
    EXPECT_EQ(Refus([&] { s->LancerConversion(c.Demande); }), "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TParametresGrille* g = b->ParametresGrille();
  EXPECT_EQ(g->GetPlacesParSequence(), 2 * c.PlacesParSequence);
  const uint32_t n = b->XiCours()->GetNumeroParIdent(c.Cours);
  ASSERT_NE(n, 0u);
  const TypeCours& x = b->XiCours()->Article(n);
  EXPECT_EQ(x.Place,
            c.Place / c.PlacesParJour * 2 * c.PlacesParJour + 2 * (c.Place % c.PlacesParJour));
  EXPECT_EQ(x.Duree, 2 * c.Duree);
  const uint32_t W = g->GetPlacesParSemaine(), J = g->GetPlacesParJour();
  for (uint32_t k : b->XiCours()->GetNumerosArticles()) {
    const TypeCours& y = b->XiCours()->Article(k);
    if (y.Etat == TypeEtatCours::Pose && y.Parente != TypeParenteCours::CoursFils &&
        y.StatutCours != TypeStatutCours::ConseilDeClasse) {
      EXPECT_TRUE(y.Place < W && y.Place % J + y.Duree <= J) << y.Ident;
    }
  }
  // Each father's resources are its sons': none is deleted as in the way
  // of the others.
  for (uint32_t p : c.Peres) EXPECT_NE(b->XiCours()->GetNumeroParIdent(p), 0u) << p;
  for (uint32_t k : b->XiRecreation()->GetNumerosArticles())
    EXPECT_LE(b->XiRecreation()->Article(k).Place, J);
  for (uint32_t k : b->XiDisponibilite()->GetNumerosArticles())
    EXPECT_LT(b->XiDisponibilite()->Article(k).PlaceFin, W);
}

}  // namespace
}  // namespace essai_conversion_grille_servie
}  // namespace tessaron
