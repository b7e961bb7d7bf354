// The class correspondence table of the national pupil import (which
// divisions it offers, which classes may be destinations, its texts) and
// the caller's review of it: nothing applied on a refusal, rows to create
// made into classes, rows to link applied whole or not at all, never to the
// reserved class.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "school/exchange/TraitementImport.h"
#include "school/exchange/TraitementImportCorrespondances.h"
#include "school/exchange/tests/TraitementImportEssai.h"

namespace tessaron {
namespace {

using namespace essai_import;
using M = TypeModeCorrespondance;

// Lets a unique_ptr own a table made by CreerNonCompte: the table is released through Detruire
// rather than delete.
struct TDetruire {
  void operator()(TObjetInterfacable* o) const { o->Detruire(); }
};
using TTableClasses = std::unique_ptr<TXiAffichageCorrespondanceClasse_Import, TDetruire>;

class CorrespondanceClasses : public ::testing::Test {
 protected:
  TTableClasses Table() {
    return TTableClasses(CreerNonCompte<TXiAffichageCorrespondanceClasse_Import>(&*f.Base, f.E1));
  }
  // Keeps the order of ListerLignes, so comparing the result with a vector checks the sorting as
  // well as the contents.
  static std::vector<uint32_t> Sources(TXiAffichageCorrespondance_Import& T) {
    std::vector<uint32_t> r;
    for (uint32_t n : T.ListerLignes()) r.push_back(T.Article(n).NumeroSource);
    return r;
  }
  TImportEssai f;
};

TEST_F(CorrespondanceClasses, SeulesLesDivisionsEntieresSansClasseDeLEtablissement) {
  // 4B is created before 3A, while the table must list 3A first, so the rows do not simply follow
  // the order of creation.
  const uint32_t d4B = f.Division(u"4B", f.E1);
  const uint32_t d3A = f.Division(u"3A", f.E1);
  f.Division(u"3A-g1", f.E1, true);
  const uint32_t dLiee = f.Division(u"5C", f.E1);
  const uint32_t k = f.Classe(u"Cinq", f.E1);
  ChangerImport(f.Base->XiClasse(), k, [&](TypeClasse& r) { r.NumeroDivisionGEP = dLiee; });
  const uint32_t dAutre = f.Division(u"6D", f.E2);

  TTableClasses T = Table();
  T->RemplirAvecToutesLesDivisions();
  EXPECT_EQ(Sources(*T), (std::vector<uint32_t>{d3A, d4B}));
  for (uint32_t n : T->ListerLignes()) {
    // A new row proposes a creation with no destination, so a row that the reviewer leaves alone
    // leads to a new class.
    EXPECT_EQ(T->Article(n).NumeroDest, 0u);
    EXPECT_EQ(T->Article(n).Mode, M::AvecCreation);
  }

  TTableClasses F = Table();
  TypeEnsembleCardinal LFiltre;
  // The filter narrows the list but cannot widen it: 5C already has a class and 6D belongs to the
  // second establishment, so both stay out.
  LFiltre.Add({d4B, dLiee, dAutre});
  F->RemplirAvecDivisions(LFiltre);
  EXPECT_EQ(Sources(*F), (std::vector<uint32_t>{d4B}));
}

TEST_F(CorrespondanceClasses, LesDestinationsPossibles) {
  const uint32_t d = f.Division(u"3A", f.E1);
  const uint32_t libre = f.Classe(u"Libre", f.E1);
  const uint32_t liee = f.Classe(u"Liee", f.E1);
  ChangerImport(f.Base->XiClasse(), liee, [&](TypeClasse& r) { r.NumeroDivisionGEP = d; });
  const uint32_t prise = f.Classe(u"Prise", f.E1);
  TypeClasse v;
  f.Base->XiClasse()->ValeursParDefaut(v);
  v.Nom = u"Vide";
  const uint32_t vide = f.Refs.Creer(f.Base->XiClasse(), v);
  // This number makes the class the reserved one, which is refused as a destination with or
  // without the restriction.
  f.Base->XiClasse()->SetNumeroClasseVide(vide);

  TTableClasses T = Table();
  T->AjouterLigne(0, d, prise, M::AvecCorrespondance);
  struct TCas {
    uint32_t Classe;
    bool Libre, Restreint;
  };
  // Columns are the class, the answer without restriction and the answer with it. Unrestricted,
  // all but the reserved class pass, even 9999, which has no record; restricted, the class must
  // exist, have no division yet and be the destination of no row.
  const TCas LCas[] = {
      {vide, false, false}, {libre, true, true}, {liee, true, false},
      {prise, true, false}, {9999, true, false},
  };
  for (const TCas& c : LCas) {
    T->RestreindreDestinations = false;
    EXPECT_EQ(T->DestinationPossible(c.Classe), c.Libre) << c.Classe;
    T->RestreindreDestinations = true;
    EXPECT_EQ(T->DestinationPossible(c.Classe), c.Restreint) << c.Classe;
  }
}

TEST_F(CorrespondanceClasses, LesTextesDesLignesEtDesColonnes) {
  const uint32_t d = f.Division(u"3A", f.E1);
  const uint32_t k = f.Classe(u"Troisième A", f.E1);
  TTableClasses T = Table();
  struct TCas {
    uint32_t Source, Dest;
    M Mode;
    const char16_t *LibelleSource, *LibelleDest, *LibelleMode;
  };
  // The destination text depends on the mode first: the third case names an existing class and
  // still reads as ignored. Number 9999 has no record and gives Aucune, as a source or as a
  // destination to link.
  const TCas LCas[] = {
      {d, k, M::AvecCorrespondance, u"3A", u"Troisième A", u"Avec Correspondance"},
      {d, 9999, M::AvecCorrespondance, u"3A", u"Aucune", u"Avec Correspondance"},
      {9999, k, M::SansCorrespondance, u"Aucune", u"Ignorer cette classe", u"Sans Correspondance"},
      {d, 0, M::AvecCreation, u"3A", u"Ajouter cette classe", u"Avec Création"},
  };
  for (const TCas& c : LCas) {
    const uint32_t n = T->AjouterLigne(0, c.Source, c.Dest, c.Mode);
    EXPECT_EQ(T->LibelleSource(n), c.LibelleSource);
    EXPECT_EQ(T->LibelleDest(n), c.LibelleDest);
    EXPECT_EQ(T->LibelleMode(n), c.LibelleMode);
  }
  using C = TypeColCorrespondance_Import;
  EXPECT_EQ(T->LibelleColonneCourt(C::LibelleSource), u"SIECLE\r\nCla.");
  EXPECT_EQ(T->LibelleColonneCourt(C::LibelleDest), u"KIV\r\nCorres.");
  EXPECT_EQ(T->LibelleColonneLong(C::LibelleSource), u"Données issues de SIECLE\r\nClasse");
  EXPECT_EQ(T->LibelleColonneLong(C::LibelleDest), u"Correspondance KIV");
  // A value outside the columns gives an empty text instead of an error.
  EXPECT_EQ(T->LibelleColonneCourt(static_cast<C>(7)), u"");
  EXPECT_EQ(T->LibelleElement(), u"classe");
  EXPECT_EQ(T->LibelleElements(), u"classes");
}

TEST_F(CorrespondanceClasses, LOrdreDeParcoursEtLesModesFixesEnBloc) {
  TTableClasses T = Table();
  // Reverses the comparison of the first argument of AjouterLigne: keys 1, 3 and 2 come out as 3,
  // 2, 1, that is b, c, a.
  T->SurComparerChampTri = [](int32_t a, int32_t b) { return b - a; };
  const uint32_t a = T->AjouterLigne(1, 10, 20, M::AvecCorrespondance);
  const uint32_t b = T->AjouterLigne(3, 11, 0, M::AvecCreation);
  const uint32_t c = T->AjouterLigne(2, 12, 22, M::SansCorrespondance);
  EXPECT_EQ(T->ListerLignes(), (std::vector<uint32_t>{b, c, a}));
  T->FixerTousLesModes(M::SansCorrespondance);
  for (uint32_t n : {a, b, c}) EXPECT_EQ(T->Article(n).Mode, M::SansCorrespondance);
  // Changing the modes in bulk leaves sources and destinations in place, so class 22 still leads
  // to row c below although that row is now ignored.
  EXPECT_EQ(T->Article(a).NumeroDest, 20u);
  EXPECT_EQ(T->Article(c).NumeroSource, 12u);
  EXPECT_EQ(T->ListerParDestination(22), (std::vector<uint32_t>{c}));
}

// The caller's review: sees the table, edits it, answers.
class TRevueEssai : public TObjetInterfacable, public IAffScoCorrespondance {
 public:
  TS_CLASSE(TRevueEssai, TObjetInterfacable)
  TS_INTERFACES(IAffScoCorrespondance)
  explicit TRevueEssai(std::function<bool(TXiAffichageCorrespondance_Import&)> ARevue)
      : TObjetInterfacable(true), FRevue(std::move(ARevue)) {}
  bool ValiderCorrespondances(TBaseXiSco*, TXiAffichageCorrespondance_Import* ATable) override {
    // Counted before the callback runs, so a test can tell a table that was shown from one that
    // was not, whatever the answer.
    ++Appels;
    return FRevue(*ATable);
  }
  int Appels = 0;

 private:
  std::function<bool(TXiAffichageCorrespondance_Import&)> FRevue;
};

class RevueCorrespondanceClasses : public ::testing::Test {
 protected:
  // Sets the row of the division, found by its source.
  static void Choisir(TXiAffichageCorrespondance_Import& T, uint32_t ADivision, M AMode,
                      uint32_t AClasse = 0) {
    for (uint32_t n : T.ListerLignes()) {
      // Edits a copy and hands the whole record back to the table. A division without a row
      // changes nothing, and the default class 0 clears the destination.
      TypeCorrespondance_Import r = T.Article(n);
      if (r.NumeroSource != ADivision) continue;
      r.Mode = AMode;
      r.NumeroDest = AClasse;
      T.Modifier(n, r);
    }
  }
  TRevueEssai* Lancer(std::function<bool(TXiAffichageCorrespondance_Import&)> ARevue,
                      const TypeEnsembleCardinal* AFiltre = nullptr) {
    IPtr<TRevueEssai> r = Nouveau<TRevueEssai>(std::move(ARevue));
    // The member keeps the review alive after the import is gone, so the pointer returned at the
    // end stays usable until the next call of Lancer or the end of the test.
    Revue = r;
    IPtr<IAffScoCorrespondance> i(r);
    std::unique_ptr<TTraitementImportStsSiecleBaseXiSco> t =
        AFiltre ? std::make_unique<TTraitementImportStsSiecleBaseXiSco>(&*f.Base, f.E1, nullptr,
                                                                        nullptr, *AFiltre, i)
                : std::make_unique<TTraitementImportStsSiecleBaseXiSco>(&*f.Base, f.E1, nullptr,
                                                                        nullptr, i);
    TypeEnsembleCardinal LErreurs;
    TOptionsImportSCLImp o;
    t->TransfererSIECLE(o, {f.E1}, TypeGenreImportSIECLE::iSCL_Eleve, LErreurs);
    return &*r;
  }
  TImportEssai f;
  IPtr<TRevueEssai> Revue;
};

TEST_F(RevueCorrespondanceClasses, UnRefusNAppliqueRienEtUneTableVideNEstPasMontree) {
  const uint32_t d = f.Division(u"4B", f.E1);
  const uint32_t k = f.Classe(u"Quatre", f.E2);
  TRevueEssai* r = Lancer([&](TXiAffichageCorrespondance_Import& T) {
    EXPECT_EQ(T.NbArticles(), 1);
    // The table is edited before the refusal, so the checks below prove that the edits stay in the
    // table and reach no class.
    Choisir(T, d, M::AvecCorrespondance, k);
    return false;
  });
  EXPECT_EQ(r->Appels, 1);
  EXPECT_TRUE(f.Journal.De("Classe.ModifierEtablissement").empty());
  EXPECT_TRUE(f.Journal.De("Classe.Creer").empty());
  EXPECT_EQ(f.Base->XiClasse()->Article(k).NumeroDivisionGEP, 0u);

  // Every division now has its class: nothing to review.
  ChangerImport(f.Base->XiClasse(), k, [&](TypeClasse& c) { c.NumeroDivisionGEP = d; });
  // Each Lancer creates its own review, so the count starts again at 0.
  EXPECT_EQ(Lancer([](TXiAffichageCorrespondance_Import&) { return true; })->Appels, 0);
}

TEST_F(RevueCorrespondanceClasses, LesLignesAppliqueesSelonLeurMode) {
  const uint32_t dCree = f.Division(u"4B", f.E1);
  const uint32_t dLiee = f.Division(u"5C", f.E1);
  const uint32_t dIgnoree = f.Division(u"6D", f.E1);
  const uint32_t dRefusee = f.Division(u"3E", f.E1);
  const uint32_t k = f.Classe(u"Cinquième", f.E2);
  const uint32_t kRefusee = f.Classe(u"Troisième", f.E2);
  const uint32_t dVide = f.Division(u"2F", f.E1);
  const uint32_t kVide = f.Classe(u"Vide", f.E2);
  f.Base->XiClasse()->SetNumeroClasseVide(kVide);
  // The double refuses the division of the second class after its
  // establishment changed: that row is undone whole, the others stand.
  f.Journal.Echecs = {"Classe.ModifierDivisionGEP " + N(kRefusee)};
  // The row of 4B is left alone and keeps its proposed creation, which is why dCree ends with one
  // class.
  Lancer([&](TXiAffichageCorrespondance_Import& T) {
    Choisir(T, dLiee, M::AvecCorrespondance, k);
    Choisir(T, dIgnoree, M::SansCorrespondance);
    Choisir(T, dRefusee, M::AvecCorrespondance, kRefusee);
    Choisir(T, dVide, M::AvecCorrespondance, kVide);
    return true;
  });
  const TypeClasse& c = f.Base->XiClasse()->Article(k);
  EXPECT_EQ(c.NumeroEtablissementBase, f.E1);
  EXPECT_EQ(c.NumeroDivisionGEP, dLiee);
  // The name comes from the double, which copies it from the division when the import asks for the
  // name too.
  EXPECT_EQ(c.NomDivisionGEP, u"5C");
  // Its establishment had already become E1 when the link failed; E2 here shows that this first
  // change was rolled back.
  EXPECT_EQ(f.Base->XiClasse()->Article(kRefusee).NumeroEtablissementBase, f.E2);
  EXPECT_EQ(f.Base->XiClasse()->ListerClassesDeDivisionGEP(dCree).size(), 1u);
  EXPECT_TRUE(f.Base->XiClasse()->ListerClassesDeDivisionGEP(dIgnoree).empty());
  EXPECT_TRUE(f.Base->XiClasse()->ListerClassesDeDivisionGEP(dRefusee).empty());
  // A link to the reserved class is dropped without being turned into a creation, so 2F is left
  // with no class.
  EXPECT_EQ(f.Base->XiClasse()->Article(kVide).NumeroEtablissementBase, f.E2);
  EXPECT_TRUE(f.Base->XiClasse()->ListerClassesDeDivisionGEP(dVide).empty());
}

TEST_F(RevueCorrespondanceClasses, LeFiltreDeDivisionsDeLObjetRestreintLaTable) {
  f.Division(u"4B", f.E1);
  const uint32_t d = f.Division(u"5C", f.E1);
  TypeEnsembleCardinal LFiltre;
  LFiltre.Add({d});
  std::vector<uint32_t> LVues;
  Lancer(
      [&](TXiAffichageCorrespondance_Import& T) {
        // The sources are copied out during the callback, and the answer false leaves the classes
        // as they are.
        for (uint32_t n : T.ListerLignes()) LVues.push_back(T.Article(n).NumeroSource);
        return false;
      },
      &LFiltre);
  EXPECT_EQ(LVues, (std::vector<uint32_t>{d}));
}

}  // namespace
}  // namespace tessaron
