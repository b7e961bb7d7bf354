// The administration service of the users base (the supervisor's password),
// and the authorisation of the calls that need the super-user: allowed on a
// super-user channel, and on any channel only while the supervisor has no
// password yet.
#pragma once

#include "database/BaseXiUTI.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/Interlocuteur.h"
#include "invocation/ServiceInvocable.h"
#include "service/base/IntfGestionUtilisateurs.h"

namespace tessaron {

// The right of the calls reserved to the super-user.
inline constexpr char16_t CDroitSuperUtilisateur[] = u"SuperUtilisateur";
// Raised by the users-base services when no users base is loaded.
TS_RESOURCESTRING(RS_BaseUtilisateursAbsente, u"Aucune base des utilisateurs n'est chargée");
// Shortest supervisor password.
inline constexpr int32_t CLongueurMinimaleMotDePasseSPR = 8;

class TServiceASGestionUtilisateurs : public TServiceInvocable,
                                      public virtual IServiceASGestionUtilisateurs {
 public:
  TS_CLASSE(TServiceASGestionUtilisateurs, TServiceInvocable)
  TS_INTERFACES(IServiceASGestionUtilisateurs)
  // ABase is not owned (none: the loaded users base at each call).
  TServiceASGestionUtilisateurs(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  // Raises, journalling nothing, for a password that cannot be read or is
  // shorter than 8 characters; the change is journalled (category "HIST"),
  // its failure too (status 2) before it reaches the caller.
  void AffecterMotDePasseSPR(const UString& AMotDePasse) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiUTI* FBase;
};

// The authorisation of a channel for the users-base calls: the super-user's
// right is granted while the supervisor has no password, else asked of
// ACanal (the channel's login); every other right goes to ACanal. Without
// ACanal, only the first grant remains.
class TAutorisationSuperUtilisateur : public TObjetInterfacable,
                                      public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TAutorisationSuperUtilisateur, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  // ABase is not owned (none: the loaded users base at each call).
  TAutorisationSuperUtilisateur(TBaseXiUTI* ABase, IPtr<IAutorisationInvocation> ACanal)
      : TObjetInterfacable(true), FBase(ABase), FCanal(std::move(ACanal)) {}
  bool AutoriserInvocation(const TGUID& AIdentifiantListe, IProxyServiceInvocable* AProxy,
                           int32_t AIndiceMethode, const UString& ADroit) override;

 private:
  TBaseXiUTI* FBase;
  IPtr<IAutorisationInvocation> FCanal;
};

}  // namespace tessaron
