// The rooms of teachers during meeting sessions.
#include "school/model/life/TableSco_RelationSessionRencontreProfSalle.h"

#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Salle.h"

namespace tessaron {

namespace {

// The three arguments share one type, so a swapped pair compiles without a word: the order is
// teacher, room, session. Callers pass 0 for the fields their search level leaves out.
TypeRelationSessionRencontreProfSalle CleProfSalle(uint32_t AProfesseur, uint32_t ASalle,
                                                   uint32_t ASession) {
  TypeRelationSessionRencontreProfSalle r;
  r.NumeroProfesseur = AProfesseur;
  r.NumeroSalle = ASalle;
  r.NumeroSessionRencontre = ASession;
  return r;
}

}  // namespace

TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base(
    TXiProfesseur* AProfesseurs, TXiSalle* ASalles, TXiClientServeur_* ASessions)
    : FProfesseurs(AProfesseurs), FSalles(ASalles), FSessions(ASessions) {
  // The room takes part in the unique key, so a teacher may hold several rooms in one session:
  // (teacher 7, session 3, room 12) and (7, 3, 14) can both be stored, a second (7, 3, 12) cannot.
  FIndexProfesseurSessionSalle =
      CreerIndex(true, {u"NumeroProfesseur", u"NumeroSessionRencontre", u"NumeroSalle"});
  // A search matches leading fields only, so the room has to come first here for ListerParSalle,
  // as the session does in the next index for ListerParSession.
  FIndexSalleSessionProfesseur =
      CreerIndex(false, {u"NumeroSalle", u"NumeroSessionRencontre", u"NumeroProfesseur"});
  FIndexSessionProfesseurSalle =
      CreerIndex(false, {u"NumeroSessionRencontre", u"NumeroProfesseur", u"NumeroSalle"});
}

void TXiRelationSessionRencontreProfSalle_Base::DeclarerReferencements() {
  TXiSco<TypeRelationSessionRencontreProfSalle>::DeclarerReferencements();
  // A table given as null leaves its reference undeclared, hence unchecked. The final false makes
  // the reference required.
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
  if (FSalles) DeclarerReference({u"NumeroSalle"}, FSalles, false);
  if (FSessions) DeclarerReference({u"NumeroSessionRencontre"}, FSessions, false);
}

void TXiRelationSessionRencontreProfSalle_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationSessionRencontreProfSalle>::DeclarerValeursInterdites();
  // Nothing is forbidden here without a teachers table, or when its empty teacher is number 0.
  if (FProfesseurs && FProfesseurs->NumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProfesseur", FProfesseurs->NumeroProfesseurVide());
}

void TXiRelationSessionRencontreProfSalle::ValeursParDefaut(
    TypeRelationSessionRencontreProfSalle& AEnregistrement) {
  // The inherited defaults come first, so that the two numbers set below are the ones that stay.
  TXiRelationSessionRencontreProfSalle_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroProfesseur = Professeurs() ? Professeurs()->NumeroProfesseurVide() : 0;
  // Unlike the empty teacher, the empty room is not forbidden by this class, so a record may keep
  // it.
  AEnregistrement.NumeroSalle = Salles() ? Salles()->NumeroSalleVide() : 0;
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::ListerParProfesseur(
    uint32_t AProfesseur) {
  const TypeRelationSessionRencontreProfSalle LCle = CleProfSalle(AProfesseur, 0, 0);
  // Level 1 compares the teacher alone, so the zeros of the key are not searched for. The numbers
  // returned are those of the links, not of the rooms, ordered by session, then room.
  return IndexProfesseurSessionSalle()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::ListerParSalle(uint32_t ASalle) {
  const TypeRelationSessionRencontreProfSalle LCle = CleProfSalle(0, ASalle, 0);
  // Ordered by session, then teacher.
  return IndexSalleSessionProfesseur()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::ListerParSession(uint32_t ASession) {
  const TypeRelationSessionRencontreProfSalle LCle = CleProfSalle(0, 0, ASession);
  // Ordered by teacher, then room.
  return IndexSessionProfesseurSalle()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::ListerParSessionEtProfesseur(
    uint32_t ASession, uint32_t AProfesseur) {
  // The helper takes the teacher first, this method the session first: session 3 and teacher 7
  // give CleProfSalle(7, 0, 3).
  const TypeRelationSessionRencontreProfSalle LCle = CleProfSalle(AProfesseur, 0, ASession);
  // Level 2 matches teacher and session, the two leading fields of this index; the room is left
  // open and orders the result.
  return IndexProfesseurSessionSalle()->ChercherNumeros(&LCle, 2);
}

}  // namespace tessaron
