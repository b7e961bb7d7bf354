// The postal-mailing partner Maileva (IServiceMailevaCP), one per school
// base, all sharing the application's folder and settings file.
//
// A batch is dropped in <data folder>/Maileva/<base name>/ under a new
// random GUID name, written beside under a temporary name, synced and
// renamed (foundation/noyau/SystemeFichiers.h: RemplacerFichier), so the
// partner never finds a partial file; the folders are made 0700 and the
// batch 0600. The base name must be one file-name component and is joined
// by the checked join. The account lives in the application's settings
// file (element "ParamsMaileva", VERSION 1: "login" in clear, "pass" the
// text form of the enciphered password), replaced whole and saved at once;
// a save that fails leaves the element as it was and raises. The password
// is never deciphered, and no trace of this unit holds it. Derives from the
// transactional service base and serves every client type (proxy value -1).
// Main thread only.
#pragma once

#include "school/interfaces/settings/ServiceMailevaCP.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;

class TServiceMailevaCP : public TServiceBaseTransactionnel, public virtual IServiceMailevaCP {
 public:
  TS_CLASSE(TServiceMailevaCP, TServiceBaseTransactionnel)
  TS_INTERFACES(IServiceMailevaCP)
  TServiceMailevaCP(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase);

  // EArgumentInvalide, nothing written, for a base name that is not one
  // file-name component. False when there is no stream or data folder, or
  // when a folder or the batch cannot be written (no file left behind).
  bool Envoyer(const TFluxSerialisable*& AStream, const UString& ANomBase) override;
  // Raises Exception when the application has no settings file or it
  // cannot be saved (the stored account unchanged).
  void ModifierIdentifiants(const UString& ALogin,
                            const TypeMotDePasseChiffre& AMotDePasse) override;
  // Both empty without settings file or account; a stored password that is
  // not a valid text form reads as none.
  void GetIdentifiants(UString& ALogin, TypeMotDePasseChiffre& AMotDePasse) override;
  bool IdentifiantsSaisis() override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace tessaron
