// The half-board control's service of a base (IServiceControleDemiPension):
// the counts of a date's meals to prepare and served follow the planned and
// effective states of the pupils' meal absences, the planned ones only
// while the meal is unlocked; a count never goes below 0.
#include <cstdint>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_ControleDemiPension.h"
#include "school/model/life/TableSco_ControleDemiPension.h"

namespace tessaron {

namespace service_controle_demi_pension {

TXiClientServeur_* Controles(TBaseXiSco* b) {
  return b->XiControleDemiPension();
}

// A count of meal AGenreRepas (0 or 1) set.
template <TypeNombreRepas TypeControleDemiPension::*AChamp>
void ModifierNombre(TAppelDeclare& a) {
  const uint32_t g = Parametre<uint32_t>(a, u"AGenreRepas");
  if (g > 1) throw EArgumentInvalide(u"Repas inconnu");
  TypeControleDemiPension r = a.Base->XiControleDemiPension()->Article(a.Numero);
  (r.*AChamp)[g] = Parametre<uint32_t>(a, u"ANombre");
  a.Base->XiControleDemiPension()->Modifier(a.Numero, r);
}

class TMethodesControleDemiPension : public TObjetInterfacable,
                                     public TNonApplicable_IServiceControleDemiPension {
 public:
  TS_CLASSE(TMethodesControleDemiPension, TObjetInterfacable)
  TS_INTERFACES(IServiceControleDemiPension)
  explicit TMethodesControleDemiPension(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void GererSurModificationGenreAbsenceRepasALaDate(const TypeGenreRepasEleve& g, TDateTime d,
                                                    const TypeSetEtatAbsenceRepas& o,
                                                    const TypeSetEtatAbsenceRepas& n) override {
    TXiControleDemiPension* t = B->XiControleDemiPension();
    uint32_t c = 0;
    if (!t->EstRenseigne(g, d, c)) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IServiceControleDemiPension> s = ServiceRequis<IServiceControleDemiPension>(B);
    const auto i = static_cast<size_t>(g);
    const TypeControleDemiPension r = t->Article(c);
    if (!r.Verrouille[i]) {
      if (o.Contient(EAR_Prevue) && !n.Contient(EAR_Prevue))
        s->ModifierNombreRepasAPreparerDemiPension(c, r.NombreRepasAPreparer[i] + 1, g);
      else if (!o.Contient(EAR_Prevue) && n.Contient(EAR_Prevue) && r.NombreRepasAPreparer[i] > 0)
        s->ModifierNombreRepasAPreparerDemiPension(c, r.NombreRepasAPreparer[i] - 1, g);
    }
    if (o.Contient(EAR_Effective) && !n.Contient(EAR_Effective))
      s->ModifierNombreRepasServisDemiPension(c, r.NombreRepasServis[i] + 1, g);
    else if (!o.Contient(EAR_Effective) && n.Contient(EAR_Effective) && r.NombreRepasServis[i] > 0)
      s->ModifierNombreRepasServisDemiPension(c, r.NombreRepasServis[i] - 1, g);
    LPortee.Valider();
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_controle_demi_pension

const TDeclarationService& DeclarationServiceControleDemiPension() {
  using enum TypeOperationDeclaree;
  using namespace service_controle_demi_pension;
  using C = TypeControleDemiPension;
  static const TDeclarationService d{
      .Nom = u"TServiceControleDemiPension",
      .Interface = IServiceControleDemiPension::IID,
      .Table = &Controles,
      .Operations = {{.Methode = u"ModifierNombreRepasAPreparerDemiPension",
                      .Genre = Modification,
                      .Remplacer = &ModifierNombre<&C::NombreRepasAPreparer>},
                     {.Methode = u"ModifierNombreRepasServisDemiPension",
                      .Genre = Modification,
                      .Remplacer = &ModifierNombre<&C::NombreRepasServis>},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesControleDemiPension>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceControleDemiPension);

}  // namespace tessaron
