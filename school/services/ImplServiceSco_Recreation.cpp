// The service of the recesses of the school day (IServiceRecreation): the
// frame's creation, setters and deletions, with the table's checks; the
// table refuses a place that already has a recess. A recess is moved to the
// nearest place towards midday by ModifierPlaceDePreexistante, in a level of
// its own so that a recess it deleted to make room comes back when the move
// fails. Only recess rows change. Main thread only.
#include <cstdint>
#include <optional>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Recreation.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PasDePlaceRecreation,
                  u"Problème pour trouver une nouvelle place à une récréation pré-définie");

namespace service_recreation {

constexpr auto& Recreations = TableSco<&TBaseXiSco::XiRecreation>;

// A cursor over the places of the day, one way: forwards up to the day's
// last place, backwards down to 0.
class TCurseurPlaces {
 public:
  TCurseurPlaces(int64_t ADepart, int64_t ASens, int64_t APlacesParJour)
      : FPlace(ADepart), FSens(ASens), FDerniere(APlacesParJour - 1) {}
  bool Avancer() {
    if (FSens > 0 ? FPlace >= FDerniere : FPlace <= 0) return false;
    FPlace += FSens;
    return true;
  }
  uint32_t Place() const { return static_cast<uint32_t>(FPlace); }

 private:
  int64_t FPlace;
  int64_t FSens;
  int64_t FDerniere;
};

// Free for ARecreation: no recess there, or that recess itself.
bool PlaceLibre(TXiRecreation* t, uint32_t APlace, uint32_t ARecreation) {
  const uint32_t n = t->RecreationAPlace(APlace);
  return n == 0 || n == ARecreation;
}

std::optional<uint32_t> PremierePlaceLibre(TXiRecreation* t, TCurseurPlaces c,
                                           uint32_t ARecreation) {
  while (c.Avancer())
    if (PlaceLibre(t, c.Place(), ARecreation)) return c.Place();
  return std::nullopt;
}

// The place of the first recess on the way that may be deleted, deleted
// through the service.
std::optional<uint32_t> PlaceLibereeEnSupprimant(TBaseXiSco* B, TCurseurPlaces c) {
  TXiRecreation* t = B->XiRecreation();
  while (c.Avancer()) {
    const uint32_t n = t->RecreationAPlace(c.Place());
    if (n != 0 && t->PeutSupprimer(n)) {
      ServiceRequis<IServiceRecreation>(B)->Supprimer(n);
      return c.Place();
    }
  }
  return std::nullopt;
}

void ModifierPlaceDePreexistante(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiRecreation* t = B->XiRecreation();
  const uint32_t P = Parametre<uint32_t>(a, u"APlace");
  const int64_t D = B->ParametresGrille()->GetPlacesParJour();
  const int64_t LSens = P < D / 2 ? 1 : -1;
  std::optional<uint32_t> LPlace;
  if (PlaceLibre(t, P, a.Numero))
    LPlace = P;
  else
    LPlace = PremierePlaceLibre(t, TCurseurPlaces(P, LSens, D), a.Numero);
  if (!LPlace) LPlace = PlaceLibereeEnSupprimant(B, TCurseurPlaces(P - LSens, LSens, D));
  if (!LPlace) throw EErreurAnormale(Charger(RS_PasDePlaceRecreation));
  ServiceRequis<IServiceRecreation>(B)->ModifierPlace(a.Numero, *LPlace);
}

}  // namespace service_recreation

const TDeclarationService& DeclarationServiceRecreation() {
  using enum TypeOperationDeclaree;
  using namespace service_recreation;
  static const TDeclarationService d{
      .Nom = u"TServiceRecreation",
      .Interface = IServiceRecreation::IID,
      .Table = &Recreations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierPlace", .Genre = Modification},
                     {.Methode = u"ModifierActive", .Genre = Modification},
                     {.Methode = u"ModifierPlaceDePreexistante",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierPlaceDePreexistante},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRecreation);

}  // namespace tessaron
