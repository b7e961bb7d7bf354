// School holidays of one zone, read from "vacances.xml" (next to the
// program), and the school year they give: the day school resumes after the
// summer holidays and the last school day before the next ones.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

enum TypeZoneDeVacances : int32_t {
  ZoneNulle,
  ZoneA,
  ZoneB,
  ZoneC,
  ZoneCorse,
  ZoneGuadeloupe,
  ZoneMartinique,
  ZoneGuyane,
  ZoneReunion,
  ZoneMayotte,
  ZoneCaledonie,
  ZonePolynesie,
  ZoneStPierreMiquelon,
  ZoneWallisFutuna
};

// The zone's name in the file (empty for ZoneNulle).
UString NomZoneDeVacances(TypeZoneDeVacances AZone);

struct TypeVacanceScolaire {
  TypeIntervalDateTime Periode;  // last school day before, day school resumes
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeVacanceScolaire, (Periode, Libelle))
using TypeTableauVacancesScolaires = std::vector<TypeVacanceScolaire>;

class TUtilitaireTableauVacancesScolaires {
 public:
  static std::vector<TypeIntervalDateTime> GetPeriodes(
      const TypeTableauVacancesScolaires& ATableau);
  // The label of the first period equal to AIntervalle, or empty.
  static UString GetLibelleDePeriode(const TypeTableauVacancesScolaires& ATableau,
                                     const TypeIntervalDateTime& AIntervalle);
};

class TRecuperateurDatesAnneeScolaireZone {
 public:
  // The holidays of AZone around the school year of ADateDebut (ADateLimite:
  // a date at or before 1 August takes the year before). A missing file
  // leaves the table empty; a malformed one raises, naming the file.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateLimite,
                                      TDateTime ADateDebut,
                                      const UString& AChemin = CheminVacancesParDefaut());
  static UString CheminVacancesParDefaut();

  TDateTime GetDateDebutAnneeScolaire() const;
  TDateTime GetDateFinAnneeScolaire() const;
  bool LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }
  const TypeTableauVacancesScolaires& GetVacances() const { return FVacances; }
  // Each period narrowed to the holiday days.
  TypeTableauVacancesScolaires GetVacancesFeries() const;
  int32_t AnneePourCalcul() const { return FAnneePourCalcul; }

 private:
  void Lire(const UString& AChemin);
  bool ZoneCalendaire() const { return FZone == ZoneCaledonie || FZone == ZoneWallisFutuna; }

  TypeZoneDeVacances FZone;
  int32_t FAnneePourCalcul = 0;
  TypeTableauVacancesScolaires FVacances;
};

}  // namespace tessaron
