// The stored forms of the forecast services and of their relations to each
// other, to subject-MEF relations and to structures.
#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/forecast/FormesScoPrevisionnel.h"
#include "school/forms/structure/FormesScoRelationsElevesSallesOutils.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"

namespace tessaron {

// --- RELATIONSERVICESPREVISIONNELS.

void TNetRelationServicesPrevisionnels::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Each reference pairs the name of a stored field with the name of the in-memory field, both as
  // strings. Renaming a member therefore means changing the string too, as the compiler cannot
  // notice a mismatch.
  r.push_back(ReferenceRES(u"IdentServicePere", u"NumeroServicePere",
                           TXiServicePrevisionnel::ClasseStatique()));
  // Father and son are both rows of the services table, so only the field names tell the two
  // references apart.
  r.push_back(ReferenceRES(u"IdentServiceFils", u"NumeroServiceFils",
                           TXiServicePrevisionnel::ClasseStatique()));
}

// Links a son to its father once the relation itself is in memory. It works on the article numbers
// in AMemoire, not on the stored Idents, and it changes the service, not the relation.
void TNetRelationServicesPrevisionnels::ApresCreationLecture(const void*, uint32_t, IPtr<IErreur>&,
                                                             void* AMemoire) {
  TBaseXiSco* b = BaseXiSco();
  if (!b || !AMemoire) return;
  const auto& LRelation = *static_cast<const TypeRelationServicesPrevisionnels*>(AMemoire);
  TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
  // A relation whose son is not in the table changes nothing. This is why the services have to be
  // read first: otherwise each son would stay its own father.
  const TypeServicePrevisionnel* LFils = t->TrouverArticle(LRelation.NumeroServiceFils);
  if (!LFils) return;
  // The article found is const, so the change is made on a copy, which also keeps the son's other
  // fields as they are.
  TypeServicePrevisionnel r = *LFils;
  // The father may be missing, in which case LPere is null. The son still gets the number from the
  // relation, and only the grouping test below is skipped.
  const TypeServicePrevisionnel* LPere = t->TrouverArticle(LRelation.NumeroServicePere);
  r.NumeroServicePere = LRelation.NumeroServicePere;
  // Replaces the EstPere = true set while reading. A son with NombreDeFils 0 under an ordinary
  // father becomes false, one with 2 sons stays true, and one with 0 sons under a grouping stays
  // true.
  r.EstPere = r.NombreDeFils > 0 || (LPere && LPere->EstRegroupement);
  t->DoModifier(LRelation.NumeroServiceFils, &r);
}

// --- SERVICEPREVISIONNEL.

void TNetServicePrevisionnel::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The father is left out of this list on purpose of order: a declared reference would be one
  // more translation besides the hooks below, which choose between a temporary value and the real
  // one.
  r.push_back(ReferenceRES(u"IdentAlignementMatiere", u"NumeroAlignementMatiere",
                           TXiAlignementMatierePrevisionnel::ClasseStatique(), false));
  r.push_back(ReferenceRES(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique(),
                           false));
  r.push_back(
      ReferenceRES(u"IdentClassePrev", u"NumeroClassePrev", TXiClassePrev::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentPonderation", u"NumeroPonderation",
                           TXiPonderation::ClasseStatique(), false));
}

// AMode 0 during a file read gives the temporary father; any other case translates the stored
// father at once.
void TNetServicePrevisionnel::ApresConversionDepuisNet(const TypeNetServicePrevisionnel& AStocke,
                                                       TypeServicePrevisionnel& AMemoire,
                                                       IPtr<IErreur>& AErreur, int32_t AMode) {
  // The father may not be read yet: every service read from a file is first
  // a father.
  if (AMode == 0 && EtatPresent(CEtatLectureEnCours)) {
    // The stored EstPere is dropped here. ApresCreationLecture relies on this true to recognise
    // the services that need their own number as father.
    AMemoire.EstPere = true;
    // The service's own number is not a parameter of this hook, so 0 holds the place until
    // ApresCreationLecture writes it.
    AMemoire.NumeroServicePere = 0;
    return;
  }
  TBaseXiSco* b = BaseXiSco();
  // Outside a file read, EstPere keeps its converted value and only the father's Ident is turned
  // into an article number. Without a base there is no table to search, and nullptr is passed.
  AMemoire.NumeroServicePere =
      TraduireIdentEnNumero(b ? b->XiServicePrevisionnel() : nullptr, AStocke.IdentServicePere,
                            false, GetTable(), AErreur);
}

void TNetServicePrevisionnel::ApresConversionVersNet(const TypeServicePrevisionnel& AMemoire,
                                                     TypeNetServicePrevisionnel& AStocke,
                                                     IPtr<IErreur>& AErreur, uint32_t, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  // A service that is its own father carries its own number in memory, so the Ident looked up here
  // is its own as well.
  AStocke.IdentServicePere =
      TraduireNumeroEnIdent(b ? b->XiServicePrevisionnel() : nullptr, AMemoire.NumeroServicePere,
                            false, GetTable(), AErreur);
}

// Second half of the temporary father: the article now exists and its number is known. A service
// created as article 12 goes from NumeroServicePere 0 to 12.
void TNetServicePrevisionnel::ApresCreationLecture(const void*, uint32_t ANumero, IPtr<IErreur>&,
                                                   void* AMemoire) {
  TBaseXiSco* b = BaseXiSco();
  if (!b || !AMemoire) return;
  TypeServicePrevisionnel r = *static_cast<const TypeServicePrevisionnel*>(AMemoire);
  // A service that is not a father keeps the link its conversion gave it; overwriting it here
  // would detach it.
  if (!r.EstPere) return;
  r.NumeroServicePere = ANumero;
  b->XiServicePrevisionnel()->DoModifier(ANumero, &r);
}

// --- Plain forms.

namespace {

// This form and the two after it need nothing but references. They are local to this unit and are
// reached only through ConstruireForme in the declarations below.
class TNetRelationServicePrevisionnelMatiereMEF
    : public TNetXiScoType<TypeRelationServicePrevisionnelMatiereMEF,
                           TypeNetRelationServicePrevisionnelMatiereMEF> {
 public:
  TS_CLASSE(TNetRelationServicePrevisionnelMatiereMEF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(ReferenceRES(u"IdentServicePrev", u"NumeroServicePrev",
                             TXiServicePrevisionnel::ClasseStatique()));
    r.push_back(ReferenceRES(u"IdentRelationMatiereMEF", u"NumeroRelationMatiereMEF",
                             TXiRelationMatiereMEF::ClasseStatique()));
  }
};

class TNetRelationStructureMatiereMEF
    : public TNetXiScoType<TypeRelationStructureMatiereMEF, TypeNetRelationStructureMatiereMEF> {
 public:
  TS_CLASSE(TNetRelationStructureMatiereMEF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(
        ReferenceRES(u"IdentStructure", u"NumeroStructure", TXiStructurePRV::ClasseStatique()));
    // The stored name ends in Mef and the in-memory name in MEF; both strings follow the members
    // they name.
    r.push_back(ReferenceRES(u"IdentRelationMatiereMef", u"NumeroRelationMatiereMEF",
                             TXiRelationMatiereMEF::ClasseStatique()));
  }
};

class TNetRelationStructureServiceClassePrev
    : public TNetXiScoType<TypeRelationStructureServiceClassePrev,
                           TypeNetRelationStructureServiceClassePrev> {
 public:
  TS_CLASSE(TNetRelationStructureServiceClassePrev, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // Here IdentStructure leads to the class structures, not to the TXiStructurePRV of the form
    // above.
    r.push_back(ReferenceRES(u"IdentStructure", u"NumeroStructure",
                             TXiStructureClassePrev::ClasseStatique()));
    r.push_back(
        ReferenceRES(u"IdentService", u"NumeroService", TXiServicePrevisionnel::ClasseStatique()));
  }
};

}  // namespace

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationServicePrevisionnelMatiereMEF() {
  // Built at the first call and kept from then on; C++ guarantees a single construction even when
  // several threads arrive together. The five declarations here share the version set
  // KDepuis20Malvero20RES.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSERVICEPREVISIONNELMATIEREMEF",
      &TXiRelationServicePrevisionnelMatiereMEF::ClasseStatique(),
      &ConstruireForme<TNetRelationServicePrevisionnelMatiereMEF>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationRelationServicesPrevisionnels() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSERVICESPREVISIONNELS", &TXiRelationServicesPrevisionnels::ClasseStatique(),
      &ConstruireForme<TNetRelationServicesPrevisionnels>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationRelationStructureMatiereMEF() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSTRUCTUREMATIEREMEF", &TXiRelationStructureMatiereMEF::ClasseStatique(),
      &ConstruireForme<TNetRelationStructureMatiereMEF>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationRelationStructureServiceClassePrev() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSTRUCTURESERVICECLASSEPREV",
      &TXiRelationStructureServiceClassePrev::ClasseStatique(),
      &ConstruireForme<TNetRelationStructureServiceClassePrev>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationServicePrevisionnel() {
  // The form given here is the one that makes each service its own father. The relations'
  // declaration brings the second half of the work, so the two tables depend on each other when a
  // file is read.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"SERVICEPREVISIONNEL", &TXiServicePrevisionnel::ClasseStatique(),
                    &ConstruireForme<TNetServicePrevisionnel>, KDepuis20Malvero20RES);
  return d;
}

}  // namespace tessaron
