// Fuzz target: the TCP server's connections driven by hostile peers over the
// test socket layer. Socket 1 is a plain client, socket 2 a logged relay,
// sockets 3 and 4 fresh connections. The input is a list of events: a byte
// (bits 0-1: the socket; bits 2-3: bytes read, ready to write after a
// capacity change, peer closed, or a frame built from the bytes), a length
// byte and that many bytes. Nothing may crash or leak, and the table stays
// whole: every connection made through a relay has its relay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "network/CommunicationTcp.h"
#include "network/tests/CoucheSocketEssai.h"

using namespace tessaron;

namespace {

void VerifierTableFST(const TXiClientConnecte* ATable) {
  if (!ATable) return;
  for (int32_t n : ATable->NumerosParIdent()) {
    TypeClientIP c, r;
    int32_t m = 0;
    ATable->Lire(n, c);
    if (!ATable->TrouverParent(c.IdentConnexion, m, r) || r.SocketClient == 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  auto LCouche = std::make_unique<essai::TCoucheSocketEssai>();
  essai::TCoucheSocketEssai* c = LCouche.get();
  TCommunicationTcpServeur s(std::move(LCouche));
  s.SetPortLocal(u"55200");
  s.SetTailleMaxFileEnvoi(1 << 16);
  s.Activer(true);
  for (TIdSocket k = 1; k <= 4; ++k) {
    c->Connexions[k];
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x0A000000u | static_cast<uint32_t>(k));
    c->Evenements->SocketAcceptee(k, a);
  }
  {
    int32_t n = 0;
    TypeClientIP r;
    if (s.TrouverClientConnecteDeSocket(2, n, r)) {
      r.GenreClient = GP_Relais;
      r.Statut = AutoriseModif;
      s.ModifierClientConnecteAvecNotifications(n, r);
    }
  }
  size_t k = 0;
  while (k + 2 <= ATaille) {
    const uint8_t LEvenement = AOctets[k];
    const size_t n = std::min<size_t>(AOctets[k + 1], ATaille - k - 2);
    const uint8_t* p = AOctets + k + 2;
    k += 2 + n;
    const TIdSocket LSocket = 1 + (LEvenement & 3);
    switch (LEvenement >> 2 & 3) {
      case 0:
        c->Evenements->SocketLue(LSocket, p, n);
        break;
      case 1:
        c->Connexions[LSocket].Capacites = {n * 16};
        c->Evenements->SocketPretePourEcriture(LSocket);
        break;
      case 2:
        c->Connexions[LSocket].Fermee = true;
        c->Evenements->SocketFermee(LSocket, n & 1 ? 104 : 0);
        break;
      default: {
        // A whole frame whose order comes from the first bytes.
        if (n < 5) break;
        const uint32_t LOrdres[] = {CM_DEMANDER_IDENT_CONNEXION, CM_ENVOYER_HOST, CM_DECONNEXION,
                                    0};
        const TypeInfosEchange i{static_cast<int32_t>(p[1] % 8),
                                 static_cast<TypeGenreEchange>(p[2] % 8)};
        const std::vector<uint8_t> t = TCommunicationIp::ConstruireTrame(
            LOrdres[p[0] % 4], 1, i, std::vector<uint8_t>(p + 3, p + n));
        c->Evenements->SocketLue(LSocket, t.data(), t.size());
        if (p[3] & 1) s.EnvoyerOrdreNul(i.IdentConnexion);
        break;
      }
    }
    VerifierTableFST(s.TableClientConnecte());
  }
  s.Desactiver(MDA_Aucun, true);
  return 0;
}
