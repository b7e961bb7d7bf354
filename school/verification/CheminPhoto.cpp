/*
 * Reads the kinds and the number of a photo's person by two independent scans of the path. One
 * looks for folder words anywhere in the text, the other takes the digits between the first
 * backslash and the first full stop. For "Eleves\123.jpg" they give GI_Eleve and 123.
 */
#include "school/verification/CheminPhoto.h"

#include "foundation/noyau/CasseAscii.h"

namespace tessaron {

std::vector<TypeGenreIndividu> GenresPersonneDePhoto(UStringView ACheminRelatif) {
  static constexpr struct {
    UStringView Mot;
    TypeGenreIndividu Genre;
  } KDossiers[] = {
      {u"ELEVES", GI_Eleve}, {u"ENSEIGNANTS", GI_Professeur}, {u"PERSONNELS", GI_Personnel}};
  const UString LChemin = MajusculesAscii(ACheminRelatif);
  std::vector<TypeGenreIndividu> LGenres;
  // Several words can match, and the results follow the order of the table, not of the path;
  // GenrePersonneDePhoto therefore depends on this order.
  for (const auto& d : KDossiers)
    if (LChemin.find(d.Mot) != UString::npos) LGenres.push_back(d.Genre);
  return LGenres;
}

std::optional<TypeGenreIndividu> GenrePersonneDePhoto(UStringView ACheminRelatif) {
  const std::vector<TypeGenreIndividu> LGenres = GenresPersonneDePhoto(ACheminRelatif);
  if (LGenres.empty()) return std::nullopt;
  return LGenres.front();
}

uint32_t IdentPersonneDePhoto(UStringView ACheminRelatif) {
  const size_t LBarre = ACheminRelatif.find(u'\\');
  const size_t LDebut = LBarre == UStringView::npos ? 0 : LBarre + 1;
  const size_t LPoint = ACheminRelatif.find(u'.');
  // Without this test, LPoint - LDebut below would wrap around to a huge length.
  if (LPoint != UStringView::npos && LPoint < LDebut) return 0;
  const UStringView LTexte = ACheminRelatif.substr(
      LDebut, LPoint == UStringView::npos ? UStringView::npos : LPoint - LDebut);
  if (LTexte.empty()) return 0;
  uint64_t LValeur = 0;
  for (char16_t c : LTexte) {
    if (c < u'0' || c > u'9') return 0;
    LValeur = LValeur * 10 + static_cast<uint64_t>(c - u'0');
    // Checked after each digit, so the next multiplication cannot overflow 64 bits: 4294967295 is
    // accepted, 4294967296 gives 0.
    if (LValeur > UINT32_MAX) return 0;
  }
  return static_cast<uint32_t>(LValeur);
}

}  // namespace tessaron
