// Fuzz target: the parameters of TCommandeEnvoyerInfosFenetres, the answer a
// client sends to a capture request, with the counts and lengths it gives.
// A read may be refused with the system's exceptions; it must never crash,
// leak, overrun or allocate beyond its bounds, and what it reads is written
// back and read again unchanged.
#include <cstdint>
#include <cstdlib>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "network/CaptureFenetres.h"

using namespace tessaron;

namespace {

IPtr<TCommandeEnvoyerInfosFenetres> LireInfosFenetres(std::vector<uint8_t> AOctets) {
  auto o = Nouveau<TCommandeEnvoyerInfosFenetres>(true);
  TMemoryStream f;
  f.Octets() = std::move(AOctets);
  f.SetPosition(0);
  o->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  IPtr<TCommandeEnvoyerInfosFenetres> o;
  try {
    o = LireInfosFenetres(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  } catch (const Exception&) {
    return 0;
  }
  const TypeLimitesInfosFenetres& l = LimitesInfosFenetres();
  if (o->FFenetres.size() > static_cast<size_t>(l.NbFenetres)) std::abort();
  size_t LContenu = 0;
  for (const TypeInfosFenetre& f : o->FFenetres) {
    if (f.Titre.size() > l.LongueurTexte || f.Classe.size() > l.LongueurTexte) std::abort();
    if (f.Contenu.size() > static_cast<size_t>(l.TailleContenu)) std::abort();
    LContenu += f.Contenu.size();
  }
  if (LContenu > ATaille) std::abort();
  (void)TexteInfosCaptures(*o);
  TMemoryStream f;
  o->SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  IPtr<TCommandeEnvoyerInfosFenetres> r = LireInfosFenetres(f.Octets());
  if (r->FReponse != o->FReponse || r->FIconifiee != o->FIconifiee ||
      r->FFenetres.size() != o->FFenetres.size())
    std::abort();
  for (size_t i = 0; i < o->FFenetres.size(); ++i) {
    const TypeInfosFenetre &a = o->FFenetres[i], &b = r->FFenetres[i];
    if (a.Handle != b.Handle || a.Titre != b.Titre || a.Classe != b.Classe ||
        a.Contenu != b.Contenu || a.Methode != b.Methode || a.FlagsEx != b.FlagsEx ||
        a.Position.Bottom != b.Position.Bottom)
      std::abort();
  }
  return 0;
}
