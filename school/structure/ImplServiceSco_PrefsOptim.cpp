// The optimisation preferences service of a base (IServicePrefsOptim),
// called by the clients and by the deletion of classes and teachers. A
// resource has at most one preference (the table's unique key);
// CreerOuModifier replaces it or creates it. Modifier of a number that is
// no article raises "Article inexistant" before anything is written. Rights
// are checked at dispatch. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_PrefsOptim.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"

namespace tessaron {

namespace service_prefs_optim {

constexpr auto& Prefs = TableSco<&TBaseXiSco::XiPrefsOptim>;

class TMethodesPrefsOptim : public TObjetInterfacable, public TNonApplicable_IServicePrefsOptim {
 public:
  TS_CLASSE(TMethodesPrefsOptim, TObjetInterfacable)
  TS_INTERFACES(IServicePrefsOptim)
  explicit TMethodesPrefsOptim(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerOuModifier(TypePrefsOptim& APrefsOptim) override {
    const std::vector<uint32_t> l = FBase->XiPrefsOptim()->ListerParRessource(
        APrefsOptim.NumeroRessource, APrefsOptim.GenreRessource);
    IPtr<IServicePrefsOptim> s = ServiceRequis<IServicePrefsOptim>(FBase);
    if (!l.empty()) {
      s->Modifier(l.front(), APrefsOptim);
      return;
    }
    uint32_t LCree = 0;
    s->Creer(APrefsOptim, LCree);
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_prefs_optim

const TDeclarationService& DeclarationServicePrefsOptim() {
  using enum TypeOperationDeclaree;
  using namespace service_prefs_optim;
  static const TDeclarationService d{
      .Nom = u"TServicePrefsOptim",
      .Interface = IServicePrefsOptim::IID,
      .Table = &Prefs,
      .Operations = {{.Methode = u"Creer", .Genre = CreationSurModele},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"CreerOuModifier",
                 .Parametre = u"APrefsOptim",
                 .Table = &Prefs,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesPrefsOptim>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePrefsOptim);

}  // namespace tessaron
