// The punishments given to pupils.
#include "school/model/life/TableSco_Punition.h"

#include "database/InfosChamps.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

// Builds the indexes of the punishment table, declares the tables its rows refer to and answers
// questions about punishments. A list or search fills a key record, picks an index by rank and
// says how many leading fields must match. A question about one punishment reads its row by number
// and, where the nature or motive decides, asks the target table in FCibles. The exclusion
// searches stop at once on nature 0, which means that no exclusion nature is defined.
TS_CHAMPS_MASQUES(TypePunition, u"Circonstance", u"CommentaireDemande");

// --- TXiPunition_Base

TXiPunition_Base::TXiPunition_Base(const TCiblesPunition& ACibles) : FCibles(ACibles) {
  // Position matters twice: the slot is the rank less one (FIndex[3] is what Index(4) returns),
  // and the order of the fields decides which searches by leading fields are possible.
  FIndex[0] = CreerIndex(false, {u"NumeroEleve", u"DateDemande"});
  FIndex[1] = CreerIndex(false, {u"NumeroNaturePunition", u"DateDemande"});
  FIndex[2] = CreerIndex(false, {u"NumeroEleve", u"NumeroNaturePunition", u"DateDemande"});
  FIndex[3] = CreerIndex(false, {u"NumeroEleve", u"PlaceDemandee", u"NumeroNaturePunition"});
  FIndex[4] = CreerIndex(false, {u"DateDemande"});
  FIndex[5] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[6] = CreerIndex(false, {u"NumeroMatiere"});
  FIndex[7] = CreerIndex(false, {u"NumeroObjetDossier"});
  FIndex[8] = CreerIndex(false, {u"NumeroPersonnelDemandeur"});
  FIndex[9] = CreerIndex(false, {u"NumeroProfesseurDemandeur"});
  FIndex[10] = CreerIndex(false, {u"NumeroSMSType"});
}

void TXiPunition_Base::DeclarerReferencements() {
  TXiSco<TypePunition>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {{u"NumeroEleve", FCibles.Eleves, true},
                     {u"NumeroLettreType", FCibles.LettresTypes, true},
                     {u"NumeroMatiere", FCibles.Matieres, true},
                     {u"NumeroNaturePunition", FCibles.Natures, false},
                     {u"NumeroObjetDossier", FCibles.ObjetsDossier, true},
                     {u"NumeroPersonnelDemandeur", FCibles.Personnels, true},
                     {u"NumeroProfesseurDemandeur", FCibles.Professeurs, true},
                     {u"NumeroSMSType", FCibles.SMSTypes, true}};
  // A null target declares nothing, so the table can be built with the default, empty
  // TCiblesPunition.
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

// AChamp must be the first field of index ARang, since one leading field is compared: with another
// field the key would still hold 0 in the compared place.
std::vector<uint32_t> TXiPunition_Base::ListerPar(size_t ARang, uint32_t TypePunition::*AChamp,
                                                  uint32_t AValeur) {
  TypePunition LCle;
  LCle.*AChamp = AValeur;
  return Index(ARang)->ChercherNumeros(&LCle, 1);
}

// --- TXiPunition

std::vector<uint32_t> TXiPunition::ListerParEleve(uint32_t AEleve) {
  // Indexes 1 and 3 also start with the pupil, but they would order the result by date or nature
  // instead of by place.
  return ListerPar(4, &TypePunition::NumeroEleve, AEleve);
}
std::vector<uint32_t> TXiPunition::ListerParNature(uint32_t ANature) {
  return ListerPar(2, &TypePunition::NumeroNaturePunition, ANature);
}
std::vector<uint32_t> TXiPunition::ListerParLettreType(uint32_t ALettreType) {
  return ListerPar(6, &TypePunition::NumeroLettreType, ALettreType);
}
std::vector<uint32_t> TXiPunition::ListerParMatiere(uint32_t AMatiere) {
  return ListerPar(7, &TypePunition::NumeroMatiere, AMatiere);
}
std::vector<uint32_t> TXiPunition::ListerParObjetDossier(uint32_t AObjet) {
  return ListerPar(8, &TypePunition::NumeroObjetDossier, AObjet);
}
std::vector<uint32_t> TXiPunition::ListerParPersonnelDemandeur(uint32_t APersonnel) {
  return ListerPar(9, &TypePunition::NumeroPersonnelDemandeur, APersonnel);
}
std::vector<uint32_t> TXiPunition::ListerParProfesseurDemandeur(uint32_t AProfesseur) {
  return ListerPar(10, &TypePunition::NumeroProfesseurDemandeur, AProfesseur);
}
std::vector<uint32_t> TXiPunition::ListerParSMSType(uint32_t ASMSType) {
  return ListerPar(11, &TypePunition::NumeroSMSType, ASMSType);
}

uint32_t TXiPunition::GetNumeroEleve(uint32_t ANumero) const {
  const TypePunition* r = TrouverArticle(ANumero);
  return r ? r->NumeroEleve : 0;
}

TDateTime TXiPunition::GetDateDemande(uint32_t ANumero) const {
  const TypePunition* r = TrouverArticle(ANumero);
  return r ? r->DateDemande : TDateTime();
}

bool TXiPunition::EstRetenueMultiple(uint32_t ANumero) const {
  const TypePunition* r = TrouverArticle(ANumero);
  return r && r->RetenueMultiple;
}

TypeGenrePunition TXiPunition::GetGenrePunition(uint32_t ANumero) const {
  const TypePunition* r = TrouverArticle(ANumero);
  if (!r || !FCibles.Natures) return GP_Autre;
  return FCibles.Natures->GetGenrePunition(r->NumeroNaturePunition);
}

bool TXiPunition::NatureEstProgrammable(uint32_t ANumero) const {
  const TypePunition* r = TrouverArticle(ANumero);
  return r && FCibles.Natures && FCibles.Natures->EstProgrammable(r->NumeroNaturePunition);
}

bool TXiPunition::EstProgrammable(uint32_t ANumero) const {
  const TypeGenrePunition g = GetGenrePunition(ANumero);
  // The second test also covers missing rows: an unknown number gets GP_Autre from
  // GetGenrePunition and passes the genre test, then NatureEstProgrammable finds no row and
  // answers False.
  return (g == GP_Retenues || g == GP_TIG || g == GP_Autre) && NatureEstProgrammable(ANumero);
}

bool TXiPunition::EstRetenueOuTIGProgrammable(uint32_t ANumero) const {
  const TypeGenrePunition g = GetGenrePunition(ANumero);
  return (g == GP_Retenues || g == GP_TIG) && EstProgrammable(ANumero);
}

bool TXiPunition::EstRetenueProgrammable(uint32_t ANumero) const {
  return GetGenrePunition(ANumero) == GP_Retenues && EstProgrammable(ANumero);
}

bool TXiPunition::ObjetExigeDossier(uint32_t ANumero) const {
  const TypePunition* r = TrouverArticle(ANumero);
  return r && FCibles.ObjetsDossier &&
         FCibles.ObjetsDossier->EstDossierObligatoire(r->NumeroObjetDossier);
}

std::vector<uint32_t> TXiPunition::ListerEntreDates(TDateTime ADebut, TDateTime AFin) {
  TypePunition LCle;
  // Both bounds are cut to their day, and so is the date tested below, so times do not matter:
  // with AFin at 45000.25, a request at 45000.75 still counts as day 45000 and is kept.
  LCle.DateDemande = JourDeDate(ADebut);
  const double LFin = JourDeDate(AFin);
  return EnEnsemble(ListerDepuisCle(*this, Index(5), LCle, 1, [&](const TypePunition& r) {
    return JourDeDate(r.DateDemande) <= LFin;
  }));
}

std::vector<uint32_t> TXiPunition::ListerAnciennes() {
  // The start at 0 takes in rows whose DateDemande is 0. The upper bound is inclusive, hence the
  // day taken off: on 15 March 2024 the last day listed is 14 March 2023.
  return ListerEntreDates(0, DecalerDeMois(JourDeDate(AujourdhuiModele()), -12).Valeur - 1);
}

uint32_t TXiPunition::NatureExclusion() const {
  return FCibles.Natures ? FCibles.Natures->GetNumeroExclusionCours() : 0;
}

std::vector<uint32_t> TXiPunition::ListerExclusionsDEleveADate(uint32_t AEleve, TDateTime ADate,
                                                               uint32_t ANatureExclusion) {
  if (ANatureExclusion == 0) return {};
  TypePunition LCle;
  LCle.NumeroEleve = AEleve;
  LCle.NumeroNaturePunition = ANatureExclusion;
  // The time of day in ADate is dropped, so that the key holds a whole day; all three fields of
  // index 3 must match.
  LCle.DateDemande = JourDeDate(ADate);
  return Index(3)->ChercherNumeros(&LCle, 3);
}

std::vector<uint32_t> TXiPunition::ListerExclusionsDEleveEntrePlaces(uint32_t AEleve,
                                                                     uint32_t APremiere,
                                                                     uint32_t ADerniere,
                                                                     uint32_t ANatureExclusion) {
  if (ANatureExclusion == 0) return {};
  TypePunition LCle;
  LCle.NumeroEleve = AEleve;
  LCle.NumeroNaturePunition = ANatureExclusion;
  std::vector<uint32_t> LResultat;
  // Index 3 does not hold the place, so pupil and nature select the rows in date order and the
  // range is tested row by row.
  for (uint32_t n : Index(3)->ChercherNumeros(&LCle, 2)) {
    const TypePunition* r = TrouverArticle(n);
    // Both ends are included and only the first place counts: for 10..12, an exclusion of 3 places
    // starting at 9 is left out although it runs to 11. If APremiere exceeds ADerniere, nothing is
    // kept.
    if (r->PlaceDemandee >= APremiere && r->PlaceDemandee <= ADerniere) LResultat.push_back(n);
  }
  return LResultat;
}

uint32_t TXiPunition::ExclusionDEleveDebutantA(uint32_t AEleve, uint32_t APlace,
                                               uint32_t ANatureExclusion) {
  if (ANatureExclusion == 0) return 0;
  TypePunition LCle;
  LCle.NumeroEleve = AEleve;
  LCle.PlaceDemandee = APlace;
  LCle.NumeroNaturePunition = ANatureExclusion;
  // Index 4 is not unique: several exclusions may share this key, and one number is returned.
  return Index(4)->Chercher(&LCle, 3);
}

}  // namespace tessaron
