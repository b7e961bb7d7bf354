// The two file services that every base the server opens offers to clients
// and to the administration console, among the base's local proxies:
//  - IServiceFichierParametreUtilisateur (server/ServiceCP_FichierParametreUtilisateur.itf)
//    deletes the file of a user's settings or printing settings, unless that
//    user is connected;
//  - IServiceFichiersHebergementServeur (school/interfaces/ServiceSco_FichiersHebergement.itf)
//    writes the base's next-year preparation file and declares it as a
//    previous year's base.
//
// Both run the caller's request as the user of the current request
// (IGestionUtilisateurConnecte): a settings file is deleted only for the
// caller's own number, an administrator or the super-user; the preparation
// needs a connection allowed to modify the base, or an administrator.
// The next-year preparation manager and the previous years' bases manager
// are found in the service locator; without the first, the preparation is
// not available in this version. Main thread only.
#pragma once

#include <cstdint>
#include <utility>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TBaseXiSco;
class TListeProxiesServicesInvocables;
class TNetBase;

// What the next-year preparation file of a base holds: the loaded base and
// the full name of its file. The manager writes the archive from it.
class TConstructeurArchivePreparationAnneeSuivante {
 public:
  // Nothing owned; both outlive the builder.
  TConstructeurArchivePreparationAnneeSuivante(TBaseXiSco* ABaseXiSco, UString ANomBase)
      : FBaseXiSco(ABaseXiSco), FNomBase(std::move(ANomBase)) {}
  TBaseXiSco* BaseXiSco() const { return FBaseXiSco; }
  const UString& NomBase() const { return FNomBase; }

 private:
  TBaseXiSco* FBaseXiSco;
  UString FNomBase;
};

// The place and the writing of the next-year preparation file of a year.
// Registered in the service locator.
struct IGestionBasePreparationAnneeSuivante : public virtual IInterface {
  TS_INTERFACE(IGestionBasePreparationAnneeSuivante, "{E3D21A9A-4AD6-4918-AA20-3E1D7F733EF8}");
  // The path of the preparation file of the school year starting in AAnnee.
  virtual UString GetNomFichierPreparation(int32_t AAnnee) = 0;
  // Writes that file with AConstructeur; raises the existing-file exception
  // when it exists and AEcraser is false, and the builder's errors.
  virtual void FabriquerPreparation(TConstructeurArchivePreparationAnneeSuivante* AConstructeur,
                                    int32_t AAnnee, bool AEcraser) = 0;
};

// The previous years' bases of the server. Registered in the service locator.
struct IGestionBasesAnneesPrecedentes : public virtual IInterface {
  TS_INTERFACE(IGestionBasesAnneesPrecedentes, "{BC3A8606-9799-47A1-A050-9707C27DFA77}");
  // Declares the preparation file of AAnnee as a previous year's base;
  // with AEcraser, a base already declared for that year is replaced.
  virtual void DeclarerBasePreparationAnneeSuivante(int32_t AAnnee, bool AEcraser) = 0;
};

// The special authorisations of the methods and the client types of the
// proxies of both services.
inline constexpr uint32_t KAutorisationsFichierParametreUtilisateur = 12;
inline constexpr uint32_t KAutorisationsFichiersHebergement = 8;
inline constexpr uint32_t KTypesDeClientFichiersHebergement = 10;

// Creates both services of the base ABase (its stored form ANetBase) and
// declares their proxies on AListe; each service lives as long as its proxy.
// Nothing is owned; the base and its stored form outlive the list's proxies.
void CreerServicesFichiersBaseServeur(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                                      TNetBase* ANetBase);

// The school year of ABase, as the calendar year of its first date.
int32_t AnneeScolaireDeLaBase(TBaseXiSco* ABase);

}  // namespace tessaron
