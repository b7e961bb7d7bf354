// The journal of the letters sent.
#include "school/model/life/TableSco_LettreEnvoyee.h"

#include "database/InfosChamps.h"

namespace tessaron {

TS_CHAMPS_MASQUES(TypeLettreEnvoyee, u"NomDestinataire", u"NomCible");

// --- TXiLettreEnvoyeeCP_Base

TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base(TCiblesLettreEnvoyee ACibles) : FCibles(ACibles) {
  FIndex[0] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[1] = CreerIndex(false, {u"GenreDestinataire", u"DateEnvoi"});
  FIndex[2] = CreerIndex(false, {u"GenreDestinataire", u"NumeroDestinataire"});
  FIndex[3] = CreerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"});
  FIndex[4] = CreerIndex(false, {u"NumeroDestinataire", u"GenreDestinataire"});
  FIndex[5] = CreerIndex(false, {u"NumeroCible", u"GenreCible"});
  FIndex[6] = CreerIndex(false, {u"NumeroEntete"});
  FIndex[7] = CreerIndex(false, {u"NumeroFichierExterne"});
}

void TXiLettreEnvoyeeCP_Base::DeclarerReferencements() {
  TXiSco<TypeLettreEnvoyee>::DeclarerReferencements();
  if (FCibles.Entetes) DeclarerReference({u"NumeroEntete"}, FCibles.Entetes, true);
  if (FCibles.FichiersExternes)
    DeclarerReference({u"NumeroFichierExterne"}, FCibles.FichiersExternes, true);
  if (FCibles.LettresTypes) DeclarerReference({u"NumeroLettreType"}, FCibles.LettresTypes, true);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP_Base::ListerLettresDuModele(uint32_t ANumeroLettreType) {
  TypeLettreEnvoyee LCle;
  LCle.NumeroLettreType = ANumeroLettreType;
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP_Base::ListerLettresDuDestinataire(
    uint32_t ANumeroDestinataire, int32_t AGenreDestinataire) {
  TypeLettreEnvoyee LCle;
  LCle.NumeroDestinataire = ANumeroDestinataire;
  LCle.GenreDestinataire = EnumereDeEntier<TypeGenreIndividu>(AGenreDestinataire);
  return FIndex[4]->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP_Base::ListerLettresDeLaCible(uint32_t ANumeroCible,
                                                                      int32_t AGenreCible) {
  TypeLettreEnvoyee LCle;
  LCle.NumeroCible = ANumeroCible;
  LCle.GenreCible = EnumereDeEntier<TypeGenreIndividu>(AGenreCible);
  return FIndex[5]->ChercherNumeros(&LCle, 2);
}

// --- TXiLettreEnvoyee

TXiLettreEnvoyee::TXiLettreEnvoyee(TXiClientServeur_* AEntetes,
                                   TXiClientServeur_* AFichiersExternes,
                                   TXiClientServeur_* ALettresTypes)
    : TXiLettreEnvoyeeCP(TCiblesLettreEnvoyee{AEntetes, AFichiersExternes, ALettresTypes}) {}

void TXiLettreEnvoyee::DeclarerReferencements() {
  TXiLettreEnvoyeeCP::DeclarerReferencements();
  DeclarerReferenceParGenre(InfoType<TypeGenreIndividu>(), false, true, u"GenreDestinataire",
                            {u"NumeroDestinataire"});
  DeclarerReferenceParGenre(InfoType<TypeGenreIndividu>(), false, true, u"GenreCible",
                            {u"NumeroCible"});
}

}  // namespace tessaron
