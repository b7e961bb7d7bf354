// Fuzz target: the routing URLs of the web spaces' files. The bytes are the
// path after the console's root (UTF-8). The URL decomposition never keeps
// a "/" in a name; the translation filter takes only the three-part form;
// the published-file handler, over a small catalogue held in memory,
// answers 200 only with the content of the published file its name gives,
// and 404 otherwise: never another file.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Flux.h"
#include "web/EchangeConnexionHttp.h"
#include "web/TraitementRequeteFichierHttp.h"
#include "web/UtilitaireConnexionHttp.h"
#include "web/tests/CatalogueHttpEssai.h"

using namespace tessaron;

namespace {

std::string OctetsFuzzUrl(TStream* AFlux) {
  if (AFlux == nullptr) return {};
  std::string r(static_cast<size_t>(AFlux->GetSize()), '\0');
  AFlux->SetPosition(0);
  if (!r.empty()) AFlux->ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
  return r;
}

struct TContexteFuzzUrl {
  TContexteFuzzUrl() {
    OptionsLibrairies().debug = false;
    Catalogue = std::make_unique<TDeclarationFichiersHttp>(
        essai::KPrincipaleCatalogueHttp, u"/nulle/part", essai::KInstanceCatalogueHttp, &Source);
    Traitement = std::make_unique<TTraitementRequeteFichierHttpPublie>(Catalogue.get());
  }
  essai::TCatalogueHttpEssai Source;
  std::unique_ptr<TDeclarationFichiersHttp> Catalogue;
  std::unique_ptr<TTraitementRequeteFichierHttpPublie> Traitement;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  static TContexteFuzzUrl c;
  const std::string_view LOctets(reinterpret_cast<const char*>(AData), ATaille);
  const UString LUrl = DepuisUtf8(LOctets);

  const auto d = TTraitementRequeteFichierHttp::DecomposerUrl(LUrl);
  if (d.Nom.find(u'/') != UString::npos) std::abort();
  TFiltreRequeteFichierTraduction LFiltre;
  if (LFiltre.EstConcernePar(LUrl) && !d.Nom.ends_with(u"traductions.js")) std::abort();

  // A request target: no blanks or controls.
  for (char o : LOctets)
    if (static_cast<unsigned char>(o) <= 0x20 || o == 0x7F) return 0;
  auto e = Nouveau<TEchangeConnexionHttp>(u"/web");
  TypeRequeteHttp& r = e->Requete();
  r.SetMethode("GET");
  r.Cible = "/web/" + std::string(LOctets);
  sockaddr_storage a{};
  auto& v4 = reinterpret_cast<sockaddr_in&>(a);
  v4.sin_family = AF_INET;
  ::inet_pton(AF_INET, "127.0.0.1", &v4.sin_addr);
  r.AdresseLocale = a;
  r.AdresseDistante = a;
  try {
    e->DecoderAdressesEtUrl();
  } catch (const std::exception&) {
    return 0;
  }
  c.Traitement->VerifierEtComposerReponse(*e);
  // No status set: the default 200 when sent.
  const uint16_t LStatut = e->GetStatut() == 0 ? 200 : e->GetStatut();
  const auto LAttendu =
      TTraitementRequeteFichierHttp::DecomposerUrl(DecoderUrl(e->GetUrlAiguillage()));
  IPtr<TInfosPublicationFichierEspaces> LInfos;
  const bool LPublie = c.Catalogue->GetFichier(LAttendu.Nom, LInfos);
  if (LStatut == 200) {
    auto LFlux = c.Catalogue->GetStreamFichier(LAttendu.Nom, LAttendu.Espace);
    if (!LPublie || !LFlux || OctetsFuzzUrl(LFlux.get()) != OctetsFuzzUrl(e->GetFluxReponse()))
      std::abort();
  } else if (LStatut != 404 || LPublie) {
    std::abort();
  }
  return 0;
}
