// The stored forms of the AHE entries, forecast alignments, forecast
// teachers and their relations, and the relations of forecast classes to
// MEF and of disciplines to forecast structures.
#include <cstdint>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/forecast/FormesScoPrevisionnel.h"
#include "school/forms/structure/FormesScoMatieresProfesseursOutils.h"
#include "school/forms/structure/FormesScoNiveauxAlternancesOutils.h"
#include "school/forms/structure/FormesScoRelationsOutils.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "valeurs/Duree.h"

namespace tessaron {

namespace {

// --- Forms without hooks.

class TNetAHE : public TNetXiScoType<TypeAHE, TypeNetAHE> {
 public:
  TS_CLASSE(TNetAHE, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetAlignementPrevisionnel
    : public TNetXiScoType<TypeAlignementPrevisionnel, TypeNetAlignementPrevisionnel> {
 public:
  TS_CLASSE(TNetAlignementPrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentMatiere",
                 .ChampNumero = u"NumeroMatiere",
                 .Cible = &TXiMatiere::ClasseStatique(),
                 .Obligatoire = true});
  }
};
class TNetAlignementMatierePrevisionnel
    : public TNetXiScoType<TypeAlignementMatierePrevisionnel,
                           TypeNetAlignementMatierePrevisionnel> {
 public:
  TS_CLASSE(TNetAlignementMatierePrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentMatiere",
                 .ChampNumero = u"NumeroMatiere",
                 .Cible = &TXiMatiere::ClasseStatique(),
                 .Obligatoire = true});
    r.push_back({.ChampIdent = u"IdentAlignementPrevisionnel",
                 .ChampNumero = u"NumeroAlignementPrev",
                 .Cible = &TXiAlignementPrevisionnel::ClasseStatique(),
                 .Obligatoire = true});
  }
};

}  // namespace

void TNetProfesseurPrevisionnel::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentAlignementMatiere",
               .ChampNumero = u"NumeroAlignementMatiere",
               .Cible = &TXiAlignementMatierePrevisionnel::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentProfSouhaite",
               .ChampNumero = u"NumeroProfSouhaite",
               .Cible = &TXiProfesseur::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentProfPropose",
               .ChampNumero = u"NumeroProfPropose",
               .Cible = &TXiProfesseur::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentDiscipline",
               .ChampNumero = u"NumeroDiscipline",
               .Cible = &TXiDiscipline::ClasseStatique()});
}

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco1 {

// --- Plain tables.

struct TypeNetRelationClassePrevMef {
  uint32_t Ident = 0;
  uint32_t IdentClassePrev = 0;
  uint32_t IdentMef = 0;
  uint32_t Effectif = 0;
};

struct TypeNetRelationDisciplineStructurePRV {
  uint32_t Ident = 0;
  uint32_t IdentStructure = 0;
  uint32_t IndiceStructure = 0;
  uint32_t IdentDiscipline = 0;
  uint8_t GenreStructure = 0;
};

TS_DECRIRE_RECORD(TypeNetRelationClassePrevMef, (Ident, IdentClassePrev, IdentMef, Effectif))
TS_DECRIRE_RECORD(TypeNetRelationDisciplineStructurePRV,
                  (Ident, IdentStructure, IndiceStructure, IdentDiscipline, GenreStructure))

class TNetRelationClassePrevMef
    : public TNetXiScoType<TypeRelationClassePrevMEF, TypeNetRelationClassePrevMef> {
 public:
  TS_CLASSE(TNetRelationClassePrevMef, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentClassePrev", u"NumeroClassePrev", TXiClassePrev::ClasseStatique()));
    r.push_back(Ref(u"IdentMef", u"NumeroMEF", TXiMEF::ClasseStatique()));
  }
};

class TNetRelationDisciplineStructurePRV
    : public TNetXiScoType<TypeRelationDisciplineStructurePRV,
                           TypeNetRelationDisciplineStructurePRV> {
 public:
  TS_CLASSE(TNetRelationDisciplineStructurePRV, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentStructure", u"NumeroStructure", TXiStructurePRV::ClasseStatique()));
    r.push_back(
        Ref(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique(), false));
  }
};

}  // namespace relsco1

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco2 {

struct TypeNetRelationProfAHE {
  uint32_t Ident = 0;
  uint32_t IdentAHE = 0;
  uint32_t IdentProfesseur = 0;
  TypeDuree DureeAHE;
};

struct TypeNetRelationProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  uint32_t IdentFils = 0;
};

TS_DECRIRE_RECORD(TypeNetRelationProfAHE, (Ident, IdentAHE, IdentProfesseur, DureeAHE))
TS_DECRIRE_RECORD(TypeNetRelationProfesseurPrevisionnel, (Ident, IdentPere, IdentFils))

class TNetRelationProfAHE : public TNetXiScoType<TypeRelationProfAHE, TypeNetRelationProfAHE> {
 public:
  TS_CLASSE(TNetRelationProfAHE, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentAHE", u"NumeroAHE", TXiAHE::ClasseStatique()));
    r.push_back(Ref(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
  }
};

class TNetRelationProfesseurPrevisionnel
    : public TNetXiScoType<TypeRelationProfesseurPrevisionnel,
                           TypeNetRelationProfesseurPrevisionnel> {
 public:
  TS_CLASSE(TNetRelationProfesseurPrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentPere", u"NumeroPere", TXiProfesseurPrevisionnel::ClasseStatique()));
    r.push_back(Ref(u"IdentFils", u"NumeroFils", TXiProfesseurPrevisionnel::ClasseStatique()));
  }
};

}  // namespace relsco2

const TDeclarationTableStockee& DeclarationAHE() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"AHE", &TXiAHE::ClasseStatique(), &ConstruireForme<TNetAHE>,
                    DepuisProduits(KV20AC, {}, KV12AC));
  return d;
}

const TDeclarationTableStockee& DeclarationAlignementMatierePrevisionnel() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"ALIGNEMENTMATIEREPREVISIONNEL", &TXiAlignementMatierePrevisionnel::ClasseStatique(),
      &ConstruireForme<TNetAlignementMatierePrevisionnel>, DepuisProduits(KV20AC, {}, KV20AC));
  return d;
}

const TDeclarationTableStockee& DeclarationAlignementPrevisionnel() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"ALIGNEMENTPREVISIONNEL", &TXiAlignementPrevisionnel::ClasseStatique(),
      &ConstruireForme<TNetAlignementPrevisionnel>, DepuisProduits(KV20AC, {}, KV20AC));
  return d;
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationProfesseurPrevisionnel() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"PROFESSEURPREVISIONNEL", &TXiProfesseurPrevisionnel::ClasseStatique(),
      &ConstruireForme<TNetProfesseurPrevisionnel>, {KVersionMP20, {}, KVersionMP20, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationClassePrevMef() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONCLASSEPREVMEF", &TXiRelationClassePrevMEF::ClasseStatique(),
                    &ConstruireForme<relsco1::TNetRelationClassePrevMef>,
                    {relsco1::K20, relsco1::KToutes, relsco1::K20, relsco1::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationDisciplineStructurePRV() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONDISCIPLINESTRUCTUREPRV", &TXiRelationDisciplineStructurePRV::ClasseStatique(),
      &ConstruireForme<relsco1::TNetRelationDisciplineStructurePRV>,
      {relsco1::K20, relsco1::KToutes, relsco1::K20, relsco1::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfAHE() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONPROFAHE", &TXiRelationProfAHE::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationProfAHE>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfesseurPrevisionnel() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONPROFESSEURPREVISIONNEL", &TXiRelationProfesseurPrevisionnel::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationProfesseurPrevisionnel>,
      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

}  // namespace tessaron
