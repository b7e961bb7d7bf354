// The application information as the foundation sees it: the interface that
// the server and the console implement and register in the service locator,
// and its accessor. Only what the foundation's messages need is declared here.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

struct IInformationApplication : public virtual IInterface {
  TS_INTERFACE(IInformationApplication, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  // The product name shown in messages.
  virtual UString GetNomProduit() = 0;
  // A version as the application writes it in messages.
  virtual UString VersionEnTexte(const TypeVersion& AVersion) = 0;
  // The application's own version; empty when it has none.
  virtual TypeVersion GetVersion() { return {}; }
  // The data folder of the application (ends with "/"); empty when none.
  virtual UString GetRepertoireDonnees() { return {}; }
  virtual void SetRepertoireDonnees(const UString&) {}
  // The texts that name the application's pipes and shared files: 1 the
  // family, 2 the program, 3 the role; the server and the console give the
  // same ones. Empty in the base.
  virtual UString GetTexteNommage(int32_t) { return {}; }
  // The identifier of the product's name; empty in the base.
  virtual UString GetIDNomProduit() { return {}; }
  // The application's kind: 0 to 7 the desktop, client, server, relay, HTTP
  // server, controller, web service and administration client, 12 the
  // teacher grading client; 13 (none of them) in the base.
  virtual uint8_t GetTypeApplication() { return 13; }
  // The application's text ANumero of kind AGenre; empty in the base.
  virtual UString GetTexteApplication(int32_t /*AGenre*/, int32_t /*ANumero*/) { return {}; }
  // The text shown for AVersion (its first ANombre numbers) of another
  // application: kind ATypeApplication (as GetTypeApplication), product
  // AProduit (TypeProduitCorvalis); empty in the base.
  virtual UString GetLibelleVersionAutre(const TypeVersion& /*AVersion*/, int32_t /*ANombre*/,
                                         uint8_t /*ATypeApplication*/, uint8_t /*AProduit*/,
                                         uint32_t /*AOptions*/) {
    return {};
  }

  // The application kind: a position in the table of kind identifiers.
  virtual int32_t GetGenreApplication() { return GetTypeApplication(); }
  virtual UString GetNomApplication() { return {}; }
  // The product's short name, a blank and the year label.
  virtual UString GetNomProduitAnnee() { return {}; }
  // The label of the application's own version, or of AVersion, cut to its
  // first ANombre numbers. AContexteExecution: the execution context whose
  // server name option KLibelleAvecNomServeur adds; nil: the registered one.
  virtual UString GetLibelleVersionApplication(int32_t /*ANombre*/,
                                               IInterface* /*AContexteExecution*/,
                                               uint32_t /*AOptions*/) {
    return {};
  }
  virtual UString GetLibelleVersion(const TypeVersion& /*AVersion*/, int32_t /*ANombre*/,
                                    IInterface* /*AContexteExecution*/, uint32_t /*AOptions*/) {
    return {};
  }
  // The published major version ADecalage steps away from AMajeure for the
  // product AProduit (TypeProduitCorvalis); AMajeure when there is none.
  virtual int32_t GetVersionVoisine(uint8_t /*AProduit*/, int32_t AMajeure, int32_t /*ADecalage*/) {
    return AMajeure;
  }
  virtual UString GetNomProduitRapport() { return {}; }
  // The row of the kind table ("SERVEUR" for the server).
  virtual UString GetIdentifiantGenre() { return {}; }
  // The year label of the application's major version.
  virtual UString GetAnnee() { return {}; }
  // The distribution country code ("fr").
  virtual UString GetCodePays() { return {}; }
  // TypeProduitCorvalis; 0 (none) in the base.
  virtual uint8_t GetProduit() { return 0; }
  // A folder of the application, ending with "/": AGenreDossier 0 the common
  // data, 1 the user's data, 2 the private temporary folder; ADepth adds the
  // product, the kind, the version folder; AOptions as KOptionRepertoire*.
  virtual UString GetRepertoire(int32_t /*AGenreDossier*/, int32_t /*AProfondeur*/,
                                const UString& /*ASousDossier*/, uint32_t /*AOptions*/) {
    return {};
  }
  // The same for the kind identifier AIdentifiantGenre.
  virtual UString GetRepertoirePour(const UString& /*AIdentifiantGenre*/, int32_t /*AGenreDossier*/,
                                    const UString& /*ASousDossier*/, uint32_t /*AOptions*/,
                                    int32_t /*AProfondeur*/) {
    return {};
  }
};

// Options of the version labels: the label starts with nothing, or with the
// application name (the product's short name when neither is given); the
// execution context's server name is added.
inline constexpr uint32_t KLibelleSansNom = 1;
inline constexpr uint32_t KLibelleAvecNomApplication = 2;
inline constexpr uint32_t KLibelleAvecNomServeur = 4;
// Options of the folders: create the folder; add the distribution country.
inline constexpr uint32_t KOptionRepertoireCreer = 1;
inline constexpr uint32_t KOptionRepertoirePays = 2;

// The object registered in the service locator; nil when none is registered
// or off the main thread.
IPtr<IInformationApplication> GetInformationApplication();

}  // namespace tessaron
