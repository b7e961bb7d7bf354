// The console's named mouse cursors: a process-wide table from a number to a
// cursor, so that a number stands for the same cursor in every control (the
// list grid's hint cursor is 2). The pictures are PNGs of ours, compiled in
// as named resources under the cursors' names, each with its hot spot (the
// PNG's "HotSpot" text, "x,y"). Loaded when the application starts; a number
// without a picture gives the default cursor. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class QCursor;

namespace tessaron {

struct TCurseurNomme {
  int32_t Numero;
  std::string_view Nom;
};

constexpr int32_t KNombreCurseursNommes = 37;
constexpr int32_t crCurseurClicDroit = 2;

// The 37 cursors by number, 1 to 37 in order.
const std::array<TCurseurNomme, KNombreCurseursNommes>& CurseursNommes();

// Loads every named cursor into the table from the named resources (again:
// the table is replaced). Runs by itself when the application object is
// made; a cursor without a resource or with a picture that does not decode
// is left out.
void ChargerCurseursNommes();
// The same from another source of pictures: the PNG bytes of a name, empty
// when it has none.
using TSourceCurseurs = std::function<std::string_view(std::string_view ANom)>;
void ChargerCurseursNommes(const TSourceCurseurs& ASource);

// Whether the table holds a cursor for ANumero.
bool CurseurEcranDefini(int32_t ANumero);
// The cursor of ANumero; the default arrow when the table has none. Needs
// the application object.
QCursor CurseurEcran(int32_t ANumero);

}  // namespace tessaron
