// The skin reader (body to come).
#include "console/controls/modeles/MoteurSkin.h"

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

const UString* TSectionIniSkin::Valeur(UStringView ACle) const {
  for (const TCleIniSkin& c : Cles)
    if (EgalAsciiSansCasse(c.Nom, ACle)) return &c.Valeur;
  return nullptr;
}

const TSectionIniSkin* TModeleSkin::Section(UStringView ANom) const {
  for (const TSectionIniSkin& s : Sections)
    if (EgalAsciiSansCasse(s.Nom, ANom)) return &s;
  return nullptr;
}

const UString* TModeleSkin::Valeur(UStringView ASection, UStringView ACle) const {
  const TSectionIniSkin* s = Section(ASection);
  return s ? s->Valeur(ACle) : nullptr;
}

const TControleSkin* TModeleSkin::Controle(UStringView ANom) const {
  for (const TControleSkin& c : Controles)
    if (EgalAsciiSansCasse(c.Nom, ANom)) return &c;
  return nullptr;
}

const TImageSkin* TModeleSkin::Image(UStringView ANom) const {
  for (const TImageSkin& i : Images)
    if (EgalAsciiSansCasse(i.Nom, ANom)) return &i;
  return nullptr;
}

TModeleSkin LireSkinCommun(const uint8_t*, size_t) { throw EReadError(u"Erreur de lecture du flux"); }
TModeleSkin LireFluxSkin(const uint8_t*, size_t) { throw EReadError(u"Erreur de lecture du flux"); }

}  // namespace tessaron
