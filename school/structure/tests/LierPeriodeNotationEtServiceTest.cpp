// The link of a grading period and a grading service on a small school: the
// activity from the class's closures and the parent's relation, and a
// second link that makes nothing (the relations' service a recording
// double that writes the table).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/structure/LierPeriodeNotationEtService.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

// Creer notes the call and then inserts a real row, so a test can count the calls in the journal
// and read the result in the table. The two modifiers write without noting, so their calls never
// show in the journal.
class TRelationsPeriodeServiceEssai : public TDouble,
                                      public TNonApplicable_IServiceRelationPeriodeNotationService {
 public:
  TS_CLASSE(TRelationsPeriodeServiceEssai, TDouble)
  TS_INTERFACES(IServiceRelationPeriodeNotationService)
  using TDouble::TDouble;
  // The defaults are loaded before the two keys are set, because loading them afterwards could
  // overwrite the keys. The caller gets the new row's number through ANumeroCree.
  void Creer(uint32_t p, uint32_t s, uint32_t& ANumeroCree) override {
    J->Noter("Creer " + N(p) + " " + N(s));
    TypeRelationPeriodeNotationService r;
    B->XiRelationPeriodeNotationService()->ValeursParDefaut(r);
    r.NumeroPeriodeNotation = p;
    r.NumeroService = s;
    ANumeroCree = B->XiRelationPeriodeNotationService()->CreerArticle(r);
  }
  void ModifierPeriodeActive(uint32_t n, bool v) override {
    Changer(n, [&](TypeRelationPeriodeNotationService& r) { r.PeriodeActive = v; });
  }
  void ModifierUniquementNotesSupA10(uint32_t n, bool v) override {
    Changer(n, [&](TypeRelationPeriodeNotationService& r) { r.UniquementNotesSupA10 = v; });
  }

 private:
  // Reads the whole record, lets the callback change one field and writes it all back, so the
  // other fields keep the values they had.
  template <class F>
  void Changer(uint32_t n, F&& f) {
    TypeRelationPeriodeNotationService r;
    B->XiRelationPeriodeNotationService()->LireExistant(n, r);
    f(r);
    B->XiRelationPeriodeNotationService()->Modifier(n, r);
  }
};

class LierPeriodeNotation : public ::testing::Test {
 protected:
  // The relations' double is registered before any test can link, since the function under test
  // must reach it through E.Proxies. P is made last and is the one period that all the helpers
  // below refer to.
  LierPeriodeNotation() {
    essai_structure::InscrireDouble<IServiceRelationPeriodeNotationService,
                                    TRelationsPeriodeServiceEssai>(&E.Proxies, &*E.Base,
                                                                   &E.Journal);
    essai_structure::PreparerClasses(&*E.Base, E.Refs);
    TypePeriodeNotation p;
    E.Base->XiPeriodeNotation()->ValeursParDefaut(p);
    p.Libelle = u"Trimestre 1";
    P = E.Refs.Creer(E.Base->XiPeriodeNotation(), p);
  }
  // Makes a class together with its own relation to period P. AAppCloturee goes on that relation
  // and not on the class, which is where the first test expects the closure to be read.
  uint32_t Classe(const UString& ANom, bool AAppCloturee) {
    TypeClasse k;
    E.Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    const uint32_t c = E.Refs.Creer(E.Base->XiClasse(), k);
    TypeRelationPeriodeNotationClasse r;
    E.Base->XiRelationPeriodeNotationClasse()->ValeursParDefaut(r);
    r.NumeroClasse = c;
    r.NumeroPeriodeNotation = P;
    r.AppCloturee = AAppCloturee;
    E.Refs.Creer(E.Base->XiRelationPeriodeNotationClasse(), r);
    return c;
  }
  uint32_t Service(TypeGenreService AGenre, uint32_t AClasse, uint32_t APere = 0) {
    TypeService s;
    E.Base->XiService()->ValeursParDefaut(s);
    s.GenreService = AGenre;
    s.NumeroClasse = AClasse;
    E.Refs.Completer(E.Base->XiService(), &s);
    // Set after Completer so that no group stays on the service and the class is the one asked
    // for, whatever Completer put in these fields.
    s.NumeroGroupe = 0;
    s.NumeroClasse = AClasse;
    // The parent is stored by its Ident, while the helper takes a row number; 0 means no parent.
    s.IdentServicePere = APere ? E.Base->XiService()->GetIdent(APere) : 0;
    return E.Base->XiService()->CreerArticle(s);
  }
  // The relation of the service for the period: "active" / "inactive",
  // with "+10" when only marks above 10 count; "-" when none.
  std::string Relation(uint32_t AService) {
    for (uint32_t r : *E.Base->XiRelationPeriodeNotationService()) {
      const TypeRelationPeriodeNotationService& x =
          E.Base->XiRelationPeriodeNotationService()->Article(r);
      if (x.NumeroService == AService && x.NumeroPeriodeNotation == P)
        return std::string(x.PeriodeActive ? "active" : "inactive") +
               (x.UniquementNotesSupA10 ? "+10" : "");
    }
    return "-";
  }
  // Writes straight to the table, past the double, so the journal stays as it was. It works on a
  // copy of each article and touches every relation of the service, whatever its period.
  void ModifierRelation(uint32_t AService, bool AActive, bool ASup10) {
    for (uint32_t r : *E.Base->XiRelationPeriodeNotationService()) {
      TypeRelationPeriodeNotationService x = E.Base->XiRelationPeriodeNotationService()->Article(r);
      if (x.NumeroService != AService) continue;
      x.PeriodeActive = AActive;
      x.UniquementNotesSupA10 = ASup10;
      E.Base->XiRelationPeriodeNotationService()->Modifier(r, x);
    }
  }
  TEcoleEssai E;
  uint32_t P = 0;
};

TEST_F(LierPeriodeNotation, ActiviteSelonLesCloturesEtLeServicePere) {
  const uint32_t LFermee = Classe(u"6A", true), LOuverte = Classe(u"6B", false);
  const uint32_t a = Service(GS_Matiere, LFermee);
  const uint32_t b = Service(GS_Matiere, LOuverte);
  // Same call for two services without a parent: 6A is closed, so a is inactive, and 6B is open,
  // so b is active.
  LierPeriodeNotationEtService(&*E.Base, P, a);
  LierPeriodeNotationEtService(&*E.Base, P, b);
  EXPECT_EQ(Relation(a), "inactive");
  EXPECT_EQ(Relation(b), "active");

  // Under an inactive parent that counts marks above 10 only: inactive too,
  // and the same option.
  ModifierRelation(b, false, true);
  // Class 6B is open and would give "active" by itself; the parent's relation, just set to
  // inactive with the option, must win and give "inactive+10".
  const uint32_t c = Service(GS_SousMatiere, LOuverte, b);
  LierPeriodeNotationEtService(&*E.Base, P, c);
  EXPECT_EQ(Relation(c), "inactive+10");
  // Under a parent without relation: active.
  const uint32_t LAutre = Classe(u"6C", false);
  const uint32_t d0 = Service(GS_Matiere, LAutre);
  // The parent d0 was never linked to P, so there is nothing to inherit and the open class 6C
  // decides.
  const uint32_t d = Service(GS_SousMatiere, LAutre, d0);
  LierPeriodeNotationEtService(&*E.Base, P, d);
  EXPECT_EQ(Relation(d), "active");
}

TEST_F(LierPeriodeNotation, UnSecondLienNeCreeRien) {
  const uint32_t s = Service(GS_Matiere, Classe(u"5A", false));
  LierPeriodeNotationEtService(&*E.Base, P, s);
  LierPeriodeNotationEtService(&*E.Base, P, s);
  EXPECT_EQ(E.Journal.De("Creer").size(), 1u);
  EXPECT_EQ(E.Base->XiRelationPeriodeNotationService()->NbArticles(), 1);
  // The base holds far fewer than s + 100 services, so the number is unknown and must raise an
  // exception instead of making a relation to nothing.
  EXPECT_THROW(LierPeriodeNotationEtService(&*E.Base, P, s + 100), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace tessaron
