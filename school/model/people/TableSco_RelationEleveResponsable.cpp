// The pupil-responsible relations.
#include "school/model/people/TableSco_RelationEleveResponsable.h"

namespace tessaron {

namespace {

// The ranks a selector keeps: 0, 1 and 2 are bits 0, 1 and 2.
uint32_t RangsSelection(int32_t ASelection) {
  switch (ASelection) {
    case SRL_NonLegaux:
      return 0b001;
    case SRL_Principal:
      return 0b010;
    case SRL_Secondaire:
      return 0b100;
    case SRL_Legaux:
      return 0b110;
    case SRL_LegauxEtAutres:
      return 0b111;
    default:
      return 0;
  }
}

bool RangSelectionne(uint32_t ARangs, uint32_t ARang) {
  return ARang <= 2 && (ARangs >> ARang & 1) != 0;
}

}  // namespace

// --- TXiRelationEleveResponsable_Base

TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base(TXiClientServeur_* AEleves,
                                                                   TXiClientServeur_* ALiensParente,
                                                                   TXiResponsable* AResponsables)
    : FEleves(AEleves), FLiensParente(ALiensParente), FResponsables(AResponsables) {
  FIndexEleveResponsable = CreerIndex(true, {u"NumeroEleve", u"NumeroResponsable"});
  FIndexResponsableEleve = CreerIndex(false, {u"NumeroResponsable", u"NumeroEleve"});
  FIndexEleveRangLegal = CreerIndexDeclare({u"NumeroEleve", u"ResponsableLegal"},
                                           &TXiRelationEleveResponsable_Base::FiltreIndexRangLegal);
  FIndexLienParente = CreerIndex(false, {u"NumeroLienParente"});
}

void TXiRelationEleveResponsable_Base::DeclarerReferencements() {
  TXiSco<TypeRelationEleveResponsable>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FLiensParente) DeclarerReference({u"NumeroLienParente"}, FLiensParente, true);
  if (FResponsables) DeclarerReference({u"NumeroResponsable"}, FResponsables, false);
}

TypeModeIndexation TXiRelationEleveResponsable_Base::FiltreIndexRangLegal(
    const TypeRelationEleveResponsable& AEnregistrement) const {
  return AEnregistrement.ResponsableLegal == 0 ? modeNonUnique : modeUnique;
}

// --- TXiRelationEleveResponsable

TXiRelationEleveResponsable::TXiRelationEleveResponsable(TXiClientServeur_* AEleves,
                                                         TXiClientServeur_* ALiensParente,
                                                         TXiResponsable* AResponsables)
    : TXiRelationEleveResponsable_Base(AEleves, ALiensParente, AResponsables) {}

uint32_t TXiRelationEleveResponsable::TrouverRelation(uint32_t AEleve, uint32_t AResponsable) {
  TypeRelationEleveResponsable LCle;
  LCle.NumeroEleve = AEleve;
  LCle.NumeroResponsable = AResponsable;
  return FIndexEleveResponsable->Chercher(&LCle, 0);
}

uint32_t TXiRelationEleveResponsable::TrouverParRangLegal(uint32_t AEleve, uint32_t ARang) {
  if (ARang == 0) return 0;
  TypeRelationEleveResponsable LCle;
  LCle.NumeroEleve = AEleve;
  LCle.ResponsableLegal = ARang;
  return FIndexEleveRangLegal->Chercher(&LCle, 0);
}

uint32_t TXiRelationEleveResponsable::GetResponsableLegal(uint32_t AEleve, uint32_t ARang) {
  const TypeRelationEleveResponsable* r = TrouverArticle(TrouverParRangLegal(AEleve, ARang));
  return r ? r->NumeroResponsable : 0;
}

uint32_t TXiRelationEleveResponsable::GetResponsablePrincipal(uint32_t AEleve) {
  return GetResponsableLegal(AEleve, 1);
}

uint32_t TXiRelationEleveResponsable::GetResponsableSecondaire(uint32_t AEleve) {
  return GetResponsableLegal(AEleve, 2);
}

std::vector<uint32_t> TXiRelationEleveResponsable::ListerParEleve(uint32_t AEleve) {
  TypeRelationEleveResponsable LCle;
  LCle.NumeroEleve = AEleve;
  return FIndexEleveRangLegal->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable::ListerParResponsable(uint32_t AResponsable) {
  TypeRelationEleveResponsable LCle;
  LCle.NumeroResponsable = AResponsable;
  return FIndexResponsableEleve->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable::ListerParLienParente(
    uint32_t ANumeroLienParente) {
  TypeRelationEleveResponsable LCle;
  LCle.NumeroLienParente = ANumeroLienParente;
  return FIndexLienParente->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable::Responsables(
    const std::vector<uint32_t>& ARelations) const {
  std::vector<uint32_t> r;
  r.reserve(ARelations.size());
  for (uint32_t n : ARelations) r.push_back(Article(n).NumeroResponsable);
  return r;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ListerResponsablesDEleve(uint32_t AEleve) {
  TypeRelationEleveResponsable LCle;
  LCle.NumeroEleve = AEleve;
  return Responsables(FIndexEleveResponsable->ChercherNumeros(&LCle, 1));
}

std::vector<uint32_t> TXiRelationEleveResponsable::ListerElevesDeResponsable(
    uint32_t AResponsable) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParResponsable(AResponsable)) r.push_back(Article(n).NumeroEleve);
  return r;
}

uint32_t TXiRelationEleveResponsable::NombreEleves(uint32_t AResponsable) {
  return static_cast<uint32_t>(ListerElevesDeResponsable(AResponsable).size());
}

std::vector<uint32_t> TXiRelationEleveResponsable::ListerElevesSousResponsabiliteLegale(
    uint32_t AResponsable) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParResponsable(AResponsable)) {
    const TypeRelationEleveResponsable* p = TrouverArticle(n);
    if (p && (p->ResponsableLegal == 1 || p->ResponsableLegal == 2)) r.push_back(p->NumeroEleve);
  }
  return r;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ListerResponsablesSelonRang(uint32_t AEleve,
                                                                               int32_t ASelection) {
  const uint32_t LRangs = RangsSelection(ASelection);
  std::vector<uint32_t> r;
  if (LRangs == 0) return r;
  for (uint32_t n : ListerParEleve(AEleve)) {
    const TypeRelationEleveResponsable& p = Article(n);
    if (RangSelectionne(LRangs, p.ResponsableLegal)) r.push_back(p.NumeroResponsable);
  }
  return r;
}

bool TXiRelationEleveResponsable::ADeuxResponsablesLegaux(uint32_t AEleve) {
  return ListerResponsablesSelonRang(AEleve, SRL_Legaux).size() == 2;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ListerResponsablesDeRang(uint32_t AEleve,
                                                                            uint32_t ARang) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParEleve(AEleve)) {
    const TypeRelationEleveResponsable& p = Article(n);
    if (p.ResponsableLegal == ARang) r.push_back(p.NumeroResponsable);
  }
  return r;
}

bool TXiRelationEleveResponsable::EstDestinataireInfosEleve(uint32_t AResponsable,
                                                            uint32_t AEleve) {
  const TypeRelationEleveResponsable* r = TrouverArticle(TrouverRelation(AEleve, AResponsable));
  return r && r->DestinataireInfosEleve;
}

bool TXiRelationEleveResponsable::AucunResponsableJoignableParSMS(uint32_t AEleve) {
  if (!FResponsables) return true;
  for (uint32_t r : ListerResponsablesDEleve(AEleve))
    if (EstDestinataireInfosEleve(r, AEleve) && FResponsables->ArticleExiste(r) &&
        FResponsables->GetSMSAutorise(r) && FResponsables->ATelephonePortable(r))
      return false;
  return true;
}

}  // namespace tessaron
