// The notification invoker: a notification call reaches the clients as one
// "NOTIFICATIONS" command, at once outside transactions, with the commit
// inside one, never after a rollback; a base without the datum sends nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/CommandesModificationBase.h"
#include "database/NetInvocateurNotifications.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace test_net_invocateur_notifications {

// Looks for the name as a run of bytes anywhere in the serialised command. A command is counted
// once however often the name occurs, and one shorter than the name simply does not match.
bool PorteNotification(const TypeCommandeSerialisee& ACommande) {
  const std::string LNom = "NOTIFICATIONS";
  return std::search(ACommande.Flux.begin(), ACommande.Flux.end(), LNom.begin(), LNom.end()) !=
         ACommande.Flux.end();
}

// Member order matters: the emitter is created and registered before the base is built, and
// destruction runs in reverse, so the invoker and the base go before the registration and the
// emitter.
class NetInvocateurNotificationsTest : public ::testing::Test {
 protected:
  NetInvocateurNotificationsTest() {
    // The base needs this datum before any notification is invoked; without it Invoquer throws, as
    // the last test shows.
    Base.Net->AjouterNetDonnee(
        CreerNonCompte<TNetDonneeNotification>(Base.Net.get(), Base.Xi->GestionnaireInvocateurs()));
    Invocateur = Nouveau<TNetInvocateurNotifications>(Base.Net.get(),
                                                      KIdentifiantNotificationsBaseUtilisateurs);
  }
  void Notifier() {
    // The reply starts with one byte so that finding it empty proves the call cleared it.
    TypeOctets LReponse{1};
    Invocateur->Invoquer(KService, 4, TypeOctets{7, 8}, true, 0, LReponse);
    EXPECT_TRUE(LReponse.empty());
  }
  size_t NombreNotifications() const {
    return static_cast<size_t>(
        std::count_if(Emetteur->Emises.begin(), Emetteur->Emises.end(), &PorteNotification));
  }

  static constexpr TGUID KService = TGUID::Depuis("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  IPtr<essai::TEmetteurTransEssai> Emetteur = Nouveau<essai::TEmetteurTransEssai>();
  TInscriptionExtensions FEmetteur{IEmetteurCommandesReseau::IID, Emetteur};
  essai::TBaseTrans Base;
  IPtr<TNetInvocateurNotifications> Invocateur;
};

TEST_F(NetInvocateurNotificationsTest, LaNotificationPartAvecLaValidation) {
  // The client type follows from the identifier given at construction: 16 for this one, 10 for the
  // one used in the last test.
  EXPECT_EQ(Invocateur->GetTypeDeClient(), 16u);
  EXPECT_TRUE(Invocateur->EstLocal());
  EXPECT_EQ(Invocateur->GetContexteSerialisation(), Base.Net->GetContexteSerialisation());
  EXPECT_FALSE(Invocateur->GetGestionDonneesAnnexes());

  Notifier();
  EXPECT_EQ(NombreNotifications(), 1u) << "outside transactions: at once";

  // Rollback runs first on the same base, so a cancelled notification that lingered would go out
  // with the following commit and make the count 2 instead of 1.
  for (const bool LValider : {false, true}) {
    SCOPED_TRACE(LValider ? "commit" : "rollback");
    // Drops what earlier steps sent, including the immediate notification above, so that the
    // counts below concern this transaction alone.
    Emetteur->Emises.clear();
    IPtr<ITransactionBase> t = Base.Xi->DebuterTransaction(0);
    Notifier();
    EXPECT_EQ(NombreNotifications(), 0u) << "nothing before the transaction ends";
    if (LValider)
      t->Commit();
    else
      t->Rollback();
    EXPECT_EQ(NombreNotifications(), LValider ? 1u : 0u);
  }
}

TEST(NetInvocateurNotifications, SansDonneeNotificationsRienNePart) {
  IPtr<essai::TEmetteurTransEssai> LEmetteur = Nouveau<essai::TEmetteurTransEssai>();
  TInscriptionExtensions LInscription{IEmetteurCommandesReseau::IID, LEmetteur};
  // No notification datum is added to this base, the one difference in setup that matters. The
  // call must fail with an exception, and the emitter, registered as usual, must have received no
  // command of any kind.
  essai::TBaseTrans LBase;
  auto LInvocateur =
      Nouveau<TNetInvocateurNotifications>(LBase.Net.get(), KIdentifiantNotificationsBaseSco);
  EXPECT_EQ(LInvocateur->GetTypeDeClient(), 10u);
  TypeOctets LReponse;
  EXPECT_THROW(LInvocateur->Invoquer(TGUID{}, 3, TypeOctets{1}, true, 0, LReponse),
               EInvalidOperation);
  EXPECT_TRUE(LEmetteur->Emises.empty());
}

}  // namespace test_net_invocateur_notifications
}  // namespace tessaron
