// The marks of timetable changes: one mark per kind and consumer, a clear
// that touches one consumer only, consumer numbers taken modulo 128, and the
// object registered once in the service locator.
#include <gtest/gtest.h>

#include "foundation/objets/DictionnaireExtensions.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {
namespace test_notification_chgt_kiv {
namespace {

TEST(NotificationChgtKIV, NeufSansMarque) {
  auto n = Nouveau<TNotificationChgtKIV>();
  for (int k : {0, 1, 3, 255})
    for (int c : {0, 1, 2, 127, 128, 255}) {
      EXPECT_FALSE(n->EstChangementMarque(static_cast<uint8_t>(k), static_cast<uint8_t>(c)))
          << k << "/" << c;
      EXPECT_FALSE(n->EstChangementMarquePourUnConsommateur(static_cast<uint8_t>(k)));
    }
}

TEST(NotificationChgtKIV, MarquerEffacerParConsommateur) {
  auto n = Nouveau<TNotificationChgtKIV>();
  n->MarquerChangement(0);
  n->MarquerChangement(0);
  n->MarquerChangement(255);
  for (uint8_t c : {0, 1, 128, 129}) {
    EXPECT_TRUE(n->EstChangementMarque(0, c)) << int(c);
    EXPECT_TRUE(n->EstChangementMarque(255, c)) << int(c);
    EXPECT_FALSE(n->EstChangementMarque(1, c)) << int(c);
  }
  // Consumers other than 0 and 1 are never marked.
  EXPECT_FALSE(n->EstChangementMarque(0, 2));

  // Marked twice, cleared once: one mark per consumer.
  n->EffacerMarques(128);  // consumer 0
  EXPECT_FALSE(n->EstChangementMarque(0, 0));
  EXPECT_FALSE(n->EstChangementMarque(255, 0));
  EXPECT_TRUE(n->EstChangementMarque(0, 1));
  EXPECT_TRUE(n->EstChangementMarquePourUnConsommateur(0));
  n->EffacerMarques(1);
  EXPECT_FALSE(n->EstChangementMarquePourUnConsommateur(0));
  // Clearing a consumer without marks does nothing.
  n->EffacerMarques(5);
  n->MarquerChangement(2);
  EXPECT_TRUE(n->EstChangementMarque(2, 0));
  EXPECT_TRUE(n->EstChangementMarque(2, 1));
}

TEST(NotificationChgtKIV, RecenseUneFois) {
  EXPECT_FALSE(GetNotificationChgtKIV());
  IPtr<INotificationChgtKIV> a = RecenserNotificationChgtKIV();
  TInscriptionExtensions LInscription;
  LInscription.Adopter(INotificationChgtKIV::IID);
  ASSERT_TRUE(a);
  a->MarquerChangement(3);
  IPtr<INotificationChgtKIV> b = RecenserNotificationChgtKIV();
  EXPECT_EQ(a.get(), b.get());
  EXPECT_TRUE(GetNotificationChgtKIV()->EstChangementMarque(3, 0));
}

}  // namespace
}  // namespace test_notification_chgt_kiv
}  // namespace tessaron
