// The parent-teacher meetings.
#include "school/model/life/TableSco_Rencontre.h"

#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace {

// Session, pupil, teacher, whatever the field order of the index searched: the index picks its
// fields by name. The other fields keep their defaults, which no search below compares.
TypeRencontre CleRencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
  TypeRencontre r;
  r.NumeroSessionRencontre = ASession;
  r.NumeroEleve = AEleve;
  r.NumeroProfesseur = AProfesseur;
  return r;
}

}  // namespace

TXiRencontre_Base::TXiRencontre_Base(TXiClientServeur_* AEleves, TXiProfesseur* AProfesseurs,
                                     TXiSessionRencontre* ASessions)
    : FEleves(AEleves), FProfesseurs(AProfesseurs), FSessions(ASessions) {
  FIndexSessionEleveProfesseur =
      CreerIndex(false, {u"NumeroSessionRencontre", u"NumeroEleve", u"NumeroProfesseur"});
  FIndexEleveSessionProfesseur =
      CreerIndex(false, {u"NumeroEleve", u"NumeroSessionRencontre", u"NumeroProfesseur"});
  FIndexProfesseurSessionEleve =
      CreerIndex(false, {u"NumeroProfesseur", u"NumeroSessionRencontre", u"NumeroEleve"});
  // The "!" reverses EstExtraite so that extracted meetings come first. NonUrgence sorts upwards,
  // its low values being the most urgent, and it is the stored field that counts, not the result
  // of CalculerNonUrgence.
  FIndexSessionUrgence =
      CreerIndex(false, {u"NumeroSessionRencontre", u"!EstExtraite", u"Etat", u"NonUrgence"});
}

void TXiRencontre_Base::DeclarerReferencements() {
  TXiSco<TypeRencontre>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
  if (FSessions) DeclarerReference({u"NumeroSessionRencontre"}, FSessions, false);
}

void TXiRencontre_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRencontre>::DeclarerValeursInterdites();
  // An empty teacher numbered 0 is not added as a forbidden value.
  if (FProfesseurs && FProfesseurs->NumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProfesseur", FProfesseurs->NumeroProfesseurVide());
}

void TXiRencontre::ValeursParDefaut(TypeRencontre& AEnregistrement) {
  TXiRencontre_Base::ValeursParDefaut(AEnregistrement);
  // Place and state are set together: RencontreEstPlacee looks only at the state, so 1440 alone
  // would not make a meeting unplaced.
  AEnregistrement.Place = KPlaceRencontreNonPlacee;
  AEnregistrement.Etat = TypeEtatCours::APoser;
  AEnregistrement.Duree = 5;
  AEnregistrement.NumeroProfesseur = Professeurs() ? Professeurs()->NumeroProfesseurVide() : 0;
  AEnregistrement.EstExtraite = true;
  AEnregistrement.VoeuProfesseur = TypeVoeuRencontre::Souhaite;
  AEnregistrement.VoeuEleve = TypeVoeuRencontre::Souhaite;
  AEnregistrement.EstIndispensable = true;
}

std::vector<uint32_t> TXiRencontre::Lister(TIndexComparaison_* AIndex, const TypeRencontre& ACle,
                                           int ANiveau) {
  // ANiveau is the number of leading index fields compared; ACle must have at least those filled
  // in.
  return AIndex->ChercherNumeros(&ACle, ANiveau);
}

std::vector<uint32_t> TXiRencontre::ListerParEleve(uint32_t AEleve) {
  return Lister(IndexEleveSessionProfesseur(), CleRencontre(0, AEleve, 0), 1);
}

std::vector<uint32_t> TXiRencontre::ListerParProfesseur(uint32_t AProfesseur) {
  return Lister(IndexProfesseurSessionEleve(), CleRencontre(0, 0, AProfesseur), 1);
}

std::vector<uint32_t> TXiRencontre::ListerParSession(uint32_t ASession) {
  // Index 1 starts with the session too, but only this one gives the order by extraction, state
  // and urgency.
  return Lister(IndexSessionUrgence(), CleRencontre(ASession, 0, 0), 1);
}

std::vector<uint32_t> TXiRencontre::ListerParEleveEtSession(uint32_t AEleve, uint32_t ASession) {
  return Lister(IndexSessionEleveProfesseur(), CleRencontre(ASession, AEleve, 0), 2);
}

std::vector<uint32_t> TXiRencontre::ListerParEleveDansSession(uint32_t AEleve, uint32_t ASession) {
  return Lister(IndexEleveSessionProfesseur(), CleRencontre(ASession, AEleve, 0), 2);
}

std::vector<uint32_t> TXiRencontre::ListerParSessionEleveEtProfesseur(uint32_t ASession,
                                                                      uint32_t AEleve,
                                                                      uint32_t AProfesseur) {
  // Teacher 0 lowers the level instead of being searched for: (session 4, pupil 9, 0) compares two
  // fields and lists the meetings with any teacher, (4, 9, 7) compares three. Even then several
  // meetings may come back, as the index is not unique.
  return Lister(IndexSessionEleveProfesseur(), CleRencontre(ASession, AEleve, AProfesseur),
                AProfesseur == 0 ? 2 : 3);
}

std::vector<uint32_t> TXiRencontre::ListerParProfesseurEtSession(uint32_t AProfesseur,
                                                                 uint32_t ASession) {
  return Lister(IndexProfesseurSessionEleve(), CleRencontre(ASession, 0, AProfesseur), 2);
}

void TXiRencontre::RencontresProfesseurSession(uint32_t ASession, uint32_t AProfesseur,
                                               std::vector<uint32_t>& ARencontres) {
  // Clearing keeps the capacity of the caller's vector, so repeated calls can reuse its memory.
  ARencontres.clear();
  const TypeRencontre LCle = CleRencontre(ASession, 0, AProfesseur);
  TParcoursIndex p = DebutParcoursSurCle(IndexProfesseurSessionEleve(), LCle, 2);
  // The walk has to be advanced once before NumeroCourant is read.
  while (p.Suivant()) {
    const TypeRencontre* r = TrouverArticle(p.NumeroCourant);
    // The index groups the meetings by teacher and session, so the first one that differs ends the
    // walk; a number without a record ends it too.
    if (!r || r->NumeroSessionRencontre != ASession || r->NumeroProfesseur != AProfesseur) break;
    ARencontres.push_back(p.NumeroCourant);
  }
}

uint32_t TXiRencontre::GetNumeroProfesseur(uint32_t ANumero) const {
  const TypeRencontre* r = TrouverArticle(ANumero);
  return r ? r->NumeroProfesseur : 0;
}

TDateTime TXiRencontre::GetJourSession(uint32_t ANumero) const {
  TypeRencontre r;
  LireExistant(ANumero, r);
  // Without a sessions table the day cannot be known, and the caller gets the same exception as
  // for a missing session.
  if (!Sessions()) throw EExceptionArticleInexistant(nullptr, r.NumeroSessionRencontre);
  return Sessions()->GetJour(r.NumeroSessionRencontre);
}

int32_t TXiRencontre::CalculerNonUrgence(uint32_t ANumero) const {
  TypeRencontre r;
  LireExistant(ANumero, r);
  // Worked out afresh from the two wishes; the stored NonUrgence is neither read nor changed.
  return PrioriteRencontre(r);
}

bool TXiRencontre::ChevaucheHeures(uint32_t ANumero, uint32_t APlace) const {
  const TypeRencontre* r = TrouverArticle(ANumero);
  if (!r || !Sessions() || !Sessions()->ArticleExiste(r->NumeroSessionRencontre)) return false;
  // Whole division finds the next full hour after APlace. From 490 (8:10) it is (8 + 1) * 60 =
  // 540: 50 minutes end at 540 and do not overlap, 55 end at 545 and do. From 480, a full hour
  // already, the limit is also 540. The stored Place plays no part.
  return (APlace / 60 + 1) * 60 < APlace + r->Duree;
}

bool TXiRencontre::EstPlaceeHorsIntervalle(uint32_t ANumero, uint32_t APremiere,
                                           uint32_t ADerniere) const {
  const TypeRencontre* r = TrouverArticle(ANumero);
  if (!r || !RencontreEstPlacee(*r)) return false;
  // The end is the minute after the last one used, so a meeting may finish exactly on ADerniere.
  // With 480 to 600, place 580 and 20 minutes give 600 and fit; 25 minutes give 605 and are
  // outside.
  return r->Place < APremiere || r->Place + r->Duree > ADerniere;
}

int32_t TXiRencontre::NombreRencontresIndispensables() const {
  int32_t n = 0;
  // No index covers this field, so each call reads the whole table, whatever the session or state
  // of the meetings.
  for (uint32_t k : GetNumerosArticles()) n += Article(k).EstIndispensable ? 1 : 0;
  return n;
}

}  // namespace tessaron
