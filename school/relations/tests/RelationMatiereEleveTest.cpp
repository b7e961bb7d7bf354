// The pupils' subjects beyond the frame: a subject given to a pupil at a
// rank (kept, replaced, created, or refused past rank 12), one subject for
// many pupils at the same rank; and the pupils' dated memberships, the same
// resource twice over periods ending on different dates.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "database/tests/BaseTransEssai.h"
#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_relation_matiere_eleve {

using essai::Refus;
using enum TypeModaliteDElection;

// (subject, pupil, rank, year genre, mode) of a row.
using TLigne = std::tuple<uint32_t, uint32_t, uint32_t, TypeGenreAnnee, TypeModaliteDElection>;

// Four pupils, three subjects; E1 has M1 at rank 1 and M2 at rank 2 this year.
class RelationMatiereEleve : public ::testing::Test {
 public:
  // Runs anew for each TEST_F, so the tests share no rows. Base receives its transactions and the
  // service list before any row is made through S.
  RelationMatiereEleve() {
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    S = Proxies.GetService<IServiceRelationMatiereEleve>();
    // The row count is read before the insertion and grows with each one, so the three subjects
    // get different codes and labels.
    for (uint32_t* m : {&M1, &M2, &M3}) {
      TypeMatiere x;
      Base->XiMatiere()->ValeursParDefaut(x);
      x.Code = u"M" + U(std::to_string(Base->XiMatiere()->NbArticles()));
      x.Libelle = x.Code;
      *m = Refs.Creer(Base->XiMatiere(), x);
    }
    for (uint32_t* e : {&E1, &E2, &E3, &E4}) {
      TypeEleve r;
      Base->XiEleve()->ValeursParDefaut(r);
      r.Nom = u"E" + U(std::to_string(Base->XiEleve()->NbArticles()));
      *e = Refs.Creer(Base->XiEleve(), r);
    }
    // The row numbers are not kept; a test that needs one finds it by year, pupil and subject.
    uint32_t n = 0;
    S->Creer(M1, E1, 1, IA_EnCours, Obligatoire, n);
    S->Creer(M2, E1, 2, IA_EnCours, Facultative, n);
  }
  // Undoes the constructor in reverse: the interface first, then the base's pointer to the list,
  // the list itself, and the transactions last. As a destructor it also runs when an ASSERT ends a
  // test early.
  ~RelationMatiereEleve() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }

  // Sorted, so that comparisons do not depend on the order in which the table is walked. The row
  // number is left out: a row replaced in place and one deleted then recreated look the same here.
  std::vector<TLigne> Lignes() const {
    std::vector<TLigne> l;
    for (uint32_t n : *Base->XiRelationMatiereEleve()) {
      const TypeRelationMatiereEleve& r = Base->XiRelationMatiereEleve()->Article(n);
      l.emplace_back(r.NumeroMatiere, r.NumeroEleve, r.Ordre, r.GenreAnnee, r.ModaliteDElection);
    }
    std::sort(l.begin(), l.end());
    return l;
  }

  // Declared first because Transactions is built from it, and members are destroyed in reverse
  // order, so Base outlives the others.
  TBaseScoEssai Base;
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationMatiereEleve> S;
  uint32_t M1 = 0, M2 = 0, M3 = 0, E1 = 0, E2 = 0, E3 = 0, E4 = 0;
};

// Each case makes one call for E1 with the mode Normale, then compares the whole table, so a
// change to an unrelated row would show as well.
TEST_F(RelationMatiereEleve, AjouterMatiereALEleve) {
  struct TCas {
    const char* Nom;
    uint32_t Matiere, Ordre;
    TypeGenreAnnee Annee;
    std::string Refus;
    bool Cree;                      // a row made, its number returned
    std::vector<TLigne> Attendues;  // beside E1's two rows, or in their place
  };
  const std::vector<TLigne> LDepart = Lignes();
  // Adds the expected rows to the starting ones and sorts again, since Lignes() returns a sorted
  // list to compare with.
  const auto Avec = [&](std::vector<TLigne> AEnPlus) {
    std::vector<TLigne> l = LDepart;
    l.insert(l.end(), AEnPlus.begin(), AEnPlus.end());
    std::sort(l.begin(), l.end());
    return l;
  };
  // The subject is looked for before the rank is. M2 at rank 13 passes silently because E1 has M2
  // already, while M3 at rank 13 is refused. M3 at rank 2 takes over M2's row: still two rows, and
  // no number returned.
  const TCas LCas[] = {
      {"déjà à un autre rang: rien", M1, 5, IA_EnCours, "(rien)", false, LDepart},
      {"déjà, au rang 13: rien, le rang non vérifié", M2, 13, IA_EnCours, "(rien)", false, LDepart},
      {"rang pris: matière et modalité remplacées",
       M3,
       2,
       IA_EnCours,
       "(rien)",
       false,
       {{M1, E1, 1, IA_EnCours, Obligatoire}, {M3, E1, 2, IA_EnCours, Normale}}},
      {"rang 12 libre: créée", M3, 12, IA_EnCours, "(rien)", true,
       Avec({{M3, E1, 12, IA_EnCours, Normale}})},
      {"rang 13 libre: refusée", M3, 13, IA_EnCours, "Modification impossible", false, LDepart},
      {"autre année: le rang 1 y est libre", M1, 1, IA_Precedente, "(rien)", true,
       Avec({{M1, E1, 1, IA_Precedente, Normale}})},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case works in its own transaction, cancelled at the end of the loop body, so the next
    // one starts again from E1's two rows.
    TPorteeTransaction t(&*Base);
    // A non-zero start shows that the call itself writes n: it must come back as 0 when no row is
    // made, including when the call is refused.
    uint32_t n = 77;
    EXPECT_EQ(Refus([&] { S->AjouterMatiereALEleve(c.Matiere, E1, c.Ordre, c.Annee, Normale, n); }),
              c.Refus);
    EXPECT_EQ(n != 0, c.Cree);
    if (c.Cree) {
      EXPECT_EQ(Base->XiRelationMatiereEleve()->Article(n).Ordre, c.Ordre);
    }
    EXPECT_EQ(Lignes(), c.Attendues);
    t.Annuler();
  }
}

TEST_F(RelationMatiereEleve, UneMatierePourPlusieursEleves) {
  // E2 has M3 already: it fails alone, the two others get it at rank 4.
  uint32_t n = 0;
  // This row at rank 1 is what makes E2 fail below, although the array asks for rank 4: the
  // subject may be held once a year, whatever the rank.
  S->Creer(M3, E2, 1, IA_EnCours, Normale, n);
  const uint32_t LEleves[] = {E3, E2, E4};
  // The 999 must disappear: the call replaces the content of the vector instead of appending to
  // it.
  std::vector<uint32_t> LCrees{999};
  IPtr<IResultat> r =
      S->CreerDepuisTableauEleves(M3, LEleves, 4, IA_EnCours, Extra, LCrees, OOT_ContinuerSiErreur);
  // Fatal on failure, because the next lines index the vector. The numbers follow the order of the
  // pupils in the array, with E2 skipped.
  ASSERT_EQ(LCrees.size(), 2u);
  EXPECT_EQ(Base->XiRelationMatiereEleve()->Article(LCrees[0]).NumeroEleve, E3);
  EXPECT_EQ(Base->XiRelationMatiereEleve()->Article(LCrees[1]).NumeroEleve, E4);
  auto LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  EXPECT_EQ(r->GetMessage(), u"Erreur à l'affectation des options des élèves");
  std::vector<uint32_t> LEnErreur;
  LTableau->GetNumerosEnErreur(LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{E2});
  // The success count is 0 although two rows were made, so for this call the created rows are to
  // be counted from LCrees.
  EXPECT_EQ(LTableau->GetNbSucces(), 0);

  // Under OOT_AnnulerSiErreur the failure raises and E1's row goes too.
  const std::vector<TLigne> LAvant = Lignes();
  // E1 has no M3 and could receive it at rank 7; only E2 stands in the way.
  const uint32_t LAutres[] = {E1, E2};
  EXPECT_NE(Refus([&] {
              S->CreerDepuisTableauEleves(M3, LAutres, 7, IA_EnCours, Extra, LCrees,
                                          OOT_AnnulerSiErreur);
            }),
            "(rien)");
  EXPECT_EQ(Lignes(), LAvant);
  // An unknown subject raises even under OOT_ContinuerSiErreur: that option covers the failure of
  // a single pupil, not of the subject common to all of them.
  EXPECT_EQ(Refus([&] {
              S->CreerDepuisTableauEleves(0, LAutres, 6, IA_EnCours, Extra, LCrees,
                                          OOT_ContinuerSiErreur);
            }),
            "Article inexistant");
}

TEST_F(RelationMatiereEleve, MatiereEtModaliteEnsemble) {
  const uint32_t LRang2 = Base->XiRelationMatiereEleve()->ChercherRelation(IA_EnCours, E1, M2);
  // Subject and mode change in one call on the same row; the rank stays 2.
  S->ModifierMatiere(LRang2, M3, Extra);
  EXPECT_EQ(Lignes(), (std::vector<TLigne>{{M1, E1, 1, IA_EnCours, Obligatoire},
                                           {M3, E1, 2, IA_EnCours, Extra}}));
  const auto LAvant = Lignes();
  // Subject 0 does not exist. Both this refusal and the next must leave the mode alone too, which
  // the final comparison checks as it includes the mode.
  EXPECT_EQ(Refus([&] { S->ModifierMatiere(LRang2, 0, Normale); }), "Article inexistant");
  // M1 is E1's already this year: the unique key refuses it.
  EXPECT_NE(Refus([&] { S->ModifierMatiere(LRang2, M1, Normale); }), "(rien)");
  EXPECT_EQ(Lignes(), LAvant);
}

// Start and end dates are day numbers. The first two periods, 45000 to 45100 and 45200 to 45300,
// are disjoint and both are accepted for the same class and pupil.
TEST_F(RelationMatiereEleve, AppartenancesDatees) {
  IPtr<IServiceRelationRessourceEleveSco> s =
      Proxies.GetService<IServiceRelationRessourceEleveSco>();
  TypeClasse k;
  Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"6A";
  const uint32_t C = Refs.Creer(Base->XiClasse(), k);
  uint32_t n1 = 0, n2 = 0, n3 = 7;
  s->CreerAvecDates(C, TypeGenreRessource::Classe, E1, 45000, 45100, n1);
  s->CreerAvecDates(C, TypeGenreRessource::Classe, E1, 45200, 45300, n2);
  EXPECT_NE(n1, n2);
  // (The served base words it "Cet article existe déjà".)
  EXPECT_NE(Refus([&] { s->CreerAvecDates(C, TypeGenreRessource::Classe, E1, 45250, 45300, n3); }),
            "(rien)");
  // n3 started at 7, so the refused creation has reset it to 0.
  EXPECT_EQ(n3, 0u);
  EXPECT_EQ(Base->XiRelationRessourceEleve()->NbArticles(), 2);
  // A record sent with another Ident: the stored one stays.
  const uint32_t LIdent = Base->XiRelationRessourceEleve()->GetIdent(n1);
  // A copy, not a reference: editing it leaves the stored row untouched until Modifier is called.
  TypeRelationRessourceEleve r = Base->XiRelationRessourceEleve()->Article(n1);
  r.Ident = LIdent + 1000;
  r.DateDebut = 45010;
  // The sent Ident is ignored without failure, while the new start date of the same record is
  // written.
  s->Modifier(n1, r);
  EXPECT_EQ(Base->XiRelationRessourceEleve()->GetIdent(n1), LIdent);
  EXPECT_EQ(Base->XiRelationRessourceEleve()->Article(n1).DateDebut, TDateTime{45010});
}

}  // namespace essai_relation_matiere_eleve
}  // namespace tessaron
