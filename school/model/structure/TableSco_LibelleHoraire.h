// The clock times of the places of a day: for each place of the grid, the
// time at which it starts and the time at which it ends, as a time of day
// and as shown, with whether each is shown on screen and printed. Places
// without a time take one from the nearest earlier place that has one
// (GetHeureEx); times are written "hh:nn" and read from what users type
// ("8h30", "9h", "9").
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

enum TypePositionPlage : uint8_t { H_Debut, H_Fin };
TS_DECRIRE_ENUM(TypePositionPlage, H_Debut, H_Fin)

struct TypeLibelleHoraire {
  uint32_t Ident = 0;
  uint32_t PlaceDansJour = 0;  // (PlaceDansJour, PositionPlage) unique
  TypePositionPlage PositionPlage = H_Debut;
  TDateTime Horaire = 0;  // 0: not given
  UString StrHoraire;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
TS_DECRIRE_RECORD(TypeLibelleHoraire, (Ident, PlaceDansJour, PositionPlage, Horaire, StrHoraire,
                                       AffichageEcran, AffichageImpression))

class TXiLibelleHoraire_Base : public TXiSco<TypeLibelleHoraire> {
 public:
  TS_CLASSE(TXiLibelleHoraire_Base, TXiSco<TypeLibelleHoraire>)
  TXiLibelleHoraire_Base();

  TIndexComparaison_* IndexPlacePosition() const { return FIndexPlacePosition; }

 protected:
  ~TXiLibelleHoraire_Base() override = default;

 private:
  TIndexComparaison_* FIndexPlacePosition;
};

class TXiLibelleHoraire : public TXiLibelleHoraire_Base {
 public:
  TS_CLASSE(TXiLibelleHoraire, TXiLibelleHoraire_Base)
  // AGrille gives the places per day and the length of a place.
  explicit TXiLibelleHoraire(const IParametresGrille* AGrille);

  // The row of that place and position; 0 when none.
  uint32_t ChercherLibelleHoraire(uint32_t APlace, TypePositionPlage APosition);
  // False, and the record cleared, when there is no row.
  bool LireLibelleHoraire(uint32_t APlace, TypePositionPlage APosition,
                          TypeLibelleHoraire& AEnregistrement);
  // 0 (the empty text, false) when there is no row.
  TDateTime GetHeure(TypePositionPlage APosition, uint32_t APlace);
  void GetStrHeure(TypePositionPlage APosition, uint32_t APlace, UString& ATexte);
  bool GetAffichageEcran(TypePositionPlage APosition, uint32_t APlace);
  bool GetAffichageImpression(TypePositionPlage APosition, uint32_t APlace);
  // The row's time; for a row without one, the time of the nearest earlier
  // row of the position that has one, plus a place's length per place
  // between; 0 without row, or when the rows before reach place 0, or a
  // missing row, without time.
  TDateTime GetHeureEx(TypePositionPlage APosition, uint32_t APlace);
  void GetStrHeureEx(TypePositionPlage APosition, uint32_t APlace, UString& ATexte);
  // The start of APlace; for the place after the last, the end of the last.
  void StrHeureDebutPlace(uint32_t APlace, UString& ATexte);
  // The end of the last place (and of the place after it), else the start
  // of the next place.
  void StrHeureFinPlace(uint32_t APlace, UString& ATexte);
  // PlacesParJour + 1 records each, by place: the start rows, the end rows;
  // cleared where there is no row.
  void TableauxHoraires(std::vector<TypeLibelleHoraire>& ADebuts,
                        std::vector<TypeLibelleHoraire>& AFins);

  // "hh:nn", with the application's time separator.
  static void TexteDeHoraire(TDateTime AHoraire, UString& ATexte);
  // "8h30", "9h" and "9" as times of day: hours before the first "h",
  // minutes after it (none: 0), each trimmed and read as a decimal number
  // from 0 to 65535; 0 for an empty text and when either part cannot be
  // read.
  static TDateTime HoraireDeTexte(UStringView ATexte);

 protected:
  ~TXiLibelleHoraire() override = default;

 private:
  const TypeLibelleHoraire* TrouverLibelleHoraire(uint32_t APlace, TypePositionPlage APosition);

  const IParametresGrille* FGrille;
};

}  // namespace tessaron
