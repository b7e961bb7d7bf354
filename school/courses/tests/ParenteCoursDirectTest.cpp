// The parent and child courses service over the placement fixture: a son
// duplicated into its father's first free stretch (or nothing when there
// is none), the sons' layout anchored or freed, fathers turned into simple
// courses (refusals per position, the fit test at the father's place, the
// rooms of the sons given to their teacher's group), and the locked weeks
// and compaction counter of the base given back on every exit.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "school/base/tests/SaisiePrecisionEssai.h"
#include "school/courses/tests/BaseParenteEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"

namespace tessaron {
namespace essai_parente_cours {

class ParenteCours : public ::testing::Test, public essai_parente::TBaseParenteEssai {};

TEST_F(ParenteCours, DupliquerFilsSansTrancheLibreNeCreeRien) {
  const uint32_t t = Prof();
  std::vector<uint32_t> f;
  PereAvecProf(t, f);
  Occupe(t, 10, 4);
  const int32_t LAvant = NombreCours();
  EXPECT_EQ(Parente->DupliquerFils(Annuel(), f[0]), 0u);
  EXPECT_EQ(NombreCours(), LAvant);
  EXPECT_TRUE(Appels("PoserFils").empty());
}

TEST_F(ParenteCours, DupliquerFilsGardeLaQuinzaineDuFils) {
  const uint32_t t = Prof();
  std::vector<uint32_t> f;
  const uint32_t p = Pere(TypeEtatCours::Pose, 10, f);
  Relation(p, TypeGenreRessource::Professeur, t);
  // One son in week A at relative 0; the teacher busy at 10-11 every week.
  TypeCours s = Lire(f[0]);
  s.Periode = TypeGenrePeriode::SemaineA;
  EcrivainNote->DoModifierCours(f[0], s);
  Relation(f[0], TypeGenreRessource::Professeur, t);
  Ecrivain->DoSupprimerCours(f[1]);
  Occupe(t, 10);
  const uint32_t n = Parente->DupliquerFils(Annuel(), f[0]);
  ASSERT_NE(n, 0u);
  const TypeCours d = Lire(n);
  EXPECT_EQ(d.Parente, TypeParenteCours::CoursFils);
  EXPECT_EQ(d.NumeroCoursPere, p);
  EXPECT_EQ(d.Place, 2u);
  EXPECT_EQ(d.Duree, 2u);
  EXPECT_EQ(d.Periode, TypeGenrePeriode::SemaineA) << "found in AB, the son's own week kept";
  EXPECT_NE(d.IdentifiantCours, Lire(f[0]).IdentifiantCours)
      << "a course of its own, not a piece of the son";
  EXPECT_EQ(Base->XiRelationCoursRessource()->ListerRelationsDuCours(n).size(), 1u);
  EXPECT_EQ(Appels("PoserFils").size(), 1u);
}

TEST_F(ParenteCours, DupliquerFilsArguments) {
  const uint32_t c = Simple();
  EXPECT_THROW(Parente->DupliquerFils(Annuel(), c), EArgumentInvalide);
  EXPECT_THROW(Parente->DupliquerFils(Annuel(), 9999), EReferenceInvalide);
}

TEST_F(ParenteCours, AncrerSeancesPere) {
  TypeOptionsNebrix o = OptionsNebrix();
  o.evaluateur.max_agencements_pere_desancres = 1;
  TOptionsNebrixTemporaires LOptions(o);
  std::vector<uint32_t> f;
  const uint32_t p = Pere(TypeEtatCours::APoser, 0, f);
  TypeCours x = Lire(p);
  x.Duree = 6;
  EcrivainNote->DoModifierCours(p, x);
  const uint32_t s = Simple();
  struct {
    const char* Cas;
    uint32_t Cours;
    bool Ancrer;
    TypeRefus Attendu;
  } const LCas[] = {
      {"absent", 9999, true, {CODE_REFUS_COURS_INEXISTANT}},
      {"simple", s, true, {CODE_REFUS_COURS_NON_PERE}},
      {"trop d'agencements", p, false, {CODE_REFUS_TROP_AGENCEMENTS}},
      {"ancrer", p, true, {}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Parente->AncrerSeancesPere(c.Cours, c.Ancrer), c.Attendu);
  }
  EXPECT_FALSE(Lire(p).CoursFilsVolatiles);
  o.evaluateur.max_agencements_pere_desancres = 1000;
  TOptionsNebrixTemporaires LLarges(o);
  EXPECT_EQ(Parente->AncrerSeancesPere(p, false), TypeRefus{});
  EXPECT_TRUE(Lire(p).CoursFilsVolatiles);
}

// Refusals by position: absent, simple, classes sharing pupils, a father
// that no longer fits without leave to depose it.
TEST_F(ParenteCours, PeresEnSimplesRefusParPosition) {
  const uint32_t t = Prof();
  std::vector<uint32_t> f1, f2;
  const uint32_t LNeTientPas = PereAvecProf(t, f1);
  Occupe(t, 10);
  TypeClasse k;
  Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"C1";
  const uint32_t LClasse = Refs.Creer(Base->XiClasse(), k);
  TypePartieDeClasse g;
  Base->XiPartieDeClasse()->ValeursParDefaut(g);
  g.Nom = u"G1";
  g.NumeroClasse = LClasse;
  const uint32_t LPartie = Refs.Creer(Base->XiPartieDeClasse(), g);
  const uint32_t LClasses = Pere(TypeEtatCours::APoser, 0, f2);
  Relation(LClasses, TypeGenreRessource::Classe, LClasse);
  Relation(LClasses, TypeGenreRessource::PartieDivision, LPartie);
  const uint32_t s = Simple();
  const TypeRefusMultiple r = EnSimples({9999, s, LClasses, LNeTientPas}, false);
  TypeRefusMultiple e;
  AjouterRefusMultiple(e, CODE_REFUS_COURS_INEXISTANT, 0);
  AjouterRefusMultiple(e, CODE_REFUS_COURS_NON_PERE, 1);
  AjouterRefusMultiple(e, CODE_REFUS_SUPERPOSITION_MEME_COURS, 2);
  AjouterRefusMultiple(e, CODE_REFUS_SUPERPOSITION, 3);
  EXPECT_EQ(Texte(r), Texte(e));
  // The refused father keeps everything, sons included.
  EXPECT_EQ(Lire(LNeTientPas).Parente, TypeParenteCours::CoursPere);
  EXPECT_EQ(Lire(LNeTientPas).Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Base->XiCours()->ListerCoursFils(LNeTientPas).size(), 2u);
}

TEST_F(ParenteCours, PereQuiNeTientPlusDeposeSurAutorisation) {
  const uint32_t t = Prof();
  std::vector<uint32_t> f;
  const uint32_t p = PereAvecProf(t, f);
  Occupe(t, 10);
  EXPECT_TRUE(EnSimples({p}, true).empty());
  const TypeCours x = Lire(p);
  EXPECT_EQ(x.Parente, TypeParenteCours::CoursSimple);
  EXPECT_EQ(x.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(x.Place, PasDePlace());
  for (uint32_t n : f) EXPECT_FALSE(Base->XiCours()->ArticleExiste(n));
}

TEST_F(ParenteCours, PereQuiTientResteEnPlace) {
  const uint32_t t = Prof();
  std::vector<uint32_t> f;
  const uint32_t p = PereAvecProf(t, f);
  TypeCours x = Lire(p);
  x.ModeRepartition = TypeModeRepartition::Simple;
  x.InfosCours.Inclure(0);
  x.ImpressionSeancesProfs = TISP_Classes;
  EcrivainNote->DoModifierCours(p, x);
  const int32_t LAvant = NombreCours();
  EXPECT_TRUE(EnSimples({p}, false).empty());
  x = Lire(p);
  EXPECT_EQ(x.Parente, TypeParenteCours::CoursSimple);
  EXPECT_EQ(x.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(x.Place, 10u);
  EXPECT_EQ(x.ModeRepartition, TypeModeRepartition::Aucun);
  EXPECT_FALSE(x.InfosCours.Contient(0));
  EXPECT_EQ(x.ImpressionSeancesProfs, TISP_Aucun);
  // The sons are gone and the trial's simple copy left nothing behind.
  EXPECT_EQ(NombreCours(), LAvant - 2);
}

TEST_F(ParenteCours, SallesDesFilsAuGroupeDeLeurProf) {
  const uint32_t t1 = Prof(), t2 = Prof();
  const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle();
  std::vector<uint32_t> f;
  const uint32_t p = Pere(TypeEtatCours::APoser, 0, f);
  const uint32_t rt1 = Relation(p, TypeGenreRessource::Professeur, t1);
  const uint32_t rt2 = Relation(p, TypeGenreRessource::Professeur, t2);
  const uint32_t rs1 = Relation(p, TypeGenreRessource::Salle, s1);
  const uint32_t rs2 = Relation(p, TypeGenreRessource::Salle, s2);
  Relation(f[0], TypeGenreRessource::Professeur, t1);
  Relation(f[0], TypeGenreRessource::Salle, s1);
  Relation(f[1], TypeGenreRessource::Professeur, t2);
  Relation(f[1], TypeGenreRessource::Salle, s2);
  EXPECT_TRUE(EnSimples({p}, false).empty());
  const TServiceParenteCoursDirect::TypeSallesParProf e{{rt1, {rs1}}, {rt2, {rs2}}};
  EXPECT_EQ(Parente->Affectations[p], e);
}

// With the precision service, each room common to a teacher's sons is
// stored as a primary precision of the group that teacher leads.
TEST_F(ParenteCours, SallesDesFilsPreciseesDansLeGroupeDeLeurProf) {
  essai_saisie_precision::TJournalPrecisionsEssai LJournal;
  Nouveau<essai_saisie_precision::TSaisiesPrecisionEssai>(&Proxies, &*Base, &LJournal);
  Parente->AffecterPrecisions = true;
  // The reserved rows a stored precision names.
  const TypeCours c = Base.CoursValide();
  Base->XiAlternance()->SetNumeroStd(OCA_Vide, c.NumeroAlternance);
  Base->XiPonderation()->SetNumeroPonderationParDefaut(c.NumeroPonderation);
  TypeMatiere LVide;
  Base->XiMatiere()->ValeursParDefaut(LVide);
  LVide.Code = u"VIDE";
  LVide.Libelle = u"Vide";
  Base->XiMatiere()->SetNumeroMatiereVide(Base->XiMatiere()->CreerArticle(LVide));
  const uint32_t t1 = Prof(), t2 = Prof();
  const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle(), s3 = NouvelleSalle();
  std::vector<uint32_t> f;
  const uint32_t p = Pere(TypeEtatCours::APoser, 0, f);
  const uint32_t rt1 = Relation(p, TypeGenreRessource::Professeur, t1);
  const uint32_t rt2 = Relation(p, TypeGenreRessource::Professeur, t2);
  const uint32_t rs1 = Relation(p, TypeGenreRessource::Salle, s1);
  const uint32_t rs2 = Relation(p, TypeGenreRessource::Salle, s2);
  const uint32_t rs3 = Relation(p, TypeGenreRessource::Salle, s3);
  Relation(f[0], TypeGenreRessource::Professeur, t1);
  Relation(f[0], TypeGenreRessource::Salle, s1);
  Relation(f[0], TypeGenreRessource::Salle, s3);
  // A third son of t1 without s3: only s1 is common to t1's sons.
  TypeCours x = Lire(f[0]);
  x.Ident = 0;
  const uint32_t f3 = Creer(x);
  Relation(f3, TypeGenreRessource::Professeur, t1);
  Relation(f3, TypeGenreRessource::Salle, s1);
  Relation(f[1], TypeGenreRessource::Professeur, t2);
  Relation(f[1], TypeGenreRessource::Salle, s2);
  EXPECT_TRUE(EnSimples({p}, false).empty());
  TXiSaisiePrecision* ts = Base->XiSaisiePrecision();
  auto Precision = [ts](uint32_t r) {
    const std::vector<uint32_t> l = ts->ListerParRelationCoursRessource(r);
    return l.size() == 1 ? ts->Article(l[0]) : TypeSaisiePrecision{};
  };
  // Groups in the order of the teachers' names: t1's first.
  EXPECT_EQ(Precision(rt1).IndiceGroupePrecision, 0);
  EXPECT_EQ(Precision(rt2).IndiceGroupePrecision, 1);
  EXPECT_TRUE(ts->ListerParRelationCoursRessource(rs3).empty());
  for (const auto& [r, g] : std::vector<std::pair<uint32_t, int32_t>>{{rs1, 0}, {rs2, 1}}) {
    const TypeSaisiePrecision x = Precision(r);
    EXPECT_EQ(x.NumeroRelationCoursRessource, r);
    EXPECT_EQ(x.FormePrecision, fpRessourcePrimaire);
    EXPECT_EQ(x.IndiceGroupePrecision, g);
  }
}

// The resource service hands over a father left without teacher: its
// sons with the teacher go, and the father becomes a simple course.
TEST_F(ParenteCours, PereSansProfDevientSimple) {
  const uint32_t t = Prof();
  std::vector<uint32_t> f;
  const uint32_t p = Pere(TypeEtatCours::APoser, 0, f);
  const uint32_t r = Relation(p, TypeGenreRessource::Professeur, t);
  // A room, so that the father keeps a resource.
  Relation(p, TypeGenreRessource::Salle, NouvelleSalle());
  for (uint32_t n : f) Relation(n, TypeGenreRessource::Professeur, t);
  const TypeRefus LRefus = Ressources->SetDomaineRelationCoursRessource(
      Annuel(), r, TypeDomaine(), TypeGenreRessource::Professeur, {}, {});
  EXPECT_EQ(LRefus, TypeRefus{});
  EXPECT_EQ(Appels("CoursPereEnSimples").size(), 1u);
  EXPECT_EQ(Lire(p).Parente, TypeParenteCours::CoursSimple);
  EXPECT_TRUE(Base->XiCours()->ListerCoursFils(p).empty());
}

// The locked weeks are cleared for the batch and the compaction counter
// raised; both are back after it, also when a step raises.
TEST_F(ParenteCours, VerrousRendusATouteSortie) {
  const TypeDomaine LVerrous = SemainesDe(3, 5);
  Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrous);
  const int32_t LCompteur = Compteur();
  const uint32_t t = Prof();
  for (bool LEchec : {false, true}) {
    SCOPED_TRACE(LEchec ? "échec" : "succès");
    std::vector<uint32_t> f;
    const uint32_t p = PereAvecProf(t, f);
    Facade2->VerrousVus.clear();
    Journal.Echecs.clear();
    if (LEchec) Journal.Echecs.insert("DupliquerCoursEnSimple");
    if (LEchec)
      EXPECT_ANY_THROW(EnSimples({p}, false));
    else
      EXPECT_TRUE(EnSimples({p}, false).empty());
    ASSERT_FALSE(Facade2->VerrousVus.empty());
    EXPECT_TRUE(Facade2->VerrousVus.front().EstVide()) << "cleared during the batch";
    EXPECT_EQ(Verrous(), LVerrous);
    EXPECT_EQ(Compteur(), LCompteur);
    EXPECT_EQ(Lire(p).Parente,
              LEchec ? TypeParenteCours::CoursPere : TypeParenteCours::CoursSimple);
  }
}

}  // namespace essai_parente_cours
}  // namespace tessaron
