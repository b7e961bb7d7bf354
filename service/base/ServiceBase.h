// The base of every service that works on a base: it gives the service its
// base and the base's multicast manager, and the two standard checks that an
// article may be modified or deleted.
#pragma once

#include <cstdint>

#include "invocation/ServiceInvocable.h"

namespace tessaron {

class TBaseXi;
class TCustomXi;
class TGestionnaireInvocateursMultiplesCS;

class TServiceBase : public TServiceInvocable {
 public:
  TS_CLASSE(TServiceBase, TServiceInvocable)
  // Neither the list nor the base is owned; the base outlives the service.
  TServiceBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

  TBaseXi* Base() const { return FBase; }
  TGestionnaireInvocateursMultiplesCS* GestionnaireInvocateurs() const { return FGestInvocateurs; }

  // Raises EExceptionArticleInexistant when ANumero is not an article of
  // ATable, and the exception of a TResultatBaseArticleParDefaut naming the
  // table when the table refuses the deletion (PeutSupprimer).
  // Static: the hooks of the declared services check as their frame does.
  static void ControlerArticleSupprimable(TCustomXi* ATable, uint32_t ANumero);
  // The same with PeutModifier.
  static void ControlerArticleModifiable(TCustomXi* ATable, uint32_t ANumero);
  // Raises the exception of a TResultatBaseArticleParDefaut naming the table.
  static void LeverArticleParDefaut(TCustomXi* ATable);

 protected:
  TBaseXi* FBase;
  TGestionnaireInvocateursMultiplesCS* FGestInvocateurs;
};

}  // namespace tessaron
