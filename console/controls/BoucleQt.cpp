/*
 * Waits in a nested Qt loop that tests its condition from the dispatcher's aboutToBlock signal,
 * and swaps an error handler held in a function-local static.
 */
#include "console/controls/BoucleQt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include <utility>

namespace tessaron {

namespace {

TGestionnaireErreurApplication& GestionnaireErreur() {
  static TGestionnaireErreurApplication LGestionnaire;
  return LGestionnaire;
}

}  // namespace

void AttendreEnTraitantEvenementsJusqua(const std::function<bool()>& ACondition) {
  if (ACondition()) return;
  if (QCoreApplication::closingDown()) return;
  QEventLoop LBoucle;
  // The lambda refers to ACondition and LBoucle, so the connection is cut before either goes out
  // of scope.
  const QMetaObject::Connection LConnexion =
      QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &LBoucle,
                       [&] {
                         if (ACondition()) LBoucle.quit();
                       });
  LBoucle.exec();
  QObject::disconnect(LConnexion);
}

TGestionnaireErreurApplication SetGestionnaireErreurApplication(TGestionnaireErreurApplication AGestionnaire) {
  return std::exchange(GestionnaireErreur(), std::move(AGestionnaire));
}

}  // namespace tessaron
