// The command line with the system's switch syntax. Parameter 0 is the full
// path of the program; a parameter that is exactly "--" ends the ordinary
// parameters, and those after it are the debug parameters. A switch X is
// written "-X" or "/X", compared with case. Parameters are read from the
// process itself on first use.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TLigneDeCommande : public TClasseNonInstanciable {
 public:
  // The number of ordinary parameters: the index of the last one before the
  // first "--" (all of them without separator); parameter 0 is not counted.
  static int32_t ParamCount();
  // Parameter AIndex, or empty when AIndex is not within 0..ParamCount.
  static UString ParamStr(int32_t AIndex);
  // True when parameter AIndex is "-" or "/" followed by aCommutateur.
  static bool IemeParametreEst(int32_t AIndex, UStringView aCommutateur);
  static bool ParametrePresent(UStringView aCommutateur);
  // At the first occurrence of the switch, gives the parameter after it (empty
  // when the switch is the last ordinary parameter) and returns true; returns
  // false and leaves aValeur alone when the switch is absent.
  static bool ValeurParam(UStringView aCommutateur, UString& aValeur);
  // The parameters after the "--" separator, in order.
  static std::vector<UString> ParamsDbg();

  // Replaces the parameters read from the process (parameter 0 first); an
  // empty list has them read again.
  static void DefinirParametres(std::vector<UString> AParametres);
};

}  // namespace tessaron
