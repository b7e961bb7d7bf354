// Fuzz target: the element "PROFILSMESSAGERIE" of a settings file read from
// outside input. Input: the version (byte 0: 1 the older form, else the text
// forms), then the element's XML. A document that does not parse is refused;
// the profiles read are written and read back to the same values.
#include <cstdint>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/messaging/GestionProfilsMessagerie.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const int32_t LVersion = AOctets[0] == 1 ? 1 : 2;
  TDocumentXML d;
  try {
    d.ChargerOctets(std::string_view(reinterpret_cast<const char*>(AOctets + 1), ATaille - 1));
  } catch (const Exception&) {
    return 0;
  }
  const TArrayProfilMessagerie l = LireProfilsMessagerie(d.DocumentElement(), LVersion);
  TDocumentXML e;
  const TNoeudXML r = e.Nouveau(u"PROFILSMESSAGERIE");
  EcrireProfilsMessagerie(r, l);
  const TArrayProfilMessagerie m = LireProfilsMessagerie(r, 2);
  if (m.size() != l.size()) __builtin_trap();
  for (size_t i = 0; i < l.size(); ++i) {
    const TypeParametresSmtp &a = l[i].Parametres, &b = m[i].Parametres;
    if (l[i].Identifiant != m[i].Identifiant || l[i].Nom != m[i].Nom ||
        a.NomServeur != b.NomServeur || a.PortTcpServeur != b.PortTcpServeur ||
        a.TimeOut != b.TimeOut || a.MotDePasse.GetEnClair() != b.MotDePasse.GetEnClair() ||
        a.Identifiant.GetEnClair() != b.Identifiant.GetEnClair())
      __builtin_trap();
  }
  return 0;
}
