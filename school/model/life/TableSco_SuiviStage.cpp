// The follow-up events of the internships.
#include "school/model/life/TableSco_SuiviStage.h"

#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

// --- TXiSuiviStage_Base

TXiSuiviStage_Base::TXiSuiviStage_Base(const TCiblesSuiviStage& ACibles) : FCibles(ACibles) {
  FIndex[0] = CreerIndex(false, {u"NumeroStage", u"Date"});
  FIndex[1] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[2] = CreerIndex(false, {u"NumeroLieuDossier"});
  FIndex[3] = CreerIndex(false, {u"NumeroMaitreDeStage"});
  FIndex[4] = CreerIndex(false, {u"NumeroObjetDossier"});
  FIndex[5] = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
  FIndex[6] = CreerIndex(false, {u"NumeroSMSType"});
}

void TXiSuiviStage_Base::DeclarerReferencements() {
  TXiSco<TypeSuiviStage>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {{u"NumeroLieuDossier", FCibles.LieuxDossier, true},
                     {u"NumeroMaitreDeStage", FCibles.Maitres, true},
                     {u"NumeroObjetDossier", FCibles.ObjetsDossier, false},
                     {u"NumeroSMSType", FCibles.SMSTypes, true},
                     {u"NumeroStage", FCibles.Stages, false}};
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
  DeclarerReferenceIndividuAuteur(*this, u"NumeroIndividu", u"GenreIndividu");
}

std::vector<uint32_t> TXiSuiviStage_Base::ListerPar(size_t AIndex, uint32_t TypeSuiviStage::*AChamp,
                                                    uint32_t AValeur) {
  TypeSuiviStage LCle;
  LCle.*AChamp = AValeur;
  return FIndex[AIndex]->ChercherNumeros(&LCle, 1);
}

// --- TXiSuiviStage

void TXiSuiviStage::ValeursParDefaut(TypeSuiviStage& AEnregistrement) {
  TXiSuiviStage_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.GenreIndividu = GIA_Administratif;
  AEnregistrement.PublicationWeb = true;
}

std::vector<uint32_t> TXiSuiviStage::ListerParStage(uint32_t AStage) {
  return ListerPar(0, &TypeSuiviStage::NumeroStage, AStage);
}
std::vector<uint32_t> TXiSuiviStage::ListerParLettreType(uint32_t ALettreType) {
  return ListerPar(1, &TypeSuiviStage::NumeroLettreType, ALettreType);
}
std::vector<uint32_t> TXiSuiviStage::ListerParLieuDossier(uint32_t ALieu) {
  return ListerPar(2, &TypeSuiviStage::NumeroLieuDossier, ALieu);
}
std::vector<uint32_t> TXiSuiviStage::ListerParObjetDossier(uint32_t AObjet) {
  return ListerPar(4, &TypeSuiviStage::NumeroObjetDossier, AObjet);
}
std::vector<uint32_t> TXiSuiviStage::ListerParAuteur(uint32_t AIndividu,
                                                     TypeGenreIndividuAuteur AGenre) {
  TypeSuiviStage LCle;
  LCle.GenreIndividu = AGenre;
  LCle.NumeroIndividu = AIndividu;
  return FIndex[5]->ChercherNumeros(&LCle, 2);
}
std::vector<uint32_t> TXiSuiviStage::ListerParSMSType(uint32_t ASMSType) {
  return ListerPar(6, &TypeSuiviStage::NumeroSMSType, ASMSType);
}

}  // namespace tessaron
