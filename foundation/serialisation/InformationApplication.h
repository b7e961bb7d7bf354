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
                                         uint8_t /*ATypeApplication*/, uint8_t /*AProduit*/, uint32_t /*AOptions*/) {
    return {};
  }
};

// The object registered in the service locator; nil when none is registered
// or off the main thread.
IPtr<IInformationApplication> GetInformationApplication();

}  // namespace tessaron
