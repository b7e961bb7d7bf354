/*
 * Answers as if no dynamic entry were ever running: setters and installation drop their arguments,
 * and queries return zero, false or nil.
 */
#include "console/controls/I_Saisies.h"

#include <QWidget>

namespace tessaron {

uint8_t GetEtatFinSaisie() { return 0; }
void SetEtatFinSaisie(uint8_t, bool) {}
void SetTestSaisieActive(TypeTestSaisieActive) {}
bool SaisieDynamiqueEnCours(bool) { return false; }
void InstallerControleDynamique(IPtr<IControleDynamiqueSaisie>) {}
IPtr<IControleDynamiqueSaisie> ControleDynamiqueInstalle() { return nullptr; }
bool EstCibleAutorisee(QWidget*, QWidget*) { return false; }

}  // namespace tessaron
