// The volatile sons of a father: cousins, cliques, the estimate and the
// enumeration of arrangements, their application and the overlap test.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceLocal.h"
#include "invocation/ServiceInvocable.h"
#include "school/courses/CoursVolatils.h"
#include "school/engine/tests/BaseAnneeEssai.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Salle.h"

namespace tessaron {
namespace essai_cours_volatils {

using essai::Annee;

class CoursVolatils : public ::testing::Test, public essai::TBaseMoteurEssai {
 public:
  uint32_t Salle(int32_t AOccurrences) {
    const uint32_t s = TBaseMoteurEssai::Salle();
    TypeSalle r;
    B()->XiSalle()->LireExistant(s, r);
    r.NombreDOccurences = AOccurrences;
    B()->XiSalle()->Modifier(s, r);
    return s;
  }
  static TypeDateEffet Vide() { return TypeDateEffet{0, 0, false, false, true}; }
};

TEST_F(CoursVolatils, Cousins) {
  const uint32_t p = Pere(6, Annee(), TypeGenrePeriode::SemaineAB);
  const uint32_t a = Fils(p, 0, 1, Annee()), b = Fils(p, 0, 1, Annee()), c = Fils(p, 0, 1, Annee());
  const uint32_t d = Fils(p, 0, 1, Annee());
  const uint32_t LPartagee = Salle(2), LSimple = Salle(1), LProf = Professeur(), LGroupe = Groupe();
  // a and b share only a room of two occurrences and a group: not cousins.
  for (uint32_t f : {a, b}) {
    Ressource(f, TypeGenreRessource::Salle, LPartagee, Annee());
    Ressource(f, TypeGenreRessource::Groupe, LGroupe, Annee());
  }
  // b and c share a room of one occurrence, c and d a teacher.
  Ressource(b, TypeGenreRessource::Salle, LSimple, Annee());
  Ressource(c, TypeGenreRessource::Salle, LSimple, Annee());
  Ressource(c, TypeGenreRessource::Professeur, LProf, Annee());
  Ressource(d, TypeGenreRessource::Professeur, LProf, Annee());
  TCousinage k(B());
  k.InitialiserCousinageFilsDuPereNumero(Vide(), p);
  EXPECT_FALSE(k.CousinageEntreFils(a, b));
  EXPECT_TRUE(k.CousinageEntreFils(b, c));
  EXPECT_TRUE(k.CousinageEntreFils(c, b));
  EXPECT_TRUE(k.CousinageEntreFils(d, c));
  EXPECT_FALSE(k.CousinageEntreFils(b, d));
  EXPECT_EQ(k.Table().Nombre(), 4);
  EXPECT_EQ(k.ListeCousinsDuFils(c, false), (std::vector<uint32_t>{b, d}));
  EXPECT_EQ(k.ListeCousinsDuFils(c, true), (std::vector<uint32_t>{d}));
  EXPECT_TRUE(k.ListeCousinsDuFils(a, false).empty());
}

// A class and a part of it make cousins, whichever son holds which; two
// parts of one class do not (they are taught at once), nor a part of
// another class.
TEST_F(CoursVolatils, CousinsParClasseEtPartie) {
  const uint32_t p = Pere(6, Annee(), TypeGenrePeriode::SemaineAB);
  const uint32_t LClasse = Classe(), LAutreClasse = Classe();
  const uint32_t LPartie1 = Partie(LClasse), LPartie2 = Partie(LClasse),
                 LAutrePartie = Partie(LAutreClasse);
  const uint32_t b = Fils(p, 0, 1, Annee());
  const uint32_t a = Fils(p, 0, 1, Annee());
  const uint32_t c = Fils(p, 0, 1, Annee());
  const uint32_t d = Fils(p, 0, 1, Annee());
  // b, the first son, holds the part: the class comes later.
  Ressource(b, TypeGenreRessource::PartieDivision, LPartie1, Annee());
  Ressource(a, TypeGenreRessource::Classe, LClasse, Annee());
  Ressource(c, TypeGenreRessource::PartieDivision, LPartie2, Annee());
  Ressource(d, TypeGenreRessource::PartieDivision, LAutrePartie, Annee());
  TCousinage k(B());
  k.InitialiserCousinageFilsDuPereNumero(Vide(), p);
  struct TCas {
    uint32_t X, Y;
    bool Cousins;
  };
  const TCas LCas[] = {
      {a, b, true},  {b, a, true},  {a, c, true},  {b, c, false},
      {a, d, false}, {b, d, false}, {c, d, false},
  };
  for (const TCas& x : LCas)
    EXPECT_EQ(k.CousinageEntreFils(x.X, x.Y), x.Cousins) << x.X << " " << x.Y;
  EXPECT_EQ(k.ListeCousinsDuFils(a, false), (std::vector<uint32_t>{b, c}));
}

TEST_F(CoursVolatils, DureeMaximumCliques) {
  const uint32_t p = Pere(8, Annee(), TypeGenrePeriode::SemaineAB);
  const uint32_t f1 = Fils(p, 0, 1, Annee()), f2 = Fils(p, 0, 2, Annee()),
                 f3 = Fils(p, 0, 3, Annee());
  const uint32_t f4 = Fils(p, 0, 4, Annee(), TypeGenrePeriode::SemaineA);
  const uint32_t t = Professeur(), u = Professeur();
  for (uint32_t f : {f1, f2, f3}) Ressource(f, TypeGenreRessource::Professeur, t, Annee());
  // f4 is a cousin of f1 only: a clique of its own with it.
  Ressource(f1, TypeGenreRessource::Professeur, u, Annee());
  Ressource(f4, TypeGenreRessource::Professeur, u, Annee());
  TCousinage k(B());
  k.InitialiserCousinageFilsDuPereNumero(Vide(), p);
  struct Cas {
    uint32_t Fils;
    bool Doubler;
    int32_t Attendu;
  };
  const Cas LCas[] = {
      {f1, false, 5},  // {f1, f2, f3}: 2 + 3, beside {f1, f4}: 4
      {f1, true, 10},  // f2 and f3 on both weeks count twice
      {f2, false, 4},  // 1 + 3
      {f4, false, 1},  // {f4, f1}
      {f4, true, 2},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(k.DureeMaximumCliquesDeCours(c.Fils, c.Doubler), c.Attendu) << c.Fils;
}

TEST_F(CoursVolatils, AgencementsSansCousins) {
  // A father of 4 on both weeks: a son of 2 (3 places) on both weeks and a
  // son of 3 (2 places) on week A, doubled: 3 * 4.
  const uint32_t p = Pere(4, Annee(), TypeGenrePeriode::SemaineAB);
  const uint32_t a = Fils(p, 0, 2, Annee());
  const uint32_t b = Fils(p, 1, 3, Annee(), TypeGenrePeriode::SemaineA);
  EXPECT_EQ(NombreAgencementsFils(B(), Vide(), p), 12);
  const std::vector<TypeAgencementPere> l = AgencementsFils(B(), Vide(), p);
  EXPECT_EQ(l.size(), 12u);
  std::set<std::vector<uint32_t>> LDistincts;
  for (const TypeAgencementPere& g : l) {
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].Numero, a);
    EXPECT_EQ(g[1].Numero, b);
    EXPECT_LE(g[0].PlaceRelative + 2, 4u);
    EXPECT_LE(g[1].PlaceRelative + 3, 4u);
    LDistincts.insert({g[0].PlaceRelative, g[1].PlaceRelative, uint32_t(g[1].Periode)});
  }
  EXPECT_EQ(LDistincts.size(), 12u);
  // The base is left as it was.
  EXPECT_EQ(B()->XiCours()->Article(b).Place, 1u);
  EXPECT_EQ(B()->XiCours()->Article(b).Periode, TypeGenrePeriode::SemaineA);
  EXPECT_EQ(DispositionsActuellesFils(B(), p),
            (TypeAgencementPere{{a, 0, TypeGenrePeriode::SemaineAB},
                                {b, 1, TypeGenrePeriode::SemaineA}}));
  EXPECT_EQ(NombreAgencementsFils(B(), Vide(), a), 1);
}

TEST_F(CoursVolatils, AgencementsDeCousinsNeSeRencontrentPas) {
  const uint32_t p = Pere(4, Annee(), TypeGenrePeriode::SemaineAB);
  const uint32_t a = Fils(p, 0, 2, Annee()), b = Fils(p, 0, 2, Annee());
  const uint32_t t = Professeur();
  Ressource(a, TypeGenreRessource::Professeur, t, Annee());
  Ressource(b, TypeGenreRessource::Professeur, t, Annee());
  // 3 places each, the other's 2 taken: estimate 1 * 1; the valid ones
  // are a at 0 with b at 2, and a at 2 with b at 0.
  EXPECT_EQ(NombreAgencementsFils(B(), Vide(), p), 1);
  const std::vector<TypeAgencementPere> l = AgencementsFils(B(), Vide(), p);
  ASSERT_EQ(l.size(), 2u);
  for (const TypeAgencementPere& g : l) {
    EXPECT_FALSE(g[0].PlaceRelative < g[1].PlaceRelative + 2 &&
                 g[1].PlaceRelative < g[0].PlaceRelative + 2);
  }
}

TEST_F(CoursVolatils, LimiteDesAgencements) {
  TypeOptionsNebrix o = OptionsNebrix();
  o.evaluateur.max_agencements_pere_desancres = 5;
  TOptionsNebrixTemporaires LOptions(o);
  const uint32_t p = Pere(6, Annee(), TypeGenrePeriode::SemaineAB);
  Fils(p, 0, 1, Annee());
  Fils(p, 0, 1, Annee());
  // 6 * 6, the product stopping at 6.
  EXPECT_TRUE(TropDAgencementsFils(B(), Vide(), p));
  EXPECT_EQ(NombreAgencementsFils(B(), Vide(), p), 6);
  // The search stops once the count passes the limit.
  EXPECT_EQ(AgencementsFils(B(), Vide(), p).size(), 6u);
}

TEST_F(CoursVolatils, Chevauchement) {
  const uint32_t p = Pere(6, Annee(), TypeGenrePeriode::SemaineAB);
  const uint32_t a = Fils(p, 0, 3, Annee());
  const uint32_t b = Fils(p, 2, 2, Annee(), TypeGenrePeriode::SemaineA);
  const uint32_t c = Fils(p, 3, 2, Annee());
  const uint32_t d = Fils(p, 2, 2, Annee(), TypeGenrePeriode::SemaineB);
  const uint32_t x = Cours(2, essai::Semaines({1, 2}));
  auto Placer = [&](uint32_t n, uint32_t APlace, const TypeDomaine& ADomaine) {
    TypeCours r = B()->XiCours()->Article(n);
    r.Etat = TypeEtatCours::Pose;
    r.Place = APlace;
    r.DomaineCours = ADomaine;
    B()->XiCours()->Modifier(n, r);
  };
  EXPECT_TRUE(TChevauchementCours::Existe(B(), a, b));
  EXPECT_FALSE(TChevauchementCours::Existe(B(), a, c));
  EXPECT_FALSE(TChevauchementCours::Existe(B(), b, d));  // week A against week B
  EXPECT_FALSE(TChevauchementCours::Existe(B(), a, x));  // not brothers
  EXPECT_FALSE(TChevauchementCours::Existe(B(), a, 99999));
  // Placed against unplaced: false; both placed: stretches and weeks.
  const uint32_t y = Cours(2, essai::Semaines({2, 3}));
  Placer(x, 10, essai::Semaines({1, 2}));
  EXPECT_FALSE(TChevauchementCours::Existe(B(), x, y));
  Placer(y, 11, essai::Semaines({2, 3}));
  EXPECT_TRUE(TChevauchementCours::Existe(B(), x, y));
  Placer(y, 11, essai::Semaines({3}));
  EXPECT_FALSE(TChevauchementCours::Existe(B(), x, y));
  Placer(y, 12, essai::Semaines({2}));
  EXPECT_FALSE(TChevauchementCours::Existe(B(), x, y));
}

// The first free stretch of a father for a son, on a base of weeks 1..10
// whose local course service writes the temporary copy straight into the
// tables.
class TCoursLocalTrancheEssai : public TServiceInvocable, public TNonApplicable_IServiceCoursLocal {
 public:
  TS_CLASSE(TCoursLocalTrancheEssai, TServiceInvocable)
  TS_INTERFACES(IServiceCoursLocal)
  TCoursLocalTrancheEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  uint32_t DoCreerCoursLocal(TypeCours& c) override { return FBase->XiCours()->DoCreer(&c); }
  void DoSupprimerCoursLocal(uint32_t n) override { FBase->XiCours()->Supprimer(n); }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceCoursLocal::IID));
  }

 private:
  TBaseXiSco* FBase;
};

class TrancheLibreFils : public ::testing::Test {
 protected:
  TrancheLibreFils() {
    TSetupBaseXi::SetListeProxies(Base.B(), &Proxies);
    Service = Nouveau<TCoursLocalTrancheEssai>(&Proxies, Base.B());
  }
  ~TrancheLibreFils() override {
    TSetupBaseXi::SetListeProxies(Base.B(), nullptr);
    Service = nullptr;
    Proxies.Vider();
  }
  template <class F>
  void Modifier(uint32_t ACours, const F& AFaire) {
    TypeCours x = Base->XiCours()->Article(ACours);
    AFaire(x);
    Base->XiCours()->Modifier(ACours, x);
  }
  // Placed at APlace every week of the year.
  void Placer(uint32_t ACours, uint32_t APlace) {
    Modifier(ACours, [&](TypeCours& x) {
      x.Etat = TypeEtatCours::Pose;
      x.Place = APlace;
      x.Periode = TypeGenrePeriode::SemaineAB;
    });
  }
  essai::TBaseAnnee Base;
  TListeProxiesServicesInvocables Proxies;
  IPtr<TCoursLocalTrancheEssai> Service;
};

TEST_F(TrancheLibreFils, PremierTrouDuPere) {
  const TypeDomaine LAnnee = essai::Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const uint32_t t = Base.Professeur();
  const uint32_t p = Base.Pere(5, LAnnee, TypeGenrePeriode::SemaineAB);
  Placer(p, 10);
  const uint32_t f = Base.Fils(p, 0, 3, LAnnee);
  Base.Ressource(f, TypeGenreRessource::Professeur, t, LAnnee);
  // Without a teacher over its weeks: nothing tried.
  const uint32_t LPlaces = Base->ParametresGrille()->GetPlacesParSemaine();
  const uint32_t x = Base.Fils(p, 0, 1, LAnnee);
  TypeTrancheLibreFils r =
      ChercherTrancheLibreFils(Base.B(), TypeDateEffet{0, 0, false, false, true}, x);
  EXPECT_EQ(r.PlaceRelative, LPlaces);
  EXPECT_EQ(r.Longueur, 0u);
  // The teacher busy at places 10 and 13: the gap of the father is 11-12.
  for (uint32_t LPlace : {10u, 13u}) {
    const uint32_t c = Base.Cours(1, LAnnee);
    Placer(c, LPlace);
    Base.Ressource(c, TypeGenreRessource::Professeur, t, LAnnee);
  }
  const int32_t LAvant = Base->XiCours()->NbArticles();
  r = ChercherTrancheLibreFils(Base.B(), TypeDateEffet{0, 0, false, false, true}, f);
  EXPECT_EQ(r.PlaceRelative, 1u);
  EXPECT_EQ(r.Longueur, 2u);
  EXPECT_EQ(r.Semaine, TypeGenrePeriode::SemaineAB);
  EXPECT_EQ(r.Etat, Base->XiCours()->Article(f).Etat);
  EXPECT_FALSE(r.FrereAvecPremierProfesseur);
  // The temporary copy is gone.
  EXPECT_EQ(Base->XiCours()->NbArticles(), LAvant);
  // A brother with the same teacher is told.
  Base.Ressource(x, TypeGenreRessource::Professeur, t, LAnnee);
  EXPECT_TRUE(ChercherTrancheLibreFils(Base.B(), TypeDateEffet{0, 0, false, false, true}, f)
                  .FrereAvecPremierProfesseur);
}

}  // namespace essai_cours_volatils
}  // namespace tessaron
