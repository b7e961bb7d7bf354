// The stored forms of the forecast class and teaching structures.
#include "school/forms/forecast/FormesScoStructuresPrevisionnelles.h"

#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoSousFamilleSymptomeOutils.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_Ponderation.h"

namespace tessaron {

namespace sous_famille_symptome {

// --- STRUCTURECLASSEPREV, STRUCTUREPRV.

class TNetStructureClassePrev
    : public TNetXiScoType<TypeStructureClassePrev, TypeNetStructureClassePrev> {
 public:
  // These classes sit in a named namespace, so the declarations below see them only through the
  // using directive that precedes them.
  TS_CLASSE(TNetStructureClassePrev, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // The only link of this table. The two strings must match the members of the stored and
    // in-memory types letter for letter.
    r.push_back(Ref(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique()));
  }
};

class TNetStructurePRV : public TNetXiScoType<TypeStructurePRV, TypeNetStructurePRV> {
 public:
  TS_CLASSE(TNetStructurePRV, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique()));
    // The subject, the sub-subject and the weighting pass true as last argument, while the level
    // and the discipline leave it to its default. A new reference has to make the same choice.
    r.push_back(Ref(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique(), true));
    // A sub-subject is itself a row of the subjects table, so this reference and the one before it
    // search the same table for two different fields.
    r.push_back(Ref(u"IdentSousMatiere", u"NumeroSousMatiere", TXiMatiere::ClasseStatique(), true));
    r.push_back(Ref(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique()));
    r.push_back(
        Ref(u"IdentPonderation", u"NumeroPonderation", TXiPonderation::ClasseStatique(), true));
  }
};

}  // namespace sous_famille_symptome

// --- Declarations.

using namespace sous_famille_symptome;

const TDeclarationTableStockee& DeclarationStructureClassePrev() {
  static const TDeclarationTableStockee d =
      Simple(u"STRUCTURECLASSEPREV", TXiStructureClassePrev::ClasseStatique(),
             &ConstruireForme<TNetStructureClassePrev>,
             {V20, TypeVersion(), TypeVersion{12, 0, 0, 0}, TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationStructurePRV() {
  static const TDeclarationTableStockee d =
      Simple(u"STRUCTUREPRV", TXiStructurePRV::ClasseStatique(), &ConstruireForme<TNetStructurePRV>,
             {V20, TypeVersion(), V20, TypeVersion()});
  return d;
}

// Calling the two accessors builds their declarations if needed. The list receives pointers to
// function-local statics, which stay valid after this function returns. Nothing checks for
// duplicates, so a second call on the same list would add both again.
void AjouterDeclarationsStructuresPrevisionnelles(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationStructureClassePrev(), &DeclarationStructurePRV()})
    AListe.push_back(d);
}

}  // namespace tessaron
