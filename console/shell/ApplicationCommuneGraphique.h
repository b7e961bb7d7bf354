// The console's graphical application: the common application frame
// (interlocutors, change commands, commit mode) whose main loop is Qt's, and
// which registers the console's graphical services at start-up and removes
// them, in reverse order, at its end.
#pragma once

#include "service/ApplicationCommuneCorva.h"

namespace tessaron {

class TApplicationCommuneGraphique : public TApplicationCommuneCorva {
 public:
  TS_CLASSE(TApplicationCommuneGraphique, TApplicationCommuneCorva)
  explicit TApplicationCommuneGraphique(bool ALibererSurDerniereReference)
      : TApplicationCommuneCorva(ALibererSurDerniereReference) {}

  // The common frame's, then in order: the message-box stack
  // (IPileGestionMessageSimple over the skinned handler), the console's skin
  // manager (IGestionSkin: skin 1 "Souris", skin 0 the display setting's
  // colour set, "Souris" when absent), the image cache (IGestionCacheImages),
  // IZorbelin; then the named cursors and the console's
  // IInformationApplication.
  void Initialiser() override;
  // Removes them in reverse order, then the common frame's.
  void Finaliser() override;

 protected:
  ~TApplicationCommuneGraphique() override = default;
  // Qt's application loop, until the main loop is terminated.
  void ExecuterTours() override;
};

}  // namespace tessaron
