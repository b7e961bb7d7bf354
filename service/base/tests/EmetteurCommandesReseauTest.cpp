// The emitter of change commands: one asynchronous order to the interlocutor
// numbered 1 with the mask, carrying only the commands meant for the clients.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "protocol/OrdreReseau.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/base/EmetteurCommandesReseau.h"

namespace tessaron {
namespace {

// An interlocutor that keeps the orders sent through it, their bytes and masks.
class TInterlocuteurEmetteurEssai : public TInterlocuteur, public virtual IComportementAsynchrone {
 public:
  TS_CLASSE(TInterlocuteurEmetteurEssai, TInterlocuteur)
  TS_INTERFACES(IComportementAsynchrone)
  TInterlocuteurEmetteurEssai() : TInterlocuteur(0) {}
  void InvoquerADistance(const TGUID&, const TGUID&, TypeOctets&, bool, uint32_t, TypeOctets&&,
                         TypeOctets&&, int32_t) override {}
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AMasque,
                         IPtr<IResultat>& AResultat) override {
    AResultat = nullptr;
    Noms.push_back(AOrdre->GetNomOrdre());
    Masques.push_back(AMasque);
    TMemoryStream f;
    AOrdre->SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
    Octets.push_back(f.Octets());
  }
  std::vector<UString> Noms;
  std::vector<int32_t> Masques;
  std::vector<std::vector<uint8_t>> Octets;
};

TEST(EmetteurCommandesReseau, OrdreVersLInterlocuteurUn) {
  TEmetteurCommandesReseau e;
  std::vector<TypeCommandeSerialisee> c(2);
  c[0].Flux = {1, 2};
  c[0].Actions = {ACS_EcritureDansFichier};
  c[1].Flux = {3, 4, 5};
  c[1].Actions = {ACS_EcritureDansFichier, ACS_DiffusionClient};
  // Without manager or interlocutor: nothing, no failure.
  e.EmettreCommandes(c, 129);
  auto g = Nouveau<TGestionnaireInterlocuteurs>();
  TInscriptionExtensions LInscription(IGestionnaireInterlocuteurs::IID, g);
  e.EmettreCommandes(c, 129);
  auto i = Nouveau<TInterlocuteurEmetteurEssai>();
  const uint32_t n[] = {1};
  g->AjouterInterlocuteur(n, IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(i.get())));
  e.EmettreCommandes(c, 129);
  e.EmettreCommandes({}, 129);
  LInscription.Retirer();
  ASSERT_EQ(i->Noms.size(), 1u);
  EXPECT_EQ(i->Noms[0], u"TNotificationsReseau");
  EXPECT_EQ(i->Masques[0], 129);
  // The size of the client commands, then their bytes.
  EXPECT_EQ(i->Octets[0], (std::vector<uint8_t>{3, 0, 0, 0, 3, 4, 5}));
}

}  // namespace
}  // namespace tessaron
