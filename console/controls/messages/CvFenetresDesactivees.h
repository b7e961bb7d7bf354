// The application's other windows kept from taking input while a wait screen
// or a wait runs (the platform's DisableTaskWindows and EnableTaskWindows),
// and the console's waiting object whose DesactiverAutresFenetres does it.
// Main thread only.
#pragma once

#include <memory>

#include "service/application/AttenteRetourAsynchrone.h"

class QWidget;

namespace tessaron {

// The windows one call disabled, enabled again from this list only: a window
// disabled by someone else before stays so.
class TFenetresDesactivees {
 public:
  TFenetresDesactivees();
  ~TFenetresDesactivees();
  TFenetresDesactivees(const TFenetresDesactivees&) = delete;
  TFenetresDesactivees& operator=(const TFenetresDesactivees&) = delete;

  // Disables every visible and enabled top-level window of the application
  // but AGarder (nil: all of them) and adds them to the list.
  void Desactiver(QWidget* AGarder);
  // Enables again the windows of the list that still exist; empties it.
  void Reactiver();
  bool Vide() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> F;
};

// The waiting object of the console: beginning a wait disables the
// application's windows, ending it enables them again.
class TAttenteRetourAsynchroneConsole : public TAttenteRetourAsynchrone {
 public:
  TS_CLASSE(TAttenteRetourAsynchroneConsole, TAttenteRetourAsynchrone)
  TAttenteRetourAsynchroneConsole();
  explicit TAttenteRetourAsynchroneConsole(TBoucleMessages& ABoucle);
  ~TAttenteRetourAsynchroneConsole() override;

  void DesactiverAutresFenetres(bool ADesactiver) override;

 private:
  TFenetresDesactivees FFenetres;
};

}  // namespace tessaron
