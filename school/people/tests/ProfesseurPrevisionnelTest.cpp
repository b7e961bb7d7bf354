// The forecast teacher lines: what the wished teacher gets at creation and
// loses at deletion, durations climbing the tree as differences, a
// father's proposal reaching the lines below it, the grouping of two lines
// (already grouped, a father dissolved), the levels and discipline a line
// gets at creation, the relation service's upkeep of the father, a looping
// tree that the walks end and journal, and the principal subjects the
// forecast gives a teacher.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "essais/ReglagesEssai.h"
#include "foundation/noyau/Chaine.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationProfesseurPrevisionnel.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace {

using essai::Refus;

constexpr double H = 1.0 / 24;  // an hour

// A level, a forecast class of it, a subject and its subject alignment
// serving that class, and a teacher.
class ProfesseursPrevisionnels : public ::testing::Test {
 protected:
  ProfesseursPrevisionnels() {
    TypeNiveau n;
    B()->XiNiveau()->ValeursParDefaut(n);
    n.Libelle = u"Seconde essai";
    Niveau = E.Refs.Creer(B()->XiNiveau(), n);
    TypeClassePrev c;
    B()->XiClassePrev()->ValeursParDefaut(c);
    c.Nom = u"2nde A";
    c.NumeroNiveau = Niveau;
    Classe = E.Refs.Creer(B()->XiClassePrev(), c);
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"MATHS";
    m.Libelle = u"Mathématiques";
    Matiere = E.Refs.Creer(B()->XiMatiere(), m);
    TypeAlignementMatierePrevisionnel a;
    B()->XiAlignementMatierePrevisionnel()->ValeursParDefaut(a);
    a.NumeroMatiere = Matiere;
    Alignement = E.Refs.Creer(B()->XiAlignementMatierePrevisionnel(), a);
    TypeServicePrevisionnel s;
    B()->XiServicePrevisionnel()->ValeursParDefaut(s);
    s.NumeroAlignementMatiere = Alignement;
    s.NumeroClassePrev = Classe;
    s.NumeroMatiere = Matiere;
    E.Refs.Creer(B()->XiServicePrevisionnel(), s);
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"Durand";
    Prof = E.Refs.Creer(B()->XiProfesseur(), p);
  }
  TBaseXiSco* B() { return &*E.Base; }
  IPtr<IServiceProfesseurPrevisionnel> S() { return E.Service<IServiceProfesseurPrevisionnel>(); }
  // A line of the alignment of that duration, wishing nobody.
  uint32_t Ligne(double ADuree, TypeEtatServiceRepart AEtat = NonAttribue) {
    TypeProfesseurPrevisionnel r;
    B()->XiProfesseurPrevisionnel()->ValeursParDefaut(r);
    r.NumeroAlignementMatiere = Alignement;
    r.Duree = TypeDuree(ADuree);
    r.EtatService = AEtat;
    r.NumeroProfPropose = Prof;
    uint32_t n = 0;
    S()->CreerSurModele(r, n);
    return n;
  }
  const TypeProfesseurPrevisionnel& L(uint32_t n) {
    return B()->XiProfesseurPrevisionnel()->Article(n);
  }
  double Duree(uint32_t n) { return L(n).Duree.FValeur / H; }
  uint32_t Pere(uint32_t n) {
    TXiRelationProfesseurPrevisionnel* r = B()->XiRelationProfesseurPrevisionnel();
    const uint32_t x = r->ChercherRelationDuFils(n);
    return x ? r->Article(x).NumeroPere : 0;
  }
  int32_t OrdreNiveau() {
    const uint32_t r = B()->XiRelationProfNiveau()->ChercherRelation(Prof, Niveau);
    return r ? B()->XiRelationProfNiveau()->Article(r).Ordre : -1;
  }

  essai_structure::TEcoleEssai E;
  uint32_t Niveau = 0, Classe = 0, Matiere = 0, Alignement = 0, Prof = 0;
};

// The wished teacher gets the line's level (order 1) and subject; deleting
// his last line of the level gives the level order 2 and keeps the subject.
TEST_F(ProfesseursPrevisionnels, LeProfesseurSouhaiteSuitSesLignes) {
  uint32_t a = 0, b = 0;
  S()->Creer(Alignement, 0, Prof, a);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(L(a).NumeroProfSouhaite, Prof);
  EXPECT_EQ(L(a).Duree.FValeur, 0.0) << "no forecast course";
  EXPECT_EQ(OrdreNiveau(), 1);
  EXPECT_NE(B()->XiRelationProfMatiere()->ChercherRelation(Prof, Matiere), 0u);
  S()->Creer(Alignement, 0, Prof, b);
  EXPECT_EQ(B()->XiRelationProfMatiere()->ListerParProf(Prof).size(), 1u) << "one subject link";
  S()->Supprimer(a);
  EXPECT_EQ(OrdreNiveau(), 1) << "the other line still covers the level";
  S()->Supprimer(b);
  EXPECT_EQ(OrdreNiveau(), 2);
  EXPECT_NE(B()->XiRelationProfMatiere()->ChercherRelation(Prof, Matiere), 0u);
  // Unknown numbers are refused, nothing written.
  uint32_t c = 7;
  EXPECT_EQ(Refus([&] { S()->Creer(Alignement, 0, 999, c); }), "Article inexistant");
  EXPECT_EQ(c, 0u);
  EXPECT_EQ(B()->XiProfesseurPrevisionnel()->NbArticles(), 0);
}

// Two lines without fathers grouped get a father of their summed duration;
// a difference climbs to the root, an unlocked line losing its state and
// proposal, a locked one keeping them; a father's proposal reaches every
// line below it.
TEST_F(ProfesseursPrevisionnels, DureesEtPropositionsDansLArbre) {
  const uint32_t a = Ligne(1 * H, Attribue), b = Ligne(2 * H, Attribue);
  S()->Regroupement(a, b);
  const uint32_t f = Pere(a);
  ASSERT_NE(f, 0u);
  EXPECT_EQ(Pere(b), f);
  EXPECT_EQ(L(f).NumeroAlignementMatiere, 0u);
  EXPECT_DOUBLE_EQ(Duree(f), 3);
  EXPECT_EQ(L(f).NumeroProfPropose, Prof) << "the proposal both lines share";
  EXPECT_EQ(L(a).EtatService, NonAttribue) << "grouped lines are distributed again";
  S()->ModifierEtatServiceEtProfs(b, VerrouilleRepart, ceInconnu, 0, Prof);

  S()->ModifierDuree(a, TypeDuree(1 * H));
  EXPECT_DOUBLE_EQ(Duree(a), 2);
  EXPECT_DOUBLE_EQ(Duree(f), 4);
  EXPECT_EQ(L(a).EtatService, NonAttribue);
  EXPECT_EQ(L(a).NumeroProfPropose, 0u);
  EXPECT_EQ(L(b).EtatService, VerrouilleRepart) << "a locked line keeps its state";
  EXPECT_EQ(L(b).NumeroProfPropose, 0u) << "its father's reset reached it";

  S()->InitialiserDuree(a, TypeDuree(0.5 * H));
  EXPECT_DOUBLE_EQ(Duree(a), 0.5);
  EXPECT_DOUBLE_EQ(Duree(f), 2.5);
  S()->ModifierDuree(a, TypeDuree(-5 * H));
  EXPECT_DOUBLE_EQ(Duree(a), 0) << "never below zero";

  S()->ModifierProfPropose(f, Prof);
  EXPECT_EQ(L(a).NumeroProfPropose, Prof);
  EXPECT_EQ(L(b).NumeroProfPropose, Prof);

  // A third line joins the father and adds its duration.
  const uint32_t c = Ligne(1 * H);
  const double LAvant = Duree(f);
  S()->Regroupement(c, a);
  EXPECT_EQ(Pere(c), f);
  EXPECT_DOUBLE_EQ(Duree(f), LAvant + 1);
  EXPECT_NE(Refus([&] { S()->Regroupement(c, c); }), "(rien)");
}

// Deleting a child's link gives the father its children's summed duration;
// the last link deletes the father only when asked. Deleting a father keeps
// its children as lines of their own.
TEST_F(ProfesseursPrevisionnels, LesLiensEtLeurPere) {
  const uint32_t a = Ligne(1 * H), b = Ligne(2 * H), c = Ligne(4 * H);
  S()->Regroupement(a, b);
  const uint32_t f = Pere(a);
  S()->Regroupement(c, a);
  ASSERT_EQ(Pere(c), f);
  TXiRelationProfesseurPrevisionnel* rel = B()->XiRelationProfesseurPrevisionnel();
  auto R = E.Service<IServiceRelationProfesseurPrevisionnel>();
  R->Supprimer(rel->ChercherRelationDuFils(c), true);
  EXPECT_DOUBLE_EQ(Duree(f), 3);
  EXPECT_EQ(L(f).EtatService, NonAttribue);
  R->Supprimer(rel->ChercherRelationDuFils(a), false);
  R->Supprimer(rel->ChercherRelationDuFils(b), false);
  EXPECT_TRUE(B()->XiProfesseurPrevisionnel()->ArticleExiste(f)) << "kept when not asked";

  S()->Regroupement(a, b);
  const uint32_t g = Pere(a);
  S()->Supprimer(g);
  EXPECT_FALSE(B()->XiProfesseurPrevisionnel()->ArticleExiste(g));
  EXPECT_TRUE(B()->XiProfesseurPrevisionnel()->ArticleExiste(a));
  EXPECT_EQ(Pere(a), 0u);
  EXPECT_EQ(Pere(b), 0u);
}

// Two levels at creation: the level without relation gets one of order 1,
// the one related by hand keeps its order. Without wished teacher the
// discipline is the alignment's only one, none when its subjects have two.
TEST_F(ProfesseursPrevisionnels, CreerNiveauxEtDiscipline) {
  TypeNiveau n;
  B()->XiNiveau()->ValeursParDefaut(n);
  n.Libelle = u"Première essai";
  const uint32_t LNiveau2 = E.Refs.Creer(B()->XiNiveau(), n);
  TypeClassePrev c;
  B()->XiClassePrev()->ValeursParDefaut(c);
  c.Nom = u"1ère A";
  c.NumeroNiveau = LNiveau2;
  const uint32_t LClasse2 = E.Refs.Creer(B()->XiClassePrev(), c);
  auto Discipline = [&](const char16_t* ANom) {
    TypeDiscipline d;
    B()->XiDiscipline()->ValeursParDefaut(d);
    d.Nom = ANom;
    d.Libelle = ANom;
    return E.Refs.Creer(B()->XiDiscipline(), d);
  };
  const uint32_t D1 = Discipline(u"D1"), D2 = Discipline(u"D2");
  TypeMatiere m = B()->XiMatiere()->Article(Matiere);
  m.NumeroDiscipline = D1;
  B()->XiMatiere()->Modifier(Matiere, m);
  TypeServicePrevisionnel sp;
  B()->XiServicePrevisionnel()->ValeursParDefaut(sp);
  sp.NumeroAlignementMatiere = Alignement;
  sp.NumeroClassePrev = LClasse2;
  sp.NumeroMatiere = Matiere;
  const uint32_t LService2 = E.Refs.Creer(B()->XiServicePrevisionnel(), sp);
  uint32_t LManuelle = 0;
  E.Service<IServiceRelationProfNiveau>()->Creer(Prof, Niveau, 5, true, LManuelle);

  uint32_t a = 0;
  S()->Creer(Alignement, 0, Prof, a);
  EXPECT_EQ(OrdreNiveau(), 5) << "made by hand";
  const uint32_t LRelation2 = B()->XiRelationProfNiveau()->ChercherRelation(Prof, LNiveau2);
  ASSERT_NE(LRelation2, 0u);
  EXPECT_EQ(B()->XiRelationProfNiveau()->Article(LRelation2).Ordre, 1);
  EXPECT_FALSE(B()->XiRelationProfNiveau()->Article(LRelation2).CreationManuelle);

  uint32_t b = 0;
  S()->Creer(Alignement, 0, 0, b);
  EXPECT_EQ(L(b).NumeroDiscipline, D1);
  EXPECT_TRUE(L(b).ProfDeLaDiscipline);
  // A second subject of another discipline on the alignment: none chosen.
  TypeMatiere m2;
  B()->XiMatiere()->ValeursParDefaut(m2);
  m2.Code = u"PHYS";
  m2.Libelle = u"Physique";
  m2.NumeroDiscipline = D2;
  sp = B()->XiServicePrevisionnel()->Article(LService2);
  sp.NumeroMatiere = E.Refs.Creer(B()->XiMatiere(), m2);
  B()->XiServicePrevisionnel()->Modifier(LService2, sp);
  uint32_t c2 = 0;
  S()->Creer(Alignement, 0, 0, c2);
  EXPECT_EQ(L(c2).NumeroDiscipline, 0u);
  EXPECT_FALSE(L(c2).ProfDeLaDiscipline);
}

// What a duration change and a grouping do to a tree g > f > (a, b), g > e,
// with a line h alone: each case on a tree of its own.
TEST_F(ProfesseursPrevisionnels, DureesEtRegroupementsParCas) {
  struct TArbre {
    uint32_t g, f, a, b, e, h;
  };
  auto Construire = [&] {
    auto Pere = [&](double ADuree) {
      TypeProfesseurPrevisionnel r;
      B()->XiProfesseurPrevisionnel()->ValeursParDefaut(r);
      r.Duree = TypeDuree(ADuree);
      r.EtatService = Attribue;
      r.NumeroProfPropose = Prof;
      uint32_t n = 0;
      S()->CreerSurModele(r, n);
      return n;
    };
    // f holds 2.5 h, not its children's 3 h: a change floors it at zero.
    TArbre t{Pere(5 * H),
             Pere(2.5 * H),
             Ligne(2 * H, Attribue),
             Ligne(1 * H, Attribue),
             Ligne(2 * H, Attribue),
             Ligne(1 * H, Attribue)};
    auto R = E.Service<IServiceRelationProfesseurPrevisionnel>();
    uint32_t x = 0;
    for (auto [p, c] : {std::pair{t.g, t.f}, {t.f, t.a}, {t.f, t.b}, {t.g, t.e}}) R->Creer(p, c, x);
    return t;
  };
  struct TCas {
    const char* Nom;
    std::function<void(const TArbre&)> Faire;
    // The tree, and how many lines and relations the base held before.
    std::function<void(const TArbre&, int32_t, int32_t)> Verifier;
  };
  const TCas KCas[] = {
      {"-3 h on a: a and f floored at zero, g gets the whole difference",
       [&](const TArbre& t) { S()->ModifierDuree(t.a, TypeDuree(-3 * H)); },
       [&](const TArbre& t, int32_t, int32_t) {
         EXPECT_DOUBLE_EQ(Duree(t.a), 0);
         EXPECT_DOUBLE_EQ(Duree(t.f), 0);
         EXPECT_DOUBLE_EQ(Duree(t.g), 2);
         for (uint32_t n : {t.a, t.f, t.g, t.b, t.e}) EXPECT_EQ(L(n).NumeroProfPropose, 0u);
         EXPECT_EQ(L(t.a).EtatService, NonAttribue);
         EXPECT_EQ(L(t.g).EtatService, NonAttribue);
         EXPECT_EQ(L(t.h).NumeroProfPropose, Prof) << "outside the tree";
       }},
      {"a locked line alone changes its duration only",
       [&](const TArbre& t) {
         S()->ModifierEtatServiceEtProfs(t.h, VerrouilleRepart, ceInconnu, 0, Prof);
         S()->ModifierDuree(t.h, TypeDuree(2 * H));
       },
       [&](const TArbre& t, int32_t, int32_t) {
         EXPECT_DOUBLE_EQ(Duree(t.h), 3);
         EXPECT_EQ(L(t.h).EtatService, VerrouilleRepart);
         EXPECT_EQ(L(t.h).NumeroProfPropose, Prof);
       }},
      {"InitialiserDuree to the current duration changes nothing",
       [&](const TArbre& t) { S()->InitialiserDuree(t.a, TypeDuree(2 * H)); },
       [&](const TArbre& t, int32_t, int32_t) {
         EXPECT_DOUBLE_EQ(Duree(t.a), 2);
         EXPECT_DOUBLE_EQ(Duree(t.g), 5);
         EXPECT_EQ(L(t.a).EtatService, Attribue);
         EXPECT_EQ(L(t.f).NumeroProfPropose, Prof);
       }},
      {"two lines of the same father: nothing changes",
       [&](const TArbre& t) { S()->Regroupement(t.a, t.b); },
       [&](const TArbre& t, int32_t ALignes, int32_t ARelations) {
         EXPECT_EQ(Pere(t.a), t.f);
         EXPECT_EQ(Pere(t.b), t.f);
         EXPECT_EQ(B()->XiProfesseurPrevisionnel()->NbArticles(), ALignes);
         EXPECT_EQ(B()->XiRelationProfesseurPrevisionnel()->NbArticles(), ARelations);
         EXPECT_DOUBLE_EQ(Duree(t.f), 2.5);
         EXPECT_EQ(L(t.a).EtatService, Attribue);
       }},
      {"a father first: dissolved, each line below it grouped with the other",
       [&](const TArbre& t) { S()->Regroupement(t.f, t.h); },
       [&](const TArbre& t, int32_t, int32_t) {
         // (f's number may be the new father's: the table reuses it.)
         const uint32_t LNouveau = Pere(t.h);
         ASSERT_NE(LNouveau, 0u);
         EXPECT_NE(LNouveau, t.g);
         EXPECT_EQ(Pere(LNouveau), 0u) << "f left g";
         EXPECT_EQ(Pere(t.a), LNouveau);
         EXPECT_EQ(Pere(t.b), LNouveau);
         EXPECT_DOUBLE_EQ(Duree(LNouveau), 4) << "a, h, then b joining";
         EXPECT_EQ(Pere(t.e), t.g) << "g keeps its other child";
         EXPECT_DOUBLE_EQ(Duree(t.g), 2) << "and its duration";
       }},
  };
  for (const TCas& c : KCas) {
    SCOPED_TRACE(c.Nom);
    const TArbre t = Construire();
    const int32_t LLignes = B()->XiProfesseurPrevisionnel()->NbArticles();
    const int32_t LRelations = B()->XiRelationProfesseurPrevisionnel()->NbArticles();
    c.Faire(t);
    c.Verifier(t, LLignes, LRelations);
  }
}

std::vector<std::string>& AnomaliesVues() {
  static std::vector<std::string> v;
  return v;
}

// Two father lines each the other's child: the walks up and down end, and
// say where the tree loops.
TEST_F(ProfesseursPrevisionnels, UnArbreQuiBoucleNeBouclePas) {
  AnomaliesVues().clear();
  essai::TSubstitutionGestionnaireAnomalie LAnomalies(
      [](const UString& t) { AnomaliesVues().push_back(VersUtf8(t)); });
  TypeProfesseurPrevisionnel r;
  B()->XiProfesseurPrevisionnel()->ValeursParDefaut(r);
  uint32_t p = 0, q = 0;
  S()->CreerSurModele(r, p);
  S()->CreerSurModele(r, q);
  for (auto [x, y] : {std::pair{p, q}, std::pair{q, p}}) {
    TypeRelationProfesseurPrevisionnel l;
    l.NumeroPere = x;
    l.NumeroFils = y;
    B()->XiRelationProfesseurPrevisionnel()->CreerArticle(l);
  }
  S()->ModifierDuree(p, TypeDuree(1 * H));
  EXPECT_DOUBLE_EQ(Duree(p), 1);
  EXPECT_DOUBLE_EQ(Duree(q), 1);
  S()->ModifierProfPropose(p, Prof);
  EXPECT_EQ(L(q).NumeroProfPropose, Prof);
  ASSERT_FALSE(AnomaliesVues().empty());
  for (const std::string& a : AnomaliesVues())
    EXPECT_NE(a.find("boucle sur la ligne"), std::string::npos) << a;
}

// A teacher's subjects of the largest forecast total become principal, all
// of them when two tie; a relation made by hand keeps its value.
TEST_F(ProfesseursPrevisionnels, LesMatieresPrincipalesSuiventLePrevisionnel) {
  B()->ParametresGrille()->SetDureeSequence(TypeDuree(H));
  auto R = E.Service<IServiceRelationProfMatiere>();
  struct TMatiere {
    const char16_t* Code;
    double Heures;
    bool ALaMain;
  };
  const TMatiere LMatieres[] = {
      {u"M1", 2, false}, {u"M2", 2, false}, {u"M3", 1, false}, {u"M4", 0, true}};
  std::vector<uint32_t> LRelations;
  for (const TMatiere& x : LMatieres) {
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Code = x.Code;
    m.Libelle = x.Code;
    const uint32_t LMatiere = E.Refs.Creer(B()->XiMatiere(), m);
    uint32_t LRelation = 0;
    R->Creer(Prof, LMatiere, x.ALaMain, LRelation);
    LRelations.push_back(LRelation);
    if (x.Heures == 0) continue;
    TypeAlignementMatierePrevisionnel a;
    B()->XiAlignementMatierePrevisionnel()->ValeursParDefaut(a);
    a.NumeroMatiere = LMatiere;
    TypeProfesseurPrevisionnel l;
    B()->XiProfesseurPrevisionnel()->ValeursParDefaut(l);
    l.NumeroAlignementMatiere = E.Refs.Creer(B()->XiAlignementMatierePrevisionnel(), a);
    l.NumeroProfSouhaite = Prof;
    l.Duree = TypeDuree(x.Heures * H);
    uint32_t n = 0;
    S()->CreerSurModele(l, n);
  }
  R->ModifierMatierePrincipale(LRelations[2], true);
  R->ModifierMatierePrincipale(LRelations[3], true);
  R->InitialiserMatierePrincipale();
  auto Principale = [&](size_t i) {
    return B()->XiRelationProfMatiere()->Article(LRelations[i]).MatierePrincipale;
  };
  EXPECT_TRUE(Principale(0));
  EXPECT_TRUE(Principale(1));
  EXPECT_FALSE(Principale(2));
  EXPECT_TRUE(Principale(3)) << "made by hand";
}

}  // namespace
}  // namespace tessaron
