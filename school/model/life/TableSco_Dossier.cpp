// The school-life dossiers of pupils.
#include "school/model/life/TableSco_Dossier.h"

#include "database/InfosChamps.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

// Keeps the pupils' dossiers and finds them by pupil, by another referenced row or by age. The
// lookups by reference go through ListerPar, which receives an index rank and the field leading
// that index, so the creation order in the constructor and the ranks in the callers must change
// together. The lists of old dossiers instead walk the creation index and test each row's category
// and date.
TS_CHAMPS_MASQUES(TypeDossier, u"Commentaire");

// --- TXiDossier_Base

TXiDossier_Base::TXiDossier_Base(const TCiblesDossier& ACibles) : FCibles(ACibles) {
  FIndex[0] = CreerIndex(false, {u"NumeroEleve", u"DateDossier"});
  // The "!" reverses the order of its field: rows with EstExtrait true come before the others.
  FIndex[1] = CreerIndex(false, {u"!EstExtrait", u"NumeroEleve", u"DateDossier"});
  FIndex[2] = CreerIndex(false, {u"!EstExtrait", u"DateDossier", u"NumeroEleve"});
  FIndex[3] = CreerIndex(false, {u"NumeroTemoin"});
  FIndex[4] = CreerIndex(false, {u"NumeroVictime"});
  FIndex[5] = CreerIndex(false, {u"NumeroLieuDossier"});
  FIndex[6] = CreerIndex(false, {u"NumeroObjetDossier"});
  FIndex[7] = CreerIndex(false, {u"NumeroPersonnel"});
  FIndex[8] = CreerIndex(false, {u"NumeroProfesseur"});
}

void TXiDossier_Base::DeclarerReferencements() {
  TXiSco<TypeDossier>::DeclarerReferencements();
  // Witness and victim both point into Acteurs. Each reference is declared only if its own target
  // was given, so a null target leaves the others in force.
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {{u"NumeroEleve", FCibles.Eleves, false},
                     {u"NumeroObjetDossier", FCibles.ObjetsDossier, false},
                     {u"NumeroTemoin", FCibles.Acteurs, true},
                     {u"NumeroVictime", FCibles.Acteurs, true},
                     {u"NumeroLieuDossier", FCibles.Lieux, true},
                     {u"NumeroPersonnel", FCibles.Personnels, true},
                     {u"NumeroProfesseur", FCibles.Professeurs, true}};
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

// ARang counts from 1 and Index subtracts 1: rank 4 reads FIndex[3], on NumeroTemoin. AChamp must
// be the first field of that index, because the count of 1 compares nothing else; with another
// field the value would play no part in the search.
std::vector<uint32_t> TXiDossier_Base::ListerPar(size_t ARang, uint32_t TypeDossier::*AChamp,
                                                 uint32_t AValeur) {
  TypeDossier LCle;
  LCle.*AChamp = AValeur;
  return Index(ARang)->ChercherNumeros(&LCle, 1);
}

// --- TXiDossier

void TXiDossier::ValeursParDefaut(TypeDossier& AEnregistrement) {
  // The base's defaults go first so that the two values below have the last word.
  TXiDossier_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.Deploye = true;
  AEnregistrement.EstExtrait = true;
}

std::vector<uint32_t> TXiDossier::ListerParEleve(uint32_t AEleve) {
  return ListerPar(1, &TypeDossier::NumeroEleve, AEleve);
}
std::vector<uint32_t> TXiDossier::ListerParTemoin(uint32_t AActeur) {
  return ListerPar(4, &TypeDossier::NumeroTemoin, AActeur);
}
std::vector<uint32_t> TXiDossier::ListerParVictime(uint32_t AActeur) {
  return ListerPar(5, &TypeDossier::NumeroVictime, AActeur);
}
std::vector<uint32_t> TXiDossier::ListerParLieu(uint32_t ALieu) {
  return ListerPar(6, &TypeDossier::NumeroLieuDossier, ALieu);
}
std::vector<uint32_t> TXiDossier::ListerParObjetDossier(uint32_t AObjet) {
  return ListerPar(7, &TypeDossier::NumeroObjetDossier, AObjet);
}
std::vector<uint32_t> TXiDossier::ListerParPersonnel(uint32_t APersonnel) {
  return ListerPar(8, &TypeDossier::NumeroPersonnel, APersonnel);
}
std::vector<uint32_t> TXiDossier::ListerParProfesseur(uint32_t AProfesseur) {
  return ListerPar(9, &TypeDossier::NumeroProfesseur, AProfesseur);
}

bool TXiDossier::EstPublieSurWeb(uint32_t ANumero) const {
  // An unknown number gives false, just like an unpublished dossier.
  const TypeDossier* r = TrouverArticle(ANumero);
  return r && r->PublicationWeb;
}

std::vector<uint32_t> TXiDossier::ListerAnciensDeCategories(TypeCategoriesDossier ACategories) {
  // Read once before the loop, so that all rows are compared with the same day.
  const double LAujourdhui = JourDeDate(AujourdhuiModele());
  std::vector<uint32_t> LResultat;
  for (uint32_t n : IndexCreation()->ListeNumeros()) {
    const TypeDossier* r = TrouverArticle(n);
    // The comparison is strict: a date that, moved twelve months on, equals today is not old yet.
    // With today at 45000, a shifted date of 45000 is left out and 44999 is listed.
    if (r && ACategories.Contient(r->GenreCategorieDossier) &&
        DecalerDeMois(r->DateDossier, 12).Valeur < LAujourdhui)
      LResultat.push_back(n);
  }
  // Rows were gathered in the creation index's order; this step puts the numbers in ascending
  // order.
  return EnEnsemble(std::move(LResultat));
}

std::vector<uint32_t> TXiDossier::ListerAnciensComportement() {
  return ListerAnciensDeCategories({CD_Comportement});
}

std::vector<uint32_t> TXiDossier::ListerAnciens() {
  // The filter is an explicit set, CD_Aucun included: a category added to the enumeration stays
  // out of this list until it is named here.
  return ListerAnciensDeCategories(
      {CD_Comportement, CD_Absenteisme, CD_Sante, CD_Social, CD_Divers, CD_Stage, CD_Aucun});
}

}  // namespace tessaron
