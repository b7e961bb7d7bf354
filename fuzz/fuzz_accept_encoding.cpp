// Fuzz target: the Accept-Encoding parser and the compressor manager's
// choice. The bytes are the header (UTF-8); the list must hold weights in
// decreasing order, and the body produced for it must be the input, either
// unchanged or inflating back to it.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "web/CompresseursHttp.h"
#include "web/EchangeConnexionHttp.h"
#include "web/FormatsCompressionHttp.h"

using namespace tessaron;

namespace {

std::string GonflerFuzzAe(const std::string& ADeflate, size_t ATaille) {
  z_stream z{};
  inflateInit2(&z, -15);
  std::string r(ATaille + 1, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ADeflate.data()));
  z.avail_in = static_cast<uInt>(ADeflate.size());
  z.next_out = reinterpret_cast<Bytef*>(r.data());
  z.avail_out = static_cast<uInt>(r.size());
  const int e = inflate(&z, Z_FINISH);
  r.resize(r.size() - z.avail_out);
  inflateEnd(&z);
  if (e != Z_STREAM_END) std::abort();
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LEntete(reinterpret_cast<const char*>(AOctets), ATaille);
  const auto LListe = GetFormatsCompressionAcceptes(DepuisUtf8(LEntete));
  for (size_t i = 1; i < LListe->Count(); ++i)
    if ((*LListe)[i].Poids() > (*LListe)[i - 1].Poids()) std::abort();

  auto e = Nouveau<TEchangeConnexionHttp>(u"/");
  e->Requete().AjouterEntete("Accept-Encoding", LEntete);
  e->Requete().AjouterEntete("User-Agent", "Mozilla/5.0");
  TGestionnaireCompresseursHttp g;
  g.AjouterCompresseur(Nouveau<TZCompresseurHttp>());
  g.SetActif(true);
  const std::string LTexte(300, 'z');
  TMemoryStream LEntree(std::vector<uint8_t>(LTexte.begin(), LTexte.end()));
  std::unique_ptr<TMemoryStream> LSortie;
  bool LCompresse = false;
  UString LFormat;
  if (!g.CompresserStream(LEntree, LSortie, LCompresse, LFormat, *e)) return 0;
  std::string LOctets(static_cast<size_t>(LSortie->GetSize()), '\0');
  LSortie->SetPosition(0);
  if (!LOctets.empty()) LSortie->ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  if ((LCompresse ? GonflerFuzzAe(LOctets, LTexte.size()) : LOctets) != LTexte) std::abort();
  return 0;
}
