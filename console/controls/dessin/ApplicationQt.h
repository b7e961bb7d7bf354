// The console's application objects: Qt's (TApplicationQt), whose notify
// hands every exception of an event to the application's error handler and
// which serves the main TBoucleMessages inside Qt's loop (BoucleQt.h), and
// the application frame whose main loop is Qt's (TApplicationCorvaQt).
// Only the console's sources include this header.
#pragma once

#include <QApplication>
#include <memory>

#include "console/controls/dessin/BoucleQt.h"
#include "service/application/ApplicationCorva.h"

namespace tessaron {

class TApplicationQt : public QApplication {
 public:
  // Qt's dispatcher is its Unix one (not GLib's): it says it is about to
  // sleep only when its queue is empty, which is when idle services run.
  TApplicationQt(int& AArgc, char** AArgv);
  ~TApplicationQt() override;

  // An exception of the event's handling goes to GererErreurApplication;
  // the event then counts as not handled.
  bool notify(QObject* ADestinataire, QEvent* AEvenement) override;

 private:
  std::unique_ptr<TBoucleQt> FBoucle;
};

class TApplicationCorvaQt : public TApplicationCorva {
 public:
  TS_CLASSE(TApplicationCorvaQt, TApplicationCorva)
  using TApplicationCorva::TApplicationCorva;

 protected:
  // Qt's application loop, until the main loop is terminated.
  void ExecuterTours() override;
};

}  // namespace tessaron
