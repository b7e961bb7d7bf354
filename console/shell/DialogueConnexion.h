// The supervisor's login to one server: a skinned dialog box with the
// server's name, a password edit and the Caps Lock warning.
#pragma once

#include "foundation/noyau/Chaine.h"

class QWidget;

namespace tessaron {

// Shows the dialog modally over AParent. True when validated, the typed
// password in AMotDePasse (the caller clears it after use); false when
// cancelled, AMotDePasse then empty. The edit's own text is overwritten and
// cleared before the dialog is freed.
bool SaisirMotDePasseSuperviseur(QWidget* AParent, const UString& ANomServeur,
                                 UString& AMotDePasse);

}  // namespace tessaron
