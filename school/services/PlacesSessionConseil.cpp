#include "school/services/PlacesSessionConseil.h"

#include <algorithm>
#include <cmath>

#include "school/interfaces/core/ExceptionsServices.h"

namespace tessaron {

TPlageHoraireConseil CalculerPlageHoraireConseil(
    uint32_t APlacesParSequence, uint32_t ADureeParJour, uint32_t APlaceRelativeAEdT,
    uint32_t APlacesParSequenceGrille, uint32_t ANouvellePlaceDebut, uint32_t ANouvellePlaceFin,
    uint32_t ANouvellePlaceParSequence) {
  if (APlacesParSequence == 0 || APlacesParSequenceGrille == 0 || ANouvellePlaceParSequence == 0)
    throw EArgumentInvalide(u"Aucune place par séquence");
  if (ADureeParJour == 0) throw EArgumentInvalide(u"La durée par jour ne peut être nulle.");
  if (ANouvellePlaceFin < ANouvellePlaceDebut)
    throw EArgumentInvalide(u"La fin de la journée précède son début");
  const int64_t G = APlacesParSequenceGrille, P = ANouvellePlaceParSequence;
  const int64_t L = (P % G == 0 && P >= G) ? (P / G) * int64_t(APlaceRelativeAEdT)
                                           : P * (int64_t(APlaceRelativeAEdT) / G);
  TPlageHoraireConseil r;
  r.DureeParJour = ADureeParJour;
  r.Decalage = int64_t(ANouvellePlaceDebut) - L;
  r.PlacesParJour = int64_t(ANouvellePlaceFin) - int64_t(ANouvellePlaceDebut);
  r.Echelle = double(P) / double(APlacesParSequence);
  return r;
}

TPlaceConseil NouvellePlaceConseil(const TPlageHoraireConseil& APlage, uint32_t APlace,
                                   uint32_t ADuree, TypeEtatCours AEtat) {
  const int64_t D = APlage.DureeParJour, N = APlage.PlacesParJour;
  const bool LPlace = AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
  const int64_t LCreneau =
      LPlace ? int64_t(std::nearbyint(double(APlace % D) * APlage.Echelle)) - APlage.Decalage
             : int64_t(KPlaceConseilNonPlace);
  int64_t LDuree = std::max<int64_t>(1, int64_t(std::nearbyint(double(ADuree) * APlage.Echelle)));
  TPlaceConseil r;
  r.Etat = AEtat;
  if (LPlace && (LCreneau < 0 || LCreneau + LDuree > N)) r.Etat = TypeEtatCours::APoser;
  LDuree = std::min(LDuree, N);
  r.Duree = uint32_t(std::max<int64_t>(LDuree, 0));
  const bool LReste = r.Etat == TypeEtatCours::Impose || r.Etat == TypeEtatCours::Pose;
  r.Place = LReste ? uint32_t((int64_t(APlace) / D) * N + LCreneau) : KPlaceConseilNonPlace;
  return r;
}

std::vector<std::pair<uint32_t, uint32_t>> DecouperIndisponibiliteConseil(
    const TPlageHoraireConseil& APlage, uint32_t ADebut, uint32_t AFin) {
  std::vector<std::pair<uint32_t, uint32_t>> r;
  const int64_t D = APlage.DureeParJour, N = APlage.PlacesParJour, o = APlage.Decalage;
  const double x = APlage.Echelle;
  if (!((o < 0 && -o < N) || (o >= 0 && o < D))) return r;
  const int64_t a = ADebut, b = AFin;
  const int64_t sa = a % D, sb = b % D, LPremier = a / D, LDernier = b / D;
  for (int64_t i = LPremier; i <= LDernier; ++i) {
    int64_t s = i == LPremier ? int64_t(std::floor(double(sa) * x)) - o : 0;
    int64_t e = N - 1;
    if (i == LDernier && sb < D - 1)
      e = std::max<int64_t>(0, int64_t(std::floor(double(sb + 1) * x)) - 1) - o;
    if ((s < 0 && e >= 0) || (0 <= s && s < N && sa == 0)) s = 0;
    if ((e >= N && s >= 0) || (0 <= e && e < N && sb == D - 1)) e = N - 1;
    if (e < s) e = s;
    if (0 <= s && s < N && 0 <= e && e < N)
      r.emplace_back(uint32_t(s + N * i), uint32_t(e + N * i));
  }
  return r;
}

}  // namespace tessaron
