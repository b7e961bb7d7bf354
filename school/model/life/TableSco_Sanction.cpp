// The sanctions of pupils and their links to earlier sanctions.
#include "school/model/life/TableSco_Sanction.h"

#include "database/InfosChamps.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

// Stores pupils' sanctions and their links to earlier ones, and finds which sanction applies to a
// pupil on a given day. The base constructors create the indexes, and the lists search them with a
// key row of which only the leading fields count. A sanction holds no genre: it is read through
// its nature in FCibles.Natures, and then selects the rule that decides whether the sanction is in
// force.
TS_CHAMPS_MASQUES(TypeSanction, u"Commentaire", u"Circonstances");

// --- TXiSanction_Base

TXiSanction_Base::TXiSanction_Base(const TCiblesSanction& ACibles) : FCibles(ACibles) {
  // Slot i is rank i + 1 for Index(): FIndex[3] is Index(4). The lists below pass literal ranks,
  // so moving an index here means changing them too.
  FIndex[0] = CreerIndex(false, {u"DateDebut"});
  FIndex[1] = CreerIndex(false, {u"NumeroEleve", u"DateDemande"});
  FIndex[2] = CreerIndex(false, {u"NumeroEleve", u"DateEffective"});
  FIndex[3] = CreerIndex(false, {u"NumeroEleve", u"NumeroNatureSanction"});
  FIndex[4] = CreerIndex(false, {u"DateDemande"});
  FIndex[5] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[6] = CreerIndex(false, {u"NumeroNatureSanction"});
  FIndex[7] = CreerIndex(false, {u"NumeroObjetDossier"});
  FIndex[8] = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
  FIndex[9] = CreerIndex(false, {u"NumeroPersonnel"});
  FIndex[10] = CreerIndex(false, {u"NumeroSMSType"});
  FIndex[11] = CreerIndex(false, {u"NumeroStructureAccueil"});
}

void TXiSanction_Base::DeclarerReferencements() {
  TXiSco<TypeSanction>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {{u"NumeroEleve", FCibles.Eleves, true},
                     {u"NumeroLettreType", FCibles.LettresTypes, true},
                     {u"NumeroNatureSanction", FCibles.Natures, false},
                     {u"NumeroObjetDossier", FCibles.ObjetsDossier, false},
                     {u"NumeroPersonnel", FCibles.Personnels, true},
                     {u"NumeroSMSType", FCibles.SMSTypes, true},
                     {u"NumeroStructureAccueil", FCibles.StructuresAccueil, true}};
  // A target not given leaves its field unchecked. With NilAccepte false, 0 is refused: a sanction
  // needs a nature, but may have no letter model.
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
  DeclarerReferenceIndividuAuteur(*this, u"NumeroIndividu", u"GenreIndividu");
}

std::vector<uint32_t> TXiSanction_Base::ListerPar(size_t ARang, uint32_t TypeSanction::*AChamp,
                                                  uint32_t AValeur) {
  TypeSanction LCle;
  LCle.*AChamp = AValeur;
  // One key field is compared, so AChamp must be the first field of index ARang. With rank 4 and
  // NumeroEleve 12, the sanctions of pupil 12 match whatever their nature.
  return Index(ARang)->ChercherNumeros(&LCle, 1);
}

// --- TXiSanction

void TXiSanction::ValeursParDefaut(TypeSanction& AEnregistrement) {
  TXiSanction_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.DateDemande = JourDeDate(AujourdhuiModele());
  AEnregistrement.Sursis = GSU_SansSursis;
}

std::vector<uint32_t> TXiSanction::ListerParEleve(uint32_t AEleve) {
  // Ranks 2 and 3 also start with NumeroEleve; rank 4 is the one that gives the order by nature.
  return ListerPar(4, &TypeSanction::NumeroEleve, AEleve);
}
std::vector<uint32_t> TXiSanction::ListerParLettreType(uint32_t ALettreType) {
  return ListerPar(6, &TypeSanction::NumeroLettreType, ALettreType);
}
std::vector<uint32_t> TXiSanction::ListerParNature(uint32_t ANature) {
  return ListerPar(7, &TypeSanction::NumeroNatureSanction, ANature);
}
std::vector<uint32_t> TXiSanction::ListerParObjetDossier(uint32_t AObjet) {
  return ListerPar(8, &TypeSanction::NumeroObjetDossier, AObjet);
}
std::vector<uint32_t> TXiSanction::ListerParPersonnel(uint32_t APersonnel) {
  return ListerPar(10, &TypeSanction::NumeroPersonnel, APersonnel);
}
std::vector<uint32_t> TXiSanction::ListerParSMSType(uint32_t ASMSType) {
  return ListerPar(11, &TypeSanction::NumeroSMSType, ASMSType);
}
std::vector<uint32_t> TXiSanction::ListerParStructureAccueil(uint32_t AStructure) {
  return ListerPar(12, &TypeSanction::NumeroStructureAccueil, AStructure);
}
std::vector<uint32_t> TXiSanction::ListerParIndividu(uint32_t ANumero,
                                                     TypeGenreIndividuAuteur AGenre) {
  TypeSanction LCle;
  LCle.GenreIndividu = AGenre;
  LCle.NumeroIndividu = ANumero;
  // Both fields are needed: the same number can exist in the tables of two kinds of author.
  return Index(9)->ChercherNumeros(&LCle, 2);
}

TypeGenreSanction TXiSanction::GetGenreSanction(uint32_t ANumero) const {
  const TypeSanction* r = TrouverArticle(ANumero);
  if (!r || !FCibles.Natures) return GS_Autre_Sanction;
  return FCibles.Natures->GetGenreSanction(r->NumeroNatureSanction);
}

bool TXiSanction::EstExclusion(uint32_t ANumero, bool AAvecDefinitive) const {
  const TypeSanction* r = TrouverArticle(ANumero);
  // The genre alone cannot tell a missing sanction from a real GS_Autre_Sanction, so the existence
  // of both rows is tested before it is read.
  if (!r || !FCibles.Natures || !FCibles.Natures->ArticleExiste(r->NumeroNatureSanction))
    return false;
  const TypeGenreSanction g = FCibles.Natures->GetGenreSanction(r->NumeroNatureSanction);
  return (AAvecDefinitive ? KGenresSanctionExclusion : KGenresSanctionExclusionTemporaire)
      .Contient(g);
}

std::vector<uint32_t> TXiSanction::ListerEntreDates(TDateTime ADebut, TDateTime AFin) {
  TypeSanction LCle;
  // The key starts at the day of ADebut and the bound compares days. From 3 May 15:00 to 5 May
  // 08:00, requests of 3 May 09:00 and 5 May 17:00 are both listed.
  LCle.DateDemande = JourDeDate(ADebut);
  const double LFin = JourDeDate(AFin);
  return ListerDepuisCle(*this, Index(5), LCle, 1,
                         [&](const TypeSanction& r) { return JourDeDate(r.DateDemande) <= LFin; });
}

std::vector<uint32_t> TXiSanction::ListerAnciennes() {
  // On 15 March 2024 the last day listed is 14 March 2023. Starting at 0 also takes in sanctions
  // whose DateDemande is 0.
  return ListerEntreDates(0, DecalerDeMois(JourDeDate(AujourdhuiModele()), -12).Valeur - 1);
}

bool TXiSanction::EnVigueur(const TypeSanction& s, TypeGenreSanction AGenre, double AJour,
                            TypeSetDemiJournee ADemiJournees) const {
  const double LDebut = JourDeDate(s.DateDebut), LFin = JourDeDate(s.DateFin);
  const TypeSetDemiJournee LDebutSeul{s.DemiJourneeDebut};
  // 0.5 is exact as a float, so the equality is reliable. Any other length, 1.5 included, covers
  // whole days from DateDebut to DateFin.
  const bool LDemiJournee = s.NombreDeJours == 0.5f;
  switch (AGenre) {
    case GS_ExclusionTemporaireEtablissement:
    case GS_ExclusionTemporaireClasse:
    case GS_Responsabilisation: {
      const bool LDeux = ADemiJournees.Contient(TypeDemiJournee::Matin) &&
                         ADemiJournees.Contient(TypeDemiJournee::ApresMidi);
      // A half-day sanction starting in the morning matches {Matin} or a set with both halves, but
      // not {ApresMidi}. An empty set does not match it either.
      return LDebut <= AJour && AJour <= LFin &&
             (LDeux || !LDemiJournee || ADemiJournees == LDebutSeul);
    }
    case GS_ExclusionDefinitive:
      // DateFin plays no part: the exclusion holds from its first day on. Without the first test,
      // a DateDebut of 0 would count as already begun.
      return s.DateDebut.Valeur > 0 && LDebut <= AJour;
    case GS_Autre_Exclusion:
    case GS_ExclusionInternat:
    case GS_ExclusionDP: {
      // The half-day matters here only when exactly one half is asked for, so an empty set does
      // match a half-day sanction, unlike in the first case.
      const bool LUne = ADemiJournees == TypeSetDemiJournee{TypeDemiJournee::Matin} ||
                        ADemiJournees == TypeSetDemiJournee{TypeDemiJournee::ApresMidi};
      return s.DateDebut.Valeur > 0 && s.DateFin.Valeur > 0 && LDebut <= AJour && AJour <= LFin &&
             (!LUne || !LDemiJournee || ADemiJournees == LDebutSeul);
    }
    default:
      return false;
  }
}

uint32_t TXiSanction::SanctionDEleveADate(uint32_t AEleve, TypeGenreSanction AGenre,
                                          TDateTime ADate, TypeSetDemiJournee ADemiJournees) {
  const double LJour = JourDeDate(ADate);
  TypeSanction LCle;
  LCle.NumeroEleve = AEleve;
  // Index 4 runs by nature number, so when two sanctions of this genre cover the day, the one with
  // the lower nature number is returned.
  for (uint32_t n : Index(4)->ChercherNumeros(&LCle, 1)) {
    const TypeSanction* s = TrouverArticle(n);
    if (GetGenreSanction(n) == AGenre && EnVigueur(*s, AGenre, LJour, ADemiJournees)) return n;
  }
  return 0;
}

double TXiSanction::DureeEnJours(int32_t AUnite, double AValeur) {
  switch (AUnite) {
    case 0:
      return AValeur;
    case 1:
      return AValeur * 7;
    case 2:
      // A month is a flat 30 days whatever the calendar: 1.5 months give 45.
      return AValeur * 30;
    default:
      return 0;
  }
}

// --- TXiRelationSanctionSanctionsPrecedentes

TXiRelationSanctionSanctionsPrecedentes_Base::TXiRelationSanctionSanctionsPrecedentes_Base(
    TXiClientServeur_* ASanctions)
    : FSanctions(ASanctions) {
  FIndex[0] = CreerIndex(true, {u"NumeroSanction", u"NumeroSanctionPrecedente"});
  FIndex[1] = CreerIndex(false, {u"NumeroSanctionPrecedente"});
}

void TXiRelationSanctionSanctionsPrecedentes_Base::DeclarerReferencements() {
  TXiSco<TypeRelationSanctionSanctionsPrecedentes>::DeclarerReferencements();
  if (!FSanctions) return;
  DeclarerReference({u"NumeroSanction"}, FSanctions, false);
  DeclarerReference({u"NumeroSanctionPrecedente"}, FSanctions, false);
}

std::vector<uint32_t> TXiRelationSanctionSanctionsPrecedentes::ListerParSanction(
    uint32_t ASanction) {
  TypeRelationSanctionSanctionsPrecedentes LCle;
  LCle.NumeroSanction = ASanction;
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationSanctionSanctionsPrecedentes::ListerParSanctionPrecedente(
    uint32_t ASanction) {
  TypeRelationSanctionSanctionsPrecedentes LCle;
  LCle.NumeroSanctionPrecedente = ASanction;
  return FIndex[1]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationSanctionSanctionsPrecedentes::SanctionsPrecedentes(
    uint32_t ASanction) {
  std::vector<uint32_t> LResultat;
  // ListerParSanction returns numbers of link rows, not of sanctions, so each row is read for the
  // earlier sanction it names.
  for (uint32_t n : ListerParSanction(ASanction))
    LResultat.push_back(TrouverArticle(n)->NumeroSanctionPrecedente);
  return EnEnsemble(std::move(LResultat));
}

}  // namespace tessaron
