/*
 * Limits presence answers by counting requests that fall in the same clock second, and keeps the
 * recent pauses for two listings. A check reads the clock once; while a pause runs it only tests
 * the elapsed time, otherwise it updates the count and may start a pause. The counters carry over
 * between calls, so each call to the check changes the outcome of the next. The listings only read
 * the stored pauses.
 */
#include "network/BlackListageLimitationDemandeDePresence.h"

#include <chrono>
#include <cmath>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"

namespace tessaron {

namespace {

TDateTime LimHorlogeSysteme() {
  using namespace std::chrono;
  const double s = duration<double>(HorlogeMurale().Maintenant().time_since_epoch()).count();
  // Dates count in days: the clock's epoch is day 25569, and 43200 seconds later gives 25569.5.
  return 25569.0 + s / 86400.0;
}

UString LimFormater(UStringView AFormat, TDateTime ADate) {
  // A date that cannot be formatted becomes empty text, so one bad entry does not abort a whole
  // listing.
  try {
    return FormaterDate(AFormat, ADate);
  } catch (const Exception&) {
    return {};
  }
}

}  // namespace

UString DateHeureEnChaine(TDateTime ADate) {
  UString r = LimFormater(ParametresDate().FormatDateCourt, ADate);
  if (ADate.Valeur != std::floor(ADate.Valeur)) r += u" " + LimFormater(u"hh:nn:ss", ADate);
  return r;
}

TClassLimitationDemandeDePresence::TClassLimitationDemandeDePresence(THorlogeLimitation AHorloge)
    : FHorloge(std::move(AHorloge)) {
  FDateSortieLimitationSignalerPresence = Maintenant();
}

TDateTime TClassLimitationDemandeDePresence::Maintenant() const {
  // Calling an empty std::function would throw, hence the test.
  return FHorloge ? FHorloge() : LimHorlogeSysteme();
}

bool TClassLimitationDemandeDePresence::AutoriserSignalerPresence() {
  const TDateTime LMaintenant = Maintenant();
  if (FSignalerPresenceEnLimitation) {
    // Whole seconds, counted on milliseconds so that rounding never adds one.
    const double LMs =
        std::round((LMaintenant - FDateSortieLimitationSignalerPresence) * 86400000.0);
    // The date holds the start of the pause. With a delay of 10, 10.999 s is still refused and
    // 11.000 s ends the pause.
    if (LMs / 1000.0 < FDelaiLimitationPourLesDemandesDePresenceEnSecondes + 1.0) return false;
    FSignalerPresenceEnLimitation = false;
    FSecondeCourantePourSignalerPresence = 0;
    FNombreSignalerPresenceDansSecondeCourante = 0;
    return true;
  }
  int32_t h = 0, m = 0, s = 0;
  try {
    DecoderHeure(LMaintenant, h, m, s);
  } catch (const Exception&) {
    // An undecodable time is refused and leaves the counters untouched.
    return false;
  }
  if (static_cast<uint16_t>(s) != FSecondeCourantePourSignalerPresence) {
    FNombreSignalerPresenceDansSecondeCourante = 0;
    FSecondeCourantePourSignalerPresence = static_cast<uint16_t>(s);
    return true;
  }
  ++FNombreSignalerPresenceDansSecondeCourante;
  if (FNombreSignalerPresenceDansSecondeCourante <= FNombreSignalerPresenceParSecondeMaximum)
    return true;
  // The request that starts the pause is still answered; refusals begin with the next one.
  FSignalerPresenceEnLimitation = true;
  FDateSortieLimitationSignalerPresence = LMaintenant;
  if (FPauses.empty() || FPauses.front().HeureEvenement.Valeur != LMaintenant.Valeur)
    FPauses.push_front({LMaintenant});
  while (FPauses.size() > KNombreMaxPausesPresence) FPauses.pop_back();
  return true;
}

UString
TClassLimitationDemandeDePresence::ProduireChainePourAffichageEvenementLimitationDemandeDePresence()
    const {
  UString r;
  for (const auto& p : FPauses) r += DateHeureEnChaine(p.HeureEvenement) + u";";
  return r;
}

UString TClassLimitationDemandeDePresence::
    ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() const {
  if (FPauses.empty()) return {};
  UString r =
      u"<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px>"
      u"<TR><TD COLSPAN=2 class=titreborddroit>Saturation du serveur sur le réseau local</TD></TR>";
  // The time has its own column here, so midnight is shown too, unlike in the text listing.
  for (const auto& p : FPauses)
    r += u"<TR><TD class=contenubordgauche >" +
         LimFormater(ParametresDate().FormatDateCourt, p.HeureEvenement) +
         u"</TD><TD class=contenuborddroit>" + LimFormater(u"hh:nn:ss", p.HeureEvenement) +
         u"</TD></TR>";
  return r + u"</TABLE><BR>";
}

}  // namespace tessaron
