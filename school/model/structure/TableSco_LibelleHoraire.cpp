// The place times table.
#include "school/model/structure/TableSco_LibelleHoraire.h"

#include <charconv>
#include <cmath>
#include <string>

#include "foundation/noyau/OutilsChaine.h"
#include "foundation/serialisation/UtilitaireFormatage.h"
#include "valeurs/CustomTime.h"

namespace tessaron {

namespace {

// A trimmed decimal number from 0 to 65535; false for anything else.
bool LireNombreHoraire(UStringView ATexte, uint16_t& AValeur) {
  const UStringView t = Rogner(ATexte);
  std::string s;
  s.reserve(t.size());
  for (char16_t c : t) {
    // Refused before the narrowing cast, which would keep only the low byte: U+0131 would become
    // 0x31 and read as the digit 1.
    if (c >= 0x80) return false;
    s.push_back(static_cast<char>(c));
  }
  // An explicit plus sign reads as the original's integer reading does.
  const char* d = s.data();
  const char* f = d + s.size();
  // std::from_chars accepts no leading plus, so it is skipped here: "+8" reads as 8, while "+"
  // alone leaves nothing and is refused below.
  if (d != f && *d == '+') ++d;
  uint16_t v = 0;
  const auto [p, e] = std::from_chars(d, f, v);
  // The whole text must be consumed: "8x" stops early and "70000" overflows uint16_t, so both
  // fail. AValeur is written only on success.
  if (e != std::errc() || p != f || d == f) return false;
  AValeur = v;
  return true;
}

}  // namespace

TXiLibelleHoraire_Base::TXiLibelleHoraire_Base() {
  // Unique on the pair, so a place has at most one start row and one end row, and a search gives a
  // single answer.
  FIndexPlacePosition = CreerIndex(true, {u"PlaceDansJour", u"PositionPlage"});
}

// The grid is kept as a plain pointer that this class never deletes, so it must outlive the table.
// It may be null: each use tests it and falls back to 0.
TXiLibelleHoraire::TXiLibelleHoraire(const IParametresGrille* AGrille) : FGrille(AGrille) {}

const TypeLibelleHoraire* TXiLibelleHoraire::TrouverLibelleHoraire(uint32_t APlace,
                                                                   TypePositionPlage APosition) {
  // A search without result gives 0, which must come back from TrouverArticle as null: the getters
  // below recognise a missing row by that.
  return TrouverArticle(ChercherLibelleHoraire(APlace, APosition));
}

uint32_t TXiLibelleHoraire::ChercherLibelleHoraire(uint32_t APlace, TypePositionPlage APosition) {
  TypeLibelleHoraire LCle;
  LCle.PlaceDansJour = APlace;
  LCle.PositionPlage = APosition;
  return IndexPlacePosition()->Chercher(&LCle, 0);
}

bool TXiLibelleHoraire::LireLibelleHoraire(uint32_t APlace, TypePositionPlage APosition,
                                           TypeLibelleHoraire& AEnregistrement) {
  if (const TypeLibelleHoraire* r = TrouverLibelleHoraire(APlace, APosition)) {
    AEnregistrement = *r;
    return true;
  }
  // Cleared so that a record reused from one call to the next does not keep the previous row's
  // values.
  AEnregistrement = TypeLibelleHoraire();
  return false;
}

TDateTime TXiLibelleHoraire::GetHeure(TypePositionPlage APosition, uint32_t APlace) {
  const TypeLibelleHoraire* r = TrouverLibelleHoraire(APlace, APosition);
  // A result of 0 stands both for a missing row and for a row without a time; LireLibelleHoraire
  // tells them apart.
  return r ? r->Horaire : TDateTime(0);
}

void TXiLibelleHoraire::GetStrHeure(TypePositionPlage APosition, uint32_t APlace, UString& ATexte) {
  const TypeLibelleHoraire* r = TrouverLibelleHoraire(APlace, APosition);
  ATexte = r ? r->StrHoraire : UString();
}

bool TXiLibelleHoraire::GetAffichageEcran(TypePositionPlage APosition, uint32_t APlace) {
  const TypeLibelleHoraire* r = TrouverLibelleHoraire(APlace, APosition);
  return r && r->AffichageEcran;
}

bool TXiLibelleHoraire::GetAffichageImpression(TypePositionPlage APosition, uint32_t APlace) {
  const TypeLibelleHoraire* r = TrouverLibelleHoraire(APlace, APosition);
  return r && r->AffichageImpression;
}

// Walks back from APlace until a row has a time. Suppose places 5 and 4 have none, place 3 has
// 10:00 and a place lasts 30 minutes: p goes from 5 to 4, the loop stops on row 3, and the result
// is 10:00 plus (5 - 3) lengths, 11:00.
TDateTime TXiLibelleHoraire::GetHeureEx(TypePositionPlage APosition, uint32_t APlace) {
  const TypeLibelleHoraire* r = TrouverLibelleHoraire(APlace, APosition);
  if (!r) return 0;
  if (r->Horaire != 0 || APlace == 0) return r->Horaire;
  uint32_t p = APlace;
  const TypeLibelleHoraire* LPrecedent = nullptr;
  while (p > 0) {
    LPrecedent = TrouverLibelleHoraire(p - 1, APosition);
    // Stops with p one above the place of LPrecedent, which the final calculation relies on when
    // it uses p - 1.
    if (!LPrecedent || LPrecedent->Horaire != 0) break;
    --p;
  }
  // Covers both failures: the walk reached place 0 without a time, or it met a missing row.
  if (p == 0 || !LPrecedent || LPrecedent->Horaire == 0) return 0;
  // Without a grid the length is 0, so the earlier time is returned unchanged.
  const double LDuree = FGrille ? static_cast<double>(FGrille->GetDureePlace()) : 0.0;
  return LPrecedent->Horaire + static_cast<double>(APlace - (p - 1)) * LDuree;
}

void TXiLibelleHoraire::GetStrHeureEx(TypePositionPlage APosition, uint32_t APlace,
                                      UString& ATexte) {
  // Formats the calculated time and not the stored StrHoraire, so when no time is found the text
  // is that of time 0, not the empty text GetStrHeure gives.
  TexteDeHoraire(GetHeureEx(APosition, APlace), ATexte);
}

void TXiLibelleHoraire::StrHeureDebutPlace(uint32_t APlace, UString& ATexte) {
  const uint32_t LPlacesParJour = FGrille ? FGrille->GetPlacesParJour() : 0;
  // With 10 places, place 10 takes the end of place 9. The test on APlace keeps APlace - 1 from
  // wrapping when there are no places.
  if (APlace == LPlacesParJour && APlace > 0)
    GetStrHeure(H_Fin, APlace - 1, ATexte);
  else
    GetStrHeure(H_Debut, APlace, ATexte);
}

void TXiLibelleHoraire::StrHeureFinPlace(uint32_t APlace, UString& ATexte) {
  const uint32_t LPlacesParJour = FGrille ? FGrille->GetPlacesParJour() : 0;
  // With 10 places, 9 and 10 both give the end of 9, while 3 gives the start of 4, not its own end
  // row. The first test matters because 0 - 1 would wrap to the largest uint32_t.
  if (LPlacesParJour > 0 && APlace == LPlacesParJour - 1)
    GetStrHeure(H_Fin, APlace, ATexte);
  else if (APlace == LPlacesParJour && APlace > 0)
    GetStrHeure(H_Fin, APlace - 1, ATexte);
  else
    GetStrHeure(H_Debut, APlace + 1, ATexte);
}

void TXiLibelleHoraire::TableauxHoraires(std::vector<TypeLibelleHoraire>& ADebuts,
                                         std::vector<TypeLibelleHoraire>& AFins) {
  const size_t n = (FGrille ? FGrille->GetPlacesParJour() : 0) + size_t(1);
  ADebuts.assign(n, TypeLibelleHoraire());
  AFins.assign(n, TypeLibelleHoraire());
  for (uint32_t k : IndexPlacePosition()->ListeNumeros()) {
    const TypeLibelleHoraire* r = TrouverArticle(k);
    // Rows may lie beyond the grid's current size; without this test they would be written outside
    // the two arrays.
    if (!r || r->PlaceDansJour >= n) continue;
    (r->PositionPlage == H_Debut ? ADebuts : AFins)[r->PlaceDansJour] = *r;
  }
}

void TXiLibelleHoraire::TexteDeHoraire(TDateTime AHoraire, UString& ATexte) {
  // Converting NaN or an infinity to an integer is undefined in C++, so such a time is shown as 0.
  const double x = std::isfinite(AHoraire.Valeur) ? AHoraire.Valeur : 0.0;
  const int32_t m = TCustomTime::DateTimeEnMinutes(x);
  const auto Deux = [](int32_t v) {
    return UString{static_cast<char16_t>(u'0' + v / 10 % 10), static_cast<char16_t>(u'0' + v % 10)};
  };
  // For 8:30, m is 510: 510 / 60 gives "08" and 510 % 60 gives "30".
  ATexte = Deux(m / 60) + TUtilitaireDate::SeparateurHeure + Deux(m % 60);
}

TDateTime TXiLibelleHoraire::HoraireDeTexte(UStringView ATexte) {
  if (ATexte.empty()) return 0;
  // Only a lower-case "h" separates: "8H30" is taken whole as the hours, cannot be read and gives
  // 0.
  const size_t h = ATexte.find(u'h');
  const UStringView LHeures = h == UStringView::npos ? ATexte : ATexte.substr(0, h);
  UStringView LMinutes = h == UStringView::npos ? UStringView() : ATexte.substr(h + 1);
  if (LMinutes.empty()) LMinutes = u"0";
  uint16_t LH = 0, LM = 0;
  if (!LireNombreHoraire(LHeures, LH) || !LireNombreHoraire(LMinutes, LM)) return 0;
  // LireNombreHoraire limits the values only to uint16_t, so 25 hours or 75 minutes reach
  // EncoderHeures as typed.
  return TCustomTime::EncoderHeures(LH, LM);
}

}  // namespace tessaron
