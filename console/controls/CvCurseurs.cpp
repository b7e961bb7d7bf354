/*
 * Returns a table of value-initialised entries, reports each screen cursor as undefined and gives
 * a default QCursor for any number.
 */
#include "console/controls/CvCurseurs.h"

#include <QCursor>

namespace tessaron {

const std::array<TCurseurNomme, KNombreCurseursNommes>& CurseursNommes() {
  static const std::array<TCurseurNomme, KNombreCurseursNommes> LTable{};
  return LTable;
}
void ChargerCurseursNommes() {}
bool CurseurEcranDefini(int32_t) { return false; }
QCursor CurseurEcran(int32_t) { return QCursor(); }

}  // namespace tessaron
