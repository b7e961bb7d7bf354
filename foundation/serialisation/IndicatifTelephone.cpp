/*
 * Corrects a copy of the telephone in two steps: the first four digits are looked up in a prefix
 * table, then a dialling code that is still empty takes the default. A match in the table always
 * leaves a code, so at most one of the two corrections, and one message, applies per call.
 */
#include "foundation/serialisation/IndicatifTelephone.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_IndicatifModifie,
    u"L'indicatif a été modifié.\r\nIl n'était pas compatible avec le n° de téléphone.");
TS_RESOURCESTRING(RS_IndicatifParDefaut,
                  u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (%s) "
                  u"sera utilisé.");

namespace {

struct TPrefixeOutreMer {
  const char16_t* Prefixe;
  const char16_t* Indicatif;
};
// In this order: the first prefix that matches decides.
constexpr TPrefixeOutreMer KPrefixesOutreMer[] = {
    {u"0694", u"+594"}, {u"0690", u"+590"}, {u"0696", u"+596"},
    {u"0692", u"+262"}, {u"0693", u"+262"},
};

}  // namespace

TypeTelephonePortable VerifierIndicatifTelephonePortable(const TypeTelephonePortable& ATelephone,
                                                         UStringView AIndicatifDefaut,
                                                         UString* AMessage) {
  TypeTelephonePortable r = ATelephone;
  UString LMessage;
  if (r.Numero.size() >= 4) {
    UString LChiffres;
    // Blanks and control characters are skipped, so "06 94 12" is compared as "0694". Other
    // separators stay: "06.94" matches no prefix.
    for (char16_t c : r.Numero)
      if (c > u' ') LChiffres += c;
    const UStringView LDebut = UStringView(LChiffres).substr(0, 4);
    for (const TPrefixeOutreMer& p : KPrefixesOutreMer) {
      if (LDebut != p.Prefixe) continue;
      if (r.Indicatif != p.Indicatif) {
        r.Indicatif = p.Indicatif;
        LMessage = Charger(RS_IndicatifModifie);
      }
      break;
    }
  }
  // An empty number keeps its empty code and gives no message.
  if (!r.Numero.empty() && r.Indicatif.empty()) {
    r.Indicatif = UString(AIndicatifDefaut);
    LMessage = Format(RS_IndicatifParDefaut, {UString(AIndicatifDefaut)});
  }
  if (AMessage) *AMessage = std::move(LMessage);
  return r;
}

}  // namespace tessaron
