// The stored forms of the disciplines, national disciplines and national
// divisions.
#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoClassesCoursOutils.h"
#include "school/forms/structure/FormesScoClassesDisciplines.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"

namespace tessaron {

namespace formes_cours {

template <class T>
TXiClientServeur_* Table(const TNetXi& AForme) {
  return AForme.GetBase() ? AForme.GetBase()->GetTableDeClasse(T::ClasseStatique()) : nullptr;
}

// --- Disciplines, availabilities, national divisions.

class TNetDiscipline : public TNetXiScoType<TypeDiscipline, TypeNetDiscipline> {
 public:
  TS_CLASSE(TNetDiscipline, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentDisciplineGEP",
                 .ChampNumero = u"NumeroDisciplineGEP",
                 .Cible = &TXiDisciplineGEP::ClasseStatique()});
  }
};

class TNetDisciplineGEP : public TNetXiScoType<TypeDisciplineGEP, TypeNetDisciplineGEP> {
 public:
  TS_CLASSE(TNetDisciplineGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The contract is optional on reading, required on writing.
class TNetDivisionGEP : public TNetXiScoType<TypeDivisionGEP, TypeNetDivisionGEP> {
 public:
  TS_CLASSE(TNetDivisionGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentProfPrincipal",
                 .ChampNumero = u"NumeroProfPrincipal",
                 .Cible = &TXiProfesseurGEP::ClasseStatique()});
    r.push_back({.ChampIdent = u"IdentEtablissementBase",
                 .ChampNumero = u"NumeroEtablissementBase",
                 .Cible = &TXiEtablissementBase::ClasseStatique(),
                 .Obligatoire = true});
  }
  void ApresConversionDepuisNet(const TypeNetDivisionGEP& s, TypeDivisionGEP& m, IPtr<IErreur>& e,
                                int32_t) override {
    m.NumeroContrat =
        TraduireIdentEnNumero(Table<TXiContrat>(*this), s.IdentContrat, false, GetTable(), e);
  }
  void ApresConversionVersNet(const TypeDivisionGEP& m, TypeNetDivisionGEP& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override {
    s.IdentContrat =
        TraduireNumeroEnIdent(Table<TXiContrat>(*this), m.NumeroContrat, true, GetTable(), e);
  }
};

}  // namespace formes_cours

// --- Declarations.

const TDeclarationTableStockee& DeclarationDiscipline() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DISCIPLINE", &TXiDiscipline::ClasseStatique(),
                    &ConstruireForme<formes_cours::TNetDiscipline>,
                    {formes_cours::V(20), {}, formes_cours::V(9), {}});
  return d;
}

const TDeclarationTableStockee& DeclarationDisciplineGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DISCIPLINEGEP", &TXiDisciplineGEP::ClasseStatique(),
                    &ConstruireForme<formes_cours::TNetDisciplineGEP>,
                    {formes_cours::V(20), {}, formes_cours::V(12), {}});
  return d;
}

const TDeclarationTableStockee& DeclarationDivisionGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DIVISIONGEP", &TXiDivisionGEP::ClasseStatique(),
                    &ConstruireForme<formes_cours::TNetDivisionGEP>,
                    {formes_cours::V(20), {}, formes_cours::V(12), {}});
  return d;
}

}  // namespace tessaron
