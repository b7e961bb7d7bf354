// The services of a school base, each registered once by its own unit at
// start-up (TS_INSCRIRE_SERVICE for a class whose constructor takes the
// list, the network base and the base; InscrireService for a unit that
// makes its service otherwise, as the frame's declarations do). A base's
// list creates them all in one order, whatever the order the units were
// linked in. Main thread only once started.
#pragma once

#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;
class TListeProxiesServicesInvocables;

using TFabriqueService =
    std::function<void(TListeProxiesServicesInvocables*, TNetBase*, TBaseXiSco*)>;

struct TServiceInscrit {
  UString Nom{};
  TFabriqueService Fabrique{};
};

class TRegistreServices {
 public:
  void Inscrire(UString ANom, TFabriqueService AFabrique);
  // Every registered service, by name. Raises EInvalidOperation naming a
  // name registered twice.
  std::vector<const TServiceInscrit*> Services() const;
  // Creates every registered service on AListe for ABase, in the order of
  // Services. Raises as it does before creating any.
  void Creer(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase) const;

 private:
  std::vector<TServiceInscrit> FServices;
};

// The process's registry, which the units fill at start-up.
TRegistreServices& RegistreServices();

// Adds the service of that name to the process's registry; returns true.
bool InscrireService(UString ANom, TFabriqueService AFabrique);
std::vector<const TServiceInscrit*> ServicesInscrits();
void CreerServicesInscrits(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                           TBaseXiSco* ABase);

#define TS_INSCRIRE_SERVICE_CONCAT2(a, b) a##b
#define TS_INSCRIRE_SERVICE_CONCAT(a, b) TS_INSCRIRE_SERVICE_CONCAT2(a, b)

// Registers at namespace scope the class AClasse under its name.
#define TS_INSCRIRE_SERVICE(AClasse)                                                        \
  [[maybe_unused]] static const bool TS_INSCRIRE_SERVICE_CONCAT(TS_Inscrit_, AClasse) =     \
      ::tessaron::InscrireService(                                                          \
          u"" #AClasse, [](::tessaron::TListeProxiesServicesInvocables* AListe,             \
                           ::tessaron::TNetBase* ANetBase, ::tessaron::TBaseXiSco* ABase) { \
            ::tessaron::Nouveau<AClasse>(AListe, ANetBase, ABase);                          \
          })

}  // namespace tessaron
