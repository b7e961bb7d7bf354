// Fuzz target: the server's four login orders with hostile parameters, on a
// fresh connection (socket 1) and on a connection identified as a real user
// (socket 2), over the test socket layer. The input is a list of orders: a
// byte (bits 0-1: identification, authentication, login, cancellation; bit 2:
// the connection; bit 3: also deliver it as a frame), a length byte and that
// many parameter bytes. Nothing may crash, and no connection is ever granted
// a status below DemandeModif: nothing here knows a password.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "network/CvServeur.h"
#include "network/tests/CoucheSocketEssai.h"
#include "protocol/ChiffreurClientServeur.h"

using namespace tessaron;

namespace {

TBaseXiUTI* BaseFL() {
  static TBaseXiUTI* LBase = [] {
    TBaseXiUTI* b = CreerNonCompte<TBaseXiUTI>(0, 0u);
    b->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = u"DS1";
    const uint32_t LServeur = b->ServeursDonnees()->CreerArticle(d);
    TypeUtilisateur u;
    b->Utilisateurs()->ValeursParDefaut(u);
    u.LoginUtilisateur.SetEnClair(u"lea");
    u.MotDePasse.SetEnClair(u"Modif-3");
    u.Nom = u"Lea";
    const uint32_t LLea = b->Utilisateurs()->CreerArticle(u);
    TypeAffectationUtilisateur f;
    f.NumeroServeurDonnees = LServeur;
    f.NumeroUtilisateur = LLea;
    f.NumeroGroupeUtilisateurs = b->Groupes()->NumeroGroupeAdministration();
    b->Affectations()->CreerArticle(f);
    return b;
  }();
  return LBase;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  auto LCouche = std::make_unique<essai::TCoucheSocketEssai>();
  essai::TCoucheSocketEssai* c = LCouche.get();
  IPtr<TCvServeur> s = Nouveau<TCvServeur>(nullptr, std::move(LCouche));
  s->SetBaseUtilisateurs(BaseFL());
  s->SetPortTcp(u"55201");
  TypeContexteActivation LContexte;
  s->Activer(LContexte, true);
  int32_t LIdents[2] = {};
  for (TIdSocket k = 1; k <= 2; ++k) {
    c->Connexions[k];
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x0A000000u | static_cast<uint32_t>(k));
    c->Evenements->SocketAcceptee(k, a);
    int32_t n = 0;
    TypeClientIP r;
    if (!s->ServeurTcp()->TrouverClientConnecteDeSocket(k, n, r)) std::abort();
    r.GenreClient = k == 1 ? GP_Client : GP_Relais;
    s->ServeurTcp()->ModifierClientConnecteAvecNotifications(n, r);
    LIdents[k - 1] = r.IdentConnexion;
  }
  {
    // Socket 2 identifies as a relay for lea (guest login paired with hers).
    TypeLoginChiffre i, l;
    i.SetEnClair(CLoginInvite);
    l.SetEnClair(u"lea");
    std::vector<uint8_t> p{0};
    const std::vector<uint8_t> b =
        TChiffreurClientServeur(i, l).Chiffrer(std::vector<uint8_t>(16, 7));
    p.insert(p.end(), b.begin(), b.end());
    s->TraiterDemandeIdentification({}, {LIdents[1], GE_Unique}, CM_DEMANDER_IDENTIFICATION,
                                    p.data(), static_cast<uint32_t>(p.size()));
  }
  static const uint32_t LOrdres[] = {CM_DEMANDER_IDENTIFICATION, CM_DEMANDER_AUTHENTIFICATION,
                                     CM_DEMANDER_LOGIN, CM_ANNULER_LOGIN};
  size_t k = 0;
  while (k + 2 <= ATaille) {
    const uint8_t e = AOctets[k];
    const size_t n = std::min<size_t>(AOctets[k + 1], ATaille - k - 2);
    const std::vector<uint8_t> p(AOctets + k + 2, AOctets + k + 2 + n);
    k += 2 + n;
    const TIdSocket LSocket = (e & 4) ? 2 : 1;
    const TypeInfosEchange LInfos{LIdents[LSocket - 1], GE_Unique};
    const uint32_t LOrdre = LOrdres[e & 3];
    if (e & 8) {
      const std::vector<uint8_t> t = TCommunicationIp::ConstruireTrame(LOrdre, 1, {}, p);
      c->Evenements->SocketLue(LSocket, t.data(), t.size());
    } else {
      const uint8_t* d = p.empty() ? nullptr : p.data();
      const uint32_t t = static_cast<uint32_t>(p.size());
      switch (e & 3) {
        case 0:
          s->TraiterDemandeIdentification({}, LInfos, LOrdre, d, t);
          break;
        case 1:
          s->TraiterDemandeAuthentification({}, LInfos, LOrdre, d, t);
          break;
        case 2:
          s->TraiterDemandeLogin({}, LInfos, LOrdre, d, t);
          break;
        default:
          s->TraiterAnnulationLogin({}, LInfos, LOrdre, d, t);
          break;
      }
    }
    for (int32_t i : LIdents) {
      int32_t m = 0;
      TypeClientIP r;
      if (s->ServeurTcp()->TrouverClientConnecteDIdent(i, m, r) && EstLogue(r.Statut)) std::abort();
    }
  }
  return 0;
}
