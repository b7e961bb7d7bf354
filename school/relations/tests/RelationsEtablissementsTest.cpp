// The establishment, option and staff lists beyond the frame, on a small
// school (three establishments, a speciality with two options, a teacher,
// an inspector and three disciplines): a teacher's establishments made a
// list's, a speciality-option pair deleted after its establishments' rows,
// the record's order of a pair's creation, an inspector's disciplines by
// array.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationOptionEtablissement.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/interfaces/people/ServiceSco_RelationInspecteurDiscipline.h"
#include "school/interfaces/people/ServiceSco_RelationProfesseurEtablissementVS.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace relations_etablissements_test {
namespace {

using essai::Refus;
using TArticles = std::vector<uint32_t>;

// Holds the rows common to the tests and keeps their numbers. Links between them are left to each
// test, so every relation table starts empty.
class RelationsEtablissements : public ::testing::Test {
 protected:
  RelationsEtablissements() {
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    // Done before any row is made, so the base knows its services from the first creation on.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    for (const char16_t* n : {u"Lycée A", u"Lycée B", u"Lycée C"}) {
      TypeEtablissement e;
      Base->XiEtablissement()->ValeursParDefaut(e);
      e.Nom = n;
      // Kept in creation order: the tests name the establishments by index, 0 to 2.
      Etablissements.push_back(Refs.Creer(Base->XiEtablissement(), e));
    }
    TypeOrientation o;
    Base->XiOrientation()->ValeursParDefaut(o);
    o.Libelle = u"Générale";
    TypeSpecialite s;
    Base->XiSpecialite()->ValeursParDefaut(s);
    s.Libelle = u"Sciences";
    // A speciality refers to its orientation by number, so the orientation is created here, before
    // the speciality itself.
    s.NumeroOrientation = Refs.Creer(Base->XiOrientation(), o);
    Specialite = Refs.Creer(Base->XiSpecialite(), s);
    for (const char16_t* n : {u"Latin", u"Grec"}) {
      TypeOption t;
      Base->XiOption()->ValeursParDefaut(t);
      t.Option1 = n;
      Options.push_back(Refs.Creer(Base->XiOption(), t));
    }
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"P1";
    Professeur = Refs.Creer(Base->XiProfesseur(), p);
    TypeInspecteurPedagogique i;
    Base->XiInspecteurPedagogique()->ValeursParDefaut(i);
    i.Nom = u"IPR";
    Inspecteur = Refs.Creer(Base->XiInspecteurPedagogique(), i);
    for (const char16_t* n : {u"Lettres", u"Maths", u"Histoire"}) {
      TypeDiscipline d;
      Base->XiDiscipline()->ValeursParDefaut(d);
      d.Nom = n;
      // The order matters later: the list of failures is compared with this vector element by
      // element.
      Disciplines.push_back(Refs.Creer(Base->XiDiscipline(), d));
    }
  }
  // Detaches the list from the base before emptying it, so the base never refers to a cleared
  // list.
  ~RelationsEtablissements() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  template <class I>
  IPtr<I> S() {
    return Proxies.GetService<I>();
  }
  // The teacher's establishments, by row.
  std::set<std::pair<uint32_t, uint32_t>> LiensDuProfesseur() {
    // Pairs of row number and establishment. Keeping the row number lets a test tell a row that
    // was kept from one deleted and made again for the same establishment.
    std::set<std::pair<uint32_t, uint32_t>> r;
    TXiRelationProfesseurEtablissementVS* t = Base->XiRelationProfesseurEtablissementVS();
    for (uint32_t n : t->ListerParProfesseur(Professeur))
      r.emplace(n, t->Article(n).NumeroEtablissement);
    return r;
  }

  // First member, so destroyed last, after the list of services that works on it.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  TArticles Etablissements, Options, Disciplines;
  uint32_t Specialite = 0, Professeur = 0, Inspecteur = 0;
};

// From the teacher in establishments 0 and 1: which rows stay (by number),
// which are made.
TEST_F(RelationsEtablissements, EtablissementsDUnProfesseurFaitsCeuxDUneListe) {
  // An index in Gardes serves for both the first rows and the establishments, which works because
  // rows 0 and 1 are made for establishments 0 and 1.
  struct TCas {
    const char* Nom;
    std::vector<int> Liste;   // indexes of Etablissements
    std::vector<int> Gardes;  // of the two first rows
    std::vector<int> Crees;
  };
  // Starting from {0, 1}, the list {1, 2} keeps row 1, drops row 0 and makes one for 2. The list
  // {2, 2, 0} keeps row 0, drops row 1 and takes 2 once, without refusing the repeat. The order of
  // the list does not matter, as {1, 0} shows, and an empty list removes everything.
  const TCas LCas[] = {
      {"la même liste", {1, 0}, {0, 1}, {}},
      {"une liste vide", {}, {}, {}},
      {"une ajoutée, une ôtée", {1, 2}, {1}, {2}},
      {"un établissement deux fois", {2, 2, 0}, {0}, {2}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The cases share one base, so the rows left by the case before are cleared straight from the
    // table.
    Base->XiRelationProfesseurEtablissementVS()->Vider();
    IPtr<IServiceRelationProfesseurEtablissementVS> s =
        S<IServiceRelationProfesseurEtablissementVS>();
    uint32_t LAvant[2] = {};
    s->Creer(Professeur, Etablissements[0], LAvant[0]);
    s->Creer(Professeur, Etablissements[1], LAvant[1]);
    TArticles LListe;
    for (int i : c.Liste) LListe.push_back(Etablissements[i]);
    s->DefinirEtablissementPourProfesseur(Professeur, LListe);
    std::set<std::pair<uint32_t, uint32_t>> LGardes;
    std::set<uint32_t> LAttendus;
    for (int i : c.Gardes) LGardes.emplace(LAvant[i], Etablissements[i]);
    for (int i : c.Gardes) LAttendus.insert(Etablissements[i]);
    for (int i : c.Crees) LAttendus.insert(Etablissements[i]);
    std::set<uint32_t> LObtenus;
    for (const auto& [n, e] : LiensDuProfesseur()) {
      LObtenus.insert(e);
      // Only the rows of establishments 0 and 1 have a number known beforehand. The row for
      // establishment 2 is new, so it is checked through the set of establishments alone.
      if (e == Etablissements[0] || e == Etablissements[1]) {
        // A kept establishment keeps its row.
        EXPECT_TRUE(LGardes.contains({n, e})) << n;
      }
    }
    // Compared as a whole, so both a missing establishment and one that should have been dropped
    // make the case fail.
    EXPECT_EQ(LObtenus, LAttendus);
  }
}

// A failure after a deletion undoes the whole: the dropped row is back.
TEST_F(RelationsEtablissements, EtablissementsDUnProfesseurTousOuAucun) {
  IPtr<IServiceRelationProfesseurEtablissementVS> s =
      S<IServiceRelationProfesseurEtablissementVS>();
  uint32_t n0 = 0;
  s->Creer(Professeur, Etablissements[0], n0);
  const auto LAvant = LiensDuProfesseur();
  // The second number lies beyond the last one in use, so no establishment has it. Establishment 0
  // is absent from the list, so the call has a row to drop as well as one it cannot make.
  const TArticles LListe = {Etablissements[1], Base->XiEtablissement()->DernierIdent() + 1000};
  // Only the fact of a refusal is checked, not its wording.
  EXPECT_NE(Refus([&] { s->DefinirEtablissementPourProfesseur(Professeur, LListe); }), "(rien)");
  // The row number is compared too: the row has to come back as it was, not be made again under
  // another number.
  EXPECT_EQ(LiensDuProfesseur(), LAvant);
}

// The pair offered by two establishments: their rows go first, then the
// pair; a pair nobody offers goes alone; a missing one is refused.
TEST_F(RelationsEtablissements, PaireSpecialiteOptionSupprimeeApresSesEtablissements) {
  IPtr<IServiceRelationSpecialiteOption> so = S<IServiceRelationSpecialiteOption>();
  IPtr<IServiceRelationOptionEtablissement> oe = S<IServiceRelationOptionEtablissement>();
  uint32_t LPaire = 0, LAutre = 0, n = 0;
  so->Creer(Options[0], Specialite, LPaire);
  so->Creer(Options[1], Specialite, LAutre);
  // An offer refers to the pair, not to the option alone, and this is why it cannot outlive the
  // pair.
  oe->Creer(LPaire, Etablissements[0], n);
  oe->Creer(LPaire, Etablissements[1], n);
  uint32_t LGardee = 0;
  // Offered by an establishment that also offers the first pair, so the deletion has to choose its
  // rows by pair and not by establishment.
  oe->Creer(LAutre, Etablissements[0], LGardee);
  so->Supprimer(LPaire);
  EXPECT_FALSE(Base->XiRelationSpecialiteOption()->ArticleExiste(LPaire));
  // Both offers of the deleted pair are gone, and the other pair's offer is the only row left.
  EXPECT_EQ(Base->XiRelationOptionEtablissement()->GetNumerosArticles(), TArticles{LGardee});
  EXPECT_EQ(Refus([&] { so->Supprimer(LPaire); }), "Article inexistant");
  // A pair that no longer exists cannot be offered again either.
  EXPECT_EQ(Refus([&] { oe->Creer(LPaire, Etablissements[2], n); }), "Article inexistant");
}

// Option then speciality in the call, speciality then option in the record;
// the option checked first.
TEST_F(RelationsEtablissements, CreationDUnePaireDansLOrdreDuRecord) {
  IPtr<IServiceRelationSpecialiteOption> so = S<IServiceRelationSpecialiteOption>();
  uint32_t n = 0;
  so->Creer(Options[1], Specialite, n);
  const TypeRelationSpecialiteOption& r = Base->XiRelationSpecialiteOption()->Article(n);
  EXPECT_EQ(r.NumeroSpecialite, Specialite);
  EXPECT_EQ(r.NumeroOption, Options[1]);
  // A 0 on either side, or on both, is refused with the same message.
  for (const auto& c : {std::pair<uint32_t, uint32_t>{0, Specialite}, {Options[0], 0}, {0, 0}})
    EXPECT_EQ(Refus([&] { so->Creer(c.first, c.second, n); }), "Article inexistant");
  // The three refusals added nothing; the row made above is the only one.
  EXPECT_EQ(Base->XiRelationSpecialiteOption()->NbArticles(), 1);
}

// A missing inspector stops the whole call, whatever the array policy, while a refused discipline
// is only counted as a failure and the rest of the array goes on.
TEST_F(RelationsEtablissements, DisciplinesDUnInspecteurParTableau) {
  IPtr<IServiceRelationInspecteurDiscipline> s = S<IServiceRelationInspecteurDiscipline>();
  // A missing inspector: refused before any row.
  EXPECT_EQ(Refus([&] {
              // Even the policy that reports successes does not turn a missing inspector into
              // three failed items: the call throws.
              s->CreerTableau(Inspecteur + 1000, Disciplines, OOT_ContinuerSiErreurRetourSucces);
            }),
            "Article inexistant");
  EXPECT_EQ(Refus([&] { s->CreerTableau(0, Disciplines, OOT_ContinuerSiErreur); }),
            "Article inexistant");
  EXPECT_EQ(Base->XiRelationInspecteurDiscipline()->NbArticles(), 0);
  // Under this policy the call returns a result that can be asked for its counts; the assertion
  // below guards the reads that follow.
  auto r = Supports<IResultatOperationTableau>(
      s->CreerTableau(Inspecteur, Disciplines, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 3);
  EXPECT_EQ(r->GetNbErreurs(), 0);
  EXPECT_EQ(Base->XiRelationInspecteurDiscipline()->NbArticles(), 3);
  // Again: each pair refused by the table, the failures named by discipline.
  r = Supports<IResultatOperationTableau>(
      s->CreerTableau(Inspecteur, Disciplines, OOT_ContinuerSiErreurRetourSucces));
  // The three duplicates raise no exception: the call ends normally and its result carries the
  // failures.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 0);
  TArticles LEnErreur;
  r->GetNumerosEnErreur(LEnErreur);
  // The failures carry the discipline numbers, in the order of the array given.
  EXPECT_EQ(LEnErreur, Disciplines);
  // Still the three rows of the first call.
  EXPECT_EQ(Base->XiRelationInspecteurDiscipline()->NbArticles(), 3);
}

}  // namespace
}  // namespace relations_etablissements_test
}  // namespace tessaron
