// Types shared by the update service and its clients (the server and the
// console): the update options, the description of a client process, the
// client's stored update parameters with their XML form, and the check that
// decides whether a client obeys a stop for update. The update service itself
// is a program outside the system; IntfSvcMaj.itf declares the interfaces
// spoken with it over the service channel.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

class TDocumentXML;
class TNoeudXML;

enum TypeOptionSvcMaj : uint8_t {
  osmMajAutomatique,   // automatic update on
  osmMajHeureFixe,     // silent update at a fixed time
  osmDerniereVersion,  // always the latest version
};
TS_DECRIRE_ENUM(TypeOptionSvcMaj, osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion)
using TypeOptionsSvcMaj = TEnsemble<TypeOptionSvcMaj, 0, 2>;

// One client process as the update service sees it.
struct TypeInfoMajSvcMaj {
  uint32_t IdProcessus = 0;
  UString NomProduit;
  UString NomComposant;
  UString PaysDistrib;
  UString NomCommercial;
  UString NomExecutable;
  UString LigneDeCommande;
  UString CheminDemarrage;
  UString NomServiceNT;
  TypeVersion Version;
  TypeOptionsSvcMaj OptionsMaj;
  int32_t HeureMaj = 0;  // minutes after midnight
  friend bool operator==(const TypeInfoMajSvcMaj&, const TypeInfoMajSvcMaj&) = default;
};
TS_DECRIRE_RECORD(TypeInfoMajSvcMaj,
                  (IdProcessus, NomProduit, NomComposant, PaysDistrib, NomCommercial, NomExecutable,
                   LigneDeCommande, CheminDemarrage, NomServiceNT, Version, OptionsMaj, HeureMaj))

// A client's stored update parameters.
struct TypeParamClientSvcMaj {
  TypeOptionsSvcMaj OptionsMaj;
  int32_t HeureMaj = 0;  // minutes after midnight
  bool MajDemarrage = false;
  friend bool operator==(const TypeParamClientSvcMaj&, const TypeParamClientSvcMaj&) = default;

  // Writes the attributes of the child "TypeParamClientSvcMajV1" of ANoeud
  // (created when missing): one per option, "HeureMaj" and "MajDemarrage",
  // Booleans as "-1" and "0".
  void SerialiserDansXml(const TNoeudXML& ANoeud) const;
  // False, the record unchanged, when ANoeud has no "TypeParamClientSvcMajV1".
  // Raises EConvertError, the record unchanged, on an attribute that is not
  // a Boolean or an integer.
  bool DeserialiserDepuisXml(const TNoeudXML& ANoeud);
};
TS_DECRIRE_RECORD(TypeParamClientSvcMaj, (OptionsMaj, HeureMaj, MajDemarrage))

// The platform's conversions of attribute texts: an integer in decimal (or
// hexadecimal after "$" or "0x"); a Boolean "True" or "False" in any case, or
// an integer (true when not 0). Both raise EConvertError on another text.
int32_t TexteEnEntierSvcMaj(UStringView ATexte);
bool TexteEnBooleenSvcMaj(UStringView ATexte);

// A source of the update service's journal as an XML document.
struct ISourceJournalEvenements : public virtual IInterface {
  TS_INTERFACE(ISourceJournalEvenements, "{6AEDE64E-0CB9-4BE0-A26C-60DD907A5885}");
  // ADocument becomes the journal AIndiceJournal of the categories given;
  // raises what reading it raises (EXMLDocError on a text that is not XML).
  virtual void LireJournalEvenements(const std::vector<UString>& ACategories,
                                     int32_t AIndiceJournal, TDocumentXML& ADocument) = 0;
};

// The update-service client of the process, registered in the service
// locator by the program that talks to the update service
// (service/update/ClientSvcMaj.h). Main thread.
struct IClientSvcMaj : public virtual ISourceJournalEvenements {
  TS_INTERFACE(IClientSvcMaj, "{58DA1C67-183D-4814-A268-A8C518F3A919}");
  virtual bool EstConnecte() = 0;
  virtual bool ServiceTelechargementAccessible() = 0;
  virtual TypeParamClientSvcMaj GetParam() = 0;
  virtual void SetParam(const TypeParamClientSvcMaj& AParam) = 0;
  virtual IPtr<IInformationApplication> GetInfosApplication() = 0;
  virtual TypeVersion GetMeilleureVersion() = 0;
  virtual void Demarrer() = 0;
  virtual void AttendreConnexionServiceMaj() = 0;
  // The latest version when the settings hold osmDerniereVersion, else the
  // best version recorded when the update service already has it; errors
  // reach the caller.
  virtual void MettreAJourSelonParametres() = 0;
};
// The same client when it is the main one of the machine's programs.
struct IClientSvcMajPrincipal : public virtual IInterface {
  TS_INTERFACE(IClientSvcMajPrincipal, "{CF1DFB7B-D17A-451E-BB46-80A42DF4CCC7}");
  // Searches for a newer version and installs it as the settings allow
  // (AAutomatique: errors swallowed); true when the application is ending
  // meanwhile (the update service stopped it to install).
  virtual bool VerifierMiseAJour(bool AAutomatique) = 0;
};

// The registered client; nil when none.
IPtr<IClientSvcMaj> GetClientSvcMaj();
// The registered client as the main one; nil when none or when it is not.
IPtr<IClientSvcMajPrincipal> GetClientSvcMajPrincipal();

// Whether a client obeys a stop for update sent by the peer of the update
// channel whose user is AUidPair: the update service restarts the program
// from what the client describes, so only a peer running as root or as the
// update service's account (CompteServiceMaj) may ask.
bool ArretPourMajAutorise(uid_t AUidPair);

}  // namespace tessaron
