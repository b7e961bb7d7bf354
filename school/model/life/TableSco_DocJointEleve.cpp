// The documents attached to pupils and to school-life events.
#include "school/model/life/TableSco_DocJointEleve.h"

#include <algorithm>
#include <string>

#include "database/InfosChamps.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

// The address of a web link is personal: masked in the dumps of the rows
// (of every table that holds one).
TS_CHAMPS_MASQUES(TypeLienExterne, u"AdressePhysique");

// --- TXiDocJointEleve_Base

TXiDocJointEleve_Base::TXiDocJointEleve_Base(TXiClientServeur_* AEleves,
                                             TXiFichierExterne* AFichiers)
    : FEleves(AEleves), FFichiers(AFichiers) {
  // Positions here start at 0 while the header counts indexes from 1, so FIndex[3] is index 4. The
  // lookups below rely on both these positions and the order of fields within each index.
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"LienExterne.LibellePublie"});
  FIndex[1] = CreerIndex(false, {u"DateCreation"});
  FIndex[2] = CreerIndex(false, {u"LienExterne.NumeroFichierExterne"});
  FIndex[3] = CreerIndex(false, {u"GenreProprietaire", u"NumeroProprietaire"});
}

void TXiDocJointEleve_Base::DeclarerReferencements() {
  TXiSco<TypeDocJointEleve>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  // The last argument lets the file be none, which a web link needs; the pupil above has no such
  // allowance.
  if (FFichiers) DeclarerReference({u"LienExterne.NumeroFichierExterne"}, FFichiers, true);
  // Here too none is accepted, since an administrative document has no owner row to point to.
  DeclarerReferenceParGenre(InfoType<TypeGenreProprietaireDocJointEleve>(), false, true,
                            u"GenreProprietaire", {u"NumeroProprietaire"});
}

// --- TXiDocJointEleve

// Out of line so that the masks of the attached documents are linked with the
// table.
TXiDocJointEleve::TXiDocJointEleve(TXiClientServeur_* AEleves, TXiFichierExterne* AFichiers)
    : TXiDocJointEleve_Base(AEleves, AFichiers) {}

std::vector<uint32_t> TXiDocJointEleve::ListerParEleve(uint32_t N) {
  TypeDocJointEleve LCle;
  LCle.NumeroEleve = N;
  // Only NumeroEleve is compared. The label left empty in the key does not filter; being second in
  // the index, it gives the order of the result.
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiDocJointEleve::ListerParProprietaire(
    uint32_t ANumero, TypeGenreProprietaireDocJointEleve AGenre) {
  TypeDocJointEleve LCle;
  // The genre leads the index and must be set with the number: owner 12 of one genre and owner 12
  // of another are different rows.
  LCle.GenreProprietaire = AGenre;
  LCle.NumeroProprietaire = ANumero;
  return FIndex[3]->ChercherNumeros(&LCle, 2);
}

UString TXiDocJointEleve::GetCheminRelatif(uint32_t N) {
  const TypeDocJointEleve* r = TrouverArticle(N);
  // The null test comes first because the link is read from the row. An empty result therefore has
  // three causes: no such document, a web link, or a table built without external files.
  if (!r || !r->LienExterne.EstUnFichier() || !FFichiers) return {};
  return FFichiers->GetCheminRelatifGenre(r->LienExterne.NumeroFichierExterne, false);
}

UString TXiDocJointEleve::NomRepertoireEleve(uint32_t ANumeroEleve) const {
  // The folder is named after the Ident, not the row number: pupil number 7 with Ident 1523 gives
  // "1523\". Without a pupils table the number itself is used, giving "7\".
  const uint32_t LIdent = FEleves ? FEleves->GetIdent(ANumeroEleve) : ANumeroEleve;
  const std::string LTexte = std::to_string(LIdent);
  // The decimal digits are plain ASCII, so copying them one by one into the wider string is
  // enough. The escaped backslash adds a single character.
  return UString(LTexte.begin(), LTexte.end()) + u'\\';
}

// --- TXiRelationDocJointEleveEvenementVS_Base

TXiRelationDocJointEleveEvenementVS_Base::TXiRelationDocJointEleveEvenementVS_Base(
    TXiDocJointEleve* ADocuments)
    : FDocuments(ADocuments) {
  // The same three fields in two orders: the first starts from a document to find its events, the
  // second from an event, or just its kind, to find documents.
  FIndex[0] = CreerIndex(true, {u"NumeroDocJointEleve", u"GenreEvenementVS", u"NumeroEvenementVS"});
  FIndex[1] = CreerIndex(true, {u"GenreEvenementVS", u"NumeroEvenementVS", u"NumeroDocJointEleve"});
}

void TXiRelationDocJointEleveEvenementVS_Base::DeclarerReferencements() {
  TXiSco<TypeRelationDocJointEleveEvenementVS>::DeclarerReferencements();
  if (FDocuments) DeclarerReference({u"NumeroDocJointEleve"}, FDocuments, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreEvenementVS>(), false, false, u"GenreEvenementVS",
                            {u"NumeroEvenementVS"});
}

// --- TXiRelationDocJointEleveEvenementVS

std::vector<uint32_t> TXiRelationDocJointEleveEvenementVS::ListerParDocJoint(uint32_t N) {
  TypeRelationDocJointEleveEvenementVS LCle;
  LCle.NumeroDocJointEleve = N;
  // The count of 1 matters: the key's genre still holds its default, GEVS_DossierVS, and a count
  // of 2 would keep only links of that kind.
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationDocJointEleveEvenementVS::ListerParDocJointEtGenre(
    uint32_t N, TypeGenreEvenementVS AGenre) {
  TypeRelationDocJointEleveEvenementVS LCle;
  LCle.NumeroDocJointEleve = N;
  LCle.GenreEvenementVS = AGenre;
  return FIndex[0]->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationDocJointEleveEvenementVS::ListerParEvenement(
    uint32_t ANumero, TypeGenreEvenementVS AGenre) {
  TypeRelationDocJointEleveEvenementVS LCle;
  LCle.GenreEvenementVS = AGenre;
  LCle.NumeroEvenementVS = ANumero;
  return FIndex[1]->ChercherNumeros(&LCle, 2);
}

std::vector<UString> TXiRelationDocJointEleveEvenementVS::CheminsDesDocumentsDeGenre(
    TypeGenreEvenementVS AGenre) {
  std::vector<UString> r;
  if (!FDocuments) return r;
  TypeRelationDocJointEleveEvenementVS LCle;
  LCle.GenreEvenementVS = AGenre;
  // Comparing the genre alone takes in the links to every event of that kind; NumeroEvenementVS
  // stays 0 and is ignored.
  for (uint32_t n : FIndex[1]->ChercherNumeros(&LCle, 1)) {
    UString LChemin = FDocuments->GetCheminRelatif(TrouverArticle(n)->NumeroDocJointEleve);
    if (!LChemin.empty()) r.push_back(std::move(LChemin));
  }
  // std::unique removes only equal neighbours, so the sort must come first. A document attached to
  // two events yields its path twice: b, a, b becomes a, b, b, then a, b.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

}  // namespace tessaron
