// The server of bench_serveur_http and bench_serveur_connexion_http: an
// HTTP server on a free loopback port answering every request with the
// same text (1 KiB, or --taille N bytes of a script-like text), from the
// main thread through the hand-off (default), from the listener thread
// itself (--direct, the baseline), or through the connection server with
// its router and deflate compressor (--connexion). Prints its port on a
// line of its own, then serves until SIGTERM or SIGINT.
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "bench/ServeurHttpBanc.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/application/ServiceCorva.h"
#include "web/ServeurConnexionHttp.h"
#include "web/ServeurHttp.h"

namespace {

using namespace tessaron;

std::string& ReponseBanc() {
  static std::string LTexte(1024, 'x');
  return LTexte;
}

void RepondreBanc(TEchangeServeurHttp& e) {
  e.SetStatutReponse(200, u"OK");
  e.SetCorpsReponse(ReponseBanc(), u"text/plain");
}

class TServeurBanc : public TServeurHttp {
 public:
  TS_CLASSE(TServeurBanc, TServeurHttp)
  TServeurBanc()
      : TServeurHttp(u"http://127.0.0.1:0/banc/", u"banc", dsiIdle, psiIndifferent, false,
                     nullptr) {}

 protected:
  void VerifierEntetes(TEchangeServeurHttp&) override {}
  void TraiterRequete(TEchangeServeurHttp& e) override { RepondreBanc(e); }
};

class TTraitementBanc : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& c) override {
    c.SetContentType(u"text/plain");
    c.SetFluxReponse(std::make_unique<TMemoryStream>(
        std::vector<uint8_t>(ReponseBanc().begin(), ReponseBanc().end())));
  }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace tessaron;
  bool LDirect = false;
  bool LConnexion = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--direct") == 0) LDirect = true;
    if (std::strcmp(argv[i], "--connexion") == 0) LConnexion = true;
    if (std::strcmp(argv[i], "--taille") == 0 && i + 1 < argc) {
      static const char* const KMots[] = {"function", "var", "return", "document", "(",
                                          ")",        "{",   "}",      ";",        "kiv"};
      std::mt19937 g(7);
      const size_t n = std::strtoul(argv[++i], nullptr, 10);
      std::string& r = ReponseBanc();
      r.clear();
      while (r.size() < n) r += KMots[g() % (sizeof KMots / sizeof *KMots)];
      r.resize(n);
    }
  }
  TBoucleMessages LBoucle;
  LBoucle.EcouterSignauxArret(true);
  IPtr<TAiguilleurHttp> LAiguilleur = Nouveau<TAiguilleurHttp>();
  LAiguilleur->AjouterLien(GRH_Get, u"page", new TTraitementBanc);
  TGestionnaireCompresseursHttp LCompresseurs;
  LCompresseurs.AjouterCompresseur(Nouveau<TZCompresseurHttp>());
  LCompresseurs.SetActif(true);
  IPtr<TServeurHttp> s;
  if (LConnexion) {
    auto c = Nouveau<TServeurConnexionHttp>(u"http://127.0.0.1:0/banc/", nullptr, false,
                                            LAiguilleur.get(), &LCompresseurs);
    c->SetRacineServeur(u"/banc");
    s = c;
  } else {
    s = Nouveau<TServeurBanc>();
  }
  TypeReglagesServeurHttp r;
  r.NombreConnexionsMax = 10000;
  if (LDirect) r.TraitementSurEcoute = RepondreBanc;
  s->SetReglages(r);
  s->SetServiceActif(true);
  return banc::ServirJusquALArret(LBoucle, *s);
}
