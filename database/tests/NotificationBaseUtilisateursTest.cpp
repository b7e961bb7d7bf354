// The process-wide users-base notifiers: handlers in subscription order,
// unsubscribing removes one entry (the first), and each kind has its own list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/NotificationBaseUtilisateurs.h"

namespace tessaron {
namespace {

struct TAbonneNbu {
  std::string Nom;
  std::vector<std::string>* Journal;
  void Utilisateur(TypeGenreModifBU g, uint32_t n, TXiUtilisateur*) {
    Journal->push_back(Nom + ":" + std::to_string(g) + ":" + std::to_string(n));
  }
  void Serveur(TypeGenreModifBU, uint32_t n, TXiServeurDonnees*) {
    Journal->push_back(Nom + ":serveur:" + std::to_string(n));
  }
};

TEST(NotificationBaseUtilisateurs, OrdreDesAbonnesEtDesabonnements) {
  std::vector<std::string> j;
  TAbonneNbu a{"a", &j}, b{"b", &j};
  const auto ha = PtrMethode<&TAbonneNbu::Utilisateur>(&a);
  const auto hb = PtrMethode<&TAbonneNbu::Utilisateur>(&b);

  NotifierChangementUtilisateurs(GM_Creation, 1, nullptr);
  EXPECT_TRUE(j.empty()) << "no subscriber: nothing";

  AbonnerChangementUtilisateurs(ha);
  AbonnerChangementUtilisateurs(hb);
  AbonnerChangementUtilisateurs(ha);
  AbonnerChangementServeursDonnees(PtrMethode<&TAbonneNbu::Serveur>(&b));
  NotifierChangementUtilisateurs(GM_Modification, 7, nullptr);
  EXPECT_EQ(j, (std::vector<std::string>{"a:1:7", "b:1:7", "a:1:7"}));

  // The first entry of a goes; b keeps its place before the second a.
  j.clear();
  DesabonnerChangementUtilisateurs(ha);
  TAbonneNbu c{"c", &j};
  DesabonnerChangementUtilisateurs(PtrMethode<&TAbonneNbu::Utilisateur>(&c));  // never subscribed
  NotifierChangementUtilisateurs(GM_Suppression, 2, nullptr);
  EXPECT_EQ(j, (std::vector<std::string>{"b:2:2", "a:2:2"}));

  // The other kinds' lists are apart.
  j.clear();
  NotifierChangementServeursDonnees(GM_Creation, 3, nullptr);
  NotifierChangementGroupesUtilisateurs(GM_Creation, 3, nullptr);
  EXPECT_EQ(j, (std::vector<std::string>{"b:serveur:3"}));

  DesabonnerChangementUtilisateurs(hb);
  DesabonnerChangementUtilisateurs(ha);
  DesabonnerChangementServeursDonnees(PtrMethode<&TAbonneNbu::Serveur>(&b));
  j.clear();
  NotifierChangementUtilisateurs(GM_Creation, 4, nullptr);
  NotifierChangementServeursDonnees(GM_Creation, 4, nullptr);
  EXPECT_TRUE(j.empty());
}

}  // namespace
}  // namespace tessaron
