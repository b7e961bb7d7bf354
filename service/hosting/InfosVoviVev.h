// The school's Live@edu settings (active flag, mail domain, site code, client
// certificate thumbprint), and the two orders the server sends its clients
// about them: the new settings (TCommandeChangementsInfosVoviVev) and the
// answer to a sign-on request (TCommandeEnvoiUrlConnexionVoviVev). Both go
// from the server to the clients only: the server's gate refuses a peer's
// copy (EstOrdreVoviVevVersClients).
//
// The server's object keeps the settings in the element "VOVIVEV" (VERSION 1)
// of the settings file: "ACTIF", "NOMDOMAINE", "CODESITEID",
// "EMPREINTECERTIFICAT", in that order. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "protocol/OrdreReseau.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

struct TypeInfosVoviVev {
  bool Actif = false;
  UString CodeSiteID;
  // The client certificate's SHA-1 thumbprint, in hexadecimal.
  UString EmpreinteCertificat;
  // The school's mail domain.
  UString NomDomaine;
};
TS_DECRIRE_RECORD(TypeInfosVoviVev, (Actif, CodeSiteID, EmpreinteCertificat, NomDomaine))

inline bool operator==(const TypeInfosVoviVev& a, const TypeInfosVoviVev& b) {
  return a.Actif == b.Actif && a.CodeSiteID == b.CodeSiteID &&
         a.EmpreinteCertificat == b.EmpreinteCertificat && a.NomDomaine == b.NomDomaine;
}

struct IInfosVoviVev : public virtual IInterface {
  TS_INTERFACE(IInfosVoviVev, "{432E598E-CEBA-4CD5-9D44-16D71C4E81D8}");
  virtual TypeInfosVoviVev GetInfos() = 0;
  virtual void SetInfos(const TypeInfosVoviVev& AInfos) = 0;
};

// The client's receiver of sign-on answers, registered in its service
// locator.
struct IRecepteurUrlConnexionVoviVev : public virtual IInterface {
  TS_INTERFACE(IRecepteurUrlConnexionVoviVev, "{963CB3C0-1719-4FF4-A9DD-EDF78378F0CA}");
  // AUrl empty: the request failed with AErreur.
  virtual void RecevoirUrlConnexion(const UString& AUrl, const UString& AErreur) = 0;
};

// The settings in memory.
class TInfosVoviVev : public TObjetInterfacable, public virtual IInfosVoviVev {
 public:
  TS_CLASSE(TInfosVoviVev, TObjetInterfacable)
  TS_INTERFACES(IInfosVoviVev)
  TInfosVoviVev() : TObjetInterfacable(true) {}
  TypeInfosVoviVev GetInfos() override { return FInfos; }
  void SetInfos(const TypeInfosVoviVev& AInfos) override { FInfos = AInfos; }

 protected:
  TypeInfosVoviVev FInfos;
};

// The server's: read from the settings file at creation; a change is
// written, then told to the connected clients through AEnvoyerChangement
// (nil: told to nobody).
class TInfosVoviVevServeur : public TInfosVoviVev {
 public:
  TS_CLASSE(TInfosVoviVevServeur, TInfosVoviVev)
  using TFonctionEnvoi = std::function<void(const TypeInfosVoviVev&)>;
  TInfosVoviVevServeur(IPtr<IPersistanceParametresApplicatif> AParametres,
                       TFonctionEnvoi AEnvoyerChangement);
  void SetInfos(const TypeInfosVoviVev& AInfos) override;

 private:
  IPtr<IPersistanceParametresApplicatif> FParametres;
  TFonctionEnvoi FEnvoyerChangement;
};

// The record of the element "VOVIVEV" (all empty and inactive for a nil
// element); missing children are empty, "ACTIF" is true only for "true" in
// any case. Never raises.
TypeInfosVoviVev LireInfosVoviVev(const TNoeudXML& AElement);

inline constexpr int32_t KOptionsEnvoiInfosVoviVev = 64;

// Sets the receiver's own Live@edu settings.
class TCommandeChangementsInfosVoviVev : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeChangementsInfosVoviVev, TCommandeReseau)
  explicit TCommandeChangementsInfosVoviVev(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  TCommandeChangementsInfosVoviVev(IPtr<IInterlocuteur> AInterlocuteur, TypeInfosVoviVev AInfos);
  // Actif (Boolean), NomDomaine, EmpreinteCertificat, CodeSiteID (strings).
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

  TypeInfosVoviVev FInfos;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Hands a sign-on answer to the receiver's IRecepteurUrlConnexionVoviVev,
// when it has one.
class TCommandeEnvoiUrlConnexionVoviVev : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeEnvoiUrlConnexionVoviVev, TCommandeReseau)
  explicit TCommandeEnvoiUrlConnexionVoviVev(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  TCommandeEnvoiUrlConnexionVoviVev(IPtr<IInterlocuteur> AInterlocuteur, UString AUrl,
                                    UString AErreur);
  // The URL, the error text (strings).
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

  UString FUrl;
  UString FErreur;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Whether an order class is one of these two (or derived from one).
bool EstOrdreVoviVevVersClients(const TClasse& AClasse);

// Sends the settings to every connected client (interlocutor 1), without
// waiting, with the options 64; nothing without that interlocutor.
void EnvoyerChangementsInfosVoviVev(const TypeInfosVoviVev& AInfos);

// The object registered in the service locator; nil when none.
IPtr<IInfosVoviVev> ExtensionInfosVoviVev();

}  // namespace tessaron
