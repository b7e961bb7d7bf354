// The countries service on a small school: a deletion clears the country
// from addresses (and so the teachers living there), pupils, national pupil
// copies and national parents through their services (recording doubles
// that write the tables), in the service's order, then deletes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/structure/ServiceSco_Pays.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

// Deletes a country through the real countries service while three doubles stand in for the
// services of addresses, national pupil copies and national parents. Each double first notes its
// call in the shared journal, then writes the same change to the base, so the test can check both
// the order of calls and the rows left behind. Rows are made straight in the tables, the service
// is asked to delete, and then the journal is compared before the tables.
class TCoordonneesPaysEssai : public TDouble, public TNonApplicable_IServiceCoordonnees {
 public:
  TS_CLASSE(TCoordonneesPaysEssai, TDouble)
  TS_INTERFACES(IServiceCoordonnees)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierNumeroPaysTableau(std::span<const uint32_t> l, uint32_t p,
                                            const TypeOptionOperationTableau&) override {
    // Only the number of addresses and the new country are noted. "1 0" in the expected journal
    // thus means one address set to country 0, and the address itself is checked through the
    // teacher.
    J->Noter("Coordonnees.ModifierNumeroPaysTableau " + N(uint32_t(l.size())) + " " + N(p));
    for (uint32_t n : l) {
      TypeCoordonnees c;
      // The whole row is read first because Modifier writes a whole row: without this the other
      // address fields would be replaced by those of a fresh record.
      B->XiCoordonnees()->LireExistant(n, c);
      c.NumeroPays = p;
      B->XiCoordonnees()->Modifier(n, c);
    }
    return nullptr;
  }
};
class TElevesGEPPaysEssai : public TDouble, public TNonApplicable_IServiceEleveGEPDirect {
 public:
  TS_CLASSE(TElevesGEPPaysEssai, TDouble)
  TS_INTERFACES(IServiceEleveGEPDirect)
  using TDouble::TDouble;
  // The record is stored just as the service hands it over. The countries found in the copy
  // afterwards are therefore the service's own work, not the double's.
  void ModifierSurModele(uint32_t n, TypeEleveGEP& e) override {
    J->Noter("EleveGEP.ModifierSurModele " + N(n));
    B->XiEleveGEP()->Modifier(n, e);
  }
};
class TResponsablesGEPEssai : public TDouble, public TNonApplicable_IServiceResponsableGEP {
 public:
  TS_CLASSE(TResponsablesGEPEssai, TDouble)
  TS_INTERFACES(IServiceResponsableGEP)
  using TDouble::TDouble;
  void ModifierPays(uint32_t n, uint32_t p) override {
    J->Noter("ResponsableGEP.ModifierPays " + N(n) + " " + N(p));
    TypeResponsableGEP r;
    // Read, change one field, write back, as for the addresses, so the parent's name survives.
    B->XiResponsableGEP()->LireExistant(n, r);
    r.NumeroPays = p;
    B->XiResponsableGEP()->Modifier(n, r);
  }
};

// The second country is the control: a deletion that cleared countries without looking at their
// number would also clear the pupil's country of birth.
TEST(Pays, SupprimerRetireLePaysDeChacunPuisLeSupprime) {
  TEcoleEssai E;
  // These doubles write the Coordonnees, EleveGEP and ResponsableGEP lines of the journal. The
  // Eleve line expected below comes from none of the three.
  essai_structure::InscrireDouble<IServiceCoordonnees, TCoordonneesPaysEssai>(&E.Proxies, &*E.Base,
                                                                              &E.Journal);
  essai_structure::InscrireDouble<IServiceEleveGEPDirect, TElevesGEPPaysEssai>(&E.Proxies, &*E.Base,
                                                                               &E.Journal);
  essai_structure::InscrireDouble<IServiceResponsableGEP, TResponsablesGEPEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  IPtr<IServicePays> s = E.Service<IServicePays>();
  uint32_t LPays = 0, LAutre = 0;
  s->Creer(u"Italie", u"italienne", u"IT", LPays);
  s->Creer(u"Espagne", u"espagnole", u"ES", LAutre);
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.NumeroPays = LPays;
  const uint32_t LAdresse = E.Refs.Creer(E.Base->XiCoordonnees(), c);
  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"Rossi";
  // The teacher is tied to the country only through the address, so clearing the address is enough
  // to change what GetNumeroPays gives for the teacher.
  p.NumeroCoordonnees = LAdresse;
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  TypeEleve e;
  E.Base->XiEleve()->ValeursParDefaut(e);
  e.Nom = u"Verdi";
  // Nationality and country of birth differ here, so the deletion must clear the first and keep
  // the second.
  e.InfoNaissance.NumeroPaysNat = LPays;
  e.InfoNaissance.NumeroPaysNaissance = LAutre;
  const uint32_t LEleve = E.Refs.Creer(E.Base->XiEleve(), e);
  TypeEleveGEP g;
  E.Base->XiEleveGEP()->ValeursParDefaut(g);
  g.Nom = u"Verdi";
  // Both fields hold the deleted country, which is why ModifierSurModele is expected twice for
  // this one copy.
  g.InfoNaissance.NumeroPaysNat = LPays;
  g.InfoNaissance.NumeroPaysNaissance = LPays;
  const uint32_t LCopie = E.Refs.Creer(E.Base->XiEleveGEP(), g);
  TypeResponsableGEP r;
  E.Base->XiResponsableGEP()->ValeursParDefaut(r);
  r.Nom = u"Verdi";
  r.NumeroPays = LPays;
  const uint32_t LParent = E.Refs.Creer(E.Base->XiResponsableGEP(), r);

  s->Supprimer(LPays);
  // The vectors must match in full: a missing, extra or misplaced call fails. It also shows that
  // creating the countries and rows above left nothing in the journal.
  EXPECT_EQ(E.Journal.Appels, (std::vector<std::string>{
                                  "Coordonnees.ModifierNumeroPaysTableau 1 0",
                                  "Eleve.ModifierPaysNationaliteTableau 1 0",
                                  "EleveGEP.ModifierSurModele " + std::to_string(LCopie),
                                  "EleveGEP.ModifierSurModele " + std::to_string(LCopie),
                                  "ResponsableGEP.ModifierPays " + std::to_string(LParent) + " 0",
                              }));
  EXPECT_FALSE(E.Base->XiPays()->ArticleExiste(LPays));
  EXPECT_EQ(E.Base->XiProfesseur()->GetNumeroPays(LProf), 0u);
  EXPECT_EQ(E.Base->XiEleve()->Article(LEleve).InfoNaissance.NumeroPaysNat, 0u);
  EXPECT_EQ(E.Base->XiEleve()->Article(LEleve).InfoNaissance.NumeroPaysNaissance, LAutre);
  EXPECT_EQ(E.Base->XiEleveGEP()->Article(LCopie).InfoNaissance.NumeroPaysNat, 0u);
  EXPECT_EQ(E.Base->XiEleveGEP()->Article(LCopie).InfoNaissance.NumeroPaysNaissance, 0u);
  EXPECT_EQ(E.Base->XiResponsableGEP()->Article(LParent).NumeroPays, 0u);
  // The row is gone after the first deletion, so a second one must throw instead of passing
  // silently.
  EXPECT_THROW(s->Supprimer(LPays), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace tessaron
