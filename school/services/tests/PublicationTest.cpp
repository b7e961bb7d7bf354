// The publication records over a small school: dates written week by week
// (an infinite date at the fixed clock's now, weeks above 52 ignored), the
// other weeks kept, the array variants reporting only their failures with the
// elements done kept; and the rights of a remote caller, the precisions'
// whole-table deletion among them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "school/courses/ImplServiceSco_SaisiePrecision.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "valeurs/CustomTime.h"

namespace tessaron {

const TDeclarationService& DeclarationServicePublication();

namespace essai_publication {
namespace {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TEcoleEssai;

// 15 March 2026, 10:00 UTC.
class THorlogeFixe : public IHorlogeMurale {
 public:
  TInstantMural Maintenant() override { return TInstantMural(std::chrono::seconds(1773568800)); }
};

constexpr double KInfini = std::numeric_limits<double>::infinity();

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t w : ASemaines) d.AjouterSemaine(w);
  return d;
}

class Publications : public ::testing::Test {
 protected:
  Publications() : S(E.Service<IServicePublication>()) {
    for (const char16_t* n : {u"6A", u"6B", u"6C"}) {
      TypeClasse c;
      E.Base->XiClasse()->ValeursParDefaut(c);
      c.Nom = n;
      Classes.push_back(E.Refs.Creer(E.Base->XiClasse(), c));
    }
  }
  ~Publications() override { S = nullptr; }

  TXiPublication* T() { return E.Base->XiPublication(); }
  // A record of the class of rank ARang.
  uint32_t Creer(TDateTime ADate, const TypeDomaine& ADomaine, size_t ARang = 0) {
    uint32_t n = 77;
    S->Creer(ClasseEx, Classes[ARang], gpKivHTML, ADate, ADomaine, 0, n);
    return n;
  }
  // The weeks (1 to 52) whose date is AValeur.
  std::vector<int32_t> SemainesA(uint32_t ANumero, TDateTime AValeur) {
    std::vector<int32_t> r;
    const auto& d = T()->Article(ANumero).DatesPublication;
    for (size_t i = 0; i < d.size(); ++i)
      if (d[i].Valeur == AValeur.Valeur) r.push_back(static_cast<int32_t>(i + 1));
    return r;
  }

  THorlogeFixe Horloge;
  TSubstitutionHorlogeMurale Substitution{Horloge};
  TDateTime Maintenant = TUtilitaireDateTime::DateTimeExecution(TDateTime(KInfini));
  TEcoleEssai E;
  IPtr<IServicePublication> S;
  std::vector<uint32_t> Classes;
};

TEST_F(Publications, CreerEtModifierLesDatesSemaineParSemaine) {
  ASSERT_FALSE(std::isinf(Maintenant.Valeur));
  // Weeks 3 to 5 at now, the others never.
  const uint32_t p = Creer(TDateTime(KInfini), Semaines({3, 4, 5}));
  ASSERT_NE(p, 0u);
  EXPECT_EQ(SemainesA(p, Maintenant), (std::vector<int32_t>{3, 4, 5}));
  EXPECT_EQ(SemainesA(p, TDateTime(0)).size(), 49u);
  const TypePublication& r = T()->Article(p);
  EXPECT_EQ(r.GenreRessourceEx, ClasseEx);
  EXPECT_EQ(r.NumeroRessource, Classes[0]);
  EXPECT_EQ(r.GenrePublication, gpKivHTML);

  // Weeks 5 and 6 rewritten with a given date, 3 and 4 kept; week 53 has
  // no slot.
  const TDateTime LDate(46000.5);
  S->ModifierDates(p, LDate, Semaines({5, 6, 53}));
  EXPECT_EQ(SemainesA(p, Maintenant), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(SemainesA(p, LDate), (std::vector<int32_t>{5, 6}));

  // An empty domain: nothing dated at creation, nothing changed after.
  const uint32_t q = Creer(TDateTime(KInfini), TypeDomaine(), 1);
  EXPECT_EQ(SemainesA(q, TDateTime(0)).size(), 52u);
  const TypePublication LAvant = T()->Article(p);
  S->ModifierDates(p, TDateTime(KInfini), TypeDomaine());
  EXPECT_TRUE(T()->Article(p).DatesPublication == LAvant.DatesPublication);

  // A model's infinite dates become now, its others stay.
  TypePublication m;
  T()->ValeursParDefaut(m);
  m.GenreRessourceEx = ClasseEx;
  m.NumeroRessource = Classes[2];
  m.DatesPublication[0] = TDateTime(KInfini);
  m.DatesPublication[1] = LDate;
  uint32_t n = 77;
  S->CreerSurModele(m, n);
  EXPECT_EQ(SemainesA(n, Maintenant), std::vector<int32_t>{1});
  EXPECT_EQ(SemainesA(n, LDate), std::vector<int32_t>{2});
}

// The array variants under each option: the element that is no article is
// the only one reported, no success counted, the elements before it kept.
TEST_F(Publications, TableauxSansSuccesEtSansNiveauEnglobant) {
  struct Cas {
    TypeOptionOperationTableau Option;
    bool Leve;
  };
  const Cas LCas[] = {{OOT_AnnulerSiErreur, true},
                      {OOT_ContinuerSiErreur, false},
                      {OOT_ContinuerSiErreurRetourSucces, false}};
  const TDateTime LDate(46001);
  for (const Cas& c : LCas) {
    SCOPED_TRACE(int(c.Option));
    for (uint32_t n : T()->GetNumerosArticles()) T()->Supprimer(n);
    const uint32_t a = Creer(TDateTime(0), Semaines({1}), 0), b = Creer(TDateTime(0), {}, 1);
    const std::vector<uint32_t> LTableau = {a, 999, b};

    IPtr<IResultat> r;
    const std::string m =
        Refus([&] { r = S->ModifierDatesTableau(LTableau, LDate, Semaines({7}), c.Option); });
    EXPECT_EQ(m != "(rien)", c.Leve) << m;
    // The first stays written; the third only when the loop goes on.
    EXPECT_EQ(SemainesA(a, LDate), std::vector<int32_t>{7});
    EXPECT_EQ(SemainesA(b, LDate).size(), c.Leve ? 0u : 1u);
    if (!c.Leve) {
      ASSERT_TRUE(r);
      IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
      ASSERT_TRUE(t);
      EXPECT_EQ(t->GetNbSucces(), 0);
      std::vector<uint32_t> LEchecs;
      t->GetNumerosEnErreur(LEchecs);
      EXPECT_EQ(LEchecs, std::vector<uint32_t>{999});
    }

    r = nullptr;
    const std::string LSuppression = Refus([&] { r = S->SupprimerTableau(LTableau, c.Option); });
    EXPECT_EQ(LSuppression != "(rien)", c.Leve) << LSuppression;
    EXPECT_FALSE(T()->ArticleExiste(a));
    EXPECT_EQ(T()->ArticleExiste(b), c.Leve);
  }
  // Only successes: nil under the continuing option.
  const uint32_t a = Creer(TDateTime(0), {}, 0);
  EXPECT_FALSE(S->SupprimerTableau(std::vector<uint32_t>{a}, OOT_ContinuerSiErreur));
  EXPECT_THROW(S->Supprimer(a), EExceptionArticleInexistant);
}

// Each change needs a modifying user; the precisions' whole-table deletion
// an administrator or supervisor.
TEST_F(Publications, DroitsDUnAppelantDistant) {
  const uint32_t p = Creer(TDateTime(0), {}, 0);
  const uint32_t LIdent = T()->Article(p).Ident;
  {
    essai_structure::TAppelantDistant<IServicePublication> c(E, DeclarationServicePublication(),
                                                             TConnexion::Consultation);
    EXPECT_NE(Refus([&] { c->Supprimer(LIdent); }).find("refusé"), std::string::npos);
    EXPECT_NE(Refus([&] { c->ModifierDates(LIdent, TDateTime(1), Semaines({1})); }).find("refusé"),
              std::string::npos);
    EXPECT_TRUE(T()->ArticleExiste(p));
  }
  {
    essai_structure::TAppelantDistant<IServicePublication> c(E, DeclarationServicePublication(),
                                                             TConnexion::Modification);
    c->ModifierDates(LIdent, TDateTime(46002), Semaines({2}));
    EXPECT_EQ(SemainesA(p, TDateTime(46002)), std::vector<int32_t>{2});
    c->Supprimer(LIdent);
    EXPECT_FALSE(T()->ArticleExiste(p));
  }
  for (TConnexion LConnexion : {TConnexion::Modification, TConnexion::Administrateur}) {
    essai_structure::TAppelantServicePropre<IServiceSaisiePrecision, TServiceSaisiePrecision> c(
        E, LConnexion);
    const std::string m = Refus([&] { c->SupprimerToutes(OOT_ContinuerSiErreur); });
    EXPECT_EQ(m.find("refusé") != std::string::npos, LConnexion == TConnexion::Modification) << m;
  }
}

// Bad input from a remote caller, refused before anything is written: a
// resource whose Ident its genre's table does not hold, a genre past the
// tables the base gives the genre type, a calendar or a record unknown.
TEST_F(Publications, EntreesInvalidesRefuseesAvantToutEcrit) {
  const uint32_t p = Creer(TDateTime(0), Semaines({1}), 0);
  const uint32_t LIdent = T()->Article(p).Ident;
  const std::vector<TXiClientServeur_*> LTables =
      E.Base->GenresAssoc()->Tables(InfoType<TypeGenreRessourceEx>());
  essai_structure::TAppelantDistant<IServicePublication> c(
      E, DeclarationServicePublication(), TConnexion::Modification, [&](IInfoServiceInvocable* i) {
        DeclarerSerialisateurNumeroEtGenreArticle(i, u"Creer", u"ANumeroRessource",
                                                  int32_t(LTables.size()) - 1, LTables,
                                                  u"AGenreRessourceEx");
      });
  const uint32_t LClasse = E.Base->XiClasse()->GetIdent(Classes[1]);
  const uint32_t LAbsent = E.Base->XiClasse()->GetIdent(Classes[2]) + 1000;
  struct TCas {
    const char* Nom;
    TypeGenreRessourceEx Genre;
    uint32_t Ressource, Calendrier;
  } const LCas[] = {
      {"ressource inconnue", ClasseEx, LAbsent, 0},
      {"genre hors des tables", static_cast<TypeGenreRessourceEx>(LTables.size()), LClasse, 0},
      {"calendrier inconnu", ClasseEx, LClasse, 999},
  };
  const int32_t LAvant = T()->NbArticles();
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    uint32_t n = 77;
    EXPECT_NE(Refus([&] {
                c->Creer(k.Genre, k.Ressource, gpKivHTML, TDateTime(1), Semaines({2}), k.Calendrier,
                         n);
              }),
              "(rien)");
    EXPECT_EQ(T()->NbArticles(), LAvant);
  }
  const TypePublication LAvantModif = T()->Article(p);
  EXPECT_NE(Refus([&] {
              c->ModifierDates(LIdent + 1000, TDateTime(1), Semaines({1}));
            }).find("inexistant"),
            std::string::npos);
  EXPECT_NE(Refus([&] { c->Supprimer(LIdent + 1000); }).find("inexistant"), std::string::npos);
  EXPECT_TRUE(T()->Article(p).DatesPublication == LAvantModif.DatesPublication);
  EXPECT_EQ(T()->NbArticles(), LAvant);
  // The same call with a known class goes through.
  uint32_t n = 0;
  EXPECT_EQ(
      Refus([&] { c->Creer(ClasseEx, LClasse, gpKivHTML, TDateTime(1), Semaines({2}), 0, n); }),
      "(rien)");
  EXPECT_EQ(T()->NbArticles(), LAvant + 1);
}

}  // namespace
}  // namespace essai_publication
}  // namespace tessaron
