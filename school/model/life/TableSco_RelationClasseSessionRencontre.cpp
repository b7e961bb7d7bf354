// The classes invited to meeting sessions.
#include "school/model/life/TableSco_RelationClasseSessionRencontre.h"

namespace tessaron {

namespace {

// Records which classes are invited to which sessions and answers from either side, or for one
// exact pair. The helper here builds the search keys, and a 0 it receives is a placeholder for a
// field the search does not compare. Lookups by session use the index led by the session, lookups
// by class the one led by the class.
TypeRelationClasseSessionRencontre CleClasseSession(uint32_t AClasse, uint32_t ASession) {
  TypeRelationClasseSessionRencontre r;
  r.NumeroClasse = AClasse;
  r.NumeroSession = ASession;
  return r;
}

}  // namespace

TXiRelationClasseSessionRencontre::TXiRelationClasseSessionRencontre(TXiClientServeur_* AClasses,
                                                                     TXiClientServeur_* ASessions)
    : FClasses(AClasses), FSessions(ASessions) {
  FIndexSessionClasse = CreerIndex(true, {u"NumeroSession", u"NumeroClasse"});
  // Not flagged unique, yet a class and session pair still cannot repeat, because the first index
  // refuses it.
  FIndexClasseSession = CreerIndex(false, {u"NumeroClasse", u"NumeroSession"});
}

void TXiRelationClasseSessionRencontre::DeclarerReferencements() {
  TXiSco<TypeRelationClasseSessionRencontre>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
  if (FSessions) DeclarerReference({u"NumeroSession"}, FSessions, false);
}

std::vector<uint32_t> TXiRelationClasseSessionRencontre::ListerParClasse(uint32_t AClasse) {
  const TypeRelationClasseSessionRencontre LCle = CleClasseSession(AClasse, 0);
  // The count 1 limits the match to NumeroClasse; the 0 in NumeroSession is not looked for.
  return FIndexClasseSession->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationClasseSessionRencontre::ListerParSession(uint32_t ASession) {
  const TypeRelationClasseSessionRencontre LCle = CleClasseSession(0, ASession);
  return FIndexSessionClasse->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationClasseSessionRencontre::ListerClassesDeSession(uint32_t ASession) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParSession(ASession)) r.push_back(Article(n).NumeroClasse);
  return r;
}

bool TXiRelationClasseSessionRencontre::ClasseDansSession(uint32_t AClasse, uint32_t ASession) {
  const TypeRelationClasseSessionRencontre LCle = CleClasseSession(AClasse, ASession);
  // Both fields take part here, so the unique index has at most one match, and 0 means the class
  // is not invited.
  return FIndexSessionClasse->Chercher(&LCle, 2) != 0;
}

}  // namespace tessaron
