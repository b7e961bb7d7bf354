// The logins: a new one holds the empty login and the empty password.
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {

void TXiAuthentifiant::ValeursParDefaut(TypeAuthentifiant& AEnregistrement) {
  TXiSco<TypeAuthentifiant>::ValeursParDefaut(AEnregistrement);
  AEnregistrement.Login.SetEnClair(u"");
  AEnregistrement.MotDePasse.SetEnClair(u"");
}

}  // namespace tessaron
