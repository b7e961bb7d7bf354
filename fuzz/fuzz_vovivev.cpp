// Fuzz target: what the Live@edu sign-on and the hosting orders read from
// outside. The first byte picks the reader: 0, the element "VOVIVEV" of a
// settings file (the rest is its XML); 1 and 2, the credential endpoint's
// answer with status "200" or "500" (the rest is its body): a token or an
// error text, and a token makes a URL; 3 to 6, the bodies of the hosting
// and Live@edu orders, which either raise EReadError or read back the same
// after writing.
#include <cstdint>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/hosting/GestionSSOVoviVev.h"
#include "service/hosting/InfosVoviVev.h"
#include "service/hosting/OrdresHebergement.h"

using namespace tessaron;

namespace {

std::vector<uint8_t> FuzzVoviOctets(TOrdreReseau& AOrdre) {
  TMemoryStream f;
  AOrdre.SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  return f.Octets();
}

// Reads the body; when it reads, writing and reading again gives the same
// bytes.
template <class TOrdre>
void FuzzVoviOrdre(const uint8_t* AOctets, size_t ATaille) {
  auto o = Nouveau<TOrdre>(true);
  TMemoryStream f(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  try {
    o->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  } catch (const EReadError&) {
    return;
  }
  const std::vector<uint8_t> LUne = FuzzVoviOctets(*o);
  auto r = Nouveau<TOrdre>(true);
  TMemoryStream g(LUne);
  r->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &g).get());
  if (FuzzVoviOctets(*r) != LUne) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const uint8_t LChoix = AOctets[0];
  ++AOctets;
  --ATaille;
  switch (LChoix % 7) {
    case 0: {
      TDocumentXML d;
      try {
        d.ChargerOctets(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
      } catch (const Exception&) {
        return 0;
      }
      LireInfosVoviVev(d.DocumentElement());
      return 0;
    }
    case 1:
    case 2: {
      TypeConfigurationVoviVev c;
      TypeReponseGetSLT r{LChoix % 7 == 1 ? u"200" : u"500",
                          std::vector<uint8_t>(AOctets, AOctets + ATaille)};
      UString LJeton, LErreur;
      if (LireReponseGetSLT(c, r, LJeton, LErreur)) {
        const UString u = ConstruireUrlConnexionVoviVev(c, UL_Outlook, u"1", LJeton);
        // Every value is percent-encoded: no "&" beyond the query's own.
        size_t n = 0;
        for (char16_t x : u) n += x == u'&';
        if (n != 6) __builtin_trap();
      }
      return 0;
    }
    case 3:
      FuzzVoviOrdre<TCommandeChangementsInfosHebergement>(AOctets, ATaille);
      return 0;
    case 4:
      FuzzVoviOrdre<TCommandeTransfererLogHier>(AOctets, ATaille);
      return 0;
    case 5:
      FuzzVoviOrdre<TCommandeChangementsInfosVoviVev>(AOctets, ATaille);
      return 0;
    default:
      FuzzVoviOrdre<TCommandeEnvoiUrlConnexionVoviVev>(AOctets, ATaille);
      return 0;
  }
}
