// A socket layer for tests of the TCP transport: each connection keeps the
// bytes written to it, takes at most what the test allows per write (or
// raises), and the test plays the peer's events itself, and the end of a
// batch of reads when it asks for batches.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "network/CoucheSocket.h"
#include "network/TypesCommIp.h"

namespace tessaron::essai {

class TCoucheSocketEssai : public ICoucheSocket {
 public:
  struct TConnexion {
    std::vector<uint8_t> Ecrits;
    // Bytes the socket takes at the next writes (then everything).
    std::vector<size_t> Capacites;
    bool Bloquee = false;  // takes nothing
    bool Erreur = false;   // the next write raises
    bool Fermee = false;
    int LecturesConsommees = 0;
    int Ecritures = 0;  // calls that wrote something
  };

  void SetEvenements(IEvenementsSocket* A) override { Evenements = A; }
  uint16_t Ecouter(const UString& AAdresse, uint16_t APort) override {
    if (PortPris) throw EActivationImpossible(TCP, APort, ProcessusPortPris);
    Adresse = AAdresse;
    Port = APort == 0 ? 40000 : APort;
    Ecoute = true;
    return Port;
  }
  TIdSocket Connecter(const UString& AAdresse, uint16_t APort) override {
    if (ConnexionRefusee) throw EErreurReseau(111, AAdresse);
    AdresseConnectee = AAdresse;
    PortConnecte = APort;
    Connexions[ProchaineConnexion];
    return ProchaineConnexion++;
  }
  void ArreterEcoute() override { Ecoute = false; }
  size_t Ecrire(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) override {
    TConnexion& c = Connexions[ASocket];
    if (c.Fermee) return 0;
    if (c.Erreur) {
      c.Erreur = false;
      throw EErreurReseau(104, u"127.0.0.1");
    }
    size_t n = ATaille;
    if (c.Bloquee) {
      n = 0;
    } else if (!c.Capacites.empty()) {
      n = std::min(n, c.Capacites.front());
      c.Capacites.erase(c.Capacites.begin());
    }
    c.Ecrits.insert(c.Ecrits.end(), AOctets, AOctets + n);
    if (n > 0) ++c.Ecritures;
    return n;
  }
  // With Transformations set, a connection that takes everything takes whole
  // frames too, and keeps what the transformation makes of them.
  bool EcrireTransformees(TIdSocket ASocket, std::vector<std::vector<uint8_t>>& ATrames,
                          const std::shared_ptr<ITransformationEnvoi>& ATransformation) override {
    TConnexion& c = Connexions[ASocket];
    if (!Transformations || c.Fermee || c.Erreur || c.Bloquee || !c.Capacites.empty()) return false;
    for (const auto& t : ATrames) {
      const size_t p = c.Ecrits.size();
      c.Ecrits.resize(p + ATransformation->TailleTransformee(t.size()));
      ATransformation->Transformer(t.data(), t.size(), c.Ecrits.data() + p);
      ++TramesTransformees;
    }
    ++c.Ecritures;
    ATrames.clear();
    return true;
  }
  void LectureConsommee(TIdSocket ASocket) override { ++Connexions[ASocket].LecturesConsommees; }
  void Fermer(TIdSocket ASocket) override { Connexions[ASocket].Fermee = true; }
  bool Connectee(TIdSocket ASocket) const override {
    auto it = Connexions.find(ASocket);
    return it != Connexions.end() && !it->second.Fermee;
  }
  // With Lots set, the work asked for the end of the batch waits until the
  // test calls FinLot.
  bool ApresLot(std::function<void()> ATravail) override {
    if (!Lots) return false;
    FinsLot.push_back(std::move(ATravail));
    return true;
  }
  void FinLot() {
    auto LTravaux = std::move(FinsLot);
    FinsLot.clear();
    for (auto& t : LTravaux) t();
  }

  IEvenementsSocket* Evenements = nullptr;
  bool Lots = false;
  bool Transformations = false;
  size_t TramesTransformees = 0;
  std::vector<std::function<void()>> FinsLot;
  std::map<TIdSocket, TConnexion> Connexions;
  UString Adresse;
  uint16_t Port = 0;
  bool Ecoute = false;
  bool PortPris = false;
  bool ConnexionRefusee = false;
  UString AdresseConnectee;
  uint16_t PortConnecte = 0;
  TIdSocket ProchaineConnexion = 1000;
  UString ProcessusPortPris;
};

}  // namespace tessaron::essai
