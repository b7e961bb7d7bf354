// The half-board control's service of a base (IServiceControleDemiPension):
// the counts of a date's meals to prepare and served follow the planned and
// effective states of the pupils' meal absences, the planned ones only
// while the meal is unlocked; a count never goes below 0. A meal number
// other than 0 or 1 is refused before anything is written.
#include <cstddef>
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

constexpr auto& Controles = TableSco<&TBaseXiSco::XiControleDemiPension>;

// The meal AGenreRepas, 0 (midday) or 1 (evening): any other is refused
// before anything is written.
size_t Repas(const TAppelDeclare& a) {
  const uint32_t g = Parametre<uint32_t>(a, u"AGenreRepas");
  if (g > 1) throw EArgumentInvalide(u"Repas inconnu");
  return g;
}
uint32_t Nombre(const TAppelDeclare& a, const char16_t* ANom) {
  return Parametre<uint32_t>(a, ANom);
}

// A count of the meal set.
template <TypeNombreRepas TypeControleDemiPension::*AChamp>
void ModifierNombre(TAppelDeclare& a) {
  const size_t g = Repas(a);
  TypeControleDemiPension r = a.Base->XiControleDemiPension()->Article(a.Numero);
  (r.*AChamp)[g] = Nombre(a, u"ANombre");
  a.Base->XiControleDemiPension()->Modifier(a.Numero, r);
}

// The new control's lock and counts of the meal given.
void PreparerCreation(TAppelDeclare& a) {
  const size_t g = Repas(a);
  auto& r = *static_cast<TypeControleDemiPension*>(a.Enregistrement);
  r.Verrouille[g] = Parametre<bool>(a, u"AVerrouille");
  r.NombreInscrits[g] = Nombre(a, u"ANbrInscrits");
  r.NombreRepasAPreparer[g] = Nombre(a, u"ANbrAPreparer");
  r.NombreRepasAPreparerSup[g] = Nombre(a, u"ANbrAPreparerSup");
  r.NombreRepasServis[g] = Nombre(a, u"ANbrServis");
  r.NombreRepasServisSup[g] = Nombre(a, u"ANbrServisSup");
}

void ModifierControle(TAppelDeclare& a) {
  const size_t g = Repas(a);
  TypeControleDemiPension r = a.Base->XiControleDemiPension()->Article(a.Numero);
  r.NombreInscrits[g] = Nombre(a, u"ANbrInscrits");
  r.NombreAbsentsPrevus[g] = Nombre(a, u"ANbrAbsents");
  r.NombreRepasAPreparer[g] = Nombre(a, u"ANbrAPreparer");
  r.NombreRepasServis[g] = Nombre(a, u"ANbrServis");
  r.NombreRepasServisSup[g] = Nombre(a, u"ANbrServisSup");
  a.Base->XiControleDemiPension()->Modifier(a.Numero, r);
}

void ModifierVerrouillage(TAppelDeclare& a) {
  const size_t g = Repas(a);
  TypeControleDemiPension r = a.Base->XiControleDemiPension()->Article(a.Numero);
  r.Heure = Parametre<TDateTime>(a, u"AHeure");
  r.Verrouille[g] = Parametre<bool>(a, u"AVerrouille");
  r.NombreInscrits[g] = Nombre(a, u"ANbrInscrits");
  r.NombreRepasAPreparer[g] = Nombre(a, u"ANbrAPreparer");
  r.NombreRepasServis[g] = Nombre(a, u"ANbrServis");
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
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"AVerrouille", u"AGenreRepas", u"ANbrInscrits",
                                               u"ANbrAPreparer", u"ANbrAPreparerSup", u"ANbrServis",
                                               u"ANbrServisSup"},
                      .Avant = &PreparerCreation},
                     {.Methode = u"Modifier",
                      .Genre = Modification,
                      .Remplacer = &ModifierControle},
                     {.Methode = u"ModifierNombreRepasAPreparerDemiPension",
                      .Genre = Modification,
                      .Remplacer = &ModifierNombre<&C::NombreRepasAPreparer>},
                     {.Methode = u"ModifierNombreRepasAPreparerSupDemiPension",
                      .Genre = Modification,
                      .Remplacer = &ModifierNombre<&C::NombreRepasAPreparerSup>},
                     {.Methode = u"ModifierNombreRepasServisDemiPension",
                      .Genre = Modification,
                      .Remplacer = &ModifierNombre<&C::NombreRepasServis>},
                     {.Methode = u"ModifierNombreRepasServisSupDemiPension",
                      .Genre = Modification,
                      .Remplacer = &ModifierNombre<&C::NombreRepasServisSup>},
                     {.Methode = u"ModifierVerrouillageDemiPension",
                      .Genre = Modification,
                      .Remplacer = &ModifierVerrouillage},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesControleDemiPension>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceControleDemiPension);

}  // namespace tessaron
