// The memos about pupils.
#include "school/model/life/TableSco_MemoEleve.h"

#include "database/InfosChamps.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/life/DatesVieScolaire.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

TS_CHAMPS_MASQUES(TypeMemoEleve, u"Texte");

// --- TXiMemoEleve_Base

TXiMemoEleve_Base::TXiMemoEleve_Base(TXiClientServeur_* AEleves) : FEleves(AEleves) {
  FIndex[0] = CreerIndex(false, {u"NumeroEleve", u"!Date"});
  FIndex[1] = CreerIndex(false, {u"PublicationEnseignant", u"NumeroEleve", u"Date"});
  FIndex[2] = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiMemoEleve_Base::DeclarerReferencements() {
  TXiSco<TypeMemoEleve>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  DeclarerReferenceIndividuAuteur(*this, u"NumeroIndividu", u"GenreIndividu");
}

// --- TXiMemoEleve

std::vector<uint32_t> TXiMemoEleve::ListerParEleve(uint32_t N) {
  TypeMemoEleve LCle;
  LCle.NumeroEleve = N;
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiMemoEleve::ListerAnciens() {
  // Date + 12 months < today, that is Date < the same day a year before
  // (a memo of 29 February is old from 1 March of the next year).
  const int32_t LAujourdhui = JourVieScolaire(AujourdhuiModele());
  std::vector<uint32_t> r;
  for (uint32_t n : GetNumerosArticles()) {
    const TypeMemoEleve* m = TrouverArticle(n);
    if (m && JourVieScolaire(MemeJourAnneeSuivante(m->Date)) < LAujourdhui) r.push_back(n);
  }
  return r;
}

}  // namespace tessaron
