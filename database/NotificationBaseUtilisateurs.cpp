// Process-wide notifiers of the users-base changes.
#include "database/NotificationBaseUtilisateurs.h"

#include <algorithm>
#include <vector>

namespace tessaron {

namespace {

// Each handler type H gets its own static list, built on the first call that needs it. The five
// public handler types differ in their last pointer type, so they give five separate lists; two
// aliases of one same type would share a single list.
template <class H>
std::vector<H>& NbuListe() {
  static std::vector<H> LListe;
  return LListe;
}

template <class H>
void NbuAbonner(const H& AHandler) {
  // An empty handler is dropped here, so the notification loop can call each entry without testing
  // it.
  if (AHandler) NbuListe<H>().push_back(AHandler);
}

template <class H>
void NbuDesabonner(const H& AHandler) {
  auto& l = NbuListe<H>();
  // The match is by equality with the handler given, not by a subscription token. A handler that
  // is not in the list leaves it unchanged.
  auto it = std::find(l.begin(), l.end(), AHandler);
  if (it != l.end()) l.erase(it);
}

// H appears in no parameter, so callers must name it, and that choice selects the list. A handler
// subscribed during the loop is first called by the next notification. One removed before its turn
// is still called in this one, so its target must live until the loop ends.
template <class H, class... A>
void NbuNotifier(A... AArgs) {
  // A copy: a handler that unsubscribes does not disturb this notification.
  const std::vector<H> LInstantane = NbuListe<H>();
  // An exception from a handler leaves the loop, and the handlers after it are not called.
  for (const H& h : LInstantane) h(AArgs...);
}

}  // namespace

void AbonnerChangementUtilisateurs(const TypeNotifierChangementUtilisateurs& AHandler) {
  // H is deduced from the argument, which picks the list.
  NbuAbonner(AHandler);
}
void DesabonnerChangementUtilisateurs(const TypeNotifierChangementUtilisateurs& AHandler) {
  NbuDesabonner(AHandler);
}
void NotifierChangementUtilisateurs(TypeGenreModifBU aCommande, uint32_t aIdentUtil,
                                    TXiUtilisateur* aUtil) {
  NbuNotifier<TypeNotifierChangementUtilisateurs>(aCommande, aIdentUtil, aUtil);
}

void AbonnerChangementGroupesUtilisateurs(
    const TypeNotifierChangementGroupesUtilisateurs& AHandler) {
  NbuAbonner(AHandler);
}
void DesabonnerChangementGroupesUtilisateurs(
    const TypeNotifierChangementGroupesUtilisateurs& AHandler) {
  NbuDesabonner(AHandler);
}
void NotifierChangementGroupesUtilisateurs(TypeGenreModifBU aCommande, uint32_t aIdentGroupe,
                                           TXiGroupeUtilisateurs* AGroupeUtilisateur) {
  NbuNotifier<TypeNotifierChangementGroupesUtilisateurs>(aCommande, aIdentGroupe,
                                                         AGroupeUtilisateur);
}

void AbonnerChangementAffectationsUtilisateurs(
    const TypeNotifierChangementAffectationsUtilisateurs& AHandler) {
  NbuAbonner(AHandler);
}
void DesabonnerChangementAffectationsUtilisateurs(
    const TypeNotifierChangementAffectationsUtilisateurs& AHandler) {
  NbuDesabonner(AHandler);
}
void NotifierChangementAffectationsUtilisateurs(TypeGenreModifBU aCommande,
                                                uint32_t aIdentAffectation,
                                                TXiAffectationUtilisateur* aAffectation) {
  NbuNotifier<TypeNotifierChangementAffectationsUtilisateurs>(aCommande, aIdentAffectation,
                                                              aAffectation);
}

void AbonnerChangementServeursDonnees(const TypeNotifierChangementServeursDonnees& AHandler) {
  NbuAbonner(AHandler);
}
void DesabonnerChangementServeursDonnees(const TypeNotifierChangementServeursDonnees& AHandler) {
  NbuDesabonner(AHandler);
}
void NotifierChangementServeursDonnees(TypeGenreModifBU aCommande, uint32_t aIdentServeur,
                                       TXiServeurDonnees* aServeur) {
  NbuNotifier<TypeNotifierChangementServeursDonnees>(aCommande, aIdentServeur, aServeur);
}

void AbonnerChangementServeursSecondaires(
    const TypeNotifierChangementServeursSecondaires& AHandler) {
  NbuAbonner(AHandler);
}
void DesabonnerChangementServeursSecondaires(
    const TypeNotifierChangementServeursSecondaires& AHandler) {
  NbuDesabonner(AHandler);
}
void NotifierChangementServeursSecondaires(TypeGenreModifBU aCommande, uint32_t aIdentServeur,
                                           TXiServeurSecondaire* aServeur) {
  // The server pointer is passed on unchecked; every handler receives the same three values.
  NbuNotifier<TypeNotifierChangementServeursSecondaires>(aCommande, aIdentServeur, aServeur);
}

}  // namespace tessaron
