// A double of the class-part link records' service for the structure tests
// (the real one lives in a sibling library): each record written in the
// table as the service writes it, each removal noted in the journal.
#pragma once

#include <cstdint>
#include <span>

#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_structure {

class TRelationsPartiesDeClasseEssai : public TDouble,
                                       public TNonApplicable_IServiceRelationPartiesDeClasse {
 public:
  TS_CLASSE(TRelationsPartiesDeClasseEssai, TDouble)
  TS_INTERFACES(IServiceRelationPartiesDeClasse)
  using TDouble::TDouble;
  void CreerSurModele(TypeRelationPartiesDeClasse& r, uint32_t& n) override {
    n = B->XiRelationPartiesDeClasse()->CreerArticle(r);
  }
  void Creer(uint32_t p1, uint32_t p2, bool o, bool AInverse, uint32_t& n) override {
    TypeRelationPartiesDeClasse r;
    B->XiRelationPartiesDeClasse()->ValeursParDefaut(r);
    r.NumeroPartie1 = p1;
    r.NumeroPartie2 = p2;
    r.Obligatoire = o;
    CreerSurModele(r, n);
    uint32_t m = 0;
    if (AInverse) Creer(p2, p1, o, false, m);
  }
  void ModifierObligatoire(uint32_t n, bool o) override {
    TypeRelationPartiesDeClasse r = B->XiRelationPartiesDeClasse()->Article(n);
    r.Obligatoire = o;
    B->XiRelationPartiesDeClasse()->Modifier(n, r);
  }
  IPtr<IResultat> ModifierObligatoireTableau(std::span<const uint32_t> l, bool o,
                                             const TypeOptionOperationTableau&) override {
    for (uint32_t n : l) ModifierObligatoire(n, o);
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("RelationPartiesDeClasse.SupprimerTableau " + N(uint32_t(l.size())));
    for (uint32_t n : l) B->XiRelationPartiesDeClasse()->Supprimer(n);
    return nullptr;
  }
};

}  // namespace essai_structure
}  // namespace tessaron
