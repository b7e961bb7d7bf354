// Fuzz target: what the HTTP listener reads. The first byte chooses: even, the
// rest is a raw request read by the layer's parser under the prefix
// "http://+:80/essai/" (limits of 4,096 header bytes and 65,536 body bytes);
// an accepted one fills an exchange whose addresses and URL are decoded and
// which is routed through links, a filter and a default. Odd, the rest is an
// address-range list, whose text form must read back to itself. Bad bytes
// give a status or an empty range, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "web/AiguilleurHttp.h"
#include "web/EchangeConnexionHttp.h"
#include "web/ServeurHttp.h"

using namespace tessaron;

namespace {

class TTraitementFuzzEcoute : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& c) override { c.SetStatut(200); }
};

class TFiltreFuzzEcoute : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreFuzzEcoute() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(UStringView AUrl) override { return AUrl.find(u"%2f") != UStringView::npos; }
};

void RequeteFuzzEcoute(std::string_view AOctets) {
  TypeReglagesServeurHttp LReglages;
  LReglages.TailleMaxEntetes = 4096;
  LReglages.TailleMaxCorps = 65536;
  auto e = Nouveau<TEchangeConnexionHttp>(u"/essai");
  std::string LCorps;
  const uint16_t s =
      AnalyserRequeteHttp(AOctets, u"http://+:80/essai/", LReglages, e->Requete(), LCorps);
  if (s != 0) {
    if (s != 400 && s != 404 && s != 413) std::abort();
    return;
  }
  if (LCorps.size() > LReglages.TailleMaxCorps || e->Requete().Verbe == HttpVerbUnparsed)
    std::abort();
  e->AjouterAuCorps(LCorps.data(), static_cast<int64_t>(LCorps.size()));
  e->DecoderAdressesEtUrl();
  (void)e->GetParametre(u"a");
  auto a = Nouveau<TAiguilleurHttp>();
  a->AjouterLien(GRH_Get, u"log.html", new TTraitementFuzzEcoute);
  a->AjouterLien(GRH_Get, u"/index.html", new TTraitementFuzzEcoute);
  a->AjouterFiltre(new TFiltreFuzzEcoute, new TTraitementFuzzEcoute);
  a->SetTraitementParDefaut(GRH_Post, new TTraitementFuzzEcoute);
  TTraitementRequeteHttp* t = nullptr;
  const TypeGenreRequeteHttp g = e->GetVerbe() == HttpVerbPOST ? GRH_Post : GRH_Get;
  if (a->TrouverTraitement(g, e->GetUrlAiguillage(), t) && t) {
    t->SetIpsAutorisees(u"127.0.0.1;10.0.0.0-10.255.255.255");
    t->VerifierEtComposerReponse(*e);
  }
}

void PlagesFuzzEcoute(std::string_view AOctets) {
  TPlagesAdressesIp p;
  p.Initialiser(DepuisUtf8(AOctets));
  const UString LTexte = p.EnChaine();
  TPlagesAdressesIp q;
  q.Initialiser(LTexte);
  if (q.EnChaine() != LTexte || q.Nombre() != p.Nombre()) std::abort();
  const auto LAdresse = TIPAddress::Parse(u"10.0.1.5");
  if (p.Contient(LAdresse.get()) != q.Contient(LAdresse.get())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const std::string_view LTexte(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  if (AOctets[0] % 2 == 0)
    RequeteFuzzEcoute(LTexte);
  else
    PlagesFuzzEcoute(LTexte);
  return 0;
}
