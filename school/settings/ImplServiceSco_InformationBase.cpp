// The journal of base operations (IServiceInformationBase): one entry per
// operation done on the whole base, which the server's own work (opening,
// conversion, year change, imports) and the administrators' clients add.
// The server dates every entry, and names the application of a creation
// entry: what a client sends for them is replaced. A creation entry that
// succeeded empties the journal first, in the creation's level, so that a
// new base's journal starts with it; a failed one purges nothing. The
// deletions refuse an absent entry. Rights are checked at dispatch. Main
// thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/model/settings/TableSco_InformationBase.h"

namespace tessaron {

namespace service_information_base {

constexpr auto& Journal = TableSco<&TBaseXiSco::XiInformationBase>;

bool EstCreation(TypeInfoBaseOperation AOperation) {
  switch (AOperation) {
    case IBO_Creation:
    case IBO_CreationDepuisAncienneBase:
    case IBO_CreationGEP:
    case IBO_CreationKIV:
    case IBO_CreationQT:
    case IBO_CreationSCO:
    case IBO_CreationSTS:
      return true;
    default:
      return false;
  }
}

// Before an entry is added: the server's date (and, for a creation, the
// running application), then the purge of a successful creation.
void PreparerEntree(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  auto& e = *static_cast<TypeInformationBase*>(AAppel.Enregistrement);
  TypeInformationBase LServeur;
  B->XiInformationBase()->ValeursParDefaut(LServeur);
  e.Date = LServeur.Date;
  if (!EstCreation(e.Operation)) return;
  e.ApplicationInfo = LServeur.ApplicationInfo;
  if (e.ResultatOperation != IBR_Ok) return;
  const std::vector<uint32_t> LEntrees = B->XiInformationBase()->GetNumerosArticles();
  if (!LEntrees.empty())
    ServiceRequis<IServiceInformationBase>(B)->SupprimerTableau(LEntrees, OOT_AnnulerSiErreur);
}

class TMethodesInformationBase : public TObjetInterfacable,
                                 public TNonApplicable_IServiceInformationBase {
 public:
  TS_CLASSE(TMethodesInformationBase, TObjetInterfacable)
  TS_INTERFACES(IServiceInformationBase)
  explicit TMethodesInformationBase(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void Creer(const TypeInfoBaseOperation& AOperation, uint32_t& ANumeroCree) override {
    CreerAvecResultat(AOperation, IBR_Ok, ANumeroCree);
  }
  void CreerEnErreur(const TypeInfoBaseOperation& AOperation, uint32_t& ANumeroCree) override {
    CreerAvecResultat(AOperation, IBR_Echec, ANumeroCree);
  }
  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override {
    return ServiceRequis<IServiceInformationBase>(B)->SupprimerTableau(
        B->XiInformationBase()->GetNumerosArticles(), AOption);
  }

 private:
  void CreerAvecResultat(TypeInfoBaseOperation AOperation, TypeInfoBaseResultatOperation AResultat,
                         uint32_t& ANumeroCree) {
    TypeInformationBase e;
    B->XiInformationBase()->ValeursParDefaut(e);
    e.Operation = AOperation;
    e.ResultatOperation = AResultat;
    ServiceRequis<IServiceInformationBase>(B)->CreerSurModele(e, ANumeroCree);
  }

  TBaseXiSco* B;
};

}  // namespace service_information_base

const TDeclarationService& DeclarationServiceInformationBase() {
  using enum TypeOperationDeclaree;
  using namespace service_information_base;
  static const TDeclarationService d{
      .Nom = u"TServiceInformationBase",
      .Interface = IServiceInformationBase::IID,
      .Table = &Journal,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &PreparerEntree},
                     {.Methode = u"ModifierResultatOperation", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesInformationBase>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInformationBase);

}  // namespace tessaron
