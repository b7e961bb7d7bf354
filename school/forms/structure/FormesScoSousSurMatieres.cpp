// The stored forms of the sub-subjects and super-subjects.
#include "school/forms/structure/FormesScoSousSurMatieres.h"

#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoSousFamilleSymptomeOutils.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/model/structure/TableSco_SurMatiere.h"

namespace tessaron {

namespace sous_famille_symptome {

// --- SOUSMATIERE.

class TNetSousMatiere : public TNetXiScoType<TypeSousMatiere, TypeNetSousMatiere> {
 public:
  TS_CLASSE(TNetSousMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // The two field names are given as text, so the compiler does not notice when IdentMatiereMere
    // is renamed in the stored record or NumeroMatiereMere in the memory one: change this line
    // with them.
    r.push_back(Ref(u"IdentMatiereMere", u"NumeroMatiereMere", TXiMatiere::ClasseStatique(), true));
  }
};

// --- SURMATIERE.

class TNetSurMatiere : public TNetXiScoType<TypeSurMatiere, TypeNetSurMatiere> {
 public:
  TS_CLASSE(TNetSurMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace sous_famille_symptome

// --- Declarations.

using namespace sous_famille_symptome;

// Returns the same object at each call: the static is built at the first call and lives until the
// program ends, which lets a list keep its address.
const TDeclarationTableStockee& DeclarationSousMatiere() {
  static const TDeclarationTableStockee d =
      Simple(u"SOUSMATIERE", TXiSousMatiere::ClasseStatique(), &ConstruireForme<TNetSousMatiere>,
             {V20, V20, TypeVersion(), TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationSurMatiere() {
  static const TDeclarationTableStockee d =
      Simple(u"SURMATIERE", TXiSurMatiere::ClasseStatique(), &ConstruireForme<TNetSurMatiere>,
             {V20, TypeVersion{16, 0, 0, 0}, TypeVersion(), TypeVersion()});
  return d;
}

void AjouterDeclarationsSousSurMatieres(TListeDeclarationsTables& AListe) {
  // Calling the two functions here builds the declarations if they are not built yet. AListe
  // receives the addresses of their statics, the sub-subjects first, and a second call on the same
  // list would append both again.
  for (const TDeclarationTableStockee* d : {&DeclarationSousMatiere(), &DeclarationSurMatiere()})
    AListe.push_back(d);
}

}  // namespace tessaron
