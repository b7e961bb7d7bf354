// The console's graphical application: the common application frame
// (interlocutors, change commands, commit mode) whose main loop is Qt's, and
// which registers the console's graphical services at start-up and removes
// them, in reverse order, at its end.
#pragma once

#include "foundation/objets/DictionnaireExtensions.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

// The console's settings file: "TessaronAdmin.xcfg" in the console's
// component folder (beside the list of administrable servers), created
// when missing. Its display settings are the element "PARAMETRESAFFICHAGE"
// whose child "JEUCOULEURS" names the colour set of the console's windows.
UString FichierParametresConsole();
// That colour set's name; empty when the file, the element or the text is
// absent.
UString JeuCouleursAffichageConsole();

class TApplicationCommuneGraphique : public TApplicationCommuneCorva {
 public:
  TS_CLASSE(TApplicationCommuneGraphique, TApplicationCommuneCorva)
  explicit TApplicationCommuneGraphique(bool ALibererSurDerniereReference)
      : TApplicationCommuneCorva(ALibererSurDerniereReference) {}

  // The common frame's, then in order: the message-box stack
  // (IPileGestionMessageSimple over the skinned handler), the console's skin
  // manager (IGestionSkin: skin 1 "Souris", skin 0 the display setting's
  // colour set, "Souris" when absent or unknown), the image cache
  // (IGestionCacheImages), IZorbelin; then the named cursors and the
  // console's IInformationApplication (named as TessaronConsole names it,
  // so both reach the same list lock and pipes). A service already
  // registered by someone else raises EListError; what was registered stays
  // for Finaliser.
  void Initialiser() override;
  // Removes them in reverse order (only the entries it made and that are
  // still in place), then the common frame's.
  void Finaliser() override;

 protected:
  ~TApplicationCommuneGraphique() override = default;
  // Qt's application loop, until the main loop is terminated.
  void ExecuterTours() override;

 private:
  TInscriptionExtensions FInscriptions;
};

}  // namespace tessaron
