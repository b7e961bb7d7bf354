/*
 * Derives the file name from the clock at each request, so a new day or month changes file without
 * any rotation step, and builds the line, stamped or not, that the base class writes.
 */
#include "journal/JournalHttpPeriodiqueSimple.h"

#include "journal/InstantJournal.h"

namespace tessaron {

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(UString ANom, UString AModeleChemin,
                                                           bool AQuotidien, bool AHorodate,
                                                           bool AAnnonce, int32_t ATailleMaxMo,
                                                           bool AAdministrable)
    : TCustomJournal(std::move(ANom), std::move(AModeleChemin), false, ATailleMaxMo,
                     AAdministrable),
      FQuotidien(AQuotidien),
      FHorodate(AHorodate),
      FAnnonce(AAnnonce) {}

// For 8 March 2026 and the extension ".log": "2026-03.log", or "2026-03-08.log" when daily. With
// the year first and zero padding, sorting by name sorts by date.
UString TJournalHttpPeriodiqueSimple::NomFichierPour(double ADate) {
  const TypeInstantJournal i = DecomposerInstant(ADate);
  UString LPrefixe = ChiffresJournal(i.Annee, 4) + u"-" + ChiffresJournal(i.Mois, 2);
  if (FQuotidien) LPrefixe += u"-" + ChiffresJournal(i.Jour, 2);
  return Repertoire() + LPrefixe + Extension();
}

UString TJournalHttpPeriodiqueSimple::NomFichierCourant() {
  return NomFichierPour(MaintenantJournal());
}

void TJournalHttpPeriodiqueSimple::EcrireLigne(const UString& ATexte) {
  try {
    if (!FHorodate) {
      EcrireBrut(Indentation() + ATexte);
      return;
    }
    // One instant serves all the fields, so a stamp cannot mix two seconds or two days. The
    // indentation comes after the stamp, which keeps the stamps aligned.
    const TypeInstantJournal i = DecomposerInstant(MaintenantJournal());
    const UString LHorodatage = ChiffresJournal(i.Jour, 2) + u"/" + ChiffresJournal(i.Mois, 2) +
                                u"/" + ChiffresJournal(i.Annee, 4) + u" " +
                                ChiffresJournal(i.Heure, 2) + u":" + ChiffresJournal(i.Minute, 2) +
                                u":" + ChiffresJournal(i.Seconde, 2) + u":" +
                                ChiffresJournal(i.Milli, 3);
    EcrireBrut(LHorodatage + u" : " + Indentation() + ATexte);
  } catch (...) {
    // The line is lost; the caller goes on.
  }
}

// The old state is read before the base class changes it: setting the same state again announces
// nothing.
void TJournalHttpPeriodiqueSimple::SetActif(bool AActif) {
  const bool LAncien = GetActif();
  TCustomJournal::SetActif(AActif);
  if (FAnnonce && LAncien != AActif) Ecrire(AActif ? u"Trace activée" : u"Trace désactivée");
}

TJournalHttpPeriodiqueSimpleStats::TJournalHttpPeriodiqueSimpleStats(
    UString ANom, UString AModeleChemin, bool AQuotidien, bool AHorodate, bool AAnnonce,
    int32_t ATailleMaxMo, UString ALibelle)
    : TJournalHttpPeriodiqueSimple(std::move(ANom), std::move(AModeleChemin), AQuotidien, AHorodate,
                                   AAnnonce, ATailleMaxMo),
      FLibelle(std::move(ALibelle)) {}

// Dates count in days, so 1.0 less is this time yesterday. A monthly journal gets the current
// month's file, except on the 1st: 1 March gives February's.
UString TJournalHttpPeriodiqueSimpleStats::GetCheminLogHier() {
  return NomFichierPour(MaintenantJournal() - 1.0);
}

}  // namespace tessaron
