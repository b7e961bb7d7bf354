// The journal of the SMS sent.
#include "school/model/life/TableSco_SMSEnvoye.h"

#include "database/InfosChamps.h"

namespace tessaron {

TS_CHAMPS_MASQUES(TypeSMSEnvoyeCP, u"NomCible", u"NomDestinataire", u"TelDestinataire", u"Texte");

// --- TXiSMSEnvoyeCP_Base

TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base(TXiClientServeur_* ASMSTypes) : FSMSTypes(ASMSTypes) {
  FIndex[0] = CreerIndex(true, {u"MvSMID"});
  FIndex[1] = CreerIndex(false, {u"DateEnvoi"});
  FIndex[2] = CreerIndex(false, {u"CodeStatut", u"Erreur"});
  FIndex[3] = CreerIndex(false, {u"_GenreDestinataire", u"DateEnvoi"});
  FIndex[4] = CreerIndex(false, {u"_GenreDestinataire", u"NumeroDestinataire"});
  FIndex[5] = CreerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"});
  FIndex[6] = CreerIndex(false, {u"NumeroDestinataire", u"_GenreDestinataire"});
  FIndex[7] = CreerIndex(false, {u"NumeroCible", u"_GenreCible"});
  FIndex[8] = CreerIndex(false, {u"NumeroSMSType"});
}

void TXiSMSEnvoyeCP_Base::DeclarerReferencements() {
  TXiSco<TypeSMSEnvoyeCP>::DeclarerReferencements();
  if (FSMSTypes) DeclarerReference({u"NumeroSMSType"}, FSMSTypes, true);
}

std::vector<uint32_t> TXiSMSEnvoyeCP_Base::ListerSMSDuModele(uint32_t ANumeroSMSType) {
  TypeSMSEnvoyeCP LCle;
  LCle.NumeroSMSType = ANumeroSMSType;
  return FIndex[8]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiSMSEnvoyeCP_Base::ListerSMSDuDestinataire(uint32_t ANumeroDestinataire,
                                                                   int32_t AGenreDestinataire) {
  TypeSMSEnvoyeCP LCle;
  LCle.NumeroDestinataire = ANumeroDestinataire;
  LCle._GenreDestinataire = AGenreDestinataire;
  return FIndex[6]->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiSMSEnvoyeCP_Base::ListerSMSDeLaCible(uint32_t ANumeroCible,
                                                              int32_t AGenreCible) {
  TypeSMSEnvoyeCP LCle;
  LCle.NumeroCible = ANumeroCible;
  LCle._GenreCible = AGenreCible;
  return FIndex[7]->ChercherNumeros(&LCle, 2);
}

// --- TXiSMSEnvoye

// Out of line so that the masks above are linked with the table.
TXiSMSEnvoye::TXiSMSEnvoye(TXiClientServeur_* ASMSTypes) : TXiSMSEnvoyeCP(ASMSTypes) {}

void TXiSMSEnvoye::DeclarerReferencements() {
  TXiSMSEnvoyeCP::DeclarerReferencements();
  DeclarerReferenceParGenre(InfoType<TypeGenreIndividu>(), false, true, u"_GenreDestinataire",
                            {u"NumeroDestinataire"});
  DeclarerReferenceParGenre(InfoType<TypeGenreIndividu>(), false, true, u"_GenreCible",
                            {u"NumeroCible"});
}

}  // namespace tessaron
