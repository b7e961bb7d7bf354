// The console's main window: tabs over a display collection, the page
// "Serveurs" with the servers of the machine and their commands, and one
// page per logged-in server.
#pragma once

#include <memory>

class QWidget;

namespace tessaron {

class TServeursConsole;

class TFenetrePrincipale {
 public:
  // AServeurs outlives the window.
  explicit TFenetrePrincipale(TServeursConsole& AServeurs);
  ~TFenetrePrincipale();
  TFenetrePrincipale(const TFenetrePrincipale&) = delete;
  TFenetrePrincipale& operator=(const TFenetrePrincipale&) = delete;

  // The top-level window (owned by this object).
  QWidget* Fenetre() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace tessaron
