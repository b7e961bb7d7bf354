// The letter headers' service of a base (IServiceEntete): the whole-record
// creation and rewrite that the base's initial records (the principal header
// a new base needs before its main establishment) and the logo converter
// call. Neither checks that the header may be changed; the rewrite keeps the
// stored number whatever Ident the record carries.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Entete.h"
#include "school/model/structure/TableSco_Entete.h"

namespace tessaron {

namespace service_entete {

TXiClientServeur_* Entetes(TBaseXiSco* b) {
  return b->XiEntete();
}

}  // namespace service_entete

const TDeclarationService& DeclarationServiceEntete() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceEntete",
      .Interface = IServiceEntete::IID,
      .Table = &service_entete::Entetes,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEntete);

}  // namespace tessaron
