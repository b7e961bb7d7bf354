// The application of a resource substitution through the resource service:
// the map checked before anything is deposed, a uniform vector equal to the
// relation's resource changing nothing, rooms cut and added week by week,
// an A/B course whose fortnights differ made a pair, sons posed before the
// other courses, and heterogeneous fortnights refused with the base as it
// was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/courses/ApplicateurSubstitutionRessource.h"
#include "school/courses/tests/BaseParenteEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/timetable/Type_SubstitutionRessources.h"

namespace tessaron {
namespace essai_applicateur_substitution {

class ApplicateurSubstitution : public ::testing::Test, public essai_parente::TBaseParenteEssai {
 protected:
  ApplicateurSubstitution() { Facade2->EcrireAjouts = true; }
  IPtr<TSubstitutionRessources> Carte() {
    return Nouveau<TSubstitutionRessources>(Base->XiRelationCoursRessource(), SemainesDe(1, 52));
  }
  void Appliquer(const IPtr<TSubstitutionRessources>& ACarte) {
    const TSubstitutionRessources* s = ACarte.get();
    Ressources->AppliquerSubstitutionRessources(Annuel(), s);
  }
  // The room of each relation of the course with its weeks, sorted.
  std::vector<std::string> Salles(uint32_t ACours) {
    std::vector<std::string> r;
    TXiRelationCoursRessource* t = Base->XiRelationCoursRessource();
    for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Salle)) {
      const TypeRelationCoursRessource& x = t->Article(n);
      if (TypeDomaine(x.DomaineRelation).EstVide()) continue;
      r.push_back(std::to_string(x.NumeroRessource) + " " +
                  VersUtf8(TypeDomaine(x.DomaineRelation).ToString()));
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  // A course placed at 4 over weeks 6..40 with room ASalle.
  uint32_t CoursAvecSalle(uint32_t ASalle, uint32_t& ARelation,
                          TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    TypeCours c = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 6, 40);
    c.Etat = TypeEtatCours::Pose;
    c.Place = 4;
    c.Periode = APeriode;
    const uint32_t n = Creer(c);
    ARelation = Relation(n, TypeGenreRessource::Salle, ASalle, SemainesDe(6, 40));
    return n;
  }
  static std::string Chaine(const std::vector<std::string>& AListe) {
    std::string r;
    for (const std::string& x : AListe) r += x + "; ";
    return r;
  }
};

TEST_F(ApplicateurSubstitution, VecteurUniformeEgalNeChangeRien) {
  const uint32_t s1 = NouvelleSalle();
  uint32_t r = 0;
  const uint32_t c = CoursAvecSalle(s1, r);
  IPtr<TSubstitutionRessources> m = Carte();
  m->SetSubstitution(r, SemainesDe(6, 40), s1);
  Appliquer(m);
  EXPECT_EQ(Chaine(Salles(c)), Chaine({std::to_string(s1) + " [6..40]"}));
  EXPECT_TRUE(Appels("SetDomaineRelation").empty());
  EXPECT_EQ(Lire(c).Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Lire(c).Place, 4u);
}

TEST_F(ApplicateurSubstitution, SalleRemplaceeSurUnePeriode) {
  const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle();
  uint32_t r = 0;
  const uint32_t c = CoursAvecSalle(s1, r);
  IPtr<TSubstitutionRessources> m = Carte();
  m->SetSubstitution(r, SemainesDe(6, 40), s2);
  Appliquer(m);
  EXPECT_EQ(Chaine(Salles(c)), Chaine({std::to_string(s2) + " [6..40]"}));
  EXPECT_EQ(Lire(c).Etat, TypeEtatCours::Pose) << "put back at its place";
  EXPECT_EQ(Lire(c).Place, 4u);
}

TEST_F(ApplicateurSubstitution, QuinzainesDifferentesFontUnCoupleAB) {
  const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle(), s3 = NouvelleSalle();
  uint32_t r = 0;
  const uint32_t c = CoursAvecSalle(s1, r);
  const TypeDomaine LImpaires =
      Base->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine LPaires = Base->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  IPtr<TSubstitutionRessources> m = Carte();
  m->SetSubstitution(r, SemainesDe(6, 40) * LImpaires, s2);
  m->SetSubstitution(r, SemainesDe(6, 40) * LPaires, s3);
  const int32_t LAvant = Base->XiCours()->NbArticles();
  Appliquer(m);
  ASSERT_EQ(Base->XiCours()->NbArticles(), LAvant + 1);
  uint32_t d = 0;
  for (uint32_t n : Base->XiCours()->GetNumerosArticles())
    if (n > c) d = n;
  ASSERT_NE(d, 0u);
  EXPECT_EQ(Lire(c).Periode, TypeGenrePeriode::SemaineA);
  EXPECT_EQ(Lire(d).Periode, TypeGenrePeriode::SemaineB);
}

TEST_F(ApplicateurSubstitution, QuinzainesHeterogenesLaissentLaBase) {
  const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle(), s3 = NouvelleSalle();
  uint32_t r = 0;
  const uint32_t c = CoursAvecSalle(s1, r);
  IPtr<TSubstitutionRessources> m = Carte();
  m->SetSubstitution(r, SemainesDe(7, 7), s2);
  m->SetSubstitution(r, SemainesDe(9, 9), s3);
  const int32_t LAvant = Base->XiCours()->NbArticles();
  try {
    Appliquer(m);
    ADD_FAILURE() << "no exception";
  } catch (const ESubstitutionInvalide& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Solution invalide : comporte des quinzaines hétérogènes");
  }
  EXPECT_EQ(Base->XiCours()->NbArticles(), LAvant);
  EXPECT_EQ(Lire(c).Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Chaine(Salles(c)), Chaine({std::to_string(s1) + " [6..40]"}));
}

// Unknown relations and rooms are refused before anything is deposed.
TEST_F(ApplicateurSubstitution, CarteInvalideRefuseeAvantLaDepose) {
  const uint32_t s1 = NouvelleSalle();
  uint32_t r = 0;
  CoursAvecSalle(s1, r);
  struct {
    const char* Cas;
    uint32_t Relation;
    uint32_t Salle;
  } const LCas[] = {{"relation inconnue", 99999, s1}, {"salle inconnue", r, 99999}};
  for (const auto& x : LCas) {
    SCOPED_TRACE(x.Cas);
    Oublier();
    IPtr<TSubstitutionRessources> m = Carte();
    m->SetSubstitution(x.Relation, SemainesDe(6, 40), x.Salle);
    EXPECT_THROW(Appliquer(m), EReferenceInvalide);
    EXPECT_TRUE(Appels("Deposer").empty());
  }
}

TEST_F(ApplicateurSubstitution, FilsReposesAvantLesAutres) {
  const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle();
  std::vector<uint32_t> f;
  const uint32_t p = Pere(TypeEtatCours::Pose, 10, f);
  const uint32_t rp = Relation(p, TypeGenreRessource::Salle, s1);
  const uint32_t rf = Relation(f[0], TypeGenreRessource::Salle, s1);
  uint32_t r = 0;
  CoursAvecSalle(s1, r);
  IPtr<TSubstitutionRessources> m = Carte();
  m->SetSubstitution(rf, SemainesDe(1, 40), s2);
  m->SetSubstitution(rp, SemainesDe(1, 40), s2);
  m->SetSubstitution(r, SemainesDe(6, 40), s2);
  Appliquer(m);
  std::vector<std::string> LPoses;
  for (const std::string& a : Journal.Appels)
    if (a.rfind("PoserFils", 0) == 0 || a.rfind("Placer", 0) == 0)
      LPoses.push_back(a.substr(0, a.find(' ')));
  ASSERT_FALSE(LPoses.empty());
  EXPECT_EQ(LPoses.front(), "PoserFils");
  EXPECT_EQ(LPoses.back(), "Placer");
}

// A father in A/B whose potential weeks all fall in fortnight 1 cannot
// hold its sons of week B: they are deleted, those of week A stay.
TEST_F(ApplicateurSubstitution, PereSurUneQuinzainePerdLesFilsDeLAutre) {
  const uint32_t s1 = NouvelleSalle();
  std::vector<uint32_t> f;
  const uint32_t p = Pere(TypeEtatCours::APoser, 0, f);
  const TypeDomaine LImpaires =
      Base->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1) * SemainesDe(6, 40);
  TypeCours x = Lire(p);
  x.DomainePotentiel = LImpaires;
  Ecrivain->DoModifierCours(p, x);
  for (size_t i = 0; i < f.size(); ++i) {
    TypeCours y = Lire(f[i]);
    y.DomainePotentiel = LImpaires;
    y.Periode = i == 0 ? TypeGenrePeriode::SemaineA : TypeGenrePeriode::SemaineB;
    Ecrivain->DoModifierCours(f[i], y);
  }
  const uint32_t r = Relation(p, TypeGenreRessource::Salle, s1, LImpaires);
  IPtr<TSubstitutionRessources> m = Carte();
  m->SetSubstitution(r, LImpaires, s1);
  Appliquer(m);
  EXPECT_TRUE(Base->XiCours()->ArticleExiste(f[0]));
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(f[1]));
}

// The cut of a week-A course is made on whole calendar periods (one here,
// the year): a vector uniform over the course's frequency weeks, and one
// that keeps the own room on the other fortnight (cut week by week), both
// replace the room over all the course's potential weeks.
TEST_F(ApplicateurSubstitution, CoupeSurLesPeriodesEntieres) {
  const TypeDomaine LA =
      Base->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1) * SemainesDe(6, 40);
  const TypeDomaine LB =
      Base->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2) * SemainesDe(6, 40);
  ASSERT_FALSE(LA.EstVide());
  ASSERT_FALSE(LB.EstVide());
  struct TCas {
    const char* Nom;
    bool GarderSurB;
  } const LCas[] = {{"uniforme sur les semaines A", false}, {"semaine par semaine", true}};
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle();
    uint32_t r = 0;
    const uint32_t c = CoursAvecSalle(s1, r, TypeGenrePeriode::SemaineA);
    IPtr<TSubstitutionRessources> m = Carte();
    m->SetSubstitution(r, LA, s2);
    if (k.GarderSurB) m->SetSubstitution(r, LB, s1);
    Appliquer(m);
    EXPECT_EQ(Chaine(Salles(c)), Chaine({std::to_string(s2) + " [6..40]"}));
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(c).Periode, TypeGenrePeriode::SemaineA);
  }
}

TEST(ApplicateurSubstitutionBornes, PassesProportionnellesAuxRelations) {
  EXPECT_EQ(TApplicateurSubstitutionRessource::PassesMax(0), 52);
  EXPECT_EQ(TApplicateurSubstitutionRessource::PassesMax(3), 156);
}

}  // namespace essai_applicateur_substitution
}  // namespace tessaron
