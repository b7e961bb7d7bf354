// The SOAP engine: one call whose answer is an array of 1,000 records of 20
// fields (read the request, run the operation, write the response), beside
// pugixml parsing the same request and parsing and printing the same
// response (the floor of any DOM-based engine). Calls per second and bytes
// of response per second.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "web/MoteurSoap.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_soap {
namespace {

const char16_t* const KPortBs = u"urn:MvSvcBanc-PortBanc";

const TRegistreSoap& RegistreBs() {
  static const TRegistreSoap* r = [] {
    auto* LRegistre = new TRegistreSoap;
    TPortSoap p;
    p.Espace = KPortBs;
    p.Operations[u"Liste"] = [](const TAppelSoap& a) {
      const int32_t n = a.Parametre(u"Nombre").LireInt();
      TValeurSoap t = TValeurSoap::Tableau(u"TLigne");
      t.Elements.reserve(static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i) {
        TValeurSoap l = TValeurSoap::Record(u"TLigne");
        for (int32_t c = 0; c < 20; ++c)
          l.Ajouter(u"Champ" + U(std::to_string(c)),
                    c % 2 ? TValeurSoap::Entier(i * 20 + c)
                          : TValeurSoap::Chaine(u"valeur <" + U(std::to_string(i)) + u">"));
        t.Ajouter(std::move(l));
      }
      return t;
    };
    LRegistre->EnregistrerPort(std::move(p));
    return LRegistre;
  }();
  return *r;
}

const std::string KRequeteBs =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><SOAP-ENV:Body><ns0:Liste "
    "xmlns:ns0=\"urn:MvSvcBanc-PortBanc\">"
    "<Nombre xsi:type=\"xsd:int\">1000</Nombre></ns0:Liste></SOAP-ENV:Body></SOAP-ENV:Envelope>";

void BM_SoapAppelTableau1000Records(benchmark::State& AEtat) {
  TMoteurSoap m(RegistreBs());
  std::string s;
  for (auto _ : AEtat) {
    m.DispatchSOAP(u"/soap", "urn:MvSvcBanc-PortBanc#Liste", KRequeteBs, s, soSendMultiRefObj);
    benchmark::DoNotOptimize(s.data());
  }
  if (s.find("<faultcode>") != std::string::npos) AEtat.SkipWithError("faute");
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations()) *
                          static_cast<int64_t>(s.size()));
  AEtat.counters["octets_reponse"] = static_cast<double>(s.size());
}
BENCHMARK(BM_SoapAppelTableau1000Records)->Unit(benchmark::kMicrosecond);

// Baseline: pugixml reads the request, reads the engine's response and prints it.
void BM_SoapPugixmlMemesDocuments(benchmark::State& AEtat) {
  TMoteurSoap m(RegistreBs());
  std::string LReponse;
  m.DispatchSOAP(u"/soap", "urn:MvSvcBanc-PortBanc#Liste", KRequeteBs, LReponse, soSendMultiRefObj);
  for (auto _ : AEtat) {
    pugi::xml_document q;
    q.load_buffer(KRequeteBs.data(), KRequeteBs.size());
    pugi::xml_document d;
    d.load_buffer(LReponse.data(), LReponse.size());
    std::ostringstream o;
    d.save(o, "", pugi::format_raw);
    benchmark::DoNotOptimize(o.str().size());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations()) *
                          static_cast<int64_t>(LReponse.size()));
}
BENCHMARK(BM_SoapPugixmlMemesDocuments)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_soap
}  // namespace tessaron
