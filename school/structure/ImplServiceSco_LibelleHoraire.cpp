// The hour labels service of a base (IServiceLibelleHoraire), called by the
// clients, by the grid's converters and by the national import: two labels
// per place of the day (its start and its end), for places 0 to
// PlacesParJour. Times are worked in whole minutes and written "hh:nn", so
// that 08:10 never prints 08:09. A (position, place) without label raises
// "Position-Place incorrects"; a time outside the day, or a carried-over
// change that would push one out of it, raises "Horaire incorrect" and
// writes nothing. No parameter binding. Rights are checked at dispatch.
// Main thread only.
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_LibelleHoraire.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "valeurs/CustomTime.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PositionPlaceIncorrects, u"Position-Place incorrects");
TS_RESOURCESTRING(RS_HoraireIncorrect, u"Horaire incorrect");

namespace service_libelle_horaire {

// Exclusive upper bound: a label can hold 0 to 1439 minutes, so 24:00 (1440) is refused even as
// the end of the last place.
constexpr int32_t KMinutesParJour = 24 * 60;

constexpr auto& Libelles = TableSco<&TBaseXiSco::XiLibelleHoraire>;

int32_t Minutes(TDateTime AHoraire) {
  return TCustomTime::DateTimeEnMinutes(AHoraire);
}

// Accepts a fraction of a day from 0 inclusive to 1 exclusive. The minutes are tested as well,
// because a value just under 1 would leave the day if its conversion gave 1440.
void ControlerHoraire(TDateTime AHoraire) {
  // NaN fails both comparisons.
  if (!(AHoraire.Valeur >= 0 && AHoraire.Valeur < 1) || Minutes(AHoraire) >= KMinutesParJour)
    throw Exception(Charger(RS_HoraireIncorrect));
}

// Holds the service's own methods. Single changes go through Ecrire; changes to several labels run
// inside a transaction scope opened by Remplir or InitialiserParDefaut.
class TMethodesLibelleHoraire : public TObjetInterfacable,
                                public TNonApplicable_IServiceLibelleHoraire {
 public:
  TS_CLASSE(TMethodesLibelleHoraire, TObjetInterfacable)
  TS_INTERFACES(IServiceLibelleHoraire)
  explicit TMethodesLibelleHoraire(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // Changes this one label and leaves its neighbours as they are, even if the times no longer
  // follow each other. The time is checked before the label is looked up, so a bad time is
  // reported first.
  void ModifierHoraire(const TypePositionPlage& APosition, uint32_t APlaceDansJour,
                       TDateTime AHoraire) override {
    ControlerHoraire(AHoraire);
    Ecrire(APosition, APlaceDansJour,
           [&](TypeLibelleHoraire& r) { FixerHoraire(r, Minutes(AHoraire)); });
  }
  void ModifierAffichageEcran(const TypePositionPlage& APosition, uint32_t APlaceDansJour,
                              bool AAfficher) override {
    Ecrire(APosition, APlaceDansJour, [&](TypeLibelleHoraire& r) { r.AffichageEcran = AAfficher; });
  }
  void ModifierAffichageImpression(const TypePositionPlage& APosition, uint32_t APlaceDansJour,
                                   bool AAfficher) override {
    Ecrire(APosition, APlaceDansJour,
           [&](TypeLibelleHoraire& r) { r.AffichageImpression = AAfficher; });
  }

  // Three paths: a typed time without carry-over changes one label, a typed time with carry-over
  // shifts the rest of the day, and an untyped one recomputes the times and flags from APlaceDebut
  // on, ignoring APosition.
  void Remplir(const TypePositionPlage& APosition, uint32_t APlaceDebut, bool ARepercuter,
               bool ADepuisSaisie, TDateTime AHoraire) override {
    ControlerHoraire(AHoraire);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    // A typed midnight is never carried over, even when ARepercuter is true: it sets this label
    // alone.
    if (ADepuisSaisie && (AHoraire.Valeur == 0 || !ARepercuter))
      ServiceRequis<IServiceLibelleHoraire>(FBase)->ModifierHoraire(APosition, APlaceDebut,
                                                                    AHoraire);
    else if (ADepuisSaisie)
      Repercuter(APosition, APlaceDebut, Minutes(AHoraire));
    else
      RemplirParDefaut(APlaceDebut, Minutes(AHoraire));
    // Reached only when every write has succeeded; an exception leaves the scope without
    // validating it.
    LPortee.Valider();
  }

  void InitialiserParDefaut(TDateTime AHoraire) override {
    ControlerHoraire(AHoraire);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TXiLibelleHoraire* t = FBase->XiLibelleHoraire();
    std::vector<uint32_t> LAnciens;
    // The numbers are copied first so that the table is not changed while it is being iterated.
    for (uint32_t n : *t) LAnciens.push_back(n);
    for (uint32_t n : LAnciens) t->Supprimer(n);
    const uint32_t J = FBase->ParametresGrille()->GetPlacesParJour();
    // Both bounds are included: with 10 places per day, places 0 to 10 get 22 labels.
    for (uint32_t p = 0; p <= J; ++p)
      for (TypePositionPlage LPosition : {H_Debut, H_Fin}) {
        TypeLibelleHoraire r;
        t->ValeursParDefaut(r);
        r.PlaceDansJour = p;
        r.PositionPlage = LPosition;
        t->CreerArticle(r);
      }
    // The labels must exist by now, since Remplir only modifies them. At 0 they keep the table's
    // default values.
    if (AHoraire.Valeur != 0)
      ServiceRequis<IServiceLibelleHoraire>(FBase)->Remplir(H_Debut, 0, false, false, AHoraire);
    LPortee.Valider();
  }

 private:
  // Sets the time and its text together, the text being taken from the whole-minute time, so that
  // the two cannot disagree.
  static void FixerHoraire(TypeLibelleHoraire& r, int32_t AMinutes) {
    r.Horaire = TCustomTime::MinutesEnDateTime(AMinutes);
    TXiLibelleHoraire::TexteDeHoraire(r.Horaire, r.StrHoraire);
  }

  // Number 0 means that no label matches; callers can use the result without testing it.
  uint32_t Chercher(TypePositionPlage APosition, uint32_t APlace) const {
    const uint32_t n = FBase->XiLibelleHoraire()->ChercherLibelleHoraire(APlace, APosition);
    if (n == 0) throw Exception(Charger(RS_PositionPlaceIncorrects));
    return n;
  }

  // Reads the whole record, lets AChanger alter it and writes it back, so the fields AChanger
  // leaves alone keep their values. A missing label raises before anything is written.
  template <class F>
  void Ecrire(TypePositionPlage APosition, uint32_t APlace, F&& AChanger) {
    const uint32_t n = Chercher(APosition, APlace);
    TypeLibelleHoraire r;
    FBase->XiLibelleHoraire()->LireExistant(n, r);
    AChanger(r);
    FBase->XiLibelleHoraire()->Modifier(n, r);
  }

  // A typed time carried over the rest of the day: every label from the
  // typed one on moves as much; checked whole before the first write.
  void Repercuter(TypePositionPlage APosition, uint32_t APlaceDebut, int32_t AMinutes) {
    TXiLibelleHoraire* t = FBase->XiLibelleHoraire();
    const int32_t LAncien = Minutes(t->Article(Chercher(APosition, APlaceDebut)).Horaire);
    // The shift may be negative. A label at 08:00 (480) retyped as 08:10 (490) gives +10, and a
    // later one at 12:00 becomes 12:10.
    const int32_t LEcart = AMinutes - LAncien;
    if (LEcart == 0) return;
    const uint32_t J = FBase->ParametresGrille()->GetPlacesParJour();
    std::vector<std::pair<uint32_t, int32_t>> LNouveaux;
    for (uint32_t p = APlaceDebut; p <= J; ++p)
      for (TypePositionPlage LPosition : {H_Debut, H_Fin}) {
        // When the end of a place was typed, the start of that same place comes before it and must
        // not move.
        if (LPosition == H_Debut && p == APlaceDebut && APosition != H_Debut) continue;
        const uint32_t n = Chercher(LPosition, p);
        const int32_t m = Minutes(t->Article(n).Horaire) + LEcart;
        // With a shift of +40, a label at 23:30 (1410) would reach 1450 and the whole change is
        // refused, nothing having been written yet.
        if (m < 0 || m >= KMinutesParJour) throw Exception(Charger(RS_HoraireIncorrect));
        LNouveaux.emplace_back(n, m);
      }
    for (const auto& [n, m] : LNouveaux) {
      TypeLibelleHoraire r;
      t->LireExistant(n, r);
      FixerHoraire(r, m);
      t->Modifier(n, r);
    }
  }

  // Places one place's length apart from APlaceDebut, with the display
  // flags of the sequences (shifted after lunch with full afternoon hours).
  void RemplirParDefaut(uint32_t APlaceDebut, int32_t AMinutes) {
    const TParametresGrille* g = FBase->ParametresGrille();
    const uint32_t J = g->GetPlacesParJour();
    const int32_t d = static_cast<int32_t>(g->GetDureePlaceEnMinutes());
    // A sequence length of 0 counts as 1, which keeps the modulos below from dividing by zero.
    const uint32_t s = g->GetPlacesParSequence() ? g->GetPlacesParSequence() : 1;
    const uint32_t F = g->GetFinDemiPension();
    // How far the afternoon's first place is from a sequence boundary: with F = 5 and s = 2, o =
    // 1, so starts are shown at 0, 2, 4, then at 5, 7, 9.
    const uint32_t o = F % s;
    const bool LDecale = g->GetAvecHeuresPleinesApresMidi() && o != 0;
    // Must come before the next test, whose unsigned subtraction would wrap if APlaceDebut
    // exceeded J + 1.
    if (APlaceDebut > J) throw Exception(Charger(RS_PositionPlaceIncorrects));
    // Tests the end of the last place, the latest time to be written. From place 0 at 08:00 (480)
    // with J = 10, places of 60 minutes end at 1140 and pass; places of 90 reach 1470 and are
    // refused.
    if (AMinutes + static_cast<int64_t>(J + 1 - APlaceDebut) * d >= KMinutesParJour)
      throw Exception(Charger(RS_HoraireIncorrect));
    for (uint32_t p = APlaceDebut, k = 0; p <= J; ++p, ++k) {
      const uint32_t r = LDecale && p >= F ? o : 0;
      Ecrire(H_Debut, p, [&](TypeLibelleHoraire& x) {
        FixerHoraire(x, AMinutes + static_cast<int32_t>(k) * d);
        x.AffichageEcran = x.AffichageImpression = p % s == r;
      });
      // Each end equals the next place's start. Its flags look at p + 1, so an end is shown where
      // a new sequence would begin.
      Ecrire(H_Fin, p, [&](TypeLibelleHoraire& x) {
        FixerHoraire(x, AMinutes + static_cast<int32_t>(k + 1) * d);
        x.AffichageEcran = x.AffichageImpression = (p + 1) % s == r;
      });
      // With F = 5 and s = 2, the end of place 4 got no flag on the previous turn, as 5 % 2 is not
      // 0. It is now marked for printing only, and only if place 4 belongs to the range being
      // filled.
      if (LDecale && p == F && p > 0 && p - 1 >= APlaceDebut)
        Ecrire(H_Fin, p - 1, [](TypeLibelleHoraire& x) { x.AffichageImpression = true; });
    }
  }

  // Raw pointer that this class never deletes; the base must outlive the object.
  TBaseXiSco* FBase;
};

}  // namespace service_libelle_horaire

// Declares no generic operations: the calls are carried out by the object that MethodesPropres
// creates for the base. The declaration is built once, on the first call.
const TDeclarationService& DeclarationServiceLibelleHoraire() {
  using namespace service_libelle_horaire;
  static const TDeclarationService d{
      .Nom = u"TServiceLibelleHoraire",
      .Interface = IServiceLibelleHoraire::IID,
      .Table = &Libelles,
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesLibelleHoraire>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLibelleHoraire);

}  // namespace tessaron
