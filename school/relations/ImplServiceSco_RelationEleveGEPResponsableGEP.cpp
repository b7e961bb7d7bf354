// The links between the staging pupils and their staging responsibles, in
// process only: creation (the legal rank given as a number), deletion of a
// deletable row, the array deletion and the deletion of every row, the
// responsible's and the relationship's setters on a modifiable row (the
// values not checked) and their arrays; the arrays count their successes.
// No transaction of its own: its writes belong to the caller's.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"

namespace tessaron {

namespace relation_eleve_gep_responsable_gep {

void RangLegal(TAppelDeclare& a) {
  static_cast<TypeRelationEleveGEPResponsableGEP*>(a.Enregistrement)->ResponsableLegal =
      Parametre<uint32_t>(a, u"AResponsableLegal");
}

class TPropresRelationEleveGEPResponsableGEP
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationEleveGEPResponsableGEP {
 public:
  TS_CLASSE(TPropresRelationEleveGEPResponsableGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEleveGEPResponsableGEP)
  explicit TPropresRelationEleveGEPResponsableGEP(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> SupprimerToutesResponsableEleveGEPResponsableGEP(
      const TypeOptionOperationTableau& AOption) override {
    const std::vector<uint32_t> l = FBase->XiRelationEleveGEPResponsableGEP()->GetNumerosArticles();
    return ServiceRequis<IServiceRelationEleveGEPResponsableGEP>(FBase)->SupprimerTableau(l,
                                                                                          AOption);
  }

 private:
  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationEleveGEPResponsableGEP>(ABase));
}

}  // namespace relation_eleve_gep_responsable_gep

const TDeclarationService& DeclarationServiceRelationEleveGEPResponsableGEP() {
  using enum TypeOperationDeclaree;
  using namespace relation_eleve_gep_responsable_gep;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEleveGEPResponsableGEP",
      .Interface = IServiceRelationEleveGEPResponsableGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationEleveGEPResponsableGEP>,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {{u"AResponsableLegal"}},
                      .Avant = &RangLegal},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true},
                     {.Methode = u"ModifierResponsableGEP",
                      .Genre = Modification,
                      .Champ = u"NumeroResponsableGEP"},
                     {.Methode = u"ModifierResponsableGEPTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroResponsableGEP",
                      .Tableau = true},
                     {.Methode = u"ModifierLienParente",
                      .Genre = Modification,
                      .Champ = u"NumeroLienParente"},
                     {.Methode = u"ModifierLienParenteTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroLienParente",
                      .Tableau = true}},
      .MethodesPropres = &Propres,
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEleveGEPResponsableGEP);

}  // namespace tessaron
