// The stored form of the competence sub-items.
#include "school/forms/grading/FormesScoSousItems.h"

#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoSousFamilleSymptomeOutils.h"
#include "school/model/grading/TablesScoCompetences.h"

namespace tessaron {

namespace sous_famille_symptome {

// --- SOUSITEM.

class TNetSousItem : public TNetXiScoType<TypeSousItem, TypeNetSousItem> {
 public:
  TS_CLASSE(TNetSousItem, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Only the competence is declared as a reference to translate between stored Ident and article
  // number. The teacher and staff numbers are left out, so they get no such translation here.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentCompetence", u"NumeroCompetence", TXiCompetence::ClasseStatique()));
  }
};

}  // namespace sous_famille_symptome

// --- Declarations.

using namespace sous_famille_symptome;

const TDeclarationTableStockee& DeclarationSousItem() {
  // Built once, on the first call; later calls return the same object.
  static const TDeclarationTableStockee d =
      Simple(u"SOUSITEM", TXiSousItem::ClasseStatique(), &ConstruireForme<TNetSousItem>,
             {V20, TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0}, TypeVersion()});
  return d;
}

void AjouterDeclarationsSousItems(TListeDeclarationsTables& AListe) {
  // The list keeps a pointer, which stays valid because the declaration is a static local. Calling
  // this twice on one list would enter the table twice.
  AListe.push_back(&DeclarationSousItem());
}

}  // namespace tessaron
