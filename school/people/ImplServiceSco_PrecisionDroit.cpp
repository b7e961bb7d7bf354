// The rights precisions' service of a base (IServicePrecisionDroit): a
// precision created with its kind, holder and target, handed to another
// holder (alone or by arrays, its kind and target kept) and deleted. The
// same precision may be created twice. No transaction of its own: the
// callers' hold the changes (a user copy's deletion hands its precisions on
// with OOT_AnnulerSiErreur, undone whole by the first failure).
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/model/core/Type_PrecisionDroit.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"

namespace tessaron {

namespace service_precision_droit {

constexpr auto& Precisions = TableSco<&TBaseXiSco::XiPrecisionDroit>;

// A holder's number is of the table of its kind, a target's likewise.
TLienGenreDeclare Titulaire(const char16_t* AMethode) {
  return {.Methode = AMethode,
          .Parametre = u"APour.NumeroPour",
          .ParametreGenre = u"APour.Genre",
          .TypeGenre = &InfoType<TypeGenrePrecisionDroitPour>};
}

}  // namespace service_precision_droit

const TDeclarationService& DeclarationServicePrecisionDroit() {
  using namespace service_precision_droit;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServicePrecisionDroit",
      .Interface = IServicePrecisionDroit::IID,
      .Table = &Precisions,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierPour", .Genre = Modification},
                     {.Methode = u"ModifierTableauPour",
                      .Genre = Modification,
                      .Champ = u"Pour",
                      .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .LiensGenre = {Titulaire(u"Creer"),
                     {.Methode = u"Creer",
                      .Parametre = u"ASur.NumeroSur",
                      .ParametreGenre = u"ASur.Genre",
                      .TypeGenre = &InfoType<TypeGenrePrecisionDroitSur>},
                     Titulaire(u"ModifierPour"),
                     Titulaire(u"ModifierTableauPour")},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePrecisionDroit);

}  // namespace tessaron
