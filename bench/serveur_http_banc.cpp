// The server of bench_serveur_http: a TServeurHttp on a free loopback port
// answering every request with the same 1 KiB text, from the main thread
// through the hand-off (default) or from the listener thread itself
// (--direct, the baseline). Prints its port on a line of its own, then
// serves until SIGTERM or SIGINT.
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/systeme/BoucleMessages.h"
#include "service/ServiceCorva.h"
#include "web/ServeurHttp.h"

namespace {

using namespace tessaron;

const std::string& Reponse1KioBanc() {
  static const std::string LTexte(1024, 'x');
  return LTexte;
}

void RepondreBanc(TEchangeServeurHttp& e) {
  e.SetStatutReponse(200, u"OK");
  e.SetCorpsReponse(Reponse1KioBanc(), u"text/plain");
}

class TServeurBanc : public TServeurHttp {
 public:
  TS_CLASSE(TServeurBanc, TServeurHttp)
  TServeurBanc() : TServeurHttp(u"http://127.0.0.1:0/banc/", u"banc", dsiIdle, psiIndifferent, false, nullptr) {}

 protected:
  void VerifierEntetes(TEchangeServeurHttp&) override {}
  void TraiterRequete(TEchangeServeurHttp& e) override { RepondreBanc(e); }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace tessaron;
  const bool LDirect = argc > 1 && std::strcmp(argv[1], "--direct") == 0;
  TBoucleMessages LBoucle;
  LBoucle.EcouterSignauxArret(true);
  auto s = Nouveau<TServeurBanc>();
  TypeReglagesServeurHttp r;
  r.NombreConnexionsMax = 10000;
  if (LDirect) r.TraitementSurEcoute = RepondreBanc;
  s->SetReglages(r);
  s->SetServiceActif(true);
  bool LPortAnnonce = false;
  while (!LBoucle.EstTermine()) {
    LBoucle.AttendreMessage();
    while (LBoucle.TraiterMessage()) {
    }
    TServicesApplication::Invoquer(dsiIdle);
    if (!s->GetServiceActif()) {
      std::fprintf(stderr, "le serveur s'est arrêté\n");
      return 1;
    }
    if (!LPortAnnonce && s->PortEcoute() != 0) {
      std::printf("%u\n", static_cast<unsigned>(s->PortEcoute()));
      std::fflush(stdout);
      LPortAnnonce = true;
    }
  }
  s->Fermer();
  return 0;
}
