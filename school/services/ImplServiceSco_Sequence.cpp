// The service of the named sequences of the day (IServiceSequence): the
// frame's creations, whole-record rewrite and deletion, with no check or
// transaction of its own; the table refuses a code already used. Main
// thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_Sequence.h"
#include "school/model/timetable/TableSco_Sequence.h"

namespace tessaron {

namespace service_sequence {

constexpr auto& Sequences = TableSco<&TBaseXiSco::XiSequence>;

}  // namespace service_sequence

const TDeclarationService& DeclarationServiceSequence() {
  using enum TypeOperationDeclaree;
  using namespace service_sequence;
  static const TDeclarationService d{
      .Nom = u"TServiceSequence",
      .Interface = IServiceSequence::IID,
      .Table = &Sequences,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"ACode", u"CodeSequence"}, {u"ADuree", u"DureeSequence"}}},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSequence);

}  // namespace tessaron
