/*
 * Puts rule values into typed table fields and turns grid and session places into minutes. Ajouter
 * creates one field per column and keeps its interface; Ecrire later finds the field by index and
 * converts the value for the interface that is set. The minute functions work on a
 * TGrilleMinutesExport filled from the base by DeLaBase. PlaceEnMinutesExport counts within a grid
 * week, while PlaceSessionEnMinutesExport walks forward from a date over working days.
 */
#include "school/exchange/RemplisseursExport.h"

#include <cmath>

#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

size_t TChampsTableExportee::Ajouter(IExportTable& ATable, const UString& ANom,
                                     TypeGenreColonneExport AGenre, uint8_t ALongueur,
                                     const UString& ADescription) {
  TChamp c;
  c.Nom = ANom;
  c.Longueur = ALongueur;
  // One of the four interfaces gets set here, and Ecrire picks its conversion from the one that is
  // not null.
  switch (AGenre) {
    case GCE_Num:
      c.Num = ATable.AjouterChampNumerique(ANom, ALongueur, ADescription, 0);
      break;
    case GCE_Chaine:
      c.Chaine = ATable.AjouterChampChaine(ANom, ALongueur, ADescription);
      break;
    case GCE_Date:
      c.Date = ATable.AjouterChampDate(ANom, ALongueur, ADescription);
      break;
    case GCE_Logique:
      c.Logique = ATable.AjouterChampBooleen(ANom, ALongueur, ADescription);
      break;
  }
  FChamps.push_back(std::move(c));
  return FChamps.size() - 1;
}

void TChampsTableExportee::Ecrire(size_t AIndice, const TValeurExport& AValeur,
                                  bool AAvecCodePage) {
  if (AValeur.Genre == TValeurExport::Aucune) return;
  TChamp& c = FChamps[AIndice];
  if (c.Num) {
    c.Num->AffecterValeur(AValeur.ValeurNombre);
  } else if (c.Chaine) {
    // The cut names the column, never the value: some are secrets.
    if (AValeur.ValeurTexte.size() > c.Longueur)
      TTraceSimple::Tracer(KTraceTablesExportees,
                           u"Texte coupé à la longueur du champ : champ " + c.Nom + u", " +
                               U(std::to_string(AValeur.ValeurTexte.size())) +
                               u" caractères pour " + U(std::to_string(c.Longueur)),
                           1);
    c.Chaine->AffecterValeur(AValeur.ValeurTexte, AAvecCodePage);
  } else if (c.Date) {
    c.Date->AffecterDate(AValeur.ValeurNombre);
  } else if (c.Logique) {
    c.Logique->AffecterValeur(AValeur.ValeurNombre != 0);
  }
}

int32_t DureeEnMinutesExport(TypeDuree ADuree) {
  if (ADuree.EstNAN()) return 0;
  return TypeDuree::EnUnitesArrondies(ADuree, 1440);
}

TGrilleMinutesExport TGrilleMinutesExport::DeLaBase(const TContexteExportTables& AContexte) {
  const TParametresGrille& g = *AContexte.Base->ParametresGrille();
  TGrilleMinutesExport r;
  r.PlacesParJour = g.GetPlacesParJour();
  r.PlacesParSemaine = g.GetPlacesParSemaine();
  r.MinutesParPlace = DureeEnMinutesExport(g.GetDureePlace());
  r.MinutesParSequence = DureeEnMinutesExport(g.GetDureeSequence());
  r.DebutJournee = AContexte.DebutJourneeEnMinutes;
  for (int32_t i = 0; i < 7; ++i) r.JoursOuvres[size_t(i)] = g.GetJoursOuvres(i);
  r.PremierJourSemaine = int32_t(g.GetPremierJourSemaine());
  return r;
}

int32_t TGrilleMinutesExport::IndiceJourOuvre(uint32_t ARang) const {
  // The counter moves on worked days alone, since the day test comes first: with indexes 0, 1 and
  // 3 worked, rank 2 skips index 2 and answers 3.
  uint32_t n = 0;
  for (int32_t i = 0; i < 7; ++i)
    if (JoursOuvres[size_t(i)] && n++ == ARang) return i;
  return -1;
}

int32_t TGrilleMinutesExport::IndiceJourDeDate(double ADate) const {
  const int32_t j = JourDeLaSemaine(ADate);
  // Adding 7 sends the days before the first weekday to the end: with first weekday 2, day 1 gives
  // 6 and day 2 gives 0.
  return j < PremierJourSemaine ? j - PremierJourSemaine + 7 : j - PremierJourSemaine;
}

int32_t PlaceEnMinutesExport(const TGrilleMinutesExport& AGrille, uint32_t APlace) {
  if (AGrille.PlacesParJour == 0 || APlace >= AGrille.PlacesParSemaine) return -1;
  const int32_t LJour = AGrille.IndiceJourOuvre(APlace / AGrille.PlacesParJour);
  if (LJour < 0) return -1;
  // With 10 places of 60 minutes a day, a start at 480 and indexes 0, 1 and 3 worked, place 23 is
  // slot 3 of index 3: 4320 + 180 + 480 = 4980.
  return LJour * 1440 + int32_t(APlace % AGrille.PlacesParJour) * AGrille.MinutesParPlace +
         AGrille.DebutJournee;
}

int32_t PlaceFilsEnMinutesExport(const TGrilleMinutesExport& AGrille, uint32_t APlace) {
  return int32_t(int64_t(APlace) * AGrille.MinutesParPlace);
}

int32_t PlacesSessionEnMinutesExport(const TGrilleMinutesExport& AGrille,
                                     uint32_t APlacesParSequence, uint32_t ANombre) {
  if (APlacesParSequence == 0) return 0;
  // Rounds once, after the product: 5 places at 4 to a 55-minute sequence give 68.75, so 69, where
  // a place rounded to 14 first would give 70.
  return int32_t(std::lround(double(ANombre) * AGrille.MinutesParSequence / APlacesParSequence));
}

int32_t PlaceSessionEnMinutesExport(const TGrilleMinutesExport& AGrille, double ADebutSession,
                                    uint32_t APlacesParJour, uint32_t APlacesParSequence,
                                    int32_t ADebutMinutes, uint32_t APlace) {
  if (APlace == 65535 || APlacesParJour == 0) return -1;
  bool LAvecJourOuvre = false;
  for (bool o : AGrille.JoursOuvres) LAvecJourOuvre |= o;
  // Without a working day the search below would never end.
  if (!LAvecJourOuvre) return -1;
  const int32_t LPremier = AGrille.IndiceJourDeDate(ADebutSession);
  int64_t LJours = 0;
  // One move per full day of places. From index 4 with indexes 0 to 4 worked, place 25 at 10 a day
  // moves twice, to 3 and then 4 days. The first day itself is not tested.
  for (uint32_t n = APlace / APlacesParJour; n > 0; --n) {
    do ++LJours;
    while (!AGrille.JoursOuvres[size_t((LPremier + LJours) % 7)]);
  }
  const int64_t r =
      LJours * 1440 +
      PlacesSessionEnMinutesExport(AGrille, APlacesParSequence, APlace % APlacesParJour) +
      ADebutMinutes;
  // The sum is held in 64 bits so that this test can see a result too large for the return type.
  return r > INT32_MAX ? -1 : int32_t(r);
}

}  // namespace tessaron
