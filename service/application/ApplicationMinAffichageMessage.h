// The application that only shows one message and ends, the common options
// of the products, and the check that builds it when the server is started
// outside the service manager without leave to run so.
#pragma once

#include "database/OptionsCommunProduits.h"
#include "service/application/ApplicationCorva.h"

namespace tessaron {

// Reads the options from the machine's key store: the value of the same name
// under "Software\Tessaron\Options", an integer (non-zero: true) or the text
// "1"; an absent value, or a key store that cannot be read, leaves the default.
void LireOptionsCommunProduits();

class TApplicationMinAffichageMessage : public TApplicationCorva {
 public:
  TS_CLASSE(TApplicationMinAffichageMessage, TApplicationCorva)
  TApplicationMinAffichageMessage(UString ATitre, UString AMessage);
  const UString& Titre() const { return FTitre; }
  const UString& Message() const { return FMessage; }
  // Shows the message and ends the loop; Run then returns EXIT_FAILURE.
  void Demarrer() override;
  // Standard error (there is no window here): the title, then the text, one
  // line each.
  void AfficherMessage(const UString& ATitre, const UString& AMessage) override;
  int Run() override;

 protected:
  ~TApplicationMinAffichageMessage() override;

 private:
  UString FTitre, FMessage;
  bool FAffiche = false;
};

// True when a debugger traces this process (its TracerPid is not 0).
bool DebogueurPresent();

// True, with a new message application ("Lancement impossible"), when the
// process was not started by the service manager, the option
// autoriserlancementserveursansservicent is not set and no debugger is
// attached; false and nil otherwise.
bool ApplicationMessageSiHorsService(IPtr<TApplicationCorva>& AApplication);

}  // namespace tessaron
