// The limiter of presence answers: the UDP server answers at most so many
// presence requests within one clock second; beyond, it pauses for a delay
// and answers none. The pauses are kept (the newest 20) for the
// administration's listings. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

struct TypeEvenementLimitationDemandeDePresence {
  TDateTime HeureEvenement;
};

inline constexpr size_t KNombreMaxPausesPresence = 20;

class TClassLimitationDemandeDePresence {
 public:
  // The time of the checks; the wall clock unless a test gives its own.
  using THorlogeLimitation = std::function<TDateTime()>;

  explicit TClassLimitationDemandeDePresence(THorlogeLimitation AHorloge = {});

  // May the next request be answered. Only the second within the minute is
  // compared, so requests a whole number of minutes apart count together:
  // the limiter can only limit more.
  bool AutoriserSignalerPresence();

  // The pauses, newest first.
  UString ProduireChainePourAffichageEvenementLimitationDemandeDePresence() const;
  UString ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() const;
  const std::deque<TypeEvenementLimitationDemandeDePresence>& Pauses() const { return FPauses; }

  uint32_t FNombreSignalerPresenceParSecondeMaximum = 5;
  uint32_t FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 10;
  uint32_t FNombreSignalerPresenceDansSecondeCourante = 0;
  uint16_t FSecondeCourantePourSignalerPresence = 0;
  bool FSignalerPresenceEnLimitation = false;
  TDateTime FDateSortieLimitationSignalerPresence;

 private:
  TDateTime Maintenant() const;

  THorlogeLimitation FHorloge;
  // Newest first.
  std::deque<TypeEvenementLimitationDemandeDePresence> FPauses;
};

// "dd/mm/yyyy hh:nn:ss" in the process's date settings (the time left out
// at midnight); empty outside the dates' limits.
UString DateHeureEnChaine(TDateTime ADate);

}  // namespace tessaron
