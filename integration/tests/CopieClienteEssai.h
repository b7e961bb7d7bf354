// A client's copy of the school base for the whole-system tests: the
// server's broadcasts are replayed into it, and its proxy of the
// notification interface I hands the calls that come from the server to
// its subscriber Ecoute (a TEcoute), as a client's does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "database/NetInvocateurNotifications.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/InvocateurMultipleCS.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "network/ClientProtocole.h"
#include "network/TraitementOrdreReseau.h"
#include "protocol/OrdreReseau.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/FluxNetBase.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron::essai {

template <class I, class TEcoute>
class TCopieCliente {
 public:
  TCopieCliente() {
    FLecture.Lier(&*FBase);
    FContexte = Nouveau<TContexteSerialisationNetBase>(FLecture.Net.get());
    TGestionnaireInvocateursMultiplesCS* g = FBase->GestionnaireInvocateurs();
    g->AjouterProxy(Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<I>(), true,
                                                             KIdentifiantNotificationsBaseSco),
                    apiProxyDelencheInvocateur);
    g->template GetInvocateurMultipleType<I>()->Abonner(IPtr<I>(Ecoute.get()));
  }
  // Replays the broadcasts AClient receives until AFini holds, or nothing
  // came for ten seconds; none waits for an answer, none fails.
  void Recevoir(TClientProtocole& AClient, const std::function<bool()>& AFini) {
    std::vector<uint8_t> p;
    while (!AFini() && AClient.Attendre(CM_ENVOYER_OrdreReseau, p, 10000)) {
      TypeEnteteEnvoiOrdre e;
      if (!LireEnteteEnvoiOrdre(p.data(), static_cast<uint32_t>(p.size()), e)) continue;
      if (e.NomOrdre.Texte() != TNotificationsReseau::ClasseStatique().Nom) continue;
      banc::TApplicationEcole LApplication;
      bool LAttente = true;
      IPtr<TOrdreReseau> o = LireOrdreRequete(p.data() + KTailleEnteteEnvoiOrdre, e.Taille,
                                              e.NomOrdre.Texte(), FContexte, LAttente);
      EXPECT_FALSE(LAttente);
      IPtr<IResultat> r;
      o->Executer(r);
      EXPECT_EQ(r, nullptr);
    }
  }
  TBaseXiSco* operator->() const { return &*FBase; }

  IPtr<TEcoute> Ecoute = Nouveau<TEcoute>();

 private:
  TBaseScoEssai FBase;
  banc::TEcritureBaseEcole FLecture;
  IPtr<IContexteSerialisation> FContexte;
};

}  // namespace tessaron::essai
