// The forms of a person's name.
#include "school/queries/people/ModesNomEtPrenom.h"

#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

namespace {

bool EstSurrogatHautNom(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool EstSurrogatBasNom(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

size_t NombrePointsCodeNom(UStringView ATexte) {
  size_t n = 0;
  for (size_t k = 0; k < ATexte.size(); ++k)
    if (!(EstSurrogatBasNom(ATexte[k]) && k > 0 && EstSurrogatHautNom(ATexte[k - 1]))) ++n;
  return n;
}

UString NomIPrenom(UStringView ANom, UStringView APrenom) {
  UString r(ANom);
  if (!APrenom.empty()) r += u" " + InitialeNom(APrenom) + u".";
  return r;
}

// The two initials, trimmed; a lone initial takes a point.
UString INomIPrenom(UStringView ANom, UStringView APrenom) {
  UString r(Rogner(InitialeNom(ANom) + InitialeNom(APrenom)));
  if (NombrePointsCodeNom(r) == 1) r += u'.';
  return r;
}

UString IPrenomNom(UStringView ANom, UStringView APrenom) {
  UString r;
  if (!APrenom.empty()) r = InitialeNom(APrenom) + u".";
  if (!ANom.empty()) {
    r += u' ';
    r += ANom;
  }
  return r;
}

}  // namespace

UString InitialeNom(UStringView ATexte) {
  if (ATexte.empty()) return {};
  const size_t n =
      ATexte.size() > 1 && EstSurrogatHautNom(ATexte[0]) && EstSurrogatBasNom(ATexte[1]) ? 2 : 1;
  return MajusculesLocale(ATexte.substr(0, n));
}

UString JoindreNoms(UStringView A, UStringView B) {
  UString r(A);
  if (!A.empty() && !B.empty()) r += u' ';
  r += B;
  return r;
}

UString NomSelonForme(TypeFormeNom AForme, UStringView ANom, UStringView APrenom) {
  switch (AForme) {
    case TypeFormeNom::Nom:
      return UString(ANom);
    case TypeFormeNom::Prenom:
      return UString(APrenom);
    case TypeFormeNom::NomPrenom:
      return JoindreNoms(ANom, APrenom);
    case TypeFormeNom::NomIPrenom:
      return NomIPrenom(ANom, APrenom);
    case TypeFormeNom::INomIPrenom:
      return INomIPrenom(ANom, APrenom);
    case TypeFormeNom::IPrenomNom:
      return IPrenomNom(ANom, APrenom);
    case TypeFormeNom::PrenomNom:
      return JoindreNoms(APrenom, ANom);
    case TypeFormeNom::Vide:
      break;
  }
  return {};
}

UString NomSelonModeNom(TypeModeNom AMode, UStringView ANom, UStringView APrenom,
                        UStringView ACivilite) {
  const UString LForme = NomSelonForme(AMode.Forme, ANom, APrenom);
  return UString(Rogner(AMode.AvecCivilite ? JoindreNoms(ACivilite, LForme) : LForme));
}

UString NomEtPrenomSelonMode(UStringView ANom, UStringView APrenom, UStringView ACivilite,
                             TypeModeNomEtPrenom AMode) {
  if (AMode >= std::size(CModesNomResponsable)) return {};
  return NomSelonModeNom(CModesNomResponsable[AMode], ANom, APrenom, ACivilite);
}

}  // namespace tessaron
