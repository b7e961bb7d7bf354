// Object orders: 100,000 service invocations of 200 request bytes, each
// serialised (waiting flag and order in its request form), laid in a
// CM_ENVOYER_OrdreReseau payload, packed into a frame, then decoded by the
// frame layer and read back as an order by its handler; requests per second
// and allocations per request, beside the bare framing of the same payload
// bytes (packed and decoded, no order written or read).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "network/BufferDynamique.h"
#include "network/CommunicationIp.h"
#include "network/TraitementOrdreReseau.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_ordres {
namespace {

constexpr int64_t KRequetes = 100000;

std::vector<uint8_t> Requete() {
  std::vector<uint8_t> r(200);
  for (size_t k = 0; k < r.size(); ++k) r[k] = static_cast<uint8_t>('a' + k % 23);
  return r;
}

// A receiving side whose object orders are all authorised and read back.
class TRecepteurBanc : public TCommunicationIp, public TTransportOrdresReseau {
 public:
  explicit TRecepteurBanc(bool ANu) {
    if (ANu) {
      DefinirOrdreReseau(CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau", KTailleEnteteEnvoiOrdre,
                         -1,
                         [this](const sockaddr_in&, const TypeInfosEchange&, uint32_t,
                                const uint8_t*, uint32_t t) {
                           Octets += t;
                           ++Recus;
                           return true;
                         });
    } else {
      DefinirOrdresObjets(*this, *this);
    }
    Activer(true);
  }
  UString PortServeur() const override { return u"0"; }

  bool OrdreReseauAutorise(int32_t, const UString&, int32_t, int32_t) override { return true; }
  void SignalerOrdreMalforme(const sockaddr_in&, const UString&) override {}
  void ExecuterOrdreReseau(const sockaddr_in&, const TypeInfosEchange&,
                           const TypeChaineCourte128& ANom, int32_t, int32_t,
                           std::vector<uint8_t>& AOctets) override {
    bool LAttente = false;
    IPtr<TOrdreReseau> o =
        LireOrdreRequete(AOctets.data(), AOctets.size(), ANom.Texte(), nullptr, LAttente);
    if (auto* i = dynamic_cast<TOrdreInvocationService*>(o.get())) Octets += i->Requete.size();
    ++Recus;
  }
  void ReceptionReponseOrdre(const TypeInfosEchange&, const TypeChaineCourte128&, const uint8_t*,
                             uint32_t) override {}
  void RepondreOrdreReseau(const TypeInfosEchange&, const TypeChaineCourte128&,
                           const std::vector<uint8_t>&) override {}

  int64_t Recus = 0;
  uint64_t Octets = 0;
};

TypeEnteteEnvoiOrdre Entete(uint32_t ATaille) {
  TypeEnteteEnvoiOrdre e;
  e.InfosEchange = {1, GE_Unique};
  e.NomOrdre = u"TOrdreInvocationService";
  e.Taille = ATaille;
  return e;
}

void Compteurs(benchmark::State& AEtat, uint64_t AAllocations) {
  const auto n = static_cast<double>(AEtat.iterations());
  AEtat.counters["requetes"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  AEtat.counters["allocations/requete"] = n > 0 ? static_cast<double>(AAllocations) / n : 0;
}

void BM_Ordres_InvocationService(benchmark::State& AEtat) {
  const std::vector<uint8_t> LRequete = Requete();
  TRecepteurBanc r(false);
  TBufferDynamique q;
  sockaddr_in a{};
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    auto o = Nouveau<TOrdreInvocationService>(IPtr<IInterlocuteur>());
    o->Requete = LRequete;
    const std::vector<uint8_t> LOrdre = SerialiserOrdreRequete(*o, true, nullptr);
    const auto t = TCommunicationIp::ConstruireTrame(
        CM_ENVOYER_OrdreReseau, 1, {1, GE_Unique},
        EcrireEnvoiOrdre(Entete(static_cast<uint32_t>(LOrdre.size())), LOrdre.data(),
                         static_cast<uint32_t>(LOrdre.size())));
    q.Put(t.data(), t.size());
    r.TraiterDonneesRecues(q, a, {}, u"banc", 1);
  }
  Compteurs(AEtat, banc::AllocationsDuFil() - LAvant);
  if (r.Recus != AEtat.iterations() || r.Octets != LRequete.size() * r.Recus)
    AEtat.SkipWithError("ordres perdus");
}
BENCHMARK(BM_Ordres_InvocationService)->Iterations(KRequetes)->Unit(benchmark::kMicrosecond);

// The same payload bytes framed and decoded, with nothing written or read.
void BM_Ordres_TrameNue(benchmark::State& AEtat) {
  auto o = Nouveau<TOrdreInvocationService>(IPtr<IInterlocuteur>());
  o->Requete = Requete();
  const std::vector<uint8_t> LOrdre = SerialiserOrdreRequete(*o, true, nullptr);
  const std::vector<uint8_t> LCharge =
      EcrireEnvoiOrdre(Entete(static_cast<uint32_t>(LOrdre.size())), LOrdre.data(),
                       static_cast<uint32_t>(LOrdre.size()));
  TRecepteurBanc r(true);
  TBufferDynamique q;
  sockaddr_in a{};
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    const auto t =
        TCommunicationIp::ConstruireTrame(CM_ENVOYER_OrdreReseau, 1, {1, GE_Unique}, LCharge);
    q.Put(t.data(), t.size());
    r.TraiterDonneesRecues(q, a, {}, u"banc", 1);
  }
  Compteurs(AEtat, banc::AllocationsDuFil() - LAvant);
  if (r.Recus != AEtat.iterations()) AEtat.SkipWithError("trames perdues");
}
BENCHMARK(BM_Ordres_TrameNue)->Iterations(KRequetes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_ordres
}  // namespace tessaron
