// Fuzz target: SOAP envelopes through the engine with a port type whose
// operation reads every parameter through each typed accessor and answers
// the values back. Every input must give an envelope (answer or fault),
// never a crash; a fault must name the Server as its cause. The envelope
// also goes through the administration handler with its check off, as a
// POST of the connection server.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "web/EchangeConnexionHttp.h"
#include "web/MoteurSoap.h"
#include "web/TraitementRequeteSoapAdmin.h"

using namespace tessaron;

namespace {

TValeurSoap RelireFuzzSoap(const TValeurSoap& v, int AProfondeur) {
  if (AProfondeur > 64) std::abort();
  switch (v.Genre) {
    case TValeurSoap::vsNul:
      return {};
    case TValeurSoap::vsRecord:
    case TValeurSoap::vsTableau: {
      TValeurSoap r = v;
      for (TValeurSoap& e : r.Elements) e = RelireFuzzSoap(e, AProfondeur + 1);
      return r;
    }
    case TValeurSoap::vsSimple:
      break;
  }
  // Each accessor either reads its type or refuses it.
  try {
    (void)v.LireInt();
  } catch (const EFauteSoap&) {
  }
  try {
    (void)v.LireUnsignedInt();
  } catch (const EFauteSoap&) {
  }
  try {
    (void)v.LireUnsignedShort();
  } catch (const EFauteSoap&) {
  }
  try {
    (void)v.LireBoolean();
  } catch (const EFauteSoap&) {
  }
  try {
    (void)v.LireDouble();
  } catch (const EFauteSoap&) {
  }
  try {
    return TValeurSoap::DateTime(v.LireDateTime());
  } catch (const std::exception&) {
  }
  try {
    (void)v.LireTime();
  } catch (const EFauteSoap&) {
  }
  try {
    return TValeurSoap::Base64Binary(v.LireBase64Binary());
  } catch (const EFauteSoap&) {
  }
  return v;
}

const TRegistreSoap& RegistreFuzzSoap() {
  static const TRegistreSoap* r = [] {
    auto* LRegistre = new TRegistreSoap;
    TPortSoap p;
    p.Espace = u"urn:MvSvcFuzz-PortFuzz";
    p.Operations[u"Echo"] = [](const TAppelSoap& a) { return RelireFuzzSoap(a.Parametres, 0); };
    LRegistre->EnregistrerPort(std::move(p));
    return LRegistre;
  }();
  return *r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LEntree(reinterpret_cast<const char*>(AOctets), ATaille);
  TMoteurSoap LMoteur(RegistreFuzzSoap());
  for (const TOptionsSoap o : {TOptionsSoap(soSendMultiRefObj), TOptionsSoap(soSOAP12)}) {
    std::string LSortie;
    LMoteur.DispatchSOAP(u"/soap", "", LEntree, LSortie, o);
    if (LSortie.find("<SOAP-ENV:Envelope ") == std::string::npos) std::abort();
    if (LSortie.find("<SOAP-ENV:Fault>") != std::string::npos &&
        LSortie.find("SOAP-ENV:Server") == std::string::npos &&
        LSortie.find("SOAP-ENV:Receiver") == std::string::npos)
      std::abort();
  }
  // What the HTTP trace shows of the body.
  (void)LMoteur.TexteTrace(LEntree);
  TTraitementRequeteSoapAdmin LAdmin(&LMoteur);
  LAdmin.SetAuthentificationRequise(false);
  auto e = Nouveau<TEchangeConnexionHttp>(u"/kiv");
  e->Requete().SetMethode("POST");
  e->Requete().Cible = "/kiv/Fuzz";
  e->Requete().AjouterEntete("SOAPAction", "\"urn:MvSvcFuzz-PortFuzz#Echo\"");
  e->AjouterAuCorps(LEntree.data(), static_cast<int64_t>(LEntree.size()));
  e->DecoderAdressesEtUrl();
  LAdmin.VerifierEtComposerReponse(*e);
  if (e->GetStatut() != 0 || e->GetTexteReponse().find(u"Envelope") == UString::npos) std::abort();
  return 0;
}
