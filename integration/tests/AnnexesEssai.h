// The annex data a client's proxy sends with every call ("SIMULATION", or
// any text a test sets), for the served road's checks of them.
#pragma once

#include <string>

#include "foundation/objets/ObjetInterfacable.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron::essai {

class TAnnexesEssai : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
 public:
  TS_CLASSE(TAnnexesEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionDonneesAnnexes)
  TAnnexesEssai() : TObjetInterfacable(true) {}
  void ProduireDonneesAnnexes(TypeOctets& ADonnees) override {
    ADonnees.assign(Texte.begin(), Texte.end());
  }
  void OuvrirDonneesAnnexes(const TypeOctets&, IPtr<IInterface>&) override {}
  void FermerDonneesAnnexes(const IPtr<IInterface>&, bool) override {}
  std::string Texte;
};

}  // namespace tessaron::essai
