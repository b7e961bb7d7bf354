// The re-placing of courses on a grid of 5 days of 8 places: the callback's
// answer written, what no longer fits unplaced (a placed normal course) or
// deleted, the courses in each other's way unplaced or deleted by status;
// the locks held for the run and given back, also when a pass raises,
// which leaves the courses as they were.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/settings/ReplaceurCours.h"
#include "school/settings/tests/ServicesCoursConversionEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"

namespace tessaron {
namespace test_replaceur_cours {
namespace {

using essai_structure::TEcoleEssai;

class ReplaceurCours : public ::testing::Test {
 protected:
  ReplaceurCours() {
    TParametresGrille* g = E.Base->ParametresGrille();
    for (int32_t i = 0; i < 7; ++i) g->SetJoursOuvres(i, i < 5);
    g->SetPlacesParSequence(1);
    g->SetSequencesParJour(8);
    essai_conversion::InscrireServicesCours(&E.Proxies, &*E.Base, &E.Journal);
    TypeProfesseur p;
    E.Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"GRIVE";
    Prof = E.Refs.Creer(E.Base->XiProfesseur(), p);
  }

  // A placed course of every week with the teacher.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 uint32_t APere = 0) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.StatutCours = AStatut;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = TypeEtatCours::Pose;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.DomaineCours.AjouterIntervalle(1, 52);
    c.DomainePotentiel = c.DomaineCours;
    if (APere) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = APere;
      TypeCours p = E.Base->XiCours()->Article(APere);
      p.Parente = TypeParenteCours::CoursPere;
      E.Base->XiCours()->Modifier(APere, p);
    }
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroMatiere = c.NumeroMatiere;
    r.NumeroAlternance = c.NumeroAlternance;
    r.NumeroCours = n;
    r.NumeroRessource = Prof;
    r.GenreRessource = TypeGenreRessource::Professeur;
    r.DomaineRelation = c.DomaineCours;
    E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
    return n;
  }
  // Each course as "number:place+duration state".
  std::vector<std::string> Etat() {
    std::vector<std::string> r;
    TXiCours* t = E.Base->XiCours();
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeCours& c = t->Article(n);
      r.push_back(std::to_string(n) + ":" + std::to_string(c.Place) + "+" +
                  std::to_string(c.Duree) + (c.Etat == TypeEtatCours::Pose ? " posé" : " à poser"));
    }
    return r;
  }
  std::string Ligne(uint32_t n, uint32_t APlace, uint32_t ADuree, bool APose) {
    return std::to_string(n) + ":" + std::to_string(APlace) + "+" + std::to_string(ADuree) +
           (APose ? " posé" : " à poser");
  }
  TypeRapportReplacement Replacer(const std::map<uint32_t, std::pair<uint32_t, uint32_t>>& APlans) {
    return TReplaceurCours(&*E.Base).ReplacerTousCours([&](uint32_t n, TypeReplacementCours& r) {
      auto it = APlans.find(n);
      if (it == APlans.end()) return false;
      const TypeCours& c = E.Base->XiCours()->Article(n);
      r.Place = it->second.first;
      r.Duree = it->second.second;
      r.Periode = c.Periode;
      r.DomaineCours = c.DomaineCours;
      r.DomainePotentiel = c.DomainePotentiel;
      return true;
    });
  }
  std::vector<std::string> Verrous() {
    std::vector<std::string> r;
    for (const std::string& a : E.Journal.Appels)
      if (a.starts_with("Compactage") || a.starts_with("Annulations") || a.starts_with("Marquage"))
        r.push_back(a);
    return r;
  }
  const std::vector<std::string> KVerrous{"Marquage +1",    "Compactage +1", "Annulations +1",
                                          "Annulations -1", "Compactage -1", "Marquage -1"};

  TEcoleEssai E;
  essai_parametres::TTransactionsEcoleEssai Transactions{E};
  uint32_t Prof = 0;
};

TEST_F(ReplaceurCours, UnRappelQuiRefuseToutLaisseLaBase) {
  const uint32_t a = Cours(2, 2), b = Cours(12, 1);
  const std::vector<std::string> LAvant = Etat();
  EXPECT_TRUE(Replacer({}).EstVide());
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_TRUE(E.Journal.De("Cours.").empty());
  EXPECT_EQ(Verrous(), KVerrous);
  (void)a, (void)b;
}

// What no longer fits the day, the week or its father.
TEST_F(ReplaceurCours, CeQuiNeTientPlus) {
  using enum TypeStatutCours;
  struct Cas {
    const char* Nom;
    TypeStatutCours Statut;
    uint32_t Place, Duree;
    bool Supprime;
    TypeOptionRapportReplacement Rapport;
  };
  for (const Cas& c :
       {Cas{"normal après la fin du jour", EnseignementNormal, 6, 3, false, cAvecCoursDeposes},
        Cas{"substitut après la fin du jour", EnseignementRemplacement, 6, 3, true,
            cAvecCoursSupprimes},
        Cas{"normal sans durée", EnseignementNormal, 3, 0, false, cAvecCoursDeposes},
        Cas{"normal au-delà de la semaine", EnseignementNormal, 40, 1, false, cAvecCoursDeposes}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Cours(1, 1, c.Statut);
    const uint32_t LTemoin = Cours(20, 2);
    const TypeRapportReplacement r = Replacer({{n, {c.Place, c.Duree}}, {LTemoin, {21, 2}}});
    EXPECT_TRUE(r.Contient(c.Rapport));
    if (c.Supprime) {
      EXPECT_FALSE(E.Base->XiCours()->ArticleExiste(n));
    } else {
      const TypeCours& x = E.Base->XiCours()->Article(n);
      EXPECT_EQ(x.Etat, TypeEtatCours::APoser);
      EXPECT_EQ(x.RaisonEchec, TypeRaisonEchec::PasDePlace);
      E.Service<IServiceCoursBasNiveau>()->DoSupprimerCours(n);
    }
    EXPECT_EQ(E.Base->XiCours()->Article(LTemoin).Place, 21u);
    EXPECT_EQ(E.Base->XiCours()->Article(LTemoin).Etat, TypeEtatCours::Pose);
    E.Service<IServiceCoursBasNiveau>()->DoSupprimerCours(LTemoin);
  }
}

// A son that now ends past its father: a placed normal son is unplaced,
// an unplaced one deleted.
TEST_F(ReplaceurCours, UnFilsQuiDepasseSonPere) {
  const uint32_t p = Cours(8, 2);
  const uint32_t f = Cours(0, 1, TypeStatutCours::EnseignementNormal, p);
  const uint32_t g = Cours(0, 1, TypeStatutCours::EnseignementNormal, p);
  TypeCours x = E.Base->XiCours()->Article(g);
  x.Etat = TypeEtatCours::APoser;
  E.Base->XiCours()->Modifier(g, x);
  Replacer({{p, {8, 2}}, {f, {1, 2}}, {g, {1, 2}}});
  EXPECT_EQ(E.Base->XiCours()->Article(f).Etat, TypeEtatCours::APoser);
  EXPECT_FALSE(E.Base->XiCours()->ArticleExiste(g));
  EXPECT_EQ(E.Base->XiCours()->Article(p).Etat, TypeEtatCours::Pose);
}

// Two courses of one teacher moved onto the same places: the first checked
// unplaces the normal one in its way; a historical course in the way of a
// normal one is deleted.
TEST_F(ReplaceurCours, LesCoursQuiSeGenent) {
  const uint32_t a = Cours(1, 2), b = Cours(10, 2);
  const uint32_t h = Cours(20, 1, TypeStatutCours::EnseignementHistorique);
  const TypeRapportReplacement r = Replacer({{a, {2, 2}}, {b, {3, 1}}, {h, {2, 1}}});
  EXPECT_EQ(Etat(), (std::vector<std::string>{Ligne(a, 2, 2, true), Ligne(b, 3, 1, false)}));
  EXPECT_TRUE(r.Contient(cAvecCoursDeposes));
  EXPECT_TRUE(r.Contient(cAvecCoursSupprimes));
}

// A failure in the passes: the courses as they were, the locks given back.
TEST_F(ReplaceurCours, UnEchecRendLesCoursEtLesVerrous) {
  const uint32_t a = Cours(1, 2), b = Cours(10, 2);
  const std::vector<std::string> LAvant = Etat();
  E.Journal.Echecs.insert("Cours.Deposer " + std::to_string(b));
  EXPECT_THROW(Replacer({{a, {2, 2}}, {b, {3, 1}}}), Exception);
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(Verrous(), KVerrous);
}

// The unplacing accepts a course but leaves it placed: the course is
// written in failure for want of a place, not deleted.
TEST_F(ReplaceurCours, UnCoursQueLaDeposeLaissePlaceEstMisEnEchec) {
  const uint32_t a = Cours(1, 1);
  essai_conversion::TPlacementCoursEssai::SansEffet() = {a};
  const TypeRapportReplacement r = Replacer({{a, {6, 3}}});
  essai_conversion::TPlacementCoursEssai::SansEffet().clear();
  ASSERT_TRUE(E.Base->XiCours()->ArticleExiste(a));
  EXPECT_EQ(E.Base->XiCours()->Article(a).Etat, TypeEtatCours::EnEchec);
  EXPECT_EQ(E.Base->XiCours()->Article(a).RaisonEchec, TypeRaisonEchec::PasDePlace);
  EXPECT_TRUE(r.Contient(cAvecCoursDeposes));
  EXPECT_FALSE(r.Contient(cAvecCoursSupprimes));
}

}  // namespace
}  // namespace test_replaceur_cours
}  // namespace tessaron
