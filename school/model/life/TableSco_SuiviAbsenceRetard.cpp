// The follow-ups of absences and lateness.
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"

#include <algorithm>

#include "database/InfosChamps.h"

namespace tessaron {

TS_CHAMPS_MASQUES(TypeSuiviAbsenceRetard, u"Commentaire");
TS_CHAMPS_MASQUES(TypeEchangeSuivi, u"Interlocuteur");

TXiSuiviAbsenceRetard::TXiSuiviAbsenceRetard(const TCiblesSuiviAbsenceRetard& ACibles)
    : FCibles(ACibles) {
  FIndex[0] = CreerIndex(
      true, {u"GenreAbsenceRetard", u"NumeroElement", u"Envoi.NumeroMedia", u"Reponse.NumeroMedia",
             u"NumeroLettreType", u"NumeroSMSType", u"Envoi.NumeroPersonnel", u"Envoi.Date",
             u"Envoi.Interlocuteur", u"Commentaire", u"Reponse.NumeroPersonnel", u"Reponse.Date",
             u"Reponse.Interlocuteur"});
  const char16_t* LChamps[] = {
      u"Envoi.Date",          u"NumeroLettreType",      u"Envoi.NumeroMedia",
      u"Reponse.NumeroMedia", u"Envoi.NumeroPersonnel", u"Reponse.NumeroPersonnel",
      u"NumeroSMSType"};
  for (int i = 0; i < 7; ++i) FIndex[1 + i] = CreerIndex(false, {LChamps[i]});
}

void TXiSuiviAbsenceRetard::DeclarerReferencements() {
  TXiSco<TypeSuiviAbsenceRetard>::DeclarerReferencements();
  if (FCibles.LettresTypes) DeclarerReference({u"NumeroLettreType"}, FCibles.LettresTypes, true);
  if (FCibles.Medias) {
    DeclarerReference({u"Envoi.NumeroMedia"}, FCibles.Medias, true);
    DeclarerReference({u"Reponse.NumeroMedia"}, FCibles.Medias, true);
  }
  if (FCibles.Personnels) {
    DeclarerReference({u"Envoi.NumeroPersonnel"}, FCibles.Personnels, true);
    DeclarerReference({u"Reponse.NumeroPersonnel"}, FCibles.Personnels, true);
  }
  if (FCibles.SMSTypes) DeclarerReference({u"NumeroSMSType"}, FCibles.SMSTypes, true);
  DeclarerReferenceParGenre(InfoType<TypeGenreAbsenceRetard>(), false, false, u"GenreAbsenceRetard",
                            {u"NumeroElement"});
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::ListerParIndex(int ARang,
                                                            const TypeSuiviAbsenceRetard& ACle) {
  return FIndex[ARang - 1]->ChercherNumeros(&ACle, ARang == 1 ? 2 : 1);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::ListerParElement(uint32_t AElement,
                                                              TypeGenreAbsenceRetard AGenre) {
  TypeSuiviAbsenceRetard LCle;
  LCle.GenreAbsenceRetard = AGenre;
  LCle.NumeroElement = AElement;
  return ListerParIndex(1, LCle);
}
std::vector<uint32_t> TXiSuiviAbsenceRetard::ListerParLettreType(uint32_t ALettreType) {
  TypeSuiviAbsenceRetard LCle;
  LCle.NumeroLettreType = ALettreType;
  return ListerParIndex(3, LCle);
}
std::vector<uint32_t> TXiSuiviAbsenceRetard::ListerParMediaEnvoi(uint32_t AMedia) {
  TypeSuiviAbsenceRetard LCle;
  LCle.Envoi.NumeroMedia = AMedia;
  return ListerParIndex(4, LCle);
}
std::vector<uint32_t> TXiSuiviAbsenceRetard::ListerParMediaReponse(uint32_t AMedia) {
  TypeSuiviAbsenceRetard LCle;
  LCle.Reponse.NumeroMedia = AMedia;
  return ListerParIndex(5, LCle);
}
std::vector<uint32_t> TXiSuiviAbsenceRetard::ListerParPersonnelEnvoi(uint32_t APersonnel) {
  TypeSuiviAbsenceRetard LCle;
  LCle.Envoi.NumeroPersonnel = APersonnel;
  return ListerParIndex(6, LCle);
}
std::vector<uint32_t> TXiSuiviAbsenceRetard::ListerParPersonnelReponse(uint32_t APersonnel) {
  TypeSuiviAbsenceRetard LCle;
  LCle.Reponse.NumeroPersonnel = APersonnel;
  return ListerParIndex(7, LCle);
}
std::vector<uint32_t> TXiSuiviAbsenceRetard::ListerParSMSType(uint32_t ASMSType) {
  TypeSuiviAbsenceRetard LCle;
  LCle.NumeroSMSType = ASMSType;
  return ListerParIndex(8, LCle);
}

bool TXiSuiviAbsenceRetard::GetDeploye(uint32_t ANumero) const {
  const TypeSuiviAbsenceRetard* r = TrouverArticle(ANumero);
  return r && r->Deploye;
}

bool TXiSuiviAbsenceRetard::EstVide(const TypeSuiviAbsenceRetard& ASuivi) {
  return ASuivi.NumeroLettreType == 0 && ASuivi.NumeroSMSType == 0 &&
         ASuivi.Envoi.NumeroMedia == 0 && ASuivi.Reponse.NumeroMedia == 0;
}

bool TXiSuiviAbsenceRetard::AUnSuiviSansMediaEnvoi(uint32_t AElement,
                                                   TypeGenreAbsenceRetard AGenre) {
  const std::vector<uint32_t> r = ListerParElement(AElement, AGenre);
  return !r.empty() && Article(r.front()).Envoi.NumeroMedia == 0;
}

uint32_t TXiSuiviAbsenceRetard::TrouverSuiviVide(uint32_t AElement, TypeGenreAbsenceRetard AGenre) {
  TypeSuiviAbsenceRetard LCle;
  InitialiserArticle(&LCle);
  LCle.GenreAbsenceRetard = AGenre;
  LCle.NumeroElement = AElement;
  return FIndex[0]->Chercher(&LCle, 0);
}

}  // namespace tessaron
